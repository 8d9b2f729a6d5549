/*
 * Checks how kit text is measured, laid out and edited. The measuring tests compare exact sizes,
 * which works because the fixed-advance measurer derives widths and heights from the font and the
 * characters alone. The editing tests focus a field or text view, then type, delete, paste or
 * press return through ui(), and compare the resulting text with what the delegate was asked.
 * KitInputTest also logs keyboard notifications in order, so a test can tell a keyboard that
 * stayed up from one that was hidden and shown again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/core/URLEncodeLayout.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/NotificationCenter.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextMeasurer.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::test {
namespace {

using kit::Font;
using kit::Rect;
using kit::Size;

// A width of 0 means no limit, and a line is 1.2 times the font size high. "abcdefgh" at size 10
// is 8 × 5 = 40 points on one line; a limit of 20 breaks it into two lines of four, hence 20 by
// 24.
TEST(KitTextMeasurer, WidthsLinesAndHeights) {
  kit::FixedAdvanceMeasurer m;
  struct Case {
    std::string text;
    double width;
    double size;
    Size expected;
  };
  const std::vector<Case> cases = {
      {"", 100, 10, {0, 0}},
      {"abcd", 0, 10, {20, 12}},            // ASCII: half an em each
      {"中文ab", 0, 10, {30, 12}},           // CJK: a whole em
      {"abcdefgh", 20, 10, {20, 24}},       // wraps at 20 points
      {"ab\ncd", 0, 10, {10, 24}},          // line feeds break
      {"中", 5, 10, {10, 12}},               // a too-wide character keeps a line of its own
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.boundingSize(c.text, c.width, Font::system(c.size)), c.expected) << c.text << " at " << c.width;
  }
  // Bold is a tenth wider than the regular font: 5.5 points instead of 5 for an ASCII character at
  // size 10.
  EXPECT_DOUBLE_EQ(m.lineWidth("ab", Font::bold(10)), 11);
}

TEST_F(KitTest, LabelSizesToFitOnOneLineOrWrapped) {
  kit::Label label(Rect(0, 0, 30, 10));
  label.setFont(Font::system(10));
  label.setText("abcdefgh");
  // A one-line label ignores its current width of 30 and grows to the 40 points the text needs.
  label.sizeToFit();
  EXPECT_EQ(label.frame(), Rect(0, 0, 40, 12));
  // Zero lines means no limit on lines, so from here the label's width decides where the text
  // wraps.
  label.setNumberOfLines(0);
  label.setWidth(20);
  label.sizeToFit();
  EXPECT_EQ(label.frame().size, (Size{20, 24}));
  label.setWidth(20);
  // Back on one line, the width of 20 no longer matters and the natural size is the full 40 points
  // again.
  label.setNumberOfLines(1);
  EXPECT_EQ(label.intrinsicContentSize(), (Size{40, 12}));
  // Attributed runs bring their own fonts; the tallest sets the line height.
  kit::AttributedText priced("¥12");
  // The range counts characters, not bytes, so a length of 1 covers the whole ¥. It is not ASCII
  // and takes a full em of 20; "12" keeps the label's size 10 and adds 10, giving 30. The height
  // is 1.2 × 20 = 24.
  priced.setFont(0, 1, Font::system(20));
  label.setAttributedText(priced);
  EXPECT_EQ(label.intrinsicContentSize(), (Size{30, 24}));
  // Plain text replaces the attributed runs, and an empty text collapses to nothing rather than to
  // one blank line.
  label.setText("");
  label.sizeToFit();
  EXPECT_EQ(label.frame().size, (Size{0, 0}));
}

TEST_F(KitTest, HeightWithTextMeasuresAnEmptyTextAsNoneAtThirteen) {
  // Both the text and the size of 0 are replaced here, so an empty string still reserves one line:
  // 13 × 1.2 = 15.6 points.
  EXPECT_EQ(URLEncode::getHeightWithText("", 100, 0), URLEncode::getHeightWithText("无", 100, 13));
  EXPECT_EQ(URLEncode::getHeightWithText("", 100, 0), 16);  // 15.6 rounded up
  EXPECT_EQ(URLEncode::getHeightWithText("abcdefgh", 20, 10), 24);
  EXPECT_EQ(URLEncode::getHeightWithText("abcdefgh", -5, 10), 12);  // a negative width does not wrap
}

// The text splits into two runs. The second carries no font of its own, which leaves its look to
// the label that shows it, and joining the runs gives back the original string. An empty price
// yields an empty result instead of a run without characters.
TEST(KitPriceAttribute, FontsTheFirstCharacterOnly) {
  kit::AttributedText t = URLEncode::getPriceAttribute("¥12.50", Font::system(20));
  ASSERT_EQ(t.runs().size(), 2u);
  EXPECT_EQ(t.runs()[0].text, "¥");
  EXPECT_TRUE(t.runs()[0].hasFont);
  EXPECT_EQ(t.runs()[0].font, Font::system(20));
  EXPECT_EQ(t.runs()[1].text, "12.50");
  EXPECT_FALSE(t.runs()[1].hasFont);
  EXPECT_EQ(t.string(), "¥12.50");
  EXPECT_TRUE(URLEncode::getPriceAttribute("", Font::system(20)).empty());
}

// Logs keyboard notifications as "show <height>" and "hide" in the order they arrive.
class KitInputTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    shows = Host::get().notifications().addObserver(notification::kKeyboardWillShow, [this](const Notification& n) {
      events.push_back("show " + n.payload.at("height"));
    });
    hides = Host::get().notifications().addObserver(notification::kKeyboardWillHide,
                                                    [this](const Notification&) { events.push_back("hide"); });
  }
  // The observers capture this fixture, so they must be removed before it is destroyed; a later
  // notification would otherwise write to a dead events vector.
  void TearDown() override {
    Host::get().notifications().removeObserver(shows);
    Host::get().notifications().removeObserver(hides);
    KitTest::TearDown();
  }
  std::vector<std::string> events;
  NotificationCenter::Token shows = 0;
  NotificationCenter::Token hides = 0;
};

TEST_F(KitInputTest, ShouldChangeFalseLeavesTheTextAndReturnReachesShouldReturn) {
  auto form = add(game(), Rect(0, 0, 300, 200));
  auto phone = add<kit::TextField>(*form, Rect(10, 10, 200, 30));
  std::vector<std::string> asked;
  phone->delegate.shouldChangeCharacters = [&](kit::TextField& f, kit::TextRange r, const std::string& s) {
    // Logged as location+length:replacement, counted in characters. "2+0:89" inserts at the end,
    // and "1+1:" deletes the second character.
    asked.push_back(std::to_string(r.location) + "+" + std::to_string(r.length) + ":" + s);
    // The length the text would have after the change: what is there, less what is replaced, plus
    // what comes in. Typing "89" after "13" gives 2 - 0 + 2 = 4, which is over 3.
    return kit::utf8Length(f.text()) - r.length + kit::utf8Length(s) <= 3;
  };
  int returns = 0;
  phone->delegate.shouldReturn = [&](kit::TextField&) {
    ++returns;
    // Returning false keeps the return key from ending the edit, so kEditingDidEndOnExit does not
    // fire until this handler is cleared below.
    return false;
  };
  int exits = 0;
  phone->addTarget(kit::ControlEvent::kEditingDidEndOnExit, [&](kit::Control&) { ++exits; });

  ui().tap({20, 20});
  ASSERT_TRUE(phone->isFirstResponder());
  ui().typeText("13");
  ui().typeText("89");  // would make four: refused
  EXPECT_EQ(phone->text(), "13");
  ui().deleteBackward();
  ui().typeText("9");
  EXPECT_EQ(phone->text(), "19");
  EXPECT_EQ(asked, (std::vector<std::string>{"0+0:13", "2+0:89", "1+1:", "1+0:9"}));
  ui().pressReturn();
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(exits, 0);
  phone->delegate.shouldReturn = nullptr;
  ui().pressReturn();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(phone->text(), "19");
}

// A paste is what the field's keyboard could type of the text, on one line,
// asked as one change: a phone field takes the digits, a length limit refuses
// it whole, a secure field takes it, a text view keeps its lines.
TEST_F(KitInputTest, APasteIsWhatTheKeyboardCouldTypeAskedAsOneChange) {
  auto form = add(game(), Rect(0, 0, 300, 300));
  auto phone = add<kit::TextField>(*form, Rect(10, 10, 200, 30));
  phone->setKeyboardType(kit::KeyboardType::kPhonePad);
  auto amount = add<kit::TextField>(*form, Rect(10, 50, 200, 30));
  amount->setKeyboardType(kit::KeyboardType::kDecimalPad);
  auto code = add<kit::TextField>(*form, Rect(10, 90, 200, 30));
  std::vector<std::string> asked;
  // Sees the paste after line breaks have been replaced, as one string: "ABC\r\nDE" arrives as
  // "ABC DE", the CR LF pair having become a single space.
  code->delegate.shouldChangeCharacters = [&](kit::TextField& f, kit::TextRange r, const std::string& s) {
    asked.push_back(s);
    // "ABC DE" makes exactly 6 and passes. "FGH" on top of it would make 6 - 0 + 3 = 9, so none of
    // its characters go in.
    return kit::utf8Length(f.text()) - r.length + kit::utf8Length(s) <= 6;
  };
  auto pwd = add<kit::TextField>(*form, Rect(10, 130, 200, 30));
  pwd->setSecureTextEntry(true);
  auto comment = add<kit::TextView>(*form, Rect(10, 170, 200, 60));
  struct Case {
    std::shared_ptr<kit::View> into;
    // The phone pad drops the plus, spaces, hyphen, line break and 号, and the remaining digits
    // follow the "1" already there. The decimal pad also keeps the point.
    std::string pasted, before, after;
  } cases[] = {
      {phone, "+86 138-0013\n8000 号", "1", "18613800138000"},
      {amount, "¥12.50 元", "", "12.50"},
      {code, "ABC\r\nDE", "", "ABC DE"},
      {code, "FGH", "ABC DE", "ABC DE"},  // seven: refused whole
      {pwd, "pw 123456", "", "pw 123456"},
      {comment, "一\n二", "x", "x一\n二"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    ASSERT_TRUE(c.into->becomeFirstResponder());
    if (auto* field = dynamic_cast<kit::TextField*>(c.into.get())) {
      // A field that already holds text is left alone, so the second row for the code field builds
      // on what the first one pasted. Those two rows must stay in this order.
      if (!c.before.empty() && field->text().empty()) field->setText(c.before);
      ui().paste(c.pasted);
      EXPECT_EQ(field->text(), c.after);
    } else if (auto* view = dynamic_cast<kit::TextView*>(c.into.get())) {
      view->setText(c.before);
      ui().paste(c.pasted);
      EXPECT_EQ(view->text(), c.after);
    }
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"ABC DE", "FGH"}));
  // The length is in characters; a dot takes three bytes in UTF-8, so the byte count would be
  // larger.
  EXPECT_EQ(kit::utf8Length(pwd->displayedText()), 9u) << "dots, as typed";
}

TEST_F(KitInputTest, FirstResponderShowsTheKeyboardOnceAndEndingEditingHidesIt) {
  auto form = add(game(), Rect(0, 0, 300, 200));
  auto name = add<kit::TextField>(*form, Rect(10, 10, 200, 30));
  auto pwd = add<kit::TextField>(*form, Rect(10, 50, 200, 30));
  pwd->setSecureTextEntry(true);
  std::vector<std::string> ends;
  name->delegate.didEndEditing = [&](kit::TextField&) { ends.push_back("name"); };
  pwd->delegate.didEndEditing = [&](kit::TextField&) { ends.push_back("pwd"); };

  EXPECT_TRUE(name->becomeFirstResponder());
  // Asking again while already first responder succeeds without a second show notification.
  EXPECT_TRUE(name->becomeFirstResponder());
  EXPECT_TRUE(pwd->becomeFirstResponder());  // moving between fields keeps the keyboard up
  EXPECT_EQ(events, (std::vector<std::string>{"show 162"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"name"}));
  ui().typeText("abc");
  EXPECT_EQ(pwd->displayedText(), "\u2022\u2022\u2022");

  // Called on the form, yet it ends the password field inside it: endEditing looks for the first
  // responder among the descendants.
  EXPECT_TRUE(form->endEditing(true));
  EXPECT_FALSE(pwd->isFirstResponder());
  EXPECT_EQ(ui().firstResponder(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"show 162", "hide"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"name", "pwd"}));
  EXPECT_TRUE(form->endEditing(true));  // nothing left to end
  EXPECT_EQ(events.size(), 2u);

  // A field refusing to begin stays out; one outside a window cannot begin.
  name->delegate.shouldBeginEditing = [](kit::TextField&) { return false; };
  EXPECT_FALSE(name->becomeFirstResponder());
  // Never added to a window, so it has no screen to be edited on, and no keyboard notification is
  // sent.
  kit::TextField loose(Rect(0, 0, 10, 10));
  EXPECT_FALSE(loose.becomeFirstResponder());
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(KitInputTest, TextViewTakesMarkedTextAndAReturnThroughItsDelegate) {
  auto bar = add<kit::TextView>(game(), Rect(0, 200, 300, 40));
  std::vector<std::string> asked;
  int changes = 0;
  bar->delegate.shouldChangeText = [&](kit::TextView&, kit::TextRange r, const std::string& s) {
    asked.push_back(std::to_string(r.location) + "+" + std::to_string(r.length) + ":" + s);
    return s != "\n";  // the return key sends instead of breaking the line
  };
  bar->delegate.didChange = [&](kit::TextView&) { ++changes; };
  ASSERT_TRUE(bar->becomeFirstResponder());
  ui().typeText("hi");
  // Marked text is provisional input. It appears in the text and counts as a change, but the
  // delegate is not asked about it, so it is absent from the log below.
  ui().setMarkedText("ni");
  EXPECT_EQ(bar->text(), "hini");
  ASSERT_TRUE(bar->markedRange().has_value());
  EXPECT_EQ(*bar->markedRange(), (kit::TextRange{2, 2}));
  ui().typeText("你");  // the input method commits its choice over the marked text
  EXPECT_EQ(bar->text(), "hi你");
  EXPECT_FALSE(bar->markedRange().has_value());
  ui().pressReturn();
  EXPECT_EQ(bar->text(), "hi你");
  // The commit replaces the two marked characters, hence "2+2:你". The refused return is asked
  // about but changes nothing, so the change count stays at 3.
  EXPECT_EQ(asked, (std::vector<std::string>{"0+0:hi", "2+2:你", "3+0:\n"}));
  EXPECT_EQ(changes, 3);  // typing, marking, committing
  // With a selection, deleting backward removes the selected "hi" rather than the one character
  // before the caret.
  bar->setSelectedRange({0, 2});
  ui().deleteBackward();
  EXPECT_EQ(bar->text(), "你");
  // Once editing is off, typed text is dropped.
  bar->setEditable(false);
  ui().typeText("x");
  EXPECT_EQ(bar->text(), "你");
  bar->removeFromSuperview();  // leaving the screen takes the keyboard with it
  EXPECT_EQ(events, (std::vector<std::string>{"show 162", "hide"}));
}

}  // namespace
}  // namespace vx::test
