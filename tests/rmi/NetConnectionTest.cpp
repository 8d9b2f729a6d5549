/*
 * Exercises connections over real sockets against a scripted peer. A test writes the peer's
 * script, starts it, connects and then pumps the reactor until the peer is done or the connection
 * reports a close. Sends made while a write is in flight gather in pending buffers, whose payload
 * counts against a cap. The connection records what it receives and the reason of each close: 0
 * after the peer's close or refused input, 1 after the queue went over its cap. The last tests
 * need no peer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetDoubles.h"
#include "framework/reactor/IoService.h"
#include "support/CounterBaseline.h"
#include "support/RawPeer.h"

namespace {

using cdf::CHandle;
using gx::test::CounterBaseline;
using gx::test::RawPeer;
using rmi_test::pattern;
using rmi_test::TestConnection;

class NetConnectionTest : public rmi_test::ReactorFixture {};

TEST_F(NetConnectionTest, SendsInOneTickGoOutInOrderSharingPendingBuffers) {
  RawPeer peer;
  std::vector<std::string> sends;
  for (int i = 0; i < 1003; ++i) sends.push_back("packet" + std::to_string(i) + ";");
  // Larger than a send buffer: it fills the one being built and spills into more.
  sends.insert(sends.begin() + 500, pattern(200 * 1024, 7));
  std::string all;
  for (const std::string& bytes : sends) all += bytes;
  peer.expect(all).close();
  peer.start();
  // Taken before the connection exists, so the block count below covers this connection's buffers.
  CounterBaseline counters;
  auto connection = connectTo(makeConnector(), peer.endpoint());
  ASSERT_TRUE(connection);
  EXPECT_EQ(connection->connected, 1);
  auto* socket = connection->socket();
  ASSERT_NE(socket, nullptr);
  // One write in flight; the sends behind it fill one pending buffer after another,
  // none refused.
  for (size_t i = 0; i < sends.size(); ++i) {
    ASSERT_EQ(connection->send(sends[i].data(), static_cast<int32_t>(sends[i].size())), 0);
    // Send 0 is in flight; sends 1 and 2 share a single pending buffer.
    if (i == 2) {
      EXPECT_EQ(socket->pendingCount(), 1u);
    }
  }
  const size_t queued = all.size() - sends[0].size();
  EXPECT_EQ(socket->queuedBytes(), static_cast<int64_t>(queued));
  const size_t pending = socket->pendingCount();
  // Each buffer carries sendSize() - 1 bytes of payload. With a size of 101 and 250 bytes queued
  // that would be 250 / 100 + 1 = 3 buffers.
  EXPECT_EQ(pending, queued / (socket->sendSize() - 1) + 1);
  ASSERT_TRUE(pumpUntil([&] { return peer.done(); }));
  // The message is built only if the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(peer.failures().empty()) << peer.failures().front();
  // One block for the first write and one per pending buffer, not one for each of the 1004 sends.
  EXPECT_EQ(counters.delta("CASIONetConnectionImpl Message_Block Send"), static_cast<int32_t>(1 + pending));
  EXPECT_EQ(socket->getSendBytes(), all.size());
  ASSERT_TRUE(pumpUntil([&] { return !connection->closes.empty(); }));
  EXPECT_EQ(connection->closes.front(), 0);  // the peer's close
}

TEST_F(NetConnectionTest, ShortWritesAgainstASlowReaderKeepEveryByte) {
  RawPeer peer(4096);
  const std::string first = pattern(1 << 20, 1);
  const std::string second = pattern(300 * 1024, 2);
  const std::string third = pattern(700 * 1024, 3);
  const std::string all = first + second + third;
  peer.readSlowly(all.size(), 16384, 1);
  peer.start();
  auto connector = makeConnector();
  // A small send buffer makes the kernel take the first megabyte in parts, so the connection has
  // to go on from where each short write stopped.
  connector->whenCreated = [](TestConnection& c) {
    c.socket()->socket().set_option(asio::socket_base::send_buffer_size(4096));
  };
  auto connection = connectTo(connector, peer.endpoint());
  ASSERT_TRUE(connection);
  ASSERT_EQ(connection->send(first.data(), static_cast<int32_t>(first.size())), 0);
  ASSERT_EQ(connection->send(second.data(), static_cast<int32_t>(second.size())), 0);
  ASSERT_EQ(connection->send(third.data(), static_cast<int32_t>(third.size())), 0);
  // Stops at the first progress; waiting longer could let the whole first write through and spoil
  // the check below.
  ASSERT_TRUE(pumpUntil([&] { return connection->getSendBytes() > 0; }));
  // The first write could not take the whole megabyte at once.
  EXPECT_LT(connection->getSendBytes(), first.size());
  ASSERT_TRUE(pumpUntil([&] { return peer.done(); }, 60000));
  EXPECT_TRUE(peer.failures().empty());
  EXPECT_EQ(connection->getSendBytes(), all.size());
  EXPECT_TRUE(peer.received() == all) << "the bytes differ";
  EXPECT_TRUE(connection->closes.empty());
}

TEST_F(NetConnectionTest, ReceivedBytesAndTotals) {
  RawPeer peer;
  const std::string bytes = pattern(10000, 4);
  peer.send(bytes).close();
  peer.start();
  auto connection = connectTo(makeConnector(), peer.endpoint());
  ASSERT_TRUE(connection);
  // Fetched before the close, after which the connection no longer leads to its socket; the totals
  // stay on the socket.
  auto* socket = connection->socket();
  ASSERT_TRUE(pumpUntil([&] { return !connection->closes.empty(); }));
  EXPECT_EQ(connection->received, bytes);
  EXPECT_EQ(connection->closes, (std::vector<int>{0}));  // once: the read ended
  EXPECT_EQ(socket->getRecvBytes(), bytes.size());
  EXPECT_EQ(socket->getSendBytes(), 0u);
  // The connection let go of its socket on close.
  EXPECT_EQ(connection->getRecvBytes(), 0u);
}

TEST_F(NetConnectionTest, RefusedBytesEndTheConnection) {
  RawPeer peer;
  peer.send("abc").expectClosed();
  peer.start();
  auto connector = makeConnector();
  connector->whenCreated = [](TestConnection& c) {
    // A protocol that refuses everything: the first read ends the connection.
    struct Refuser : cdf::CProtocol {
      Refuser() : CProtocol(0) {}
      int32_t handleData(const char*, int32_t, cdf::IBusinessHandler*, cdf::IIOHandler*, void*) override {
        return -1;
      }
      bool sendDataEncrypt(const char*, int32_t, cdf::IIOHandler*, void*) override { return false; }
    };
    // Static because the connection keeps a bare pointer to it after this lambda returns.
    static Refuser refuser;
    c.protocol = &refuser;
  };
  auto connection = connectTo(connector, peer.endpoint());
  ASSERT_TRUE(connection);
  ASSERT_TRUE(pumpUntil([&] { return peer.done(); }));
  EXPECT_TRUE(peer.failures().empty());
  ASSERT_FALSE(connection->closes.empty());
  EXPECT_EQ(connection->closes.front(), 0);
  EXPECT_EQ(connection->recvCalls, 1);
}

TEST_F(NetConnectionTest, RefusedOpenClosesTheSocket) {
  RawPeer peer;
  peer.expectClosed();
  peer.start();
  auto connector = makeConnector();
  connector->whenCreated = [](TestConnection& c) { c.acceptConnect = false; };
  auto connection = connectTo(connector, peer.endpoint());
  ASSERT_TRUE(connection);
  ASSERT_TRUE(pumpUntil([&] { return peer.done(); }));
  EXPECT_TRUE(peer.failures().empty());
  // The connect callback did run; its refusal is what closes the socket.
  EXPECT_EQ(connection->connected, 1);
  EXPECT_TRUE(connection->closes.empty());  // the socket dropped its owner first
}

TEST_F(NetConnectionTest, QueueOverTheCapFailsTheConnectionAsAWriteError) {
  RawPeer peer(4096);
  peer.pause(300).expectClosed();
  peer.start();
  auto connector = makeConnector();
  connector->whenCreated = [](TestConnection& c) {
    c.socket()->socket().set_option(asio::socket_base::send_buffer_size(4096));
    // The cap covers bytes waiting behind the write in flight, not that write: the megabyte goes
    // through, 8000 bytes fit under 10000, and another 8000 would make 16000 and are refused.
    c.socket()->setMaxQueuedBytes(10000);
  };
  auto connection = connectTo(connector, peer.endpoint());
  ASSERT_TRUE(connection);
  const std::string big = pattern(1 << 20, 5);
  const std::string queued = pattern(8000, 6);
  ASSERT_EQ(connection->send(big.data(), static_cast<int32_t>(big.size())), 0);
  ASSERT_EQ(connection->send(queued.data(), static_cast<int32_t>(queued.size())), 0);
  EXPECT_EQ(connection->socket()->queuedBytes(), 8000);
  EXPECT_EQ(connection->send(queued.data(), static_cast<int32_t>(queued.size())), -1);
  ASSERT_TRUE(pumpUntil([&] { return !connection->closes.empty(); }));
  pumpFor(20);
  EXPECT_EQ(connection->closes, (std::vector<int>{1, 1}));  // the cancelled read and write
  ASSERT_TRUE(pumpUntil([&] { return peer.done(); }));
}

TEST_F(NetConnectionTest, AStalledPeerPinsMemoryNearTheQueueCap) {
  constexpr int64_t kCap = 256 * 1024;
  RawPeer peer(4096);
  peer.pause(300).expectClosed();
  peer.start();
  auto connector = makeConnector();
  connector->whenCreated = [](TestConnection& c) {
    c.socket()->socket().set_option(asio::socket_base::send_buffer_size(4096));
    c.socket()->setMaxQueuedBytes(kCap);
  };
  auto connection = connectTo(connector, peer.endpoint());
  ASSERT_TRUE(connection);
  auto* socket = connection->socket();
  const std::string big = pattern(1 << 20, 5);  // stays in flight: the peer reads nothing
  ASSERT_EQ(connection->send(big.data(), static_cast<int32_t>(big.size())), 0);
  // Measured with the megabyte already in flight, so the difference below covers only what the
  // small sends add.
  const int64_t heldBefore = socket->heldBytes();

  const std::string small(100, 's');
  // 262144 / 100 gives 2621 accepted sends, or 262100 bytes; the next would make 262200. The loop
  // bound only keeps a missing cap from looping forever.
  int accepted = 0;
  while (accepted <= kCap / 100 && connection->send(small.data(), static_cast<int32_t>(small.size())) == 0) ++accepted;
  EXPECT_EQ(accepted, kCap / 100);  // the cap still counts payload
  // Small sends share buffers, so the memory held may exceed the cap by no more than two send
  // buffers.
  EXPECT_LE(socket->heldBytes() - heldBefore, kCap + 2 * socket->sendSize());
  ASSERT_TRUE(pumpUntil([&] { return !connection->closes.empty(); }));
  ASSERT_TRUE(pumpUntil([&] { return peer.done(); }));
}

TEST_F(NetConnectionTest, ConnectionWithoutSocket) {
  CHandle<TestConnection> connection(new TestConnection());
  EXPECT_EQ(connection->getSendBytes(), 0u);
  EXPECT_EQ(connection->getRecvBytes(), 0u);
  EXPECT_EQ(connection->send("x", 1), -1);
  EXPECT_EQ(connection->closeImpl(), -1);
  // The qualified name runs the base class's close and bypasses any override.
  EXPECT_EQ(connection->INetConnection::close(0), -1);
  EXPECT_FALSE(connection->isClient());
}

TEST_F(NetConnectionTest, UnownedSocketRefusesToSend) {
  CounterBaseline counters;
  {
    CHandle<cdf::CASIONetConnectionImpl> socket(new cdf::CASIONetConnectionImpl(cdf::ioService()));
    EXPECT_EQ(counters.delta("CASIONetConnectionImpl"), 1);
    EXPECT_EQ(socket->send("abc", 3), -1);
  }
  // The handle was the only reference, so the count falling to zero shows that the refused send
  // kept none.
  EXPECT_EQ(counters.delta("CASIONetConnectionImpl"), 0);
}

TEST(NetConnectionSizes, ReceiveSizeOnlyRisesAboveTheDefault) {
  struct Case {
    int32_t set;
    int32_t expected;
  };
  const Case cases[] = {{4096, 4096}, {100, 4096}, {-1, 4096}, {4097, 4097}, {8192, 8192}};
  for (const Case& c : cases) {
    // A new socket for each row, so a size raised by one row cannot carry over to the next.
    CHandle<cdf::CASIONetConnectionImpl> socket(new cdf::CASIONetConnectionImpl(cdf::ioService()));
    socket->setRecvSize(c.set);
    EXPECT_EQ(socket->recvSize(), c.expected) << c.set;
    // Unlike the receive size, the send size has no lower bound at 4096: 100 is taken as given.
    socket->setSendSize(100);
    EXPECT_EQ(socket->sendSize(), 100);
  }
}

}  // namespace
