// Received packets through the stream readers and the message-block head: any
// input may raise the framework's exceptions, never crash or allocate wildly.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSeedFolder.h"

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

// Writes the values the reading program `program` reads, in its order, as the
// framework's writer does; the packet is the program byte and the marked stream.
std::string frameworkSeed(uint8_t program) {
  cdf::CSerializeStream values;
  if (program & 1) values.setUseBitMark(true);
  for (int step = 0; step < 12; ++step) {
    switch ((program + step) % 10) {
      case 0: values.writeByte(0xA5); break;
      case 1: values.writeBool(step % 2 == 0); break;
      case 2: values.writeShort(-2); break;
      case 3: values.writeInt(step == 3 ? 0 : 70000); break;
      case 4: values.writeLong64(-5000000000LL); break;
      case 5: values.writeFloat(1.5f); break;
      case 6: values.writeDouble(-0.25); break;
      case 7: values.writeString(step < 10 ? std::string("Tolvik \xe7\x8e\xa9") : std::string(300, 's')); break;
      case 8: values.writeWString(L"wide \u73a9"); break;
      case 9: values.writeException(cdf::CException("refused", 10011)); break;
    }
  }
  cdf::CSerializeStream packet;
  cdf::writeMarkedStream(values, packet);
  return std::string(1, static_cast<char>(program)) + std::string(packet.data(), packet.size());
}

// A message block's head (route and message keys) and a marked string after it.
std::string frameworkBlockSeed() {
  cdf::CMessageBlock block;
  block.messageId = 300;
  block.routeKeys = {{1, -2, 3, 4}};
  block.keys = {{0, 0, 0, 0}, {9, 0x102, 0, -1}};
  cdf::CSerializeStream s;
  block.writeHead(s);
  s.setUseBitMark(true);
  s.writeString("tail");
  s.flushMarks();
  return std::string(1, '\x80') + std::string(s.data(), s.size());
}

void writeFrameworkSeeds(const std::string& folder) {
  for (uint8_t program : {0, 1, 2, 7, 9}) {
    std::ofstream(folder + "/values_" + std::to_string(program), std::ios::binary) << frameworkSeed(program);
  }
  std::ofstream(folder + "/block_head", std::ios::binary) << frameworkBlockSeed();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_framework_stream_", writeFrameworkSeeds);
  return 0;
}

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
