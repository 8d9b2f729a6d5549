/*
 * Places a component's owner node relative to its parent, separately on each axis. Mode setters
 * only switch flags, while position and size setters act on the owner and, when it has a parent,
 * bring the stored margins and percentages up to date. refreshLayout() works the other way round:
 * it takes the stored numbers and the parent's current size and computes a new position and size.
 * The stored numbers therefore have to be recorded before the parent is resized, and
 * refreshLayout() called after it. Percentages are fractions, so 0.5 means half.
 */
#include "ui/LayoutComponent.h"

#include <algorithm>
#include <new>
#include <typeinfo>
#include <vector>

#include "scene/Node.h"
#include "ui/PageView.h"
#include "ui/UIHelper.h"

namespace gx {
namespace ui {

const char* const LayoutComponent::kComponentName = "__ui_layout";

// bindLayoutComponent() finds the component by this name, so a different one would make it miss
// the existing component.
LayoutComponent::LayoutComponent() { name_ = kComponentName; }

// Returns an autoreleased component or null. The caller has to add it to a node or retain it
// before the pool drains.
LayoutComponent* LayoutComponent::create() {
  auto* component = new (std::nothrow) LayoutComponent();
  if (component && component->init()) {
    component->autorelease();
    return component;
  }
  delete component;
  return nullptr;
}

bool LayoutComponent::init() { return Component::init(); }

// Can be called repeatedly on one node, since a component already there is returned with its
// settings. Null comes back for a null node, a failed creation or a refused add; in the last case
// the autorelease pool frees the new component.
LayoutComponent* LayoutComponent::bindLayoutComponent(Node* node) {
  if (!node) return nullptr;
  if (auto* existing = dynamic_cast<LayoutComponent*>(node->getComponent(kComponentName))) return existing;
  LayoutComponent* component = create();
  if (component && node->addComponent(component)) return component;
  return nullptr;
}

// Gives null both without an owner and for an owner without a parent, so a non-null result also
// proves that owner_ can be used.
Node* LayoutComponent::ownerParent() const { return owner_ ? owner_->getParent() : nullptr; }

// ---- modes ----

void LayoutComponent::setHorizontalEdge(HorizontalEdge edge) {
  // An edge and a percentage position would both decide x, so choosing an edge turns the
  // percentage off and enabling the percentage resets the edge to None. Nothing moves until the
  // next refreshLayout().
  horizontalEdge_ = edge;
  if (edge != HorizontalEdge::None) usingPositionPercentX_ = false;
}

void LayoutComponent::setVerticalEdge(VerticalEdge edge) {
  verticalEdge_ = edge;
  if (edge != VerticalEdge::None) usingPositionPercentY_ = false;
}

void LayoutComponent::setPositionPercentXEnabled(bool enable) {
  usingPositionPercentX_ = enable;
  if (enable) horizontalEdge_ = HorizontalEdge::None;
}

void LayoutComponent::setPositionPercentYEnabled(bool enable) {
  usingPositionPercentY_ = enable;
  if (enable) verticalEdge_ = VerticalEdge::None;
}

void LayoutComponent::setPercentWidthEnabled(bool enable) {
  // Percentage and stretch exclude each other on an axis, but both may be off, which leaves the
  // size as it is. Switching one off does not bring the other back.
  usingPercentWidth_ = enable;
  if (enable) usingStretchWidth_ = false;
}

void LayoutComponent::setPercentHeightEnabled(bool enable) {
  usingPercentHeight_ = enable;
  if (enable) usingStretchHeight_ = false;
}

void LayoutComponent::setUsingPercentContentSize(bool enable) {
  setPercentWidthEnabled(enable);
  setPercentHeightEnabled(enable);
}

void LayoutComponent::setStretchWidthEnabled(bool enable) {
  usingStretchWidth_ = enable;
  if (enable) usingPercentWidth_ = false;
}

void LayoutComponent::setStretchHeightEnabled(bool enable) {
  usingStretchHeight_ = enable;
  if (enable) usingPercentHeight_ = false;
}

// ---- margins ----

void LayoutComponent::refreshHorizontalMargin() {
  Node* parent = ownerParent();
  if (!parent) return;
  const Vec2& pos = owner_->getPosition();
  const Vec2& anchor = owner_->getAnchorPoint();
  const Size& size = owner_->getContentSize();
  // Margins run from the parent's sides to the node's box. In a parent 400 wide, a node 80 wide at
  // x 100 with anchor 0.5 gets left 100 - 40 = 60 and right 400 - 140 = 260. A node sticking out
  // gets a negative margin.
  leftMargin_ = pos.x - anchor.x * size.width;
  rightMargin_ = parent->getContentSize().width - (pos.x + (1 - anchor.x) * size.width);
}

void LayoutComponent::refreshVerticalMargin() {
  Node* parent = ownerParent();
  if (!parent) return;
  const Vec2& pos = owner_->getPosition();
  const Vec2& anchor = owner_->getAnchorPoint();
  const Size& size = owner_->getContentSize();
  // The y axis points up, so the bottom margin is measured from 0 and the top margin from the
  // parent's height.
  bottomMargin_ = pos.y - anchor.y * size.height;
  topMargin_ = parent->getContentSize().height - (pos.y + (1 - anchor.y) * size.height);
}

// ---- position ----

const Vec2& LayoutComponent::getPosition() const { return owner_ ? owner_->getPosition() : Vec2::ZERO; }

// Moves the owner and records the same place as percentage and margins, so that a later
// refreshLayout() can reproduce it: x 100 in a parent 400 wide is stored as 0.25. Without a parent
// there is nothing to relate to, and the stored values stay untouched.
void LayoutComponent::setPosition(const Vec2& position) {
  if (!owner_) return;
  Node* parent = ownerParent();
  if (!parent) {
    owner_->setPosition(position);
    return;
  }
  Vec2 pos = position;
  const Size& p = parent->getContentSize();
  // A parent without width would mean dividing by zero, so the percentage becomes 0. The node
  // moves to 0 only in the modes that derive x from that percentage; otherwise the given x stands.
  if (p.width == 0) {
    positionPercentX_ = 0;
    if (usingPositionPercentX_ || horizontalEdge_ == HorizontalEdge::Center) pos.x = 0;
  } else {
    positionPercentX_ = pos.x / p.width;
  }
  if (p.height == 0) {
    positionPercentY_ = 0;
    if (usingPositionPercentY_ || verticalEdge_ == VerticalEdge::Center) pos.y = 0;
  } else {
    positionPercentY_ = pos.y / p.height;
  }
  owner_->setPosition(pos);
  // Has to follow the move, because the margins are read back from the owner.
  refreshHorizontalMargin();
  refreshVerticalMargin();
}

const Vec2& LayoutComponent::getAnchorPosition() const { return owner_ ? owner_->getAnchorPoint() : Vec2::ZERO; }

// Changes the anchor without moving the node on screen, by shifting the position as far as the box
// jumped. A node 100 wide at x 0 going from anchor 0 to 0.5 has its box start at -50, so the
// position becomes 50 and the box is back at 0. Going through setPosition() also updates
// percentages and margins.
void LayoutComponent::setAnchorPosition(const Vec2& anchor) {
  if (!owner_) return;
  const Rect before = owner_->getBoundingBox();
  owner_->setAnchorPoint(anchor);
  const Rect after = owner_->getBoundingBox();
  setPosition(owner_->getPosition() + (before.origin - after.origin));
}

// The value is stored whatever the mode, but moves the node now only when x follows the
// percentage, which includes the Center edge. The margins are then recomputed to match.
void LayoutComponent::setPositionPercentX(float percent) {
  positionPercentX_ = percent;
  Node* parent = ownerParent();
  if ((usingPositionPercentX_ || horizontalEdge_ == HorizontalEdge::Center) && parent) {
    owner_->setPositionX(parent->getContentSize().width * percent);
    refreshHorizontalMargin();
  }
}

void LayoutComponent::setPositionPercentY(float percent) {
  positionPercentY_ = percent;
  Node* parent = ownerParent();
  if ((usingPositionPercentY_ || verticalEdge_ == VerticalEdge::Center) && parent) {
    owner_->setPositionY(parent->getContentSize().height * percent);
    refreshVerticalMargin();
  }
}

// ---- size ----

const Size& LayoutComponent::getSize() const { return owner_ ? owner_->getContentSize() : Size::ZERO; }
float LayoutComponent::getSizeWidth() const { return getSize().width; }
float LayoutComponent::getSizeHeight() const { return getSize().height; }

// The size counterpart of setPosition(): applies the size and stores it as a fraction of the
// parent's, so 100 in a parent 400 wide becomes 0.25, and then reads both pairs of margins back.
void LayoutComponent::setSize(const Size& size) {
  if (!owner_) return;
  Node* parent = ownerParent();
  if (!parent) {
    owner_->setContentSize(size);
    return;
  }
  Size s = size;
  const Size& p = parent->getContentSize();
  if (p.width == 0) {
    percentWidth_ = 0;
    // Center is left out for stretching because refreshLayout() takes that width from the margins;
    // with the other edges a stretched width comes from the percentage, which is 0 here.
    if (usingPercentWidth_ || (horizontalEdge_ != HorizontalEdge::Center && usingStretchWidth_)) s.width = 0;
  } else {
    percentWidth_ = s.width / p.width;
  }
  if (p.height == 0) {
    percentHeight_ = 0;
    if (usingPercentHeight_ || (verticalEdge_ != VerticalEdge::Center && usingStretchHeight_)) s.height = 0;
  } else {
    percentHeight_ = s.height / p.height;
  }
  owner_->setContentSize(s);
  refreshHorizontalMargin();
  refreshVerticalMargin();
}

// Changes one axis: the height is copied from the owner as it stands, and only the horizontal
// margins are refreshed.
void LayoutComponent::setSizeWidth(float width) {
  if (!owner_) return;
  Size s = owner_->getContentSize();
  s.width = width;
  Node* parent = ownerParent();
  if (parent) {
    const float pw = parent->getContentSize().width;
    if (pw == 0) {
      percentWidth_ = 0;
      if (usingPercentWidth_) s.width = 0;
    } else {
      percentWidth_ = width / pw;
    }
  }
  owner_->setContentSize(s);
  if (parent) refreshHorizontalMargin();
}

void LayoutComponent::setSizeHeight(float height) {
  if (!owner_) return;
  Size s = owner_->getContentSize();
  s.height = height;
  Node* parent = ownerParent();
  if (parent) {
    const float ph = parent->getContentSize().height;
    if (ph == 0) {
      percentHeight_ = 0;
      if (usingPercentHeight_) s.height = 0;
    } else {
      percentHeight_ = height / ph;
    }
  }
  owner_->setContentSize(s);
  if (parent) refreshVerticalMargin();
}

// Stored in any mode, but applied at once only in percentage mode with a parent. Otherwise it
// waits, and a later setSize() or setSizeWidth() under a parent replaces it.
void LayoutComponent::setPercentWidth(float percent) {
  percentWidth_ = percent;
  Node* parent = ownerParent();
  if (usingPercentWidth_ && parent) {
    Size s = owner_->getContentSize();
    s.width = parent->getContentSize().width * percent;
    owner_->setContentSize(s);
    refreshHorizontalMargin();
  }
}

void LayoutComponent::setPercentHeight(float percent) {
  percentHeight_ = percent;
  Node* parent = ownerParent();
  if (usingPercentHeight_ && parent) {
    Size s = owner_->getContentSize();
    s.height = parent->getContentSize().height * percent;
    owner_->setContentSize(s);
    refreshVerticalMargin();
  }
}

void LayoutComponent::setPercentContentSize(const Vec2& percent) {
  setPercentWidth(percent.x);
  setPercentHeight(percent.y);
}

// ---- layout ----

void LayoutComponent::refreshLayout() {
  if (!actived_ || !owner_) return;
  Node* parent = ownerParent();
  if (!parent) return;

  const Size p = parent->getContentSize();
  const Vec2 a = owner_->getAnchorPoint();
  // Both are working copies, so whatever the modes below do not touch is written back unchanged.
  Size s = owner_->getContentSize();
  Vec2 q = owner_->getPosition();

  switch (horizontalEdge_) {
    case HorizontalEdge::None:
      // In percent-only mode a stretched axis falls through to the percentage branch, where its
      // size stays put because stretching has switched the size percentage off.
      if (usingStretchWidth_ && !isPercentOnly_) {
        s.width = p.width * percentWidth_;
        q.x = leftMargin_ + s.width * a.x;
      } else {
        if (usingPositionPercentX_) q.x = p.width * positionPercentX_;
        if (usingPercentWidth_) s.width = p.width * percentWidth_;
      }
      break;
    case HorizontalEdge::Left:
      if (isPercentOnly_) break;
      // The size must be settled before the position, since the anchor offset depends on it: left
      // margin 20, new width 200 and anchor 0.5 give x 120.
      if (usingPercentWidth_ || usingStretchWidth_) s.width = p.width * percentWidth_;
      q.x = leftMargin_ + s.width * a.x;
      break;
    case HorizontalEdge::Right:
      if (isPercentOnly_) break;
      if (usingPercentWidth_ || usingStretchWidth_) s.width = p.width * percentWidth_;
      // Counts back from the parent's right side. In a parent 400 wide, right margin 10, width 100
      // and anchor 0.5 give 400 - (10 + 50) = 340.
      q.x = p.width - (rightMargin_ + (1 - a.x) * s.width);
      break;
    case HorizontalEdge::Center:
      if (isPercentOnly_) break;
      if (usingStretchWidth_) {
        // Keeps both margins and gives the node what is left: a parent 400 wide with margins 20
        // and 30 leaves 350, and anchor 0.5 puts x at 195. If the margins exceed the parent, the
        // width stops at 0 and does not go negative.
        s.width = std::max(0.0f, p.width - leftMargin_ - rightMargin_);
        q.x = leftMargin_ + a.x * s.width;
      } else {
        if (usingPercentWidth_) s.width = p.width * percentWidth_;
        q.x = p.width * positionPercentX_;
      }
      break;
  }

  switch (verticalEdge_) {
    case VerticalEdge::None:
      if (usingStretchHeight_ && !isPercentOnly_) {
        s.height = p.height * percentHeight_;
        q.y = bottomMargin_ + s.height * a.y;
      } else {
        if (usingPositionPercentY_) q.y = p.height * positionPercentY_;
        if (usingPercentHeight_) s.height = p.height * percentHeight_;
      }
      break;
    case VerticalEdge::Bottom:
      if (isPercentOnly_) break;
      if (usingPercentHeight_ || usingStretchHeight_) s.height = p.height * percentHeight_;
      q.y = bottomMargin_ + s.height * a.y;
      break;
    case VerticalEdge::Top:
      if (isPercentOnly_) break;
      if (usingPercentHeight_ || usingStretchHeight_) s.height = p.height * percentHeight_;
      // Mirrors the Right case: the top margin is held by counting down from the parent's height.
      q.y = p.height - (topMargin_ + (1 - a.y) * s.height);
      break;
    case VerticalEdge::Center:
      if (isPercentOnly_) break;
      if (usingStretchHeight_) {
        s.height = std::max(0.0f, p.height - topMargin_ - bottomMargin_);
        q.y = bottomMargin_ + a.y * s.height;
      } else {
        if (usingPercentHeight_) s.height = p.height * percentHeight_;
        q.y = p.height * positionPercentY_;
      }
      break;
  }

  // Written straight to the owner, not through this class's setters, so the stored margins and
  // percentages remain the inputs and repeated refreshes do not drift.
  owner_->setPosition(q);
  owner_->setContentSize(s);
  // A page view's pages take its new size only in its own layout pass: run it now,
  // then lay out what each page holds. Subclasses lay out as any node does.
  if (typeid(*owner_) == typeid(PageView)) {
    auto* pageView = static_cast<PageView*>(owner_);
    pageView->forceDoLayout();
    std::vector<Layout*> pages = pageView->getPages();
    // Retains the whole list before the first page is laid out, so that a page removed from the
    // view during the loop still exists when its turn comes and when it is released.
    for (Layout* page : pages) page->retain();
    for (Layout* page : pages) Helper::doLayout(page);
    for (Layout* page : pages) page->release();
  } else {
    Helper::doLayout(owner_);
  }
}

}  // namespace ui
}  // namespace gx
