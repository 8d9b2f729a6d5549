/*
 * Puts packet heads into a serialize stream and takes them out again as fixed-size fields. The
 * type byte comes first, then a call head of 7 bytes or a reply head of 5. Readers must take the
 * fields in the order the writers put them, and they throw on values out of range.
 */
#include "engine/rmi/RMIHeads.h"

#include "framework/serialize/SerializeStream.h"

namespace cde {
namespace {
// Heads are written and read raw: they travel with bit marks off whatever the
// stream's mode, which stays as it was.
void putHeadLittle(unsigned char* out, uint32_t v, int bytes) {
  // Lowest byte first, whatever the machine's byte order: 0x0102 in two bytes gives 02 01.
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}
}  // namespace

void writeMessageType(cdf::CSerializeStream& stream, int32_t type) {
  const unsigned char b = static_cast<unsigned char>(type);
  stream.writePlain(&b, 1);
}

int32_t readMessageType(cdf::CSerializeStream& stream) {
  const uint8_t type = stream.readPlain<uint8_t>(cdf::kReadByteOp);
  // The type is unsigned, so one upper bound is enough: 4 passes, 5 throws.
  if (type > kMessagePush) throw cdf::CSerializeException();
  return type;
}

void writeCallHead(cdf::CSerializeStream& stream, const CCallHead& head) {
  unsigned char bytes[7];
  putHeadLittle(bytes, static_cast<uint32_t>(head.callId), 4);
  bytes[4] = static_cast<unsigned char>(head.flag);
  // The operation starts at offset 5, after four id bytes and the flag.
  putHeadLittle(bytes + 5, head.operation, 2);
  stream.writePlain(bytes, sizeof bytes);
}

void readCallHead(cdf::CSerializeStream& stream, CCallHead& head) {
  head.callId = static_cast<int32_t>(stream.readPlain<uint32_t>(cdf::kReadIntOp));
  head.flag = stream.readPlain<uint8_t>(cdf::kReadByteOp);
  // A throw here leaves callId and flag already overwritten in head.
  if (head.flag > 1) throw cdf::CSerializeException();
  head.operation = stream.readPlain<uint16_t>(cdf::kReadShortOp);
}

void writeReplyHead(cdf::CSerializeStream& stream, const CReplyHead& head) {
  unsigned char bytes[5];
  putHeadLittle(bytes, static_cast<uint32_t>(head.callId), 4);
  bytes[4] = static_cast<unsigned char>(head.status);
  stream.writePlain(bytes, sizeof bytes);
}

void readReplyHead(cdf::CSerializeStream& stream, CReplyHead& head) {
  head.callId = static_cast<int32_t>(stream.readPlain<uint32_t>(cdf::kReadIntOp));
  head.status = stream.readPlain<uint8_t>(cdf::kReadByteOp);
  if (head.status > kReplyLastValid) throw cdf::CSerializeException();
}

}  // namespace cde
