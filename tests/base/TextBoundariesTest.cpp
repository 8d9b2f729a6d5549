// Characters as a reader counts them, walked both ways over UTF-16, and where
// lines may break.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/TextBoundaries.h"

using namespace gx;

namespace {

// The boundaries walking forward from 0, and backward from the end.
std::vector<size_t> forward(const std::u16string& text) {
  std::vector<size_t> out{0};
  // The loop relies on every call moving forward; a boundary equal to i would keep it running for
  // ever.
  for (size_t i = 0; i < text.size();) out.push_back(i = StringUtils::nextCharacterBoundary(text, i));
  return out;
}
std::vector<size_t> backward(const std::u16string& text) {
  std::vector<size_t> out{text.size()};
  // Inserting at the front keeps the list ascending, so both directions can be compared with the
  // same expected offsets.
  for (size_t i = text.size(); i > 0;) out.insert(out.begin(), i = StringUtils::previousCharacterBoundary(text, i));
  return out;
}

// Offsets count UTF-16 units. The family is three surrogate pairs and two joiners, 3 * 2 + 2 = 8
// units, and the full stop ends at 9. Flags are the hard case backwards: regional indicators pair
// up from the start of their run, so four of them must split as 4 + 4 units.
TEST(TextBoundaries, AWholeCharacterEitherWay) {
  const struct {
    const char* what;
    std::u16string text;
    std::vector<size_t> boundaries;
  } cases[] = {
      {"letters", u"ab", {0, 1, 2}},
      {"an accent on its letter", u"e\u0301x", {0, 2, 3}},
      {"Chinese", u"中文", {0, 1, 2}},
      {"an emoji (a surrogate pair)", u"a\U0001F600b", {0, 1, 3, 4}},
      {"a skin tone", u"\U0001F44D\U0001F3FD!", {0, 4, 5}},
      {"a family joined by ZWJ", u"\U0001F468\u200D\U0001F469\u200D\U0001F467.", {0, 8, 9}},
      {"two flags", u"\U0001F1E8\U0001F1F3\U0001F1FA\U0001F1F8", {0, 4, 8}},
      {"a keycap", u"1\uFE0F\u20E3x", {0, 3, 4}},
      {"CR LF", u"a\r\nb", {0, 1, 3, 4}},
      {"a lone surrogate", u"a\xD800" u"b", {0, 1, 2, 3}},
      {"empty", u"", {0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forward(c.text), c.boundaries) << c.what;
    EXPECT_EQ(backward(c.text), c.boundaries) << c.what;
  }
  // Past the end: the end.
  EXPECT_EQ(StringUtils::nextCharacterBoundary(u"ab", 7), 2u);
  // A start past the end is first pulled back to 2, and the step back from there gives 1.
  EXPECT_EQ(StringUtils::previousCharacterBoundary(u"ab", 7), 1u);
}

TEST(TextBoundaries, AHostileRunOfMarksIsCutIntoPieces) {
  std::u16string marks = u"a";
  marks.append(100000, u'\u0301');
  // One character is limited to 64 units, so the time for a step stays bounded however many marks
  // follow. Forwards the cut is exact; backwards the test asks just for progress of 1 to 64 units.
  EXPECT_EQ(StringUtils::nextCharacterBoundary(marks, 0), 64u);
  const size_t back = StringUtils::previousCharacterBoundary(marks, marks.size());
  EXPECT_LT(back, marks.size());
  EXPECT_GE(back, marks.size() - 64);
  // A real family of four with skin tones is still one character.
  const std::u16string family =
      u"\U0001F468\U0001F3FB\u200D\U0001F469\U0001F3FC\u200D\U0001F467\U0001F3FD\u200D\U0001F466\U0001F3FE";
  // Four people of 4 units each and three joiners make 19 units, well below the limit.
  EXPECT_EQ(StringUtils::nextCharacterBoundary(family, 0), family.size());
}

// The order of the pair matters: a break is allowed after a blank but not before one, so a run of
// blanks stays with the text ahead of it and the break falls after its last blank.
TEST(TextBoundaries, LinesBreakAfterBlanksAndAroundChineseCharacters) {
  const struct {
    char32_t before, after;
    bool breaks;
  } cases[] = {{U'a', U'b', false}, {U' ', U'b', true},   {U'a', U' ', false}, {U' ', U' ', false},
               {U'中', U'文', true}, {U'a', U'中', true},  {U'中', U'a', true}, {U'中', U' ', false},
               {U'\t', U'x', true}, {U'.', U'a', false}};
  for (const auto& c : cases) {
    EXPECT_EQ(StringUtils::lineMayBreakBetween(c.before, c.after), c.breaks)
        << static_cast<unsigned>(c.before) << " " << static_cast<unsigned>(c.after);
  }
}

}  // namespace
