// Bitmap fonts: the ".fnt" reader (text and binary), the configuration cache and
// the atlas a bitmap font makes, with its sheet swapped in when it arrives.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FontFixture.h"
#include "base/EventDispatcher.h"
#include "ui/BMFontConfiguration.h"
#include "ui/FontAtlas.h"

namespace gx::test {
namespace {

// Low byte first. Negative values come out in two's complement, so -2 gives the bytes fe ff.
std::string le16(int v) { return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)}; }
std::string le32(uint32_t v) { return le16(v & 0xffff) + le16(v >> 16); }
// A binary block is a type byte, a four-byte size and the payload; the size counts the payload
// alone.
std::string block(int type, const std::string& payload) {
  return std::string(1, static_cast<char>(type)) + le32(static_cast<uint32_t>(payload.size())) + payload;
}
// Each record is 20 bytes: 4 for the id, 14 for the seven 16-bit values and 2 zero bytes at the
// end.
std::string charRecord(uint32_t id, int x, int y, int w, int h, int xo, int yo, int xa) {
  return le32(id) + le16(x) + le16(y) + le16(w) + le16(h) + le16(xo) + le16(yo) + le16(xa) + std::string(2, '\0');
}
// Each record is 10 bytes: two 4-byte ids and a signed 16-bit amount.
std::string kerningRecord(uint32_t first, uint32_t second, int amount) { return le32(first) + le32(second) + le16(amount); }

const char* const kFntHead =
    "info face=\"Test\" size=32 bold=0 padding=1,2,3,4 spacing=1,1\n"
    "common lineHeight=40 base=30 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"sheet.png\"\n";
const char* const kCharA = "char id=65 x=1 y=2 width=10 height=12 xoffset=-1 yoffset=3 xadvance=11 page=0\n";
const char* const kCharV = "char id=86 x=20 y=2 width=9 height=12 xoffset=0 yoffset=3 xadvance=10 page=0\n";

// One input for the reader and the check on what it made of it. Empty `contents` stands for a file
// that does not exist.
struct FntCase {
  const char* name;
  std::string contents;
  std::function<void(BMFontConfiguration&, const std::string& folder)> check;
};

class BMFontTest : public FontTest {
 protected:
  // Configurations are cached by name, so each call needs a name not loaded before, or the
  // contents just written would not be read.
  BMFontConfiguration* load(const std::string& name, const std::string& contents) {
    bundle.write(name, contents);
    return loadBMFontConfiguration(name);
  }
};

// Runs every case through the same loader. The binary cases build their blocks with the helpers
// above, so sizes are right except where a case bends them on purpose.
TEST_F(BMFontTest, ReaderCases) {
  // The part before the spaces is 14 characters long, so "y=9" starts at offset 614, well past the
  // cut at 511.
  const std::string longLine = "char id=66 x=7" + std::string(600, ' ') + "y=9 width=5 height=5 xadvance=6\n";
  const FntCase cases[] = {
      {"text header, padding order and line height", std::string(kFntHead) + kCharA,
       [](BMFontConfiguration& c, const std::string& folder) {
         EXPECT_EQ(c.fontSize, 32);
         EXPECT_EQ(c.commonHeight, 40);
         // The header says padding=1,2,3,4, which is read as top, right, bottom, left.
         EXPECT_EQ(c.padding.top, 1);
         EXPECT_EQ(c.padding.right, 2);
         EXPECT_EQ(c.padding.bottom, 3);
         EXPECT_EQ(c.padding.left, 4);
         // The sheet's name is taken relative to the folder of the .fnt file.
         EXPECT_EQ(c.atlasName, folder + "sheet.png");
         const BMFontDef& a = c.fontDefDictionary.at(65);
         EXPECT_EQ(a.rect, Rect(1, 2, 10, 12));
         EXPECT_EQ(a.xOffset, -1);
         EXPECT_EQ(a.yOffset, 3);
         EXPECT_EQ(a.xAdvance, 11);
       }},
      {"no final line feed", std::string(kFntHead) + kCharA + "char id=86 x=1 y=1 width=1 height=1",
       [](BMFontConfiguration& c, const std::string&) {
         // The second character's line ends with the file and must still count.
         EXPECT_EQ(*c.characterSet, (std::set<uint32_t>{65, 86}));
       }},
      {"a last kerning line without its line feed", std::string(kFntHead) + kCharA + kCharV +
                                                        "kerning first=65 second=86 amount=-2",
       [](BMFontConfiguration& c, const std::string&) { EXPECT_EQ(c.kerningDictionary.size(), 1u); }},
      {"two page lines", std::string(kFntHead) + "page id=1 file=\"second.png\"\n" + kCharA,
       [](BMFontConfiguration& c, const std::string& folder) { EXPECT_EQ(c.atlasName, folder + "second.png"); }},
      // Pages leaving the folders content may name are refused: no sheet is read.
      {"a page climbing out", std::string(kFntHead) + "page id=1 file=\"../../../../etc/x.png\"\n" + kCharA,
       [](BMFontConfiguration& c, const std::string&) { EXPECT_EQ(c.atlasName, ""); }},
      {"binary: an absolute page", std::string("BMF\x03", 4) + block(3, std::string("/etc/x.png\0", 11)),
       [](BMFontConfiguration& c, const std::string&) { EXPECT_EQ(c.atlasName, ""); }},
      {"count lines ignored", std::string(kFntHead) + "chars count=2\n" + kCharA + kCharV +
                                  "kernings count=1\nkerning first=65 second=86 amount=-2\n",
       [](BMFontConfiguration& c, const std::string&) {
         // "chars count=2" also begins with "char" but must not add a character of its own.
         EXPECT_EQ(*c.characterSet, (std::set<uint32_t>{65, 86}));
         EXPECT_EQ(c.kerningDictionary.size(), 1u);
         // The key joins both ids in order, first 65 and then 86.
         EXPECT_EQ(c.kerningDictionary.at(BMFontConfiguration::kerningKey(65, 86)), -2);
       }},
      {"a repeated id", std::string(kFntHead) + kCharA + "char id=65 x=30 y=2 width=10 height=12 xoffset=0 yoffset=0 xadvance=4\n",
       [](BMFontConfiguration& c, const std::string&) {
         // The later line replaces the earlier one whole: x goes from 1 to 30 and the advance from
         // 11 to 4.
         EXPECT_EQ(c.characterSet->size(), 1u);
         EXPECT_EQ(c.fontDefDictionary.at(65).rect.origin.x, 30);
         EXPECT_EQ(c.fontDefDictionary.at(65).xAdvance, 4);
       }},
      {"a line over 511 characters is cut", std::string(kFntHead) + longLine + kCharA,
       [](BMFontConfiguration& c, const std::string&) {
         EXPECT_EQ(*c.characterSet, (std::set<uint32_t>{65, 66}));
         // x=7 stands before the cut and is kept, while y falls back to 0.
         EXPECT_EQ(c.fontDefDictionary.at(66).rect.origin.x, 7);
         EXPECT_EQ(c.fontDefDictionary.at(66).rect.origin.y, 0) << "past the cut";
         EXPECT_EQ(c.fontDefDictionary.at(65).xAdvance, 11) << "the next line is read";
       }},
      {"lines missing their keys", std::string(kFntHead) + "char x=1 y=1\nchar id=70 x=5\nkerning first=65 second=86\npage id=2 file=noquotes\n",
       [](BMFontConfiguration& c, const std::string& folder) {
         // A char line without an id adds nothing; id 70 is kept, with zero for each value its
         // line leaves out.
         EXPECT_EQ(*c.characterSet, (std::set<uint32_t>{70}));
         EXPECT_EQ(c.fontDefDictionary.at(70).rect, Rect(5, 0, 0, 0));
         // A kerning line without an amount is dropped, and a page name without quotes leaves the
         // earlier sheet in place.
         EXPECT_TRUE(c.kerningDictionary.empty());
         EXPECT_EQ(c.atlasName, folder + "sheet.png");
       }},
      {"binary: BMF and version only", std::string("BMF\x03", 4),
       [](BMFontConfiguration& c, const std::string&) {
         // The four header bytes alone are a valid file with nothing in it.
         EXPECT_TRUE(c.characterSet->empty());
         EXPECT_TRUE(c.fontDefDictionary.empty());
       }},
      {"binary: every block", std::string("BMF\x03", 4) + block(1, le16(24) + std::string(5, '\0') + "\x01\x02\x03\x04" + "Name") +
                                  block(2, le16(28) + le16(20)) + block(3, std::string("bin.png\0", 8)) +
                                  block(4, charRecord(65, 1, 2, 3, 4, -1, 5, 6) + charRecord(65536, 0, 0, 1, 1, 0, 0, 1)) +
                                  block(5, kerningRecord(65, 86, -2) + kerningRecord(86, 65, 1) + kerningRecord(65, 65, -300)) +
                                  block(9, "skipped"),
       [](BMFontConfiguration& c, const std::string& folder) {
         EXPECT_EQ(c.fontSize, 24);
         // In the info block the size takes bytes 0 and 1 and five zero bytes follow, so the four
         // paddings sit at offsets 7 to 10 and the font's name comes after them.
         EXPECT_EQ(c.padding.top, 1);
         EXPECT_EQ(c.padding.left, 4);
         EXPECT_EQ(c.commonHeight, 28);
         EXPECT_EQ(c.atlasName, folder + "bin.png");
         // The configuration keeps a code past 65535; it is the atlas that leaves it out, as the
         // next test shows.
         EXPECT_EQ(*c.characterSet, (std::set<uint32_t>{65, 65536}));
         EXPECT_EQ(c.fontDefDictionary.at(65).rect, Rect(1, 2, 3, 4));
         // The offset is stored as ff ff and must be read as signed, not as 65535.
         EXPECT_EQ(c.fontDefDictionary.at(65).xOffset, -1);
         EXPECT_EQ(c.fontDefDictionary.at(65).xAdvance, 6);
         // Three records of 10 bytes make the 30, so the count comes from the block's size.
         EXPECT_EQ(c.kerningDictionary.size(), 3u) << "a 30-byte kerning block";
         // -300 is stored as d4 fe, so both bytes and the sign have to survive.
         EXPECT_EQ(c.kerningDictionary.at(BMFontConfiguration::kerningKey(65, 65)), -300);
       }},
      {"binary: a chars block of 19 bytes", std::string("BMF\x03", 4) + block(4, charRecord(65, 1, 2, 3, 4, 0, 0, 1).substr(0, 19)),
       [](BMFontConfiguration& c, const std::string&) { EXPECT_TRUE(c.characterSet->empty()); }},
      {"binary: a block size past the end", std::string("BMF\x03", 4) + block(2, le16(28)) + "\x04" + le32(400) + charRecord(65, 0, 0, 1, 1, 0, 0, 1),
       [](BMFontConfiguration& c, const std::string&) {
         // The chars block claims 400 bytes but only 20 follow, so none of it is read.
         EXPECT_EQ(c.commonHeight, 28) << "blocks before it stay";
         EXPECT_TRUE(c.characterSet->empty());
       }},
      {"binary: a trailing fragment", std::string("BMF\x03", 4) + block(2, le16(28)) + "\x02\x01",
       [](BMFontConfiguration& c, const std::string&) { EXPECT_EQ(c.commonHeight, 28); }},
      {"missing file: empty configuration", "",
       [](BMFontConfiguration& c, const std::string&) { EXPECT_TRUE(c.characterSet->empty()); }},
  };
  int index = 0;
  for (const FntCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The index gives every case a file name of its own, which keeps the cache from answering with
    // an earlier case.
    const std::string name = "fonts/case" + std::to_string(index++) + ".fnt";
    BMFontConfiguration* configuration =
        c.contents.empty() ? loadBMFontConfiguration("absent.fnt") : load(name, c.contents);
    // Even a missing file gives a configuration, an empty one; null is kept for contents the
    // reader refuses, as in the last check.
    ASSERT_NE(configuration, nullptr);
    c.check(*configuration, "fonts/");
  }
  // The explicit length keeps the leading zero byte; without it the string would end there and be
  // empty.
  EXPECT_EQ(load("zero.fnt", std::string("\0info", 5)), nullptr) << "a file beginning with a zero byte";
}

// Follows one font from the cached configuration through its kernings to the atlas, then tries a
// font without characters.
TEST_F(BMFontTest, ConfigurationCacheAndAtlas) {
  // The sheet has to exist before the atlas is made, or the placeholder texture would stand in for
  // it.
  writePNG("sheet.png", 64, 64);
  bundle.write("font.fnt", std::string(kFntHead) + kCharA + kCharV +
                               "char id=65536 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"
                               "kerning first=65 second=86 amount=-2\n");
  BMFontConfiguration* first = loadBMFontConfiguration("font.fnt");
  EXPECT_EQ(loadBMFontConfiguration("font.fnt"), first);
  // Our own reference keeps the object alive through the pool clearing and the purge. Its address
  // therefore cannot be reused, which makes the pointer comparison below meaningful.
  first->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();
  FontFNT::purgeConfigurationCache();
  BMFontConfiguration* second = loadBMFontConfiguration("font.fnt");
  EXPECT_NE(second, first) << "parsed again after the purge";
  // Only the reference taken above is left, so the cache has let go of its own; the release then
  // frees the object.
  EXPECT_EQ(first->getReferenceCount(), 1u);
  first->release();

  // The vector shifts every letter's place in the sheet, which the u and v checks below rely on.
  FontFNT* font = FontFNT::create("font.fnt", Vec2(4, 6));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->getOriginalFontSize(), 32);
  int count = 0;
  // One entry per character, each holding the kerning with the character before it. The first has
  // none, so "AV" gives 0 and -2.
  std::unique_ptr<int[]> kernings = font->getHorizontalKernings(U"AV", count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(kernings[0], 0);
  EXPECT_EQ(kernings[1], -2);
  kernings = font->getHorizontalKernings(U"V", count);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(kernings[0], 0);
  // Empty text gives null and not an empty array.
  EXPECT_EQ(font->getHorizontalKernings(U"", count), nullptr);

  FontAtlas* atlas = font->createFontAtlas();
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getLineHeight(), 40.0f) << "commonHeight";
  LetterDefinition a;
  ASSERT_TRUE(atlas->getLetterDefinitionForChar(U'A', a));
  // The x of 1 in the file plus the shift of 4 gives 5; likewise v is 2 + 6 = 8.
  EXPECT_EQ(a.u, 1 + 4.0f);
  EXPECT_EQ(a.v, 2 + 6.0f);
  EXPECT_EQ(a.width, 10);
  EXPECT_EQ(a.offsetX, -1);
  EXPECT_EQ(a.xAdvance, 11);
  LetterDefinition untouched;
  // A marker value: a failed lookup must leave the caller's definition as it was.
  untouched.xAdvance = 99;
  EXPECT_FALSE(atlas->getLetterDefinitionForChar(static_cast<char32_t>(65536), untouched)) << "codes past 65535";
  EXPECT_EQ(untouched.xAdvance, 99);
  ASSERT_NE(atlas->pageTexture(0), nullptr);
  EXPECT_FALSE(atlas->pageTexture(0)->isDefaultTexture());
  // 'B' is not in this font, yet there is nothing to prepare, since a bitmap atlas cannot add
  // letters later.
  EXPECT_FALSE(atlas->prepareLetterDefinitions(U"AB")) << "bitmap atlases are complete";
  atlas->release();

  // The header alone, so the font has neither a sheet name nor characters.
  bundle.write("empty.fnt", "BMF\x03");
  FontFNT* empty = FontFNT::create("empty.fnt");
  ASSERT_NE(empty, nullptr) << "the sheet name is empty, the placeholder stands in";
  EXPECT_EQ(empty->createFontAtlas(), nullptr) << "no characters";
}

// Stands in for the downloader: it fetches nothing and only keeps the paths it was asked for, in
// order.
struct RecordingReporter : MissingResourceReporter {
  std::vector<std::string> asked;
  void toDownloadRes(const std::string& path) override { asked.push_back(path); }
  std::string getDefaultLoadingImage() override { return ""; }
};

TEST_F(BMFontTest, MissingSheetIsSwappedInWhenItArrives) {
  RecordingReporter reporter;
  // Set before the font is loaded, because loading is what reports the missing sheet.
  MissingResourceReporter::set(&reporter);
  // Only the .fnt file is written; its sheet is left out on purpose.
  bundle.write("late.fnt", "common lineHeight=20\npage id=0 file=\"late.png\"\n" + std::string(kCharA));
  FontAtlas* atlas = FontAtlasCache::getFontAtlasFNT("late.fnt");
  ASSERT_NE(atlas, nullptr);
  Texture2D* placeholder = atlas->pageTexture(0);
  ASSERT_NE(placeholder, nullptr);
  EXPECT_TRUE(placeholder->isDefaultTexture());
  // Asserted first, because back() on an empty vector is undefined.
  ASSERT_FALSE(reporter.asked.empty());
  const std::string sheet = "late.png";  // as the texture cache reported it
  EXPECT_EQ(reporter.asked.back(), sheet);

  // The event takes a pointer to changeable data, hence a non-const string whose characters serve
  // as the path.
  std::string other = "other.png";
  director->getEventDispatcher()->dispatchCustomEvent("missing_resource_get", other.data());
  EXPECT_EQ(atlas->pageTexture(0), placeholder) << "another file";

  // The file must be there before the event, since the atlas loads it while the event is being
  // dispatched; the page is checked right after.
  writePNG("late.png", 8, 8);
  std::string arrived = sheet;
  director->getEventDispatcher()->dispatchCustomEvent("missing_resource_get", arrived.data());
  Texture2D* page = atlas->pageTexture(0);
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page, placeholder);
  EXPECT_FALSE(page->isDefaultTexture());
  // The width of the sheet just written shows that the new file was read, not merely that the
  // pointer changed.
  EXPECT_EQ(page->getPixelsWide(), 8);
}

}  // namespace
}  // namespace gx::test
