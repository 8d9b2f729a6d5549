/*
 * Turns UTF-8 text into ASCII with escaped UTF-16 units and back, and works out which characters a
 * delete key removes. Both directions go through code points, so characters above 0xFFFF are split
 * into surrogate pairs on the way out and joined again on the way in. Decoding gives up at the
 * first malformed piece and returns no partial text. The delete range is counted in code points,
 * not bytes or UTF-16 units.
 */
#include "publisher-sdk/platform/kit/EmojiText.h"

#include <vector>

#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

namespace {

int emojiTextHexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool emojiTextIsHigh(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool emojiTextIsLow(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Skin tones (0x1F3FB to 0x1F3FF) lie inside the second range, so a tone standing alone counts as
// a base. Regional indicators lie outside all three, so one without a partner is an ordinary
// character.
bool emojiTextIsBase(char32_t c) {
  return (c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F300 && c <= 0x1F77F) ||
         (c >= 0x1F900 && c <= 0x1F9FF);
}
bool emojiTextIsRegional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool emojiTextIsSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }

// Length in code points of the emoji sequence starting at i, 0 when none.
std::size_t emojiTextMatchAt(const std::u32string& s, std::size_t i) {
  const bool hasNext = i + 1 < s.size();
  if (hasNext && emojiTextIsRegional(s[i]) && emojiTextIsRegional(s[i + 1])) return 2;
  if (!emojiTextIsBase(s[i])) return 0;
  if (hasNext && (emojiTextIsSkinTone(s[i + 1]) || s[i + 1] == 0xFE0F)) return 2;
  return 1;
}

}  // namespace

std::optional<std::string> emojiImage(const std::string& escaped) {
  std::u32string points;
  points.reserve(escaped.size());
  std::size_t i = 0;
  while (i < escaped.size()) {
    const auto c = static_cast<unsigned char>(escaped[i]);
    if (c >= 0x80) return std::nullopt;
    if (c != '\\') {
      points.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < escaped.size() && escaped[i + 1] == '\\') {
      points.push_back('\\');
      i += 2;
      continue;
    }
    // An escape takes six characters, so the length is checked before any digit is read.
    if (i + 1 >= escaped.size() || escaped[i + 1] != 'u' || i + 6 > escaped.size()) return std::nullopt;
    char32_t unit = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
      const int v = emojiTextHexValue(escaped[k]);
      if (v < 0) return std::nullopt;
      unit = unit * 16 + static_cast<char32_t>(v);
    }
    i += 6;
    // A low half is consumed together with its high half below, so one met here has no partner.
    if (emojiTextIsLow(unit)) return std::nullopt;
    if (emojiTextIsHigh(unit)) {
      // The low half must follow as the very next escape.
      if (i + 6 > escaped.size() || escaped[i] != '\\' || escaped[i + 1] != 'u') return std::nullopt;
      char32_t low = 0;
      for (std::size_t k = i + 2; k < i + 6; ++k) {
        const int v = emojiTextHexValue(escaped[k]);
        if (v < 0) return std::nullopt;
        low = low * 16 + static_cast<char32_t>(v);
      }
      if (!emojiTextIsLow(low)) return std::nullopt;
      i += 6;
      // Each half carries ten bits: d83d and de00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    points.push_back(unit);
  }
  return codePointsToUtf8(points);
}

std::string emojiText(const std::string& text) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  auto unit = [&out](char32_t u) {
    out += "\\u";
    // Highest digit first and always four of them, so 0xE9 is written as 00e9.
    for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(u >> shift) & 0xF];
  };
  for (char32_t c : utf8ToCodePoints(text)) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x10000) {
      unit(c);
    } else {
      // The reverse of the joining in emojiImage: 0x1F600 leaves 0xF600, whose top bits 0x3D and
      // low bits 0x200 give d83d and de00.
      const char32_t v = c - 0x10000;
      unit(0xD800 + (v >> 10));
      unit(0xDC00 + (v & 0x3FF));
    }
  }
  return out;
}

TextRange emojiDeleteRange(const std::string& text, TextRange selection) {
  if (selection.length > 0) return selection;
  const std::size_t p = selection.location;
  if (p == 0) return {0, 0};
  const std::u32string s = utf8ToCodePoints(text);
  if (p > s.size()) return {s.size(), 0};
  // Sequences are matched from the start of the text because flags pair up from the left: with
  // four regional indicators and the caret at 4, the pairs begin at 0 and 2, and {2, 2} is
  // returned.
  std::size_t i = 0;
  while (i < p) {
    const std::size_t k = emojiTextMatchAt(s, i);
    if (k == 0) {
      ++i;
      continue;
    }
    if (i + k == p) return {i, k};
    i += k;
  }
  // Also reached when the caret stands inside a sequence, which then loses just the character
  // before the caret.
  return {p - 1, 1};
}

}  // namespace vx::kit
