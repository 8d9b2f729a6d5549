#include "engine/rmi/RMIHeads.h"

#include "framework/serialize/SerializeStream.h"

namespace cde {
namespace {
// Writes with bit marks off, restoring the stream's mode afterwards.
class HeadsPlainMode {
 public:
  explicit HeadsPlainMode(cdf::CSerializeStream& s) : stream_(s), was_(s.isUseBitMark()) { s.setUseBitMark(false); }
  ~HeadsPlainMode() { stream_.setUseBitMark(was_); }

 private:
  cdf::CSerializeStream& stream_;
  bool was_;
};

uint8_t readHeadByte(cdf::CSerializeStream& stream) {
  cdf::byte b = 0;
  stream.read(b);
  return b;
}
}  // namespace

void writeMessageType(cdf::CSerializeStream& stream, int32_t type) {
  HeadsPlainMode plain(stream);
  stream.writeByte(static_cast<cdf::byte>(type));
}

int32_t readMessageType(cdf::CSerializeStream& stream) {
  HeadsPlainMode plain(stream);
  const uint8_t type = readHeadByte(stream);
  if (type > kMessagePush) throw cdf::CSerializeException();
  return type;
}

void writeCallHead(cdf::CSerializeStream& stream, const CCallHead& head) {
  HeadsPlainMode plain(stream);
  stream.writeInt(head.callId);
  stream.writeByte(static_cast<cdf::byte>(head.flag));
  stream.writeShort(static_cast<int16_t>(head.operation));
}

void readCallHead(cdf::CSerializeStream& stream, CCallHead& head) {
  HeadsPlainMode plain(stream);
  stream.read(head.callId);
  head.flag = readHeadByte(stream);
  if (head.flag > 1) throw cdf::CSerializeException();
  int16_t operation = 0;
  stream.read(operation);
  head.operation = static_cast<uint16_t>(operation);
}

void writeReplyHead(cdf::CSerializeStream& stream, const CReplyHead& head) {
  HeadsPlainMode plain(stream);
  stream.writeInt(head.callId);
  stream.writeByte(static_cast<cdf::byte>(head.status));
}

void readReplyHead(cdf::CSerializeStream& stream, CReplyHead& head) {
  HeadsPlainMode plain(stream);
  stream.read(head.callId);
  head.status = readHeadByte(stream);
  if (head.status > kReplyLastValid) throw cdf::CSerializeException();
}

}  // namespace cde
