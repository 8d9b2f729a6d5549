/*
 * Opens a FreeType face at a size multiplied by the director's content scale and renders single
 * characters for a font atlas. create delegates to createFontObject, which picks a character map
 * and sets the size; createFontAtlas then fills the atlas with the chosen collection.
 * getGlyphBitmap measures a glyph first and renders it into buffers the font keeps, and
 * renderCharAt copies such an image into a page, so an image has to be copied before the next
 * glyph is requested. FreeType sizes and metrics are 26.6 fixed point, hence the factors of 64 and
 * the shifts by 6.
 */
#include "ui/FontFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "base/Director.h"
#include "base/StringUtils.h"
#include "platform/FreeTypeLibrary.h"
#include "ui/DistanceMap.h"
#include "ui/FontAtlas.h"

namespace gx {

namespace {

// Gives 1 when there is no director, so font and outline sizes are then taken as pixels unchanged.
float freeTypeContentScale() {
  Director* director = Director::peekInstance();
  return director ? director->getContentScaleFactor() : 1.0f;
}

// DYNAMIC falls through to the default and yields an empty string, which makes createFontAtlas
// prepare no letters in advance.
std::u32string glyphCollectionCharacters(FontFreeType::GlyphCollection collection, const std::u32string& custom) {
  std::u32string chars;
  switch (collection) {
    case FontFreeType::GlyphCollection::PRINTABLE_ASCII:
      for (char32_t c = U'!'; c <= U'~'; ++c) chars += c;
      chars += U' ';
      break;
    case FontFreeType::GlyphCollection::LATIN:
      // The loop starts at 0x23 because these two characters are already in. 0x7F to 0xA0 are
      // skipped, so the set has 2 + 92 + 94 + 1 = 189 characters, the space last.
      chars += U"\"!";
      for (char32_t c = 0x23; c <= 0x7E; ++c) chars += c;
      for (char32_t c = 0xA1; c <= 0xFE; ++c) chars += c;
      chars += U' ';
      break;
    case FontFreeType::GlyphCollection::CUSTOM:
      chars = custom;
      break;
    default:
      break;
  }
  return chars;
}

// Copies rows of a glyph image into a 512 x 512 page of `bytesPerPixel`, clipped to the page.
void copyIntoFontPage(unsigned char* dest, int posX, int posY, const unsigned char* src, int width, int height,
                      int bytesPerPixel) {
  const int page = FontAtlas::kPageSize;
  // x0 is the first source column on the page and x1 is one past the last. A 10-wide image at posX
  // -3 copies columns 3 to 9 into page columns 0 to 6; at posX 508 it copies columns 0 to 3.
  const int x0 = std::max(0, -posX), x1 = std::min(width, page - posX);
  if (x1 <= x0) return;
  for (int y = std::max(0, -posY); y < height && posY + y < page; ++y) {
    std::memcpy(dest + (static_cast<size_t>(posY + y) * page + posX + x0) * bytesPerPixel,
                src + (static_cast<size_t>(y) * width + x0) * bytesPerPixel,
                static_cast<size_t>(x1 - x0) * bytesPerPixel);
  }
}

}  // namespace

FontFreeType::FontFreeType(bool distanceFieldEnabled, int outline) : distanceFieldEnabled_(distanceFieldEnabled) {
  if (outline > 0) {
    // The stroker takes its radius in 26.6: an outline of 2 at content scale 1.5 is 3 pixels,
    // passed as 192. Without an outline outlineSize_ stays 0, which getGlyphBitmap and
    // renderCharAt read as a plain font.
    outlineSize_ = freeTypeContentScale() * outline;
    stroker_ = FreeTypeStroker::create(FreeTypeLibrary::acquire(), static_cast<long>(outlineSize_ * 64));
  }
}

// Defined here because the header only forward-declares the face and stroker types, and unique_ptr
// needs them complete to delete them.
FontFreeType::~FontFreeType() = default;

// A font that fails to open is deleted directly, before it reaches the autorelease pool. A
// successful one is autoreleased, so a caller that keeps it must retain it.
FontFreeType* FontFreeType::create(const std::string& fontName, float fontSize, GlyphCollection glyphs,
                                   const std::string& customGlyphs, bool distanceFieldEnabled, int outline) {
  auto* font = new (std::nothrow) FontFreeType(distanceFieldEnabled, outline);
  if (!font) return nullptr;
  font->usedGlyphs_ = glyphs;
  if (glyphs == GlyphCollection::CUSTOM) StringUtils::UTF8ToUTF32(customGlyphs, font->customGlyphs_);
  if (!font->createFontObject(fontName, fontSize)) {
    delete font;
    return nullptr;
  }
  font->autorelease();
  return font;
}

void FontFreeType::shutdownFreeTypeLibrary() { FreeTypeLibrary::shutdown(); }

bool FontFreeType::createFontObject(const std::string& fontName, float fontSize) {
  fontName_ = fontName;
  // The face stays in this local until each step has succeeded, so a failure leaves fontRef_ null
  // and closes the face on return.
  std::unique_ptr<FreeTypeFace> face = FreeTypeFace::open(fontName);
  if (!face) return false;
  FT_Face ft = face->get();
  // Without a Unicode map the first map with a known encoding is taken. encoding_ records it,
  // since character codes passed to the face must then be in that encoding.
  if (FT_Select_Charmap(ft, FT_ENCODING_UNICODE) != 0) {
    if (ft->num_charmaps <= 0) return false;
    FT_Encoding found = FT_ENCODING_NONE;
    for (int i = 0; i < ft->num_charmaps; ++i) {
      if (ft->charmaps[i]->encoding != FT_ENCODING_NONE) {
        found = ft->charmaps[i]->encoding;
        break;
      }
    }
    if (found == FT_ENCODING_NONE || FT_Select_Charmap(ft, found) != 0) return false;
    encoding_ = static_cast<uint32_t>(found);
  }
  // A size from a script may be anything: one that does not fit 26.6 is refused.
  const double scaled = static_cast<double>(fontSize) * 64 * freeTypeContentScale();
  // NaN compares false with everything, so the range test alone would let it through to the cast.
  if (!std::isfinite(scaled) || std::fabs(scaled) > 2147483647.0) return false;
  const auto size = static_cast<FT_F26Dot6>(scaled);
  // At 72 dpi a point is one pixel: size 24 at content scale 2 becomes 3072, or 48 pixels.
  if (FT_Set_Char_Size(ft, size, size, 72, 72) != 0) return false;
  // The descender is negative below the baseline, so subtracting it adds its depth: 1216 - (-320)
  // = 1536, a line height of 24 pixels.
  lineHeight_ = static_cast<int>((ft->size->metrics.ascender - ft->size->metrics.descender) >> 6);
  fontRef_ = std::move(face);
  return true;
}

int FontFreeType::getFontAscender() const {
  return fontRef_ ? static_cast<int>(fontRef_->get()->size->metrics.ascender >> 6) : 0;
}

FontAtlas* FontFreeType::createFontAtlas() {
  // One atlas is shared by repeated calls. The pointer holds no reference and stays valid because
  // the atlas reports its end through forgetFontAtlas.
  if (fontAtlas_) return fontAtlas_;
  fontAtlas_ = new (std::nothrow) FontAtlas(this);
  if (!fontAtlas_) return nullptr;
  const std::u32string chars = glyphCollectionCharacters(usedGlyphs_, customGlyphs_);
  if (!chars.empty()) fontAtlas_->prepareLetterDefinitions(chars);
  return fontAtlas_;
}

void FontFreeType::forgetFontAtlas(FontAtlas* atlas) {
  if (fontAtlas_ == atlas) fontAtlas_ = nullptr;
}

std::unique_ptr<int[]> FontFreeType::getHorizontalKernings(const std::u32string& text, int& outCount) const {
  if (!fontRef_) return nullptr;
  outCount = static_cast<int>(text.size());
  if (outCount == 0) return nullptr;
  // Value-initialised, so a face without kerning still gives a usable array of zeros. Entry i is
  // the adjustment between characters i - 1 and i, which leaves entry 0 at zero.
  std::unique_ptr<int[]> kernings(new (std::nothrow) int[text.size()]());
  if (!kernings) return nullptr;
  if (FT_HAS_KERNING(fontRef_->get()) && text.size() >= 2) {
    for (size_t i = 0; i + 1 < text.size(); ++i) kernings[i + 1] = getHorizontalKerningForChars(text[i], text[i + 1]);
  }
  return kernings;
}

int FontFreeType::getHorizontalKerningForChars(uint64_t first, uint64_t second) const {
  if (!fontRef_) return 0;
  FT_Face face = fontRef_->get();
  const FT_UInt left = FT_Get_Char_Index(face, static_cast<FT_ULong>(first));
  const FT_UInt right = FT_Get_Char_Index(face, static_cast<FT_ULong>(second));
  // Glyph index 0 is the font's missing glyph, for which pair kerning has no meaning.
  if (left == 0 || right == 0) return 0;
  FT_Vector kerning{};
  if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &kerning) != 0) return 0;
  return static_cast<int>(kerning.x >> 6);
}

const unsigned char* FontFreeType::getGlyphBitmap(uint64_t charCode, long& outWidth, long& outHeight, Rect& outRect,
                                                  int& xAdvance) {
  auto fail = [&]() -> const unsigned char* {
    outRect.size.width = outRect.size.height = 0;
    xAdvance = 0;
    return nullptr;
  };
  if (!fontRef_) return fail();
  FT_Face face = fontRef_->get();
  // Loaded first and rendered only once its size is known to fit a page.
  FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_NO_AUTOHINT;
  // Hinting fits an outline to one pixel size, while a distance map is drawn at many scales.
  if (distanceFieldEnabled_) flags |= FT_LOAD_NO_HINTING;
  if (FT_Load_Char(face, static_cast<FT_ULong>(charCode), flags) != 0) return fail();

  const FT_Glyph_Metrics& metrics = face->glyph->metrics;
  outRect.origin.x = static_cast<float>(metrics.horiBearingX >> 6);
  // horiBearingY points up from the baseline and the rectangle's y points down: a bearing of 1152
  // is 18 pixels and gives y = -18.
  outRect.origin.y = static_cast<float>(-(metrics.horiBearingY >> 6));
  outRect.size.width = static_cast<float>(metrics.width >> 6);
  outRect.size.height = static_cast<float>(metrics.height >> 6);
  xAdvance = static_cast<int>(face->glyph->metrics.horiAdvance >> 6);
  // A glyph no atlas page can hold only advances; a font size from mark-up
  // would otherwise have a bitmap of any size rasterised and then dropped.
  const double border = outlineSize_ > 0 ? 2.0 * outlineSize_ : 0.0;
  // The border counts on both sides: a 508-pixel glyph with an outline of 3 needs 514 and is not
  // rendered. Its rectangle and advance stay set, so the text after it keeps its place.
  if (outRect.size.width + border > FontAtlas::kPageSize || outRect.size.height + border > FontAtlas::kPageSize) {
    outWidth = outHeight = 0;
    return nullptr;
  }
  if (!rasteriseGlyph(face, GlyphStroke::None, nullptr, fill_)) return fail();
  outWidth = fill_.width;
  outHeight = fill_.rows;

  // A glyph without pixels, such as a space, skips the outline and returns null below with its
  // advance intact; going through fail would collapse the space.
  if (outlineSize_ > 0 && fill_.width >= 1 && fill_.rows >= 1) {
    const unsigned char* outlined = outlinedGlyph(charCode, outWidth, outHeight, outRect);
    return outlined ? outlined : fail();
  }
  return fill_.pixels.empty() ? nullptr : fill_.pixels.data();
}

// The outside border of the glyph in byte 0 and its fill in byte 1 of each pixel,
// over the union of both boxes.
const unsigned char* FontFreeType::outlinedGlyph(uint64_t charCode, long& outWidth, long& outHeight, Rect& outRect) {
  FT_Face face = fontRef_->get();
  // The glyph is loaded again without embedded bitmaps, because a stroker needs an outline to work
  // on.
  if (!stroker_ || FT_Load_Char(face, static_cast<FT_ULong>(charCode), FT_LOAD_NO_BITMAP) != 0) return nullptr;
  if (!rasteriseGlyph(face, GlyphStroke::OutsideBorder, stroker_->get(), outline_) || outline_.pixels.empty()) {
    return nullptr;
  }
  // Both boxes are expressed with y upwards from the baseline, so the rectangle's downward y is
  // negated back.
  const int glyphMinX = static_cast<int>(outRect.origin.x);
  const int glyphMaxX = static_cast<int>(outRect.origin.x + fill_.width);
  const int glyphMaxY = static_cast<int>(-outRect.origin.y);
  const int glyphMinY = glyphMaxY - fill_.rows;
  const int outlineMinX = outline_.left, outlineMaxX = outline_.left + outline_.width;
  const int outlineMaxY = outline_.top, outlineMinY = outline_.top - outline_.rows;

  const int minX = std::min(glyphMinX, outlineMinX), maxX = std::max(glyphMaxX, outlineMaxX);
  const int minY = std::min(glyphMinY, outlineMinY), maxY = std::max(glyphMaxY, outlineMaxY);
  const int blendWidth = maxX - minX, blendHeight = maxY - minY;
  outRect.origin.x = static_cast<float>(minX);
  // The outline's size is added back to the top edge: with maxY 20 and an outline of 2 the origin
  // is -18, where the top of the unoutlined glyph was.
  outRect.origin.y = static_cast<float>(-maxY) + outlineSize_;
  if (blendWidth < 1 || blendHeight < 1) return nullptr;

  const size_t bytes = static_cast<size_t>(blendWidth) * blendHeight * 2;
  // Zeroed, because pixels of the union that neither image covers are not written below.
  blended_.reset(new (std::nothrow) unsigned char[bytes]());
  if (!blended_) return nullptr;
  auto place = [&](const GlyphBitmap& image, int column, int row, int channel) {
    for (int y = 0; y < image.rows; ++y) {
      for (int x = 0; x < image.width; ++x) {
        blended_[(static_cast<size_t>(row + y) * blendWidth + column + x) * 2 + channel] =
            image.pixels[static_cast<size_t>(y) * image.width + x];
      }
    }
  };
  // Offsets are measured from the union's top left corner. If the fill spans x 1 to 11 and the
  // outline -1 to 13, the outline starts at column 0 and the fill at column 2.
  place(outline_, outlineMinX - minX, maxY - outlineMaxY, 0);
  place(fill_, glyphMinX - minX, maxY - glyphMaxY, 1);
  outRect.size.width = static_cast<float>(blendWidth);
  outRect.size.height = static_cast<float>(blendHeight);
  outWidth = blendWidth;
  outHeight = blendHeight;
  return blended_.get();
}

void FontFreeType::renderCharAt(unsigned char* dest, int posX, int posY, const unsigned char* bitmap,
                                long bitmapWidth, long bitmapHeight) const {
  if (!dest || !bitmap || bitmapWidth < 1 || bitmapHeight < 1) return;
  const int w = static_cast<int>(bitmapWidth), h = static_cast<int>(bitmapHeight);
  if (distanceFieldEnabled_) {
    const std::vector<unsigned char> map = makeDistanceMap(bitmap, w, h);
    // The distance map is wider and higher than the bitmap by the spread on each side, so the
    // atlas must reserve that margin around posX and posY.
    copyIntoFontPage(dest, posX, posY, map.data(), w + 2 * kDistanceMapSpread, h + 2 * kDistanceMapSpread, 1);
  } else if (outlineSize_ > 0) {
    copyIntoFontPage(dest, posX, posY, bitmap, w, h, 2);
  } else {
    copyIntoFontPage(dest, posX, posY, bitmap, w, h, 1);
  }
}

}  // namespace gx
