/*
 * Checks the framing protocols in memory, without sockets. A frame is a flag byte, a four-byte
 * little-endian length and the body; a group packs several packets, each behind its own size, into
 * one such body. Sink stands at both ends: the tests push bytes through handleData and Sink
 * collects the packets that come out, or they call sendDataEncrypt and Sink collects the writes. A
 * protocol keeps unfinished input and unsent groups between calls, so independent streams get a
 * fresh one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/net/IOHandler.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/protocol/TGWCdfProtocol.h"
#include "support/RawPeer.h"

namespace {

using cdf::CCdfGroupProtocol;
using cdf::CCdfProtocol;
using cdf::CTGWCdfProtocol;
using gx::test::RawPeer;

constexpr int32_t kFramingMax = 0x80000;

std::string bytes(const std::string& hexText) { return RawPeer::unhex(hexText); }
std::string hex(const std::string& raw) { return RawPeer::hex(raw); }

// The little-endian frame header, written out by hand.
std::string frameOf(const std::string& body, unsigned char flag = 0x10) {
  const uint32_t n = static_cast<uint32_t>(body.size());
  std::string out;
  out += static_cast<char>(flag);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
  return out + body;
}

// Plays both the packet handler and the I/O handler. The two callbacks report success differently:
// handlePacket returns 1 to accept and 0 to refuse, while sendData returns 0 for success and -1
// for failure. Both record their input even when they refuse it.
class Sink : public cdf::IBusinessHandler, public cdf::IIOHandler {
 public:
  int handlePacket(const char* data, int32_t length, void* context) override {
    packets.emplace_back(data, length);
    contexts.push_back(context);
    // Asked inside the callback because the answer holds only while a packet is being delivered;
    // the group test sees false once feeding is over.
    if (asking) inPlace.push_back(asking->packetInPlace());
    packetCalls.push_back(calls);
    return refusePackets ? 0 : 1;
  }
  int sendData(const char* data, int32_t length, void*) override {
    writes.emplace_back(data, length);
    return refuseWrites ? -1 : 0;
  }
  // Feeds the bytes in pieces of the given size; the results of every call.
  std::vector<int32_t> feed(cdf::CProtocol& p, const std::string& data, size_t piece) {
    std::vector<int32_t> results;
    for (size_t at = 0; at < data.size(); at += piece) {
      ++calls;
      // Each piece is a temporary copy that dies after the call, so a protocol that kept a pointer
      // into it instead of the bytes would fail on split frames.
      const std::string part = data.substr(at, piece);
      results.push_back(p.handleData(part.data(), static_cast<int32_t>(part.size()), this, this, nullptr));
    }
    return results;
  }

  std::vector<std::string> packets;
  std::vector<void*> contexts;
  cdf::CProtocol* asking = nullptr;  // whose packetInPlace() each packet records
  std::vector<bool> inPlace;
  std::vector<int> packetCalls;
  std::vector<std::string> writes;
  int calls = 0;
  bool refusePackets = false;
  bool refuseWrites = false;
};

std::unique_ptr<CCdfProtocol> cdfProtocol() { return std::make_unique<CCdfProtocol>(kFramingMax, kFramingMax, false, 4096, false); }

TEST(CdfFraming, FrameSplitAcrossReadsIsDeliveredOnceAtItsLastByte) {
  auto p = cdfProtocol();
  Sink sink;
  const std::string frame = bytes("10 03 00 00 00 61 62 63");
  const auto results = sink.feed(*p, frame, 1);
  // handleData returns the number of bytes it took, also for reads that complete no frame: five
  // header and three body bytes give eight results of 1.
  EXPECT_EQ(results, std::vector<int32_t>(frame.size(), 1));
  EXPECT_EQ(sink.packets, (std::vector<std::string>{"abc"}));
  EXPECT_EQ(sink.packetCalls, (std::vector<int>{8}));
  EXPECT_EQ(p->getFrameCount(), 1);
  EXPECT_EQ(p->bufferedBytes(), 0);
}

TEST(CdfFraming, TwoFramesInOneReadAreDeliveredInOrderInThatCall) {
  auto p = cdfProtocol();
  Sink sink;
  // The frames take 10, 11 and 8 bytes. The first read gets 28 of the 29, so it delivers two
  // packets and keeps 7 bytes of the third.
  const std::string data = frameOf("first") + frameOf("second", 0x20) + frameOf("thi");
  const auto results = sink.feed(*p, data.substr(0, data.size() - 1), data.size());
  EXPECT_EQ(results, std::vector<int32_t>{static_cast<int32_t>(data.size() - 1)});
  EXPECT_EQ(sink.packets, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(sink.feed(*p, "i", 1), std::vector<int32_t>{1});
  EXPECT_EQ(sink.packets.back(), "thi");
  EXPECT_EQ(p->getFrameCount(), 3);
  p->consumeFrameCount(2);
  EXPECT_EQ(p->getFrameCount(), 1);
  p->consumeFrameCount(5);
  EXPECT_EQ(p->getFrameCount(), 0);
}

// Reads that end inside a frame after completing others: the leftover must survive
// the compaction of the consumed bytes and join the next read's bytes.
TEST(CdfFraming, FramesSplitAcrossReadsAfterEarlierFramesInTheSameRead) {
  std::string stream;
  std::vector<std::string> bodies;
  for (int i = 0; i < 40; ++i) {
    // Each body ends in its index, so a lost or swapped frame shows: i = 10 gives "k10". Bodies
    // run from 1 to 10 bytes, frames from 6 to 15.
    bodies.push_back(std::string(static_cast<size_t>(i % 9), static_cast<char>('a' + i % 26)) + std::to_string(i));
    stream += frameOf(bodies.back(), i % 3 == 0 ? 0x20 : 0x10);
  }
  for (size_t piece : {size_t{3}, size_t{7}, size_t{16}, size_t{29}, size_t{100}}) {
    SCOPED_TRACE(piece);
    auto p = cdfProtocol();
    Sink sink;
    for (size_t fed = 0; fed < stream.size();) {
      const std::string part = stream.substr(fed, piece);
      EXPECT_EQ(sink.feed(*p, part, part.size()), std::vector<int32_t>{static_cast<int32_t>(part.size())});
      fed += part.size();
      // What stays buffered is exactly the unfinished frame's bytes.
      size_t framedBytes = 0;
      // With pieces of 7, the first read completes the six-byte frame of "0" and leaves 1 byte: 7
      // - (5 + 1).
      for (const std::string& body : sink.packets) framedBytes += cdf::CCdfProtocol::kHeaderSize + body.size();
      EXPECT_EQ(p->bufferedBytes(), static_cast<int32_t>(fed - framedBytes));
    }
    EXPECT_EQ(sink.packets, bodies);
    EXPECT_EQ(p->bufferedBytes(), 0);
  }
}

TEST(CdfFraming, ReceiveLimitsAndFlagBytes) {
  struct Case {
    const char* name;
    std::string data;
    bool accepted;
  };
  // The two over-long headers come without a body, so the length alone must trigger the -1.
  // 0xFFFFFFFF is -1 as a signed 32-bit value, so a signed check against the upper limit alone
  // would let it through.
  const Case cases[] = {
      {"length 0x80000", frameOf(std::string(kFramingMax, 'x')), true},
      {"length 0x80001 refused at its header", bytes("10 01 00 08 00"), false},
      {"length 0xFFFFFFFF", bytes("10 FF FF FF FF"), false},
      {"flag 0x11", bytes("11"), false},
      {"flag 0x00", bytes("00"), false},
      {"flag 0xFF", bytes("FF 00 00 00 00"), false},
      {"flag 0x20", frameOf("z", 0x20), true},
      {"zero-length body", bytes("10 00 00 00 00"), true},
  };
  for (const Case& c : cases) {
    auto p = cdfProtocol();
    Sink sink;
    const int32_t n = static_cast<int32_t>(c.data.size());
    EXPECT_EQ(p->handleData(c.data.data(), n, &sink, &sink, nullptr), c.accepted ? n : -1) << c.name;
    EXPECT_EQ(sink.packets.size(), c.accepted ? 1u : 0u) << c.name;
  }
}

TEST(CdfFraming, ZeroLengthBodyReachesTheHandlerEmpty) {
  auto p = cdfProtocol();
  Sink sink;
  sink.feed(*p, bytes("10 00 00 00 00") + frameOf("a"), 64);
  EXPECT_EQ(sink.packets, (std::vector<std::string>{"", "a"}));
}

TEST(CdfFraming, RefusedPacketDropsTheStream) {
  auto p = cdfProtocol();
  Sink sink;
  sink.refusePackets = true;
  // The frame itself is well formed; the handler's 0 alone turns the result of the read into -1.
  EXPECT_EQ(sink.feed(*p, frameOf("a"), 64), std::vector<int32_t>{-1});
  EXPECT_EQ(p->handleData("x", 1, nullptr, &sink, nullptr), -1);
}

TEST(CdfFraming, SendWritesOneFrameAndRefusesOverLongBodies) {
  // Only the send limit is lowered to 8, so the 9-byte body below is refused before it reaches the
  // sink and two writes remain.
  auto p = std::make_unique<CCdfProtocol>(kFramingMax, 8, false, 4096, false);
  Sink sink;
  EXPECT_TRUE(p->sendDataEncrypt("abc", 3, &sink, nullptr));
  EXPECT_TRUE(p->sendDataEncrypt("", 0, &sink, nullptr));
  EXPECT_FALSE(p->sendDataEncrypt("123456789", 9, &sink, nullptr));
  ASSERT_EQ(sink.writes.size(), 2u);
  EXPECT_EQ(hex(sink.writes[0]), "10 03 00 00 00 61 62 63");
  EXPECT_EQ(hex(sink.writes[1]), "10 00 00 00 00");
  sink.refuseWrites = true;
  EXPECT_FALSE(p->sendDataEncrypt("abc", 3, &sink, nullptr));
  EXPECT_FALSE(p->sendDataEncrypt("abc", 3, nullptr, nullptr));
}

TEST(GatewayFraming, PreambleGoesOnceInTheFirstWriteAndAgainInAClone) {
  CTGWCdfProtocol p(true, true, kFramingMax, kFramingMax, false, 4096);
  p.setHost("old:1");
  p.setHost("127.0.0.1:9000");
  std::unique_ptr<cdf::CProtocol> copy(p.clone());  // as each new connection takes one
  Sink sink;
  EXPECT_TRUE(p.sendDataEncrypt("ab", 2, &sink, nullptr));
  EXPECT_TRUE(p.sendDataEncrypt("c", 1, &sink, nullptr));
  ASSERT_EQ(sink.writes.size(), 2u);
  EXPECT_EQ(sink.writes[0], "tgw_l7_forward\r\nHost: 127.0.0.1:9000\r\n\r\n" + frameOf("ab"));
  EXPECT_EQ(sink.writes[1], frameOf("c"));

  EXPECT_EQ(copy->getType(), 3);
  Sink other;
  // The original has already sent its preamble, yet the clone still sends its own: the two do not
  // share the pending state.
  copy->sendDataEncrypt("d", 1, &other, nullptr);
  EXPECT_EQ(other.writes[0], "tgw_l7_forward\r\nHost: 127.0.0.1:9000\r\n\r\n" + frameOf("d"));
}

TEST(GatewayFraming, TextHeaderBeforeTheFirstFrameIsSkipped) {
  CTGWCdfProtocol p(false, false, kFramingMax, kFramingMax, false, 4096);
  Sink sink;
  // The blank line ends the text header. Its bytes count as taken, so each one-byte read returns
  // 1, but none of them reaches the handler.
  const std::string data = "HTTP/1.1 200 OK\r\nX: y\r\n\r\n" + frameOf("abc") + frameOf("d");
  const auto results = sink.feed(p, data, 1);
  EXPECT_EQ(results, std::vector<int32_t>(data.size(), 1));
  EXPECT_EQ(sink.packets, (std::vector<std::string>{"abc", "d"}));

  CTGWCdfProtocol small(false, false, 16, 16, false, 4096);
  Sink refused;
  // Both limits are 16 here, so 17 bytes without the end of a header are refused instead of being
  // buffered on.
  const std::string longHeader(17, 'h');
  EXPECT_EQ(small.handleData(longHeader.data(), 17, &refused, &refused, nullptr), -1);
}

TEST(GroupFraming, GoldenGroupOfThreePackets) {
  CCdfGroupProtocol group(0x40000, cdfProtocol().release(), 0, 0);
  Sink sink;
  const std::string p300 = std::string(300, 'q');
  EXPECT_TRUE(group.sendDataEncrypt("abc", 3, &sink, nullptr));
  EXPECT_TRUE(group.sendDataEncrypt(p300.data(), 300, &sink, nullptr));
  EXPECT_TRUE(group.sendDataEncrypt("", 0, &sink, nullptr));
  EXPECT_TRUE(sink.writes.empty());  // the packets wait for the flush
  EXPECT_EQ(group.packetCount(), 3);
  EXPECT_TRUE(group.flush(&sink, nullptr));
  ASSERT_EQ(sink.writes.size(), 1u);
  const std::string body = bytes("03 61 62 63 FF 2C 01 00 00") + p300 + bytes("00");
  EXPECT_EQ(hex(sink.writes[0]), hex(bytes("10 36 01 00 00") + body));
  EXPECT_EQ(group.packetCount(), 0);
  EXPECT_TRUE(group.flush(&sink, nullptr));  // nothing left: no write
  EXPECT_EQ(sink.writes.size(), 1u);

  // And back: the same frame splits into the three packets.
  Sink reader;
  CCdfGroupProtocol receiver(0x40000, cdfProtocol().release(), 0, 0);
  reader.asking = &receiver;
  // The 315-byte frame arrives in 45 reads of 7 bytes. Its three packets add just one to the frame
  // count, which counts outer frames.
  reader.feed(receiver, sink.writes[0], 7);
  EXPECT_EQ(reader.packets, (std::vector<std::string>{"abc", p300, ""}));
  EXPECT_EQ(receiver.getFrameCount(), 1);
  // Each packet goes with argument 0; the handler asks the protocol whether it
  // may read the bytes in place.
  EXPECT_EQ(reader.contexts, (std::vector<void*>(3, nullptr)));
  EXPECT_EQ(reader.inPlace, (std::vector<bool>(3, true)));
  EXPECT_FALSE(receiver.packetInPlace());
}

TEST(GroupFraming, GroupLeavesAsSoonAsItReachesItsLimit) {
  // Without an inner protocol the group writes the frame header itself, with flag 0x10.
  CCdfGroupProtocol group(8, nullptr, 0, 0);
  Sink sink;
  EXPECT_TRUE(group.sendDataEncrypt("abc", 3, &sink, nullptr));  // 4 bytes buffered
  EXPECT_TRUE(sink.writes.empty());
  EXPECT_TRUE(group.sendDataEncrypt("def", 3, &sink, nullptr));  // 8: flushed now
  ASSERT_EQ(sink.writes.size(), 1u);
  EXPECT_EQ(hex(sink.writes[0]), "10 08 00 00 00 03 61 62 63 03 64 65 66");
  // The third argument limits the number of packets: the second one triggers the write although
  // only 4 bytes are buffered. A zero there, as in the other groups, sets no such limit.
  CCdfGroupProtocol counted(0x40000, nullptr, 2, 0);
  counted.sendDataEncrypt("a", 1, &sink, nullptr);
  counted.sendDataEncrypt("b", 1, &sink, nullptr);
  EXPECT_EQ(sink.writes.size(), 2u);
  // The fourth argument is the limit isOverLimit compares with: 0 turns it off, while with 3 a
  // value of 4 is over.
  EXPECT_TRUE(counted.isOverLimit(5) == false);
  EXPECT_TRUE(CCdfGroupProtocol(1, nullptr, 0, 3).isOverLimit(4));
  // A refused flush loses that group and says so.
  sink.refuseWrites = true;
  // Two bytes stay under the limit of 8, so this send only buffers and the failure comes from the
  // flush.
  group.sendDataEncrypt("x", 1, &sink, nullptr);
  EXPECT_FALSE(group.flush(&sink, nullptr));
  EXPECT_EQ(group.groupBytes(), 0);
}

TEST(GroupFraming, MalformedBodiesAreRefused) {
  struct Case {
    const char* name;
    std::string body;
    bool accepted;
    size_t packets;
  };
  // Packets ahead of the broken one are delivered before the damage is found: 01 61 hands over
  // "a", then 05 promises five bytes where two remain. So a -1 does not mean that the handler saw
  // nothing. The long form is also valid for a size that would fit in one byte.
  const Case cases[] = {
      {"empty body: a group of no packets", "", true, 0},
      {"ends inside a packet", bytes("03 61 62"), false, 0},
      {"second packet cut short", bytes("01 61 05 61 62"), false, 1},
      {"long size cut short", bytes("FF 2C 01"), false, 0},
      {"long size beyond the body", bytes("FF 2C 01 00 00 61"), false, 0},
      {"huge long size", bytes("FF FF FF FF FF 61"), false, 0},
      {"long size exact", bytes("FF 01 00 00 00 61"), true, 1},
  };
  for (const Case& c : cases) {
    CCdfGroupProtocol group(0x40000, cdfProtocol().release(), 0, 0);
    Sink sink;
    const std::string frame = frameOf(c.body);
    const int32_t n = static_cast<int32_t>(frame.size());
    EXPECT_EQ(group.handleData(frame.data(), n, &sink, &sink, nullptr), c.accepted ? n : -1) << c.name;
    EXPECT_EQ(sink.packets.size(), c.packets) << c.name;
  }
  CCdfGroupProtocol group(0x40000, cdfProtocol().release(), 0, 0);
  Sink refusing;
  refusing.refusePackets = true;
  const std::string frame = frameOf(bytes("01 61"));
  EXPECT_EQ(group.handleData(frame.data(), static_cast<int32_t>(frame.size()), &refusing, &refusing, nullptr), -1);
}

TEST(GroupFraming, CloneKeepsLimitsOverAFreshInnerProtocol) {
  CTGWCdfProtocol* inner = new CTGWCdfProtocol(true, true, kFramingMax, kFramingMax, false, 4096);
  inner->setHost("h:1");
  CCdfGroupProtocol group(16, inner, 0, 0);
  std::unique_ptr<cdf::CProtocol> copy(group.clone());
  Sink sink;
  // The packet takes 17 bytes with its size, past the limit of 16, so it leaves without a flush.
  group.sendDataEncrypt("abcdefghijklmnop", 16, &sink, nullptr);
  EXPECT_EQ(copy->getType(), 5);
  Sink other;
  copy->sendDataEncrypt("abcdefghijklmnop", 16, &other, nullptr);
  ASSERT_EQ(other.writes.size(), 1u);
  EXPECT_EQ(other.writes[0], sink.writes[0]);  // preamble pending again in the clone
  EXPECT_EQ(other.writes[0].substr(0, 14), "tgw_l7_forward");
}

}  // namespace
