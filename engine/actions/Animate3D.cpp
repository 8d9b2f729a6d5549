/*
 * Drives the bones of a 3D sprite from animation curves and blends a new action with the one
 * already running on the same target. A start matches curves to bones by name and enters the
 * action in a registry, as running or as fading in while the other fades out. Each update first
 * moves the fade weight on, then maps progress into the played part of the animation, evaluates
 * the curves and hands the values to the bones, and last posts the key frames it passed. The
 * registries hold plain pointers, so an action has to take itself out on stop and destruction.
 */
#include "actions/Animate3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "3d/Skeleton3D.h"
#include "3d/Sprite3D.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "scene/Node.h"

namespace gx {

namespace {

constexpr const char* kAnimate3DDisplayedEvent = "GXAnimate3DDisplayedNotification";

// Erases the target's entry when it holds this action.
void animate3dEraseIfOwn(std::unordered_map<const Node*, Animate3D*>& registry, const Node* target,
                         const Animate3D* action) {
  auto it = registry.find(target);
  // The entry may by now belong to a newer action on the same target, which must stay registered.
  if (it != registry.end() && it->second == action) registry.erase(it);
}

}  // namespace

// Shared by all actions and measured in the same unit as their durations.
float Animate3D::_transTime = 0.1f;

// Never destroyed: actions released late in the process exit still look here.
Animate3D::Registry& Animate3D::runningRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}
Animate3D::Registry& Animate3D::fadeInRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}
Animate3D::Registry& Animate3D::fadeOutRegistry() {
  static Registry* registry = new Registry();
  return *registry;
}

Animate3D* Animate3D::getRunningAnimateOf(const Node* target) {
  auto it = runningRegistry().find(target);
  return it == runningRegistry().end() ? nullptr : it->second;
}
Animate3D* Animate3D::getFadeInAnimateOf(const Node* target) {
  auto it = fadeInRegistry().find(target);
  return it == fadeInRegistry().end() ? nullptr : it->second;
}
Animate3D* Animate3D::getFadeOutAnimateOf(const Node* target) {
  auto it = fadeOutRegistry().find(target);
  return it == fadeOutRegistry().end() ? nullptr : it->second;
}

Animate3D* Animate3D::create(Animation3D* animation) {
  auto* action = new (std::nothrow) Animate3D();
  return finishActionCreate(action, action && action->init(animation));
}

Animate3D* Animate3D::create(Animation3D* animation, float fromTime, float duration) {
  auto* action = new (std::nothrow) Animate3D();
  return finishActionCreate(action, action && action->init(animation, fromTime, duration));
}

Animate3D* Animate3D::createWithFrames(Animation3D* animation, int startFrame, int endFrame, float frameRate) {
  auto* action = new (std::nothrow) Animate3D();
  return finishActionCreate(action, action && action->initWithFrames(animation, startFrame, endFrame, frameRate));
}

Animate3D::Animate3D() = default;

Animate3D::~Animate3D() {
  // The registries do not retain their actions, so an entry left behind would point to a destroyed
  // object.
  removeFromMap();
  for (auto& frameEvent : _keyFrameEvent) frameEvent.second->release();
  if (_animation) _animation->release();
}

void Animate3D::setAnimation(Animation3D* animation) {
  // Anything but the current animation must be non-null, as it is retained without a check; both
  // init overloads refuse null before they come here.
  if (animation == _animation) return;
  animation->retain();
  if (_animation) _animation->release();
  _animation = animation;
}

void Animate3D::applyQualityFromConfiguration() {
  setQuality(static_cast<Animate3DQuality>(Configuration::getInstance()->get3DAnimationQuality()));
}

bool Animate3D::init(Animation3D* animation) {
  if (!animation) {
    log("Animate3D::init: the animation is null");
    return false;
  }
  setAnimation(animation);
  setDuration(animation->getDuration());
  // Keeps the length at speed 1, from which setSpeed works out the duration.
  setOriginInterval(animation->getDuration());
  applyQualityFromConfiguration();
  return true;
}

bool Animate3D::init(Animation3D* animation, float fromTime, float duration) {
  if (!animation) {
    log("Animate3D::init: the animation is null");
    return false;
  }
  const float full = animation->getDuration();
  // The played part is stored as fractions of the full animation: from second 1 for 2 seconds out
  // of 4 gives a start of 0.25 and a length of 0.5.
  _start = fromTime / full;
  // Cut off at the end of the animation: from second 1 of 4, a request for 5 seconds plays 3.
  const float played = std::min(duration, full - fromTime);
  _last = played / full;
  setDuration(played);
  setOriginInterval(played);
  setAnimation(animation);
  applyQualityFromConfiguration();
  return true;
}

bool Animate3D::initWithFrames(Animation3D* animation, int startFrame, int endFrame, float frameRate) {
  if (!animation) {
    log("Animate3D::initWithFrames: the animation is null");
    return false;
  }
  // The negated comparison also refuses a rate that is not a number, and the second test refuses
  // infinity.
  if (!(frameRate > 0.0f) || !std::isfinite(frameRate)) {
    log("Animate3D::initWithFrames: frame rate %g refused (it must be positive)", frameRate);
    return false;
  }
  _frameRate = frameRate;
  const float perFrame = 1.0f / frameRate;
  // Frames become seconds here: 30 to 60 at 30 frames per second starts at second 1 and lasts 1
  // second.
  return init(animation, static_cast<float>(startFrame) * perFrame,
              static_cast<float>(endFrame - startFrame) * perFrame);
}

Animate3D* Animate3D::clone() const {
  if (!_animation) return nullptr;
  // The copy shares this animation and takes its quality from the configuration again. create sets
  // the full duration, so the played part and the duration have to be copied after it.
  Animate3D* copy = Animate3D::create(_animation);
  if (!copy) return nullptr;
  copy->_absSpeed = _absSpeed;
  copy->_weight = _weight;
  copy->elapsed_ = elapsed_;
  copy->_start = _start;
  copy->_last = _last;
  copy->_playReverse = _playReverse;
  copy->setDuration(getDuration());
  copy->setOriginInterval(_originInterval);
  return copy;
}

Animate3D* Animate3D::reverse() const {
  Animate3D* copy = clone();
  // Only the direction flips; the start and length still name the same part of the animation, and
  // update mirrors the progress within it.
  if (copy) copy->_playReverse = !copy->_playReverse;
  return copy;
}

void Animate3D::setSpeed(float speed) {
  _absSpeed = std::fabs(speed);
  // The sign carries the direction alone. The duration is always worked out from the original
  // interval, so repeated calls do not add up: an interval of 2 at speed -2 lasts 1 and plays
  // backwards.
  _playReverse = speed < 0;
  // A still action never reaches its end rather than dividing by zero.
  setDuration(_absSpeed > 0 ? _originInterval / _absSpeed : std::numeric_limits<float>::infinity());
}

void Animate3D::setWeight(float weight) { _weight = std::fabs(weight); }

void Animate3D::setTransitionTime(float transitionTime) {
  if (transitionTime >= 0) _transTime = transitionTime;
}

void Animate3D::setQuality(Animate3DQuality quality) {
  if (quality == Animate3DQuality::QUALITY_HIGH) {
    _translateEvaluate = EvaluateType::INT_LINEAR;
    _roteEvaluate = EvaluateType::INT_QUAT_SLERP;
    _scaleEvaluate = EvaluateType::INT_LINEAR;
  } else if (quality == Animate3DQuality::QUALITY_LOW) {
    _translateEvaluate = EvaluateType::INT_NEAR;
    _roteEvaluate = EvaluateType::INT_NEAR;
    _scaleEvaluate = EvaluateType::INT_NEAR;
  }
  // QUALITY_NONE leaves the evaluation types as they were, which does not matter because update
  // then returns before it reads the curves.
  _quality = quality;
}

void Animate3D::setKeyFrameUserInfo(int keyFrame, const ValueMap& userInfo) {
  _keyFrameUserInfos[keyFrame] = userInfo;
}

const ValueMap* Animate3D::getKeyFrameUserInfo(int keyFrame) const {
  auto it = _keyFrameUserInfos.find(keyFrame);
  return it == _keyFrameUserInfos.end() ? nullptr : &it->second;
}

void Animate3D::removeFromMap() {
  if (!target_) return;
  animate3dEraseIfOwn(fadeInRegistry(), target_, this);
  animate3dEraseIfOwn(fadeOutRegistry(), target_, this);
  animate3dEraseIfOwn(runningRegistry(), target_, this);
}

void Animate3D::startWithTarget(Node* target) {
  const bool targetChanged = target != target_;
  // An action restarted elsewhere leaves no entry under its earlier target.
  if (targetChanged) removeFromMap();
  ActionInterval::startWithTarget(target);
  if (targetChanged) {
    // Bones are looked up by name once per target and then reused each step. A curve whose bone is
    // not in the skeleton is left out.
    _boneCurves.clear();
    auto* sprite = dynamic_cast<Sprite3D*>(target);
    Skeleton3D* skeleton = sprite ? sprite->getSkeleton() : nullptr;
    if (skeleton && _animation) {
      for (const auto& named : _animation->getBoneCurves()) {
        if (Bone3D* bone = skeleton->getBoneByName(named.first))
          _boneCurves[bone] = _animation->getBoneCurveByName(named.first);
      }
    }
  }

  Registry& running = runningRegistry();
  auto runningIt = running.find(target);
  if (runningIt != running.end()) {
    Animate3D* other = runningIt->second;
    if (other == this) return;
    // With a shorter transition than this the new action takes over the running entry at full
    // weight, without a fade.
    if (_transTime >= 0.001f) {
      fadeOutRegistry()[target] = other;
      other->_state = Animate3DState::FadeOut;
      other->_accTransTime = 0.0f;
      other->_weight = 1.0f;
      // A zero here makes the next update only record its progress, so the fade is measured from
      // that step on and not from the beginning of the action.
      other->_lastTime = 0.0f;
      // During the fade no action is registered as running; the entry comes back when the new
      // action reaches full weight in update.
      running.erase(runningIt);

      fadeInRegistry()[target] = this;
      _accTransTime = 0.0f;
      _state = Animate3DState::FadeIn;
      _weight = 0.0f;
      _lastTime = 0.0f;
      return;
    }
  } else {
    fadeInRegistry().erase(target);
  }
  running[target] = this;
  _state = Animate3DState::Running;
  _weight = 1.0f;
}

void Animate3D::stop() {
  // Done before the base class stop, since the entries can only be found while the target is still
  // set.
  removeFromMap();
  ActionInterval::stop();
}

void Animate3D::update(float t) {
  if (!target_) return;
  if (_state == Animate3DState::FadeIn && _lastTime > 0.0f) {
    // The step in progress is turned back into time: from 0.50 to 0.52 of a 2 second action is
    // 0.04 seconds, which adds 0.4 to the weight for a transition of 0.1.
    _accTransTime += (t - _lastTime) * getDuration();
    _weight = _accTransTime / _transTime;
    if (_weight >= 1.0f) {
      _accTransTime = _transTime;
      _weight = 1.0f;
      _state = Animate3DState::Running;
      fadeInRegistry().erase(target_);
      runningRegistry()[target_] = this;
    }
  } else if (_state == Animate3DState::FadeOut && _lastTime > 0.0f) {
    _accTransTime += (t - _lastTime) * getDuration();
    _weight = 1.0f - _accTransTime / _transTime;
    if (_weight <= 0.0f) {
      _accTransTime = _transTime;
      _weight = 0.0f;
      fadeOutRegistry().erase(target_);
      // The manager keeps this action alive until its step returns.
      target_->stopAction(this);
      return;
    }
  }
  float previous = _lastTime;
  // Recorded before the early return below, because a fading-in action starts at weight 0 and its
  // fade only moves once this is above 0.
  _lastTime = t;

  // A step without weight or quality touches no bone and posts no key frame; the negated test also
  // stops a weight that is not a number.
  if (_quality == Animate3DQuality::QUALITY_NONE || !(_weight > 0.0f)) return;
  if (_playReverse) {
    t = 1.0f - t;
    previous = 1.0f - previous;
  }
  // With a start of 0.25 and a length of 0.5, progress 0.2 lands at 0.35 forwards, and at 0.65
  // backwards, where it was first turned into 0.8.
  const float time = _start + t * _last;
  const float previousTime = _start + previous * _last;

  float trans[3], rot[4], scale[3];
  for (const auto& boneCurve : _boneCurves) {
    const Animation3D::Curve* curve = boneCurve.second;
    if (!curve) continue;
    const float* transOut = nullptr;
    const float* rotOut = nullptr;
    const float* scaleOut = nullptr;
    if (curve->translateCurve) {
      curve->translateCurve->evaluate(time, trans, _translateEvaluate);
      transOut = trans;
    }
    if (curve->rotCurve) {
      curve->rotCurve->evaluate(time, rot, _roteEvaluate);
      rotOut = rot;
    }
    if (curve->scaleCurve) {
      curve->scaleCurve->evaluate(time, scale, _scaleEvaluate);
      scaleOut = scale;
    }
    // A part without a curve is passed as null. The action and its weight go along, so two actions
    // in a cross-fade each contribute their own values to the same bone.
    boneCurve.first->setAnimationValue(transOut, rotOut, scaleOut, this, _weight);
  }

  if (!_keyFrameUserInfos.empty()) postKeyFrameEvents(time, previousTime);
}

void Animate3D::postKeyFrameEvents(float time, float previousTime) {
  const float perKey = getDuration() * _frameRate;
  const float keyTime = time * perKey;
  const float previousKeyTime = previousTime * perKey;
  // The passed frames are gathered first and posted afterwards, as a listener that stores new
  // frame info would otherwise change the map during the loop over it.
  std::vector<Animate3DDisplayedEventInfo*> passed;
  for (const auto& info : _keyFrameUserInfos) {
    const float frame = static_cast<float>(info.first);
    // One end of the range is left out so that neighbouring steps do not both report a frame:
    // going forwards, 9.5 to 10 skips frame 10 and 10 to 10.5 reports it.
    const bool crossed = _playReverse ? (keyTime <= frame && frame < previousKeyTime)
                                      : (previousKeyTime <= frame && frame < keyTime);
    if (!crossed) continue;
    EventCustom*& event = _keyFrameEvent[info.first];
    if (!event) event = new EventCustom(kAnimate3DDisplayedEvent);
    // Pointers to these records and to the stored info stay valid when the maps grow, because an
    // unordered_map does not move its elements.
    Animate3DDisplayedEventInfo& record = _displayedEventInfo[info.first];
    record.target = target_;
    record.frame = info.first;
    record.userInfo = &info.second;
    event->setUserData(&record);
    passed.push_back(&record);
  }
  if (passed.empty()) return;
  const bool descending = _playReverse;
  // The map has no order of its own, so the frames are sorted to reach listeners in the order they
  // were played.
  std::sort(passed.begin(), passed.end(),
            [descending](const Animate3DDisplayedEventInfo* a, const Animate3DDisplayedEventInfo* b) {
              return descending ? a->frame > b->frame : a->frame < b->frame;
            });
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  if (!dispatcher) return;
  // A listener may stop this action or drop its target: the events and records
  // belong to the action, which the manager keeps alive through this step.
  for (Animate3DDisplayedEventInfo* record : passed) {
    auto it = _keyFrameEvent.find(record->frame);
    if (it != _keyFrameEvent.end()) dispatcher->dispatchEvent(it->second);
  }
}

}  // namespace gx
