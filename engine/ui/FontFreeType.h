#pragma once
// The TrueType font behind labels: a FreeType face on the shared font bytes, its
// line height, ascender and kerning, and single glyphs rendered for its atlas:
// plain 8-bit coverage, outlined (two bytes a pixel: outline, fill) or as a
// distance map.
#include <cstdint>
#include <memory>
#include <string>

#include "base/Rect.h"
#include "platform/GlyphRasteriser.h"
#include "ui/Font.h"

namespace gx {

class FreeTypeFace;
class FreeTypeStroker;

class FontFreeType : public Font {
 public:
  enum class GlyphCollection : int { DYNAMIC = 0, PRINTABLE_ASCII = 1, LATIN = 2, CUSTOM = 3 };

  // FreeType's character-map encoding tags.
  static constexpr uint32_t kEncodingUnicode = 0x756E6963;  // "unic"
  static constexpr uint32_t kEncodingGB2312 = 0x67622020;   // "gb  "

  // Null when the file is missing or unreadable, FreeType rejects the face, it
  // has no usable character map or the size is refused.
  static FontFreeType* create(const std::string& fontName, float fontSize, GlyphCollection glyphs,
                              const std::string& customGlyphs, bool distanceFieldEnabled, int outline);
  // The director's reset: the next font starts a new FreeType library; fonts
  // alive now keep theirs.
  static void shutdownFreeTypeLibrary();

  FontAtlas* createFontAtlas() override;
  std::unique_ptr<int[]> getHorizontalKernings(const std::u32string& text, int& outCount) const override;
  int getHorizontalKerningForChars(uint64_t first, uint64_t second) const;
  int getFontLineHeight() const override { return lineHeight_; }
  int getFontAscender() const;

  uint32_t getEncoding() const { return encoding_; }
  const std::string& getFontName() const { return fontName_; }
  bool isDistanceFieldEnabled() const { return distanceFieldEnabled_; }
  float getOutlineSize() const { return outlineSize_; }
  GlyphCollection getUsedGlyphs() const { return usedGlyphs_; }

  // The glyph's image, valid until the next call (null when it has none or cannot
  // be rendered, with a zero rectangle and advance; null with its rectangle and
  // advance when it is larger than an atlas page). Outlined fonts give two bytes
  // a pixel.
  const unsigned char* getGlyphBitmap(uint64_t charCode, long& outWidth, long& outHeight, Rect& outRect,
                                      int& xAdvance);
  // Copies an image from getGlyphBitmap into a 512-pixel-wide page buffer (of 512
  // rows); whatever would fall outside the page is left out.
  void renderCharAt(unsigned char* dest, int posX, int posY, const unsigned char* bitmap, long bitmapWidth,
                    long bitmapHeight) const;

  // Called by an atlas of this font when it goes.
  void forgetFontAtlas(FontAtlas* atlas);

 private:
  FontFreeType(bool distanceFieldEnabled, int outline);
  ~FontFreeType() override;
  bool createFontObject(const std::string& fontName, float fontSize);
  const unsigned char* outlinedGlyph(uint64_t charCode, long& outWidth, long& outHeight, Rect& outRect);

  std::unique_ptr<FreeTypeFace> fontRef_;
  std::unique_ptr<FreeTypeStroker> stroker_;
  uint32_t encoding_ = kEncodingUnicode;
  std::string fontName_;
  bool distanceFieldEnabled_ = false;
  float outlineSize_ = 0;
  int lineHeight_ = 0;
  FontAtlas* fontAtlas_ = nullptr;
  GlyphCollection usedGlyphs_ = GlyphCollection::LATIN;
  std::u32string customGlyphs_;
  // The last glyph's images.
  GlyphBitmap fill_;
  GlyphBitmap outline_;
  std::unique_ptr<unsigned char[]> blended_;
};

}  // namespace gx
