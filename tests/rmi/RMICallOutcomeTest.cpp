// Every call with a reply object ends in exactly one outcome: its reply, its
// time-out, the close of its connection, a failed connect or a refused write.
#include <gtest/gtest.h>

#include "support/RmiDoubles.h"
#include "framework/net/ASIONetConnectionImpl.h"

namespace {

using gx::test::RawPeer;
using cdf::CHandle;
using gx::test::groupFrame;
using gx::test::hexBytes;
using gx::test::RecordingReply;

// Builds a call as it appears inside a group frame: two bytes 00 00, the id in four bytes with the
// lowest first, the byte 01 and a two-byte operation. callPacket(3) gives 00 00 03 00 00 00 01 2A
// 00. Only the lowest id byte is filled in, so ids must stay within 0 to 255.
std::string callPacket(int id, const char* op = "2A 00") {
  char head[64];
  std::snprintf(head, sizeof head, "00 00 %02X 00 00 00 01 %s", id, op);
  return hexBytes(head);
}

// Id and value are both written lowest byte first with a zero byte between them: id 2 and value 4
// give 00 01 02 00 00 00 00 04 00 00 00. The cast to unsigned lets an id of -1 come out as FF FF
// FF FF.
std::string replyPacket(int32_t id, int32_t value) {
  std::string p = hexBytes("00 01");
  for (int i = 0; i < 4; ++i) p += static_cast<char>((static_cast<uint32_t>(id) >> (8 * i)) & 0xFF);
  p += '\0';
  for (int i = 0; i < 4; ++i) p += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
  return p;
}

using RMICallOutcomeTest = gx::test::RmiFixture;

TEST_F(RMICallOutcomeTest, ReplyWinsAndTheTimeOutNeverFires) {
  RawPeer peer;
  peer.expect(groupFrame({callPacket(1)})).send(groupFrame({replyPacket(1, 3)}));
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  CHandle<RecordingReply> reply(new RecordingReply());
  call(session, 0x2A, {}, reply);
  step();
  ASSERT_TRUE(peer.waitDone(5000));
  // The reply is readable and the time-out due: both in the same pass.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Twenty seconds is well past the ten-second limit, so a pass that ran timers ahead of the
  // waiting reply would record a time-out here.
  clock_.advance(20000);
  pass();
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(reply->responses, std::vector<int32_t>{3});
  EXPECT_EQ(reply->outcomes(), 1u);
  finishPeer(peer);
}

TEST_F(RMICallOutcomeTest, TimeOutAfterTenSecondsAndLateRepliesReachNobody) {
  RawPeer peer;
  // The peer holds all replies back until call 2 arrives, when call 1 has already timed out. Ids 0
  // and -1 belong to no call. Each reply carries a different value, so the 4 checked below shows
  // that only the last one got through.
  peer.expect(groupFrame({callPacket(1)}))
      .expect(groupFrame({callPacket(2)}))
      .send(groupFrame({replyPacket(1, 1), replyPacket(0, 2), replyPacket(-1, 3), replyPacket(2, 4)}));
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  CHandle<RecordingReply> late(new RecordingReply());
  call(session, 0x2A, {}, late);
  const int64_t calledAt = clock_.get();
  step();
  clock_.set(calledAt + 10000);
  pass();
  EXPECT_EQ(late->outcomes(), 0u);  // due, not yet past
  clock_.set(calledAt + 10001);
  pass();
  ASSERT_EQ(late->errors.size(), 1u);
  EXPECT_EQ(late->errors[0], std::make_pair(std::string("CTimeOutException"), 20003));

  CHandle<RecordingReply> next(new RecordingReply());
  call(session, 0x2A, {}, next);
  ASSERT_TRUE(pumpUntil([&] { return next->outcomes() > 0; }));
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(next->responses, std::vector<int32_t>{4});
  EXPECT_EQ(late->outcomes(), 1u);
  // Replies with unknown ids are dropped without counting as bad input, so the connection stays
  // up.
  EXPECT_TRUE(session->getConnection());
  EXPECT_EQ(event_->closed, 0);
  finishPeer(peer);
}

TEST_F(RMICallOutcomeTest, CloseFailsEveryPendingCallOnce) {
  RawPeer peer;
  peer.expect(groupFrame({callPacket(1), callPacket(2), callPacket(3)})).close();
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  std::vector<CHandle<RecordingReply>> replies;
  // The three calls are made without a step between them, because the peer expects them together
  // in one group frame.
  for (int i = 0; i < 3; ++i) {
    replies.emplace_back(new RecordingReply());
    call(session, 0x2A, {}, replies.back());
  }
  ASSERT_TRUE(pumpUntil([&] { return event_->closed > 0; }));
  // Further steps after the close give a second error the chance to show.
  for (int i = 0; i < 20; ++i) step();
  clock_.advance(20000);  // no time-out follows
  for (int i = 0; i < 5; ++i) step();
  for (auto& reply : replies) {
    ASSERT_EQ(reply->errors.size(), 1u);
    EXPECT_EQ(reply->errors[0], std::make_pair(std::string("CConnectionClosedException"), 20005));
    EXPECT_EQ(reply->outcomes(), 1u);
  }
  EXPECT_EQ(event_->closed, 1);
  // A client session that lost its connection stays open for the next connect.
  EXPECT_FALSE(session->getConnection());
  EXPECT_FALSE(session->isClosed());
  EXPECT_FALSE(session->isOffline());
  EXPECT_FALSE(session->getCommunicator()->isConnected());
  finishPeer(peer);
}

TEST_F(RMICallOutcomeTest, ParkedCallsFailWhenTheConnectIsRefused) {
  const std::string endpoint = "127.0.0.1:" + std::to_string(gx::test::refusedPort());
  // Unlike connectSession, this leaves the session unconnected, so the first call has to start the
  // connect.
  auto session = openSession(5, endpoint);
  ASSERT_TRUE(session);
  CHandle<RecordingReply> first(new RecordingReply());
  CHandle<RecordingReply> second(new RecordingReply());
  call(session, 0x2A, {}, first);  // parked; starts the connect
  EXPECT_TRUE(session->getCommunicator()->isConnecting());
  call(session, 0x2A, {}, second);  // parked; no second connect
  EXPECT_EQ(session->parkedCount(), 2u);
  ASSERT_TRUE(pumpUntil([&] { return first->outcomes() > 0 && second->outcomes() > 0; }));
  for (int i = 0; i < 20; ++i) step();
  // One connect attempt gives one error event, however many calls were parked on it; each call
  // still hears its own exception.
  EXPECT_EQ(event_->errors.size(), 1u);
  for (auto* reply : {first.get(), second.get()}) {
    ASSERT_EQ(reply->errors.size(), 1u);
    EXPECT_EQ(reply->errors[0], std::make_pair(std::string("CConnectionNotConnectException"), 20004));
  }
  EXPECT_FALSE(session->getCommunicator()->isConnecting());
  EXPECT_EQ(session->pendingCount(), 0u);
}

TEST_F(RMICallOutcomeTest, ParkedCallsGoOutOnTheConnect) {
  RawPeer peer;
  // Both packets must arrive in one frame and in call order. The second is the one-way call, which
  // carries id 0 because no reply will look for it.
  peer.expect(groupFrame({callPacket(1), hexBytes("00 00 00 00 00 00 01 2B 00")}))
      .send(groupFrame({replyPacket(1, 8)}));
  peer.start();
  auto session = openSession(5, peer.endpoint());
  CHandle<RecordingReply> reply(new RecordingReply());
  call(session, 0x2A, {}, reply);
  call(session, 0x2B, {}, nullptr);  // one-way, waits behind it
  // The two counters differ by kind of call: the one with a reply object is parked, the one-way
  // call behind it is waiting.
  EXPECT_EQ(session->parkedCount(), 1u);
  EXPECT_EQ(session->waitingCount(), 1u);
  ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() > 0; }));
  EXPECT_EQ(reply->responses, std::vector<int32_t>{8});
  EXPECT_EQ(session->waitingCount(), 0u);
  finishPeer(peer);
}

TEST_F(RMICallOutcomeTest, RefusedWriteFailsItsCallAndTheCloseFailsTheOthers) {
  RawPeer peer(4096);
  // A slow reader keeps the client's output queued, so the limit set below can be reached.
  peer.readSlowly(4096, 1024, 20);
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  auto socket = CHandle<cdf::CASIONetConnectionImpl>::dynamicCast(session->getConnection()->getImpl());
  ASSERT_TRUE(socket);
  // The limit is 65536 bytes, while the 80000 four-byte values of one large call take 320000 bytes
  // before any encoding.
  socket->setMaxQueuedBytes(64 * 1024);
  // Two small calls wait in the group; the first large one fills it and goes to
  // the socket; the second large one does not fit behind it.
  const std::vector<int32_t> large(80000, 0x01010101);
  std::vector<CHandle<RecordingReply>> replies;
  for (int i = 0; i < 4; ++i) {
    replies.emplace_back(new RecordingReply());
    call(session, 0x2A, i < 2 ? std::vector<int32_t>{} : large, replies.back());
  }
  // This is checked straight after the last call, before the test pumps: the refused write fails
  // its call before call() returns.
  ASSERT_EQ(replies[3]->errors.size(), 1u);
  EXPECT_EQ(replies[3]->errors[0], std::make_pair(std::string("CConnectionWriteException"), 20006));
  // The refused write also brings the connection down, and that close is what ends the three calls
  // accepted earlier.
  ASSERT_TRUE(pumpUntil([&] { return event_->closed > 0; }));
  for (int i = 0; i < 30; ++i) step();
  EXPECT_EQ(event_->closed, 1);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(replies[i]->errors.size(), 1u) << i;
    EXPECT_EQ(replies[i]->errors[0], std::make_pair(std::string("CConnectionClosedException"), 20005));
  }
  // The refused call had its outcome already, so the close must not fail it again.
  EXPECT_EQ(replies[3]->outcomes(), 1u);
}

TEST_F(RMICallOutcomeTest, ThrowingResponseHandlerHearsItOnce) {
  RawPeer peer;
  peer.expect(groupFrame({callPacket(1)})).send(groupFrame({replyPacket(1, 3)}));
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  CHandle<RecordingReply> reply(new RecordingReply());
  reply->throwOnResponse = true;
  call(session, 0x2A, {}, reply);
  ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() > 0; }));
  for (int i = 0; i < 20; ++i) step();
  // What the response handler throws comes back to the same object as an error with its own
  // message and code. It must not be passed on a second time, nor cost the session its connection.
  ASSERT_EQ(reply->errors.size(), 1u);
  EXPECT_EQ(reply->errors[0], std::make_pair(std::string("reply handler failed"), 4711));
  EXPECT_TRUE(session->getConnection());
  finishPeer(peer);
}

}  // namespace
