// The text field widget: the maximum length, password display, the events made
// from the input-method flags once per frame, the touch area and clones.
#include <string>
#include <vector>

#include "FontFixture.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/IMEDispatcher.h"
#include "base/Touch.h"
#include "scene/Scene.h"
#include "ui/UITextField.h"

namespace gx::test {
namespace {

// Types into a text field widget and checks the text it keeps, what its renderer shows and the
// events it raises. Input only sets flags on the widget; a frame turns them into events, which the
// listener added by field() appends to events as numbers. Tests therefore run frame() before they
// read that list, and clear it to drop earlier entries. In those numbers 0 is attach, 1 detach, 2
// insert and 3 delete.
class TextFieldWidgetTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    scene = Scene::create();
    director->runWithScene(scene);
    frame();
  }
  void TearDown() override {
    // The field is detached and the scene emptied while the director still runs. The focus check
    // comes last, when the base fixture has finished its own clean-up.
    if (IMEDelegate* d = IMEDispatcher::sharedDispatcher()->getAttachedDelegate()) d->detachWithIME();
    scene->removeAllChildren();
    FontTest::TearDown();
    EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), nullptr) << "a focused widget outlived its test";
  }
  void frame() { director->mainLoop(1.0f / 60); }

  // A field on the scene whose events go to `events`, as numbers.
  ui::TextField* field() {
    ui::TextField* f = ui::TextField::create("name", kDejaVuSans, 20);
    f->setPosition(240, 160);
    f->addEventListener([this](Ref*, ui::TextField::EventType type) { events.push_back(static_cast<int>(type)); });
    scene->addChild(f);
    return f;
  }
  // The text goes to whichever delegate is attached, so a test has to attach its field before
  // typing.
  void type(const std::string& text) { IMEDispatcher::sharedDispatcher()->dispatchInsertText(text.data(), text.size()); }

  Scene* scene = nullptr;
  std::vector<int> events;
};

TEST_F(TextFieldWidgetTest, MaximumLengthCountsCharacters) {
  ui::TextField* f = field();
  f->setMaxLengthEnabled(true);
  f->setMaxLength(5);
  f->attachWithIME();
  // Eight characters arrive and the first five stay: a, b, the Chinese one, c and d, which are
  // seven bytes. A limit counted in bytes would have cut this earlier.
  type("ab\xe4\xb8\xad" "cdefg");
  EXPECT_EQ(f->getString(), "ab\xe4\xb8\xad" "cd") << "a two-or-more-byte character counts one";
  EXPECT_EQ(f->getStringLength(), 5);
  type("x");
  EXPECT_EQ(f->getString(), "ab\xe4\xb8\xad" "cd");
  // Lowering the maximum trims the text already held, from five characters to three.
  f->setMaxLength(3);
  EXPECT_EQ(f->getString(), "ab\xe4\xb8\xad");

  // A negative maximum is no limit, both for typing and for setString.
  f->setMaxLength(-1);
  // The three characters kept and the ten typed make 13, well past the earlier limits.
  type("0123456789");
  EXPECT_EQ(f->getString(), "ab\xe4\xb8\xad" "0123456789");
  f->setString("a much longer text");
  EXPECT_EQ(f->getString(), "a much longer text");
}

TEST_F(TextFieldWidgetTest, PasswordShowsTheStylePerCharacterAndSetStringRaisesInsert) {
  ui::TextField* f = field();
  f->setPasswordEnabled(true);
  f->setPasswordStyleText("*");
  // This frame flushes whatever creating and setting up the field raised, so that after the clear
  // only setString can fill the list.
  frame();
  events.clear();
  f->setString("abc");
  EXPECT_EQ(f->getString(), "abc");
  EXPECT_EQ(f->getTextFieldRenderer()->Label::getString(), "***");
  EXPECT_TRUE(events.empty()) << "events wait for the frame";
  frame();
  EXPECT_EQ(events, std::vector<int>{2});
}

TEST_F(TextFieldWidgetTest, ReturnDetachesAndFlagsBecomeEventsInOrder) {
  ui::TextField* f = field();
  f->attachWithIME();
  frame();
  EXPECT_EQ(events, std::vector<int>{0});
  events.clear();
  type("\n");
  EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
  frame();
  EXPECT_EQ(events, std::vector<int>{1}) << "return raises no insert";

  events.clear();
  // The flags are set in a different order from the one expected. The widget raises detach,
  // attach, delete and insert in its own fixed order, whatever order the flags were set in.
  f->setInsertText(true);
  f->setDeleteBackward(true);
  f->setAttachWithIME(true);
  f->setDetachWithIME(true);
  frame();
  EXPECT_EQ(events, (std::vector<int>{1, 0, 3, 2}));
  frame();
  EXPECT_EQ(events.size(), 4u) << "flags are cleared after their events";
}

TEST_F(TextFieldWidgetTest, TouchAreaLargerThanTheWidgetAttaches) {
  ui::TextField* f = field();
  const Size size = f->getContentSize();
  // Guards the premise of the test: below 60 high, the widget reaches less than 30 above its
  // centre, so a touch 40 above it misses the widget but falls inside the touch area, which
  // reaches 60.
  ASSERT_LT(size.height, 60.0f);
  f->setTouchAreaEnabled(true);
  f->setTouchSize(Size(size.width, 120));
  // 40 above the centre: outside the widget, inside the touch area.
  auto* touch = new Touch();
  // Touch positions count down from the top of a view 320 high, so 320 - 200 is a point 200 above
  // the bottom, 40 over the field's centre at 160.
  touch->setTouchInfo(1, 240, 320 - 200);
  EventTouch event;
  event.setEventCode(EventTouch::EventCode::BEGAN);
  event.setTouches({touch});
  director->getEventDispatcher()->dispatchEvent(&event);
  event.setEventCode(EventTouch::EventCode::ENDED);
  director->getEventDispatcher()->dispatchEvent(&event);
  touch->release();
  EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), f->getTextFieldRenderer());
  // The touch gave the field the focus, and TearDown fails if a widget still holds it.
  f->setFocused(false);
}

TEST_F(TextFieldWidgetTest, NewFieldDefaultsAndClone) {
  ui::TextField* plain = ui::TextField::create();
  ui::UICCTextField* renderer = plain->getTextFieldRenderer();
  EXPECT_EQ(renderer->getPlaceHolder(), "input words here");
  EXPECT_EQ(renderer->Label::getString(), "input words here");
  EXPECT_EQ(renderer->getSystemFontName(), "Thonburi");
  // The widget and its renderer answer separately for the font size: 20 here, 10 from the widget
  // itself.
  EXPECT_EQ(renderer->getSystemFontSize(), 20.0f);
  EXPECT_EQ(plain->getFontSize(), 10);
  EXPECT_EQ(plain->getFontName(), "Thonburi");
  EXPECT_EQ(plain->getDescription(), "TextField");
  EXPECT_TRUE(plain->isTouchEnabled());

  ui::TextField* f = field();
  f->setMaxLengthEnabled(true);
  f->setMaxLength(4);
  // The maximum is already on, so setString keeps "abcd". The copy must hold those four characters
  // and show them as four marks, which takes the text, the password switch and the style together.
  f->setString("abcdef");
  f->setPasswordEnabled(true);
  f->setPasswordStyleText("#");
  auto* copy = dynamic_cast<ui::TextField*>(f->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getString(), "abcd");
  EXPECT_EQ(copy->getPlaceHolder(), "name");
  EXPECT_EQ(copy->getFontName(), kDejaVuSans);
  EXPECT_EQ(copy->getFontSize(), 20);
  EXPECT_EQ(copy->getFontType(), ui::TextField::FontType::TTF);
  EXPECT_TRUE(copy->isMaxLengthEnabled());
  EXPECT_EQ(copy->getMaxLength(), 4);
  EXPECT_TRUE(copy->isPasswordEnabled());
  EXPECT_EQ(copy->getPasswordStyleText(), "#");
  EXPECT_EQ(copy->getTextFieldRenderer()->Label::getString(), "####");
}

}  // namespace
}  // namespace gx::test
