#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

namespace {

// The code point at byte i (U+FFFD for a malformed byte) and the bytes it takes.
char32_t utf8DecodeAt(const std::string& text, std::size_t i, std::size_t* used) {
  const std::size_t n = text.size();
  unsigned char c = static_cast<unsigned char>(text[i]);
  *used = 1;
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= n + (extra == 0 ? 1 : 0)) return U'\uFFFD';
  char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = static_cast<unsigned char>(text[i + k]);
    if ((cc & 0xC0) != 0x80) return U'\uFFFD';
    cp = (cp << 6) | (cc & 0x3F);
  }
  *used = static_cast<std::size_t>(extra) + 1;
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
