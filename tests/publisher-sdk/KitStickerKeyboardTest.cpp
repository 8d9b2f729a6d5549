#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/EmojiText.h"
#include "publisher-sdk/platform/kit/StickerKeyboard.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::test {
namespace {

using kit::emojiDeleteRange;
using kit::emojiImage;
using kit::emojiText;
using kit::TextRange;

TEST(KitEmojiText, FacesRoundTripThroughBothConversions) {
  const auto& faces = kit::StickerKeyboard::faces();
  ASSERT_EQ(faces.size(), 37u);
  EXPECT_EQ(faces.front(), "\xF0\x9F\x98\xA0");  // U+1F620
  EXPECT_EQ(faces.back(), "\xF0\x9F\x98\x89");   // U+1F609
  for (const auto& face : faces) {
    ASSERT_EQ(kit::utf16Length(face), 2u);
    const std::string escaped = emojiText(face);
    EXPECT_EQ(escaped.size(), 12u);
    EXPECT_EQ(emojiImage(escaped), face);
  }
  const std::string mixed = "a\\b \xE4\xBD\xA0 \xF0\x9F\x98\x81!";
  EXPECT_EQ(emojiText(mixed), "a\\\\b \\u4f60 \\ud83d\\ude01!");
  EXPECT_EQ(emojiImage(emojiText(mixed)), mixed);
  EXPECT_EQ(emojiImage("plain"), "plain");
  EXPECT_EQ(emojiImage("\\U4F60"), std::nullopt);
  EXPECT_EQ(emojiImage("\\u4F60"), "\xE4\xBD\xA0");
}

TEST(KitEmojiText, MalformedEscapesGiveNothing) {
  for (const char* bad : {"\\ud83d", "x\\ud83dy", "\\ude01", "\\ude01\\ud83d", "\\ud83d\\u0041",
                          "\\u12", "\\u12g4", "\\", "end\\", "\\q", "\xE4\xBD\xA0"}) {
    EXPECT_EQ(emojiImage(bad), std::nullopt) << bad;
  }
}

// Only well-formed UTF-8 decodes; every maximal bad subpart is one U+FFFD, and
// the lengths, substrings and emoji escapes all read the text that way.
TEST(KitUtf8, MalformedSequencesReadAsOneReplacementEach) {
  constexpr char32_t R = 0xFFFD;
  struct Case {
    std::string bytes;
    std::u32string points;
  };
  const std::vector<Case> cases = {
      {"\xC0\x80", {R, R}},                          // overlong NUL: C0 never leads
      {"\xC1\xBF", {R, R}},
      {"\xE0\x80\xAF", {R, R, R}},                   // overlong "/" in three bytes
      {"\xF0\x80\x80\xAF", {R, R, R, R}},            // and in four
      {"\xED\xA0\x80", {R, R, R}},                   // an encoded surrogate
      {"\xED\xBF\xBF", {R, R, R}},
      {"\xF4\x90\x80\x80", {R, R, R, R}},            // U+110000
      {"\xF7\xBF\xBF\xBF", {R, R, R, R}},            // F5..FF never lead
      {"\xF8\x88\x80\x80\x80", {R, R, R, R, R}},     // old five-byte form
      {"\x80x", {R, U'x'}},                           // a lone continuation byte
      {"\xF0\x9F\x98x", {R, U'x'}},                   // a cut four-byte sequence is one
      {"\xE4\xBD", {R}},                              // cut at the end
      {"\xE4\xBD\xE4\xBD\xA0", {R, 0x4F60}},          // the next lead starts afresh
      {"\xE0\xA0\x80\xED\x9F\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x800, 0xD7FF, 0x10000, 0x10FFFF}},
      {"\xEF\xBF\xBD", {R}},                          // U+FFFD itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    EXPECT_EQ(kit::utf8ToCodePoints(c.bytes), c.points);
    EXPECT_EQ(kit::utf8Length(c.bytes), c.points.size());
    std::size_t units = 0;
    for (char32_t p : c.points) units += p > 0xFFFF ? 2 : 1;
    EXPECT_EQ(kit::utf16Length(c.bytes), units);
    const std::string canonical = kit::codePointsToUtf8(c.points);
    EXPECT_EQ(kit::utf8Substring(c.bytes, 0, c.points.size()), canonical);
    const std::u32string last = c.points.substr(c.points.size() - 1);
    EXPECT_EQ(kit::utf8Substring(c.bytes, c.points.size() - 1, 1), kit::codePointsToUtf8(last));
    // What the comment bar sends reads back as the same text.
    EXPECT_EQ(emojiImage(emojiText(c.bytes)), canonical);
  }
}

TEST(KitUtf8, CodePointsWithoutAUtf8FormAreWrittenAsTheReplacementCharacter) {
  const std::string r = "\xEF\xBF\xBD";
  EXPECT_EQ(kit::codePointsToUtf8({0xD800, 0xDBFF, 0xDC00, 0xDFFF}), r + r + r + r);
  EXPECT_EQ(kit::codePointsToUtf8({0x110000, 0xFFFFFFFF, U'a'}), r + r + "a");
  EXPECT_EQ(kit::codePointsToUtf8({0xD7FF, 0xE000, 0x10FFFF}), "\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF");
}

TEST(KitEmojiText, DeleteRemovesWholeEmojiOrTheSelection) {
  struct Case {
    std::string text;
    std::size_t deletedUtf16;
  };
  const std::vector<Case> cases = {
      {"a\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3", 4},         // flag: two regional indicators
      {"a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 4},         // thumbs-up with a skin tone
      {"a\xE2\x9D\xA4\xEF\xB8\x8F", 2},                 // heart with U+FE0F
      {"ab", 1},                                        // a letter
      {"\xF0\x9F\x98\x81", 2},                          // a lone face
      {"\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3\xF0\x9F\x87\xA8", 2},  // third indicator stands alone
  };
  for (const auto& c : cases) {
    const std::size_t end = kit::utf8Length(c.text);
    const TextRange r = emojiDeleteRange(c.text, {end, 0});
    EXPECT_EQ(r.location + r.length, end) << c.text;
    EXPECT_EQ(kit::utf16Length(kit::utf8Substring(c.text, r.location, r.length)), c.deletedUtf16) << c.text;
  }
  EXPECT_EQ(emojiDeleteRange("abc", {1, 2}), (TextRange{1, 2}));
  EXPECT_EQ(emojiDeleteRange("abc", {0, 0}), (TextRange{0, 0}));
  // Caret inside a pair: one character only, never half a sequence beyond the caret.
  const std::string flag = "\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3";
  EXPECT_EQ(emojiDeleteRange(flag, {1, 0}), (TextRange{0, 1}));
  EXPECT_EQ(emojiDeleteRange("ab", {9, 0}), (TextRange{2, 0}));
}

TEST(KitStickerKeyboard, PagesKeysAndEnlargedButton) {
  kit::StickerKeyboard board;
  std::vector<std::string> events;
  board.delegate.didSelectFace = [&](const std::string& f) { events.push_back(f); };
  board.delegate.didDelete = [&] { events.push_back("del"); };
  board.delegate.didSend = [&] { events.push_back("send"); };
  EXPECT_EQ(board.pageCount(), 2u);
  board.tapFace(0);
  board.setCurrentPage(1);
  board.tapFace(16);  // the last face
  board.tapFace(17);  // an empty slot
  board.setCurrentPage(5);
  board.tapDelete();
  board.tapSend();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], kit::StickerKeyboard::faces()[0]);
  EXPECT_EQ(events[1], kit::StickerKeyboard::faces()[36]);
  EXPECT_EQ(events[2], "del");
  EXPECT_EQ(events[3], "send");

  kit::EnlargedTouchButton button(kit::Rect(100, 100, 24, 24));
  button.setTouchMargins({12, 20, 12, 20});
  EXPECT_TRUE(button.pointInside({-20, -12}));
  EXPECT_TRUE(button.pointInside({43.5, 35.5}));
  EXPECT_FALSE(button.pointInside({-21, 0}));
  EXPECT_FALSE(button.pointInside({0, 36}));
}

}  // namespace
}  // namespace vx::test
