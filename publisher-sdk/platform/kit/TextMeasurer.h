#pragma once

#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Font.h"

namespace vx::kit {

// How wide and tall text is in a font. The kit lays text out with it; tests use
// the fixed-advance measurer, the renderer adapter a font engine.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width of the text on one line (line breaks ignored).
  virtual double lineWidth(const std::string& text, const Font& font) const = 0;
  // Height of one line in the font.
  virtual double lineHeight(const Font& font) const = 0;
  // Advance of one character: a field lays its text out character by character.
  virtual double characterAdvance(char32_t c, const Font& font) const;

  // The text broken into lines no wider than `width` (0 or less: no limit), at
  // line feeds and, within a line, before the character that would overflow.
  std::vector<std::string> wrapLines(const std::string& text, double width, const Font& font) const;
  // Width of the widest line and the height of all lines; empty text is 0 × 0.
  Size boundingSize(const std::string& text, double width, const Font& font) const;
  double boundingHeight(const std::string& text, double width, const Font& font) const {
    return boundingSize(text, width, font).height;
  }
};

// Every character advances a fixed share of the font size: half for ASCII, a
// whole em for the rest; bold and semibold add a tenth. A line is 1.2 × size.
class FixedAdvanceMeasurer final : public TextMeasurer {
 public:
  double lineWidth(const std::string& text, const Font& font) const override;
  double lineHeight(const Font& font) const override { return font.size * 1.2; }
  double characterAdvance(char32_t c, const Font& font) const override { return advance(c, font); }
  static double advance(char32_t c, const Font& font);
};

}  // namespace vx::kit
