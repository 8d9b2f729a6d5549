// The scroll bar: built from the two embedded pictures, placed and sized from
// the owner's inner container, faded by its own per-frame update.
#include "ui/ScrollViewBar.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Utils.h"
#include "scene/Sprite.h"
#include "ui/ScrollViewBarImages.h"

namespace gx {
namespace ui {

namespace {

// Cache keys under which the two decoded pictures are stored. They have to differ, or the body and
// the caps would share one cache entry.
const char* const kScrollViewBarHalfCircleKey = "/__halfCircleImage";
const char* const kScrollViewBarBodyKey = "/__bodyImage";
// Each point of overshoot counts as this many points of extra content when the bar's length is
// computed.
constexpr float kScrollViewBarOvershootWeight = 20.0f;

}  // namespace

const Color3B ScrollViewBar::DEFAULT_COLOR(52, 65, 87);

ScrollViewBar::ScrollViewBar(ScrollView* parent, ScrollView::Direction direction)
    : parent_(parent), direction_(direction) {
  // With both cascades on, one setColor or showAt on the bar tints and fades all three sprites
  // together.
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
}

ScrollViewBar* ScrollViewBar::create(ScrollView* parent, ScrollView::Direction direction) {
  auto* bar = new (std::nothrow) ScrollViewBar(parent, direction);
  if (bar && bar->init()) {
    bar->autorelease();
    return bar;
  }
  delete bar;
  return nullptr;
}

bool ScrollViewBar::init() {
  if (!ProtectedNode::init()) return false;
  upperHalfCircle_ = utils::createSpriteFromBase64Cached(getScrollBarHalfCircleImageBase64(), kScrollViewBarHalfCircleKey);
  body_ = utils::createSpriteFromBase64Cached(getScrollBarBodyImageBase64(), kScrollViewBarBodyKey);
  if (!upperHalfCircle_ || !body_) return false;
  upperHalfCircle_->setAnchorPoint(Vec2(0.5f, 0.0f));
  addProtectedChild(upperHalfCircle_);

  // The lower cap reuses the upper one's texture and rectangle, flipped by a negative vertical
  // scale. With its anchor on the flat side it grows downwards from the bar's origin.
  lowerHalfCircle_ = Sprite::createWithTexture(upperHalfCircle_->getTexture(), upperHalfCircle_->getTextureRect(),
                                               upperHalfCircle_->isTextureRectRotated());
  if (!lowerHalfCircle_) return false;
  lowerHalfCircle_->setScaleY(-1.0f);
  lowerHalfCircle_->setAnchorPoint(Vec2(0.5f, 0.0f));
  addProtectedChild(lowerHalfCircle_);

  body_->setAnchorPoint(Vec2(0.5f, 0.0f));
  addProtectedChild(body_);

  setColor(DEFAULT_COLOR);
  // Places the bar, which needs the owner's inner container to exist already. The call also shows
  // the bar and starts the countdown, so the next two lines undo that and a new bar stays hidden
  // until the first scroll.
  onScrolled(Vec2::ZERO);
  showAt(0);
  autoHideRemainingTime_ = 0.0f;
  // Length and caps are laid out vertically in both directions; a horizontal bar is the same bar
  // turned a quarter.
  if (direction_ == ScrollView::Direction::HORIZONTAL) setRotation(90.0f);
  return true;
}

void ScrollViewBar::onEnter() {
  ProtectedNode::onEnter();
  scheduleUpdate();
}

// Goes to the base class because this class's setOpacity only stores the target opacity and
// displays nothing.
void ScrollViewBar::showAt(uint8_t opacity) { ProtectedNode::setOpacity(opacity); }

void ScrollViewBar::setPositionFromCorner(const Vec2& positionFromCorner) {
  if (direction_ == ScrollView::Direction::VERTICAL) {
    marginFromBoundary_ = positionFromCorner.x;
    marginForLength_ = positionFromCorner.y;
  } else {
    marginFromBoundary_ = positionFromCorner.y;
    marginForLength_ = positionFromCorner.x;
  }
}

Vec2 ScrollViewBar::getPositionFromCorner() const {
  if (direction_ == ScrollView::Direction::VERTICAL) return Vec2(marginFromBoundary_, marginForLength_);
  return Vec2(marginForLength_, marginFromBoundary_);
}

void ScrollViewBar::setWidth(float width) {
  // A picture that failed to load has no size to scale from.
  if (body_->getContentSize().width <= 0.0f) return;
  const float scale = width / body_->getContentSize().width;
  // The body is scaled across only, since its vertical scale carries the length. The caps scale
  // evenly to stay round, and the minus sign keeps the lower one upside down.
  body_->setScaleX(scale);
  upperHalfCircle_->setScale(scale);
  lowerHalfCircle_->setScale(-scale);
}

float ScrollViewBar::getWidth() const { return body_->getBoundingBox().size.width; }

void ScrollViewBar::setAutoHideEnabled(bool enabled) {
  autoHideEnabled_ = enabled;
  showAt(autoHideEnabled_ || touching_ || autoHideRemainingTime_ > 0.0f ? 0 : opacity_);
}

void ScrollViewBar::onScrolled(const Vec2& outOfBoundary) {
  if (autoHideEnabled_) {
    autoHideRemainingTime_ = autoHideTime_;
    showAt(opacity_);
  }
  Layout* inner = parent_->getInnerContainer();
  const bool horizontal = direction_ == ScrollView::Direction::HORIZONTAL;
  const float contentLength = horizontal ? inner->getContentSize().width : inner->getContentSize().height;
  const float viewLength = horizontal ? parent_->getContentSize().width : parent_->getContentSize().height;
  // The container moves to negative coordinates as it scrolls, so the negated position is the
  // distance from the left or bottom end.
  const float position = -(horizontal ? inner->getPosition().x : inner->getPosition().y);
  const float overshoot = horizontal ? outOfBoundary.x : outOfBoundary.y;

  const float denominator =
      overshoot != 0.0f ? contentLength + kScrollViewBarOvershootWeight * std::fabs(overshoot) : contentLength;
  // A view not sized yet has no content either: no length rather than 0 / 0.
  const float length =
      denominator > 0.0f ? viewLength / denominator * std::fabs(viewLength - 2.0f * marginForLength_) : 0.0f;
  float scrollable = contentLength - viewLength;
  if (overshoot != 0.0f) scrollable += std::fabs(overshoot);
  // Content 1000 in a view of 500 with margins of 20 gives a length of 0.5 * 460 = 230. Halfway,
  // the bar starts at 20 + 0.5 * (500 - 230 - 40) = 135. An overshoot of 50 raises the denominator
  // to 2000 and halves the length to 115.
  const float ratio = scrollable != 0.0f ? std::min(1.0f, std::max(0.0f, position / scrollable)) : 0.0f;
  const float along = marginForLength_ + ratio * (viewLength - length - 2.0f * marginForLength_);

  if (body_->getTextureRect().size.height > 0.0f) body_->setScaleY(length / body_->getTextureRect().size.height);
  upperHalfCircle_->setPositionY(body_->getPositionY() + length);
  if (horizontal) {
    setPosition(Vec2(along, marginFromBoundary_));
  } else {
    setPosition(Vec2(parent_->getContentSize().width - marginFromBoundary_, along));
  }
}

void ScrollViewBar::update(float dt) {
  if (!autoHideEnabled_ || autoHideRemainingTime_ <= 0.0f || touching_) return;
  autoHideRemainingTime_ -= dt;
  // The fade is linear over the whole hide time: at opacity 102 and 0.2 s, 0.1 s left shows 51.
  // The test keeps the ratio at or below 1 if the hide time was shortened during a countdown.
  if (autoHideRemainingTime_ <= autoHideTime_) {
    autoHideRemainingTime_ = std::max(0.0f, autoHideRemainingTime_);
    showAt(static_cast<uint8_t>(autoHideRemainingTime_ / autoHideTime_ * opacity_));
  }
}

void ScrollViewBar::onTouchBegan() {
  if (autoHideEnabled_) touching_ = true;
}

void ScrollViewBar::onTouchEnded() {
  if (!autoHideEnabled_) return;
  touching_ = false;
  // The countdown stood still during the touch and now starts over in full. A bar that had already
  // faded out stays hidden.
  if (autoHideRemainingTime_ > 0.0f) autoHideRemainingTime_ = autoHideTime_;
}

}  // namespace ui
}  // namespace gx
