/*
 * Works out how large a text is without drawing it. Text and font changes pass through
 * contentChanged, which also tells the superview that the size may differ. The size methods share
 * measure, which adds up character widths and breaks lines greedily.
 */
#include "publisher-sdk/platform/kit/Label.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

Label::Label() { setUserInteractionEnabled(false); }

Label::Label(Rect frame) : View(frame) { setUserInteractionEnabled(false); }

void Label::setText(std::string text) {
  text_ = std::move(text);
  attributed_.reset();
  contentChanged();
}

void Label::setAttributedText(AttributedText text) {
  // The plain string is kept beside the runs so text() works for both kinds; it must be read
  // before the move below.
  text_ = text.string();
  attributed_ = std::move(text);
  contentChanged();
}

void Label::setFont(Font font) {
  font_ = font;
  contentChanged();
}

void Label::contentChanged() {
  noteChanged();
  if (View* up = superview()) up->subviewContentSizeChanged(*this);
}

Size Label::sizeThatFits(Size) const {
  return measure(numberOfLines_ == 1 ? 0 : width(), numberOfLines_);
}

Size Label::intrinsicContentSize() const { return measure(0, 1); }

// Lines break between any two characters, not at words: with 30-point characters and a width of
// 100, three fit (90) and the fourth starts a new line.
Size Label::measure(double maxWidth, int maxLines) const {
  const TextMeasurer& m = UiHost::get().measurer();
  // Characters with their fonts, then greedy lines over them.
  struct Glyph {
    char32_t c;
    Font font;
  };
  std::vector<Glyph> glyphs;
  if (attributed_) {
    for (const TextRun& run : attributed_->runs()) {
      for (char32_t c : utf8ToCodePoints(run.text)) glyphs.push_back({c, run.hasFont ? run.font : font_});
    }
  } else {
    for (char32_t c : utf8ToCodePoints(text_)) glyphs.push_back({c, font_});
  }
  if (glyphs.empty()) return Size{};
  double widest = 0;
  double height = 0;
  double lineW = 0;
  double lineH = 0;
  int lines = 0;
  bool stopped = false;
  auto endLine = [&] {
    // A line past the limit is dropped, not counted, and ends the measuring.
    if (maxLines > 0 && lines >= maxLines) {
      stopped = true;
      return;
    }
    widest = std::max(widest, lineW);
    height += lineH;
    ++lines;
    lineW = 0;
    lineH = 0;
  };
  for (const Glyph& g : glyphs) {
    if (stopped) break;
    double lh = m.lineHeight(g.font);
    if (g.c == U'\n' && maxLines != 1) {
      // Gives a blank line its height.
      lineH = std::max(lineH, lh);
      endLine();
      continue;
    }
    double w = g.c == U'\n' ? 0 : m.lineWidth(codePointsToUtf8(std::u32string(1, g.c)), g.font);
    // Requiring lineW > 0 lets a character wider than the limit have a line to itself, with no
    // empty line before it.
    if (maxWidth > 0 && maxLines != 1 && lineW > 0 && lineW + w > maxWidth) endLine();
    if (stopped) break;
    lineW += w;
    lineH = std::max(lineH, lh);
  }
  // The last line has no newline to close it; a trailing newline adds no further line.
  if (!stopped && (lineW > 0 || lineH > 0)) endLine();
  return Size{std::ceil(widest), std::ceil(height)};
}

}  // namespace vx::kit
