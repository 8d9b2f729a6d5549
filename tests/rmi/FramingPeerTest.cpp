// The framing layer on a real socket against the scripted raw peer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NetDoubles.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/protocol/TGWCdfProtocol.h"
#include "support/RawPeer.h"

namespace {

using gx::test::RawPeer;
using rmi_test::pattern;
using rmi_test::TestConnection;

// Largest frame body these tests allow, 524288 bytes; one byte more has to be refused.
constexpr int32_t kPeerMaxFrame = 0x80000;

std::string peerFrameOf(const std::string& body, unsigned char flag = 0x10) {
  const uint32_t n = static_cast<uint32_t>(body.size());
  std::string out(1, static_cast<char>(flag));
  // The length goes out lowest byte first: a 300-byte body is 0x12C, so the header carries 2C 01
  // 00 00 after the flag.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
  return out + body;
}

class FramingPeerTest : public rmi_test::ReactorFixture {
 protected:
  // Connects to the peer with the protocol on the connection.
  cdf::CHandle<TestConnection> openWith(RawPeer& peer, cdf::CProtocol* protocol) {
    peer.start();
    auto connector = makeConnector();
    // The connection gets a bare pointer, so the protocol must outlive it. The tests declare the
    // protocol before the connection handle, and locals are destroyed in reverse order.
    connector->whenCreated = [protocol](TestConnection& c) { c.protocol = protocol; };
    return connectTo(connector, peer.endpoint());
  }
  void finish(RawPeer& peer) {
    ASSERT_TRUE(pumpUntil([&] { return peer.done(); }));
    for (const std::string& f : peer.failures()) ADD_FAILURE() << f;
  }

  // A new fixture object is built for each test, so no half-read frame in this protocol carries
  // over to the next one.
  cdf::CCdfProtocol cdf_{kPeerMaxFrame, kPeerMaxFrame, false, 4096, false};
};

TEST_F(FramingPeerTest, FrameDeliveredOneByteAtATime) {
  RawPeer peer;
  peer.sendSplit(peerFrameOf("abc"), 1, 5);
  auto connection = openWith(peer, &cdf_);
  ASSERT_TRUE(connection);
  finish(peer);
  ASSERT_TRUE(pumpUntil([&] { return !connection->packets.empty(); }));
  pumpFor(20);
  EXPECT_EQ(connection->packets, (std::vector<std::string>{"abc"}));
  // TCP may join the one-byte pieces, so the number of reads is not fixed at 8; more than one is
  // enough to prove the frame arrived split.
  EXPECT_GT(connection->recvCalls, 1);
  EXPECT_EQ(connection->packetCalls.back(), connection->recvCalls);  // at the last byte
  EXPECT_TRUE(connection->closes.empty());
}

TEST_F(FramingPeerTest, TwoFramesInOneWrite) {
  RawPeer peer;
  peer.send(peerFrameOf("one") + peerFrameOf("two", 0x20));
  auto connection = openWith(peer, &cdf_);
  ASSERT_TRUE(connection);
  finish(peer);
  ASSERT_TRUE(pumpUntil([&] { return connection->packets.size() == 2; }));
  EXPECT_EQ(connection->packets, (std::vector<std::string>{"one", "two"}));
}

TEST_F(FramingPeerTest, LargestFrameAcceptedAndOneByteMoreRefused) {
  {
    RawPeer peer;
    const std::string body = pattern(kPeerMaxFrame, 9);
    peer.send(peerFrameOf(body));
    auto connection = openWith(peer, &cdf_);
    ASSERT_TRUE(connection);
    finish(peer);
    ASSERT_TRUE(pumpUntil([&] { return !connection->packets.empty(); }));
    EXPECT_TRUE(connection->packets[0] == body);
    EXPECT_TRUE(connection->closes.empty());
  }
  {
    RawPeer peer;
    cdf::CCdfProtocol fresh(kPeerMaxFrame, kPeerMaxFrame, false, 4096, false);
    // Read lowest byte first, 01 00 08 00 is 0x80001, one over the limit. No body follows, so a
    // protocol that waited for one would never close and the peer would not finish.
    peer.send(RawPeer::unhex("10 01 00 08 00")).expectClosed();  // refused on its header alone
    auto connection = openWith(peer, &fresh);
    ASSERT_TRUE(connection);
    finish(peer);
    EXPECT_TRUE(connection->packets.empty());
    EXPECT_EQ(connection->closes.front(), 0);
  }
}

TEST_F(FramingPeerTest, BadFirstByteRefusedAtOnce) {
  for (const char* first : {"11", "00"}) {
    RawPeer peer;
    cdf::CCdfProtocol fresh(kPeerMaxFrame, kPeerMaxFrame, false, 4096, false);
    // Only the flag byte is sent, so the close cannot depend on a length.
    peer.send(RawPeer::unhex(first)).expectClosed();
    auto connection = openWith(peer, &fresh);
    ASSERT_TRUE(connection);
    finish(peer);
    EXPECT_EQ(connection->closes.front(), 0) << first;
  }
}

TEST_F(FramingPeerTest, ZeroLengthBodies) {
  RawPeer peer;
  cdf::CCdfGroupProtocol group(0x40000, cdf_.clone(), 0, 0);
  // The second body holds one packet: size 01, then 7A, which is 'z'.
  peer.send(RawPeer::unhex("10 00 00 00 00") + peerFrameOf(RawPeer::unhex("01 7A")));
  auto connection = openWith(peer, &group);
  ASSERT_TRUE(connection);
  finish(peer);
  ASSERT_TRUE(pumpUntil([&] { return !connection->packets.empty(); }));
  EXPECT_EQ(connection->packets, (std::vector<std::string>{"z"}));  // the empty group held none
  EXPECT_TRUE(connection->closes.empty());
}

TEST_F(FramingPeerTest, GroupGoldenBytesBothWays) {
  RawPeer peer;
  const std::string p300 = pattern(300, 3);
  // The body length 36 01 00 00 is 310: 4 bytes for "abc" with its size, 305 for the 300-byte
  // packet behind FF and a four-byte size, and 1 for the empty packet's 00.
  const std::string golden =
      RawPeer::unhex("10 36 01 00 00 03 61 62 63 FF 2C 01 00 00") + p300 + RawPeer::unhex("00");
  peer.expect(golden).send(golden);
  cdf::CCdfGroupProtocol group(0x40000, cdf_.clone(), 0, 0);
  auto connection = openWith(peer, &group);
  ASSERT_TRUE(connection);
  EXPECT_TRUE(group.sendDataEncrypt("abc", 3, connection.get(), nullptr));
  EXPECT_TRUE(group.sendDataEncrypt(p300.data(), 300, connection.get(), nullptr));
  EXPECT_TRUE(group.sendDataEncrypt("", 0, connection.get(), nullptr));
  // 310 bytes stay far below the group limit of 0x40000, so without this flush nothing would be
  // written and the peer would wait in vain.
  EXPECT_TRUE(group.flush(connection.get(), nullptr));
  finish(peer);
  ASSERT_TRUE(pumpUntil([&] { return connection->packets.size() == 3; }));
  EXPECT_EQ(connection->packets, (std::vector<std::string>{"abc", p300, ""}));
}

TEST_F(FramingPeerTest, GatewayPreambleOnceInTheFirstWrite) {
  RawPeer peer;
  cdf::CTGWCdfProtocol gateway(true, true, kPeerMaxFrame, kPeerMaxFrame, false, 4096);
  // The host goes into the preamble, so it has to be set before the first send.
  gateway.setHost(peer.endpoint());
  const std::string preamble = "tgw_l7_forward\r\nHost: " + peer.endpoint() + "\r\n\r\n";
  peer.expect(preamble + peerFrameOf("first") + peerFrameOf("second"));
  auto connection = openWith(peer, &gateway);
  ASSERT_TRUE(connection);
  EXPECT_TRUE(gateway.sendDataEncrypt("first", 5, connection.get(), nullptr));
  EXPECT_TRUE(gateway.sendDataEncrypt("second", 6, connection.get(), nullptr));
  finish(peer);
  // The peer sees one byte stream without write boundaries, so the recorded writes are what shows
  // that the preamble shares a write with the first frame.
  ASSERT_EQ(connection->writes.size(), 2u);
  EXPECT_EQ(connection->writes[0], preamble + peerFrameOf("first"));
  EXPECT_EQ(connection->writes[1], peerFrameOf("second"));
}

}  // namespace
