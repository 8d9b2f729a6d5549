// Received bytes through the framing receivers: the frame layer, the gateway
// layer with its text-header skip, and the batching layer over each. Any input may
// be refused, never crash, and nothing read from the wire may size an allocation
// beyond the receive limit.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSeedFolder.h"

#include "framework/net/IOHandler.h"
#include "framework/protocol/CdfGroupProtocol.h"
#include "framework/protocol/CdfProtocol.h"
#include "framework/protocol/TGWCdfProtocol.h"

namespace {

// Reads every packet byte so the sanitizer sees any stray pointer.
class Sink : public cdf::IBusinessHandler, public cdf::IIOHandler {
 public:
  int handlePacket(const char* bytes, int32_t length, void*) override {
    unsigned sum = 0;
    for (int32_t i = 0; i < length; ++i) sum += static_cast<unsigned char>(bytes[i]);
    total += sum;
    return (sum & 0xFF) != 0xA5 || length == 0;  // now and then a refusal
  }
  int sendData(const char*, int32_t, void*) override { return 0; }
  unsigned total = 0;
};

constexpr int32_t kSmallLimit = 4096;  // small limits reach the refusals quickly

std::unique_ptr<cdf::CProtocol> makeProtocol(uint8_t kind) {
  switch (kind % 5) {
    case 0:
      return std::make_unique<cdf::CCdfProtocol>(kSmallLimit, kSmallLimit, false, 4096, false);
    case 1:
      return std::make_unique<cdf::CTGWCdfProtocol>(false, false, kSmallLimit, kSmallLimit, false, 4096);
    case 2:
      return std::make_unique<cdf::CCdfGroupProtocol>(
          0x40000, new cdf::CCdfProtocol(kSmallLimit, kSmallLimit, false, 4096, false), 0, 0);
    case 3:
      return std::make_unique<cdf::CCdfGroupProtocol>(
          0x40000, new cdf::CTGWCdfProtocol(false, false, kSmallLimit, kSmallLimit, false, 4096), 0, 0);
    default:
      return std::make_unique<cdf::CCdfProtocol>(0x80000, 0x80000, false, 4096, false);
  }
}

// What a protocol writes: the seeds are frames its own sending side made.
class Recorder : public cdf::IIOHandler {
 public:
  int sendData(const char* bytes, int32_t length, void*) override {
    sent.append(bytes, static_cast<size_t>(length));
    return length;
  }
  std::string sent;
};

// The protocol of `kind` (see makeProtocol) sending three packets as a peer
// would, the gateway ones with their text header first; the seed is the kind,
// the piece size and the bytes.
std::string framingSeed(uint8_t kind, uint8_t piece) {
  std::unique_ptr<cdf::CProtocol> sender;
  const bool gateway = kind % 5 == 1 || kind % 5 == 3;
  auto frameLayer = [gateway]() -> cdf::CProtocol* {
    if (!gateway) return new cdf::CCdfProtocol(kSmallLimit, kSmallLimit, false, 4096, false);
    auto* tgw = new cdf::CTGWCdfProtocol(false, true, kSmallLimit, kSmallLimit, false, 4096);
    tgw->setHost("127.0.0.1:7001");
    return tgw;
  };
  if (kind % 5 == 2 || kind % 5 == 3) {
    sender = std::make_unique<cdf::CCdfGroupProtocol>(0x40000, frameLayer(), 0, 0);
  } else {
    sender.reset(frameLayer());
  }
  Recorder recorder;
  for (const std::string& packet : {std::string("\x01\x02hello"), std::string(), std::string(300, 'p')})
    sender->sendDataEncrypt(packet.data(), static_cast<int32_t>(packet.size()), &recorder, nullptr);
  sender->flush(&recorder, nullptr);
  return std::string{static_cast<char>(kind), static_cast<char>(piece)} + recorder.sent;
}

void writeFramingSeeds(const std::string& folder) {
  for (uint8_t kind = 0; kind < 5; ++kind) {
    for (uint8_t piece : {0, 1, 7}) {
      std::ofstream(folder + "/kind" + std::to_string(kind) + "_piece" + std::to_string(piece), std::ios::binary)
          << framingSeed(kind, piece);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_rmi_framing_", writeFramingSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > (1u << 20)) return 0;
  // First byte: the protocol; second: the piece size the stream arrives in.
  auto protocol = makeProtocol(data[0]);
  const size_t piece = data[1] == 0 ? size : data[1];
  Sink sink;
  for (size_t at = 2; at < size; at += piece) {
    const size_t n = size - at < piece ? size - at : piece;
    const int32_t result =
        protocol->handleData(reinterpret_cast<const char*>(data + at), static_cast<int32_t>(n), &sink, &sink, nullptr);
    if (result < 0) break;
    if (result != static_cast<int32_t>(n)) __builtin_trap();
  }
  return 0;
}
