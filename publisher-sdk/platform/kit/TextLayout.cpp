#include "publisher-sdk/platform/kit/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/platform/kit/TextClusters.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"

namespace vx::kit {

namespace {

bool layoutLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }
bool layoutSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Characters a line may break before or after, as in Chinese and Japanese
// text: ideographs, kana, Hangul, full-width forms and emoji.
bool layoutIdeographic(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

TextLayout::TextLayout() : lines_{Line{}} {}

TextLayout::TextLayout(std::u32string text, const Font& font, const TextMeasurer& measurer, double width,
                       double lineSpacing)
    : text_(std::move(text)),
      font_(font),
      width_(width > 0 ? width : 0),
      lineHeight_(measurer.lineHeight(font)),
      lineSpacing_(lineSpacing > 0 ? lineSpacing : 0) {
  xs_.resize(text_.size() + 1);
  double x = 0;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    xs_[i] = x;
    if (!layoutLineBreak(text_[i])) x += measurer.characterAdvance(text_[i], font);
  }
  xs_[text_.size()] = x;
  breakLines();
}

void TextLayout::breakLines() {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const std::size_t n = text_.size();
  if (width_ <= 0) {
    // Without a width only line breaks end lines (a field of one line has none).
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!layoutLineBreak(text_[i])) continue;
      lines_.push_back(Line{start, i});
      if (text_[i] == U'\r' && i + 1 < n && text_[i + 1] == U'\n') ++i;
      start = i + 1;
    }
    lines_.push_back(Line{start, n});
    return;
  }
  std::size_t i = 0, lineStart = 0;
  std::size_t lastBreak = kNone;  // where the line may end (after lineStart)
  char32_t before = 0;            // the base of the character before i on this line
  while (i < n) {
    const char32_t c = text_[i];
    if (layoutLineBreak(c)) {
      lines_.push_back(Line{lineStart, i});
      i += c == U'\r' && i + 1 < n && text_[i + 1] == U'\n' ? 2 : 1;
      lineStart = i;
      lastBreak = kNone;
      before = 0;
      continue;
    }
    const std::size_t next = clusterEnd(text_, i);
    if (layoutSpace(c)) {
      // Spaces stay on their line, however far past its width they reach.
      lastBreak = next;
      before = c;
      i = next;
      continue;
    }
    if (width_ > 0 && i > lineStart) {
      if (layoutIdeographic(c) || layoutIdeographic(before)) lastBreak = i;
      if (widthOf(lineStart, next) > width_ + 1e-9) {
        const std::size_t at = lastBreak != kNone && lastBreak > lineStart ? lastBreak : i;
        lines_.push_back(Line{lineStart, at});
        lineStart = at;
        lastBreak = kNone;
        before = 0;
        // The word carried over may itself be too long: read it again on its new line.
        i = at;
        continue;
      }
    }
    before = c;
    i = next;
  }
  lines_.push_back(Line{lineStart, n});
}

double TextLayout::height() const {
  const double n = static_cast<double>(lines_.size());
  return n * lineHeight_ + (n - 1) * lineSpacing_;
}

std::size_t TextLayout::lineOf(std::size_t caret) const {
  caret = std::min(caret, text_.size());
  auto after = std::upper_bound(lines_.begin(), lines_.end(), caret,
                                [](std::size_t c, const Line& line) { return c < line.start; });
  return after == lines_.begin() ? 0 : static_cast<std::size_t>(after - lines_.begin()) - 1;
}

double TextLayout::xOf(std::size_t caret) const {
  caret = std::min(caret, text_.size());
  const Line& line = lines_[lineOf(caret)];
  return widthOf(line.start, std::min(std::max(caret, line.start), line.end));
}

std::size_t TextLayout::lineEndCaret(std::size_t line) const {
  const Line& l = lines_[line];
  const bool wraps = line + 1 < lines_.size() && lines_[line + 1].start == l.end;
  return wraps && l.end > l.start ? clusterStart(text_, l.end) : l.end;
}

std::size_t TextLayout::caretInLine(std::size_t line, double x) const {
  line = std::min(line, lines_.size() - 1);
  const std::size_t start = lines_[line].start, last = lineEndCaret(line);
  const double target = xs_[start] + x;
  // The first place at or past x, and the whole character around it.
  const auto at = std::lower_bound(xs_.begin() + static_cast<std::ptrdiff_t>(start),
                                   xs_.begin() + static_cast<std::ptrdiff_t>(last) + 1, target);
  const std::size_t k = static_cast<std::size_t>(at - xs_.begin());
  const std::size_t from = clusterBoundary(text_, k > start ? k - 1 : start);
  const std::size_t to = std::min(clusterEnd(text_, from), last);
  if (from >= last) return last;
  return std::abs(xs_[from] - target) <= std::abs(xs_[to] - target) ? std::max(from, start) : to;
}

std::size_t TextLayout::caretAt(double x, double y) const {
  const double pitch = linePitch();
  double line = pitch > 0 ? std::floor(y / pitch) : 0;
  line = std::clamp(line, 0.0, static_cast<double>(lines_.size() - 1));
  return caretInLine(static_cast<std::size_t>(line), x);
}

}  // namespace vx::kit
