#pragma once

#include "actions/transitions/TransitionScene.h"

namespace gx {

// The flips turn the outgoing scene away around Z with an orbit camera and turn
// the incoming one in. The orientation equal to the class's own selector (1 for
// the X and angular flips, 0 for the Y flips) picks the 270 / +90 angle set.
#define GX_TRANSITION_FLIP_DECLARE(NAME)                                \
  class NAME : public TransitionSceneOriented {                         \
   public:                                                              \
    static NAME* create(float duration, Scene* scene);                  \
    static NAME* create(float duration, Scene* scene, int orientation); \
    NAME() = default;                                                   \
    void onEnter() override;                                            \
  };

GX_TRANSITION_FLIP_DECLARE(TransitionFlipX)
GX_TRANSITION_FLIP_DECLARE(TransitionFlipY)
GX_TRANSITION_FLIP_DECLARE(TransitionFlipAngular)
GX_TRANSITION_FLIP_DECLARE(TransitionZoomFlipX)
GX_TRANSITION_FLIP_DECLARE(TransitionZoomFlipY)
GX_TRANSITION_FLIP_DECLARE(TransitionZoomFlipAngular)

#undef GX_TRANSITION_FLIP_DECLARE

}  // namespace gx
