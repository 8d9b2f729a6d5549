// The edit box's caret as a desktop player moves it, through the host view's
// keys and clicks, with the host's text renderer: whole characters, the box's
// own lines, typing and deleting at the caret, a long paste that shows its end,
// a box at rest that stays inside itself, and handlers that end the box while
// it changes.
#include <functional>
#include <string>
#include <vector>

#include "EditBoxFixture.h"
#include "base/EventKeyboard.h"
#include "platform/TextBitmapSource.h"
#include "platform/host/Clipboard.h"
#include "scene/ClippingNode.h"
#include "scene/DrawNode.h"

namespace gx::test {
namespace {

using Key = EventKeyboard::KeyCode;

class EditBoxCaretTest : public EditBoxTest {
 protected:
  EditBoxCaretTest() { withHostView = true; }
  void SetUp() override {
    EditBoxTest::SetUp();
    installHostTextRenderer();  // the box measures what it renders
  }
  void TearDown() override {
    setTextBitmapRenderer(nullptr);
    EditBoxTest::TearDown();
  }

  // A box being edited, laid out on screen.
  ui::EditBox* editing(ui::EditBox::InputMode mode, const Size& size = Size(300, 40), const Vec2& at = Vec2(60, 200)) {
    ui::EditBox* b = box(at, size);
    b->setInputMode(mode);
    b->setFontColor(Color4B(20, 20, 20, 255));
    b->setFontSize(20);
    b->registerScriptEditBoxHandler(5);
    frame();
    b->openKeyboard();
    return b;
  }
  void key(Key k) { host->controlKey(static_cast<int>(k)); }
  void keys(Key k, int times) {
    for (int i = 0; i < times; ++i) key(k);
  }
  void type(const std::string& utf8) { host->textInput(utf8.c_str()); }
  // A click at a point of the box (its points, from its bottom-left corner).
  void click(ui::EditBox* b, float x, float y) {
    const Rect frame = view(b)->getFrame();
    const Size size = b->getContentSize();
    const float wx = frame.origin.x + x / size.width * frame.size.width;
    const float wy = frame.origin.y + (1 - y / size.height) * frame.size.height;
    host->touchBegan(1, wx, wy);
    host->touchEnded(1, wx, wy);
  }
  static const ui::TextViewLayout& layout(ui::EditBox* b) { return impl(b)->getNativeText()->getLayout(); }
  // The strings of the lines the box shows now, top first.
  static std::vector<std::string> shownLines(ui::EditBox* b) {
    std::vector<std::string> out;
    for (Label* line : impl(b)->getNativeText()->getLineLabels()) {
      if (line->isVisible()) out.push_back(line->getString());
    }
    return out;
  }
  static bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
};

TEST_F(EditBoxCaretTest, LeftAndRightStepOverWholeCharactersAndTypingGoesInAtTheCaret) {
  ui::EditBox* b = editing(ui::EditBox::InputMode::SINGLE_LINE);
  // a, an emoji (a pair), a Chinese character, an accented e (two code points), a flag (two pairs)
  type("a\xF0\x9F\x98\x80\xE4\xB8\xAD" "e\xCC\x81\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3");
  EXPECT_EQ(view(b)->getCaret(), 10u);
  const struct {
    Key key;
    size_t caret;
  } walk[] = {{Key::KEY_LEFT_ARROW, 6}, {Key::KEY_LEFT_ARROW, 4}, {Key::KEY_LEFT_ARROW, 3},
              {Key::KEY_LEFT_ARROW, 1}, {Key::KEY_LEFT_ARROW, 0}, {Key::KEY_LEFT_ARROW, 0},
              {Key::KEY_RIGHT_ARROW, 1}, {Key::KEY_RIGHT_ARROW, 3}, {Key::KEY_END, 10},
              {Key::KEY_HOME, 0},       {Key::KEY_KP_END, 10},    {Key::KEY_KP_LEFT, 6}};
  for (const auto& step : walk) {
    key(step.key);
    EXPECT_EQ(view(b)->getCaret(), step.caret) << static_cast<int>(step.key);
  }
  script->events.clear();
  type("X");  // before the flag
  EXPECT_STREQ(b->getText(), "a\xF0\x9F\x98\x80\xE4\xB8\xAD" "e\xCC\x81X\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3");
  key(Key::KEY_LEFT_ARROW);
  host->deleteBackward();  // the accented e, whole
  key(Key::KEY_DELETE);    // the X
  key(Key::KEY_DELETE);    // the flag, whole
  key(Key::KEY_DELETE);    // nothing after the end
  EXPECT_STREQ(b->getText(), "a\xF0\x9F\x98\x80\xE4\xB8\xAD");
  key(Key::KEY_HOME);
  host->deleteBackward();  // nothing before the start
  EXPECT_EQ(names(), (std::vector<std::string>{"changed", "changed", "changed", "changed"}))
      << "each change once, a move none";
  // A paste goes in at the caret too.
  key(Key::KEY_RIGHT_ARROW);
  gx::host::setClipboardText("--");
  host->paste();
  EXPECT_STREQ(b->getText(), "a--\xF0\x9F\x98\x80\xE4\xB8\xAD");
  EXPECT_EQ(view(b)->getCaret(), 3u);
  // What shows follows: the caret between the dashes and the emoji.
  const float at = layout(b).caretX();
  type("!");
  EXPECT_GT(layout(b).caretX(), at);
  EXPECT_EQ(shownLines(b), std::vector<std::string>{"a--!\xF0\x9F\x98\x80\xE4\xB8\xAD"});
  // An input method composes at the caret, and its text takes the composition's place.
  host->textEditing("n");
  host->textEditing("ni");
  EXPECT_STREQ(b->getText(), "a--!ni\xF0\x9F\x98\x80\xE4\xB8\xAD");
  key(Key::KEY_LEFT_ARROW);  // the input method's while it composes
  type("\xE4\xBD\xA0");
  EXPECT_STREQ(b->getText(), "a--!\xE4\xBD\xA0\xF0\x9F\x98\x80\xE4\xB8\xAD");
  EXPECT_EQ(view(b)->getCaret(), 5u);
  // A script's text while the player edits shows at once, the caret at its end.
  b->setText("new");
  EXPECT_EQ(shownLines(b), std::vector<std::string>{"new"});
  EXPECT_EQ(view(b)->getCaret(), 3u);
}

TEST_F(EditBoxCaretTest, UpDownHomeAndEndFollowTheBoxsLines) {
  ui::EditBox* b = editing(ui::EditBox::InputMode::ANY, Size(300, 120));
  type("abc");
  host->returnKey();
  type("abc");
  key(Key::KEY_UP_ARROW);
  type("X");
  EXPECT_STREQ(b->getText(), "abcX\nabc") << "the same x on the line above";
  key(Key::KEY_DOWN_ARROW);
  type("Y");
  EXPECT_STREQ(b->getText(), "abcX\nabcY") << "the end of the shorter line under it";
  key(Key::KEY_HOME);
  type("Z");
  key(Key::KEY_UP_ARROW);
  key(Key::KEY_END);
  type("W");
  EXPECT_STREQ(b->getText(), "abcXW\nZabcY");
  key(Key::KEY_UP_ARROW);  // no line above: it stays
  type("V");
  EXPECT_STREQ(b->getText(), "abcXWV\nZabcY");
  // A wrapped line: End stops at its own end, Home at its start.
  view(b)->ccui_setText(u"");
  const std::string words = "one two three four five six seven eight nine ten";
  type(words);
  ASSERT_GE(layout(b).runs().size(), 2u) << "wraps in 290 points";
  key(Key::KEY_HOME);
  const size_t lastLine = view(b)->getCaret();
  EXPECT_GT(lastLine, 0u);
  EXPECT_EQ(words[lastLine - 1], ' ') << "a line starts after a blank";
  key(Key::KEY_UP_ARROW);
  key(Key::KEY_END);
  EXPECT_EQ(view(b)->getCaret(), lastLine) << "the end of the line above";
  EXPECT_TRUE(view(b)->isCaretAtLineEnd());
  EXPECT_LT(layout(b).caretTop(), 1) << "drawn on the line above, not at the next one's start";
}

TEST_F(EditBoxCaretTest, AClickPlacesTheCaretAtTheNearestCharacter) {
  ui::EditBox* b = editing(ui::EditBox::InputMode::SINGLE_LINE);
  type("abcdef");
  keys(Key::KEY_LEFT_ARROW, 3);
  const float between = layout(b).caretX();  // between c and d
  key(Key::KEY_END);
  click(b, 5 + between + 2, 20);
  EXPECT_EQ(view(b)->getCaret(), 3u);
  type("X");
  EXPECT_STREQ(b->getText(), "abcXdef");
  EXPECT_TRUE(view(b)->isFirstResponder()) << "a click on the text keeps the editing";
  click(b, 295, 20);
  EXPECT_EQ(view(b)->getCaret(), 7u) << "right of the text: its end";
  click(b, 1, 20);
  EXPECT_EQ(view(b)->getCaret(), 0u);

  // Several lines: the line under the click.
  ui::EditBox* lines = editing(ui::EditBox::InputMode::ANY, Size(300, 120), Vec2(60, 140));  // over the keyboard
  type("first");
  host->returnKey();
  type("second");
  const float lineHeight = layout(lines).lineHeight();
  click(lines, 5 + 1, 120 - 5 - lineHeight / 2);
  EXPECT_EQ(view(lines)->getCaret(), 0u);
  click(lines, 290, 120 - 5 - lineHeight * 1.5f);
  EXPECT_EQ(view(lines)->getCaret(), 12u);
  click(lines, 290, 120 - 5 - lineHeight / 2);
  EXPECT_EQ(view(lines)->getCaret(), 5u) << "before the line break";
}

TEST_F(EditBoxCaretTest, TheCaretBlinksWhileItStandsStill) {
  ui::EditBox* b = editing(ui::EditBox::InputMode::SINGLE_LINE);
  type("a");
  DrawNode* caret = impl(b)->getNativeText()->getCaret();
  ASSERT_NE(caret, nullptr);
  EXPECT_TRUE(caret->isVisible());
  for (int i = 0; i < 6; ++i) impl(b)->updatePosition(0.1f);
  EXPECT_FALSE(caret->isVisible());
  key(Key::KEY_LEFT_ARROW);
  EXPECT_TRUE(caret->isVisible()) << "a move shows it at once";
  b->closeKeyboard();
  EXPECT_FALSE(impl(b)->getNativeText()->getClip()->isVisible());
}

// The one-line box shows the real end of a long paste and the key typed after
// it, as one short label whatever the length; several lines show only the
// lines in the box.
TEST_F(EditBoxCaretTest, ALongPasteShowsItsEndAndTheNextKey) {
  for (const size_t length : {size_t{1000}, size_t{100000}}) {
    SCOPED_TRACE(length);
    ui::EditBox* b = editing(ui::EditBox::InputMode::SINGLE_LINE, Size(420, 50));
    std::string digits;
    for (size_t i = 0; i < length; ++i) digits += static_cast<char>('0' + i % 10);
    gx::host::setClipboardText(digits);
    host->paste();
    std::vector<std::string> shown = shownLines(b);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(endsWith(shown[0], "56789")) << shown[0];
    EXPECT_LT(shown[0].size(), 60u);
    EXPECT_NEAR(layout(b).caretX(), 410, 1);
    type("x");
    shown = shownLines(b);
    EXPECT_TRUE(endsWith(shown[0], "789x")) << shown[0];
    EXPECT_EQ(std::string(b->getText()).size(), length + 1);
    // Its picture is the box's, not the text's.
    EXPECT_LE(shownLine(b)->getContentSize().width, 440);
    b->closeKeyboard();
    EXPECT_LT(inactive(b).size(), 200u) << "at rest too";
    EXPECT_EQ(inactive(b).substr(0, 10), "0123456789") << "from its start";
    scene->removeChild(b);
  }
  ui::EditBox* b = editing(ui::EditBox::InputMode::ANY, Size(420, 110));
  std::string words;
  while (words.size() < 100000) words += "many words ";
  gx::host::setClipboardText(words);
  host->paste();
  type("END");
  const std::vector<std::string> shown = shownLines(b);
  ASSERT_FALSE(shown.empty());
  EXPECT_LE(shown.size(), 6u);
  EXPECT_TRUE(endsWith(shown.back(), "END")) << shown.back();
  for (Label* line : impl(b)->getNativeText()->getLineLabels()) {
    if (line->isVisible()) {
      EXPECT_LE(line->getBoundingBox().getMaxX(), 415.5f);
    }
  }
}

// Once editing ends the box draws inside itself: its label 5 points in from
// its sides, a several-line box's lines cut at its bottom.
TEST_F(EditBoxCaretTest, AfterEditingTheLabelLiesInsideTheBox) {
  const std::string longLine(300, 'w');
  const std::string lines = "one\ntwo\nthree\nfour\nfive\nsix";
  for (const auto& c : {std::make_pair(ui::EditBox::InputMode::SINGLE_LINE, longLine),
                        std::make_pair(ui::EditBox::InputMode::ANY, lines),
                        std::make_pair(ui::EditBox::InputMode::ANY, longLine)}) {
    SCOPED_TRACE(c.second.substr(0, 8));
    ui::EditBox* b = editing(c.first, Size(200, 60));
    type(c.second);
    b->closeKeyboard();
    Label* label = impl(b)->getInactiveLabel();
    ASSERT_TRUE(label->isVisible());
    const Rect shown = label->getBoundingBox();
    EXPECT_GE(shown.getMinX(), 0);
    EXPECT_LE(shown.getMaxX(), 195.5f);
    EXPECT_GE(shown.getMinY(), c.first == ui::EditBox::InputMode::ANY ? 4.5f : 0);
    EXPECT_LE(shown.getMaxY(), 60);
    scene->removeChild(b);
  }
}

// A handler that lets the box go while it changes at the caret (a key in the
// middle, Delete, Backspace, a paste): the box goes with the frame, nothing of
// it is touched after.
TEST_F(EditBoxCaretTest, AHandlerEndingTheBoxWhileItChangesIsSafe) {
  const std::vector<std::function<void()>> changes = {
      [this] { type("x"); },
      [this] { key(Key::KEY_DELETE); },
      [this] { host->deleteBackward(); },
      [this] {
        gx::host::setClipboardText("pasted");
        host->paste();
      },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    const auto children = scene->getChildrenCount();
    ui::EditBox* b = editing(ui::EditBox::InputMode::ANY);
    type("abc");
    key(Key::KEY_LEFT_ARROW);
    script->onEvent = [this, b](const RecordingScriptEngine::Event& e) {
      if (e.name == "changed") scene->removeChild(b);  // the scene held the last reference
    };
    changes[i]();
    script->onEvent = nullptr;
    EXPECT_EQ(scene->getChildrenCount(), children);
    EXPECT_EQ(host->getTextResponder(), nullptr);
    frame();
  }
}

}  // namespace
}  // namespace gx::test
