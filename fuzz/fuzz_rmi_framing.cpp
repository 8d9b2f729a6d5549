// Received bytes through the framing receivers: the frame layer, the gateway
// layer with its text-header skip, and the batching layer over each. Any input may
// be refused, never crash, and nothing read from the wire may size an allocation
// beyond the receive limit.
#include <cstddef>
#include <cstdint>
#include <memory>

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

}  // namespace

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
