/*
 * Turns one touch at a time into highlighting and activating a child item, and positions the
 * children on request. onTouchBegan moves the state from WAITING to TRACKING_TOUCH and remembers
 * the item and the camera; onTouchMoved shifts the highlight; ending, cancelling or leaving the
 * scene returns the state to WAITING. The selected item is a plain pointer, so removeChild and
 * onExit have to clear it. The alignment methods are independent of touches and place items around
 * the menu's origin, in child order.
 */
#include "scene/Menu.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <new>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "base/Touch.h"
#include "scene/Camera.h"
#include "scene/MenuItem.h"

namespace gx {

namespace {

// A content dimension as the grid layouts use it: truncated, NaN ignored.
unsigned int menuGridDimension(float value) { return std::isnan(value) ? 0u : static_cast<unsigned int>(value); }

}  // namespace

Menu* Menu::create() { return createWithArray({}); }

// The argument list must end with a null pointer, because the loop reads on until it meets one:
// (a, b, nullptr) gives two items. With a null first argument the rest is not read.
Menu* Menu::createWithItems(MenuItem* item, ...) {
  std::vector<MenuItem*> items;
  if (item) {
    items.push_back(item);
    va_list args;
    va_start(args, item);
    for (MenuItem* next = va_arg(args, MenuItem*); next; next = va_arg(args, MenuItem*)) items.push_back(next);
    va_end(args);
  }
  return createWithArray(items);
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new (std::nothrow) Menu();
  if (menu && menu->initWithArray(items)) {
    menu->autorelease();
    return menu;
  }
  delete menu;
  return nullptr;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  enabled_ = true;
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  const Size win = Director::getInstance()->getWinSize();
  setContentSize(win);
  setPosition(win.width / 2, win.height / 2);
  int z = 0;
  // Rising z values, 0, 1, 2 and so on, keep the children in the order of the list, which the
  // layouts and the hit test follow.
  for (MenuItem* item : items) addChild(item, z++);
  selectedItem_ = nullptr;
  state_ = State::WAITING;
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);

  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  if (EventDispatcher* dispatcher = getEventDispatcher()) {
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
  }
  return true;
}

std::string Menu::getDescription() const { return StringUtils::format("<Menu | Tag = %d>", tag_); }

void Menu::removeChild(Node* child, bool cleanup) {
  // The pointer is not retained, so it must be dropped before the child may be destroyed.
  if (child && child == selectedItem_) selectedItem_ = nullptr;
  Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
  // Leaving in the middle of a touch must reset the state; if it stayed at TRACKING_TOUCH,
  // onTouchBegan would refuse every later touch.
  if (state_ == State::TRACKING_TOUCH) {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    state_ = State::WAITING;
  }
  Layer::onExit();
}

// ---- touches ----

bool Menu::onTouchBegan(Touch* touch, Event*) {
  const Camera* camera = Camera::getVisitingCamera();
  // Requiring WAITING is what limits the menu to one touch: a second finger is turned away while
  // the first is tracked.
  if (state_ != State::WAITING || !visible_ || !enabled_ || !camera) return false;
  // The menu's own flag says nothing about its ancestors, so a hidden parent has to be looked for
  // separately.
  for (const Node* c = parent_; c; c = c->getParent()) {
    if (!c->isVisible()) return false;
  }
  selectedItem_ = getItemForTouch(touch, camera);
  if (!selectedItem_) return false;
  state_ = State::TRACKING_TOUCH;
  // Later moves are tested with this same camera, as another one may be visiting by then.
  selectedWithCamera_ = camera;
  selectedItem_->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
  // A null result means the finger is over no item. The highlight then goes away but tracking
  // continues, so sliding back onto an item selects it again.
  MenuItem* current = getItemForTouch(touch, selectedWithCamera_);
  if (current == selectedItem_) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = current;
  if (selectedItem_) selectedItem_->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
  retain();  // the item's callback may remove the menu
  if (MenuItem* item = selectedItem_) {
    // The callback may also remove the item, and onExit may clear selectedItem_ meanwhile, so the
    // local pointer holds its own reference until activate returns.
    item->retain();
    // The highlight is removed before activation because a toggle changes its shown sub-item in
    // activate; afterwards, unselected would reach the new one and leave the old one highlighted.
    item->unselected();
    item->activate();
    item->release();
  }
  state_ = State::WAITING;
  selectedWithCamera_ = nullptr;
  release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
  retain();
  // Only the highlight is undone; a cancelled touch does not activate the item.
  if (selectedItem_) selectedItem_->unselected();
  state_ = State::WAITING;
  release();
}

MenuItem* Menu::getItemForTouch(Touch* touch, const Camera* camera) {
  if (!touch || !camera) return nullptr;
  const Vec2 location = touch->getLocation();
  for (Node* child : children_) {
    auto* item = dynamic_cast<MenuItem*>(child);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    const Size size = item->getContentSize();
    // The point is tested in the item's own space, where its box starts at (0, 0), so its
    // position, rotation and scale need no handling here.
    if (screenPointHitsNodeRect(location, camera, item->getWorldToNodeTransform(),
                                Rect(0, 0, size.width, size.height))) {
      return item;
    }
  }
  return nullptr;
}

// ---- layout ----

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
  if (children_.empty()) return;
  // Starting at minus the padding cancels the one added after the last item. Two items 40 high
  // with padding 5 total 85, so y starts at 42.5 and the centres land at 22.5 and -22.5. The first
  // child is on top.
  float total = -padding;
  for (Node* child : children_) total += child->getContentSize().height * child->getScaleY() + padding;
  float y = total / 2.0f;
  for (Node* child : children_) {
    const float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(0, y - h / 2.0f);
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  if (children_.empty()) return;
  // Same scheme from left to right: widths 60 and 100 with padding 5 total 165, x starts at -82.5,
  // and the centres land at -52.5 and 32.5.
  float total = -padding;
  for (Node* child : children_) total += child->getContentSize().width * child->getScaleX() + padding;
  float x = -total / 2.0f;
  for (Node* child : children_) {
    const float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(x + w / 2.0f, 0);
    x += w + padding;
  }
}

void Menu::alignItemsInColumnsWithArray(const ValueVector& rows) {
  // Which children the counts cover: the layout stops where they run out.
  size_t covered = 0;
  {
    size_t row = 0;
    int occupied = 0;
    for (; covered < children_.size() && row < rows.size(); ++covered) {
      // A row closes once it holds its count. Since the test comes after the increment, a count of
      // zero or less still takes one item, and the loop always advances.
      if (++occupied >= rows[row].asInt()) {
        occupied = 0;
        ++row;
      }
    }
    if (covered < children_.size()) {
      gx::log("Menu::alignItemsInColumns: %zu counts cover %zu of %zu items; the rest stay where they are",
              rows.size(), covered, children_.size());
    }
  }

  // First pass: add up the row heights with 5 between rows. Rows 30 and 40 high give -5 + 35 + 45
  // = 75, so the second pass starts at y = 37 after integer division.
  int height = -5;
  size_t row = 0;
  unsigned int rowHeight = 0;
  int occupied = 0;
  for (size_t i = 0; i < covered; ++i) {
    const int count = rows[row].asInt();
    rowHeight = std::max(rowHeight, menuGridDimension(children_[i]->getContentSize().height));
    if (++occupied >= count) {
      height += static_cast<int>(rowHeight) + 5;
      occupied = 0;
      rowHeight = 0;
      ++row;
    }
  }

  const Size size = getContentSize();
  row = 0;
  int count = 0;
  rowHeight = 0;
  float x = 0, w = 0;
  float y = static_cast<float>(height / 2);
  occupied = 0;
  for (size_t i = 0; i < covered; ++i) {
    Node* child = children_[i];
    if (count == 0) {
      // Zero marks the start of a row. The width is split into count + 1 gaps: at width 480 a
      // count of 2 gives steps of 160, and the items land at -80 and 80 once half the width is
      // taken off.
      count = rows[row].asInt();
      // A count below 1 holds one item; it must not divide by zero either.
      w = size.width / static_cast<float>(std::max(count, 0) + 1);
      x = w;
    }
    const float childHeight = child->getContentSize().height;
    rowHeight = std::max(rowHeight, menuGridDimension(childHeight));
    child->setPosition(x - size.width / 2, y - childHeight / 2);
    x += w;
    if (++occupied >= count) {
      y -= static_cast<float>(rowHeight + 5);
      occupied = 0;
      count = 0;
      rowHeight = 0;
      ++row;
    }
  }
}

// Fills column by column in two passes: the first measures each column, the second places the
// items using the stored widths and heights.
void Menu::alignItemsInRowsWithArray(const ValueVector& columns) {
  std::vector<int> widths, heights;
  int width = -10, columnHeight = -5;
  size_t column = 0;
  unsigned int columnWidth = 0;
  int occupied = 0;
  size_t covered = 0;  // children in completed columns
  for (size_t i = 0; i < children_.size() && column < columns.size(); ++i) {
    Node* child = children_[i];
    const int count = columns[column].asInt();
    columnWidth = std::max(columnWidth, menuGridDimension(child->getContentSize().width));
    // Heights are summed with 5 between items, starting from -5: two items 40 high give 85.
    columnHeight += static_cast<int>(child->getContentSize().height + 5);
    if (++occupied >= count) {
      widths.push_back(static_cast<int>(columnWidth));
      heights.push_back(columnHeight);
      width += static_cast<int>(columnWidth) + 10;
      occupied = 0;
      columnWidth = 0;
      columnHeight = -5;
      ++column;
      // Only a finished column has entries in widths and heights, so the items of an unfinished
      // last column are left out of the second pass.
      covered = i + 1;
    }
  }
  if (covered < children_.size()) {
    gx::log("Menu::alignItemsInRows: %zu counts fill columns for %zu of %zu items; the rest stay where they are",
            columns.size(), covered, children_.size());
  }

  const Size size = getContentSize();
  column = 0;
  int count = 0;
  columnWidth = 0;
  // Half the total width to the left of the origin: columns 50 and 70 wide total 130, so x starts
  // at -65.
  float x = static_cast<float>(-(width / 2));
  float y = 0;
  occupied = 0;
  for (size_t i = 0; i < covered; ++i) {
    Node* child = children_[i];
    if (count == 0) {
      count = columns[column].asInt();
      y = static_cast<float>(heights[column]);
    }
    columnWidth = std::max(columnWidth, menuGridDimension(child->getContentSize().width));
    child->setPosition(x + static_cast<float>(widths[column] / 2), y - size.height / 2);
    y -= child->getContentSize().height + 10;
    if (++occupied >= count) {
      x += static_cast<float>(columnWidth + 5);
      occupied = 0;
      count = 0;
      columnWidth = 0;
      ++column;
    }
  }
}

}  // namespace gx
