// The list view's items: adding, inserting and removing, the layout parameter
// each item gets, the selection and cloning.
#include "base/Log.h"
#include "ui/LayoutParameter.h"
#include "ui/ListView.h"

namespace gx {
namespace ui {

// Retaining the new model before releasing the old one keeps the widget alive when the same model
// is set twice. Null is ignored, so a model can be replaced but not cleared here.
void ListView::setItemModel(Widget* model) {
  if (!model) return;
  model->retain();
  if (model_) model_->release();
  model_ = model;
}

void ListView::pushBackDefaultItem() {
  if (!model_) return;
  Widget* item = model_->clone();
  remedyLayoutParameter(item);
  addChild(item);
  requestDoLayout();
}

// Does nothing without a model; the index is checked in insertCustomItem.
void ListView::insertDefaultItem(ssize_t index) {
  if (!model_) return;
  insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) {
  if (!item) {
    log("ListView::pushBackCustomItem: no item");
    return;
  }
  remedyLayoutParameter(item);
  addChild(item);
  requestDoLayout();
}

// The index may equal the item count, which appends: with 3 items, 0 to 3 are accepted. A refused
// call is logged and leaves the items and the selection unchanged.
void ListView::insertCustomItem(Widget* item, ssize_t index) {
  if (!item || index < 0 || index > static_cast<ssize_t>(items_.size())) {
    log("ListView::insertCustomItem: refused %s at index %zd of %zu items", item ? "an item" : "a null item", index,
        items_.size());
    return;
  }
  // Inserting at or before the selected item moves it one place on. With index 2 selected,
  // inserting at 1 makes it 3, while inserting at 3 leaves it at 2.
  if (curSelectedIndex_ != -1 && curSelectedIndex_ >= index) ++curSelectedIndex_;
  item->retain();
  items_.insert(items_.begin() + index, item);
  onItemListChanged();
  // Calls the base version because this class's own addChild would append the item to items_ a
  // second time.
  ScrollView::addChild(item, item->getLocalZOrder(), item->getTag());
  // Must follow the insertion into items_, so that getIndex finds the item and the margins suit
  // its place.
  remedyLayoutParameter(item);
  requestDoLayout();
}

void ListView::removeItem(ssize_t index) {
  Widget* item = getItem(index);
  if (!item) {
    log("ListView::removeItem: no item at index %zd", index);
    return;
  }
  // The vector, the selection and the item's reference are all handled in removeChild, so removing
  // the widget directly as a child has the same effect.
  removeChild(item, true);
}

void ListView::removeLastItem() {
  if (!items_.empty()) removeItem(static_cast<ssize_t>(items_.size()) - 1);
}

void ListView::removeAllItems() { removeAllChildren(); }

Widget* ListView::getItem(ssize_t index) const {
  if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(index)];
}

// Searches linearly by pointer; -1 stands for null or for a widget that is not an item.
ssize_t ListView::getIndex(Widget* item) const {
  if (!item) return -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == item) return static_cast<ssize_t>(i);
  }
  return -1;
}

// ---- children ----

void ListView::addChild(Node* child, int localZOrder, int tag) {
  ScrollView::addChild(child, localZOrder, tag);
  // A child that is not a Widget still joins the scroll view, but gets no index and is not counted
  // as an item.
  if (auto* widget = dynamic_cast<Widget*>(child)) {
    widget->retain();
    items_.push_back(widget);
    onItemListChanged();
  }
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
  ScrollView::addChild(child, localZOrder, name);
  if (auto* widget = dynamic_cast<Widget*>(child)) {
    widget->retain();
    items_.push_back(widget);
    onItemListChanged();
  }
}

void ListView::removeChild(Node* child, bool cleanup) {
  if (auto* widget = dynamic_cast<Widget*>(child)) {
    // The index is looked up before the erase because the selection is compared with the old
    // positions. With index 3 selected, removing item 1 leaves 2 selected, and removing item 3
    // leaves nothing selected.
    const ssize_t index = getIndex(widget);
    if (curSelectedIndex_ != -1) {
      if (index == curSelectedIndex_) {
        curSelectedIndex_ = -1;
      } else if (index < curSelectedIndex_) {
        --curSelectedIndex_;
      }
    }
    if (index >= 0) {
      items_.erase(items_.begin() + index);
      onItemListChanged();
      // The inner container still holds it until the removal below.
      widget->release();
    }
  }
  ScrollView::removeChild(child, cleanup);
  requestDoLayout();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
  // The children leave the scroll view while items_ still holds a reference to each, so the item
  // widgets outlive this step. The list's own references go in forgetItems.
  ScrollView::removeAllChildrenWithCleanup(cleanup);
  curSelectedIndex_ = -1;
  forgetItems();
  onItemListChanged();
}

void ListView::forgetItems() {
  std::vector<Widget*> items;
  // The member is emptied before the first release, so code that runs while an item is destroyed
  // finds an empty list, not pointers already given back.
  items.swap(items_);
  for (Widget* item : items) item->release();
}

void ListView::onItemListChanged() { outOfBoundaryAmountDirty_ = true; }

// Writes gravity and margin into the item's layout parameter, creating a linear one if there is
// none. An existing parameter is changed in place, and one of another kind gets the margin alone.
// If the direction is neither vertical nor horizontal, an existing parameter stays as it was.
void ListView::remedyLayoutParameter(Widget* item) {
  if (!item) return;
  LayoutParameter* current = item->getLayoutParameter();
  const bool created = current == nullptr;
  LayoutParameter* parameter = created ? LinearLayoutParameter::create() : current;
  auto* linear = dynamic_cast<LinearLayoutParameter*>(parameter);
  const ssize_t index = getIndex(item);
  const ssize_t last = static_cast<ssize_t>(items_.size()) - 1;
  if (direction_ == Direction::VERTICAL) {
    if (linear) {
      if (gravity_ == Gravity::LEFT) linear->setGravity(LinearLayoutParameter::LinearGravity::LEFT);
      if (gravity_ == Gravity::RIGHT) linear->setGravity(LinearLayoutParameter::LinearGravity::RIGHT);
      if (gravity_ == Gravity::CENTER_HORIZONTAL) {
        linear->setGravity(LinearLayoutParameter::LinearGravity::CENTER_HORIZONTAL);
      }
    }
    // With top padding 10, item margin 5, bottom padding 8 and three items, the top margins are
    // 10, 5 and 5 and the bottom margins 0, 0 and 8. Each gap is thus counted once, on the later
    // item.
    if (index == 0) {
      parameter->setMargin(Margin(leftPadding_, topPadding_, rightPadding_, 0.0f));
    } else if (index == last) {
      parameter->setMargin(Margin(leftPadding_, itemsMargin_, rightPadding_, bottomPadding_));
    } else {
      parameter->setMargin(Margin(leftPadding_, itemsMargin_, rightPadding_, 0.0f));
    }
  } else if (direction_ == Direction::HORIZONTAL) {
    if (linear) {
      if (gravity_ == Gravity::TOP) linear->setGravity(LinearLayoutParameter::LinearGravity::TOP);
      if (gravity_ == Gravity::BOTTOM) linear->setGravity(LinearLayoutParameter::LinearGravity::BOTTOM);
      if (gravity_ == Gravity::CENTER_VERTICAL) linear->setGravity(LinearLayoutParameter::LinearGravity::CENTER_VERTICAL);
    }
    // The same scheme turned sideways: the leading space is on the left, and the top and bottom
    // padding go to each item.
    if (index == 0) {
      parameter->setMargin(Margin(leftPadding_, topPadding_, 0.0f, bottomPadding_));
    } else if (index == last) {
      parameter->setMargin(Margin(itemsMargin_, topPadding_, rightPadding_, bottomPadding_));
    } else {
      parameter->setMargin(Margin(itemsMargin_, topPadding_, 0.0f, bottomPadding_));
    }
  }
  if (created) item->setLayoutParameter(parameter);
}

// ---- selection ----

void ListView::setCurSelectedIndex(int index) {
  if (!getItem(index)) return;
  curSelectedIndex_ = index;
  selectedItemEvent(TouchEventType::ENDED);
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  const bool running = isRunning();
  ScrollView::interceptTouchEvent(event, sender, touch);
  // A move stops here, so dragging neither changes the selection nor reports an event.
  if (leftSceneSince(running) || !touchEnabled_ || event == TouchEventType::MOVED) return;
  Node* node = sender;
  // Climbs from the touched widget to the ancestor that sits directly in the inner container, so
  // touching a button inside an item selects that item. An ancestor that is not a Widget ends the
  // climb and leaves the selection as it was.
  while (node && node->getParent()) {
    Node* parent = node->getParent();
    if (parent == innerContainer_) {
      curSelectedIndex_ = getIndex(dynamic_cast<Widget*>(node));
      break;
    }
    if (!dynamic_cast<Widget*>(parent)) break;
    node = parent;
  }
  // The highlight decides about the event alone; the selection above has been updated either way.
  if (sender->isHighlighted()) selectedItemEvent(event);
}

void ListView::selectedItemEvent(TouchEventType event) {
  // Everything but BEGAN maps to the end event. setCurSelectedIndex passes ENDED, so it reports an
  // end with no start before it.
  const EventType type =
      event == TouchEventType::BEGAN ? EventType::ON_SELECTED_ITEM_START : EventType::ON_SELECTED_ITEM_END;
  holdUntilFrameEnd();
  // The list callback runs before the general widget callback, and both get this list as the
  // sender.
  if (listEventCallback_) listEventCallback_(this, type);
  if (Widget::eventCallback_) Widget::eventCallback_(this, static_cast<int>(type));
}

// ---- cloning ----

Widget* ListView::newCloneInstance() { return create(); }

void ListView::cloneChildWidgets(Widget* model) {
  auto* source = dynamic_cast<ListView*>(model);
  if (!source) return;
  for (Widget* item : source->items_) {
    // Going through pushBackCustomItem gives each copy a reference and layout parameters from this
    // list. An item whose clone is null is skipped, which moves the later copies up one index.
    if (Widget* copy = item->clone()) pushBackCustomItem(copy);
  }
}

void ListView::copyOwnProperties(Widget* model) {
  auto* source = dynamic_cast<ListView*>(model);
  if (!source) return;
  ScrollView::copyOwnProperties(model);
  // The model is shared, not cloned: both lists hold a reference to the same widget. A source
  // without a model leaves this list's model in place.
  setItemModel(source->model_);
  setItemsMargin(source->itemsMargin_);
  setGravity(source->gravity_);
  listEventCallback_ = source->listEventCallback_;
}

}  // namespace ui
}  // namespace gx
