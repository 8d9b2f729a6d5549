// Menu items: activation and its script event, the image item's looks, and the
// toggle's cycle.
#include <string>
#include <vector>

#include "scene/MenuItem.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

using MenuItemTest = SceneTest;

TEST_F(MenuItemTest, ActivationCallsBackAndTellsTheScriptUnlessDisabled) {
  int calls = 0;
  // The callback counts its calls and checks that a sender is passed. It holds a reference to the
  // local counter, so the item must not be activated after the test ends.
  MenuItem* item = MenuItem::create([&](Ref* sender) {
    EXPECT_NE(sender, nullptr);
    ++calls;
  });
  item->setTag(9);
  // One activation has two effects, the callback and a script event with the item's tag.
  item->activate();
  EXPECT_EQ(calls, 1);
  auto events = script->ofKind(ScriptEventKind::MenuItem);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].subject, static_cast<Ref*>(item));
  EXPECT_EQ(events[0].tag, 9);

  item->setEnabled(false);
  // Disabling has to block both effects. The script list was not cleared, so its size staying at 1
  // shows that nothing was added.
  item->activate();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(script->ofKind(ScriptEventKind::MenuItem).size(), 1u);
  EXPECT_EQ(item->getDescription(), "<MenuItem | tag = 9>");
}

// Which of normal, selected and disabled images show.
struct MenuItemLooks {
  bool normal, selected, disabled;
  // Compares all three flags, so a case fails when an extra image shows as well as when the right
  // one is missing.
  bool operator==(const MenuItemLooks& o) const {
    return normal == o.normal && selected == o.selected && disabled == o.disabled;
  }
};

TEST_F(MenuItemTest, SpriteItemShowsTheLookOfItsState) {
  enum class State { Enabled, Pressed, Disabled };
  const struct {
    bool hasSelected, hasDisabled;
    State state;
    MenuItemLooks shown;  // absent images read false
  } cases[] = {
      {true, true, State::Enabled, {true, false, false}},
      {true, true, State::Pressed, {false, true, false}},
      {true, true, State::Disabled, {false, false, true}},
      {false, false, State::Pressed, {true, false, false}},   // no selected image: normal stays
      {false, false, State::Disabled, {true, false, false}},  // no disabled image: normal shows
      {true, false, State::Disabled, {true, false, false}},
  };
  for (const auto& c : cases) {
    Node* normal = Node::create();
    // The item takes its size from the normal image, so only this one is given a size.
    normal->setContentSize(Size(30, 20));
    Node* selected = c.hasSelected ? Node::create() : nullptr;
    Node* disabled = c.hasDisabled ? Node::create() : nullptr;
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(30, 20));
    // The image is anchored at its lower left corner, so it fills the item's area from the origin.
    EXPECT_EQ(normal->getAnchorPoint(), Vec2(0, 0));
    if (c.state == State::Pressed) item->selected();
    if (c.state == State::Disabled) item->setEnabled(false);
    // The null tests come first because an absent image has no visibility to ask for; it counts as
    // not shown, as in the table.
    const MenuItemLooks shown{normal->isVisible(), selected && selected->isVisible(), disabled && disabled->isVisible()};
    EXPECT_TRUE(shown == c.shown) << "selected image " << c.hasSelected << ", disabled image " << c.hasDisabled
                                  << ", state " << static_cast<int>(c.state);
    // Releasing must bring the normal image back, whether it was hidden behind a selected image or
    // had stayed visible for lack of one.
    if (c.state == State::Pressed) {
      item->unselected();
      EXPECT_TRUE(normal->isVisible());
    }
  }
}

TEST_F(MenuItemTest, TheNormalImageCannotStandForTheOtherLooks) {
  Node* normal = Node::create();
  MenuItemSprite* item = MenuItemSprite::create(normal, nullptr);
  // The node is already the item's normal child and cannot be attached a second time. Both setters
  // refuse it, the slots stay null and the child count stays at 1.
  item->setSelectedImage(normal);
  item->setDisabledImage(normal);
  EXPECT_EQ(item->getSelectedImage(), nullptr);
  EXPECT_EQ(item->getDisabledImage(), nullptr);
  EXPECT_EQ(item->getChildrenCount(), 1);

  // An image item without pictures is still a valid item; it just has no children.
  MenuItemImage* empty = MenuItemImage::create();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getNormalImage(), nullptr);
  EXPECT_EQ(empty->getChildrenCount(), 0);
}

TEST_F(MenuItemTest, ToggleCyclesThroughItsItems) {
  std::vector<unsigned int> seen;
  // Declared before the callback that captures it by reference. The callback runs only on
  // activation, after the pointer has been assigned.
  MenuItemToggle* toggle = nullptr;
  std::vector<MenuItem*> items;
  for (float w : {10.0f, 20.0f, 30.0f}) {
    items.push_back(MenuItem::create());
    items.back()->setContentSize(Size(w, 8));
  }
  toggle = MenuItemToggle::createWithCallback([&](Ref*) { seen.push_back(toggle->getSelectedIndex()); }, items);
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->getSelectedItem(), items[0]);
  EXPECT_EQ(items[0]->getParent(), toggle);
  // The index moves on before the callback runs: from 0 to 1, 2 and back to 0, which is the order
  // recorded in seen.
  for (int i = 0; i < 3; ++i) toggle->activate();
  EXPECT_EQ(seen, (std::vector<unsigned int>{1, 2, 0}));
  // Only the chosen item is attached; the other two wait outside the tree.
  EXPECT_EQ(toggle->getChildrenCount(), 1);
  EXPECT_EQ(toggle->getSelectedItem(), items[0]);
  // The toggle takes on the size of the chosen item, 10 x 8, and centres that item at (5, 4).
  EXPECT_EQ(toggle->getContentSize(), Size(10, 8));
  EXPECT_EQ(items[0]->getPosition(), Vec2(5, 4));

  toggle->setSelectedIndex(3);  // past the sub-items: refused
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);
  EXPECT_EQ(toggle->getSelectedItem(), items[0]);

  toggle->setEnabled(false);
  // The state is passed to every sub-item, including those not attached at the moment, so none of
  // them is still enabled when it is chosen later.
  for (MenuItem* i : items) EXPECT_FALSE(i->isEnabled());
  toggle->activate();
  EXPECT_EQ(seen.size(), 3u) << "a disabled toggle neither turns nor calls back";
}

TEST_F(MenuItemTest, AnEmptyToggleShowsNothingUntilAnIndexIsChosen) {
  MenuItemToggle* toggle = MenuItemToggle::create();
  EXPECT_EQ(toggle->getSelectedItem(), nullptr);
  // There is no sub-item to pass the state to, so the call must cope with a null selection.
  toggle->selected();  // only its own flag
  EXPECT_TRUE(toggle->isSelected());
  MenuItem* a = MenuItem::create();
  // Adding only stores the item; it becomes a child and the selection when an index is set.
  toggle->addSubItem(a);
  EXPECT_EQ(toggle->getChildrenCount(), 0);
  toggle->setSelectedIndex(0);
  EXPECT_EQ(toggle->getChildrenCount(), 1);
  EXPECT_EQ(toggle->getSelectedItem(), a);
}

}  // namespace
}  // namespace gx::test
