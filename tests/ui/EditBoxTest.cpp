// The edit box widget: defaults with and without an implementation, backspace,
// password display, padding, the inactive labels, opening by touch, the script
// events and their order, and leaving the scene.
#include <string>
#include <vector>

#include "EditBoxFixture.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "platform/FontDefinition.h"
#include "ui/UIHelper.h"

namespace gx::test {
namespace {

// One character in three UTF-8 bytes, so a password of three characters displays as nine bytes.
const std::string kDot = "\xe2\x97\x8f";

TEST_F(EditBoxTest, NewBoxDefaultsAndForwardingDefaultsWithoutAnImplementation) {
  ui::EditBox* b = box();
  EXPECT_EQ(b->getInputMode(), ui::EditBox::InputMode::ANY);
  // An initialised box starts with flag 4, while the box without an implementation below answers
  // 5. The two sets of defaults differ and must not be merged.
  EXPECT_EQ(static_cast<int>(b->getInputFlag()), 4);
  EXPECT_EQ(b->getMaxLength(), -1);
  EXPECT_EQ(static_cast<int>(b->getReturnType()), 0);
  EXPECT_EQ(view(b)->getKind(), ui::TextInputView::Kind::MultiLine);

  // A box never initialised has no implementation: setters do nothing, getters
  // answer the defaults.
  auto* bare = new ui::EditBox();
  bare->setText("x");
  bare->setFont("Arial", 12);
  bare->setPlaceHolder("p");
  bare->setInputMode(ui::EditBox::InputMode::EMAIL_ADDRESS);
  bare->backSpace();
  bare->setPadding(1, 2, 3, 4);
  // Still empty after setText("x"): the text was dropped, not stored for a later initialisation.
  EXPECT_STREQ(bare->getText(), "");
  EXPECT_STREQ(bare->getFontName(), "");
  EXPECT_EQ(bare->getFontSize(), -1);
  EXPECT_EQ(bare->getFontColor(), Color4B(255, 255, 255, 255));
  EXPECT_STREQ(bare->getPlaceholderFontName(), "");
  EXPECT_EQ(bare->getPlaceholderFontSize(), -1);
  EXPECT_EQ(bare->getPlaceholderFontColor(), Color4B(166, 166, 166, 255));
  EXPECT_STREQ(bare->getPlaceHolder(), "");
  // The mode set above is not remembered, and the answer is SINGLE_LINE, whereas an initialised
  // box starts in ANY.
  EXPECT_EQ(bare->getInputMode(), ui::EditBox::InputMode::SINGLE_LINE);
  EXPECT_EQ(static_cast<int>(bare->getInputFlag()), 5);
  EXPECT_EQ(bare->getMaxLength(), -1);
  EXPECT_EQ(static_cast<int>(bare->getReturnType()), 0);
  EXPECT_EQ(bare->getTextHorizontalAlignment(), TextHAlignment::LEFT);
  // This box was made with new and added to no parent, so the test holds its one reference and has
  // to give it back.
  bare->release();

  // The name form: a frame name that names no frame leaves the box without a background.
  auto* filed = new ui::EditBox();
  // Initialisation succeeds even though the frame is unknown; the size is taken over and just the
  // background is missing.
  EXPECT_TRUE(filed->initWithSizeAndBackgroundSprite(Size(30, 10), "no-such-frame", 1));
  EXPECT_EQ(filed->getBackgroundSprite(), nullptr);
  EXPECT_EQ(filed->getContentSize(), Size(30, 10));
  filed->release();
}

TEST_F(EditBoxTest, BackSpaceDropsOneCharacterAndASurrogatePairWhole) {
  struct Case {
    std::string before, after;
  };
  const std::vector<Case> cases = {
      {"ab", "a"},
      {"", ""},
      {"a\xf0\x9f\x98\x80", "a"},  // an emoji is two UTF-16 units
      {"\xc3\xa9", ""},
  };
  ui::EditBox* b = box();
  for (const Case& c : cases) {
    // One box serves all the cases because setText replaces whatever the previous case left
    // behind.
    b->setText(c.before.c_str());
    // On empty text this changes nothing. On the emoji it removes both UTF-16 units, since
    // dropping one would leave half a surrogate pair, which is not valid text.
    b->backSpace();
    EXPECT_EQ(std::string(b->getText()), c.after) << c.before;
  }
}

TEST_F(EditBoxTest, PasswordShowsOneDotPerCharacter) {
  ui::EditBox* b = box();
  // Set before the text, so the label shows dots from the first setText on.
  b->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
  b->setText("abc");
  EXPECT_EQ(inactive(b), kDot + kDot + kDot);
  b->setText("\xc3\xa9");  // two bytes, one character
  EXPECT_EQ(inactive(b), kDot);
  // The flag acts in two places: the inactive label draws dots itself, and the native view is told
  // to hide what is typed.
  EXPECT_TRUE(view(b)->ccui_secureTextEntry());
}

TEST_F(EditBoxTest, PaddingReadsBack) {
  ui::EditBox* b = box();
  // Four different values, so two sides swapped between the setter and the getter would show up.
  b->setPadding(1, 2, 3, 4);
  const ui::EditBox::Padding& p = b->getPadding();
  EXPECT_EQ(p.left, 1);
  EXPECT_EQ(p.top, 2);
  EXPECT_EQ(p.right, 3);
  EXPECT_EQ(p.bottom, 4);
}

TEST_F(EditBoxTest, InactiveLabelsArePlacedForMultiAndSingleLineModes) {
  ui::EditBox* b = box(Vec2(100, 100), Size(200, 60));
  b->setPlaceHolder("name");
  // Both label pointers are fetched once and used through the mode changes below, which relies on
  // the box moving its labels rather than rebuilding them.
  Label* text = impl(b)->getInactiveLabel();
  Label* placeholder = impl(b)->getPlaceholderLabel();
  // Mode 0, the new box's: both at the top, the text wrapping.
  EXPECT_EQ(text->getPosition(), Vec2(5, 55));
  // The position checked above comes from a 5 unit inset: x is 5 and y is 60 - 5 = 55 in a box 60
  // high.
  EXPECT_EQ(text->getVerticalAlignment(), TextVAlignment::TOP);
  EXPECT_TRUE(text->isWrapEnabled());
  EXPECT_EQ(placeholder->getPosition(), Vec2(5, 55));
  EXPECT_EQ(placeholder->getVerticalAlignment(), TextVAlignment::TOP);
  for (auto mode : {ui::EditBox::InputMode::SINGLE_LINE, ui::EditBox::InputMode::NUMERIC}) {
    b->setInputMode(mode);
    // In single-line modes the text label moves up to the full box height of 60 and centres its
    // text vertically, without the top inset.
    EXPECT_EQ(text->getPosition(), Vec2(5, 60));
    EXPECT_EQ(text->getVerticalAlignment(), TextVAlignment::CENTER);
    EXPECT_FALSE(text->isWrapEnabled());
    // This is the middle of the box plus half the label's own height: a placeholder 20 high would
    // sit at (60 + 20) / 2 = 40.
    EXPECT_EQ(placeholder->getPosition(), Vec2(5, (60 + placeholder->getContentSize().height) / 2));
    EXPECT_EQ(placeholder->getVerticalAlignment(), TextVAlignment::CENTER);
  }
  // Inactive, the placeholder shows while the text is empty, and the text after.
  EXPECT_TRUE(placeholder->isVisible());
  EXPECT_FALSE(text->isVisible());
  // The placeholder and the text label swap visibility; while the box is inactive exactly one of
  // the two shows.
  b->setText("x");
  EXPECT_FALSE(placeholder->isVisible());
  EXPECT_TRUE(text->isVisible());
}

TEST_F(EditBoxTest, ATouchEndingOnTheBoxOpensTheKeyboard) {
  ui::EditBox* b = box();
  b->registerScriptEditBoxHandler(7);
  frame();
  auto* t = new Touch();
  // A point 120 above the bottom edge becomes 320 - 120 = 200 when y counts down from the top.
  t->setTouchInfo(1, 150, 320 - 120);  // view coordinates, y down
  EventTouch event;
  event.setTouches({t});
  event.setEventCode(EventTouch::EventCode::BEGAN);
  director->getEventDispatcher()->dispatchEvent(&event);
  EXPECT_FALSE(impl(b)->isEditingMode()) << "a touch opens on its end";
  // The same event and touch are sent again with a new code, so the box sees one touch that begins
  // and ends on it.
  event.setEventCode(EventTouch::EventCode::ENDED);
  director->getEventDispatcher()->dispatchEvent(&event);
  // Given back after the second dispatch, because the event holds this touch during both.
  t->release();
  EXPECT_TRUE(impl(b)->isEditingMode());
  EXPECT_TRUE(view(b)->isFirstResponder());
  EXPECT_EQ(view(b)->getFrame(), ui::Helper::convertBoundingBoxToScreen(b)) << "laid on the box";
  EXPECT_FALSE(view(b)->isHidden());
  // Both inactive labels are hidden while the native view shows, or the text would be drawn twice.
  EXPECT_FALSE(impl(b)->getInactiveLabel()->isVisible());
  EXPECT_FALSE(impl(b)->getPlaceholderLabel()->isVisible());
  EXPECT_EQ(names(), std::vector<std::string>{"began"});
}

TEST_F(EditBoxTest, EditingSendsBeganChangedEndedThenReturnToTheScriptHandler) {
  ui::EditBox* b = box();
  b->registerScriptEditBoxHandler(7);
  b->openKeyboard();
  view(b)->insertText("h");
  view(b)->insertText("i");
  // Closing sends "ended" before "return", the same order that a return key press gives.
  b->closeKeyboard();
  EXPECT_EQ(names(), (std::vector<std::string>{"began", "changed", "changed", "ended", "return"}));
  for (const auto& e : script->ofKind(ScriptEventKind::Common)) {
    EXPECT_EQ(e.handlerId, 7);
    EXPECT_EQ(e.subject, b);
  }
  EXPECT_STREQ(b->getText(), "hi");
  // When editing ends the typed text is copied to the inactive label, which takes over from the
  // hidden native view.
  EXPECT_EQ(inactive(b), "hi");
  EXPECT_TRUE(impl(b)->getInactiveLabel()->isVisible());
  EXPECT_TRUE(view(b)->isHidden());
  EXPECT_FALSE(impl(b)->isEditingMode());

  // Without a handler nothing is sent; replacing one forgets the old id.
  b->registerScriptEditBoxHandler(8);
  EXPECT_EQ(script->forgotten, std::vector<int>{7});
  // With the handler gone, a complete open and close must send nothing. The events are cleared
  // first so that the earlier ones don't count.
  b->unregisterScriptEditBoxHandler();
  script->events.clear();
  b->openKeyboard();
  b->closeKeyboard();
  EXPECT_TRUE(names().empty());
}

TEST_F(EditBoxTest, AHandlerReleasingTheBoxDuringEndedIsSafe) {
  // Counted before the box is added, so the last check can tell that the scene is back to where it
  // started.
  const auto children = scene->getChildrenCount();
  ui::EditBox* b = box();
  b->registerScriptEditBoxHandler(7);
  b->openKeyboard();
  view(b)->insertText("x");
  script->onEvent = [this, b](const RecordingScriptEngine::Event& e) {
    // The removal runs inside the box's own notification, so the box must be kept alive by the
    // code sending it until "return" is out as well.
    if (e.name == "ended") scene->removeChild(b);  // the scene held the last reference
  };
  view(b)->resignFirstResponder();
  // The lambda holds a plain pointer to the box, so it is dropped before that pointer can go
  // stale.
  script->onEvent = nullptr;
  EXPECT_EQ(names().back(), "return");
  frame();  // the box goes with the frame's pool
  EXPECT_EQ(scene->getChildrenCount(), children);
}

TEST_F(EditBoxTest, LeavingTheSceneClosesTheKeyboard) {
  ui::EditBox* b = box();
  b->registerScriptEditBoxHandler(7);
  // Removing the box from the scene would drop its last reference, and the checks after that still
  // read its view and implementation.
  b->retain();
  b->openKeyboard();
  EXPECT_TRUE(view(b)->isFirstResponder());
  // Leaving the scene ends the edit as closeKeyboard does, so the script hears "ended" and
  // "return" without asking for it.
  scene->removeChild(b);
  EXPECT_FALSE(view(b)->isFirstResponder());
  EXPECT_FALSE(impl(b)->isEditingMode());
  EXPECT_EQ(names(), (std::vector<std::string>{"began", "ended", "return"}));
  b->release();
}

}  // namespace
}  // namespace gx::test
