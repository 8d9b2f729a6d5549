/*
 * Splits code point strings into the units a caret steps over, testing fixed code point ranges.
 * clusterEnd scans forward and clusterStart scans back by matching rules, so a change to one needs
 * its counterpart in the other. clusterBoundary runs both to test a position, and fittingText uses
 * it to trim incoming text.
 */
#include "publisher-sdk/platform/kit/TextClusters.h"

#include <algorithm>

#include "publisher-sdk/platform/kit/TextInput.h"

namespace vx::kit {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool clusterRegional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// A character that belongs to the one before it.
bool clusterExtends(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF) ||
         c == kZeroWidthJoiner || (c >= 0x3099 && c <= 0x309A);
}

}  // namespace

std::size_t clusterEnd(const std::u32string& text, std::size_t at) {
  const std::size_t n = text.size();
  if (at >= n) return n;
  std::size_t i = at + 1;
  if (text[at] == U'\r' && i < n && text[i] == U'\n') return i + 1;
  if (clusterRegional(text[at]) && i < n && clusterRegional(text[i])) ++i;
  while (i < n && clusterExtends(text[i])) {
    // A joiner takes the character after it along.
    if (text[i] == kZeroWidthJoiner && i + 1 < n) ++i;
    ++i;
  }
  return i;
}

std::size_t clusterStart(const std::u32string& text, std::size_t at) {
  at = std::min(at, text.size());
  if (at == 0) return 0;
  std::size_t i = at - 1;
  if (text[i] == U'\n' && i > 0 && text[i - 1] == U'\r') return i - 1;
  // Back over what extends a base, and over a character a joiner took along.
  for (;;) {
    // Tested before clusterExtends, so a joined character is left together with its joiner: for A,
    // joiner, B ending at 3, i goes from 2 to 0.
    if (i > 0 && text[i - 1] == kZeroWidthJoiner) {
      i = i >= 2 ? i - 2 : 0;
      continue;
    }
    if (i > 0 && clusterExtends(text[i])) {
      --i;
      continue;
    }
    break;
  }
  if (clusterRegional(text[i])) {
    // Flags pair from the first regional indicator of a run.
    std::size_t run = i;
    while (run > 0 && clusterRegional(text[run - 1])) --run;
    // In a run of three, ending at 2 gives i = 1, odd, so it steps back to 0; ending at 3 gives i
    // = 2, and the third stands alone.
    if ((i - run) % 2 == 1) --i;
  }
  return i;
}

std::size_t clusterBoundary(const std::u32string& text, std::size_t at) {
  at = std::min(at, text.size());
  if (at == 0 || at == text.size()) return at;
  // For e and U+0301 at 1, the end is 2 and the start found from there is 0; that character runs
  // past 1, so 0 is returned.
  const std::size_t start = clusterStart(text, clusterEnd(text, at));
  return start <= at && clusterEnd(text, start) > at ? start : at;
}

std::u32string fittingText(std::u32string text, std::size_t length, std::size_t replaced) {
  // Replaced characters free their room. When the kept ones already fill the limit, room is 0 and
  // the result is empty.
  const std::size_t kept = length - std::min(replaced, length);
  const std::size_t room = kept < kMaxTextLength ? kMaxTextLength - kept : 0;
  if (text.size() > room) text.resize(clusterBoundary(text, room));
  return text;
}

}  // namespace vx::kit
