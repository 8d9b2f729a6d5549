// Text to bitmap with FreeType: the font is found by its bare name in the
// resources or through fontconfig, with per-character fallback faces (see
// SystemFontFaces); the text is laid out with word wrap, aligned in its box,
// optionally shrunk to fit, stroked, and drawn as premultiplied RGBA with the
// top row first.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/StringUtils.h"
#include "platform/Device.h"
#include "platform/TextBitmapSource.h"
#include "platform/FontDefinition.h"
#include "platform/FreeTypeLibrary.h"
#include "platform/GlyphRasteriser.h"
#include "platform/host/SystemFontFaces.h"
#include "platform/host/TextPenFreeType.h"
#include "platform/host/TextTypesetter.h"

namespace gx {

namespace {

// Stands for no limit, yet layout() still wraps at it, so a line that passes 10000 pixels breaks
// there.
constexpr float kUnbounded = 10000;

// The text's extent placed in the bitmap, in pixels. The origin turns negative when text larger
// than the bitmap is centred or aligned to the far edge, so drawing has to clip.
struct Box {
  int ox, oy, tw, th;
};

// Source-over of one colour at a coverage into premultiplied RGBA.
void blend(unsigned char* pixel, const unsigned char rgba[4], unsigned coverage) {
  // Alpha is scaled by coverage first and the colour by the result, which keeps the pixel
  // premultiplied: white at alpha 255 and coverage 128 over an empty pixel stores 128 in all four
  // channels. As sa and keep add up to 255, no sum passes 255.
  const unsigned sa = rgba[3] * coverage / 255;
  if (sa == 0) return;
  const unsigned keep = 255 - sa;
  for (int c = 0; c < 3; ++c) pixel[c] = static_cast<unsigned char>(rgba[c] * sa / 255 + pixel[c] * keep / 255);
  pixel[3] = static_cast<unsigned char>(sa + pixel[3] * keep / 255);
}

class Painter {
 public:
  Painter(unsigned char* pixels, int width, int height, const Box& box)
      : pixels_(pixels), width_(width), height_(height), box_(box) {}

  // Draws the lines with the colour, stroked (centred on the outline) when the
  // stroker is set.
  void draw(TextTypesetter& setter, const TextTypesetter::Layout& layout, int hAlign,
            const unsigned char rgba[4], FT_StrokerRec_* stroker) {
    const float lineHeight = setter.lineHeight();
    float baseline = box_.oy + setter.ascender();
    for (const TextTypesetter::Line& line : layout.lines) {
      float x = static_cast<float>(box_.ox);
      // The box is as wide as the widest line, so this aligns the lines among themselves: in a
      // centred box 100 wide, a line of 60 starts at ox + 20.
      if (hAlign == 2) x += box_.tw - line.width;
      else if (hAlign == 3) x += (box_.tw - line.width) * 0.5f;
      char32_t previous = 0;
      for (char32_t c : line.text) {
        const float step = setter.advance(c, previous);  // loads the glyph
        FT_Face face = setter.glyphFace();
        // The step holds kerning and advance together, but the glyph is drawn between the two.
        // With a step of 9.5 and an advance of 10, x moves back 0.5, the glyph is drawn, and x
        // moves on by 10.
        const float kerning = face ? step - face->glyph->advance.x / 64.0f : 0.0f;
        x += kerning;
        if (face) drawGlyph(face, x, baseline, rgba, stroker);
        x += step - kerning;
        previous = c;
      }
      baseline += lineHeight;
    }
  }

 private:
  void drawGlyph(FT_Face face, float x, float baseline, const unsigned char rgba[4],
                 FT_StrokerRec_* stroker) {
    // Works on the glyph that advance() left in the face's slot, so no other glyph may be loaded
    // in between. When this fails, draw() still moves the pen on.
    if (!rasteriseGlyph(face, stroker ? GlyphStroke::Centred : GlyphStroke::None, stroker, glyph_)) return;
    const int left = static_cast<int>(std::lround(x)) + glyph_.left;
    const int top = static_cast<int>(std::lround(baseline)) - glyph_.top;
    for (int row = 0; row < glyph_.rows; ++row) {
      const int y = top + row;
      // The box edge cuts lines past a limited height; the bitmap edge keeps the write below
      // inside the buffer when the box starts above it or ends beneath it.
      if (y < std::max(0, box_.oy) || y >= std::min(height_, box_.oy + box_.th)) continue;
      for (int column = 0; column < glyph_.width; ++column) {
        const int px = left + column;
        if (px < std::max(0, box_.ox) || px >= std::min(width_, box_.ox + box_.tw)) continue;
        const unsigned coverage = glyph_.pixels[static_cast<size_t>(row) * glyph_.width + column];
        if (coverage) blend(pixels_ + (static_cast<size_t>(y) * width_ + px) * 4, rgba, coverage);
      }
    }
  }

  unsigned char* pixels_;
  int width_, height_;
  Box box_;
  GlyphBitmap glyph_;
};

// The shrink-to-fit search: the largest size, from the given one down, whose
// text fits W x H. Returns the size (0 when even size 1 does not fit, -1 when
// no size measured anything) and the text extent.
int shrinkTextToFit(TextTypesetter& setter, const std::u32string& text, bool wrap, int fontSize,
                    unsigned W, unsigned H, float* outW, float* outH) {
  float w = static_cast<float>(W), h = static_cast<float>(H);
  float tw = w + 1, th = h + 1;
  int size = fontSize + 1;
  // Each pass lays the text out one size smaller. If W is 100 and the text is 120 wide at size 30,
  // 104 at 26 and 100 at 25, the search stops at 25, since an equal extent fits.
  while (tw > w || th > h) {
    --size;
    if (size < 0) {
      *outW = *outH = 0;
      return -1;
    }
    if (size == 0 || !setter.setSize(size)) continue;
    const TextTypesetter::Layout layout = setter.layout(text, wrap ? w : 0);
    if (layout.width == 0 || layout.height == 0) continue;
    // A side given as 0 has no limit of its own: the first extent measured becomes the limit, so
    // that side passes at this size.
    if (!(w > 0)) w = layout.width;
    if (!(h > 0)) h = layout.height;
    tw = layout.width;
    th = layout.height;
    if (size < 1) {
      size = 0;
      break;
    }
  }
  *outW = std::ceil(tw);
  *outH = std::ceil(th);
  return size;
}

// The widest line's advance, blanks that end a line counted; -1 when the text or
// the font does not measure.
float measureTextAdvanceWithFreeType(const char* text, const FontDefinition& definition) {
  std::u32string codepoints;
  if (!text || !StringUtils::UTF8ToUTF32(text, codepoints) || definition.fontSize <= 0) return -1;
  std::unique_ptr<SystemFontFaces> faces = SystemFontFaces::resolve(definition.fontName, codepoints);
  if (!faces) return -1;
  TextTypesetter setter(*faces);
  if (!setter.setSize(definition.fontSize)) return -1;
  float widest = 0;
  // A width of 0 splits at newlines only. Lines are summed again because Line::width leaves out
  // the trailing blanks that the line's text keeps. An empty text gives 0, not -1.
  for (const TextTypesetter::Line& line : setter.layout(codepoints, 0).lines) {
    widest = std::max(widest, setter.advanceOf(line.text));
  }
  return widest;
}

}  // namespace

// The three output references are written only once the bitmap is finished, so an early return
// leaves them as the caller set them.
Data Device::getTextureDataForText(const char* text, const FontDefinition& definition,
                                   TextAlign align, int& width, int& height,
                                   bool& hasPremultipliedAlpha) {
  if (!text) return Data();
  std::u32string codepoints;
  if (!StringUtils::UTF8ToUTF32(text, codepoints)) return Data();
  if (definition.fontSize <= 0) return Data();
  std::unique_ptr<SystemFontFaces> faces = SystemFontFaces::resolve(definition.fontName, codepoints);
  if (!faces) return Data();
  TextTypesetter setter(*faces);
  if (!setter.setSize(definition.fontSize)) return Data();

  // The low four bits align horizontally, the next four vertically: 2 is the far edge, 3 the
  // centre, anything else the near edge. So 0x32 puts text at the right, halfway down.
  const int hAlign = static_cast<int>(align) & 0x0f;
  const int vAlign = (static_cast<int>(align) >> 4) & 0x0f;
  const unsigned w = definition.dimensions.width > 0 ? static_cast<unsigned>(definition.dimensions.width) : 0;
  const unsigned h = definition.dimensions.height > 0 ? static_cast<unsigned>(definition.dimensions.height) : 0;
  const bool clamp = definition.overflow == 1;
  const bool shrink = definition.overflow == 2;

  float tw = 0, th = 0;
  TextTypesetter::Layout layout;
  if (shrink) {
    const int size = shrinkTextToFit(setter, codepoints, definition.wrapEnabled,
                                     definition.fontSize, w, h, &tw, &th);
    if (size <= 0 || !setter.setSize(size)) return Data();
    // Laid out at the size just found, because Painter measures again through the setter and would
    // disagree with lines wrapped at another size.
    layout = setter.layout(codepoints, definition.wrapEnabled ? static_cast<float>(w) : 0);
  } else {
    float constraintW = w ? static_cast<float>(w) : kUnbounded;
    if (clamp && !definition.wrapEnabled) constraintW = kUnbounded;
    // Clamped text keeps its full height, so alignment works on all of it and the bitmap edge does
    // the cutting: with H 50 and 80 of text, vertical centring sets oy to -15 and loses 15 rows at
    // each end.
    const float constraintH = (h == 0 || clamp) ? kUnbounded : static_cast<float>(h);
    layout = setter.layout(codepoints, constraintW);
    tw = std::ceil(layout.width);
    th = std::ceil(std::min(layout.height, constraintH));
  }
  if (!(tw > 0) || !(th > 0)) return Data();

  const int W = w ? static_cast<int>(w) : static_cast<int>(tw);
  const int H = h ? static_cast<int>(h) : static_cast<int>(th);
  Box box{0, 0, static_cast<int>(tw), static_cast<int>(th)};
  if (hAlign == 2) box.ox = static_cast<int>(W - tw);
  else if (hAlign == 3) box.ox = static_cast<int>((W - tw) * 0.5f);
  if (vAlign == 2) box.oy = static_cast<int>(H - th);
  else if (vAlign == 3) box.oy = static_cast<int>((H - th) * 0.5f);

  const size_t bytes = static_cast<size_t>(W) * H * 4;
  auto* pixels = static_cast<unsigned char*>(std::calloc(bytes, 1));
  if (!pixels) return Data();

  Painter painter(pixels, W, H, box);
  if (definition.strokeEnabled && definition.strokeSize > 0) {
    // The stroke is centred on the outline and as wide as the stroke size.
    const auto radius = static_cast<long>(definition.strokeSize * 0.5f * 64);
    // The radius is in 1/64 pixel: a stroke size of 3 gives 96, or 1.5 pixels to either side of
    // the outline. Without a stroker only the fill is drawn.
    if (std::unique_ptr<FreeTypeStroker> stroker = FreeTypeStroker::create(faces->library(), radius)) {
      const unsigned char strokeColour[4] = {definition.strokeColor.r, definition.strokeColor.g,
                                             definition.strokeColor.b, definition.strokeAlpha};
      painter.draw(setter, layout, hAlign, strokeColour, stroker->get());
    }
  }
  const unsigned char fill[4] = {definition.fontFillColor.r, definition.fontFillColor.g,
                                 definition.fontFillColor.b, definition.fontAlpha};
  // The fill goes last, over the half of the stroke that falls inside the outline.
  painter.draw(setter, layout, hAlign, fill, nullptr);

  Data data;
  // No return lies between the allocation and this hand-over, so the function has no free of its
  // own.
  data.adoptBytes(pixels, static_cast<int64_t>(bytes));
  width = W;
  height = H;
  hasPremultipliedAlpha = true;
  return data;
}

void installHostTextRenderer() {
  setTextBitmapRenderer(
      [](const char* text, const FontDefinition& definition, int alignment, TextBitmap& out) {
        int width = 0, height = 0;
        bool premultiplied = false;
        Data pixels = Device::getTextureDataForText(text, definition, static_cast<Device::TextAlign>(alignment),
                                                    width, height, premultiplied);
        // A failed render reports false and leaves out untouched.
        if (pixels.isNull()) return false;
        out.pixels = std::move(pixels);
        out.width = width;
        out.height = height;
        out.premultiplied = premultiplied;
        return true;
      },
      measureTextAdvanceWithFreeType, makeFreeTypeTextPen);
}

}  // namespace gx
