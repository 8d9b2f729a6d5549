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
