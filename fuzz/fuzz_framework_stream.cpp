// Received packets through the stream readers and the message-block head: any
// input may raise the framework's exceptions, never crash or allocate wildly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/message/MessageBlock.h"
#include "framework/serialize/SerializeStream.h"
#include "framework/util/Exception.h"

namespace {

// The first byte picks the reading program; the rest is the packet.
void readValues(cdf::CSerializeStream& s, uint8_t program) {
  s.parpareToRead();
  if (program & 1) s.setUseBitMark(true);
  for (int step = 0; step < 64 && s.remaining() > 0; ++step) {
    switch ((program + step) % 10) {
      case 0: { cdf::byte v; s.read(v); break; }
      case 1: { bool v; s.read(v); break; }
      case 2: { int16_t v; s.read(v); break; }
      case 3: { int32_t v; s.read(v); break; }
      case 4: { int64_t v; s.read(v); break; }
      case 5: { float v; s.read(v); break; }
      case 6: { double v; s.read(v); break; }
      case 7: { std::string v; s.read(v); break; }
      case 8: { std::wstring v; s.read(v); break; }
      case 9: { cdf::CException e; s.readException(e); break; }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > (1u << 20)) return 0;
  const uint8_t program = data[0];
  const char* packet = reinterpret_cast<const char*>(data + 1);
  const int32_t length = static_cast<int32_t>(size - 1);
  try {
    cdf::CSerializeStream s(packet, length);
    if (program & 0x80) {
      cdf::CMessageBlock block;
      block.readHead(s);
      s.setUseBitMark(true);
      std::string tail;
      s.read(tail);
    } else {
      readValues(s, program);
    }
  } catch (const cdf::CException&) {
  } catch (const cdf::CLangException&) {
  }
  return 0;
}
