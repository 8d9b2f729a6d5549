/*
 * Packs JSON for the server and unpacks its replies. codingJSON writes the JSON, encodes it as
 * Base64, adds a key to each character, writes the sums as decimal numbers joined by "_" between
 * "x" and "y", and gzips the result; decodingJSON undoes these steps in reverse. Both need exactly
 * 64 keys, taken from the host's settings unless the caller supplies them. zqt_decodingJSON
 * handles bodies that are gzipped JSON without the key step. Failures at any stage give an empty
 * optional.
 */
#include "publisher-sdk/net/DecodeGzipBase64.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "publisher-sdk/net/Base64.h"
#include "publisher-sdk/net/GzipUtility.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx {
namespace {

// The CR LF pairs between lines are shifted like other characters and use up keys too, so the
// second line starts at key 66 % 64 = 2, not at key 0.
constexpr std::size_t kScrambleLineLength = 64;

// Strict UTF-8 to UTF-16 (into `out` when given); false for bytes that are not UTF-8.
bool scrambleUtf8ToUtf16(const std::string& bytes, std::u16string* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  // The ASCII prefix is measured first so it can be copied in one go; the full decoder below
  // starts at the first byte that is not ASCII.
  std::size_t ascii = 0;
  while (ascii < n && p[ascii] < 0x80) ++ascii;
  if (out) {  // bodies are ASCII: one widening copy
    out->resize(ascii);
    char16_t* w = out->data();
    for (std::size_t i = 0; i < ascii; ++i) w[i] = p[i];
  }
  for (std::size_t i = ascii; i < n;) {
    unsigned char c = p[i];
    std::uint32_t cp;
    int extra;
    if (c < 0x80) {
      cp = c;
      extra = 0;
    } else if (c >= 0xC2 && c <= 0xDF) {
      cp = c & 0x1F;
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      cp = c & 0x07;
      extra = 3;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra and must lie inside the text: a three-byte lead
    // at n - 2 is refused here, before p is read past the end.
    if (i + static_cast<std::size_t>(extra) >= n && extra > 0) return false;  // cut short
    for (int k = 1; k <= extra; ++k) {
      unsigned char cc = p[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    if (out && cp >= 0x10000) {
      // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
      cp -= 0x10000;
      *out += static_cast<char16_t>(0xD800 + (cp >> 10));
      *out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else if (out) {
      *out += static_cast<char16_t>(cp);
    }
    i += 1 + static_cast<std::size_t>(extra);
  }
  return true;
}

// The leading decimal integer of a component, as a text's intValue reads it:
// leading blanks skipped, an optional sign, 0 without digits, clamped to 32 bits.
template <typename Text>
std::int64_t scrambleLeadingInt(const Text& text, std::size_t begin, std::size_t end) {
  std::size_t i = begin;
  while (i < end && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  bool negative = false;
  if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Capping inside the loop keeps a long run of digits from overflowing 64 bits. The cap is one
    // above INT_MAX so that -2147483648 still comes out exactly.
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  value = negative ? -value : value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  return value;
}

// Undoes the shift of a framed text (UTF-16 code units or, for an ASCII text,
// its bytes), giving the Base64 text; nothing when a character falls outside ASCII.
template <typename Text>
std::optional<std::string> scrambleUnshift(const Text& text, const std::u16string& keys) {
  std::string base64;
  base64.reserve(text.size() / 3);
  // The first and last characters are taken as the frame and skipped without looking at what they
  // are.
  std::size_t end = text.size() - 1;
  std::size_t index = 0;
  for (std::size_t start = 1;; ++index) {
    std::size_t stop = start;
    while (stop < end && text[stop] != '_') ++stop;
    std::int64_t n = scrambleLeadingInt(text, start, stop);
    // The second remainder brings negative differences into 0 to 65535. With key 100, the number
    // 165 gives 65, which is "A", while 90 gives 65526 and is refused below.
    std::int64_t unit = ((n - static_cast<std::int64_t>(keys[index % 64])) % 65536 + 65536) % 65536;
    if (unit > 0x7F) return std::nullopt;  // outside Base64, whatever it is
    base64 += static_cast<char>(unit);
    if (stop >= end) break;
    start = stop + 1;
  }
  return base64;
}

// Lets decodingJSON work on the bytes directly when the text is ASCII, avoiding a widened copy.
bool scrambleIsAscii(const std::string& bytes) {
  for (unsigned char c : bytes) {
    if (c >= 0x80) return false;
  }
  return true;
}

void scrambleLogJsonFailure(const std::string& reason) { logLine("JSON序列化失败----" + reason); }

std::optional<JsonValue> scrambleParse(const std::string& bytes) {
  JsonValue value;
  std::string error;
  if (!readJson(bytes, &value, &error)) {
    scrambleLogJsonFailure(error);
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::u16string DecodeGzipBase64::getArrayFromStr(const std::string& text) {
  std::u16string units;
  // The conversion may have written some units before failing, so they are discarded; an empty
  // result is how getArray recognises a bad entry.
  if (!scrambleUtf8ToUtf16(text, &units)) units.clear();
  return units;
}

// Builds the key list from the settings, one key per entry in their order. The number of keys is
// not checked here but in the coding and decoding methods.
std::optional<std::u16string> DecodeGzipBase64::getArray() {
  std::optional<std::vector<std::string>> entries;
  if (auto settings = Host::installedSettings()) {
    entries = settings->scrambleKeys();  // logs the setting's name when absent
  } else {
    logLine(std::string("publisher settings: the secret ") + setting::kScrambleKeys + " is not set");
  }
  if (!entries) return std::nullopt;
  std::u16string keys;
  for (const std::string& entry : *entries) {
    std::u16string units = getArrayFromStr(entry);
    if (units.empty()) {
      logLine(std::string("publisher settings: ") + setting::kScrambleKeys + ": an entry is not UTF-8 text");
      return std::nullopt;
    }
    // Only the first UTF-16 unit of an entry counts: "AB" contributes 0x41.
    keys += units.front();
  }
  return keys;
}

std::optional<std::string> DecodeGzipBase64::codingJSON(const JsonValue& object) {
  auto keys = getArray();
  if (!keys) return std::nullopt;
  return codingJSON(object, *keys);
}

std::optional<JsonValue> DecodeGzipBase64::decodingJSON(const std::string& body) {
  auto keys = getArray();
  if (!keys) return std::nullopt;
  return decodingJSON(body, *keys);
}

std::optional<std::string> DecodeGzipBase64::codingJSON(const JsonValue& object, const std::u16string& keys) {
  // The index i % 64 runs up to 63, so a shorter list would be read out of bounds.
  if (keys.size() != 64) return std::nullopt;
  std::string json;
  std::string error;
  if (!writeJson(object, &json, &error)) {
    scrambleLogJsonFailure(error);
    return std::nullopt;
  }
  std::string base64 = base64Encode(json, kScrambleLineLength);
  // Each number has as many digits as 127 plus the largest key at most, then "_".
  unsigned widest = 127u + *std::max_element(keys.begin(), keys.end());
  // With a largest key of 900, the widest sum is 1027 and four digits are reserved; the largest
  // possible unit, 65535, gives 65662 and needs five.
  std::size_t digits = widest >= 10000 ? 5 : widest >= 1000 ? 4 : 3;
  // Room for each number with its separator plus the two frame characters: 4 Base64 characters at
  // 3 digits take at most 18 bytes.
  std::unique_ptr<char[]> buffer(new char[base64.size() * (digits + 1) + 2]);  // every byte used is written
  char* out = buffer.get();
  *out++ = 'x';
  for (std::size_t i = 0; i < base64.size(); ++i) {
    if (i) *out++ = '_';
    unsigned sum = static_cast<unsigned char>(base64[i]) + static_cast<unsigned>(keys[i % 64]);
    char digits[8];
    int n = 0;
    do {
      // Digits come out lowest first, so they are gathered here and then written backwards.
      digits[n++] = static_cast<char>('0' + sum % 10);
      sum /= 10;
    } while (sum);
    while (n) *out++ = digits[--n];
  }
  *out++ = 'y';
  return zqtLFCGzipUtillity::gzipData(buffer.get(), static_cast<std::size_t>(out - buffer.get()));
}

std::optional<JsonValue> DecodeGzipBase64::decodingJSON(const std::string& body, const std::u16string& keys) {
  return decodingJSON(body, keys, zqtLFCGzipUtillity::hostReplyCap());
}

std::optional<JsonValue> DecodeGzipBase64::decodingJSON(const std::string& body, const std::u16string& keys,
                                                        std::uint64_t replyCap) {
  if (keys.size() != 64) return std::nullopt;
  auto unpacked = zqtLFCGzipUtillity::uncompressZippedData(body, replyCap);
  if (!unpacked || unpacked->empty()) return std::nullopt;
  // The frame takes two characters; a lone one leaves nothing to decode.
  std::optional<std::string> base64;
  if (scrambleIsAscii(*unpacked)) {
    if (unpacked->size() < 2) return std::nullopt;
    base64 = scrambleUnshift(*unpacked, keys);
  } else {
    // Widened first, so that a character outside ASCII counts as one or two units instead of
    // several bytes when the frame is removed.
    std::u16string text;
    if (!scrambleUtf8ToUtf16(*unpacked, &text) || text.size() < 2) return std::nullopt;
    base64 = scrambleUnshift(text, keys);
  }
  if (!base64) return std::nullopt;
  // The encoder breaks its Base64 into lines; the reply side reads those too.
  auto bytes = base64Decode(*base64, /*skipLineBreaks=*/true);
  // A null output makes this a pure check: bytes that are not UTF-8 never reach the JSON reader.
  if (!bytes || !scrambleUtf8ToUtf16(*bytes, nullptr)) return std::nullopt;
  return scrambleParse(*bytes);
}

// For replies that need no keys: the unpacked bytes go straight to the JSON reader, so this works
// without the key setting.
std::optional<JsonValue> DecodeGzipBase64::zqt_decodingJSON(const std::string& body) {
  auto unpacked = zqtLFCGzipUtillity::uncompressZippedData(body);
  if (!unpacked) return std::nullopt;
  return scrambleParse(*unpacked);
}

}  // namespace vx
