// The framework's client against the framework's own server side in one process:
// both share the I/O service and the reactor pass, on the fake clock.
#include <gtest/gtest.h>

#include <memory>

#include "engine/rmi/BigMessageQueue.h"
#include "engine/rmi/KeepActive.h"
#include "framework/message/MessageHandler.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/TGWCdfProtocol.h"
#include "support/RmiLoopbackFixture.h"

namespace {

using cdf::CHandle;
using gx::test::RawPeer;
using gx::test::RecordingReply;
using gx::test::RmiLoopbackServer;

class LoopbackPushRecorder : public cdf::IMessageHandler {
 public:
  void handle(const cdf::CMessageBlockPtr& block, cdf::CSerializeStream* stream) override {
    // The -1 remains when there is no stream, so a push without a body still adds an entry and
    // both lists keep the same length.
    int32_t value = -1;
    if (stream) stream->read(value);
    values.push_back(value);
    ids.push_back(block->messageId);
  }
  std::vector<int32_t> values;
  std::vector<int32_t> ids;
};

class RMILoopbackTest : public gx::test::RmiLoopbackFixture {
 protected:
  // Moves the fake clock on in 100 ms passes.
  void advance(int64_t ms) {
    // Small steps let timers fire close to their due instant instead of all in one jump. The time
    // is rounded up to whole passes: 9900 makes 99 of them, 250 would make three and move the
    // clock by 300.
    for (int64_t done = 0; done < ms; done += 100) {
      clock_.advance(100);
      pass();
    }
  }
  CHandle<cde::CRMIConnection> accepted() {
    CHandle<cde::CRMIConnection> connection;
    // The client can be connected before the server has accepted, so this pumps until the server
    // side shows an open connection. If the wait runs out the handle is null, which callers have
    // to check.
    pumpUntil([&] {
      connection = server_->lastOpen();
      return static_cast<bool>(connection);
    });
    return connection;
  }
};

TEST_F(RMILoopbackTest, CallsReachTheirServantAndRepliesTheirObjects) {
  auto session = connectSession(1, server_->endpoint());
  ASSERT_TRUE(session);
  CHandle<RecordingReply> echo(new RecordingReply());
  CHandle<RecordingReply> fixed(new RecordingReply());
  call(session, gx::test::kLoopEcho, {77}, echo);
  call(session, gx::test::kLoopFixed, {0}, fixed);
  ASSERT_TRUE(pumpUntil([&] { return echo->outcomes() + fixed->outcomes() == 2; }));
  // The two operations return different values, so a reply handed to the wrong object would show
  // here.
  EXPECT_EQ(echo->responses, std::vector<int32_t>{77});
  EXPECT_EQ(fixed->responses, std::vector<int32_t>{gx::test::kLoopFixedResult});
  auto calls = server_->calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].operation, gx::test::kLoopEcho);
  EXPECT_EQ(calls[0].argument, 77);
  // A call that wants a reply has a positive id; one-way calls travel with id 0.
  EXPECT_GT(calls[0].callId, 0);
  EXPECT_EQ(calls[1].operation, gx::test::kLoopFixed);

  // A reply sent later through the kept context still finds its call.
  CHandle<RecordingReply> late(new RecordingReply());
  call(session, gx::test::kLoopLate, {5}, late);
  // Waits until the server holds the call's context, then pumps a little longer to show that no
  // reply goes out by itself.
  ASSERT_TRUE(pumpUntil([&] { return server_->lateWaiting() == 1; }));
  pumpFor(20);
  EXPECT_EQ(late->outcomes(), 0u);
  EXPECT_TRUE(server_->answerLate(99));
  ASSERT_TRUE(pumpUntil([&] { return late->outcomes() == 1; }));
  EXPECT_EQ(late->responses, std::vector<int32_t>{99});
}

TEST_F(RMILoopbackTest, ServantExceptionsBecomeExceptionReplies) {
  struct Case {
    uint16_t operation;
    std::string message;
    int32_t code;
  };
  // A framework exception keeps its own message and code. A standard exception keeps its message
  // but gets code 10003, and anything else arrives as CExceptionUnkown with code 10000.
  const Case cases[] = {
      {gx::test::kLoopThrowCdf, "loopback failure", gx::test::kLoopErrorCode},
      {gx::test::kLoopThrowStd, "loopback std failure", 10003},
      {gx::test::kLoopThrowOther, "CExceptionUnkown", 10000},
  };
  auto session = connectSession(1, server_->endpoint());
  ASSERT_TRUE(session);
  for (const Case& c : cases) {
    CHandle<RecordingReply> reply(new RecordingReply());
    call(session, c.operation, {1}, reply);
    ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() == 1; })) << c.operation;
    ASSERT_EQ(reply->errors.size(), 1u) << c.operation;
    EXPECT_EQ(reply->errors[0].first, c.message);
    EXPECT_EQ(reply->errors[0].second, c.code);
  }
  // The server kept serving the connection through all three.
  EXPECT_EQ(server_->connections().size(), 1u);
  EXPECT_FALSE(server_->connections()[0]->isClosed());
}

TEST_F(RMILoopbackTest, CallsThatGetNoReply) {
  auto session = connectSession(1, server_->endpoint());
  ASSERT_TRUE(session);
  // The server's end is needed because its send counter is what shows that no reply went out.
  auto connection = accepted();
  ASSERT_TRUE(connection);

  // One-way calls are not answered, not even with an exception.
  call(session, gx::test::kLoopThrowCdf, {1}, nullptr);
  call(session, gx::test::kLoopEcho, {2}, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return server_->calls().size() == 2; }));
  pumpFor(20);
  EXPECT_EQ(connection->getSendBytes(), 0u);

  // Status 5: no reply, so the caller times out.
  CHandle<RecordingReply> silent(new RecordingReply());
  call(session, gx::test::kLoopStatus5, {1}, silent);
  ASSERT_TRUE(pumpUntil([&] { return server_->calls().size() == 3; }));
  // 99 passes bring the clock to 9900 ms, short of the ten-second limit; two more take it to
  // 10100, past it.
  advance(9900);
  EXPECT_EQ(silent->outcomes(), 0u);
  advance(200);
  ASSERT_EQ(silent->errors.size(), 1u);
  EXPECT_EQ(silent->errors[0], std::make_pair(std::string("CTimeOutException"), 20003));
  EXPECT_EQ(connection->getSendBytes(), 0u);
}

TEST_F(RMILoopbackTest, AnOperationWithoutRouteClosesTheConnection) {
  auto session = connectSession(1, server_->endpoint());
  ASSERT_TRUE(session);
  auto connection = accepted();
  CHandle<RecordingReply> reply(new RecordingReply());
  call(session, gx::test::kLoopNoRoute, {1}, reply);
  ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() == 1; }));
  ASSERT_EQ(reply->errors.size(), 1u);
  // An operation without a route gets no exception reply. The caller learns of it only through the
  // close, which fails its pending call.
  EXPECT_EQ(reply->errors[0], std::make_pair(std::string("CConnectionClosedException"), 20005));
  EXPECT_TRUE(server_->calls().empty());  // the servant was never reached
  EXPECT_EQ(connection->getSendBytes(), 0u);
  EXPECT_TRUE(pumpUntil([&] { return connection->isClosed(); }));
}

TEST_F(RMILoopbackTest, PushesReachTheClientsHandlerDuringThePass) {
  CHandle<LoopbackPushRecorder> recorder(new LoopbackPushRecorder());
  cde::CBigMessageQueue::getInstance().registerHandler(gx::test::kLoopPushId, recorder);
  auto session = connectSession(3, server_->endpoint());
  ASSERT_TRUE(session);
  CHandle<RecordingReply> reply(new RecordingReply());
  call(session, gx::test::kLoopPush, {55}, reply);
  // The push and the reply are separate messages, so the wait covers both and relies on no order
  // between them.
  ASSERT_TRUE(pumpUntil([&] { return !recorder->values.empty() && reply->outcomes() == 1; }));
  EXPECT_EQ(recorder->values, std::vector<int32_t>{55});
  EXPECT_EQ(recorder->ids, std::vector<int32_t>{300});
  // The queue is shared by the whole process and outlives this test, so an empty handle is
  // registered to take the recorder's place.
  cde::CBigMessageQueue::getInstance().registerHandler(gx::test::kLoopPushId, CHandle<cdf::IMessageHandler>());

  // The head of a push for 300: the id in its size form.
  cdf::CSerializeStream head;
  cdf::CMessageBlock block;
  block.messageId = 300;
  block.writeHead(head);
  ASSERT_GE(head.size(), 5);
  // 300 is 0x012C, written as four bytes with the lowest first, 2C 01 00 00, behind the lead byte
  // FF.
  EXPECT_EQ(RawPeer::hex(std::string(head.data(), 5)), "FF 2C 01 00 00");
}

TEST_F(RMILoopbackTest, GatewayClientsSendThePreambleOnceAndTheServerSkipsIt) {
  // The old server is destroyed first; assigning alone would build the new one while the old one
  // still existed.
  server_.reset();
  server_ = std::make_unique<RmiLoopbackServer>(RmiLoopbackServer::Framing::Gateway);
  // The session is opened without connecting, because the gateway protocols have to be in place
  // before the first byte is sent. connect() is then called explicitly.
  auto session = openSession(4, server_->endpoint());
  ASSERT_TRUE(session);
  auto* frames = new cdf::CTGWCdfProtocol(true, true, cde::CCommunicator::kFrameLimit,
                                          cde::CCommunicator::kFrameLimit, false,
                                          cde::CCommunicator::kCompressThreshold);
  // Supplies the text that follows "Host: " in the preamble.
  frames->setHost(server_->endpoint());
  session->getCommunicator()->setProtocols(
      new cdf::CCdfGroupProtocol(cde::CCommunicator::kGroupLimit, frames, 0, 0), nullptr);
  session->getCommunicator()->connect();
  ASSERT_TRUE(pumpUntil([&] { return static_cast<bool>(session->getConnection()); }));
  // Two calls are needed: a preamble sent again before the second frame, or a server that looked
  // for one again, would spoil the second echo.
  for (int32_t value : {11, 12}) {
    CHandle<RecordingReply> reply(new RecordingReply());
    call(session, gx::test::kLoopEcho, {value}, reply);
    ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() == 1; }));
    EXPECT_EQ(reply->responses, std::vector<int32_t>{value});
  }
  // The preamble reaches the server as raw bytes in front of the first frame.
  RawPeer peer;
  // The final \x10 is the flag byte that opens the first frame, so the match also proves that
  // nothing stands between the blank line and the frame.
  peer.expect("tgw_l7_forward\r\nHost: " + peer.endpoint() + "\r\n\r\n\x10");
  peer.start();
  auto probe = openSession(5, peer.endpoint());
  auto* probeFrames = new cdf::CTGWCdfProtocol(true, true, cde::CCommunicator::kFrameLimit,
                                               cde::CCommunicator::kFrameLimit, false,
                                               cde::CCommunicator::kCompressThreshold);
  probeFrames->setHost(peer.endpoint());
  probe->getCommunicator()->setProtocols(
      new cdf::CCdfGroupProtocol(cde::CCommunicator::kGroupLimit, probeFrames, 0, 0), nullptr);
  // The first call starts the connect. Both are one-way, since this peer never answers and a call
  // with a reply object would be left pending.
  call(probe, gx::test::kLoopEcho, {1}, nullptr);
  call(probe, gx::test::kLoopEcho, {2}, nullptr);
  finishPeer(peer);
}

TEST_F(RMILoopbackTest, KeepAlivesKeepAnAcceptedConnectionOpen) {
  auto session = connectSession(1, server_->endpoint());
  ASSERT_TRUE(session);
  auto connection = accepted();
  ASSERT_TRUE(connection);
  // A first packet within the connect timer's ten seconds.
  call(session, gx::test::kLoopEcho, {1}, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return connection->getPacketCount() == 1; }));
  // Seven rounds of ten seconds make 70 s, more than the 60 s of silence after which the server
  // closes a connection.
  for (int i = 0; i < 7; ++i) {
    advance(10000);  // the client's keep-alives go out after ten seconds of silence
    pumpFor(5);      // and arrive
  }
  EXPECT_FALSE(connection->isClosed());
  // The count includes the echo call, so 4 means that at least three keep-alives arrived.
  EXPECT_GE(connection->getPacketCount(), 4);
  EXPECT_EQ(connection->getSendBytes(), 0u);  // one-way: no replies
}

TEST_F(RMILoopbackTest, SilentPeersAreClosed) {
  // Without a first packet: closed by the connect timer after ten seconds.
  auto quiet = RawPeer::connectTo(server_->port());
  quiet->expectClosed();
  quiet->start();
  auto first = accepted();
  ASSERT_TRUE(first);
  // The clock stops at 9.9 s, just inside the connect timer's limit, and the next two passes carry
  // it to 10.1 s.
  advance(9900);
  EXPECT_FALSE(first->isClosed());
  advance(200);
  EXPECT_TRUE(pumpUntil([&] { return quiet->done(); }));
  EXPECT_TRUE(first->isClosed());
  for (const std::string& f : quiet->failures()) ADD_FAILURE() << f;

  // One keep-alive, then silence: closed once 60 s passed since it.
  auto once = RawPeer::connectTo(server_->port());
  // A keep-alive is an ordinary one-way call: id 0, flag byte 01 and operation 1.
  once->send(gx::test::groupFrame({gx::test::hexBytes("00 00 00 00 00 00 01 01 00")}));
  once->expectClosed();
  once->start();
  CHandle<cde::CRMIConnection> second;
  // Waits for a connection other than the first one and for its packet to be counted, so that the
  // silence measured below starts after the keep-alive.
  ASSERT_TRUE(pumpUntil([&] {
    second = server_->lastOpen();
    return second && second != first && second->getPacketCount() == 1;
  }));
  // 59 s stays short of the limit; the next 11 s bring the silence to 70 s, clearly beyond it.
  advance(59000);
  EXPECT_FALSE(second->isClosed());
  advance(11000);
  EXPECT_TRUE(pumpUntil([&] { return once->done(); }));
  EXPECT_TRUE(second->isClosed());
  for (const std::string& f : once->failures()) ADD_FAILURE() << f;
}

TEST_F(RMILoopbackTest, BadInputClosesOnlyItsOwnConnection) {
  // This session stays connected through all the cases and serves as the witness that other
  // connections are unaffected.
  auto session = connectSession(1, server_->endpoint());
  ASSERT_TRUE(session);
  // Each input breaks a different rule of the format. In the second, the length bytes 01 00 08 00
  // read lowest first give 0x80001, or 524289. In the last, the frame holds four bytes, which
  // announce an entry of nine bytes that never follows.
  const std::string cases[] = {
      gx::test::hexBytes("11 01 00 00 00 00"),                                          // unknown frame flag
      gx::test::hexBytes("10 01 00 08 00"),                                             // frame of 0x80001 bytes
      gx::test::groupFrame({gx::test::hexBytes("00 05")}),                              // message type 5
      gx::test::groupFrame({gx::test::hexBytes("00 00 01 00 00 00 02 0A 00")}),         // call flag byte 2
      gx::test::hexBytes("10 04 00 00 00 09 00 00 00"),                                 // entry cut short
  };
  for (const std::string& bytes : cases) {
    auto peer = RawPeer::connectTo(server_->port());
    peer->send(bytes);
    // The peer is done only when the server closes this connection, so a server that ignored the
    // bad bytes would make the wait below run out.
    peer->expectClosed();
    peer->start();
    EXPECT_TRUE(pumpUntil([&] { return peer->done(); })) << RawPeer::hex(bytes);
    for (const std::string& f : peer->failures()) ADD_FAILURE() << RawPeer::hex(bytes) << ": " << f;
    CHandle<RecordingReply> reply(new RecordingReply());
    // An echo after every bad input shows that the server still answers on the good connection.
    call(session, gx::test::kLoopEcho, {3}, reply);
    ASSERT_TRUE(pumpUntil([&] { return reply->outcomes() == 1; })) << RawPeer::hex(bytes);
    EXPECT_EQ(reply->responses, std::vector<int32_t>{3});
  }
}

}  // namespace
