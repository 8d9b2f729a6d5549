// Widget size and position (absolute or in percent of the parent), flipping by
// negative scale, boundaries, layout parameters and cloning.
#include <cfloat>
#include <cmath>
#include <vector>

#include "ui/LayoutComponent.h"
#include "ui/LayoutParameter.h"
#include "ui/Widget.h"

namespace gx {
namespace ui {
namespace {

// One switch shared by all widgets: when on, the four boundaries come from position, anchor and
// content size alone, so scale and rotation play no part; when off, they come from the bounding
// box.
bool widgetContentSizeInsteadBoundingBox = false;

// Gives size as a fraction of parent, each axis by itself. An axis on which the parent has no
// extent gives 0 instead of dividing by zero: 50x20 in a parent of 200x0 is (0.25, 0).
Vec2 widgetRatio(const Size& size, const Size& parent) {
  return Vec2(parent.width > 0 ? size.width / parent.width : 0.0f,
              parent.height > 0 ? size.height / parent.height : 0.0f);
}

}  // namespace

void Widget::setContentSizeInsteadBoundingBox(bool on) { widgetContentSizeInsteadBoundingBox = on; }
bool Widget::isContentSizeInsteadBoundingBox() { return widgetContentSizeInsteadBoundingBox; }

Size Widget::parentContentSize() const {
  const Node* parent = getParent();
  return parent ? parent->getContentSize() : Size();
}

LayoutComponent* Widget::layoutComponent() { return LayoutComponent::bindLayoutComponent(this); }

// ---- size ----

void Widget::setContentSize(const Size& size) {
  // The early return needs both axes unchanged and leaves customSize_ and sizePercent_ as they
  // were, so callers that need a certain customSize_ write it themselves afterwards.
  const Size& current = getContentSize();
  if (std::fabs(size.width - current.width) < FLT_EPSILON &&
      std::fabs(size.height - current.height) < FLT_EPSILON) {
    return;
  }
  ProtectedNode::setContentSize(size);
  // customSize_ keeps the size asked for even when the next line swaps the actual size for the
  // renderer's; the fraction below is taken from it too.
  customSize_ = size;
  if (!unifySize_ && ignoreSize_) ProtectedNode::setContentSize(getVirtualRendererSize());
  if (!usingLayoutComponent_ && running_) sizePercent_ = widgetRatio(customSize_, parentContentSize());
  handleSizeChanged();
}

// Sets the size as a fraction of the parent: (0.5, 0.1) of 400x300 is 200x30. With layout
// components the component holds the value, and getSizePercent reads it back. Before the widget
// runs, the fraction is only stored and the size stays customSize_; updateSizeAndPosition applies
// it later if the size type is PERCENT.
void Widget::setSizePercent(const Vec2& percent) {
  if (usingLayoutComponent_) {
    LayoutComponent* component = layoutComponent();
    if (!component) return;
    component->setUsingPercentContentSize(true);
    component->setPercentContentSize(percent);
    component->refreshLayout();
    return;
  }
  sizePercent_ = percent;
  Size size = customSize_;
  if (running_) {
    const Size parent = parentContentSize();
    size = Size(parent.width * percent.x, parent.height * percent.y);
  }
  setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
  // setContentSize may have stored the renderer's size in customSize_, or returned early without
  // storing; this puts the requested size there in both cases.
  customSize_ = size;
}

const Vec2& Widget::getSizePercent() {
  if (usingLayoutComponent_) {
    if (LayoutComponent* component = layoutComponent()) sizePercent_ = component->getPercentContentSize();
  }
  return sizePercent_;
}

void Widget::setSizeType(SizeType type) {
  sizeType_ = type;
  if (usingLayoutComponent_) {
    if (LayoutComponent* component = layoutComponent()) {
      component->setUsingPercentContentSize(type == SizeType::PERCENT);
    }
  }
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  if (unifySize_) {
    setContentSize(customSize_);
    return;
  }
  if (ignoreSize_ == ignore) return;
  ignoreSize_ = ignore;
  if (ignore) {
    setContentSize(getVirtualRendererSize());
  } else {
    setContentSize(customSize_);
  }
}

// Recursion down the tree: a child widget updates itself, and if its size changes, its
// setContentSize comes back here for its own children. An unchanged size ends the walk on that
// branch. Plain nodes are skipped, along with the widgets below them.
void Widget::handleSizeChanged() {
  if (usingLayoutComponent_) return;
  for (Node* child : getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) widget->updateSizeAndPosition();
  }
}

void Widget::applyTextureSizeToContent(const Size& size) {
  if (unifySize_ || ignoreSize_) {
    setContentSize(size);
  } else {
    setContentSize(customSize_);
  }
}

void Widget::refreshDisplayedColorAndOpacity() {
  setColor(getColor());
  setOpacity(getOpacity());
}

// ---- position ----

void Widget::setPosition(const Vec2& position) {
  // Keeps the stored fraction in step with an absolute move under a widget parent: (100, 30) in
  // 400x300 is (0.25, 0.1). Unlike in widgetRatio, one empty side of the parent zeroes both axes.
  if (!usingLayoutComponent_ && running_) {
    if (auto* parent = dynamic_cast<Widget*>(getParent())) {
      const Size& p = parent->getContentSize();
      positionPercent_ = (p.width > 0 && p.height > 0) ? Vec2(position.x / p.width, position.y / p.height)
                                                       : Vec2::ZERO;
    }
  }
  ProtectedNode::setPosition(position);
}

// Before the widget runs, or under a parent that is no widget, the fraction is only stored;
// updateSizeAndPosition turns it into a position later if the type is not ABSOLUTE.
void Widget::setPositionPercent(const Vec2& percent) {
  if (usingLayoutComponent_) {
    LayoutComponent* component = layoutComponent();
    if (!component) return;
    component->setPositionPercentX(percent.x);
    component->setPositionPercentY(percent.y);
    component->refreshLayout();
    return;
  }
  positionPercent_ = percent;
  if (running_) {
    if (auto* parent = dynamic_cast<Widget*>(getParent())) {
      const Size& p = parent->getContentSize();
      setPosition(Vec2(p.width * percent.x, p.height * percent.y));
    }
  }
}

const Vec2& Widget::getPositionPercent() {
  if (usingLayoutComponent_) {
    if (LayoutComponent* component = layoutComponent()) {
      positionPercent_ = Vec2(component->getPositionPercentX(), component->getPositionPercentY());
    }
  }
  return positionPercent_;
}

void Widget::setPositionType(PositionType type) {
  positionType_ = type;
  if (usingLayoutComponent_) {
    if (LayoutComponent* component = layoutComponent()) {
      const bool percent = type != PositionType::ABSOLUTE;
      component->setPositionPercentXEnabled(percent);
      component->setPositionPercentYEnabled(percent);
    }
  }
}

void Widget::updateSizeAndPosition() { updateSizeAndPosition(parentContentSize()); }

// Brings size, position and their fractions into line with parentSize. An absolute setting leads
// and its fraction is recomputed; otherwise the fraction leads and the value follows: (0.5, 0.25)
// in 400x300 puts the widget at (200, 75).
void Widget::updateSizeAndPosition(const Size& parentSize) {
  if (sizeType_ == SizeType::ABSOLUTE) {
    setContentSize(ignoreSize_ ? getVirtualRendererSize() : customSize_);
    sizePercent_ = widgetRatio(customSize_, parentSize);
  } else {
    const Size size(parentSize.width * sizePercent_.x, parentSize.height * sizePercent_.y);
    setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
    customSize_ = size;
  }
  Vec2 position = getPosition();
  if (positionType_ == PositionType::ABSOLUTE) {
    positionPercent_ = (parentSize.width > 0 && parentSize.height > 0)
                           ? Vec2(position.x / parentSize.width, position.y / parentSize.height)
                           : Vec2::ZERO;
  } else {
    position = Vec2(parentSize.width * positionPercent_.x, parentSize.height * positionPercent_.y);
  }
  setPosition(position);
}

// Converts the anchor point, not the lower left corner: for anchor (0.5, 0.5) on 100x40 that is
// the local point (50, 20).
Vec2 Widget::getWorldPosition() const {
  const Size& size = getContentSize();
  return convertToWorldSpace(Vec2(anchorPoint_.x * size.width, anchorPoint_.y * size.height));
}

// ---- boundaries ----

float Widget::getLeftBoundary() const {
  if (widgetContentSizeInsteadBoundingBox) return position_.x - anchorPoint_.x * contentSize_.width;
  return getBoundingBox().origin.x;
}

float Widget::getBottomBoundary() const {
  if (widgetContentSizeInsteadBoundingBox) return position_.y - anchorPoint_.y * contentSize_.height;
  return getBoundingBox().origin.y;
}

float Widget::getRightBoundary() const {
  if (widgetContentSizeInsteadBoundingBox) return getLeftBoundary() + contentSize_.width;
  return getLeftBoundary() + getBoundingBox().size.width;
}

float Widget::getTopBoundary() const {
  if (widgetContentSizeInsteadBoundingBox) return getBottomBoundary() + contentSize_.height;
  return getBottomBoundary() + getBoundingBox().size.height;
}

// ---- flip and scale ----

void Widget::setFlippedX(bool flippedX) {
  // Read before the flag changes and written back after, so the scale callers see stays the same
  // while the stored one changes sign: 2 is stored as -2 once flipped, and getScaleX still gives
  // 2.
  const float scale = getScaleX();
  flippedX_ = flippedX;
  setScaleX(scale);
}

void Widget::setFlippedY(bool flippedY) {
  const float scale = getScaleY();
  flippedY_ = flippedY;
  setScaleY(scale);
}

void Widget::setScaleX(float scaleX) { ProtectedNode::setScaleX(flippedX_ ? -scaleX : scaleX); }

float Widget::getScaleX() const {
  const float scale = ProtectedNode::getScaleX();
  return flippedX_ ? -scale : scale;
}

void Widget::setScaleY(float scaleY) { ProtectedNode::setScaleY(flippedY_ ? -scaleY : scaleY); }

float Widget::getScaleY() const {
  const float scale = ProtectedNode::getScaleY();
  return flippedY_ ? -scale : scale;
}

void Widget::setScale(float scale) {
  setScaleX(scale);
  setScaleY(scale);
  setScaleZ(scale);
}

void Widget::setScale(float scaleX, float scaleY) {
  setScaleX(scaleX);
  setScaleY(scaleY);
}

float Widget::getScale() const { return getScaleX(); }

// ---- layout parameters ----

void Widget::setLayoutParameter(LayoutParameter* parameter) {
  if (!parameter) return;
  const int type = static_cast<int>(parameter->getLayoutType());
  // Retained before the old one is released: if both are the same object, releasing first could
  // destroy it.
  parameter->retain();
  auto it = layoutParameters_.find(type);
  if (it != layoutParameters_.end()) {
    it->second->release();
    it->second = parameter;
  } else {
    layoutParameters_.emplace(type, parameter);
  }
  // One parameter is kept per layout type, and the type set last is the one getLayoutParameter
  // looks up.
  layoutParameterType_ = type;
}

LayoutParameter* Widget::getLayoutParameter() const {
  auto it = layoutParameters_.find(layoutParameterType_);
  return it == layoutParameters_.end() ? nullptr : it->second;
}

// ---- cloning ----

Widget* Widget::newCloneInstance() { return create(); }

// Makes an instance, fills in its properties, then adds copies of the child widgets, each of which
// clones its own children in turn.
Widget* Widget::clone() {
  Widget* copy = newCloneInstance();
  if (!copy) return nullptr;
  copy->copyProperties(this);
  copy->cloneChildWidgets(this);
  return copy;
}

// Children that are not widgets are left out. The model must not be this widget, since addChild
// would then change the list being walked.
void Widget::cloneChildWidgets(Widget* model) {
  for (Node* child : model->getChildren()) {
    auto* widget = dynamic_cast<Widget*>(child);
    if (!widget) continue;
    if (Widget* copy = widget->clone()) addChild(copy);
  }
}

void Widget::copyProperties(Widget* model) {
  if (!model) return;
  setEnabled(model->isEnabled());
  setVisible(model->isVisible());
  setBright(model->isBright());
  setTouchEnabled(model->isTouchEnabled());
  setLocalZOrder(model->getLocalZOrder());
  setTag(model->getTag());
  setName(model->getName());
  setActionTag(model->getActionTag());
  // Goes first because setContentSize reads it. customSize_ is assigned after that call because
  // the call overwrites it with the size passed in.
  ignoreSize_ = model->ignoreSize_;
  setContentSize(model->getContentSize());
  customSize_ = model->customSize_;
  sizeType_ = model->sizeType_;
  sizePercent_ = model->sizePercent_;
  positionType_ = model->positionType_;
  positionPercent_ = model->positionPercent_;
  setPosition(model->getPosition());
  setAnchorPoint(model->getAnchorPoint());
  setScaleX(model->getScaleX());
  setScaleY(model->getScaleY());
  setRotation(model->getRotation());
  setRotationSkewX(model->getRotationSkewX());
  setRotationSkewY(model->getRotationSkewY());
  // The scales above were copied as callers see them; flipping now keeps those values and only
  // changes the stored sign.
  setFlippedX(model->isFlippedX());
  setFlippedY(model->isFlippedY());
  setColor(model->getColor());
  setOpacity(model->getOpacity());
  setCascadeColorEnabled(model->isCascadeColorEnabled());
  setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
  touchEventCallback_ = model->touchEventCallback_;
  clickEventCallback_ = model->clickEventCallback_;
  focused_ = model->focused_;
  focusEnabled_ = model->focusEnabled_;
  propagateTouchEvents_ = model->propagateTouchEvents_;
  copyOwnProperties(model);
  // Snapshot: setting a parameter may not disturb the walk over the model's.
  std::vector<LayoutParameter*> parameters;
  for (auto& entry : model->layoutParameters_) parameters.push_back(entry.second);
  for (LayoutParameter* parameter : parameters) {
    if (LayoutParameter* copy = parameter->clone()) setLayoutParameter(copy);
  }
}

}  // namespace ui
}  // namespace gx
