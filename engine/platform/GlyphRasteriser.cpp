/*
 * Turns the glyph already loaded in a face's slot into tightly packed 8-bit coverage. A plain
 * glyph is rendered in the slot itself, while a stroked one is worked on as a separate copy; both
 * end in the same row copy. The output is meaningful only when the result is true.
 */
#include "platform/GlyphRasteriser.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstring>

namespace gx {

namespace {

// Copies an 8-bit gray bitmap row by row (its pitch may be padded or negative).
bool copyGlyphPixels(const FT_Bitmap& bitmap, int left, int top, GlyphBitmap& out) {
  out.left = left;
  out.top = top;
  out.width = static_cast<int>(bitmap.width);
  out.rows = static_cast<int>(bitmap.rows);
  out.pixels.clear();
  // Tested before the pixel mode, so a blank glyph succeeds whatever its format.
  if (out.width == 0 || out.rows == 0 || !bitmap.buffer) {
    out.width = out.rows = 0;
    return true;
  }
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  const int pitch = bitmap.pitch;
  if (pitch == out.width) {
    out.pixels.assign(bitmap.buffer, bitmap.buffer + static_cast<size_t>(out.width) * out.rows);
    return true;
  }
  out.pixels.resize(static_cast<size_t>(out.width) * out.rows);
  // With a negative pitch the top row lies last in memory: for pitch -4 and 3 rows, copying starts
  // at buffer + 8 and steps back by 4.
  const unsigned char* row = pitch >= 0 ? bitmap.buffer : bitmap.buffer - static_cast<ptrdiff_t>(pitch) * (out.rows - 1);
  for (int y = 0; y < out.rows; ++y, row += pitch) {
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width, row, out.width);
  }
  return true;
}

}  // namespace

bool rasteriseGlyph(FT_FaceRec_* face, GlyphStroke stroke, FT_StrokerRec_* stroker, GlyphBitmap& out) {
  if (!face) return false;
  FT_GlyphSlot slot = face->glyph;
  if (stroke == GlyphStroke::None) {
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
      return false;
    }
    return copyGlyphPixels(slot->bitmap, slot->bitmap_left, slot->bitmap_top, out);
  }

  if (!stroker || slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return false;
  // On success the stroked glyph replaces the copy, which is destroyed; on failure the copy stays,
  // so the one FT_Done_Glyph below suits both outcomes.
  const FT_Error stroked = stroke == GlyphStroke::Centred ? FT_Glyph_Stroke(&glyph, stroker, 1)
                                                          : FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
  bool done = false;
  if (stroked == 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
      FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    done = copyGlyphPixels(bitmapGlyph->bitmap, bitmapGlyph->left, bitmapGlyph->top, out);
  }
  FT_Done_Glyph(glyph);
  return done;
}

}  // namespace gx
