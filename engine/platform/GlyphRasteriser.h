#pragma once
// The one glyph rasteriser of the engine: turns the glyph loaded in a face's slot
// into an owned 8-bit coverage bitmap with its box, plainly or stroked (centred
// on the outline, or only its outside border).
#include <vector>

struct FT_FaceRec_;
struct FT_StrokerRec_;

namespace gx {

struct GlyphBitmap {
  std::vector<unsigned char> pixels;  // width x rows bytes, top row first
  int left = 0;                       // from the pen to the first column
  int top = 0;                        // from the baseline up to the first row
  int width = 0;
  int rows = 0;
};

enum class GlyphStroke { None, Centred, OutsideBorder };

// False when the glyph cannot be rendered (or stroked: a stroke needs an outline
// in the slot and a stroker). An empty glyph (a space) succeeds with no pixels.
bool rasteriseGlyph(FT_FaceRec_* face, GlyphStroke stroke, FT_StrokerRec_* stroker, GlyphBitmap& out);

}  // namespace gx
