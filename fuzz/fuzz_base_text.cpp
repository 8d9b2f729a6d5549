// Feeds arbitrary bytes to the UTF converters and the base64 decoder. Conversions
// that succeed must round-trip; the decoder must stay inside its documented buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/Base64.h"
#include "base/StringUtils.h"

namespace {

// Traps instead of using assert, so the checks also work in builds with NDEBUG.
void check(bool condition) {
  if (!condition) __builtin_trap();
}

void fuzzUtf8(const std::string& utf8) {
  std::u16string utf16;
  std::u32string utf32;
  const bool ok16 = gx::StringUtils::UTF8ToUTF16(utf8, utf16);
  const bool ok32 = gx::StringUtils::UTF8ToUTF32(utf8, utf32);
  // Both converters must agree on which input is well formed; malformed input ends the test here.
  check(ok16 == ok32);
  if (!ok16) return;
  std::string back;
  check(gx::StringUtils::UTF16ToUTF8(utf16, back) && back == utf8);
  check(gx::StringUtils::UTF32ToUTF8(utf32, back) && back == utf8);

  // Well-formed text: the count matches the code points before the first zero.
  std::size_t beforeZero = 0;
  while (beforeZero < utf32.size() && utf32[beforeZero] != 0) ++beforeZero;
  // For the bytes 'a', 0, 'b' the text has three code points, but the expected count is 1.
  check(gx::StringUtils::getCharacterCountInUTF8String(utf8) == static_cast<int>(beforeZero));
  gx::StringUtils::StringUTF8 chars(utf8);
  check(chars.length() == beforeZero);
  // Deleting needs an existing character, while inserting at 0 is also tried on empty text. The
  // length is read again after the deletion, so the position fits the shortened text.
  if (chars.length() > 0) chars.deleteChar(chars.length() / 2);
  chars.insert(chars.length() / 2, utf8);
}

template <typename Units>
void fuzzWide(const uint8_t* data, std::size_t size) {
  // Leftover bytes are ignored: 7 bytes give three 16-bit units or one 32-bit unit. They are
  // copied because the input may not be aligned for wider units.
  Units units(size / sizeof(typename Units::value_type), 0);
  if (!units.empty()) std::memcpy(&units[0], data, units.size() * sizeof(units[0]));
  // A marker to show that a failed conversion leaves its output alone.
  std::string utf8 = "untouched";
  bool ok;
  if constexpr (sizeof(typename Units::value_type) == 2) {
    ok = gx::StringUtils::UTF16ToUTF8(units, utf8);
  } else {
    ok = gx::StringUtils::UTF32ToUTF8(units, utf8);
  }
  if (!ok) {
    check(utf8 == "untouched");
    return;
  }
  Units back;
  if constexpr (sizeof(typename Units::value_type) == 2) {
    check(gx::StringUtils::UTF8ToUTF16(utf8, back));
  } else {
    check(gx::StringUtils::UTF8ToUTF32(utf8, back));
  }
  check(back == units);
}

void fuzzBase64(const uint8_t* data, std::size_t size) {
  const unsigned int length = static_cast<unsigned int>(size);
  // Exactly the documented capacity, so ASan sees any write past it.
  std::vector<unsigned char> out(gx::base64DecodeCapacity(length));
  unsigned int written = 0;
  const int errors = gx::base64Decode(data, length, out.data(), &written);
  check(errors == 0 || errors == 1);
  // Holds for failed decodes too, which may have written part of the output.
  check(written <= out.size());

  unsigned char* buffer = nullptr;
  const int decoded = gx::base64DecodeToBuffer(data, length, &buffer);
  // Both decoders must agree: the same length and a buffer on success, zero and no buffer on an
  // error.
  check(errors == 0 ? (decoded == static_cast<int>(written) && buffer != nullptr)
                    : (decoded == 0 && buffer == nullptr));
  // The buffer belongs to the caller; after an error it is null, which free accepts.
  std::free(buffer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Every input goes through all four tests, whichever encoding it resembles.
  fuzzUtf8(std::string(reinterpret_cast<const char*>(data), size));
  fuzzWide<std::u16string>(data, size);
  fuzzWide<std::u32string>(data, size);
  fuzzBase64(data, size);
  return 0;
}
