// The text view model under the edit box: the mapping tables, the maximum
// length in UTF-16 units with compositions, attachments, untouched repeats,
// return in either view kind, replacing the view on a mode change, and the
// placeholder forwarding of plain and labelled multi-line views.
#include <string>
#include <vector>

#include "EditBoxFixture.h"

namespace gx::test {
namespace {

using Kind = ui::TextInputView::Kind;

::testing::AssertionResult sameColour(const std::optional<Color4F>& got, const Color4F& want) {
  // An empty optional fails here first, which keeps the dereferences below valid and reports a
  // colour that was never set as a failure.
  if (!got) return ::testing::AssertionFailure() << "no colour";
  // Exact float comparison is good enough because the colours used here have components of 0 or 1,
  // and bytes 0 and 255 divide to those values without rounding.
  if (got->r == want.r && got->g == want.g && got->b == want.b && got->a == want.a) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << got->r << "," << got->g << "," << got->b << "," << got->a;
}

TEST_F(EditBoxTest, MappingTablesReachTheView) {
  // which: 'm' input mode (kind, keyboard type), 'f' input flag (secure,
  // autocorrection, autocapitalisation), 'r' return type (return key type).
  struct Row {
    // Selects both the setter to call and the meaning of a, b and c; columns that a kind of row
    // doesn't use are left at 0.
    char which;
    int value;
    int a, b, c;
  };
  const int M = 1, S = 0;  // multi-line, single-line
  // Mode 42 and return type 9 lie outside the named values and pin the fallback: a single-line
  // view with keyboard type 0, and return key type 0. Reading one row: {'f', 2, 0, 0, 1} means
  // flag 2 gives no secure entry, autocorrection 0 and autocapitalisation 1.
  const std::vector<Row> rows = {
      {'m', 0, M, 0, 0}, {'m', 1, S, 7, 0}, {'m', 2, S, 8, 0}, {'m', 3, S, 5, 0},
      {'m', 4, S, 3, 0}, {'m', 5, S, 8, 0}, {'m', 6, S, 0, 0}, {'m', 42, S, 0, 0},
      {'f', 0, 1, 0, 0}, {'f', 1, 0, 1, 0}, {'f', 2, 0, 0, 1}, {'f', 3, 0, 0, 2},
      {'f', 4, 0, 0, 3}, {'f', 5, 0, 0, 0},
      {'r', 0, 0, 0, 0}, {'r', 1, 9, 0, 0}, {'r', 2, 7, 0, 0}, {'r', 3, 6, 0, 0},
      {'r', 4, 1, 0, 0}, {'r', 5, 4, 0, 0}, {'r', 9, 0, 0, 0},
  };
  for (const Row& row : rows) {
    // Each row gets its own box, so a setting left by the previous row can't make this one pass.
    ui::EditBox* b = box();
    ui::TextInputView* v = nullptr;
    switch (row.which) {
      case 'm':
        b->setInputMode(static_cast<ui::EditBox::InputMode>(row.value));
        // Fetched after the mode is set, because a mode that changes the view kind replaces the
        // view and a pointer taken earlier would be the old one.
        v = view(b);
        EXPECT_EQ(v->getKind() == Kind::MultiLine, row.a == M) << "mode " << row.value;
        EXPECT_EQ(v->getKeyboardType(), row.b) << "mode " << row.value;
        break;
      case 'f':
        // A fresh view: flags change only their own property.
        b->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
        b->setInputFlag(static_cast<ui::EditBox::InputFlag>(row.value));
        v = view(b);
        EXPECT_EQ(v->ccui_secureTextEntry(), row.a == 1) << "flag " << row.value;
        EXPECT_EQ(v->getAutocorrectionType(), row.b) << "flag " << row.value;
        EXPECT_EQ(v->getAutocapitalizationType(), row.c) << "flag " << row.value;
        break;
      default:
        b->setReturnType(static_cast<ui::EditBox::KeyboardReturnType>(row.value));
        EXPECT_EQ(view(b)->getReturnKeyType(), row.a) << "return " << row.value;
        break;
    }
    // The box was put in the scene when it was made, so it is taken out again before the next row
    // adds another.
    scene->removeChild(b);
  }
}

TEST_F(EditBoxTest, MaximumLengthRefusesTypingAndPastesAndWaitsForCompositions) {
  ui::EditBox* b = box();
  b->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
  b->setMaxLength(3);
  b->registerScriptEditBoxHandler(7);
  b->openKeyboard();
  ui::TextInputView* v = view(b);
  // The first three letters fill the limit of 3; "d" would make four and is dropped, leaving the
  // text as it was.
  for (const char* letter : {"a", "b", "c", "d"}) v->insertText(letter);
  EXPECT_EQ(v->ccui_text(), u"abc") << "the fourth character is refused";

  // Emptied first so that the paste has all three units free. The empty result then shows that an
  // oversized paste is not shortened to "abc".
  v->ccui_setText(u"");
  v->paste("abcdef");
  EXPECT_EQ(v->ccui_text(), u"") << "a paste too long is refused whole";

  v->insertText("ab");
  // The typing above has already sent events; clearing them leaves names() with what the
  // composition causes and nothing else.
  script->events.clear();
  // Two committed units plus three marked ones make five, over the limit of 3. The limit has to
  // wait, since cutting marked text would break an input method in mid-composition.
  v->setMarkedText("cde");
  EXPECT_EQ(v->ccui_text(), u"abcde") << "a composition is not cut";
  EXPECT_TRUE(names().empty()) << "nor reported";
  // Ending the composition applies the limit: "abcde" keeps its first three units, and the cut and
  // the commit together send a single "changed".
  v->unmarkText();
  EXPECT_EQ(v->ccui_text(), u"abc") << "committed, it is cut to the limit";
  EXPECT_EQ(names(), std::vector<std::string>{"changed"});
  EXPECT_STREQ(b->getText(), "abc");

  // Counted in UTF-16 units: an emoji takes two of the three.
  v->ccui_setText(u"");
  // The emoji is four bytes in UTF-8 but two units in UTF-16. With "x" the count reaches 3, so "y"
  // would be the fourth unit and is refused.
  v->insertText("\xf0\x9f\x98\x80");
  v->insertText("x");
  v->insertText("y");
  EXPECT_EQ(v->ccui_text(), u"\U0001F600x");
}

TEST_F(EditBoxTest, AttachmentCharactersAreNotReportedAsText) {
  ui::EditBox* b = box();
  // U+FFFC is the object replacement character, which stands in text where an attachment sits.
  // Both are dropped from the reported text, the one in the middle as well as the one at the end.
  view(b)->ccui_setText(u"a\uFFFCb\uFFFC");
  EXPECT_STREQ(b->getText(), "ab");
}

TEST_F(EditBoxTest, TheSameTextTwiceLeavesTheViewUntouched) {
  ui::EditBox* b = box();
  b->setText("same");
  // The counter is read after the first setText, so the check below sees just the writes made by
  // the repeated call.
  const int writes = view(b)->getTextWrites();
  b->setText("same");
  EXPECT_EQ(view(b)->getTextWrites(), writes);
  b->setText("other");
  // Greater-than rather than an exact count: the rule is that new text reaches the view, not in
  // how many writes.
  EXPECT_GT(view(b)->getTextWrites(), writes);
}

TEST_F(EditBoxTest, ReturnEndsASingleLineEditAndBreaksALineInMultiLineText) {
  ui::EditBox* b = box();
  b->registerScriptEditBoxHandler(7);
  b->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
  b->openKeyboard();
  view(b)->insertText("a");
  // In a single-line view return resigns the view instead of adding a character, so "ended" and
  // "return" follow with no second "changed".
  view(b)->insertReturn();
  EXPECT_EQ(names(), (std::vector<std::string>{"began", "changed", "ended", "return"}));
  EXPECT_STREQ(b->getText(), "a") << "no line break";
  EXPECT_FALSE(view(b)->isFirstResponder());

  script->events.clear();
  // This mode needs a multi-line view, so the view is replaced while the text "a" is kept. That is
  // why view(b) is called again below and the result is "a\n".
  b->setInputMode(ui::EditBox::InputMode::ANY);
  b->openKeyboard();
  view(b)->insertReturn();
  EXPECT_STREQ(b->getText(), "a\n");
  EXPECT_TRUE(view(b)->isFirstResponder()) << "editing goes on";
  // The line break counts as a text change, and the missing "ended" shows that the edit is still
  // open.
  EXPECT_EQ(names(), (std::vector<std::string>{"began", "changed"}));
}

TEST_F(EditBoxTest, ChangingFromMultiToSingleLineCarriesTheViewOver) {
  ui::EditBox* b = box();
  b->setText("hello");
  b->setPlaceHolder("name");
  b->setFontColor(Color4B(255, 0, 0, 255));
  b->setPlaceholderFontColor(Color4B(0, 0, 255, 255));
  b->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
  b->setReturnType(ui::EditBox::KeyboardReturnType::SEND);
  b->setFont("fonts/Marker Felt.ttf", 20);
  // Kept to compare addresses after the mode change; past that point nothing is read through this
  // pointer.
  ui::TextInputView* before = view(b);
  EXPECT_EQ(before->ccui_font().value_or(ui::HostFont{}), (ui::HostFont{"Marker Felt", 20}))
      << "the file's name without folder and extension";
  b->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
  ui::TextInputView* after = view(b);
  // An assertion rather than an expectation: if the view had not been replaced, the checks below
  // would prove nothing about carrying state over.
  ASSERT_NE(before, after);
  EXPECT_EQ(after->getKind(), Kind::SingleLine);
  EXPECT_EQ(after->ccui_text(), u"hello");
  // The fallback "?" differs from the expected text, so a missing placeholder fails the check.
  EXPECT_EQ(after->ccui_placeholder().value_or(u"?"), u"name");
  EXPECT_TRUE(sameColour(after->ccui_textColor(), Color4F(1, 0, 0, 1)));
  EXPECT_EQ(after->ccui_font().value_or(ui::HostFont{}), (ui::HostFont{"Marker Felt", 20}));
  EXPECT_TRUE(sameColour(after->ccui_placeholderTextColor(), Color4F(0, 0, 1, 1)));
  EXPECT_TRUE(after->ccui_secureTextEntry()) << "the stored flag is applied again";
  // SEND is expected as key type 7, the value the mapping table pairs with return type 2.
  EXPECT_EQ(after->getReturnKeyType(), 7);
  // The box is not being edited, so the new view starts hidden, with the inactive labels standing
  // in for it.
  EXPECT_TRUE(after->isHidden());
  EXPECT_TRUE(after->hasClearBackground());
  EXPECT_STREQ(b->getText(), "hello");
  // Another single-line mode keeps the view.
  b->setInputMode(ui::EditBox::InputMode::URL);
  // Both modes use a single-line view, so the same object stays and just its properties change.
  EXPECT_EQ(view(b), after);
}

TEST(TextViewPlaceholder, APlainViewHasNoneAndALabelledOneReportsItsColour) {
  ui::TextView plain(Rect(0, 0, 100, 40));
  // The plain view accepts the placeholder setters without keeping anything, so all three getters
  // answer an empty optional.
  plain.ccui_setPlaceholder(u"ignored");
  plain.ccui_setPlaceholderTextColor(Color4F(1, 0, 0, 1));
  EXPECT_FALSE(plain.ccui_placeholder().has_value());
  EXPECT_FALSE(plain.ccui_placeholderTextColor().has_value());
  EXPECT_FALSE(plain.ccui_placeholderFont().has_value());

  ui::MultilineTextField field(Rect(0, 0, 100, 40));
  // The colour is set before there is a placeholder text and must still read back, so the order of
  // the two setters doesn't matter here.
  field.ccui_setPlaceholderTextColor(Color4F(0, 1, 0, 1));
  EXPECT_TRUE(sameColour(field.ccui_placeholderTextColor(), Color4F(0, 1, 0, 1)));
  field.ccui_setPlaceholder(u"hint");
  EXPECT_EQ(field.ccui_placeholder().value_or(u""), u"hint");
  EXPECT_EQ(field.placeHolderLabel()->alpha, 1.0f) << "shown while the text is empty";
  field.insertText("x");
  // The label is hidden through its alpha and stays in place; typing one character takes it from 1
  // to 0.
  EXPECT_EQ(field.placeHolderLabel()->alpha, 0.0f);

  // The plain field holds a placeholder text but no style.
  ui::TextFieldView textField(Rect(0, 0, 100, 40));
  textField.ccui_setPlaceholderTextColor(Color4F(0, 1, 0, 1));
  EXPECT_FALSE(textField.ccui_placeholderTextColor().has_value());
}

}  // namespace
}  // namespace gx::test
