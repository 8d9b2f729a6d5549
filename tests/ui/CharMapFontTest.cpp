// Character-map fonts: cells read row by row from a start code, from a picture or
// a property list, in points under a content scale factor.
#include <climits>
#include <string>

#include "FontFixture.h"
#include "support/StdoutLog.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"
#include "ui/FontAtlas.h"
#include "ui/FontCharMap.h"
#include "ui/LabelAtlas.h"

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

// Every number of a character-map file is read within its bounds before any
// arithmetic: the label and the font both refuse what is out of them, and a
// file within them still works.
TEST_F(CharMapFontTest, PlantedNumbersInAPropertyListAreRefusedByTheLabelAndTheFont) {
  writePNG("digits.png", 160, 416);
  const auto plist = [](const std::string& width, const std::string& height, const std::string& first) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>textureFilename</key><string>digits.png</string>"
           "<key>itemWidth</key>" + width + "<key>itemHeight</key>" + height + first + "</dict></plist>\n";
  };
  const std::string sixteen = "<integer>16</integer>";
  const auto first = [](const std::string& value) { return "<key>firstChar</key>" + value; };
  const struct {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"width 2^31 - 1", plist("<integer>2147483647</integer>", sixteen, ""), "\"itemWidth\" is not a number"},
      {"width as a huge real", plist("<real>1e300</real>", sixteen, ""), "\"itemWidth\" is not a number"},
      {"width 0", plist("<integer>0</integer>", sixteen, ""), "\"itemWidth\" is not a number"},
      {"negative height", plist(sixteen, "<integer>-16</integer>", ""), "\"itemHeight\" is not a number"},
      {"height as text", plist(sixteen, "<string>tall</string>", ""), "\"itemHeight\" is not a number"},
      {"no width", plist("<string></string>", sixteen, ""), "\"itemWidth\" is not a number"},
      {"first character -2^31", plist(sixteen, sixteen, first("<integer>-2147483648</integer>")),
       "\"firstChar\" is not a number"},
      {"first character 2^31 - 1", plist(sixteen, sixteen, first("<integer>2147483647</integer>")),
       "\"firstChar\" is not a number"},
      {"first character past the codes", plist(sixteen, sixteen, first("<integer>1114112</integer>")),
       "\"firstChar\" is not a number"},
      // Past 32 bits: their low bits (0, 48, 16) would pass.
      {"first character 2^32", plist(sixteen, sixteen, first("<integer>4294967296</integer>")),
       "\"firstChar\" is not a number"},
      {"first character -2^32 + 48", plist(sixteen, sixteen, first("<integer>-4294967248</integer>")),
       "\"firstChar\" is not a number"},
      {"width 2^32 + 16", plist("<integer>0x100000010</integer>", sixteen, ""), "\"itemWidth\" is not a number"},
      {"height past 64 bits", plist(sixteen, "<integer>99999999999999999999999</integer>", ""),
       "\"itemHeight\" is not a number"},
      {"cells wider than the picture", plist("<integer>161</integer>", sixteen, ""), "larger than its picture"},
      {"cells higher than the picture", plist(sixteen, "<integer>417</integer>", ""), "larger than its picture"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bundle.write("planted.plist", c.text);
    StdoutLog log;
    LabelAtlas* label = LabelAtlas::create("12", "planted.plist");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextureAtlas(), nullptr);
    EXPECT_EQ(label->getString(), "12");
    EXPECT_EQ(FontCharMap::create("planted.plist"), nullptr);
    EXPECT_TRUE(log.has("LabelAtlas: cannot use the character map \"planted.plist\"")) << log.text();
    EXPECT_TRUE(log.has("FontCharMap: cannot use the character map \"planted.plist\"")) << log.text();
    EXPECT_EQ(log.count(c.why), 2u) << log.text();
  }

  // At the bounds: the whole picture as one cell, and the last character code.
  bundle.write("edge.plist", plist("<integer>160</integer>", "<integer>416</integer>",
                                   first("<integer>1114111</integer>")));
  LabelAtlas* label = LabelAtlas::create("1", "edge.plist");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->getTextureAtlas(), nullptr);
  EXPECT_EQ(label->getItemWidth(), 160);
  FontCharMap* font = FontCharMap::create("edge.plist");
  ASSERT_NE(font, nullptr);
  FontAtlas* atlas = font->createFontAtlas();
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getLetterDefinitions().size(), 1u);
  EXPECT_EQ(atlas->getLetterDefinitions().count(0x10FFFF), 1u);
  atlas->release();
}

// Start codes at the ends of the integer range, given by a caller: the label
// takes their low eight bits and the font defines only the cells that name a
// character code.
TEST_F(CharMapFontTest, StartCodesAtTheEndsOfTheIntegerRangeStayInTheirCells) {
  writePNG("digits.png", 160, 416);
  LabelAtlas* label = LabelAtlas::create("0", "digits.png", 16, 16, INT_MIN);
  ASSERT_NE(label, nullptr);
  // '0' - INT_MIN keeps the low bits of 48: row 4, column 8.
  EXPECT_FLOAT_EQ(label->getTextureAtlas()->getQuads()[0].tl.texCoords.u, 8 * 16.0f / 160);
  EXPECT_FLOAT_EQ(label->getTextureAtlas()->getQuads()[0].tl.texCoords.v, 4 * 16.0f / 416);
  label->setString("1");
  EXPECT_FLOAT_EQ(label->getTextureAtlas()->getQuads()[0].tl.texCoords.u, 9 * 16.0f / 160);

  Texture2D* texture = director->getTextureCache()->addImage("digits.png");
  for (const int start : {INT_MAX, INT_MIN}) {
    FontAtlas* none = FontAtlasCache::getFontAtlasCharMap(texture, 16, 16, start);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->getLetterDefinitions().empty()) << start;
  }
  // 260 cells from 16 below the last code: 16 of them name characters.
  FontAtlas* tail = FontAtlasCache::getFontAtlasCharMap(texture, 16, 16, 0x10FFFF - 15);
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->getLetterDefinitions().size(), 16u);
  // Ten cells a row: the sixteenth is the sixth of the second row.
  EXPECT_EQ(letter(tail, char32_t(0x10FFFF)).u, 5 * 16.0f);
  EXPECT_EQ(letter(tail, char32_t(0x10FFFF)).v, 16.0f);
  // From -10: the first row names nothing, the second starts at code 0.
  FontAtlas* below = FontAtlasCache::getFontAtlasCharMap(texture, 16, 16, -10);
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(below->getLetterDefinitions().size(), 250u);
  EXPECT_EQ(letter(below, char32_t(0)).u, 0.0f);
  EXPECT_EQ(letter(below, char32_t(0)).v, 16.0f);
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
