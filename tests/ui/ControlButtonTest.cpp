// The extension button: its defaults, the touch events with the held zoom, the
// disabled and selected rules, per-state titles and their fall-backs, the
// preferred size, the script event of a touch-down and the refused inits.
#include <string>
#include <vector>

#include "PressableFixture.h"
#include "base/ScriptEngineManager.h"
#include "platform/TextBitmapSource.h"
#include "scene/Sprite.h"
#include "support/RecordingScriptEngine.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"

namespace gx::test {
namespace {

using extension::Control;
using extension::ControlButton;
using extension::ControlHandler;

// Names the event bits a button sends.
class ControlButtonRecorder : public Ref {
 public:
  // The test for equality takes one bit at a time: 1 << i pairs a bit with the name at index i, so
  // bit 4 is 1 << 2 and records MOVE_OUTSIDE. A value with two bits set matches no name and leaves
  // no record.
  void onEvent(Ref*, int bit) {
    static const char* const kNames[] = {"PRESS", "MOVE_INSIDE", "MOVE_OUTSIDE", "MOVE_IN", "MOVE_OUT",
                                         "RELEASE_INSIDE", "RELEASE_OUTSIDE", "CANCEL", "VALUE_CHANGE"};
    for (int i = 0; i < 9; ++i) {
      if (bit == (1 << i)) seen.push_back(kNames[i]);
    }
  }
  // Swapping hands over the record and empties it, so each expectation sees only what was sent
  // since the previous call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(seen);
    return out;
  }
  std::vector<std::string> seen;
};

// A button that never ran its initialisation, for the empty look-ups.
class BlankControlButton : public ControlButton {
 public:
  // Skips create() and so any init. The autorelease pool takes over the reference from new, so a
  // test must not release the button itself.
  static BlankControlButton* make() {
    auto* button = new BlankControlButton();
    button->autorelease();
    return button;
  }
};

class ControlButtonTest : public PressableTest {
 protected:
  // The renderer has to be in place before a test creates a button, because titles are measured
  // from the text they render.
  void SetUp() override {
    PressableTest::SetUp();
    installHostTextRenderer();
  }
  // Puts the button's position at (240, 160), the point the tests press, and runs one frame before
  // any touch is sent.
  ControlButton* staged(ControlButton* button) {
    button->setPosition(240, 160);
    scene->addChild(button);
    // The mask 0x1ff sets bits 0 to 8, one for each of the nine names in the recorder, so no event
    // in that list is filtered out.
    button->addHandlerForControlEvents(&recorder, static_cast<ControlHandler>(&ControlButtonRecorder::onEvent),
                                       0x1ff);
    frame();
    return button;
  }
  // The buttons leave the scene first, while the renderer and the base fixture they were built on
  // are still there. The recorder is a member, so it outlives this call.
  void TearDown() override {
    scene->removeAllChildren();
    setTextBitmapRenderer(nullptr);
    PressableTest::TearDown();
  }
  void move(float x, float y) { touch(EventTouch::EventCode::MOVED, x, y); }

  ControlButtonRecorder recorder;
};

TEST_F(ControlButtonTest, CreateDefaultsAndTheBackgroundAroundTheTitle) {
  ControlButton* button = ControlButton::create();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getCurrentTitle(), "");
  EXPECT_EQ(button->getTitleTTFForState(Control::NORMAL), "Helvetica");
  EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(Control::NORMAL), 12.0f);
  EXPECT_TRUE(button->getZoomOnTouchDown());
  EXPECT_FLOAT_EQ(button->getScaleRatio(), 1.1f);
  EXPECT_EQ(button->getHorizontalOrigin(), 8);
  EXPECT_EQ(button->getVerticalMargin(), 2);
  EXPECT_EQ(button->getLabelAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(button->doesAdjustBackgroundImage());
  const Size title = button->getTitleLabel()->getBoundingBox().size;
  // The origin and margin count on both sides: 2 * 8 = 16 across and 2 * 2 = 4 down. A title of 40
  // by 20 would need a background of 56 by 24.
  EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), Size(title.width + 16, title.height + 4));

  ControlButton* titled = ControlButton::create("Play", "Helvetica", 20);
  const Size playTitle = titled->getTitleLabel()->getBoundingBox().size;
  EXPECT_GT(playTitle.width, 0.0f);
  // The button takes the size of its background, not of its title, and the title is centred in
  // that larger area.
  EXPECT_EQ(titled->getContentSize(), Size(playTitle.width + 16, playTitle.height + 4));
  EXPECT_EQ(titled->getTitleLabel()->getPosition(),
            Vec2(titled->getContentSize().width / 2, titled->getContentSize().height / 2));
}

TEST_F(ControlButtonTest, TouchEventsAndTheHeldZoom) {
  ControlButton* button = staged(ControlButton::create("Play", "Helvetica", 20));
  press(240, 160);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"PRESS"}));
  EXPECT_TRUE(button->isPushed());
  EXPECT_EQ(button->getState(), Control::HIGHLIGHTED);
  frame(0.025f);  // the zoom starts
  // The frame before only starts the action, so 0.025 s of zoom has run here, leaving the scale
  // between its ends. The next frame brings it to 0.05 s, where 1.1 must be reached.
  frame(0.025f);
  EXPECT_GT(button->getScale(), 1.0f);
  EXPECT_LT(button->getScale(), 1.1f);
  frame(0.025f);
  EXPECT_FLOAT_EQ(button->getScale(), 1.1f);

  move(242, 161);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"MOVE_INSIDE"}));
  // The event depends on the previous point as well as the new one: crossing the edge gives
  // MOVE_OUT or MOVE_IN, staying on one side gives MOVE_OUTSIDE or MOVE_INSIDE.
  move(400, 300);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"MOVE_OUT"}));
  // Leaving the button starts a zoom back. One frame starts that action, and the next is long
  // enough to end it.
  frame();
  frame(0.05f);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  move(410, 300);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"MOVE_OUTSIDE"}));
  move(240, 160);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"MOVE_IN"}));
  release(240, 160);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"RELEASE_INSIDE"}));
  EXPECT_FALSE(button->isPushed());

  press(240, 160);
  // No move comes before this release, so its own point must decide between inside and outside.
  release(400, 300);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"PRESS", "RELEASE_OUTSIDE"}));
  press(240, 160);
  // The point lies on the button, yet a cancelled touch must not count as a release inside.
  touch(EventTouch::EventCode::CANCELLED, 240, 160);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"PRESS", "CANCEL"}));
}

TEST_F(ControlButtonTest, DisabledClaimsNothingAndSelectedMovesSendNothing) {
  ControlButton* button = staged(ControlButton::create("Play", "Helvetica", 20));
  button->setEnabled(false);
  EXPECT_EQ(button->getState(), Control::DISABLED);
  press(240, 160);
  release(240, 160);
  EXPECT_TRUE(recorder.take().empty());
  EXPECT_FALSE(button->isPushed());

  button->setEnabled(true);
  button->setSelected(true);
  press(240, 160);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"PRESS"}));
  frame(0.05f);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f) << "a selected button zoomed";
  // These two moves cross the edge out and back, which an unselected button reports as MOVE_OUT
  // and MOVE_IN.
  move(400, 300);
  move(240, 160);
  EXPECT_TRUE(recorder.take().empty());
  EXPECT_FALSE(button->isHighlighted());
  release(240, 160);
  EXPECT_EQ(recorder.take(), (std::vector<std::string>{"RELEASE_INSIDE"}));

  // The button is still enabled, and the same press was claimed above, so only the visibility can
  // make the difference.
  button->setVisible(false);
  press(240, 160);
  EXPECT_TRUE(recorder.take().empty()) << "a hidden button claimed a touch";
}

TEST_F(ControlButtonTest, PerStateTitlesAndTheirFallBacks) {
  ControlButton* button = staged(ControlButton::create("Play", "Helvetica", 20));
  auto* label = dynamic_cast<Label*>(button->getTitleLabel());
  ASSERT_NE(label, nullptr);
  button->setTitleForState("Held", Control::HIGHLIGHTED);
  // The button is in its normal state, so a title stored for another state must not show until a
  // press switches to it.
  EXPECT_EQ(button->getCurrentTitle(), "Play");
  press(240, 160);
  EXPECT_EQ(button->getCurrentTitle(), "Held");
  EXPECT_EQ(label->getString(), "Held");
  release(240, 160);
  EXPECT_EQ(label->getString(), "Play");

  button->setTitleForState("", Control::HIGHLIGHTED);
  EXPECT_EQ(button->getTitleForState(Control::HIGHLIGHTED), "Play");
  press(240, 160);
  EXPECT_EQ(label->getString(), "Play");
  release(240, 160);

  button->setTitleColorForState(Color3B(10, 20, 30), Control::NORMAL);
  // Only NORMAL was given a colour, so the look-up for DISABLED has to fall back to it.
  EXPECT_EQ(button->getTitleColorForState(Control::DISABLED), Color3B(10, 20, 30));
  EXPECT_EQ(button->getCurrentTitleColor(), Color3B(10, 20, 30));
  EXPECT_EQ(button->getTitleLabelForState(Control::DISABLED), label);
  // A bitmap font that makes no label keeps the state's label.
  button->setTitleBMFontForState("missing.fnt", Control::NORMAL);
  EXPECT_EQ(button->getTitleLabelForState(Control::NORMAL), label);
  EXPECT_EQ(label->getParent(), button);
  EXPECT_EQ(button->getBackgroundSpriteForState(Control::DISABLED), button->getBackgroundSprite());

  // Here the fall-back finds no NORMAL entry either, so each getter must return its own default
  // instead of failing.
  BlankControlButton* blank = BlankControlButton::make();
  EXPECT_EQ(blank->getTitleForState(Control::HIGHLIGHTED), "");
  EXPECT_EQ(blank->getTitleColorForState(Control::HIGHLIGHTED), Color3B::WHITE);
  EXPECT_EQ(blank->getTitleLabelForState(Control::HIGHLIGHTED), nullptr);
  EXPECT_EQ(blank->getBackgroundSpriteForState(Control::HIGHLIGHTED), nullptr);
  EXPECT_EQ(blank->getTitleTTFForState(Control::NORMAL), "");
  EXPECT_FLOAT_EQ(blank->getTitleTTFSizeForState(Control::NORMAL), 0.0f);
}

TEST_F(ControlButtonTest, PreferredSizeFixesTheBackground) {
  ControlButton* button = staged(ControlButton::create("Play", "Helvetica", 20));
  button->setPreferredSize(Size(120, 50));
  EXPECT_FALSE(button->doesAdjustBackgroundImage());
  EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), Size(120, 50));
  // With automatic sizing this title would widen the background; the preferred size must win.
  button->setTitleForState("A much longer title than before", Control::NORMAL);
  EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), Size(120, 50));
  auto* other = ui::Scale9Sprite::create();
  button->setBackgroundSpriteForState(other, Control::HIGHLIGHTED);
  // A sprite added later, for a state not showing now, is given the preferred size as it is set.
  EXPECT_EQ(other->getContentSize(), Size(120, 50));
  // A zero size hands the background back to automatic sizing around the title.
  button->setPreferredSize(Size::ZERO);
  EXPECT_TRUE(button->doesAdjustBackgroundImage());
}

TEST_F(ControlButtonTest, TouchDownReachesTheScriptsWithMaskOne) {
  auto* engine = new RecordingScriptEngine();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  ControlButton* button = staged(ControlButton::create("Play", "Helvetica", 20));
  // Drops whatever creating and staging the button recorded, so the count below covers the press
  // alone.
  engine->events.clear();
  press(240, 160);
  const auto events = engine->ofKind(ScriptEventKind::Control);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].subject, button);
  // Mask 1 is 1 << 0, the bit the recorder names PRESS.
  EXPECT_EQ(events[0].mask, 1);
  release(240, 160);
  // The button is taken off the scene while the script engine still exists; the engine goes after
  // it.
  scene->removeAllChildren();
  ScriptEngineManager::destroyInstance();
}

TEST_F(ControlButtonTest, FailedInitsGiveNull) {
  EXPECT_EQ(ControlButton::create(nullptr, ui::Scale9Sprite::create()), nullptr);
  // A sprite is a valid node but has no text to set, so being non-null is not enough for a title.
  EXPECT_EQ(ControlButton::create(Sprite::create(), ui::Scale9Sprite::create()), nullptr)
      << "a title node without a string";
  ControlButton* withSprite = ControlButton::create(ui::Scale9Sprite::create());
  ASSERT_NE(withSprite, nullptr);
  // This create makes its own title in Arial, while create() without arguments uses Helvetica, so
  // the two defaults must be kept apart.
  EXPECT_EQ(withSprite->getTitleTTFForState(Control::NORMAL), "Arial");
}

}  // namespace
}  // namespace gx::test
