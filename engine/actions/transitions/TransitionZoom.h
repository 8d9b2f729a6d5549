#pragma once

#include "actions/transitions/TransitionScene.h"

namespace gx {

// The outgoing scene spins away to a point; the incoming one spins back in.
class TransitionRotoZoom : public TransitionScene {
 public:
  static TransitionRotoZoom* create(float duration, Scene* scene);
  TransitionRotoZoom() = default;
  void onEnter() override;
};

// The outgoing scene shrinks and jumps away; the incoming one jumps in and grows.
class TransitionJumpZoom : public TransitionScene {
 public:
  static TransitionJumpZoom* create(float duration, Scene* scene);
  TransitionJumpZoom() = default;
  void onEnter() override;
};

}  // namespace gx
