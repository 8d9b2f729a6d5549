// The text view's layout with a pen of even steps (a letter 10 points, a blank
// 5, a Chinese character 20; lines 20 high): one line scrolling with the
// caret, lines broken between words and around Chinese characters, the breaks
// kept up by edits as a fresh layout would make them, the caret's moves along
// lines, and the cost of a key in a text of 100,000 characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "base/StringUtils.h"
#include "ui/platform/TextViewLayout.h"

namespace gx::test {
namespace {

using Layout = ui::TextViewLayout;

float evenStep(char32_t c) { return c == U' ' ? 5 : StringUtils::isCJKUnicode(c) ? 20 : 10; }

// A layout over that pen, counting the pen's use.
struct EvenLayout {
  explicit EvenLayout(float width, float height, bool multiLine, int alignment = 0) {
    layout.setPen([this](char32_t c, char32_t) { ++steps; return evenStep(c); }, 20);
    layout.setRoom(width, height, multiLine, alignment);
  }
  Layout layout;
  size_t steps = 0;
};

TEST(TextViewLayout, OneLineShowsWhatFitsAroundTheCaret) {
  EvenLayout even(100, 40, false);
  Layout& layout = even.layout;
  std::u16string text(100, u'a');
  // caret, first shown, last shown (exclusive), where the run starts, the caret's x
  const struct {
    size_t caret;
    size_t begin, end;
    float x, caretX;
  } steps[] = {
      {100, 90, 100, 0, 100},  // the end at the right edge
      {95, 90, 100, 0, 50},    // inside: no scroll
      {85, 85, 95, 0, 0},      // past the left edge: it comes to the left
      {0, 0, 10, 0, 0},
      {100, 90, 100, 0, 100},
  };
  for (const auto& s : steps) {
    layout.follow(text, s.caret, false);
    ASSERT_EQ(layout.runs().size(), 1u);
    EXPECT_EQ(layout.runs()[0].begin, s.begin) << "caret " << s.caret;
    EXPECT_EQ(layout.runs()[0].end, s.end) << "caret " << s.caret;
    EXPECT_FLOAT_EQ(layout.runs()[0].x, s.x) << "caret " << s.caret;
    EXPECT_FLOAT_EQ(layout.caretX(), s.caretX) << "caret " << s.caret;
  }
  // Deleted back from the end: no room is left empty after it.
  text.resize(45);
  layout.edited(text, 45, 55, 0);
  layout.follow(text, 45, false);
  EXPECT_EQ(layout.runs()[0].begin, 35u);
  EXPECT_FLOAT_EQ(layout.caretX(), 100);

  // A room that is not a whole number of characters: the first one shows in part.
  EvenLayout cut(95, 40, false);
  cut.layout.follow(std::u16string(100, u'a'), 100, false);
  EXPECT_EQ(cut.layout.runs()[0].begin, 90u);
  EXPECT_FLOAT_EQ(cut.layout.runs()[0].x, -5);
  EXPECT_FLOAT_EQ(cut.layout.caretX(), 95);
}

TEST(TextViewLayout, AShortTextIsAlignedInItsRoom) {
  for (const auto& c : {std::make_pair(0, 0.0f), std::make_pair(1, 35.0f), std::make_pair(2, 70.0f)}) {
    EvenLayout even(100, 40, false, c.first);
    even.layout.follow(u"abc", 3, false);
    EXPECT_FLOAT_EQ(even.layout.runs()[0].x, c.second) << "alignment " << c.first;
    EXPECT_FLOAT_EQ(even.layout.caretX(), c.second + 30);
  }
}

TEST(TextViewLayout, LinesBreakBetweenWordsAndAroundChineseCharacters) {
  const struct {
    std::u16string text;
    std::vector<size_t> starts;
  } cases[] = {
      {u"hello world", {0, 6}},             // the blank hangs at the end of the first
      {u"hello      world", {0, 11}},       // however many
      {u"aaaaaaaaaaaaaaa", {0, 10}},        // a word wider than the line breaks inside
      {u"中文中文中文中文", {0, 5}},        // anywhere in Chinese
      {u"ab 中文中文中文中文", {0, 6}},      // and next to a word
      {u"ab中文", {0}},
      {u"a\nb\n", {0, 2, 4}},               // a line break, and the empty line after it
      {u"", {0}},
  };
  for (const auto& c : cases) {
    EvenLayout even(100, 100, true);
    even.layout.follow(c.text, c.text.size(), false);
    std::string utf8;
    StringUtils::UTF16ToUTF8(c.text, utf8);
    EXPECT_EQ(even.layout.lineStarts(c.text, true), c.starts) << utf8;
  }
}

TEST(TextViewLayout, EditsBreakTheLinesAsAFreshLayoutWould) {
  std::mt19937 random(7);
  const std::u16string pieces[] = {u"word ", u"a", u"longerword", u" ", u"\n", u"中文", u"中", u"x y z "};
  EvenLayout kept(100, 60, true);
  std::u16string text;
  kept.layout.follow(text, 0, false);
  for (int i = 0; i < 2000; ++i) {
    size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    size_t removed = 0;
    std::u16string inserted;
    if (random() % 3 == 0 && !text.empty()) {
      at = random() % text.size();
      removed = std::min<size_t>(text.size() - at, 1 + random() % 8);
    } else {
      inserted = pieces[random() % std::size(pieces)];
    }
    text.replace(at, removed, inserted);
    kept.layout.edited(text, at, removed, inserted.size());
    kept.layout.follow(text, at + inserted.size(), false);
    // What is broken so far is what a fresh layout breaks; all of it, now and then.
    EvenLayout fresh(100, 60, true);
    const std::vector<size_t> all = fresh.layout.lineStarts(text, true);
    const std::vector<size_t> known = kept.layout.lineStarts(text, i % 16 == 0);
    ASSERT_LE(known.size(), all.size()) << "edit " << i;
    ASSERT_TRUE(std::equal(known.begin(), known.end(), all.begin())) << "edit " << i;
  }
}

TEST(TextViewLayout, TheCaretMovesAlongTheLines) {
  // "abcdefghij" fills a line: "klm" wraps under it; "no" after a line break.
  const std::u16string text = u"abcdefghijklm\nno";
  EvenLayout even(100, 100, true);
  Layout& layout = even.layout;
  layout.follow(text, 12, false);  // between l and m
  using Place = Layout::Place;
  auto move = [&](size_t caret, bool atEnd, CaretMove m) {
    layout.follow(text, caret, atEnd);
    return layout.moved(text, caret, atEnd, m);
  };
  EXPECT_FALSE(move(3, false, CaretMove::Up)) << "no line above the first";
  EXPECT_FALSE(move(15, false, CaretMove::Down)) << "nor below the last";
  const std::optional<Place> up = move(12, false, CaretMove::Up);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->index, 2u) << "the same x on the line above";
  // Down from the wide line's end, then down again: the x it started from is kept.
  std::optional<Place> down = move(9, false, CaretMove::Down);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->index, 13u) << "the end of the short line under it";
  down = move(down->index, down->atLineEnd, CaretMove::Down);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->index, 16u) << "the short last line's end";
  down = move(down->index, down->atLineEnd, CaretMove::Up);
  EXPECT_EQ(down->index, 13u);
  down = move(down->index, down->atLineEnd, CaretMove::Up);
  EXPECT_EQ(down->index, 9u) << "back where it started, the x kept";
  // The ends of a wrapped line: its end is its own, not the next one's start.
  const std::optional<Place> end = move(3, false, CaretMove::LineEnd);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->index, 10u);
  EXPECT_TRUE(end->atLineEnd);
  layout.follow(text, end->index, end->atLineEnd);
  EXPECT_FLOAT_EQ(layout.caretX(), 100);
  EXPECT_FLOAT_EQ(layout.caretTop(), 0) << "on the upper line";
  layout.follow(text, 10, false);
  EXPECT_FLOAT_EQ(layout.caretTop(), 20) << "the same index starts the lower";
  EXPECT_EQ(move(11, false, CaretMove::LineStart)->index, 10u);
  EXPECT_EQ(move(11, false, CaretMove::LineEnd)->index, 13u) << "before the line break";
  // A click: the nearer side of the character under it, on its line.
  layout.follow(text, 0, false);
  EXPECT_EQ(layout.placeNear(text, 24, 5).index, 2u);
  EXPECT_EQ(layout.placeNear(text, 26, 5).index, 3u);
  EXPECT_EQ(layout.placeNear(text, 300, 25).index, 13u);
  EXPECT_EQ(layout.placeNear(text, -10, 500).index, 14u) << "below the last line: its start";
  const Place wrapEnd = layout.placeNear(text, 300, 5);
  EXPECT_EQ(wrapEnd.index, 10u);
  EXPECT_TRUE(wrapEnd.atLineEnd);
  // One line: Home and End go to the text's ends; Up and Down nowhere.
  EvenLayout one(100, 40, false);
  one.layout.follow(text, 5, false);
  EXPECT_EQ(one.layout.moved(text, 5, false, CaretMove::LineEnd)->index, text.size());
  EXPECT_EQ(one.layout.moved(text, 5, false, CaretMove::LineStart)->index, 0u);
  EXPECT_FALSE(one.layout.moved(text, 5, false, CaretMove::Up));
}

TEST(TextViewLayout, MarksThatTakeNoRoomNeverMakeALongRun) {
  // A letter under 100,000 accents: each 64 units a character, none with width.
  Layout layout;
  layout.setPen([](char32_t c, char32_t) { return c == U'a' ? 10.0f : 0.0f; }, 20);
  layout.setRoom(100, 40, false, 0);
  std::u16string text = u"a";
  text.append(100000, u'\u0301');
  layout.follow(text, text.size(), false);
  ASSERT_EQ(layout.runs().size(), 1u);
  EXPECT_LE(layout.runs()[0].end - layout.runs()[0].begin, Layout::kLongestRun + 64);
  layout.setRoom(100, 40, true, 0);
  layout.follow(text, text.size(), false);
  for (const Layout::Run& run : layout.runs()) EXPECT_LE(run.end - run.begin, Layout::kLongestRun);
}

TEST(TextViewLayout, AKeyInALongTextMeasuresOnlyAroundIt) {
  std::u16string text;
  while (text.size() < 100000) text += u"word 中文 ";
  for (const bool multiLine : {false, true}) {
    SCOPED_TRACE(multiLine ? "several lines" : "one line");
    EvenLayout even(400, 100, multiLine);
    std::u16string edited = text;
    even.layout.follow(edited, edited.size(), false);  // the first show measures it all once
    // At the end, in the middle, at the start, and again there.
    for (const size_t at : {edited.size(), edited.size() / 2, size_t{0}, size_t{1}}) {
      even.steps = 0;
      edited.insert(at, u"x");
      even.layout.edited(edited, at, 0, 1);
      even.layout.follow(edited, at + 1, false);
      EXPECT_LT(even.steps, 1000u) << "typed at " << at;
      EXPECT_LE(even.layout.runs().size(), 6u);
      for (const Layout::Run& run : even.layout.runs()) EXPECT_LE(run.end - run.begin, 60u);
    }
  }
}

}  // namespace
}  // namespace gx::test
