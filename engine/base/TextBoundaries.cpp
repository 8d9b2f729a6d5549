#include "base/TextBoundaries.h"

#include "base/StringUtils.h"

namespace gx {
namespace StringUtils {

namespace {

constexpr char32_t kZeroWidthJoinerBoundaries = 0x200D;
// The most units one character takes (a family of emoji with skin tones takes
// about 20): a longer run of marks is cut into pieces of this size.
constexpr size_t kLongestCharacterBoundaries = 64;
// How far back a character's start is looked for; only a hostile run of
// marks or flags is longer.
constexpr size_t kLongestLookBackBoundaries = 256;

bool isLeadSurrogateBoundaries(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isTrailSurrogateBoundaries(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

bool isRegionalIndicatorBoundaries(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Marks that belong to the character before them: combining accents, variation
// selectors, emoji skin tones, tag characters and the joiner itself.
bool extendsCharacterBoundaries(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
         c == 0x3099 || c == 0x309A || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
         (c >= 0xE0100 && c <= 0xE01EF) || c == kZeroWidthJoinerBoundaries;
}

}  // namespace

char32_t codePointAt(const std::u16string& text, size_t index, size_t* units) {
  size_t n = 1;
  char32_t c = index < text.size() ? text[index] : 0;
  if (index + 1 < text.size() && isLeadSurrogateBoundaries(text[index]) &&
      isTrailSurrogateBoundaries(text[index + 1])) {
    c = 0x10000 + ((static_cast<char32_t>(text[index]) - 0xD800) << 10) + (text[index + 1] - 0xDC00);
    n = 2;
  }
  if (units) *units = n;
  return c;
}

char32_t codePointBefore(const std::u16string& text, size_t index, size_t* units) {
  if (index == 0 || index > text.size()) {
    if (units) *units = 0;
    return 0;
  }
  if (index >= 2 && isTrailSurrogateBoundaries(text[index - 1]) && isLeadSurrogateBoundaries(text[index - 2])) {
    return codePointAt(text, index - 2, units);
  }
  if (units) *units = 1;
  return text[index - 1];
}

size_t nextCharacterBoundary(const std::u16string& text, size_t index) {
  const size_t n = text.size();
  if (index >= n) return n;
  size_t units = 0;
  const char32_t c = codePointAt(text, index, &units);
  size_t end = index + units;
  if (c == U'\r') return end < n && text[end] == u'\n' ? end + 1 : end;
  if (c == U'\n') return end;
  if (isRegionalIndicatorBoundaries(c) && end < n &&
      isRegionalIndicatorBoundaries(codePointAt(text, end, &units))) {
    end += units;  // a flag is a pair
  }
  while (end < n && end - index < kLongestCharacterBoundaries) {
    const char32_t mark = codePointAt(text, end, &units);
    if (!extendsCharacterBoundaries(mark)) break;
    end += units;
    if (mark == kZeroWidthJoinerBoundaries && end < n) {
      const char32_t joined = codePointAt(text, end, &units);
      if (joined != U'\n' && joined != U'\r') end += units;
    }
  }
  return end;
}

size_t previousCharacterBoundary(const std::u16string& text, size_t index) {
  if (index > text.size()) index = text.size();
  if (index == 0) return 0;
  // Back to a start that is surely a character's: before marks, joined code
  // points and the flags of a run (paired from the run's start).
  size_t units = 0;
  codePointBefore(text, index, &units);
  size_t start = index - units;
  while (start > 0 && index - start < kLongestLookBackBoundaries) {
    const char32_t c = codePointAt(text, start);
    const char32_t before = codePointBefore(text, start, &units);
    const bool glued = extendsCharacterBoundaries(c) || before == kZeroWidthJoinerBoundaries ||
                       (c == U'\n' && before == U'\r') ||
                       (isRegionalIndicatorBoundaries(c) && isRegionalIndicatorBoundaries(before));
    if (!glued) break;
    start -= units;
  }
  for (;;) {
    const size_t next = nextCharacterBoundary(text, start);
    if (next >= index || next == start) return start;
    start = next;
  }
}

bool isLineBlank(char32_t c) { return c == U' ' || c == U'\t'; }

bool lineMayBreakBetween(char32_t before, char32_t after) {
  if (isLineBlank(after)) return false;  // blanks stay at the end of the line they follow
  if (isLineBlank(before)) return true;
  return isCJKUnicode(before) || isCJKUnicode(after);
}

}  // namespace StringUtils
}  // namespace gx
