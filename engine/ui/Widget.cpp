// Widget creation, visual states and touch handling.
#include "ui/Widget.h"

#include <new>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouch.h"
#include "base/Touch.h"
#include "renderer/GLProgramState.h"
#include "scene/Camera.h"
#include "ui/FocusNavigationController.h"
#include "ui/Layout.h"
#include "ui/LayoutParameter.h"

namespace gx {
namespace ui {

Widget::Widget() = default;

Widget::~Widget() {
  // The listener's lambdas capture this widget, so it is unregistered before the reference taken
  // in setTouchEnabled is given up.
  if (touchListener_) {
    if (eventDispatcher_) eventDispatcher_->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
  }
  // The static pointer would dangle otherwise. Deleting the controller also ends D-pad navigation
  // until enableDpadNavigation(true) builds a new one.
  if (focusedWidget_ == this) {
    delete focusNavigationController_;
    focusNavigationController_ = nullptr;
    focusedWidget_ = nullptr;
  }
  // Navigation may have left a widget here that is not the focused one.
  if (focusNavigationController_ && focusNavigationController_->getFirstFocusedWidget() == this) {
    focusNavigationController_->setFirstFocusedWidget(nullptr);
  }
  for (auto& entry : layoutParameters_) entry.second->release();
  layoutParameters_.clear();
}

Widget* Widget::create() {
  auto* widget = new (std::nothrow) Widget();
  if (widget && widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

bool Widget::init() {
  if (!ProtectedNode::init()) return false;
  // Renderers come first because setBright calls showNormalState, which a derived class may use to
  // switch them.
  createRenderers();
  setBright(true);
  onFocusChanged = [this](Widget* lost, Widget* got) { onFocusChange(lost, got); };
  onNextFocusedWidget = nullptr;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  ignoreContentAdaptWithSize(true);
  return true;
}

std::string Widget::getDescription() const { return "Widget"; }

void Widget::onEnter() {
  if (!usingLayoutComponent_) updateSizeAndPosition();
  ProtectedNode::onEnter();
}

void Widget::onExit() {
  unscheduleUpdate();
  ProtectedNode::onExit();
}

void Widget::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // A hidden widget skips adaptRenderers too, so renderer changes wait for its next visible visit.
  if (!visible_) return;
  adaptRenderers();
  ProtectedNode::visit(renderer, parentTransform, parentFlags);
}

// ---- states ----

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  if (bright_) {
    // setBrightStyle ignores an unchanged style. Without this reset, a widget disabled while
    // NORMAL and then enabled again would keep its disabled look.
    brightStyle_ = BrightStyle::NONE;
    setBrightStyle(BrightStyle::NORMAL);
  } else {
    showDisabledState();
  }
}

void Widget::setBrightStyle(BrightStyle style) {
  if (brightStyle_ == style) return;
  brightStyle_ = style;
  switch (style) {
    case BrightStyle::NORMAL:
      showNormalState();
      break;
    case BrightStyle::HIGHLIGHT:
      showPressedState();
      break;
    default:
      break;
  }
}

void Widget::setHighlighted(bool highlight) {
  if (highlight == highlight_) return;
  highlight_ = highlight;
  // While the widget is not bright, a highlight change is recorded but the disabled look stays.
  if (bright_) {
    setBrightStyle(highlight ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
  } else {
    showDisabledState();
  }
}

// ---- touch ----

void Widget::setTouchEnabled(bool enabled) {
  // Returning on an unchanged value keeps a second listener from replacing, and leaking, the
  // first.
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (enabled) {
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->retain();
    // Each new listener starts out swallowing, so switching touch off and on discards an earlier
    // setSwallowTouches(false).
    touchListener_->setSwallowTouches(true);
    // The widget's callbacks, or its parent's, may let go of it during the touch.
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) {
      holdUntilFrameEnd();
      return onTouchBegan(t, e);
    };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) {
      holdUntilFrameEnd();
      onTouchMoved(t, e);
    };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) {
      holdUntilFrameEnd();
      onTouchEnded(t, e);
    };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) {
      holdUntilFrameEnd();
      onTouchCancelled(t, e);
    };
    if (eventDispatcher_) eventDispatcher_->addEventListenerWithSceneGraphPriority(touchListener_, this);
  } else {
    if (eventDispatcher_) eventDispatcher_->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
  }
}

void Widget::setSwallowTouches(bool swallow) {
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const { return touchListener_ && touchListener_->isSwallowTouches(); }

bool Widget::isAncestorsEnabled() const {
  for (const Node* n = getParent(); n; n = n->getParent()) {
    // Ancestors that are not widgets have no enabled state and are passed over.
    auto* widget = dynamic_cast<const Widget*>(n);
    if (widget && !widget->isEnabled()) return false;
  }
  return true;
}

bool Widget::isAncestorsVisible() const {
  for (const Node* n = getParent(); n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

bool Widget::hitTest(const Vec2& pt, const Camera* camera, Vec3* p) const {
  const Size& size = getContentSize();
  // The factor widens the area around its centre. A 100 by 40 widget with factor (1.5, 1) gets dx
  // = 50 and dy = 0, so the rectangle starts at x = -25 and is 150 wide.
  const float dx = size.width * (hitFactor_.x - 1);
  const float dy = size.height * (hitFactor_.y - 1);
  const Rect rect(-dx / 2, -dy / 2, size.width + dx, size.height + dy);
  return screenPointHitsNodeRect(pt, camera, getWorldToNodeTransform(), rect, p);
}

bool Widget::hitTest(const Vec2& pt) { return hitTest(pt, Camera::getVisitingCamera(), nullptr); }

bool Widget::isClippingParentContainsPoint(const Vec2& pt) {
  // Climbs from one clipping layout to the next: the nearest one must contain the point, then the
  // nearest above that, until none is left. Each widget the climb starts from has its
  // affectByClipping_ flag refreshed, and a miss ends the climb early.
  Widget* from = this;
  for (;;) {
    from->affectByClipping_ = false;
    Layout* clipping = nullptr;
    for (Node* n = from->getParent(); n; n = n->getParent()) {
      auto* layout = dynamic_cast<Layout*>(n);
      if (layout && layout->isClippingEnabled()) {
        clipping = layout;
        break;
      }
    }
    if (!clipping) return true;
    from->affectByClipping_ = true;
    const Camera* camera = Camera::getVisitingCamera();
    // With no camera being visited, the one stored on the current widget of the climb stands in;
    // it may be null.
    if (!camera) camera = from->hittingCamera_;
    if (!clipping->hitTest(pt, camera, nullptr)) return false;
    from = clipping;
  }
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/) {
  hitted_ = false;
  if (isVisible() && isEnabled() && isAncestorsEnabled() && isAncestorsVisible()) {
    touchBeganPosition_ = touch->getLocation();
    Camera* camera = Camera::getVisitingCamera();
    if (hitTest(touchBeganPosition_, camera, nullptr) && isClippingParentContainsPoint(touchBeganPosition_)) {
      // Kept for onTouchMoved, so the whole touch is tested through the camera it began under.
      hittingCamera_ = camera;
      hitted_ = true;
    }
  }
  // Returning false declines the touch, so its later phases do not come here.
  if (!hitted_) return false;
  setHighlighted(true);
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
  raiseTouchEvent(TouchEventType::BEGAN);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/) {
  touchMovePosition_ = touch->getLocation();
  // Sliding off the widget drops the highlight and sliding back restores it; the clipping parents
  // are not asked again. onTouchEnded reads the highlight to tell a click from a cancel.
  setHighlighted(hitTest(touchMovePosition_, hittingCamera_, nullptr));
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::MOVED, this, touch);
  raiseTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/) {
  touchEndPosition_ = touch->getLocation();
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::ENDED, this, touch);
  // Read after the parents were told, since a parent that clears the highlight while intercepting
  // turns the release into a cancel, and before setHighlighted wipes it.
  const bool highlighted = highlight_;
  setHighlighted(false);
  if (highlighted) {
    finishTouch();
  } else {
    cancelTouch();
  }
}

void Widget::onTouchCancelled(Touch* touch, Event* /*event*/) {
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
  setHighlighted(false);
  cancelTouch();
}

void Widget::holdUntilFrameEnd() {
  retain();
  autorelease();
}

void Widget::raiseTouchEvent(TouchEventType type) {
  holdUntilFrameEnd();
  if (touchEventCallback_) touchEventCallback_(this, type);
}

void Widget::finishTouch() {
  holdUntilFrameEnd();
  // Focus moves before the callbacks run, so with the default focus handler they already see this
  // widget as focused. The touch callback precedes the click.
  if (focusEnabled_ && focusedWidget_ != this) dispatchFocusEvent(focusedWidget_, this);
  if (touchEventCallback_) touchEventCallback_(this, TouchEventType::ENDED);
  if (clickEventCallback_) clickEventCallback_(this);
}

void Widget::cancelTouch() { raiseTouchEvent(TouchEventType::CANCELED); }

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // The climb stops at a parent that is not a widget, even if a widget sits above it.
  auto* parent = dynamic_cast<Widget*>(getParent());
  if (!parent) return;
  // The parent borrows the camera for the length of the call, so hit tests it makes can match the
  // touch; afterwards its field is null again.
  parent->hittingCamera_ = hittingCamera_;
  parent->interceptTouchEvent(event, sender, touch);
  parent->hittingCamera_ = nullptr;
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // By default the event climbs on to the next parent; an override that does not call this ends
  // the climb.
  propagateTouchEvent(event, sender, touch);
}

// ---- programs ----

GLProgramState* Widget::getNormalGLProgramState(Texture2D* texture) {
  return GLProgramState::getOrCreateWithGLProgramName("ShaderPositionTextureColor_noMVP", texture);
}

GLProgramState* Widget::getGrayGLProgramState(Texture2D* texture) {
  return GLProgramState::getOrCreateWithGLProgramName("ShaderUIGrayScale", texture);
}

}  // namespace ui
}  // namespace gx
