// Faults found on the call road and in the loopback peer: a call without a call
// id, and a listening peer that accepts for ever.
#include <gtest/gtest.h>

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>

#include "support/RmiDoubles.h"
#include "support/RmiLoopbackServer.h"

namespace {

using cdf::CHandle;
using gx::test::groupFrame;
using gx::test::hexBytes;
using gx::test::RawPeer;
using gx::test::RecordingReply;

using RMIRobustnessTest = gx::test::RmiFixture;

TEST_F(RMIRobustnessTest, ACallWithoutCallIdSendsNothing) {
  RawPeer peer;
  // Only the call that got an id reaches the wire, alone in its frame.
  peer.expect(groupFrame({hexBytes("00 00 01 00 00 00 01 2A 00")}));
  peer.start();
  auto session = connectSession(5, peer.endpoint());
  ASSERT_TRUE(session);
  // What the prepare step leaves when no call id is free: id -1 in the head and
  // the failure already delivered.
  CHandle<RecordingReply> unnumbered(new RecordingReply());
  {
    cde::CContext context;
    context.session = session;
    context.connection = session->getConnection();
    CHandle<cde::CRMIObjectBind> bind(cde::CRMIObjectBindPool::instance().newObject());
    bind->setPooled(true);
    bind->setState(1);
    bind->setRMIObject(unnumbered);
    bind->setSession(session);
    cdf::CSerializeStream stream;
    cde::CCallHead head;
    head.callId = -1;
    head.flag = 1;
    head.operation = 0x2A;
    cde::writeMessageType(stream, cde::kMessageCall);
    cde::writeCallHead(stream, head);
    stream.setUseBitMark(true);
    cde::COutgoing().invoke(context, head, stream, bind);
  }
  CHandle<RecordingReply> numbered(new RecordingReply());
  call(session, 0x2A, {}, numbered);
  step();
  ASSERT_TRUE(peer.waitDone(5000));
  for (int i = 0; i < 20; ++i) step();
  EXPECT_EQ(unnumbered->outcomes(), 0u);
  finishPeer(peer);
}

TEST_F(RMIRobustnessTest, TheLoopbackServerLetsClosedConnectionsGo) {
  gx::test::RmiLoopbackServer server;
  asio::io_context service;
  const asio::ip::tcp::endpoint where(asio::ip::make_address("127.0.0.1"), server.port());
  size_t mostHeld = 0;
  for (int i = 0; i < 40; ++i) {
    asio::ip::tcp::socket client(service);
    client.connect(where);
    ASSERT_TRUE(pumpUntil([&] {
      auto held = server.connections();
      return held.size() > 0 && !held.back()->isClosed();
    }));
    client.close();
    ASSERT_TRUE(pumpUntil([&] { return server.connections().back()->isClosed(); }));
    mostHeld = std::max(mostHeld, server.connections().size());
  }
  EXPECT_LE(mostHeld, 10u);
}

}  // namespace
