#pragma once
#include <cstdint>

#include "framework/serialize/SerializeStream.h"

namespace cde {

// The first value of every packet.
enum MessageType : int32_t {
  kMessageCall = 0,
  kMessageReply = 1,
  kMessageCallAlt = 2,  // read exactly like a call
  kMessageNotHandled = 3,
  kMessagePush = 4,
};

// Reply statuses; 3 to 5 are read like an exception.
enum ReplyStatus : int32_t {
  kReplyResult = 0,
  kReplyTimeOut = 1,
  kReplyException = 2,
  kReplyLastValid = 5,
};

// Head of a call: call id (0 when no reply is awaited), flag (always 1 when sent),
// operation number.
struct CCallHead {
  int32_t callId = 0;
  int32_t flag = 0;
  uint16_t operation = 0;
};

struct CReplyHead {
  int32_t callId = 0;
  int32_t status = 0;
};

// Heads travel with bit-mark mode off; the readers throw CSerializeException for
// a message type above 4, a call flag above 1 or a reply status above 5.
void writeMessageType(cdf::CSerializeStream& stream, int32_t type);
int32_t readMessageType(cdf::CSerializeStream& stream);
void writeCallHead(cdf::CSerializeStream& stream, const CCallHead& head);
// writeMessageType and writeCallHead in one write (inline: every call writes it).
inline void writeCallPacketHead(cdf::CSerializeStream& stream, int32_t type, const CCallHead& head) {
  // The eight bytes as one little-endian word: the compiler stores it in one move
  // instead of assembling it byte by byte.
  const uint64_t packed = uint64_t(static_cast<unsigned char>(type)) |
                          uint64_t(static_cast<uint32_t>(head.callId)) << 8 |
                          uint64_t(static_cast<unsigned char>(head.flag)) << 40 | uint64_t(head.operation) << 48;
  unsigned char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(packed >> (8 * i));
  stream.writePlain(bytes, sizeof bytes);
}
void readCallHead(cdf::CSerializeStream& stream, CCallHead& head);
void writeReplyHead(cdf::CSerializeStream& stream, const CReplyHead& head);
void readReplyHead(cdf::CSerializeStream& stream, CReplyHead& head);

}  // namespace cde
