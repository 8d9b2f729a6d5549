// Text as a desktop player edits it in the kit's fields: lines that wrap
// between words, a caret the keys and a tap move over whole characters,
// typing filtered by the field's keyboard, and long texts that show their end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/TextClusters.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextLayout.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::test {
namespace {

using kit::CaretMove;
using kit::Font;
using kit::Rect;
using kit::TextRange;

// The lines of a text laid out in the fixed-advance font of size 10: ASCII is
// 5 points wide, Chinese 10.
std::vector<std::string> wrapped(const std::string& text, double width) {
  const kit::TextLayout layout(kit::utf8ToCodePoints(text), Font::system(10), kit::FixedAdvanceMeasurer(), width, 0);
  std::vector<std::string> lines;
  for (const auto& line : layout.lines()) lines.push_back(kit::codePointsToUtf8(layout.text().substr(line.start, line.end - line.start)));
  return lines;
}

const std::string kThumbTone = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD";  // a thumbs-up with a skin tone
const std::string kFlag = "\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3";       // two regional indicators
const std::string kAcute = "e\xCC\x81";                             // e and a combining accent

TEST(KitTextLayout, LinesBreakBetweenWordsAndBetweenChineseCharacters) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string text;
    double width;
    Lines lines;
  } cases[] = {
      {"word14 word15 word16", 40, {"word14 ", "word15 ", "word16"}},  // never "wo|rd15"
      {"aaa bbb ccc", 40, {"aaa bbb ", "ccc"}},                        // spaces stay at the line's end
      {"中文中文中文", 25, {"中文", "中文", "中文"}},                      // any two Chinese characters
      {"ab中文cdef", 25, {"ab中", "文", "cdef"}},                      // beside a Chinese character
      {"abcdefghij", 20, {"abcd", "efgh", "ij"}},                      // a word longer than the line
      {"a bcdefghij", 20, {"a ", "bcde", "fghi", "j"}},
      {kThumbTone + kThumbTone, 25, {kThumbTone, kThumbTone}},         // an emoji with its tone stays whole
      {"a\nb\n", 0, {"a", "b", ""}},                                   // line feeds, and the line after the last
      {"a\r\nb", 100, {"a", "b"}},
      {"", 100, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapped(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(KitTextLayout, CaretsStandBetweenWholeCharacters) {
  // a, 中, a thumbs-up with its tone, a flag, an accented e: five characters.
  const std::u32string text = kit::utf8ToCodePoints("a中" + kThumbTone + kFlag + kAcute);
  std::vector<std::size_t> right{0}, left{text.size()};
  while (right.back() < text.size()) right.push_back(kit::clusterEnd(text, right.back()));
  while (left.back() > 0) left.push_back(kit::clusterStart(text, left.back()));
  EXPECT_EQ(right, (std::vector<std::size_t>{0, 1, 2, 4, 6, 8}));
  EXPECT_EQ(left, (std::vector<std::size_t>{8, 6, 4, 2, 1, 0}));
  EXPECT_EQ(kit::clusterBoundary(text, 3), 2u) << "inside the thumbs-up";
  EXPECT_EQ(kit::clusterBoundary(text, 5), 4u) << "between a flag's indicators";
  // Joined emoji (a family) move as one.
  const std::u32string family = kit::utf8ToCodePoints("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9x");
  EXPECT_EQ(kit::clusterEnd(family, 0), 3u);
  EXPECT_EQ(kit::clusterStart(family, 3), 0u);
}

class KitTextEditingTest : public KitTest {
 protected:
  std::shared_ptr<kit::TextField> field(kit::KeyboardType type = kit::KeyboardType::kDefault) {
    auto f = add<kit::TextField>(game(), Rect(10, 10, 100, 30));
    f->setFont(Font::system(10));
    f->setKeyboardType(type);
    EXPECT_TRUE(f->becomeFirstResponder());
    return f;
  }
};

// What a field's keyboard could type goes in, typed or pasted alike: a phone
// or number pad digits, a decimal pad digits and one point; an input method
// composes nothing on a pad; the delegate's limit is asked the same.
TEST_F(KitTextEditingTest, TypedTextGoesThroughTheFieldsKeyboardAsAPasteDoes) {
  using kit::KeyboardType;
  const struct {
    KeyboardType type;
    std::string before, typed, after;
  } cases[] = {
      {KeyboardType::kPhonePad, "", "abc138", "138"},
      {KeyboardType::kPhonePad, "138", "-0013 8000", "13800138000"},
      {KeyboardType::kNumberPad, "", "6a0b6一1", "6061"},
      {KeyboardType::kDecimalPad, "", "1.2.3", "1.23"},
      {KeyboardType::kDecimalPad, "1.", "5.5", "1.55"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    for (bool paste : {false, true}) {
      auto f = field(c.type);
      f->setText(c.before);
      if (paste) ui().paste(c.typed);
      else for (char32_t ch : kit::utf8ToCodePoints(c.typed)) ui().typeText(kit::codePointsToUtf8(std::u32string(1, ch)));
      EXPECT_EQ(f->text(), c.after) << (paste ? "pasted" : "typed");
      f->removeFromSuperview();
    }
  }
  // A phone field takes no composition, and its commit brings no letters.
  auto phone = field(KeyboardType::kPhonePad);
  ui().setMarkedText("ni");
  EXPECT_EQ(phone->markedText(), "");
  ui().typeText("你");
  EXPECT_EQ(phone->text(), "");
  // The limit asked of typing sees only what the keyboard lets in.
  std::vector<std::string> asked;
  phone->delegate.shouldChangeCharacters = [&](kit::TextField& f, TextRange r, const std::string& s) {
    asked.push_back(s);
    return kit::utf8Length(f.text()) - r.length + kit::utf8Length(s) <= 11;
  };
  ui().typeText("a1");
  ui().typeText("b");
  ui().paste("1380013800099");
  EXPECT_EQ(asked, (std::vector<std::string>{"1", "1380013800099"}));
  EXPECT_EQ(phone->text(), "1");
}

// Left and Right go by whole characters, Home and End to the ends; typing,
// pasting, Backspace and Delete act at the caret.
TEST_F(KitTextEditingTest, TheCaretMovesByWholeCharactersAndEditsWhereItStands) {
  auto f = field();
  ui().typeText("a中" + kThumbTone + "z");
  ui().moveCaret(CaretMove::kLeft);
  ui().moveCaret(CaretMove::kLeft);
  EXPECT_EQ(f->selectedRange(), (TextRange{2, 0})) << "past the thumbs-up in one step";
  ui().typeText("x");
  EXPECT_EQ(f->text(), "a中x" + kThumbTone + "z");
  ui().deleteForward();
  EXPECT_EQ(f->text(), "a中xz") << "Delete takes the whole emoji after the caret";
  ui().moveCaret(CaretMove::kLineStart);
  ui().deleteBackward();
  EXPECT_EQ(f->text(), "a中xz") << "nothing before the start";
  ui().moveCaret(CaretMove::kRight);
  ui().paste("12");
  EXPECT_EQ(f->text(), "a12中xz");
  ui().moveCaret(CaretMove::kUp);
  EXPECT_EQ(f->selectedRange(), (TextRange{3, 0})) << "a field of one line has no line above";
  ui().moveCaret(CaretMove::kLineEnd);
  ui().deleteBackward();
  ui().moveCaret(CaretMove::kRight);
  EXPECT_EQ(f->text(), "a12中x");
  EXPECT_EQ(f->selectedRange(), (TextRange{5, 0}));
  // A composition shows at the caret and goes in there.
  ui().moveCaret(CaretMove::kLineStart);
  ui().setMarkedText("ni");
  EXPECT_EQ(f->shownText().text, "nia12中x");
  ui().typeText("你");
  EXPECT_EQ(f->text(), "你a12中x");
}

// A tap places the caret between the characters nearest it, as they show.
TEST_F(KitTextEditingTest, ATapPlacesTheCaretWhereTheTextShows) {
  auto f = field();
  f->resignFirstResponder();
  f->setText("abcdefgh");  // 5 points a letter from x = 10 on screen
  ui().tap({10 + 12, 20});
  EXPECT_TRUE(f->isFirstResponder());
  EXPECT_EQ(f->selectedRange(), (TextRange{2, 0}));
  ui().tap({10 + 14, 20});
  EXPECT_EQ(f->selectedRange(), (TextRange{3, 0}));
  ui().tap({10 + 90, 20});
  EXPECT_EQ(f->selectedRange(), (TextRange{8, 0})) << "past the end";
  ui().typeText("!");
  EXPECT_EQ(f->text(), "abcdefgh!");
}

// A field holding 99,991 characters shows only what fits it, around the
// caret: its end after typing, its start once the caret goes home, and a tap
// lands on what shows.
TEST_F(KitTextEditingTest, AFieldOfAnyLengthShowsTheCaretsPartOnly) {
  auto f = field();
  std::string text;
  for (int i = 0; i < 9999; ++i) text += "0123456789";
  ui().paste(text);
  ui().typeText("X");
  kit::TextField::ShownText shown = f->shownText();
  EXPECT_LE(kit::utf8Length(shown.text), 22u) << "100 points of 5-point characters, and the two cut at its edges";
  EXPECT_EQ(shown.text.back(), 'X');
  EXPECT_GE(shown.caretX, 100 - kit::kCaretWidth - 5) << "at the field's right end";
  EXPECT_LE(shown.caretX, 100 - kit::kCaretWidth);
  ui().moveCaret(CaretMove::kLineStart);
  shown = f->shownText();
  EXPECT_EQ(shown.text.substr(0, 10), "0123456789");
  EXPECT_DOUBLE_EQ(shown.caretX, 0);
  ui().tap({10 + 26, 20});
  EXPECT_EQ(f->selectedRange(), (TextRange{5, 0}));
  // Unfocused, it shows from its start.
  ui().moveCaret(CaretMove::kLineEnd);
  f->resignFirstResponder();
  EXPECT_EQ(f->shownText().text.substr(0, 3), "012");
}

// Typing and pasting bring a field to 100,000 characters and no further, cut
// between whole characters; the return key is still heard there.
TEST_F(KitTextEditingTest, TypingAndPastingStopAtAHundredThousandCharacters) {
  const std::string full(kit::kMaxTextLength - 1, 'x');
  auto f = field();
  f->setText(full);
  ui().paste("ab");
  EXPECT_EQ(kit::utf8Length(f->text()), kit::kMaxTextLength);
  EXPECT_EQ(f->text().back(), 'a');
  ui().typeText("c");
  ui().moveCaret(CaretMove::kLineStart);
  ui().deleteForward();
  ui().paste(kThumbTone + "d");  // the emoji does not fit whole in one place: nothing of it
  EXPECT_EQ(f->text().substr(0, 2), "xx");
  EXPECT_EQ(kit::utf8Length(f->text()), kit::kMaxTextLength - 1);

  auto v = add<kit::TextView>(game(), Rect(0, 100, 300, 40));
  ASSERT_TRUE(v->becomeFirstResponder());
  std::vector<std::string> asked;
  v->delegate.shouldChangeText = [&](kit::TextView&, TextRange, const std::string& s) {
    asked.push_back(s.size() > 8 ? "long" : s);
    return s != "\n";
  };
  ui().paste(full + "中文");
  EXPECT_EQ(kit::utf8Length(v->text()), kit::kMaxTextLength);
  ui().typeText("z");
  ui().pressReturn();
  EXPECT_EQ(asked, (std::vector<std::string>{"long", "\n"}));
  EXPECT_EQ(kit::codePointsToUtf8(kit::utf8ToCodePoints(v->text()).substr(kit::kMaxTextLength - 1)), "中");
}

class KitTextViewEditingTest : public KitTextEditingTest {
 protected:
  // Lines 20 points wide inside the padding, 12 high, 3 apart: two lines show.
  std::shared_ptr<kit::TextView> view() {
    auto v = add<kit::TextView>(game(), Rect(0, 100, 30, 27));
    v->setFont(Font::system(10));
    v->setTextContainerInset(kit::EdgeInsets{});
    v->setLineSpacing(3);
    EXPECT_TRUE(v->becomeFirstResponder());
    return v;
  }
};

// Up and Down go a line and keep their column; Home and End keep to the line;
// the view scrolls to keep the caret's line whole in sight.
TEST_F(KitTextViewEditingTest, UpAndDownGoByLineAndTheScrollFollowsTheCaret) {
  auto v = view();
  ui().typeText("abcd efgh ij klmn");  // lines "abcd ", "efgh ", "ij ", "klmn"
  ASSERT_EQ(v->textLayout().lines().size(), 4u);
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 2 * 15.0) << "the last two lines show";
  ui().moveCaret(CaretMove::kUp);  // from the end of "klmn", column 20
  EXPECT_EQ(v->selectedRange().location, 12u) << "the end of \"ij \"";
  ui().moveCaret(CaretMove::kUp);
  EXPECT_EQ(v->selectedRange().location, 9u) << "back in column 20, before the space that wraps";
  ui().moveCaret(CaretMove::kUp);
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 0) << "the first line in sight";
  ui().moveCaret(CaretMove::kLineEnd);
  EXPECT_EQ(v->selectedRange().location, 4u);
  ui().moveCaret(CaretMove::kDown);
  ui().moveCaret(CaretMove::kLineStart);
  EXPECT_EQ(v->selectedRange().location, 5u);
  ui().moveCaret(CaretMove::kUp);
  ui().moveCaret(CaretMove::kUp);
  EXPECT_EQ(v->selectedRange().location, 0u) << "above the first line: the start";
  ui().typeText("中");
  EXPECT_EQ(v->text(), "中abcd efgh ij klmn");
  ui().deleteForward();
  EXPECT_EQ(v->text(), "中bcd efgh ij klmn");
  // A tap on the third line ("efgh "), the view scrolled down to it: nearer
  // the e's right than the f's.
  v->setContentOffset({0, 15});
  ui().tap({5 + 7, 100 + 15 + 5});
  EXPECT_EQ(v->selectedRange().location, 6u);
  EXPECT_DOUBLE_EQ(v->contentOffset().y, 15);
}

// A comment of nearly 100,000 characters: the caret's lines show at its end and the
// view's content is all of it; a key goes in at the caret.
TEST_F(KitTextViewEditingTest, AHundredThousandCharactersShowTheirEnd) {
  auto v = view();
  std::string text;
  for (int i = 0; i < 19990; ++i) text += "word ";
  ui().paste(text);
  ui().typeText("end");
  const kit::TextLayout& layout = v->textLayout();
  EXPECT_EQ(layout.lines().size(), 19991u);
  EXPECT_DOUBLE_EQ(v->contentSize().height, layout.height());
  EXPECT_DOUBLE_EQ(v->contentOffset().y, v->contentSize().height - v->height());
  const Rect caret = v->caretRect();
  EXPECT_GE(caret.minY(), v->contentOffset().y);
  EXPECT_LE(caret.maxY(), v->contentOffset().y + v->height());
  ui().moveCaret(CaretMove::kLineStart);
  ui().typeText("the ");
  EXPECT_EQ(v->text().substr(v->text().size() - 12), "word the end");
}

// A delegate that lets the field or view go while the keys move the caret or
// a tap begins editing leaves nothing behind that is touched.
TEST_F(KitTextViewEditingTest, ADelegateMayLetTheInputGoWhileTheCaretMoves) {
  auto v = view();
  ui().typeText("ab\ncd");
  v->delegate.didChangeSelection = [&](kit::TextView& self) { self.removeFromSuperview(); };
  std::weak_ptr<kit::TextView> weak = v;
  v.reset();
  ui().moveCaret(CaretMove::kUp);
  EXPECT_TRUE(weak.expired());

  auto f = add<kit::TextField>(game(), Rect(10, 10, 100, 30));
  f->setText("abc");
  f->addTarget(kit::ControlEvent::kEditingDidBegin, [](kit::Control& self) { self.removeFromSuperview(); });
  std::weak_ptr<kit::TextField> gone = f;
  f.reset();
  ui().tap({20, 20});
  EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace vx::test
