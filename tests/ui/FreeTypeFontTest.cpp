// TrueType fonts: shared font bytes and library, kerning, prepared collections,
// outlined glyphs, distance maps, and fonts that outlive a FreeType shutdown.
#include <numeric>
#include <vector>

#include "FontFixture.h"
#include "support/MemoryProbe.h"
#include "platform/Device.h"
#include "platform/FontDefinition.h"
#include "ui/DistanceMap.h"
#include "ui/FontAtlas.h"
#include "ui/FontFreeType.h"

namespace gx::test {
namespace {

using Glyphs = FontFreeType::GlyphCollection;

// Checks TrueType fonts below the atlas: how they share file bytes and the FreeType library, and
// what images and measures they give for single glyphs. Fonts are made through own, so their
// lifetime is in the test's hands and use counts can be compared exactly. glyphOf then copies a
// glyph's image and measures for comparison, often between a plain font and an outlined one. The
// tests near the end compare rendered distance maps pixel by pixel and count library starts around
// a shutdown.
class FreeTypeFontTest : public FontTest {
 protected:
  // A font this test owns (out of the autorelease pool).
  FontFreeType* own(const std::string& file, float size, int outline = 0, bool distanceField = false,
                    Glyphs glyphs = Glyphs::DYNAMIC) {
    FontFreeType* font = FontFreeType::create(file, size, glyphs, "", distanceField, outline);
    // Retain has to come before the pool is cleared, or the font would go with the pool's
    // reference. Fonts from earlier calls survive the clearing because they were retained too. A
    // failed creation passes through as null.
    if (font) font->retain();
    PoolManager::getInstance()->getCurrentPool()->clear();
    return font;
  }
};

struct GlyphImage {
  std::vector<unsigned char> pixels;
  long width = 0, height = 0;
  Rect rect;
  int advance = 0;
};

// The caller must pass 2 bytes per pixel for an outlined font, whose image interleaves outline and
// fill, or half of it would be missing. Without an image the pixels stay empty, while the box and
// the advance can still be read.
GlyphImage glyphOf(FontFreeType* font, char32_t c, int bytesPerPixel = 1) {
  GlyphImage g;
  const unsigned char* bitmap = font->getGlyphBitmap(c, g.width, g.height, g.rect, g.advance);
  if (bitmap) g.pixels.assign(bitmap, bitmap + g.width * g.height * bytesPerPixel);
  return g;
}

TEST_F(FreeTypeFontTest, FontBytesAreSharedPerFileAndFreedWithTheLastFont) {
  FontFreeType* small = own(kDejaVuSans, 20);
  FontFreeType* large = own(kDejaVuSans, 30);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  // The count goes by fonts using the file, not by sizes loaded: each release lowers it by one,
  // and at 0 the bytes are let go.
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 2);
  EXPECT_GT(large->getFontLineHeight(), small->getFontLineHeight());
  small->release();
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 1);
  large->release();
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 0);

  EXPECT_EQ(FontFreeType::create("fonts/none.ttf", 20, Glyphs::DYNAMIC, "", false, 0), nullptr);
  EXPECT_EQ(FontBytesCache::useCount("fonts/none.ttf"), 0);
  // This file can be read but holds no face, so creation fails after loading. The bytes must not
  // stay counted as in use.
  bundle.write("fonts/junk.ttf", "not a font at all");
  EXPECT_EQ(FontFreeType::create("fonts/junk.ttf", 20, Glyphs::DYNAMIC, "", false, 0), nullptr);
  EXPECT_EQ(FontBytesCache::useCount("fonts/junk.ttf"), 0);
  // FreeType takes sizes in 64ths, and 1e30 times 64 does not even fit a 64 bit integer.
  EXPECT_EQ(FontFreeType::create(kDejaVuSans, 1e30f, Glyphs::DYNAMIC, "", false, 0), nullptr) << "a size past 26.6";
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 0);
}

TEST_F(FreeTypeFontTest, KerningComesFromTheFace) {
  FontFreeType* sans = own(kDejaVuSans, 24);
  FontFreeType* mono = own(kDejaVuSansMono, 24);
  int count = 0;
  std::unique_ptr<int[]> kernings = sans->getHorizontalKernings(U"AV", count);
  ASSERT_EQ(count, 2);
  // An entry is the shift between a letter and the one before it. The first letter has none before
  // it, so its entry is 0 and the pair A V is found in entry 1.
  EXPECT_EQ(kernings[0], 0);
  EXPECT_LT(kernings[1], 0) << "DejaVu Sans kerns A V";
  EXPECT_EQ(kernings[1], sans->getHorizontalKerningForChars(U'A', U'V'));
  kernings = mono->getHorizontalKernings(U"AV", count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(kernings[1], 0) << "DejaVu Sans Mono has no kerning";
  EXPECT_EQ(sans->getHorizontalKernings(U"", count), nullptr);
  sans->release();
  mono->release();
}

TEST_F(FreeTypeFontTest, CollectionsArePreparedWithTheAtlas) {
  const struct {
    Glyphs glyphs;
    // Printable ASCII runs from the space, 32, to the tilde, 126, which makes 95 letters. The
    // dynamic collection prepares nothing ahead.
    size_t letters;
  } cases[] = {{Glyphs::DYNAMIC, 0}, {Glyphs::PRINTABLE_ASCII, 95}, {Glyphs::LATIN, 189}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.glyphs));
    FontFreeType* font = own(kDejaVuSans, 16, 0, false, c.glyphs);
    FontAtlas* atlas = font->createFontAtlas();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(font->createFontAtlas(), atlas) << "one atlas per font";
    EXPECT_EQ(atlas->getLetterDefinitions().size(), c.letters);
    // The font is released ahead of its atlas on purpose: the atlas keeps it alive until its own
    // release.
    font->release();
    atlas->release();
  }
  FontFreeType* custom = own(kDejaVuSans, 16, 0, false, Glyphs::CUSTOM);
  EXPECT_EQ(custom->getUsedGlyphs(), Glyphs::CUSTOM);
  custom->release();
  // The last three bytes are one Chinese character in UTF-8, so four bytes give two letters.
  custom = FontFreeType::create(kDejaVuSans, 16, Glyphs::CUSTOM, "x\xe4\xb8\xad", false, 0);
  custom->retain();
  FontAtlas* atlas = custom->createFontAtlas();
  EXPECT_EQ(atlas->getLetterDefinitions().size(), 2u);
  atlas->release();
  // The font outlives its atlas: the next request makes a new one.
  FontAtlas* again = custom->createFontAtlas();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getLetterDefinitions().size(), 2u);
  again->release();
  custom->release();
}

TEST_F(FreeTypeFontTest, OutlinedGlyphHoldsFillAndOutline) {
  FontFreeType* plain = own(kDejaVuSans, 40);
  FontFreeType* outlined = own(kDejaVuSans, 40, 2);
  const GlyphImage fill = glyphOf(plain, U'H');
  const GlyphImage both = glyphOf(outlined, U'H', 2);
  ASSERT_GT(fill.width, 0);
  ASSERT_GT(both.width, 0);
  // The outline of 2 lies on both sides of the glyph, hence 4 more in each direction.
  EXPECT_GE(both.width, fill.width + 4);
  EXPECT_GE(both.height, fill.height + 4);
  EXPECT_EQ(both.rect.size.width, static_cast<float>(both.width));
  EXPECT_EQ(both.advance, fill.advance);
  // The blend's top is the outline's: 2 above the glyph, so -(maxY) + 2 is the
  // glyph's own origin.
  EXPECT_EQ(both.rect.origin.y, fill.rect.origin.y);
  EXPECT_EQ(both.rect.origin.x, fill.rect.origin.x - 2);

  // Byte 1 is the plain glyph, placed by the two boxes.
  const int column = static_cast<int>(fill.rect.origin.x - both.rect.origin.x);
  const int row = static_cast<int>(2 - both.rect.origin.y + fill.rect.origin.y);
  long mismatches = 0;
  for (long y = 0; y < fill.height; ++y) {
    for (long x = 0; x < fill.width; ++x) {
      // An outlined pixel takes two bytes, so its index is doubled, and the 1 picks the fill.
      mismatches += both.pixels[((row + y) * both.width + column + x) * 2 + 1] != fill.pixels[y * fill.width + x];
    }
  }
  EXPECT_EQ(mismatches, 0);
  // Byte 0 is the outline, reaching outside the fill's box.
  int outlineLeftOfFill = 0;
  // Columns left of the fill can hold outline alone, so ink found there cannot come from the glyph
  // itself.
  for (long y = 0; y < both.height; ++y) {
    for (long x = 0; x < column; ++x) outlineLeftOfFill += both.pixels[(y * both.width + x) * 2] > 0;
  }
  EXPECT_GT(outlineLeftOfFill, 0);

  // A space with an outline stays plain: no image, its own advance.
  const GlyphImage space = glyphOf(outlined, U' ');
  EXPECT_TRUE(space.pixels.empty());
  EXPECT_EQ(space.rect.size.width, 0);
  EXPECT_EQ(space.advance, glyphOf(plain, U' ').advance);
  EXPECT_GT(space.advance, 0);
  plain->release();
  outlined->release();
}

// A size from mark-up can ask for a glyph of any size: one no atlas page holds is
// measured but never rasterised.
TEST_F(FreeTypeFontTest, GlyphsLargerThanAPageAreMeasuredButNotRasterised) {
  struct Case {
    float size;
    int outline;
    // The last case has a small glyph, but its outline of 300 adds 600 each way, more than a page
    // of 512. The limit therefore has to count the outline too.
    bool fits;
  } cases[] = {{40, 0, true}, {400, 0, true}, {2000, 0, false}, {12000, 0, false}, {40, 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size << ", outline " << c.outline);
    FontFreeType* font = own(kDejaVuSans, c.size, c.outline);
    ASSERT_NE(font, nullptr);
    GlyphImage g;
    const unsigned char* bitmap = nullptr;
    size_t largest = 0;
    {
      // The probe lives in its own block around the one call, so that allocations made for the
      // font or for messages are not measured.
      gxtest::LargestAllocation probe;
      bitmap = font->getGlyphBitmap(U'W', g.width, g.height, g.rect, g.advance);
      largest = probe.bytes();
    }
    // A glyph without image still needs its advance and box, or the text around it would be laid
    // out wrongly.
    EXPECT_GT(g.advance, c.size / 2);
    EXPECT_GT(g.rect.size.width, c.size / 2);
    if (c.fits) {
      EXPECT_NE(bitmap, nullptr);
      EXPECT_GT(g.width, 0);
    } else {
      EXPECT_EQ(bitmap, nullptr);
      EXPECT_EQ(g.width, 0);
      EXPECT_EQ(g.height, 0);
      if (gxtest::LargestAllocation::available()) {
        // The limit is 1 MiB. At size 12000 the box is over 6000 wide, so at a byte per pixel 175
        // rows would already pass it.
        EXPECT_LT(largest, size_t(1) << 20);
      }
    }
    font->release();
  }
}

TEST_F(FreeTypeFontTest, DistanceMapOfASolidBlock) {
  // 40 x 30: solid on the left 20 columns, a 50 % column, empty on the right.
  const int w = 40, h = 30;
  std::vector<unsigned char> bitmap(w * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < 20; ++x) bitmap[y * w + x] = 255;
    bitmap[y * w + 20] = 128;
  }
  const std::vector<unsigned char> map = makeDistanceMap(bitmap.data(), w, h);
  // The map reaches 3 pixels beyond the bitmap on each side, so a row of it has 46 values here.
  const int W = w + 6;
  ASSERT_EQ(map.size(), static_cast<size_t>(W * (h + 6)));
  auto at = [&](int x, int y) { return static_cast<int>(map[y * W + x + 3]); };  // bitmap coordinates
  EXPECT_EQ(at(10, 12), 255) << "deep inside";
  EXPECT_EQ(at(33, 12), 0) << "far outside";
  // Column 20 is half covered, so the edge runs through it and gives the middle value. Values rise
  // towards 255 inside and fall towards 0 outside.
  EXPECT_EQ(at(20, 12), 128) << "on the edge";
  EXPECT_GT(at(18, 12), 128);
  EXPECT_LT(at(22, 12), 128);

  // The font renders its glyphs through the map: 6 more each way.
  FontFreeType* font = own(kDejaVuSans, 24, 0, true);
  std::vector<unsigned char> page(512 * 512, 0);
  const GlyphImage o = glyphOf(font, U'O');
  font->renderCharAt(page.data(), 5, 7, o.pixels.data(), o.width, o.height);
  const std::vector<unsigned char> expected = makeDistanceMap(o.pixels.data(), static_cast<int>(o.width),
                                                              static_cast<int>(o.height));
  long mismatches = 0, ink = 0;
  for (long y = 0; y < 512; ++y) {
    for (long x = 0; x < 512; ++x) {
      // A glyph 20 wide gives a map 26 wide, filling columns 5 to 30. Pixels outside the map are
      // compared with 0, so anything written beside it counts as a mismatch.
      const bool inMap = x >= 5 && x < 5 + o.width + 6 && y >= 7 && y < 7 + o.height + 6;
      const int want = inMap ? expected[(y - 7) * (o.width + 6) + (x - 5)] : 0;
      mismatches += page[y * 512 + x] != want;
      ink += page[y * 512 + x] != 0;
    }
  }
  EXPECT_EQ(mismatches, 0) << "the map, (w + 6) x (h + 6), at its place";
  // Without this, an empty map on an empty page would pass as a match.
  EXPECT_GT(ink, 0);
  font->release();
}

TEST_F(FreeTypeFontTest, AFontOutlivesTheShutdownAndANewerFontOfItsFile) {
  // The counter is not back at zero for each test, so starts are compared with the number found
  // here.
  const int starts = FreeTypeLibrary::startCount();
  FontFreeType* old = own(kDejaVuSans, 20, 1);
  ASSERT_NE(old, nullptr);
  FontFreeType::shutdownFreeTypeLibrary();
  EXPECT_FALSE(FreeTypeLibrary::isInitialised());
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 0) << "the cache forgot the old bytes";

  FontFreeType* newer = own(kDejaVuSans, 20, 1);
  ASSERT_NE(newer, nullptr);
  EXPECT_EQ(FreeTypeLibrary::startCount(), starts + 2) << "the newer font started a new library";
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 1);
  // Taken while the old font is alive, to be compared with the same glyph once it is gone. If the
  // two shared a library or bytes, releasing the old font would break the newer one.
  const GlyphImage before = glyphOf(old, U'g', 2);
  old->release();  // its face, stroker, bytes and library go now
  const GlyphImage after = glyphOf(newer, U'g', 2);
  EXPECT_EQ(after.pixels, before.pixels);
  // The old font's bytes were for the same path. Its release must not lower the count that now
  // belongs to the newer font.
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 1);
  newer->release();
  EXPECT_EQ(FontBytesCache::useCount(kDejaVuSans), 0);
}

TEST_F(FreeTypeFontTest, SystemTextsAndFontsShareOneLibrary) {
  const int starts = FreeTypeLibrary::startCount();
  FontDefinition definition;
  definition.fontName = "NoSuchFont";
  definition.fontSize = 16;
  // The fixture shut FreeType down beforehand, so the first text starts the library. The nine
  // texts after it and the font must reuse it, which gives one start in all.
  for (int i = 0; i < 10; ++i) {
    int w = 0, h = 0;
    bool premultiplied = false;
    EXPECT_FALSE(Device::getTextureDataForText("Hello", definition, Device::TextAlign::CENTER, w, h, premultiplied)
                     .isNull());
  }
  FontFreeType* font = own(kDejaVuSans, 16);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(FreeTypeLibrary::startCount(), starts + 1);
  font->release();
}

}  // namespace
}  // namespace gx::test
