// Calls parked while a client session had no connection leave before any call
// made later, also when other threads call while the connection comes up.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/RmiLoopbackFixture.h"

namespace {

using cdf::CHandle;
using gx::test::RmiLoopbackServer;

constexpr int32_t kParkedOrderCallsPerPhase = 20;
constexpr int32_t kParkedOrderWindowPhase = 1000;  // added to a call's number in the window

// The default connection event, held open before it sends the parked calls until
// the callers made their calls in that window (or a bound passed). With
// sendsParked false it leaves the parked calls alone, as a script's event may.
class ParkedOrderWindowEvent : public cde::CRMIConnectionEvent {
 public:
  void onConnected(const CHandle<cde::CRMIConnection>& connection, const CHandle<cde::CSession>& session) override {
    windowOpen.store(true);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (callersDone.load() < callers && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (sendsParked) cde::CRMIConnectionEvent::onConnected(connection, session);
    if (!endpointToRemove.empty()) {
      CHandle<cde::CCommunicator> removed;
      cde::CCommunicatorManager::getInstance()->removeEndpoint(endpointToRemove, removed);
    }
  }
  std::atomic<bool> windowOpen{false};
  std::atomic<int> callersDone{0};
  int callers = 0;
  bool sendsParked = true;
  std::string endpointToRemove;  // removed (closing its session) once connected
};

class RMIParkedCallOrderTest : public gx::test::RmiLoopbackFixture {
 protected:
  CHandle<cde::CClientSession> openWindowSession(const CHandle<ParkedOrderWindowEvent>& event) {
    CHandle<cde::CClientSession> session;
    cde::CCommunicatorManager::getInstance()->createSession(9, server_->endpoint(), session, event);
    return session;
  }
};

TEST_F(RMIParkedCallOrderTest, ParkedCallsLeaveBeforeCallsMadeWhileTheConnectionComesUp) {
  CHandle<ParkedOrderWindowEvent> event(new ParkedOrderWindowEvent());
  const int callers = 4;  // the last one makes one-way calls
  event->callers = callers;
  auto session = openWindowSession(event);
  ASSERT_TRUE(session);
  CHandle<gx::test::RecordingReply> reply(new gx::test::RecordingReply());

  std::vector<std::thread> threads;
  std::atomic<int> parkedDone{0};
  for (int c = 0; c < callers; ++c) {
    threads.emplace_back([&, c] {
      const CHandle<cde::CRMIObject> back = c + 1 < callers ? CHandle<cde::CRMIObject>(reply.get()) : nullptr;
      auto callNumbered = [&](int32_t n) { call(session, gx::test::kLoopEcho, {c * 10000 + n}, back); };
      for (int32_t n = 0; n < kParkedOrderCallsPerPhase; ++n) callNumbered(n);
      ++parkedDone;
      while (!event->windowOpen.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
      for (int32_t n = 0; n < kParkedOrderCallsPerPhase; ++n) callNumbered(kParkedOrderWindowPhase + n);
      ++event->callersDone;
    });
  }
  // The connection comes up only in the passes, after every caller parked its calls.
  while (parkedDone.load() < callers) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(session->parkedCount() + session->waitingCount(), size_t(callers * kParkedOrderCallsPerPhase));
  const size_t total = size_t(callers * 2 * kParkedOrderCallsPerPhase);
  const bool arrived =
      pumpUntil([&] { return event->callersDone.load() == callers && server_->calls().size() == total; });
  for (auto& t : threads) t.join();
  ASSERT_TRUE(arrived) << server_->calls().size() << " of " << total << " calls arrived";
  EXPECT_EQ(server_->connections().size(), 1u) << "a call in the window started a second connect";

  std::map<int32_t, int32_t> lastOfCaller;
  bool windowSeen = false;
  for (const gx::test::LoopbackCall& received : server_->calls()) {
    const int32_t caller = received.argument / 10000;
    const int32_t n = received.argument % 10000;
    auto last = lastOfCaller.find(caller);
    if (last != lastOfCaller.end()) {
      EXPECT_GT(n, last->second) << "caller " << caller << " out of order";
    }
    lastOfCaller[caller] = n;
    // Numbered calls go out in id order: every one parked before the window
    // leaves before any made in it. One-way calls follow the numbered ones.
    if (caller + 1 == callers) continue;
    if (n >= kParkedOrderWindowPhase) windowSeen = true;
    if (windowSeen) {
      EXPECT_GE(n, kParkedOrderWindowPhase) << "a parked call of caller " << caller << " was overtaken";
    }
  }
  EXPECT_TRUE(pumpUntil([&] { return reply->outcomes() == size_t((callers - 1) * 2 * kParkedOrderCallsPerPhase); }));
}

TEST_F(RMIParkedCallOrderTest, AnEventThatKeepsTheParkedCallsStillLetsLaterCallsOut) {
  CHandle<ParkedOrderWindowEvent> event(new ParkedOrderWindowEvent());
  event->sendsParked = false;
  auto session = openWindowSession(event);
  ASSERT_TRUE(session);
  call(session, gx::test::kLoopEcho, {1}, nullptr);  // parked; starts the connect
  ASSERT_TRUE(pumpUntil([&] { return static_cast<bool>(session->getConnection()); }));
  call(session, gx::test::kLoopEcho, {2}, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return server_->calls().size() == 1; }));
  EXPECT_EQ(server_->calls()[0].argument, 2);
  EXPECT_EQ(session->waitingCount(), 1u);
}

TEST_F(RMIParkedCallOrderTest, AnEventThatClosesItsSessionOnConnectLeavesNothingBehind) {
  CHandle<ParkedOrderWindowEvent> event(new ParkedOrderWindowEvent());
  event->endpointToRemove = server_->endpoint();
  CHandle<cde::CClientSession> session = openWindowSession(event);
  ASSERT_TRUE(session);
  call(session, gx::test::kLoopEcho, {1}, nullptr);  // parked; starts the connect
  // Only the connect handling holds the session when the event lets it go.
  session.release();
  ASSERT_TRUE(pumpUntil([&] { return cde::CChannelManager::getInstance().size() == 0; }));
  EXPECT_TRUE(pumpUntil([&] { return !server_->connections().empty(); }));
}

}  // namespace
