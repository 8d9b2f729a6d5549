#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Font.h"

namespace vx::kit {

class TextMeasurer;

// A text field's text laid out in its font: lines broken at line feeds and,
// within a width, between words where the text has spaces (which stay at the
// end of their line) and between any two characters next to a Chinese one; a
// word longer than the line breaks between its characters. Carets are
// character (code point) indices; a caret where a line wraps stands at the
// start of the next line. Line i's top is i × linePitch().
class TextLayout {
 public:
  struct Line {
    std::size_t start = 0;  // its first character
    std::size_t end = 0;    // past its last (a line break ending it is outside)
  };

  // One empty line.
  TextLayout();
  // `width` 0 or less: lines break at line feeds only.
  TextLayout(std::u32string text, const Font& font, const TextMeasurer& measurer, double width, double lineSpacing);

  const std::u32string& text() const { return text_; }
  const Font& font() const { return font_; }
  double width() const { return width_; }
  const std::vector<Line>& lines() const { return lines_; }
  double lineHeight() const { return lineHeight_; }
  double lineSpacing() const { return lineSpacing_; }
  double linePitch() const { return lineHeight_ + lineSpacing_; }
  // Every line with the spacing between them.
  double height() const;
  // Advances of the characters [from, to).
  double widthOf(std::size_t from, std::size_t to) const { return xs_[to] - xs_[from]; }
  double lineWidth(std::size_t line) const { return widthOf(lines_[line].start, lines_[line].end); }

  // The line a caret stands on and its distance from that line's start.
  std::size_t lineOf(std::size_t caret) const;
  double xOf(std::size_t caret) const;
  // The last caret a line holds: its end, or before the character it wraps
  // after (the caret after it starts the next line).
  std::size_t lineEndCaret(std::size_t line) const;
  // The caret nearest to `x` on the line, between whole characters.
  std::size_t caretInLine(std::size_t line, double x) const;
  // The caret nearest to a point (y from the first line's top).
  std::size_t caretAt(double x, double y) const;

 private:
  void breakLines();

  std::u32string text_;
  Font font_;
  double width_ = 0;
  double lineHeight_ = 0;
  double lineSpacing_ = 0;
  std::vector<double> xs_{0};  // xs_[i]: the advances of the characters before i
  std::vector<Line> lines_;
};

}  // namespace vx::kit
