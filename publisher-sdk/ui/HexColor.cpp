/*
 * Turns hex text and packed integers into colors by splitting out red, green and blue and scaling
 * each to the range 0 to 1. Text that does not come down to six characters gives the clear color.
 */
#include "publisher-sdk/ui/HexColor.h"

#include <cctype>

namespace vx {
namespace {

bool hexColorIsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Divides in float before widening, so results carry float precision.
double hexColorChannel(std::uint32_t value, float max) { return static_cast<double>(static_cast<float>(value) / max); }

// Knows capitals only; the caller has uppercased the text.
int hexColorDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

kit::Color colorWithHexString(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && hexColorIsBlank(text[begin])) ++begin;
  while (end > begin && hexColorIsBlank(text[end - 1])) --end;
  std::string s = text.substr(begin, end - begin);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Tested before the prefix goes, so "#FFF" stops here, while "0xFFFF" passes and is caught by
  // the second length test.
  if (s.size() < 6) return kit::Color::clear();
  if (s.compare(0, 2, "0X") == 0) s.erase(0, 2);
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (s.size() != 6) return kit::Color::clear();
  std::uint32_t rgb[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    int hi = hexColorDigit(s[2 * i]);
    int lo = hexColorDigit(s[2 * i + 1]);
    // The platform's scanner stops at the first non-digit and reads what came before.
    if (hi < 0) continue;
    // "1G" reads as 1 and "G1" stays 0.
    rgb[i] = lo < 0 ? static_cast<std::uint32_t>(hi) : static_cast<std::uint32_t>(hi * 16 + lo);
  }
  return {hexColorChannel(rgb[0], 255), hexColorChannel(rgb[1], 255), hexColorChannel(rgb[2], 255), 1};
}

kit::Color fromHexValue(std::uint32_t value) {
  // A zero top byte means opaque: 0x00FF0000 is solid red, 0x80FF0000 has alpha 128/255. Full
  // transparency needs the overload that takes alpha.
  std::uint32_t a = (value >> 24) & 0xFF;
  return fromHexValue(value, a != 0 ? a / 255.0 : 1.0);
}

kit::Color fromHexValue(std::uint32_t value, double alpha) {
  return {hexColorChannel((value >> 16) & 0xFF, 255), hexColorChannel((value >> 8) & 0xFF, 255),
          hexColorChannel(value & 0xFF, 255), alpha};
}

kit::Color fromShortHexValue(std::uint32_t value) { return fromShortHexValue(value, 1); }

kit::Color fromShortHexValue(std::uint32_t value, double alpha) {
  // Four bits per channel: 0xF80 gives 1, 8/15 and 0, the same as 0xFF8800.
  return {hexColorChannel((value >> 8) & 0xF, 15), hexColorChannel((value >> 4) & 0xF, 15),
          hexColorChannel(value & 0xF, 15), alpha};
}

}  // namespace vx
