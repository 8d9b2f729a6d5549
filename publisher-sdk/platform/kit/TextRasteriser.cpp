/*
 * Turns a block of styled text into lines, and lines into pixels. breakLines settles each run's
 * font and colour and gathers glyphs into lines with their width, height and ascender. layout
 * hands those lines out as text and sizes, while render paints them, so both work from the same
 * breaks. Everything is in points until render applies the scale.
 */
#include "publisher-sdk/platform/kit/TextRasteriser.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::kit {

struct TextRasteriser::Glyph {
  char32_t c;
  Font font;
  Color color;
  bool strike;
  double advance;
};

struct TextRasteriser::Line {
  std::vector<Glyph> glyphs;
  double width = 0;
  double height = 0;
  double ascender = 0;
};

namespace {

// Bitmaps past this many pixels a side are not drawn: no label is that large.
constexpr int kRasterMaxSide = 8192;

std::uint8_t rasterChannel(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// Source-over of a premultiplied colour with coverage onto one pixel.
void rasterBlend(std::uint8_t* px, const Color& c, double coverage) {
  // The colour is multiplied by its alpha here, which keeps the buffer premultiplied. Opaque white
  // at coverage 0.5 over an empty pixel gives 128 in all four channels.
  const double a = c.alpha * coverage;
  if (a <= 0) return;
  const double keep = 1 - a;
  px[0] = rasterChannel(c.red * a + px[0] / 255.0 * keep);
  px[1] = rasterChannel(c.green * a + px[1] / 255.0 * keep);
  px[2] = rasterChannel(c.blue * a + px[2] / 255.0 * keep);
  px[3] = rasterChannel(a + px[3] / 255.0 * keep);
}

}  // namespace

TextBlock TextBlock::ofLabel(const Label& label) {
  TextBlock block;
  block.font = label.font();
  block.color = label.textColor();
  block.alignment = label.alignment();
  block.numberOfLines = label.numberOfLines();
  block.width = label.width();
  // Attributed text wins over plain text. A label with neither leaves no runs, which lay out to no
  // lines.
  if (label.attributedText()) {
    block.runs = label.attributedText()->runs();
  } else if (!label.text().empty()) {
    TextRun run;
    run.text = label.text();
    block.runs.push_back(std::move(run));
  }
  return block;
}

TextBlock TextBlock::plain(std::string text, Font font, Color color) {
  TextBlock block;
  block.font = font;
  block.color = color;
  if (!text.empty()) {
    TextRun run;
    run.text = std::move(text);
    block.runs.push_back(std::move(run));
  }
  return block;
}

TextRasteriser::TextRasteriser(std::shared_ptr<FontFaces> faces) : faces_(std::move(faces)) {}

// The label's own rule: greedy lines, a break before the character that would
// overflow, line feeds only when more than one line is allowed.
std::vector<TextRasteriser::Line> TextRasteriser::breakLines(const TextBlock& block) const {
  std::vector<Line> lines;
  // A one-line block does not wrap, so its line may come out wider than the block; render then
  // cuts it at the bitmap's edges.
  const double maxWidth = block.numberOfLines == 1 ? 0 : block.width;
  const int maxLines = block.numberOfLines;
  Line line;
  bool stopped = false;
  // Stores the line being built, or stops the layout once the limit is reached. With a limit of 2,
  // a third line is still gathered until it ends, then dropped.
  auto endLine = [&] {
    if (maxLines > 0 && static_cast<int>(lines.size()) >= maxLines) {
      stopped = true;
      return;
    }
    lines.push_back(std::move(line));
    // Moving leaves the numbers in place, so only a fresh Line starts the next one at zero width
    // and height.
    line = Line();
  };
  for (const TextRun& run : block.runs) {
    const Font font = run.hasFont ? run.font : block.font;
    const Color color = run.hasColor ? run.color : block.color;
    for (char32_t c : utf8ToCodePoints(run.text)) {
      if (stopped) break;
      const double lh = faces_->lineHeight(font);
      if (c == U'\n' && maxLines != 1) {
        // The line feed lends its font's height, so a blank line between two feeds keeps its room.
        line.height = std::max(line.height, lh);
        line.ascender = std::max(line.ascender, faces_->ascender(font));
        endLine();
        continue;
      }
      // On a one-line block a line feed has no width and no glyph: "a\nb" is drawn as "ab".
      const double w = c == U'\n' ? 0 : faces_->advance(c, font);
      if (maxWidth > 0 && line.width > 0 && line.width + w > maxWidth) endLine();
      if (stopped) break;
      if (c != U'\n') line.glyphs.push_back({c, font, color, run.strikethrough, w});
      line.width += w;
      line.height = std::max(line.height, lh);
      line.ascender = std::max(line.ascender, faces_->ascender(font));
    }
  }
  if (!stopped && (line.width > 0 || line.height > 0)) endLine();
  return lines;
}

std::vector<TextLine> TextRasteriser::layout(const TextBlock& block) const {
  std::vector<TextLine> out;
  for (const Line& line : breakLines(block)) {
    std::u32string points;
    for (const Glyph& g : line.glyphs) points.push_back(g.c);
    out.push_back({codePointsToUtf8(points), line.width, line.height});
  }
  return out;
}

TextBitmap TextRasteriser::render(const TextBlock& block, double scale) const {
  TextBitmap bitmap;
  const std::vector<Line> lines = breakLines(block);
  if (lines.empty() || !(scale > 0)) return bitmap;
  double boxWidth = block.width;
  double height = 0;
  for (const Line& line : lines) {
    // A block with a width keeps it even if a line is longer; without one the widest line decides.
    if (!(block.width > 0)) boxWidth = std::max(boxWidth, line.width);
    height += line.height;
  }
  const double w = std::ceil(boxWidth * scale);
  const double h = std::ceil(height * scale);
  // Checked as doubles, since converting an oversized or NaN value to int is undefined. A block
  // 3000 points wide at scale 3 needs 9000 pixels and gives an empty bitmap.
  if (!(w >= 1) || !(h >= 1) || w > kRasterMaxSide || h > kRasterMaxSide) return bitmap;
  bitmap.width = static_cast<int>(w);
  bitmap.height = static_cast<int>(h);
  bitmap.rgba.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4, 0);

  double top = 0;
  GlyphCoverage glyph;
  for (const Line& line : lines) {
    double x = 0;
    // A line wider than its box starts left of it: 120 in a box of 100 starts at -10 and loses 10
    // at each end.
    if (block.alignment == TextAlignment::kCenter) x = (boxWidth - line.width) / 2;
    if (block.alignment == TextAlignment::kRight) x = boxWidth - line.width;
    // The line's tallest ascender sets one baseline for glyphs of different sizes.
    const double baseline = (top + line.ascender) * scale;
    for (const Glyph& g : line.glyphs) {
      const double penX = x * scale;
      // The pen splits into a whole pixel and a rest: at 10.4 the glyph is placed from column 10
      // and 0.4 goes to the font face.
      const double whole = std::floor(penX);
      if (faces_->render(g.c, g.font, scale, penX - whole, &glyph)) {
        const int ox = static_cast<int>(whole) + glyph.left;
        const int oy = static_cast<int>(std::lround(baseline)) - glyph.top;
        for (int gy = 0; gy < glyph.rows; ++gy) {
          const int y = oy + gy;
          // Glyphs may reach outside the bitmap. Unclipped, a column past the edge would land in a
          // neighbouring row, and a row past it outside the buffer.
          if (y < 0 || y >= bitmap.height) continue;
          for (int gx = 0; gx < glyph.width; ++gx) {
            const int px = ox + gx;
            const std::uint8_t a = glyph.alpha[static_cast<std::size_t>(gy) * glyph.width + gx];
            if (px < 0 || px >= bitmap.width || a == 0) continue;
            rasterBlend(&bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + px) * 4], g.color, a / 255.0);
          }
        }
      }
      // Struck glyph by glyph across the advance, even where the face draws nothing, so spaces
      // between struck words are struck too.
      if (g.strike) {
        // Through the middle of the lower-case letters.
        const double thick = std::max(1.0, g.font.size * scale / 16);
        // At size 16 and scale 2 the stroke is 32 / 16 = 2 pixels thick and its top lies 9.6 + 1 =
        // 10.6 pixels above the baseline, before rounding.
        const int y0 = static_cast<int>(std::lround(baseline - g.font.size * scale * 0.3 - thick / 2));
        const int x0 = static_cast<int>(std::floor(penX));
        const int x1 = static_cast<int>(std::ceil(penX + g.advance * scale));
        for (int y = std::max(0, y0); y < std::min(bitmap.height, y0 + static_cast<int>(std::lround(thick))); ++y)
          for (int px = std::max(0, x0); px < std::min(bitmap.width, x1); ++px)
            rasterBlend(&bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + px) * 4], g.color, 1);
      }
      x += g.advance;
    }
    top += line.height;
  }
  return bitmap;
}

}  // namespace vx::kit
