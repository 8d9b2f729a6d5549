#pragma once
#include <cstddef>
#include <cstdint>

namespace cdf {

class CSerializeStream;

// A delivery key of a message block; on the wire its four fields in order.
struct SMessageKey {
  uint8_t first = 0;
  int16_t second = 0;
  uint8_t third = 0;
  int32_t fourth = 0;

  bool operator==(const SMessageKey& o) const {
    return first == o.first && second == o.second && third == o.third && fourth == o.fourth;
  }

  static constexpr int kWireBytes = 8;  // with bit marks off
  void write(CSerializeStream& s) const;
  void read(CSerializeStream& s);
};

struct SMessageKeyHash {
  size_t operator()(const SMessageKey& k) const {
    uint64_t v = (uint64_t(k.first) << 56) ^ (uint64_t(uint16_t(k.second)) << 40) ^
                 (uint64_t(k.third) << 32) ^ uint32_t(k.fourth);
    v ^= v >> 29;
    v *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(v ^ (v >> 32));
  }
};

}  // namespace cdf
