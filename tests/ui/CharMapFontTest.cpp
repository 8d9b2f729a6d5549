// Character-map fonts: cells read row by row from a start code, from a picture or
// a property list, in points under a content scale factor.
#include <string>

#include "FontFixture.h"
#include "renderer/TextureCache.h"
#include "ui/FontAtlas.h"
#include "ui/FontCharMap.h"

namespace gx::test {
namespace {

class CharMapFontTest : public FontTest {
 protected:
  static LetterDefinition letter(FontAtlas* atlas, char32_t c) {
    LetterDefinition d;
    EXPECT_TRUE(atlas->getLetterDefinitionForChar(c, d)) << static_cast<uint32_t>(c);
    return d;
  }
};

TEST_F(CharMapFontTest, CellsRunRowByRowFromTheStartCode) {
  writePNG("map.png", 256, 64);
  FontAtlas* atlas = FontAtlasCache::getFontAtlasCharMap("map.png", 16, 16, 32);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getLetterDefinitions().size(), 64u) << "16 columns, 4 rows";
  const LetterDefinition zero = letter(atlas, U'0');
  EXPECT_EQ(zero.u, 0.0f);
  EXPECT_EQ(zero.v, 16.0f);
  EXPECT_EQ(zero.width, 16.0f);
  EXPECT_EQ(zero.xAdvance, 16);
  EXPECT_EQ(letter(atlas, char32_t(95)).u, 240.0f);
  EXPECT_EQ(atlas->getLetterDefinitions().count(96), 0u);
  EXPECT_EQ(atlas->getLineHeight(), 16.0f);
  EXPECT_EQ(atlas->getFont()->getFontLineHeight(), 0);
  int count = 0;
  EXPECT_EQ(atlas->getFont()->getHorizontalKernings(U"ab", count), nullptr);

  // A width that is not a multiple of the cell: the partial column has no letter.
  writePNG("narrow.png", 40, 16);
  FontAtlas* narrow = FontAtlasCache::getFontAtlasCharMap("narrow.png", 16, 16, 65);
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(narrow->getLetterDefinitions().size(), 2u);

  Texture2D* texture = director->getTextureCache()->addImage("map.png");
  EXPECT_EQ(FontAtlasCache::getFontAtlasCharMap(texture, 0, 16, 32), nullptr) << "a cell width of 0";
  EXPECT_EQ(FontAtlasCache::getFontAtlasCharMap(texture, 16, -1, 32), nullptr);
  FontAtlas* fromTexture = FontAtlasCache::getFontAtlasCharMap(texture, 32, 32, 0);
  ASSERT_NE(fromTexture, nullptr);
  EXPECT_EQ(fromTexture->pageTexture(0), texture);
  EXPECT_EQ(fromTexture->getLetterDefinitions().size(), 16u);
}

TEST_F(CharMapFontTest, PropertyListNamesThePictureInItsFolder) {
  const std::string picture = writePNG("fonts/digits.png", 64, 16);
  writePNG("digits.png", 8, 8);  // same name elsewhere: not this one
  bundle.write("fonts/digits.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>textureFilename</key><string>digits.png</string>"
               "<key>itemWidth</key><integer>16</integer><key>itemHeight</key><integer>16</integer>"
               "<key>firstChar</key><integer>48</integer></dict></plist>\n");
  FontAtlas* atlas = FontAtlasCache::getFontAtlasCharMap("fonts/digits.plist");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->pageTexture(0)->getPixelsWide(), 64);
  EXPECT_EQ(atlas->getLetterDefinitions().size(), 4u);
  EXPECT_EQ(letter(atlas, U'3').u, 48.0f);
  EXPECT_EQ(FontAtlasCache::getFontAtlasCharMap("fonts/none.plist"), nullptr);
}

TEST_F(CharMapFontTest, ContentScaleGivesPointBoxesAndPixelAdvances) {
  director->setContentScaleFactor(2);
  writePNG("map.png", 64, 32);
  FontAtlas* atlas = FontAtlasCache::getFontAtlasCharMap("map.png", 16, 16, 0);
  ASSERT_NE(atlas, nullptr);
  const LetterDefinition d = letter(atlas, char32_t(5));
  EXPECT_EQ(d.width, 8.0f);
  EXPECT_EQ(d.height, 8.0f);
  EXPECT_EQ(d.u, 8.0f);
  EXPECT_EQ(d.v, 8.0f);
  EXPECT_EQ(d.xAdvance, 16);
  EXPECT_EQ(atlas->getLineHeight(), 16.0f);
}

}  // namespace
}  // namespace gx::test
