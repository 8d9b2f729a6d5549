// Check box and radio buttons: the press zoom, the disabled look with and
// without disabled images, toggling by tap with its three listeners, and the
// radio group's selection rules and event sequence.
#include <functional>
#include <string>
#include <vector>

#include "PressableFixture.h"
#include "base/ObjectFactory.h"
#include "scene/Sprite.h"
#include "ui/CheckBox.h"
#include "ui/RadioButton.h"

namespace gx::test {
namespace {

using ui::CheckBox;
using ui::RadioButton;
using ui::RadioButtonGroup;

// Taps check boxes and radio buttons on a scene and checks which sprites show, how they are
// scaled, what is selected and which events go out in what order. Listeners store their event
// codes in vectors that are compared whole, so an extra, missing or misplaced event fails the
// test. The radio fixture sends button, group and generic events into one shared log, which also
// fixes their order relative to each other. The group steps run on a single group, each starting
// from the selection the one before left behind.
class CheckBoxTest : public PressableTest {
 protected:
  void SetUp() override {
    PressableTest::SetUp();
    for (const char* name : {"box.png", "boxPressed.png", "cross.png", "boxOff.png", "crossOff.png"}) {
      writePNG(name, 20, 20);
    }
  }
  CheckBox* staged(CheckBox* box) {
    box->setPosition(240, 160);
    scene->addChild(box);
    frame();
    return box;
  }
};

// The legacy target-and-member listener.
class CheckBoxLegacyTarget : public Ref {
 public:
  void onSelect(Ref*, CheckBox::EventType type) { seen.push_back(static_cast<int>(type)); }
  std::vector<int> seen;
};

TEST_F(CheckBoxTest, PressZoomsBackgroundAndCrossWithoutAPressedImage) {
  CheckBox* box = staged(CheckBox::create("box.png", "cross.png"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getDescription(), "CheckBox");
  EXPECT_FALSE(box->isSelected());
  EXPECT_FALSE(box->getRendererFrontCross()->isVisible());
  press(240, 160);
  EXPECT_FLOAT_EQ(box->getRendererBackground()->getScaleX(), 1.1f);
  // The cross is still hidden at this moment but zooms with the background, so it has the right
  // scale when the release shows it.
  EXPECT_FLOAT_EQ(box->getRendererFrontCross()->getScaleY(), 1.1f);
  release(240, 160);
  EXPECT_FLOAT_EQ(box->getRendererBackground()->getScaleX(), 1.0f);
  EXPECT_TRUE(box->isSelected());
  EXPECT_TRUE(box->getRendererFrontCross()->isVisible());

  // Staged at the same point while the first box is still on the scene; the checks below need the
  // later one to take the touch.
  CheckBox* full = staged(CheckBox::create("box.png", "boxPressed.png", "cross.png", "boxOff.png", "crossOff.png"));
  press(240, 160);
  EXPECT_FALSE(full->getRendererBackground()->isVisible());
  EXPECT_TRUE(full->getRendererBackgroundSelected()->isVisible());
  // With a pressed image the press swaps sprites, and the background keeps its scale instead of
  // zooming.
  EXPECT_FLOAT_EQ(full->getRendererBackground()->getScaleX(), 1.0f);
  release(240, 160);
}

TEST_F(CheckBoxTest, DisabledLookWithAndWithoutDisabledImages) {
  CheckBox* grey = staged(CheckBox::create("box.png", "cross.png"));
  grey->setSelected(true);
  grey->setEnabled(false);
  EXPECT_TRUE(grey->getRendererBackground()->isVisible());
  EXPECT_TRUE(grey->getRendererBackground()->isDiscolored());
  // A selected box without a disabled cross image shows no cross while disabled: the normal one is
  // hidden and the one put in its place has no size.
  EXPECT_FALSE(grey->getRendererFrontCross()->isVisible());
  EXPECT_TRUE(grey->getRendererFrontCrossDisabled()->isVisible()) << "the empty disabled cross";
  EXPECT_EQ(grey->getRendererFrontCrossDisabled()->getContentSize(), Size::ZERO);
  grey->setEnabled(true);
  EXPECT_FALSE(grey->getRendererBackground()->isDiscolored());
  EXPECT_TRUE(grey->getRendererFrontCross()->isVisible());

  // The empty second name leaves out the pressed image while both disabled images are given.
  CheckBox* swapped = staged(CheckBox::create("box.png", "", "cross.png", "boxOff.png", "crossOff.png"));
  swapped->setSelected(true);
  swapped->setEnabled(false);
  EXPECT_FALSE(swapped->getRendererBackground()->isVisible());
  EXPECT_FALSE(swapped->getRendererBackground()->isDiscolored());
  EXPECT_TRUE(swapped->getRendererBackgroundDisabled()->isVisible());
  EXPECT_TRUE(swapped->getRendererFrontCrossDisabled()->isVisible());

  // While disabled, selection moves the disabled cross only.
  swapped->setSelected(false);
  EXPECT_FALSE(swapped->getRendererFrontCrossDisabled()->isVisible());
  swapped->setSelected(true);
  EXPECT_TRUE(swapped->getRendererFrontCrossDisabled()->isVisible());
  // The box is selected again but still disabled, so the normal cross must stay hidden.
  EXPECT_FALSE(swapped->getRendererFrontCross()->isVisible());
}

TEST_F(CheckBoxTest, TapsToggleAndReachAllThreeListeners) {
  CheckBox* box = staged(CheckBox::create("box.png", "cross.png"));
  std::vector<int> callback, generic;
  Ref* lastSender = nullptr;
  box->addEventListener([&](Ref* sender, CheckBox::EventType type) {
    lastSender = sender;
    callback.push_back(static_cast<int>(type));
  });
  box->addGenericEventListener([&](Ref*, int code) { generic.push_back(code); });
  // Created with new, so the test holds a reference of its own and gives it up at the end.
  auto* target = new CheckBoxLegacyTarget();
  box->addEventListenerCheckBox(target, static_cast<CheckBox::SelectedStateSelector>(&CheckBoxLegacyTarget::onSelect));

  // Lifted outside: no toggle, no events.
  press(240, 160);
  // The press starts on the box but is dragged off before the lift, which must cancel the toggle.
  touch(EventTouch::EventCode::MOVED, 400, 300);
  release(400, 300);
  EXPECT_FALSE(box->isSelected());
  EXPECT_TRUE(callback.empty());

  tap(240, 160);
  tap(240, 160);
  EXPECT_FALSE(box->isSelected());
  // The first tap selects and reports 0, the second deselects and reports 1. All three listeners
  // must see the same pair in the same order.
  const std::vector<int> expected{0, 1};
  EXPECT_EQ(callback, expected);
  EXPECT_EQ(generic, expected);
  EXPECT_EQ(target->seen, expected);
  EXPECT_EQ(lastSender, box);

  // A clone keeps images, selection and listeners.
  box->setSelected(true);
  auto* copy = dynamic_cast<CheckBox*>(box->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isSelected());
  EXPECT_EQ(copy->getVirtualRendererSize(), Size(20, 20));
  staged(copy);
  // staged puts the clone right where the original stands, so it is moved away to make the next
  // tap reach the clone alone.
  copy->setPosition(100, 100);
  tap(100, 100);
  // The clone starts out selected, so one tap deselects it and reports 1 through the copied
  // listeners, with the clone as sender.
  EXPECT_EQ(callback.back(), 1);
  EXPECT_EQ(lastSender, copy);
  EXPECT_EQ(target->seen.back(), 1);
  // Both boxes still name the target as a listener, so they leave the scene before the test lets
  // go of it.
  box->removeFromParent();
  copy->removeFromParent();
  target->release();
}

// The buttons are children of the scene, not of the group; the group just lists them. A button can
// therefore outlive its group or be tapped without one.
class RadioButtonTest : public PressableTest {
 protected:
  // n 20 x 20 radio buttons at x = 100, 200, ... on y 160; each logs "b<i> <type>".
  std::vector<RadioButton*> buttons(int n) {
    writePNG("radio.png", 20, 20);
    writePNG("dot.png", 20, 20);
    std::vector<RadioButton*> made;
    for (int i = 0; i < n; ++i) {
      RadioButton* b = RadioButton::create("radio.png", "dot.png");
      b->setPosition(100.0f * (i + 1), 160);
      // The index is captured by value, so a clone that copies this listener goes on logging under
      // its model's number.
      b->addEventListener([this, i](RadioButton*, RadioButton::EventType type) {
        log.push_back("b" + std::to_string(i) + " " + std::to_string(static_cast<int>(type)));
      });
      scene->addChild(b);
      made.push_back(b);
    }
    frame();
    return made;
  }
  RadioButtonGroup* group() {
    RadioButtonGroup* g = RadioButtonGroup::create();
    g->addEventListener([this](RadioButton* b, int index, RadioButtonGroup::EventType type) {
      // The group's line holds whether a button was passed, its index and the event type: "group b
      // 1 0" is the button at index 1 with type 0.
      log.push_back("group " + std::string(b ? "b" : "null") + " " + std::to_string(index) + " " +
                    std::to_string(static_cast<int>(type)));
    });
    g->addGenericEventListener([this](Ref*, int code) { log.push_back("generic " + std::to_string(code)); });
    scene->addChild(g);
    return g;
  }
  std::vector<std::string> log;
};

TEST_F(RadioButtonTest, GroupStepsAndTheirEvents) {
  RadioButtonGroup* g = group();
  EXPECT_EQ(g->getSelectedButtonIndex(), -1) << "an empty group";
  std::vector<RadioButton*> b = buttons(3);
  using Log = std::vector<std::string>;
  struct Step {
    const char* name;
    std::function<void()> act;
    Log events;
    int selected;
  };
  // The order of the steps matters. A tapped button logs its own selection first, then the old
  // one's deselection, then the group and generic events. Selection by code logs no "b<i> 0" line
  // for the newly selected button, and the calls without event silence the group while the
  // deselected button still reports 1.
  const std::vector<Step> steps = {
      {"three added select the first quietly", [&] { for (RadioButton* r : b) g->addRadioButton(r); }, {}, 0},
      {"touching the second", [&] { tap(200, 160); }, {"b1 0", "b0 1", "group b 1 0", "generic 0"}, 1},
      {"touching the selected one again", [&] { tap(200, 160); }, {}, 1},
      {"out-of-range index forms",
       [&] {
         // Three buttons make 0 to 2 the valid indexes; 3, -1 and 7 must leave the selection at 1
         // and log nothing.
         g->setSelectedButton(3);
         g->setSelectedButton(-1);
         g->setSelectedButtonWithoutEvent(7);
       },
       {},
       1},
      {"an unlisted button", [&] { g->setSelectedButtonWithoutEvent(RadioButton::create()); }, {}, 1},
      {"null while a selection is required", [&] { g->setSelectedButtonWithoutEvent(nullptr); }, {}, 1},
      {"removing the selected one", [&] { g->removeRadioButton(b[1]); }, {"b1 1"}, 0},
      {"no selection allowed, then null",
       [&] {
         // Has to come first: as the step with null above shows, clearing is refused while a
         // selection is required.
         g->setAllowedNoSelection(true);
         g->setSelectedButtonWithoutEvent(nullptr);
       },
       {"b0 1"},
       -1},
      {"selection required again", [&] { g->setAllowedNoSelection(false); }, {"group b 0 0", "generic 0"}, 0},
      {"selecting by index with events", [&] { g->setSelectedButton(1); }, {"b0 1", "group b 1 0", "generic 0"}, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Emptied before each step so that the comparison covers that step's events alone.
    log.clear();
    step.act();
    EXPECT_EQ(log, step.events);
    EXPECT_EQ(g->getSelectedButtonIndex(), step.selected);
  }
  EXPECT_EQ(g->getNumberOfRadioButtons(), 2);
  EXPECT_EQ(g->getRadioButtonByIndex(2), nullptr) << "the index equal to the length";
  // Removing the second button moved the third down from index 2 to 1, which is also why the last
  // step selected it with index 1.
  EXPECT_EQ(g->getRadioButtonByIndex(1), b[2]);
  EXPECT_TRUE(b[2]->isSelected());
  EXPECT_FALSE(b[0]->isSelected());
  EXPECT_EQ(b[1]->getGroup(), nullptr);

  g->removeAllRadioButtons();
  EXPECT_EQ(g->getNumberOfRadioButtons(), 0);
  EXPECT_EQ(g->getSelectedButtonIndex(), -1);
}

TEST_F(RadioButtonTest, AllowedNoSelectionAddsWithoutSelecting) {
  RadioButtonGroup* g = group();
  g->setAllowedNoSelection(true);
  for (RadioButton* r : buttons(2)) g->addRadioButton(r);
  EXPECT_EQ(g->getSelectedButtonIndex(), -1);
  EXPECT_TRUE(log.empty());
  tap(100, 160);
  // Nothing was selected before the tap, so there is no deselection line between the button's
  // event and the group's.
  EXPECT_EQ(log, (std::vector<std::string>{"b0 0", "group b 0 0", "generic 0"}));
  EXPECT_EQ(g->getSelectedButtonIndex(), 0);
}

TEST_F(RadioButtonTest, ClonesOutliveTheirGroups) {
  std::vector<RadioButton*> b = buttons(2);
  RadioButtonGroup* g = group();
  // The extra reference keeps the group alive past its removal from the scene, so its end comes at
  // the matching release below.
  g->retain();
  for (RadioButton* r : b) g->addRadioButton(r);
  auto* copy = dynamic_cast<RadioButton*>(b[1]->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getDescription(), "RadioButton");
  EXPECT_EQ(copy->getGroup(), nullptr) << "the group does not list the clone";
  auto* groupCopy = dynamic_cast<RadioButtonGroup*>(g->clone());
  ASSERT_NE(groupCopy, nullptr);
  EXPECT_EQ(groupCopy->getNumberOfRadioButtons(), 2);
  EXPECT_EQ(groupCopy->getSelectedButtonIndex(), 0);
  // This copy is not on the scene, so it needs a reference of its own to last through the frame
  // that follows.
  groupCopy->retain();

  // The group goes; the clone and the listed buttons are touched afterwards.
  g->removeFromParent();
  g->release();
  copy->setPosition(400, 160);
  scene->addChild(copy);
  frame();
  log.clear();
  tap(400, 160);
  tap(200, 160);
  // Two equal lines from two buttons: the clone logs as "b1" through its copied listener, then the
  // original b[1] does. No group line may appear, since the group is gone.
  EXPECT_EQ(log, (std::vector<std::string>{"b1 0", "b1 0"}));
  EXPECT_EQ(b[1]->getGroup(), nullptr);
  groupCopy->release();
}

TEST_F(RadioButtonTest, PressableWidgetsAreMadeByName) {
  for (const char* name : {"Button", "Slider", "CheckBox", "RadioButton"}) {
    SCOPED_TRACE(name);
    // The factory result is cast to the widget base, so the check fails both for an unknown name
    // and for an object that is no widget.
    auto* widget = dynamic_cast<ui::Widget*>(ObjectFactory::getInstance()->createObject(name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getDescription(), name);
  }
  EXPECT_EQ(ObjectFactory::getInstance()->createObject("RadioButtonGroup"), nullptr) << "the group is not registered";
}

}  // namespace
}  // namespace gx::test
