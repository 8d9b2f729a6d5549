#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

namespace {

// The code point at byte i and the bytes it takes. Only well-formed sequences
// decode: no overlong forms, no surrogates, nothing above U+10FFFF. Anything else
// is U+FFFD for its maximal subpart (the lead byte and the continuation bytes that
// could still have begun a well-formed sequence), so each bad run yields one
// replacement and the next byte is read afresh.
char32_t utf8DecodeAt(const std::string& text, std::size_t i, std::size_t* used) {
  const std::size_t n = text.size();
  const auto c = static_cast<unsigned char>(text[i]);
  *used = 1;
  if (c < 0x80) return c;
  int extra = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2;
    if (c == 0xE0) low = 0xA0;   // overlong below U+0800
    if (c == 0xED) high = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3;
    if (c == 0xF0) low = 0x90;   // overlong below U+10000
    if (c == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return U'\uFFFD';  // a continuation byte, an overlong lead (C0, C1) or F5..FF
  }
  char32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (i + static_cast<std::size_t>(k) >= n) return U'\uFFFD';
    const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if (cc < (k == 1 ? low : 0x80) || cc > (k == 1 ? high : 0xBF)) return U'\uFFFD';
    cp = (cp << 6) | (cc & 0x3F);
    *used = static_cast<std::size_t>(k) + 1;
  }
  return cp;
}

}  // namespace

std::u32string utf8ToCodePoints(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size(); i += used) out.push_back(utf8DecodeAt(text, i, &used));
  return out;
}

std::string codePointsToUtf8(const std::u32string& points) {
  std::string out;
  out.reserve(points.size());
  for (char32_t cp : points) {
    // Surrogates and values past the last code point have no UTF-8 form.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::size_t utf8Length(const std::string& text) {
  std::size_t count = 0;
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size(); i += used, ++count) utf8DecodeAt(text, i, &used);
  return count;
}

std::size_t utf16Length(const std::string& text) {
  std::size_t units = 0;
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size(); i += used) units += utf8DecodeAt(text, i, &used) > 0xFFFF ? 2 : 1;
  return units;
}

std::string utf8Substring(const std::string& text, std::size_t location, std::size_t length) {
  std::u32string points = utf8ToCodePoints(text);
  if (location >= points.size()) return {};
  return codePointsToUtf8(points.substr(location, length));
}

}  // namespace vx::kit
