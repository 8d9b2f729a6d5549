// Call time-outs kept per session: each call times out in the first pass whose
// clock is past its instant, in instant order among the reactor's other timers,
// and completed calls leave nothing to grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/rmi/Incomming.h"
#include "support/RmiDoubles.h"

namespace {

using cdf::CHandle;

using RMICallDeadlinesTest = gx::test::RmiFixture;

// Writes its label into the shared log when it hears anything.
class LabelledReply : public cde::CRMIObject {
 public:
  LabelledReply(std::string label, std::vector<std::string>* log) : label_(std::move(label)), log_(log) {}
  void onException(const cdf::CException& error) override { log_->push_back(label_ + ":" + error.what()); }

 private:
  std::string label_;
  std::vector<std::string>* log_;
};

class LabelledTimer : public cdf::IEventHandler {
 public:
  explicit LabelledTimer(std::vector<std::string>* log) : log_(log) {}
  void handleTimeout(const cdf::CDateTime&, const void*) override { log_->push_back("timer"); }

 private:
  std::vector<std::string>* log_;
};

// Registers a call on the session the way the outgoing path does.
CHandle<cde::CRMIObjectBind> prepareCall(const CHandle<cde::CSession>& session, const CHandle<cde::CRMIObject>& reply) {
  CHandle<cde::CRMIObjectBind> bind(cde::CRMIObjectBindPool::instance().newObject());
  bind->setPooled(true);
  bind->setState(1);
  bind->setRMIObject(reply);
  bind->setSession(session);
  cde::CCallHead head;
  cde::CIncomming().prepare(session, head, bind);
  return bind;
}

TEST_F(RMICallDeadlinesTest, EachCallTimesOutInTheFirstPassPastItsInstantInInstantOrder) {
  std::vector<std::string> log;
  CHandle<cde::CSession> session(new cde::CSession());
  const int64_t start = clock_.get();
  cde::CRMIConfig* config = cde::CRMIConfig::getInstance();
  config->setIncomingTimeoutSeconds(3);
  prepareCall(session, new LabelledReply("a", &log));  // due at start + 3000
  clock_.set(start + 500);
  prepareCall(session, new LabelledReply("b", &log));  // start + 3500
  config->setIncomingTimeoutSeconds(1);
  prepareCall(session, new LabelledReply("c", &log));  // start + 1500: before a and b
  clock_.set(start + 600);
  prepareCall(session, new LabelledReply("d", &log));  // start + 1600
  config->setIncomingTimeoutSeconds(10);
  // A reactor timer between a and b fires between them.
  CHandle<cdf::IEventHandler> timer(new LabelledTimer(&log));
  cdf::CReactor::getInstance()->scheduleAt(timer, nullptr, cdf::CDateTime(start + 3200, 0), cdf::CInterval(0));

  struct Pass {
    int64_t at;
    std::vector<std::string> heard;  // the log after the pass
  };
  const std::string out = ":CTimeOutException";
  const std::vector<Pass> passes = {
      {start + 1500, {}},
      {start + 1501, {"c" + out}},
      {start + 1600, {"c" + out}},
      {start + 1601, {"c" + out, "d" + out}},
      {start + 3000, {"c" + out, "d" + out}},
      {start + 4000, {"c" + out, "d" + out, "a" + out, "timer", "b" + out}},
  };
  for (const Pass& p : passes) {
    clock_.set(p.at);
    pass();
    EXPECT_EQ(log, p.heard) << "pass at start + " << p.at - start;
  }
  EXPECT_EQ(session->pendingCount(), 0u);
  EXPECT_EQ(session->deadlineCount(), 0u);
}

TEST_F(RMICallDeadlinesTest, AnsweredCallsNeverTimeOutAndLeaveNoDeadlinesBehind) {
  std::vector<std::string> log;
  CHandle<cde::CSession> session(new cde::CSession());
  const int64_t start = clock_.get();
  // The first call is never answered; a long stream of answered ones follows it.
  auto stuck = prepareCall(session, new LabelledReply("stuck", &log));
  size_t mostHeld = 0;
  for (int i = 0; i < 5000; ++i) {
    auto bind = prepareCall(session, new LabelledReply("answered", &log));
    CHandle<cde::CRMIObjectBind> taken;
    ASSERT_TRUE(cde::CIncomming().prepareIncomming(session, bind->getCallId(), taken));
    EXPECT_EQ(taken, bind);
    mostHeld = std::max(mostHeld, session->deadlineCount());
  }
  EXPECT_LE(mostHeld, 200u);
  clock_.set(start + 10001);
  pass();
  EXPECT_EQ(log, std::vector<std::string>{"stuck:CTimeOutException"});
  // A reply after the time-out finds no armed call.
  CHandle<cde::CRMIObjectBind> taken;
  EXPECT_FALSE(cde::CIncomming().prepareIncomming(session, stuck->getCallId(), taken));
}

TEST(RMIPendingCallTableTest, AgreesWithAnOrderedMapUnderCollidingIds) {
  // Ids a table size apart land on the same slot; takes in random order move the
  // entries behind them back.
  cde::CPendingCallTable table;
  std::map<int32_t, CHandle<cde::CRMIObjectBind>> model;
  std::mt19937 random(7);
  std::vector<int32_t> ids;
  for (int32_t base : {1, 65, 129, 513, 1025, 2147483600}) {
    for (int32_t i = 0; i < 40; ++i) ids.push_back(base + i);
  }
  for (int round = 0; round < 20; ++round) {
    std::shuffle(ids.begin(), ids.end(), random);
    for (int32_t id : ids) {
      if (model.count(id) != 0 || random() % 3 == 0) continue;
      CHandle<cde::CRMIObjectBind> bind(new cde::CRMIObjectBind());
      table.insert(id, bind, (id & 1) != 0, static_cast<uint32_t>(id));
      model[id] = bind;
    }
    std::shuffle(ids.begin(), ids.end(), random);
    for (int32_t id : ids) {
      if (random() % 2 == 0) continue;
      cde::CPendingCallTable::Entry entry;
      ASSERT_EQ(table.take(id, entry), model.count(id) != 0) << id;
      if (model.count(id) == 0) continue;
      EXPECT_EQ(entry.bind, model[id]);
      EXPECT_EQ(entry.armed, (id & 1) != 0);
      model.erase(id);
    }
    ASSERT_EQ(table.size(), model.size());
    for (int32_t id : ids) {
      const cde::CPendingCallTable::Entry* entry = table.find(id);
      ASSERT_EQ(entry != nullptr, model.count(id) != 0) << id;
      if (entry) {
        EXPECT_EQ(entry->bind, model[id]);
      }
    }
  }
  std::vector<cde::CPendingCallTable::Entry> all;
  table.takeAll(all);
  ASSERT_EQ(all.size(), model.size());
  auto expected = model.begin();
  for (const auto& entry : all) EXPECT_EQ((expected++)->first, entry.callId);  // in id order
  EXPECT_EQ(table.size(), 0u);
}

}  // namespace
