// The edit box over the host view: the host keyboard's notifications, the
// slide of the game view out of the keyboard's way, and typing from the window
// reaching the first-responder view instead of the input-method dispatcher.
#include <string>
#include <vector>

#include "EditBoxFixture.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/StringUtils.h"
#include "base/EventListenerTouch.h"
#include "base/Touch.h"
#include "platform/TextBitmapSource.h"
#include "platform/host/Clipboard.h"
#include "scene/ClippingNode.h"
#include "ui/Label.h"
#include "ui/platform/EditBoxImplLinux.h"
#include "scene/Camera.h"
#include "ui/TextFieldTTF.h"

namespace gx::test {
namespace {

class EditBoxKeyboardTest : public EditBoxTest {
 protected:
  EditBoxKeyboardTest() { withHostView = true; }

  static IMEKeyboardNotificationInfo keyboardWithTop(float top) {
    IMEKeyboardNotificationInfo info;
    info.begin = Rect(0, -top, 480, top);
    info.end = Rect(0, 0, 480, top);
    info.duration = 0.25f;
    return info;
  }
};

TEST_F(EditBoxKeyboardTest, OpeningShowsTheHostKeyboardAlongTheBottom) {
  struct Recorder : public IMEDelegate {
    std::vector<IMEKeyboardNotificationInfo> shown, hidden;
    void keyboardWillShow(IMEKeyboardNotificationInfo& info) override { shown.push_back(info); }
    void keyboardWillHide(IMEKeyboardNotificationInfo& info) override { hidden.push_back(info); }
  } recorder;
  ui::EditBox* b = box(Vec2(100, 200));
  b->openKeyboard();
  EXPECT_TRUE(host->isKeyboardShown());
  ASSERT_EQ(recorder.shown.size(), 1u);
  EXPECT_EQ(recorder.shown[0].end, Rect(0, 0, 480, 128)) << "40 % of the view's height";
  EXPECT_EQ(recorder.shown[0].begin, Rect(0, -128, 480, 128));
  EXPECT_FLOAT_EQ(recorder.shown[0].duration, 0.25f);
  b->closeKeyboard();
  EXPECT_FALSE(host->isKeyboardShown());
  ASSERT_EQ(recorder.hidden.size(), 1u);
  EXPECT_EQ(recorder.hidden[0].end, Rect(0, -128, 480, 128));
}

TEST_F(EditBoxKeyboardTest, TheViewSlidesOnlyWhenTheKeyboardCoversTheBox) {
  // More than 4 points of gap between the keyboard (top 128) and the box: no slide.
  ui::EditBox* high = box(Vec2(100, 133));
  high->openKeyboard();
  EXPECT_EQ(host->getSlideTarget(), 0);
  high->closeKeyboard();

  // Covered: the view moves by the keyboard's top minus (the box's bottom - 4).
  ui::EditBox* low = box(Vec2(100, 100));
  low->openKeyboard();
  EXPECT_FLOAT_EQ(low->getAdjustHeight(), 128 - (100 - 4));
  EXPECT_FLOAT_EQ(host->getSlideTarget(), 32);
  host->advanceSlide(0.125f);
  EXPECT_FLOAT_EQ(host->getSlideOffset(), 16) << "halfway through the animation";
  // The frames finish the slide, and the picture is drawn that much higher.
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_FLOAT_EQ(host->getSlideOffset(), 32);
  EXPECT_FLOAT_EQ(Camera::getDefaultViewport()._bottom, 32);
  low->closeKeyboard();
  EXPECT_EQ(host->getSlideTarget(), 0) << "hiding moves it back";
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_FLOAT_EQ(Camera::getDefaultViewport()._bottom, 0);
}

TEST_F(EditBoxKeyboardTest, OnlyTheEditedBoxMovesTheViewUpAndAnyBoxMovesItDown) {
  ui::EditBox* idle = box(Vec2(100, 50));
  IMEKeyboardNotificationInfo info = keyboardWithTop(150);
  idle->keyboardWillShow(info);
  EXPECT_EQ(host->getSlideTarget(), 0) << "a box not being edited leaves the view";

  ui::EditBox* edited = box(Vec2(100, 100));
  edited->openKeyboard();
  ASSERT_GT(host->getSlideTarget(), 0);
  idle->keyboardWillHide(info);
  EXPECT_EQ(host->getSlideTarget(), 0) << "any box may move it back down";
}

TEST_F(EditBoxKeyboardTest, WindowTypingGoesToTheFirstResponderView) {
  ui::EditBox* b = box(Vec2(100, 200));
  b->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
  b->registerScriptEditBoxHandler(3);
  b->openKeyboard();
  EXPECT_EQ(host->getTextResponder(), view(b));
  host->textInput("ok");
  host->textEditing("!");
  EXPECT_EQ(view(b)->ccui_text(), u"ok!");
  host->textInput("?");
  host->deleteBackward();
  EXPECT_EQ(view(b)->ccui_text(), u"ok");
  EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
  Label* shown = shownLine(b);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getString(), "ok") << "a label of ours shows the typing";
  EXPECT_TRUE(shown->isVisible() && impl(b)->getNativeText()->getClip()->isVisible());
  b->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
  host->textInput("\xc3\xa9");
  EXPECT_EQ(shown->getString(), "\xe2\x97\x8f\xe2\x97\x8f\xe2\x97\x8f") << "secure text is masked";
  host->deleteBackward();
  host->returnKey();
  EXPECT_EQ(names(), (std::vector<std::string>{"began", "changed", "changed", "changed", "changed", "changed",
                                                "ended", "return"}));
  EXPECT_EQ(host->getTextResponder(), nullptr);
  EXPECT_FALSE(impl(b)->getNativeText()->getClip()->isVisible());
  EXPECT_FALSE(host->isKeyboardOpen());
  EXPECT_STREQ(b->getText(), "ok");
}

// Typed keys and Ctrl+V alike bring text to the box being edited as its input
// mode lets it in, within its length limit (a paste too long is refused whole,
// as one change); without an open box a paste goes nowhere.
TEST_F(EditBoxKeyboardTest, TypedAndPastedTextTakeWhatTheInputModeTypesWithinTheLimit) {
  struct Case {
    ui::EditBox::InputMode mode;
    int maxLength;
    std::string text;
    std::u16string typed, pasted;
  } cases[] = {
      {ui::EditBox::InputMode::PHONE_NUMBER, -1, "+86 138-0013-8000", u"+8613800138000", u"+8613800138000"},
      {ui::EditBox::InputMode::PHONE_NUMBER, -1, "abc138*#", u"138*#", u"138*#"},
      {ui::EditBox::InputMode::NUMERIC, -1, "￥12.5 元", u"125", u"125"},
      {ui::EditBox::InputMode::DECIMAL, -1, "3.14.15abc", u"3.1415", u"3.1415"},
      {ui::EditBox::InputMode::SINGLE_LINE, -1, "one\r\ntwo\nthree", u"onetwothree", u"one two three"},
      {ui::EditBox::InputMode::EMAIL_ADDRESS, -1, "a@b.c", u"a@b.c", u"a@b.c"},
      {ui::EditBox::InputMode::ANY, -1, "one\ntwo", u"one\ntwo", u"one\ntwo"},
      {ui::EditBox::InputMode::SINGLE_LINE, 4, "abcdef", u"abcd", u""},
      {ui::EditBox::InputMode::PHONE_NUMBER, 4, "1-2-3-4-5", u"1234", u""},
      {ui::EditBox::InputMode::SINGLE_LINE, 4, "abcd", u"abcd", u"abcd"},
  };
  host->paste();  // no box open: nothing to paste into
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui::EditBox* b = box(Vec2(100, 200));
    b->setInputMode(c.mode);
    b->setMaxLength(c.maxLength);
    b->registerScriptEditBoxHandler(3);
    b->openKeyboard();
    // Key by key, as the window sends them.
    std::u32string keys;
    ASSERT_TRUE(StringUtils::UTF8ToUTF32(c.text, keys));
    for (char32_t key : keys) {
      std::string utf8;
      StringUtils::UTF32ToUTF8(std::u32string(1, key), utf8);
      if (key == U'\n' || key == U'\r') {
        if (c.mode == ui::EditBox::InputMode::ANY) host->returnKey();
        continue;
      }
      host->textInput(utf8.c_str());
    }
    EXPECT_EQ(view(b)->ccui_text(), c.typed) << "typed";
    std::string typed;
    StringUtils::UTF16ToUTF8(c.typed, typed);
    EXPECT_STREQ(b->getText(), typed.c_str()) << "what the script reads";
    view(b)->ccui_setText(u"");
    gx::host::setClipboardText(c.text);
    host->paste();
    EXPECT_EQ(view(b)->ccui_text(), c.pasted) << "pasted";
    b->closeKeyboard();
    scene->removeChild(b);
  }
  // A number's one point may be typed anywhere, once; deleted, it may come again.
  ui::EditBox* decimal = box(Vec2(100, 200));
  decimal->setInputMode(ui::EditBox::InputMode::DECIMAL);
  decimal->openKeyboard();
  for (const char* key : {"1", ".", "5", "."}) host->textInput(key);
  host->controlKey(static_cast<int>(EventKeyboard::KeyCode::KEY_HOME));
  host->textInput(".");
  EXPECT_EQ(view(decimal)->ccui_text(), u"1.5");
  host->controlKey(static_cast<int>(EventKeyboard::KeyCode::KEY_RIGHT_ARROW));
  host->controlKey(static_cast<int>(EventKeyboard::KeyCode::KEY_DELETE));
  host->textInput(".");
  EXPECT_EQ(view(decimal)->ccui_text(), u"1.5") << "the point deleted and typed again";
  // A letter typed into a phone box changes nothing and tells the script nothing.
  decimal->closeKeyboard();
  ui::EditBox* phone = box(Vec2(100, 200));
  phone->setInputMode(ui::EditBox::InputMode::PHONE_NUMBER);
  phone->registerScriptEditBoxHandler(4);
  phone->openKeyboard();
  script->events.clear();
  host->textInput("a");
  host->textEditing("ni");
  EXPECT_TRUE(names().empty());
  EXPECT_EQ(view(phone)->ccui_text(), u"") << "a pad has no input method";
  phone->closeKeyboard();
  // A password box takes a paste too.
  ui::EditBox* secret = box(Vec2(100, 200));
  secret->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
  secret->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
  secret->openKeyboard();
  gx::host::setClipboardText("pw123");
  host->paste();
  EXPECT_EQ(view(secret)->ccui_text(), u"pw123");
}

// While editing, the box's text stays inside the box: one line shows its end,
// several lines wrap at the box's width and show the last; only the lines that
// show are labels, each no wider than the box.
TEST_F(EditBoxKeyboardTest, TheEditedTextStaysInsideTheBox) {
  // The labels measure what they render.
  struct Renderer {
    Renderer() { installHostTextRenderer(); }
    ~Renderer() { setTextBitmapRenderer(nullptr); }
  } renderer;
  struct Case {
    ui::EditBox::InputMode mode;
    std::string typed;
  } cases[] = {
      {ui::EditBox::InputMode::SINGLE_LINE, std::string(98, 'w')},
      {ui::EditBox::InputMode::PHONE_NUMBER, std::string(60, '8')},
      {ui::EditBox::InputMode::ANY, "one\ntwo\nthree\nfour\nfive\nsix"},
      {ui::EditBox::InputMode::ANY, std::string(200, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::EditBox* b = box(Vec2(100, 200), Size(420, 50));
    b->setInputMode(c.mode);
    b->openKeyboard();
    host->textInput(c.typed.c_str());
    ClippingNode* clip = impl(b)->getNativeText()->getClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), b) << "cut to the box";
    std::vector<Rect> shown;
    for (Label* line : impl(b)->getNativeText()->getLineLabels()) {
      if (!line->isVisible()) continue;
      shown.push_back(line->getBoundingBox());
      EXPECT_LT(line->getString().size(), c.typed.size()) << "never the whole text";
      EXPECT_LE(shown.back().getMaxX(), 415.5f);
    }
    ASSERT_FALSE(shown.empty());
    const bool multiLine = c.mode == ui::EditBox::InputMode::ANY;
    if (multiLine) {
      EXPECT_NEAR(shown.back().getMinY(), 5, 1.0f) << "the last line at the box's bottom";
      for (const Rect& line : shown) EXPECT_LE(line.size.width, 410.5f) << "wrapped at the box's width";
    } else {
      EXPECT_EQ(shown.size(), 1u) << "one line";
      EXPECT_NEAR(shown[0].getMaxX(), 415, 1.0f) << "its end at the box's right";
      EXPECT_LT(shown[0].getMinX(), 5) << "its start cut at the box's left";
    }
    b->closeKeyboard();
    EXPECT_FALSE(clip->isVisible());
    scene->removeChild(b);
  }
}

// A resized window moves the box on screen though its own transform stays:
// the native view follows, so a touch where the box was is the game's again.
TEST_F(EditBoxKeyboardTest, TheNativeViewFollowsAResizedWindow) {
  ui::EditBox* b = box(Vec2(100, 200));
  b->openKeyboard();
  frame();
  const Rect before = view(b)->getFrame();
  host->resized(960, 320);  // twice as wide
  frame();
  const Rect after = view(b)->getFrame();
  EXPECT_FLOAT_EQ(after.origin.x, before.origin.x * 2);
  EXPECT_FLOAT_EQ(after.size.width, before.size.width * 2);
  EXPECT_FLOAT_EQ(after.origin.y, before.origin.y);
  host->resized(480, 320);
  frame();
  EXPECT_EQ(view(b)->getFrame(), before);
}

TEST_F(EditBoxKeyboardTest, TheEngineTextFieldTakesTheTypingBack) {
  ui::EditBox* b = box(Vec2(100, 200));
  b->registerScriptEditBoxHandler(3);
  b->openKeyboard();
  TextFieldTTF* field = TextFieldTTF::create("name", kDejaVuSans, 20);
  scene->addChild(field);
  ASSERT_TRUE(field->attachWithIME());
  EXPECT_FALSE(view(b)->isFirstResponder());
  EXPECT_EQ(names().back(), "return");
  EXPECT_TRUE(host->isKeyboardOpen());
  host->textInput("t");
  EXPECT_EQ(field->getString(), "t");
  field->detachWithIME();
}

TEST_F(EditBoxKeyboardTest, ABoxDestroyedWhileOpenClosesTheKeyboard) {
  ui::EditBox* b = ui::EditBox::create(Size(200, 40), ui::Scale9Sprite::create());
  b->registerScriptEditBoxHandler(3);
  b->openKeyboard();
  EXPECT_TRUE(host->isKeyboardOpen());
  ui::EditBox* other = box(Vec2(100, 50));  // hears the keyboard go
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_FALSE(host->isKeyboardOpen());
  EXPECT_EQ(host->getTextResponder(), nullptr);
  EXPECT_EQ(names(), std::vector<std::string>{"began"}) << "nobody is left to hear the end";
  EXPECT_FLOAT_EQ(other->getAdjustHeight(), 0);
}

TEST_F(EditBoxKeyboardTest, ABoxOutlivingItsHostViewLeavesItAlone) {
  ui::EditBox* b = box(Vec2(100, 200));
  b->openKeyboard();
  frame();
  director->setOpenGLView(FontTest::view);  // the host view goes
  host = nullptr;
  b->closeKeyboard();
  EXPECT_FALSE(view(b)->isFirstResponder());
  scene->removeChild(b);
}

TEST_F(EditBoxKeyboardTest, ASlidViewLiftsTouchPoints) {
  ui::EditBox* b = box(Vec2(100, 100));
  b->openKeyboard();
  host->advanceSlide(1);
  ASSERT_FLOAT_EQ(host->getSlideOffset(), 32);
  // A tap drawn on the lifted button beside the box (32 pixels higher) still
  // lands on it, though it ends the editing and the picture slides back.
  ui::Widget* button = ui::Widget::create();
  button->setTouchEnabled(true);
  button->setContentSize(Size(100, 40));
  button->setAnchorPoint(Vec2::ZERO);
  button->setPosition(Vec2(320, 100));
  scene->addChild(button);
  std::vector<Vec2> seen;
  button->addTouchEventListener([&seen, button](Ref*, ui::Widget::TouchEventType type) {
    if (type == ui::Widget::TouchEventType::BEGAN) seen.push_back(button->getTouchBeganPosition());
  });
  host->touchBegan(5, 350, 320 - 120 - 32);
  EXPECT_FALSE(view(b)->isFirstResponder());
  host->touchEnded(5, 350, 320 - 120 - 32);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].y, 120, 1e-3);
}

// A touch on the game while a native view edits ends the editing first, as a
// tap outside a text field does, and then reaches the game: the way out of the
// multi-line view of input mode 0, where Return makes a line. A touch on the
// view itself is the view's own and the game never sees it.
TEST_F(EditBoxKeyboardTest, ATouchOnTheGameEndsNativeEditingAndATouchOnTheViewIsItsOwn) {
  ui::EditBox* b = box(Vec2(100, 200));  // frame pixels 100..300 across, 80..120 down
  b->registerScriptEditBoxHandler(3);
  frame();  // lays the native view over the box
  std::vector<Vec2> game;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&game](Touch* touch, Event*) {
    game.push_back(touch->getLocation());
    return true;
  };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  b->openKeyboard();
  host->textInput("one");
  host->returnKey();
  host->textInput("two");
  EXPECT_EQ(view(b)->ccui_text(), u"one\ntwo") << "Return makes a line";
  EXPECT_TRUE(view(b)->isFirstResponder());

  host->touchBegan(1, 150, 100);
  host->touchMoved(1, 160, 100);
  host->touchEnded(1, 160, 100);
  EXPECT_TRUE(view(b)->isFirstResponder()) << "a touch on the view keeps it editing";
  EXPECT_TRUE(game.empty()) << "and never reaches the game";

  // The handler hearing the end lets go of the box, as a chat line closing does.
  script->onEvent = [b](const RecordingScriptEngine::Event& e) {
    if (e.name == "ended") b->removeFromParent();
  };
  host->touchBegan(2, 400, 20);
  EXPECT_FALSE(host->isKeyboardOpen());
  EXPECT_EQ(host->getTextResponder(), nullptr);
  const std::vector<std::string> heard = names();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()), (std::vector<std::string>{"ended", "return"}));
  ASSERT_EQ(game.size(), 1u) << "then the touch reaches the game";
  EXPECT_NEAR(game[0].x, 400, 1e-3);
  EXPECT_NEAR(game[0].y, 300, 1e-3);
  host->touchEnded(2, 400, 20);
  PoolManager::getInstance()->getCurrentPool()->clear();  // the box goes
  host->textInput("three");
  EXPECT_EQ(names().size(), heard.size()) << "later typing reaches no box";
  director->getEventDispatcher()->removeEventListener(listener);
}

}  // namespace
}  // namespace gx::test
