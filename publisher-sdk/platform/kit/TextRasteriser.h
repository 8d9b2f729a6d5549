#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Font.h"

namespace vx::kit {

class FontFaces;
class Label;

// A text as a label lays it out: runs over the owner's font and colour, the
// alignment, the number of lines (0: any) and the width it wraps at (0: none).
struct TextBlock {
  std::vector<TextRun> runs;
  Font font;
  Color color = Color::black();
  TextAlignment alignment = TextAlignment::kNatural;
  int numberOfLines = 1;
  double width = 0;
  static TextBlock ofLabel(const Label& label);
  static TextBlock plain(std::string text, Font font, Color color);
};

// One laid-out line, in points.
struct TextLine {
  std::string text;
  double width = 0;
  double height = 0;
};

// Premultiplied RGBA, rows top to bottom; 0 × 0 for empty text.
struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Draws text with the fonts the measurer measured it with, broken into the
// same lines the label measured.
class TextRasteriser {
 public:
  explicit TextRasteriser(std::shared_ptr<FontFaces> faces);
  std::vector<TextLine> layout(const TextBlock& block) const;
  // `scale` pixels per point. The bitmap is the block's width wide (the widest
  // line without one) and all lines high.
  TextBitmap render(const TextBlock& block, double scale) const;

 private:
  struct Glyph;
  struct Line;
  std::vector<Line> breakLines(const TextBlock& block) const;
  std::shared_ptr<FontFaces> faces_;
};

}  // namespace vx::kit
