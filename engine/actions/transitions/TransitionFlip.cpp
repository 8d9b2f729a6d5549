/*
 * Six flip transitions generated from one macro. On entering, each picks its angles from its
 * orientation and axis, then starts one action sequence on each scene. The outgoing scene moves
 * during the first half and the incoming one during the second, with a delay filling the other
 * half, so both sequences last the whole duration. The incoming scene's sequence alone calls
 * finish.
 */
#include "actions/transitions/TransitionFlip.h"

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionProperty.h"
#include "actions/CameraActions.h"
#include "actions/transitions/TransitionCreate.h"

namespace gx {

namespace {

using transition_detail::callOn;
using transition_detail::createInitialised;

enum class FlipAxis { X, Y, Angular };

// Angles in degrees. Both scenes sweep deltaZ, the outgoing one from 0 and the incoming one from
// inStartZ; the X angles set the tilt of each orbit.
struct FlipAngles {
  float inStartZ, deltaZ, inAngleX, outAngleX;
};

// Either set brings the incoming scene round to face the viewer: 270 + 90 = 360, or 90 - 90 = 0.
// The outgoing scene turns from 0 to 90 or -90, so it is edge-on when it is hidden.
FlipAngles flipAnglesFor(int orientation, int selector, FlipAxis axis) {
  FlipAngles angles{};
  if (orientation == selector) {
    angles.inStartZ = 270;
    angles.deltaZ = 90;
  } else {
    angles.inStartZ = 90;
    angles.deltaZ = -90;
  }
  switch (axis) {
    case FlipAxis::X:
      angles.inAngleX = angles.outAngleX = 0;
      break;
    case FlipAxis::Y:
      angles.inAngleX = angles.outAngleX = 90;
      break;
    // The two scenes tilt in opposite directions, which makes the flip run along a diagonal.
    case FlipAxis::Angular:
      angles.inAngleX = -45;
      angles.outAngleX = 45;
      break;
  }
  return angles;
}

// The plain flip: the outgoing scene turns away and hides, the incoming one shows and turns in.
void runFlip(TransitionScene* transition, Scene* in, Scene* out, float d, const FlipAngles& a) {
  const float half = d / 2;
  in->setVisible(false);
  // For d = 1 the scene turns for 0.5 s at constant radius 1, hides, then idles for 0.5 s.
  transition->runTransitionAction(out, Sequence::create(OrbitCamera::create(half, 1, 0, 0, a.deltaZ, a.outAngleX, 0),
                                                        Hide::create(), DelayTime::create(half), nullptr));
  transition->runTransitionAction(
      in, Sequence::create(DelayTime::create(half), Show::create(),
                           OrbitCamera::create(half, 1, 0, a.inStartZ, a.deltaZ, a.inAngleX, 0),
                           callOn<TransitionScene>(transition, &TransitionScene::finish), nullptr));
}

// The zoom flip scales down while turning away and back up while turning in.
void runZoomFlip(TransitionScene* transition, Scene* in, Scene* out, float d, const FlipAngles& a, bool extraShow) {
  const float half = d / 2;
  in->setVisible(false);
  transition->runTransitionAction(
      out, Sequence::create(Spawn::create(OrbitCamera::create(half, 1, 0, 0, a.deltaZ, a.outAngleX, 0),
                                          ScaleTo::create(half, 0.5f), nullptr),
                            Hide::create(), DelayTime::create(half), nullptr));
  // Starts at the size the outgoing scene has shrunk to, so the scale matches at the handover
  // before growing back to 1.
  in->setScale(0.5f);
  // The steps are gathered in a list so that the optional Show can go in ahead of finish, which
  // must come last.
  std::vector<FiniteTimeAction*> steps = {
      DelayTime::create(half), Spawn::create(OrbitCamera::create(half, 1, 0, a.inStartZ, a.deltaZ, a.inAngleX, 0),
                                             ScaleTo::create(half, 1.0f), Show::create(), nullptr)};
  if (extraShow) steps.push_back(Show::create());
  steps.push_back(callOn<TransitionScene>(transition, &TransitionScene::finish));
  transition->runTransitionAction(in, Sequence::create(steps));
}

}  // namespace

// Without an orientation, create passes the class's own selector, which gives the 270 / +90 set.
// ZOOM and EXTRA_SHOW are constants in each use, but both branches are still compiled.
#define GX_TRANSITION_FLIP_DEFINE(NAME, SELECTOR, AXIS, ZOOM, EXTRA_SHOW)                   \
  NAME* NAME::create(float d, Scene* s) { return createInitialised<NAME>(d, s, SELECTOR); } \
  NAME* NAME::create(float d, Scene* s, int o) { return createInitialised<NAME>(d, s, o); } \
  void NAME::onEnter() {                                                                    \
    TransitionScene::onEnter();                                                             \
    if (!hasScenes()) return;                                                               \
    const FlipAngles angles = flipAnglesFor(orientation_, SELECTOR, AXIS);                  \
    if (ZOOM)                                                                               \
      runZoomFlip(this, inScene_, outScene_, duration_, angles, EXTRA_SHOW);                \
    else                                                                                    \
      runFlip(this, inScene_, outScene_, duration_, angles);                                \
  }

// The second argument is the selector: TransitionFlipY has 0, so creating it with orientation 1
// gives the 90 / -90 set.
GX_TRANSITION_FLIP_DEFINE(TransitionFlipX, 1, FlipAxis::X, false, false)
GX_TRANSITION_FLIP_DEFINE(TransitionFlipY, 0, FlipAxis::Y, false, false)
GX_TRANSITION_FLIP_DEFINE(TransitionFlipAngular, 1, FlipAxis::Angular, false, false)
GX_TRANSITION_FLIP_DEFINE(TransitionZoomFlipX, 1, FlipAxis::X, true, false)
GX_TRANSITION_FLIP_DEFINE(TransitionZoomFlipY, 0, FlipAxis::Y, true, false)
GX_TRANSITION_FLIP_DEFINE(TransitionZoomFlipAngular, 1, FlipAxis::Angular, true, true)

#undef GX_TRANSITION_FLIP_DEFINE

}  // namespace gx
