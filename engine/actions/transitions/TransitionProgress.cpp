/*
 * Renders one scene into a texture and wipes that picture in or out with a progress timer. onEnter
 * asks prepareProgress which scene to picture and which way the percentage runs, takes the
 * picture, and gets the timer from makeProgressNode. The timer runs from from_ to to_ as a child
 * of the transition and then calls finish. If no timer can be made, the hand-over starts at once.
 */
#include "actions/transitions/TransitionProgress.h"

#include "actions/ActionComposite.h"
#include "actions/ProgressTweenActions.h"
#include "actions/transitions/TransitionCreate.h"
#include "actions/transitions/TransitionFade.h"
#include "base/Director.h"
#include "base/Log.h"
#include "scene/ProgressTimer.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

namespace gx {

using transition_detail::callOn;
using transition_detail::createInitialised;

namespace {

// One row of settings for a timer. A radial timer uses reverse and ignores midpoint and
// barChangeRate; a bar does the opposite. start should equal the from_ set by prepareProgress, so
// the picture does not jump when the action begins.
struct ProgressSetup {
  ProgressTimer::Type type;
  bool reverse;
  Vec2 midpoint;
  Vec2 barChangeRate;
  float start;
};

// Returns null if no timer can be made, which onEnter treats as a reason to hand over at once.
ProgressTimer* progressTimerFor(RenderTexture* texture, const ProgressSetup& setup) {
  ProgressTimer* timer = ProgressTimer::create(texture->getSprite());
  if (!timer) return nullptr;
  // A render texture's picture is stored upside down, so the sprite is flipped to show it upright.
  texture->getSprite()->setFlippedY(true);
  timer->setType(setup.type);
  if (setup.type == ProgressTimer::Type::RADIAL) {
    timer->setReverseDirection(setup.reverse);
  } else {
    timer->setMidpoint(setup.midpoint);
    timer->setBarChangeRate(setup.barChangeRate);
  }
  timer->setPercentage(setup.start);
  const Size s = Director::getInstance()->getWinSize();
  timer->setPosition(s.width / 2, s.height / 2);
  timer->setAnchorPoint(Vec2(0.5f, 0.5f));
  return timer;
}

}  // namespace

TransitionProgress* TransitionProgress::create(float d, Scene* s) {
  return createInitialised<TransitionProgress>(d, s);
}

Node* TransitionProgress::makeProgressNode(RenderTexture*) { return nullptr; }

// By default the outgoing scene is pictured and its picture is wiped away, from 100 down to 0
// percent.
void TransitionProgress::prepareProgress() {
  sceneToBeModified_ = outScene_;
  from_ = 100;
  to_ = 0;
}

void TransitionProgress::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  // Must come before the picture is taken, as it sets sceneToBeModified_ and the percentages.
  prepareProgress();
  RenderTexture* texture = transition_detail::createSceneTexture();
  Node* node = nullptr;
  if (texture) {
    texture->beginWithClear(0, 0, 0, 1);
    sceneToBeModified_->visit();
    texture->end();
    // The picture now stands in for the outgoing scene, so the real one is hidden and the incoming
    // scene shows wherever the picture is wiped away. This must follow the visit, since a hidden
    // scene would leave the picture empty.
    if (sceneToBeModified_ == outScene_) hideOutShowIn();
    node = makeProgressNode(texture);
  }
  if (!node) {
    // No picture or no timer: nothing would ever finish, so hand over now.
    log("TransitionProgress: no progress node, handing over at once");
    hideOutShowIn();
    finish();
    return;
  }
  runTransitionAction(node, Sequence::create(ProgressFromTo::create(duration_, from_, to_),
                                             callOn<TransitionScene>(this, &TransitionScene::finish), nullptr));
  addChild(node, 2, kProgressNodeTag);
}

void TransitionProgress::onExit() {
  removeChildByTag(kProgressNodeTag, true);
  TransitionScene::onExit();
}

// The arguments after the class name fill ProgressSetup in its field order: type, reverse,
// midpoint, barChangeRate, start.
#define GX_TRANSITION_PROGRESS_DEFINE(NAME, ...)                                  \
  NAME* NAME::create(float d, Scene* s) { return createInitialised<NAME>(d, s); } \
  Node* NAME::makeProgressNode(RenderTexture* texture) { return progressTimerFor(texture, ProgressSetup{__VA_ARGS__}); }

GX_TRANSITION_PROGRESS_DEFINE(TransitionProgressRadialCCW, ProgressTimer::Type::RADIAL, false, Vec2(), Vec2(), 100)
GX_TRANSITION_PROGRESS_DEFINE(TransitionProgressRadialCW, ProgressTimer::Type::RADIAL, true, Vec2(), Vec2(), 100)
GX_TRANSITION_PROGRESS_DEFINE(TransitionProgressHorizontal, ProgressTimer::Type::BAR, false, Vec2(1, 0), Vec2(1, 0),
                              100)
GX_TRANSITION_PROGRESS_DEFINE(TransitionProgressVertical, ProgressTimer::Type::BAR, false, Vec2(0, 0), Vec2(0, 1), 100)
GX_TRANSITION_PROGRESS_DEFINE(TransitionProgressOutIn, ProgressTimer::Type::BAR, false, Vec2(0.5f, 0.5f), Vec2(1, 1),
                              100)
GX_TRANSITION_PROGRESS_DEFINE(TransitionProgressInOut, ProgressTimer::Type::BAR, false, Vec2(0.5f, 0.5f), Vec2(1, 1), 0)

#undef GX_TRANSITION_PROGRESS_DEFINE

void TransitionProgressInOut::prepareProgress() {
  // The incoming scene is pictured instead, so onEnter leaves the outgoing one visible underneath
  // while the picture grows from 0 to 100 percent.
  sceneToBeModified_ = inScene_;
  from_ = 0;
  to_ = 100;
}

}  // namespace gx
