/*
 * Plays skin actions on a node's skeleton, posing the bones from baked matrices unless the quality
 * is high. Starting an animation only marks it pending; the next advance captures the old pose,
 * starts the action and steps it. During a fade, update mixes the baked frame with that captured
 * pose before writing the bones.
 */
#include "fx/SkinAnimate3D.h"

#include "fx/SkinNode.h"

#include <algorithm>
#include <cmath>

#include "3d/Skeleton3D.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinSprite3D.h"

namespace gx {

SkinAnimate3D::SkinAnimate3D(SkinSprite3D* node) : _node(node) {
  target_ = node;
  originalTarget_ = node;
}

SkinAnimate3D::~SkinAnimate3D() = default;

void SkinAnimate3D::play(SkinAnimation3D* animation, float fadeTime) {
  if (!animation) return;
  _active = true;
  // The animation already held keeps its time and fade; the call only makes the player active
  // again.
  if (animation == _animation) return;
  _fadeProgress = 0.0f;
  // Decided before init takes the new animation: when none was held, there is no earlier action to
  // fade from.
  _fadeDuration = _animation ? fadeTime : 0.0f;
  init(animation);
  _pending = true;
}

void SkinAnimate3D::restart() {
  if (!target_) return;
  startWithTarget(target_);
  step(0.0f);
}

void SkinAnimate3D::advance(float delta, float extra) {
  if (!_active || !_node) return;
  if (_pending) {
    _pending = false;
    Skeleton3D* skeleton = _node->getSkeleton();
    if (_fadeDuration > 0.0f && skeleton) {
      const int count = skeleton->getBoneCount();
      _snapshot.resize(static_cast<size_t>(count));
      // Captured before the start and the steps below pose the bones for the new animation.
      for (int i = 0; i < count; ++i) _snapshot[static_cast<size_t>(i)] = skeleton->getBoneByIndex(i)->getWorldMat();
      _snapshotValid = true;
    }
    // Cleared so that the start pairs the new animation's curves with the bones.
    target_ = nullptr;
    startWithTarget(_node);
    step(0.0f);
    step(delta + extra);
    return;
  }
  if (isDone()) {
    if (_loop) {
      const float duration = getDuration();
      const float overshoot = getElapsed() - duration;
      float carried = overshoot;
      if (!(duration > 0.0f) || !std::isfinite(overshoot)) {
        carried = 0.0f;
      } else if (overshoot > duration) {
        // With a duration of 2 and 5 elapsed, the overshoot of 3 carries 1 into the new round.
        carried = std::fmod(overshoot, duration);
      }
      startWithTarget(_node);
      step(0.0f);
      step(carried + delta);
    }
    // Its node may have an action queued to follow this one.
    if (auto* skinNode = dynamic_cast<SkinNode*>(_node)) skinNode->playNextAction();
    return;
  }
  step(delta + extra);
}

void SkinAnimate3D::update(float t) {
  auto* animation = dynamic_cast<SkinAnimation3D*>(_animation);
  if (_quality == Animate3DQuality::QUALITY_HIGH || !target_ || !_node || !animation) {
    Animate3D::update(t);
    return;
  }
  const float previous = _lastTime;
  _lastTime = t;
  Skeleton3D* skeleton = _node->getSkeleton();
  if (!skeleton) return;
  const std::string& model = _node->getModelName();
  // Baking goes first, because getFrameMatrices returns null for frames not baked yet.
  animation->bakeFrames(model, skeleton, t);
  const Mat4* m = animation->getFrameMatrices(model, _quality == Animate3DQuality::QUALITY_LOW, t);
  if (!m) {
    Animate3D::update(t);
    return;
  }
  const SkinAnimation3D::BakedFrames* baked = animation->getBakedFrames(model);
  const int boneCount = std::min(baked ? baked->boneCount : 0, skeleton->getBoneCount());
  if (_fadeDuration > 0.0f && _snapshotValid) {
    // Converts a share of the action into a share of the fade: with a 2 s action and a 0.5 s fade,
    // t going from 0.10 to 0.15 adds 0.2. A jump back to an earlier t adds nothing.
    _fadeProgress += std::max(t - previous, 0.0f) * animation->getDuration() / _fadeDuration;
    if (_fadeProgress > 1.0f) {
      _fadeDuration = 0.0f;
    } else {
      if (_snapshot.size() < static_cast<size_t>(boneCount)) return;
      _mixed.resize(static_cast<size_t>(boneCount));
      for (int i = 0; i < boneCount; ++i) {
        // The mix goes to a buffer of its own, since m may point into the cached frames.
        SkinAnimation3D::mixMatrices(m[i], _fadeProgress, _snapshot[static_cast<size_t>(i)], 1.0f - _fadeProgress,
                                     _mixed[static_cast<size_t>(i)]);
      }
      m = _mixed.data();
    }
  }
  for (int i = 0; i < boneCount; ++i) skeleton->getBoneByIndex(i)->setWorldMat(m[i]);
}

}  // namespace gx
