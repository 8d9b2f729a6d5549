#pragma once
// The action player of a skinned node: an Animate3D stepped by its node (never by
// the action manager) that plays baked skin actions and switches between them
// with a cross-fade from the last pose.
#include <functional>
#include <vector>

#include "actions/Animate3D.h"
#include "base/Mat4.h"

namespace gx {

class SkinAnimation3D;
class SkinSprite3D;

class SkinAnimate3D : public Animate3D {
 public:
  explicit SkinAnimate3D(SkinSprite3D* node);
  ~SkinAnimate3D() override;

  // Starts `animation` with a cross-fade of `fadeTime` seconds from the current
  // pose; the animation already held changes nothing.
  void play(SkinAnimation3D* animation, float fadeTime);
  // One update of the node: its scaled time step and a one-shot time offset.
  void advance(float delta, float extra);
  void update(float t) override;

  void setLoop(bool loop) { _loop = loop; }
  bool isLoop() const { return _loop; }
  void restart();
  float getLastTime() const { return _lastTime; }
  void deactivate() { _active = false; }
  bool isActive() const { return _active; }
  float getFadeProgress() const { return _fadeProgress; }
  float getFadeDuration() const { return _fadeDuration; }

 private:
  SkinSprite3D* _node = nullptr;  // not retained: the node owns the player
  std::vector<Mat4> _snapshot;
  std::vector<Mat4> _mixed;
  float _fadeProgress = 0.0f;
  float _fadeDuration = 0.0f;
  bool _loop = true;
  bool _pending = false;
  bool _active = false;
  bool _snapshotValid = false;
};

}  // namespace gx
