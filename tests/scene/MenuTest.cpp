// Menus over a running scene: placement, touch tracking through the dispatcher
// and the default camera, and the column, row and grid layouts.
#include <string>
#include <vector>

#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "InputTestSupport.h"

namespace gx::test {
namespace {

// Drives menus with touches on a running scene and checks the layouts by numbers. stagedMenu() has
// to run first, since it fills scene, a and b. The menu sits at (240, 160) in the 480 x 320
// window, so item A at x = -100 is centred at 140 and covers 120 to 160, and B is centred at 340.
// Activations are logged by name in activated, which later checks read.
class MenuTest : public InputTest {
 protected:
  // A 40 x 40 item at (x, 0) in menu space that logs its activation.
  MenuItem* item(const std::string& name, float x) {
    // The name is captured by value because the callback outlives the parameter.
    MenuItem* i = MenuItem::create([this, name](Ref*) { activated.push_back(name); });
    i->setContentSize(Size(40, 40));
    i->setPosition(x, 0);
    return i;
  }
  // A menu at the window centre with A left of it and B right of it, on stage.
  Menu* stagedMenu() {
    // The scene has to be running before touches are sent.
    scene = runScene();
    a = item("A", -100);
    b = item("B", 100);
    Menu* menu = Menu::createWithArray({a, b});
    scene->addChild(menu);
    return menu;
  }
  // View points (y down) over A, over B and over nothing.
  Touch* overA() { return touchAt(1, 140, 160); }
  // All three helpers use finger 1 and so return the same touch object: each call moves it, and
  // only the latest position counts.
  Touch* overB() { return touchAt(1, 340, 160); }
  Touch* outside() { return touchAt(1, 240, 20); }

  Scene* scene = nullptr;
  MenuItem* a = nullptr;
  MenuItem* b = nullptr;
  std::vector<std::string> activated;
};

TEST_F(MenuTest, EmptyMenuSitsAtTheWindowCentreAndItemsGetTheirIndexAsZ) {
  Menu* empty = Menu::create();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getContentSize(), Size(480, 320));
  EXPECT_EQ(empty->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(empty->isIgnoreAnchorPointForPosition());
  EXPECT_EQ(empty->getPosition(), Vec2(240, 160));
  EXPECT_TRUE(empty->isEnabled());
  EXPECT_FALSE(empty->isTouchEnabled()) << "the menu's own listener is not the layer switch";

  MenuItem* items[3] = {MenuItem::create(), MenuItem::create(), MenuItem::create()};
  // The null ends the argument list and must not be left out; given alone, it makes an empty menu.
  Menu* menu = Menu::createWithItems(items[0], items[1], items[2], nullptr);
  ASSERT_EQ(menu->getChildrenCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->getLocalZOrder(), i);
  EXPECT_EQ(Menu::createWithItems(nullptr)->getChildrenCount(), 0);
}

TEST_F(MenuTest, MovingFromAToBAndLiftingActivatesBOnly) {
  Menu* menu = stagedMenu();
  dispatch(EventTouch::EventCode::BEGAN, {overA()});
  EXPECT_EQ(menu->getState(), Menu::State::TRACKING_TOUCH);
  EXPECT_TRUE(a->isSelected());
  // Sliding hands the selection over, so at most one of the two items is highlighted during a
  // stroke.
  dispatch(EventTouch::EventCode::MOVED, {overB()});
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());
  // What counts is the item selected when the finger lifts, not the one where the touch began.
  dispatch(EventTouch::EventCode::ENDED, {overB()});
  EXPECT_EQ(activated, std::vector<std::string>{"B"});
  EXPECT_FALSE(b->isSelected());
  EXPECT_EQ(menu->getState(), Menu::State::WAITING);

  activated.clear();
  dispatch(EventTouch::EventCode::BEGAN, {overA()});
  // Leaving every item clears the selection, so lifting here activates nothing.
  dispatch(EventTouch::EventCode::MOVED, {outside()});
  dispatch(EventTouch::EventCode::ENDED, {outside()});
  EXPECT_TRUE(activated.empty());
  EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, RemovingTheItemOrLeavingTheStageMidTouchClearsTheSelection) {
  Menu* menu = stagedMenu();
  dispatch(EventTouch::EventCode::BEGAN, {overA()});
  // The menu must let go of the removed item at once, or the ended event below would reach an item
  // that may already be destroyed.
  menu->removeChild(a);
  EXPECT_EQ(menu->getSelectedItem(), nullptr);
  dispatch(EventTouch::EventCode::ENDED, {overA()});
  EXPECT_TRUE(activated.empty());

  dispatch(EventTouch::EventCode::BEGAN, {overB()});
  ASSERT_TRUE(b->isSelected());
  // The test's own reference keeps the menu and its items alive after the parent drops them, since
  // both are read afterwards.
  menu->retain();
  menu->removeFromParent();
  EXPECT_FALSE(b->isSelected());
  EXPECT_EQ(menu->getSelectedItem(), nullptr);
  EXPECT_EQ(menu->getState(), Menu::State::WAITING);
  menu->release();
}

TEST_F(MenuTest, DisabledOrHiddenItemsAndHiddenAncestorsAreNotClaimed) {
  Menu* menu = stagedMenu();
  // The state right after the began tells whether the menu took the touch. The cancel then returns
  // it to waiting, so every check starts from the same point and nothing is activated.
  auto claims = [&] {
    dispatch(EventTouch::EventCode::BEGAN, {overA()});
    const bool claimed = menu->getState() == Menu::State::TRACKING_TOUCH;
    dispatch(EventTouch::EventCode::CANCELLED, {overA()});
    return claimed;
  };
  ASSERT_TRUE(claims());
  a->setEnabled(false);
  EXPECT_FALSE(claims()) << "disabled item";
  a->setEnabled(true);
  a->setVisible(false);
  EXPECT_FALSE(claims()) << "invisible item";
  a->setVisible(true);

  Node* holder = Node::create();
  // Held across the change of parent, because removal could otherwise free the menu before the
  // holder takes it.
  menu->retain();
  menu->removeFromParent();
  holder->addChild(menu);
  menu->release();
  scene->addChild(holder);
  // Shows that the menu still works under its new parent, so the refusal that follows can only
  // come from hiding the holder.
  ASSERT_TRUE(claims());
  holder->setVisible(false);
  EXPECT_FALSE(claims()) << "invisible ancestor";
  // Disabled before the holder is shown again, which leaves the disabled menu as the sole reason
  // for the last refusal.
  menu->setEnabled(false);
  holder->setVisible(true);
  EXPECT_FALSE(claims()) << "disabled menu";
}

TEST_F(MenuTest, VerticalAndHorizontalAlignment) {
  MenuItem* short10 = MenuItem::create();
  short10->setContentSize(Size(30, 10));
  MenuItem* tall20 = MenuItem::create();
  tall20->setContentSize(Size(50, 20));
  Menu* menu = Menu::createWithArray({short10, tall20});
  menu->alignItemsVertically();
  // Heights 10 and 20 with a gap of 5 total 35, so the stack starts at 17.5. The first centre is
  // 17.5 - 5 = 12.5, the second 17.5 - 10 - 5 - 10 = -7.5.
  EXPECT_EQ(short10->getPosition(), Vec2(0, 12.5f));
  EXPECT_EQ(tall20->getPosition(), Vec2(0, -7.5f));
  menu->alignItemsHorizontally();
  // Widths 30 and 50 with the same gap total 85. From -42.5 the centres are -42.5 + 15 = -27.5 and
  // -42.5 + 35 + 25 = 17.5, and y returns to 0.
  EXPECT_EQ(short10->getPosition(), Vec2(-27.5f, 0));
  EXPECT_EQ(tall20->getPosition(), Vec2(17.5f, 0));
}

TEST_F(MenuTest, GridLayoutsStopWhereTheCountsRunOut) {
  std::vector<MenuItem*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(MenuItem::create());
    items.back()->setContentSize(Size(20, 10));
    // A mark that none of the layouts below produces, so an item still at (-1, -1) was not placed.
    items.back()->setPosition(-1, -1);
  }
  Menu* menu = Menu::createWithArray(items);
  // Two rows: two items, then one. Height = -5 + 15 + 15 = 25, y starts at 12.
  menu->alignItemsInColumnsWithArray({Value(2), Value(1)});
  // Two items divide the width of 480 into three parts of 160, less 240 for the menu's centre.
  // Half the item height below 12 gives y = 7.
  EXPECT_EQ(items[0]->getPosition(), Vec2(160 - 240, 7));
  EXPECT_EQ(items[1]->getPosition(), Vec2(320 - 240, 7));
  // A lone item stands in the middle, 480 / 2 - 240 = 0, one row of 15 lower.
  EXPECT_EQ(items[2]->getPosition(), Vec2(240 - 240, -8));

  for (MenuItem* i : items) i->setPosition(-1, -1);
  menu->alignItemsInColumnsWithArray({Value(2)});  // covers two of three
  // One row has height -5 + 15 = 10, so y starts at 5 and the centre is at 0.
  EXPECT_EQ(items[0]->getPosition(), Vec2(160 - 240, 0));
  EXPECT_EQ(items[2]->getPosition(), Vec2(-1, -1));

  for (MenuItem* i : items) i->setPosition(-1, -1);
  menu->alignItemsInRowsWithArray({Value(2), Value(2)});  // the last column is not filled
  // The first count of 2 stacks items 0 and 1 in one column, so they share their x.
  EXPECT_EQ(items[0]->getPosition().x, items[1]->getPosition().x);
  EXPECT_EQ(items[2]->getPosition(), Vec2(-1, -1));
  menu->alignItemsInRowsWithArray({});
  // Counts below 1 hold one item each, placed as a row of one would be.
  menu->alignItemsInColumnsWithArray({Value(0), Value(-1), Value(5)});
  EXPECT_EQ(items[0]->getPosition().x, 240);
  EXPECT_EQ(items[1]->getPosition().x, 240);
  // The spacing follows the count, not the items left: a row of five has steps of 480 / 6 = 80,
  // and the last item takes the first place.
  EXPECT_EQ(items[2]->getPosition().x, 80 - 240);
}

}  // namespace
}  // namespace gx::test
