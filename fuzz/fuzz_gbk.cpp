// Feeds characters to GBKConverter as a GB2312 font's atlas does: every four
// bytes are one character (any 32-bit value, not only valid ones), converted by
// one converter kept across inputs as the atlas keeps its own.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ui/GBKConverter.h"

namespace {

// A label's new characters come a text at a time.
constexpr size_t kFuzzGbkMaxCharacters = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static gx::GBKConverter converter;
  const size_t count = size / 4;
  if (count > kFuzzGbkMaxCharacters) return 0;
  std::u32string characters(count, U'\0');
  if (count > 0) std::memcpy(&characters[0], data, count * 4);
  std::vector<uint32_t> codes(3, 7);
  converter.convert(characters, codes);
  // One code per character; Latin-1 stands for itself, the rest are two bytes or 0.
  if (codes.size() != characters.size()) __builtin_trap();
  for (size_t i = 0; i < count; ++i) {
    if (characters[i] <= 255 ? codes[i] != characters[i] : codes[i] > 0xFFFF) __builtin_trap();
  }
  return 0;
}
