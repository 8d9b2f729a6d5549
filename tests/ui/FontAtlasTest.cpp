// The font atlas: glyph boxes and their offsets, rows and pages, uploads of the
// rows written, GB2312 fonts, and resetting the pages.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "FontFixture.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "ui/FontAtlas.h"
#include "ui/FontFreeType.h"
#include "ui/GBKConverter.h"

namespace gx::test {
namespace {

using Glyphs = FontFreeType::GlyphCollection;

// Checks where a font atlas puts its glyph boxes and which parts of its pages it sends to GL.
// Tests make a font, create its atlas, prepare letters, then read the letter definitions and the
// recorded upload calls. Expected sizes come from a second font of the same settings, which
// measures glyphs without touching the atlas under test. The later tests cover GBK codes, a
// patched font file that has no Unicode map, and the events sent when the pages are purged. An
// atlas made here belongs to the test and is released at its end.
class FontAtlasTest : public FontTest {
 protected:
  FontFreeType* font(float size, bool distanceField = false, const std::string& file = kDejaVuSans) {
    // The font comes back without a reference for the caller, so it lives through the autorelease
    // pool or an atlas. The dynamic collection starts the atlas with no letters.
    return FontFreeType::create(file, size, Glyphs::DYNAMIC, "", distanceField, 0);
  }
  static LetterDefinition letter(FontAtlas* atlas, char32_t c) {
    LetterDefinition d;
    // The result is ignored: a character the atlas lacks yields a default definition, so ask for
    // prepared letters.
    atlas->getLetterDefinitionForChar(c, d);
    return d;
  }
  // The y and height of each glTexSubImage2D since the last clear.
  std::vector<std::pair<int, int>> uploads() const {
    std::vector<std::pair<int, int>> rows;
    // The recorded arguments are in GL order: target, level, x, y, width, height. Rows go up at
    // the full page width of 512, so y and height are all that differs between uploads.
    for (const GLCall& call : gl.callsTo("glTexSubImage2D")) {
      EXPECT_EQ(call.args[2], 0);    // x
      EXPECT_EQ(call.args[4], 512);  // width
      rows.emplace_back(static_cast<int>(call.args[3]), static_cast<int>(call.args[5]));
    }
    return rows;
  }
};

TEST_F(FontAtlasTest, GlyphBoxesAndOffsets) {
  const struct {
    bool distanceField;
    // The plain box has an edge of 1 pixel on each side, so it grows by 2 and starts 1 earlier. A
    // distance map adds 3 more on each side: 6 + 2 = 8 in size, and a start 3 + 1 = 4 earlier.
    float grow;
    float shift;
  } cases[] = {{false, 2, -1}, {true, 8, -4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distanceField ? "distance field" : "plain");
    FontFreeType* measure = font(24, c.distanceField);
    FontFreeType* f = font(24, c.distanceField);
    long w = 0, h = 0;
    Rect rect;
    int advance = 0;
    ASSERT_NE(measure->getGlyphBitmap(U'H', w, h, rect, advance), nullptr);
    FontAtlas* atlas = f->createFontAtlas();
    ASSERT_TRUE(atlas->prepareLetterDefinitions(U"H "));
    LetterDefinition d;
    ASSERT_TRUE(atlas->getLetterDefinitionForChar(U'H', d));
    EXPECT_EQ(d.width, rect.size.width + c.grow);
    EXPECT_EQ(d.height, rect.size.height + c.grow);
    EXPECT_EQ(d.offsetX, rect.origin.x + c.shift);
    // The glyph's origin is measured from the baseline and is negative above it. Adding the
    // ascender turns it into a distance from the top of the line.
    EXPECT_EQ(d.offsetY, f->getFontAscender() + rect.origin.y + c.shift);
    EXPECT_EQ(d.xAdvance, advance);
    EXPECT_EQ(d.textureIndex, 0);

    LetterDefinition space;
    ASSERT_TRUE(atlas->getLetterDefinitionForChar(U' ', space)) << "a space is a letter without image";
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.xAdvance, 0);

    LetterDefinition untouched;
    // A marker value: a failed lookup must leave the caller's definition as it was.
    untouched.xAdvance = 77;
    EXPECT_FALSE(atlas->getLetterDefinitionForChar(U'Q', untouched));
    EXPECT_EQ(untouched.xAdvance, 77);

    // Sizes and advances scale, but u is a place in the texture and must stay. The advance is cut
    // to a whole number, so 19 would become 9, not 9.5.
    atlas->scaleDefinitions(0.5f);
    EXPECT_EQ(letter(atlas, U'H').width, d.width * 0.5f);
    EXPECT_EQ(letter(atlas, U'H').u, d.u);
    EXPECT_EQ(letter(atlas, U'H').xAdvance, static_cast<int>(advance * 0.5f));
    atlas->release();
  }
}

TEST_F(FontAtlasTest, UploadsOnlyTheRowsWritten) {
  FontAtlas* atlas = font(24)->createFontAtlas();
  EXPECT_EQ(atlas->getPageCount(), 1u);
  // Forgets the calls made while the atlas was created, so that the list holds what the next
  // prepare sends.
  gl.clear();
  ASSERT_TRUE(atlas->prepareLetterDefinitions(U"AB"));
  const float rowHeight = std::max(letter(atlas, U'A').height, letter(atlas, U'B').height);
  EXPECT_EQ(uploads(), (std::vector<std::pair<int, int>>{{0, static_cast<int>(rowHeight)}}));

  gl.clear();
  // The return value tells whether letters were added. With none added there is nothing to upload,
  // even though the text repeats known letters.
  EXPECT_FALSE(atlas->prepareLetterDefinitions(U"BABA")) << "nothing new";
  EXPECT_TRUE(uploads().empty());

  // Text that spills onto further rows: one upload from the row the call began in
  // down to the bottom of the last row.
  std::u32string many;
  for (char32_t c = U'a'; c <= U'z'; ++c) many += c;
  // 26 small letters and 63 accented codes, 89 in all, are more than one row holds at this size.
  for (char32_t c = 0xC0; c <= 0xFE; ++c) many += c;
  gl.clear();
  ASSERT_TRUE(atlas->prepareLetterDefinitions(many));
  const auto rows = uploads();
  ASSERT_EQ(rows.size(), 1u);
  // A and B left the pen in the first row, so the upload starts at 0 again and sends their part of
  // the row a second time.
  EXPECT_EQ(rows[0].first, 0);
  float bottom = 0;
  for (char32_t c : many) bottom = std::max(bottom, letter(atlas, c).v + letter(atlas, c).height);
  EXPECT_GT(bottom, rowHeight) << "more than one row";
  EXPECT_EQ(rows[0].second, static_cast<int>(bottom));
  atlas->release();
}

TEST_F(FontAtlasTest, RowsAndPagesRollOverAtTheirLimits) {
  // Box widths at 64 pixels, measured by a second font of the same size.
  FontFreeType* measure = font(64);
  // Box widths by character, with 2 added for the edges. Characters without an image are left out,
  // and the map's order by code makes the placing below repeatable.
  std::map<char32_t, int> widths;
  for (char32_t c = U'!'; c <= U'~'; ++c) {
    long w = 0, h = 0;
    Rect rect;
    int advance = 0;
    if (measure->getGlyphBitmap(c, w, h, rect, advance)) widths[c] = static_cast<int>(rect.size.width) + 2;
  }
  for (char32_t c = 0xC0; c <= 0x17F; ++c) {
    long w = 0, h = 0;
    Rect rect;
    int advance = 0;
    if (measure->getGlyphBitmap(c, w, h, rect, advance)) widths[c] = static_cast<int>(rect.size.width) + 2;
  }
  FontFreeType* f = font(64);
  FontAtlas* atlas = f->createFontAtlas();
  std::set<char32_t> used;
  // Prepares one character per call, so each box can be checked before the next one moves the pen.
  // The character must be new to the atlas, or prepare returns false.
  auto place = [&](char32_t c) {
    used.insert(c);
    EXPECT_TRUE(atlas->prepareLetterDefinitions(std::u32string(1, c)));
    return letter(atlas, c);
  };

  // Fill the first row, then end it with a box that reaches exactly x = 512.
  int penX = 0;
  // Stops once 140 pixels or fewer are left in the row. Boxes narrower than 40 are saved, as they
  // help to fill the rest exactly.
  for (auto it = widths.begin(); it != widths.end() && 512 - penX > 140; ++it) {
    if (it->second < 40) continue;
    place(it->first);
    // Boxes in a row stand 1 pixel apart: after a box 50 wide at 0 the next one starts at 51.
    penX += it->second + 1;
  }
  // Looks for one unused box as wide as the rest of the row, or two with the pixel between them.
  // With the pen at 400 the rest is 112, which a 112 box fills, or 50 + 1 + 61. Zero can mean "not
  // found" because the measured characters start at the exclamation mark.
  char32_t exact = 0, before = 0;
  for (const auto& a : widths) {
    if (used.count(a.first)) continue;
    if (a.second == 512 - penX) exact = a.first;
    for (const auto& b : widths) {
      if (exact || used.count(b.first) || b.first == a.first) continue;
      if (a.second + 1 + b.second == 512 - penX) {
        before = a.first;
        exact = b.first;
      }
    }
    if (exact) break;
  }
  ASSERT_NE(exact, 0u) << "no glyph fits the rest of the row exactly";
  if (before) place(before);
  const LetterDefinition last = place(exact);
  EXPECT_EQ(last.u + last.width, 512.0f) << "a box ending at 512 stays in its row";
  EXPECT_EQ(last.v, 0.0f);
  float firstRow = 0;
  // The row is as high as its tallest box, whichever place that has, so every box placed so far is
  // looked at.
  for (char32_t c : used) firstRow = std::max(firstRow, letter(atlas, c).height);

  // The next box starts the second row under the tallest box of the first.
  auto next = std::find_if(widths.begin(), widths.end(), [&](const auto& w) { return !used.count(w.first); });
  const LetterDefinition second = place(next->first);
  EXPECT_EQ(second.u, 0.0f);
  EXPECT_EQ(second.v, firstRow);

  // Rows follow until the next would leave less than a line (plus box edges): a
  // new page then starts at its top, after the old page's rows were uploaded.
  const float lineHeight = atlas->getLineHeight();
  // Follows the current row: its top, and the lowest bottom of the boxes in it, which is where the
  // next row must begin.
  float rowTop = second.v, rowBottom = second.v + second.height;
  bool paged = false;
  for (const auto& w : widths) {
    if (used.count(w.first)) continue;
    gl.clear();
    // The row this call begins in, noted before placing, because the upload of the old page has to
    // start there.
    const float startY = rowTop;
    const LetterDefinition d = place(w.first);
    if (d.textureIndex == 1) {
      EXPECT_EQ(d.u, 0.0f);
      EXPECT_EQ(d.v, 0.0f);
      // With a line height of 75, say, a row may start at 434, since 434 + 77 = 511, but not at
      // 435, where the sum reaches 512.
      EXPECT_GE(rowBottom + lineHeight + 2, 512.0f);
      EXPECT_LT(rowTop + lineHeight + 2, 512.0f) << "the row before still had room";
      // Two uploads in this order: the old page from the starting row down to 512, then the new
      // page's first row. From a row at 380 the first would be 380 with a height of 132.
      EXPECT_EQ(uploads(), (std::vector<std::pair<int, int>>{{static_cast<int>(startY), 512 - static_cast<int>(startY)},
                                                           {0, static_cast<int>(d.height)}}));
      paged = true;
      break;
    }
    ASSERT_EQ(d.textureIndex, 0);
    EXPECT_LE(d.u + d.width, 512.0f);
    EXPECT_LE(d.v + d.height, 512.0f);
    // A larger v means that a new row was begun. It has to start at the left edge, directly under
    // the previous row.
    if (d.v > rowTop) {
      EXPECT_EQ(d.u, 0.0f);
      EXPECT_EQ(d.v, rowBottom);
      rowTop = d.v;
    }
    // Comes after the new row check, which still needs the previous row's bottom.
    rowBottom = std::max(rowBottom, d.v + d.height);
  }
  EXPECT_TRUE(paged);
  EXPECT_EQ(atlas->getPageCount(), 2u);
  atlas->release();
}

TEST_F(FontAtlasTest, GlyphsLargerThanAPageStayInside) {
  // At this size the wide letters exceed a 512 page while the dot and the comma still fit, so both
  // outcomes occur in one text.
  FontAtlas* atlas = font(700)->createFontAtlas();
  const std::u32string text = U"W.@i,M-m";
  ASSERT_TRUE(atlas->prepareLetterDefinitions(text));
  int withImage = 0, withoutImage = 0;
  for (char32_t c : text) {
    const LetterDefinition d = letter(atlas, c);
    EXPECT_TRUE(d.valid);
    EXPECT_GT(d.xAdvance, 0);
    EXPECT_LE(d.u + d.width, 512.0f);
    EXPECT_LE(d.v + d.height, 512.0f);
    (d.width > 0 ? withImage : withoutImage)++;
  }
  EXPECT_GT(withImage, 0) << "small glyphs still get their boxes";
  EXPECT_GT(withoutImage, 0) << "a box no page holds becomes a letter without image";
  for (const auto& call : gl.callsTo("glTexSubImage2D")) EXPECT_LE(call.args[3] + call.args[5], 512);
  atlas->release();
}

TEST_F(FontAtlasTest, GBKCodes) {
  const struct {
    std::u32string text;
    std::vector<uint32_t> codes;
  } cases[] = {
      {U"A", {65}},
      {U"\u4E2D", {0xD6D0}},
      {U"A\u4E2DB", {65, 0xD6D0, 66}},
      {U"\u00E9\u4E2D", {0xE9, 0xD6D0}},     // a two-byte Latin letter shifts nothing
      {U"\U0001F600\u4E2D", {0, 0xD6D0}},  // one GBK lacks maps to 0
  };
  GBKConverter converter;
  for (const auto& c : cases) {
    std::vector<uint32_t> codes;
    // One code comes out per character, in text order, so a code's index is also its letter's
    // index. That is why an unmapped character yields 0 instead of being dropped.
    converter.convert(c.text, codes);
    EXPECT_EQ(codes, c.codes);
  }
}

// DejaVu Sans with every character map claiming GB2312 and no glyph names, so
// FreeType finds no Unicode map.
std::string gb2312Face() {
  std::string font = readWholeFile(kDejaVuSans);
  // Font files store numbers with the high byte first. The casts keep bytes from 0x80 up from
  // being read as negative.
  auto u16 = [&](size_t at) { return (static_cast<uint8_t>(font[at]) << 8) | static_cast<uint8_t>(font[at + 1]); };
  auto u32 = [&](size_t at) { return (static_cast<uint32_t>(u16(at)) << 16) | u16(at + 2); };
  auto put16 = [&](size_t at, int v) {
    font[at] = static_cast<char>(v >> 8);
    font[at + 1] = static_cast<char>(v & 0xff);
  };
  const int tables = u16(4);
  for (int i = 0; i < tables; ++i) {
    // The table directory follows a 12 byte header, with 16 bytes per table: the tag first and the
    // table's offset 8 bytes in. Table 2 has its record at 44.
    const size_t record = 12 + i * 16;
    const std::string tag = font.substr(record, 4);
    const uint32_t offset = u32(record + 8);
    if (tag == "cmap") {
      const int encodings = u16(offset + 2);
      for (int e = 0; e < encodings; ++e) {
        // The encoding records start 4 bytes into the table and take 8 bytes each, platform first,
        // then encoding. Platform 3 with encoding 3 is the Windows pair for GB2312.
        put16(offset + 4 + e * 8, 3);
        put16(offset + 6 + e * 8, 3);
      }
    } else if (tag == "post") {
      // Version 3.0 of this table carries no glyph names. With names present, FreeType could build
      // a Unicode map from them, and the font would not count as GB2312.
      put16(offset, 3);
      put16(offset + 2, 0);
    }
  }
  return font;
}

TEST_F(FontAtlasTest, GB2312FontsLookUpGBKCodes) {
  bundle.write("gb.ttf", gb2312Face());
  FontFreeType* gb = font(24, false, "gb.ttf");
  ASSERT_NE(gb, nullptr);
  EXPECT_EQ(gb->getEncoding(), FontFreeType::kEncodingGB2312);
  FontFreeType* unicode = font(24);
  FontAtlas* gbAtlas = gb->createFontAtlas();
  FontAtlas* unicodeAtlas = unicode->createFontAtlas();
  ASSERT_TRUE(gbAtlas->prepareLetterDefinitions(U"A\u4E2D"));
  // "A" is code 65, the same glyph as in the Unicode face; the Chinese character
  // looks up 0xD6D0, whatever the face keeps there.
  ASSERT_TRUE(unicodeAtlas->prepareLetterDefinitions(std::u32string(U"A") + char32_t(0xD6D0)));
  EXPECT_EQ(letter(gbAtlas, U'A').xAdvance, letter(unicodeAtlas, U'A').xAdvance);
  EXPECT_EQ(letter(gbAtlas, U'A').width, letter(unicodeAtlas, U'A').width);
  EXPECT_EQ(letter(gbAtlas, U'\u4E2D').xAdvance, letter(unicodeAtlas, char32_t(0xD6D0)).xAdvance);
  gbAtlas->release();
  unicodeAtlas->release();
}

TEST_F(FontAtlasTest, PurgePagesLeavesOneEmptyPageAndTellsTheLabels) {
  FontFreeType* f = font(96);
  FontAtlas* atlas = f->createFontAtlas();
  std::u32string text;
  for (char32_t c = U'!'; c <= U'~'; ++c) text += c;
  ASSERT_TRUE(atlas->prepareLetterDefinitions(text));
  // More than one page is needed here, or the drop to a single page below would prove nothing.
  ASSERT_GT(atlas->getPageCount(), 1u);

  std::vector<std::pair<std::string, void*>> events;
  EventDispatcher* dispatcher = director->getEventDispatcher();
  for (const char* name : {"__gx_PURGE_FONTATLAS", "__gx_RESET_FONTATLAS"}) {
    // The name is captured by value, as the loop variable changes. It points to a string literal,
    // so it stays valid for as long as the listener does.
    dispatcher->addCustomEventListener(name, [&events, name](EventCustom* e) { events.emplace_back(name, e->getUserData()); });
  }
  atlas->purgePages();
  EXPECT_EQ(atlas->getPageCount(), 1u);
  EXPECT_TRUE(atlas->getLetterDefinitions().empty());
  const auto expected = std::vector<std::pair<std::string, void*>>{{"__gx_PURGE_FONTATLAS", atlas},
                                                                   {"__gx_RESET_FONTATLAS", atlas}};
  EXPECT_EQ(events, expected);
  const float lineHeight = atlas->getLineHeight();
  EXPECT_TRUE(atlas->prepareLetterDefinitions(U"A")) << "filled again from the top";
  EXPECT_EQ(letter(atlas, U'A').v, 0.0f);
  EXPECT_EQ(atlas->getLineHeight(), lineHeight);
  atlas->release();

  // An outline adds twice its size to the line once, not again on every reset.
  FontAtlas* outlined = FontFreeType::create(kDejaVuSans, 20, Glyphs::DYNAMIC, "", false, 3)->createFontAtlas();
  const float outlinedLine = outlined->getLineHeight();
  // An outline of 3 adds 6 to the line. If a reset added it again, the two purges below would
  // bring the extra to 18.
  EXPECT_EQ(outlinedLine, outlined->getFont()->getFontLineHeight() + 6.0f);
  outlined->purgePages();
  outlined->purgePages();
  EXPECT_EQ(outlined->getLineHeight(), outlinedLine);
  outlined->release();
}

TEST_F(FontAtlasTest, PurgePagesSurvivesTheAtlasGoingInTheFirstEvent) {
  FontFreeType* f = font(20);
  auto* atlas = new FontAtlas(f);  // only reference
  void* resetFor = nullptr;
  EventDispatcher* dispatcher = director->getEventDispatcher();
  // Gives up the one reference while purgePages is still running. purgePages must therefore hold
  // the atlas itself until the reset event has gone out.
  dispatcher->addCustomEventListener("__gx_PURGE_FONTATLAS", [](EventCustom* e) {
    static_cast<FontAtlas*>(e->getUserData())->release();
  });
  dispatcher->addCustomEventListener("__gx_RESET_FONTATLAS", [&resetFor](EventCustom* e) { resetFor = e->getUserData(); });
  atlas->purgePages();
  // Compares addresses and nothing more, because the atlas may no longer exist at this point.
  EXPECT_EQ(resetFor, static_cast<void*>(atlas));
}

}  // namespace
}  // namespace gx::test
