/*
 * Turns the progress of an interval action into frame changes on a sprite. Initialisation converts
 * the delay units of the frames into split times, fractions of one loop, and update shows the
 * frames whose split time has been reached since the step before. A start picks the sprite and may
 * save its current frame, which stop puts back. The animation, the saved frame and the event are
 * reference counted and released by this action.
 */
#include "actions/Animate.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"

namespace gx {

Animate* Animate::create(Animation* animation) {
  auto* action = new (std::nothrow) Animate();
  return finishActionCreate(action, action && action->initWithAnimation(animation));
}

Animate::~Animate() {
  if (animation_) animation_->release();
  if (originalFrame_) originalFrame_->release();
  if (frameDisplayedEvent_) frameDisplayedEvent_->release();
}

bool Animate::initWithAnimation(Animation* animation) {
  if (!animation) {
    log("Animate::initWithAnimation: argument Animation must be non-nullptr");
    return false;
  }
  const float single = animation->getDuration();
  // The action lasts for all loops together, while the split times stay fractions of a single
  // loop: 2 seconds and 3 loops give 6 seconds.
  ActionInterval::initWithDuration(single * static_cast<float>(animation->getLoops()));
  nextFrame_ = 0;
  setAnimation(animation);
  if (originalFrame_) originalFrame_->release();
  originalFrame_ = nullptr;
  executedLoops_ = 0;

  const Animation::Frames& frames = animation->getFrames();
  const float totalUnits = animation->getTotalDelayUnits();
  splitTimes_.clear();
  splitTimes_.reserve(frames.size());
  const float unit = single / totalUnits;
  float accumulated = 0;
  for (AnimationFrame* frame : frames) {
    // Each split is the share of units that comes before its frame, so delays of 1, 2 and 1 units
    // give 0, 0.25 and 0.75.
    float split = (unit * accumulated) / single;
    // No time per unit (or no units at all) would make every split not-a-number:
    // fall back to the share of units, or to 0 so the frames show at once in turn.
    if (!std::isfinite(split)) split = totalUnits != 0 ? accumulated / totalUnits : 0;
    if (!std::isfinite(split)) split = 0;
    splitTimes_.push_back(split);
    accumulated += frame ? frame->getDelayUnits() : 0;
  }
  return true;
}

void Animate::setAnimation(Animation* animation) {
  if (animation == animation_) return;
  // Retained before the old one is released, in case the old animation holds the last other
  // reference to the new one.
  if (animation) animation->retain();
  if (animation_) animation_->release();
  animation_ = animation;
}

Animate* Animate::clone() const { return animation_ ? create(animation_->clone()) : nullptr; }

Animate* Animate::reverse() const {
  if (!animation_) return nullptr;
  Animation::Frames frames;
  const Animation::Frames& forward = animation_->getFrames();
  frames.reserve(forward.size());
  for (auto it = forward.rbegin(); it != forward.rend(); ++it) {
    AnimationFrame* copy = *it ? (*it)->clone() : nullptr;
    if (!copy) break;
    frames.push_back(copy);
  }
  Animation* animation = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
  if (!animation) return nullptr;
  animation->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(animation);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (originalFrame_) originalFrame_->release();
  originalFrame_ = nullptr;
  sprite_ = dynamic_cast<Sprite*>(target);
  if (!sprite_) {
    // Frames only make sense on a sprite; the action runs out its time idle.
    log("Animate::startWithTarget: target is not a Sprite");
  } else if (animation_ && animation_->getRestoreOriginalFrame()) {
    // Retained because the sprite moves on to other frames and may drop its own reference before
    // stop needs this one.
    originalFrame_ = sprite_->getSpriteFrame();
    if (originalFrame_) originalFrame_->retain();
  }
  nextFrame_ = 0;
  executedLoops_ = 0;
}

void Animate::stop() {
  if (animation_ && animation_->getRestoreOriginalFrame() && target_ && sprite_ && originalFrame_) {
    const BlendFunc blend = sprite_->getBlendFunc();
    sprite_->setSpriteFrame(originalFrame_);
    sprite_->setBlendFunc(blend);
  }
  // A null sprite makes update return at once, and lets its frame loop notice that a listener
  // stopped the action.
  sprite_ = nullptr;
  ActionInterval::stop();
}

void Animate::update(float t) {
  if (!sprite_ || !target_ || !animation_) return;
  // Progress is spread over the loops and only the fraction kept: with 2 loops, 0.6 becomes 1.2,
  // which is loop 1 at 0.2. The end stays at 1, since wrapping it to 0 would hold back the last
  // frames.
  if (t < 1.0f) {
    t *= static_cast<float>(animation_->getLoops());
    const auto loopNumber = static_cast<unsigned int>(t);
    if (loopNumber > executedLoops_) {
      nextFrame_ = 0;
      ++executedLoops_;
    }
    t = std::fmod(t, 1.0f);
  }
  Animation* animation = animation_;
  const Animation::Frames& frames = animation->getFrames();
  // A later setAnimation may bring more frames than there are split times.
  const size_t count = std::min(frames.size(), splitTimes_.size());
  for (size_t i = static_cast<size_t>(nextFrame_); i < count; ++i) {
    if (splitTimes_[i] > t) break;
    AnimationFrame* frame = frames[i];
    // Advanced before the null check, so an empty entry is passed over and a shown frame is not
    // set again in the same loop.
    nextFrame_ = static_cast<int>(i) + 1;
    if (!frame) continue;
    const BlendFunc blend = sprite_->getBlendFunc();
    currentFrameIndex_ = static_cast<int>(i);
    sprite_->setSpriteFrame(frame->getSpriteFrame());
    sprite_->setBlendFunc(blend);
    if (frame->getUserInfo().empty()) continue;
    if (!frameDisplayedEvent_) {
      frameDisplayedEvent_ = new (std::nothrow) EventCustom("GXAnimationFrameDisplayedNotification");
      if (!frameDisplayedEvent_) continue;
    }
    frameDisplayedData_.target = target_;
    // Both pointers are borrowed and the single record is overwritten for the next announced
    // frame, so a listener must copy what it needs later.
    frameDisplayedData_.userInfo = &frame->getUserInfo();
    frameDisplayedEvent_->setUserData(&frameDisplayedData_);
    if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher()) {
      dispatcher->dispatchEvent(frameDisplayedEvent_);
    }
    // A listener may have stopped this action or changed its animation.
    if (!sprite_ || !target_ || animation_ != animation) return;
  }
}

}  // namespace gx
