// The call road against the raw peer: golden call, keep-alive, reply and push
// bytes, and what bad packets from the wire do.
#include <gtest/gtest.h>

#include <climits>

#include "support/RmiDoubles.h"
#include "engine/rmi/BigMessageQueue.h"
#include "framework/message/MessageHandler.h"
#include "framework/protocol/Protocol.h"

namespace {

using gx::test::RawPeer;
using cdf::CHandle;
using gx::test::groupFrame;
using gx::test::hexBytes;
using gx::test::RecordingReply;

const std::string kKeepAliveFrame = hexBytes("10 0A 00 00 00 09 00 00 00 00 00 00 01 01 00");

class RMIWireTest : public gx::test::RmiFixture {
 protected:
  void closeEndpoint(const std::string& endpoint) {
    CHandle<cde::CCommunicator> removed;
    cde::CCommunicatorManager::getInstance()->removeEndpoint(endpoint, removed);
  }
};

TEST_F(RMIWireTest, KeepAliveOnlyAfterMoreThanTheIntervalWithoutWriting) {
  RawPeer peer;
  // A one-way call of operation 0x2A without arguments.
  peer.expect(groupFrame({hexBytes("00 00 00 00 00 00 01 2A 00")}))
      .expect(kKeepAliveFrame)
      .expect(kKeepAliveFrame)
      .expectClosed();
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  const int64_t connectedAt = event_->connectedAt;
  const int64_t t = clock_.get();
  ASSERT_LT(t - connectedAt, 5000);
  call(session, 0x2A, {}, nullptr);
  step();  // written at t + 1
  clock_.set(t + 1 + 10000);
  pass();  // the timer fires exactly 10000 ms after the write: nothing goes out
  step();
  clock_.set(t + 20002);
  pass();  // more than 10000 ms: the keep-alive
  step();
  // The server stays silent for minutes: the client keeps its connection and only
  // writes keep-alives.
  clock_.set(t + 200000);
  pass();
  step();
  for (int i = 0; i < 50; ++i) step();
  EXPECT_TRUE(session->getConnection());
  EXPECT_EQ(event_->closed, 0);
  closeEndpoint(peer.endpoint());
  finishPeer(peer);
}

TEST_F(RMIWireTest, CallsOfOnePassGoOutInOneFrameAndRepliesReachTheirObjects) {
  RawPeer peer;
  // Call 1: marks 80 (first argument zero), type 0, id 1, flag 1, op 0x2A, then 7.
  // Call 2: no marks, id 2, op 0x2B, no arguments.
  peer.expect(groupFrame({hexBytes("01 80 00 01 00 00 00 01 2A 00 07 00 00 00"),
                          hexBytes("00 00 02 00 00 00 01 2B 00")}))
      .send(groupFrame({hexBytes("00 01 01 00 00 00 00 05 00 00 00"),
                        hexBytes("00 01 02 00 00 00 02 04 62 6F 6F 6D 4D 00 00 00")}));
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  CHandle<RecordingReply> first(new RecordingReply());
  CHandle<RecordingReply> second(new RecordingReply());
  call(session, 0x2A, {0, 7}, first);
  call(session, 0x2B, {}, second);
  ASSERT_TRUE(pumpUntil([&] { return first->outcomes() + second->outcomes() == 2; }));
  finishPeer(peer);
  EXPECT_EQ(first->responses, std::vector<int32_t>{5});
  EXPECT_TRUE(first->errors.empty());
  ASSERT_EQ(second->errors.size(), 1u);
  EXPECT_EQ(second->errors[0], std::make_pair(std::string("boom"), 77));
  EXPECT_EQ(session->pendingCount(), 0u);
}

// One packet from the server answering call id 1, and what must follow.
struct AnswerCase {
  const char* name;
  std::string packet;
  bool closes;
  std::string error;  // empty: a response is expected (unless the connection closes)
  int32_t code;
};

TEST_F(RMIWireTest, AnswersFromTheServer) {
  const std::string record = "04 62 6F 6F 6D 4D 00 00 00";  // "boom", 77
  const std::vector<AnswerCase> cases = {
      {"status 0", hexBytes("00 01 01 00 00 00 00 05 00 00 00"), false, "", 0},
      {"status 1 reads no body", hexBytes("00 01 01 00 00 00 01 FF FF"), false, "CTimeOutException", 20003},
      {"status 3", hexBytes("00 01 01 00 00 00 03 " + record), false, "boom", 77},
      {"status 5", hexBytes("00 01 01 00 00 00 05 " + record), false, "boom", 77},
      {"status 2 without body", hexBytes("00 01 01 00 00 00 02"), false, "", cdf::kExceptionSerialize},
      {"status 6", hexBytes("00 01 01 00 00 00 06"), true, "CConnectionClosedException", 20005},
      {"message type 5", hexBytes("00 05 01 00 00 00 00"), true, "CConnectionClosedException", 20005},
      {"type 3 with a bad status", hexBytes("00 03 01 00 00 00 09"), true, "CConnectionClosedException", 20005},
      {"call without route", hexBytes("00 00 05 00 00 00 01 07 00"), true, "CConnectionClosedException", 20005},
      {"string that is not UTF-8", hexBytes("00 01 01 00 00 00 02 02 C3 28 01 00 00 00"), false, "",
       cdf::kExceptionSerialize},
  };
  int channel = 10;
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    RawPeer peer;
    peer.expect(groupFrame({hexBytes("00 00 01 00 00 00 01 2A 00")}));
    // A type-3 packet with a sound head, a reply to nobody and a push to nobody go
    // first: none of them changes anything.
    peer.send(groupFrame({hexBytes("00 03 01 00 00 00 00"), hexBytes("00 01 09 00 00 00 00"),
                          hexBytes("00 04 64 00 00"), c.packet}));
    if (c.closes) peer.expectClosed();
    peer.start();
    auto session = connectSession(++channel, peer.endpoint());
    ASSERT_TRUE(session);
    CHandle<RecordingReply> reply(new RecordingReply());
    call(session, 0x2A, {}, reply);
    ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() > 0; }));
    if (c.closes) {
      finishPeer(peer);
      EXPECT_EQ(event_->closed, 1);
      EXPECT_FALSE(session->getConnection());
    } else {
      pumpFor(30);
      EXPECT_TRUE(session->getConnection());
      EXPECT_EQ(event_->closed, 0);
    }
    if (c.error.empty() && c.code == 0) {
      EXPECT_EQ(reply->responses, std::vector<int32_t>{5});
    } else {
      ASSERT_EQ(reply->errors.size(), 1u);
      if (!c.error.empty()) {
        EXPECT_EQ(reply->errors[0].first, c.error);
      }
      EXPECT_EQ(reply->errors[0].second, c.code);
    }
    EXPECT_EQ(reply->outcomes(), 1u);
    closeEndpoint(peer.endpoint());
    pumpUntil([&] { return baseline_.delta("CRMIConnection") == 0; }, 3000);
    event_->closed = 0;
  }
}

TEST_F(RMIWireTest, BadInputClosesOnlyItsOwnConnection) {
  RawPeer bad;
  bad.send(groupFrame({hexBytes("00 00 00 00 00 00 02 01 00")})).expectClosed();  // call flag 2
  RawPeer good;
  good.expect(groupFrame({hexBytes("00 00 01 00 00 00 01 2A 00")}))
      .send(groupFrame({hexBytes("00 01 01 00 00 00 00 05 00 00 00")}));
  bad.start();
  good.start();
  auto healthy = connectSession(2, good.endpoint());
  ASSERT_TRUE(healthy);
  auto broken = openSession(1, bad.endpoint());
  broken->getCommunicator()->connect();
  ASSERT_TRUE(pumpUntil([&] { return event_->closed == 1; }));
  EXPECT_EQ(event_->connected, 2);
  finishPeer(bad);
  CHandle<RecordingReply> reply(new RecordingReply());
  call(healthy, 0x2A, {}, reply);
  ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() > 0; }));
  EXPECT_EQ(reply->responses, std::vector<int32_t>{5});
  EXPECT_FALSE(broken->getConnection());
  EXPECT_TRUE(healthy->getConnection());
  finishPeer(good);
}

class PushRecorder : public cdf::IMessageHandler {
 public:
  void handle(const cdf::CMessageBlockPtr& block, cdf::CSerializeStream* stream) override {
    int32_t value = -1;
    if (stream) stream->read(value);
    values.push_back(value);
    channels.push_back(block->channelId);
  }
  std::vector<int32_t> values;
  std::vector<int32_t> channels;
};

TEST_F(RMIWireTest, PushesReachTheirHandlerOnlyWithThePushBit) {
  CHandle<PushRecorder> recorder(new PushRecorder());
  cde::CBigMessageQueue::getInstance().registerHandler(0x63, recorder);
  // Push 0x63 without keys, body 9 (no marks).
  const std::string push = hexBytes("00 04 63 00 00 09 00 00 00");
  RawPeer peer;
  peer.send(groupFrame({push}));
  peer.start();
  auto session = connectSession(7, peer.endpoint());
  ASSERT_TRUE(session);
  ASSERT_TRUE(pumpUntil([&] { return !recorder->values.empty(); }));
  EXPECT_EQ(recorder->values, std::vector<int32_t>{9});
  EXPECT_EQ(recorder->channels, std::vector<int32_t>{7});
  finishPeer(peer);

  // A connection without the push bit ignores the packet and goes on.
  CHandle<cde::CRMIConnection> plain(
      new cde::CRMIConnection(session->getCommunicator()->getProtocol()->clone(), nullptr, 3));
  EXPECT_NE(plain->handlePacket(push.data(), static_cast<int32_t>(push.size()), nullptr), 0);
  EXPECT_EQ(recorder->values.size(), 1u);
  cde::CBigMessageQueue::getInstance().registerHandler(0x63, CHandle<cdf::IMessageHandler>());
}

}  // namespace
