/*
 * Plays two scene changes in which the outgoing scene moves during the first half of the duration
 * and the incoming one during the second. Each onEnter sets the starting scales and anchors, then
 * builds the actions from a shared piece. The incoming scene's sequence ends by calling finish(),
 * so it must fill the whole duration.
 */
#include "actions/transitions/TransitionZoom.h"

#include "actions/ActionComposite.h"
#include "actions/ActionProperty.h"
#include "actions/transitions/TransitionCreate.h"
#include "base/Director.h"

namespace gx {

using transition_detail::callOn;
using transition_detail::createInitialised;

TransitionRotoZoom* TransitionRotoZoom::create(float d, Scene* s) {
  return createInitialised<TransitionRotoZoom>(d, s);
}
TransitionJumpZoom* TransitionJumpZoom::create(float d, Scene* s) {
  return createInitialised<TransitionJumpZoom>(d, s);
}

void TransitionRotoZoom::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  inScene_->setScale(0.001f);
  outScene_->setScale(1.0f);
  inScene_->setAnchorPoint(Vec2(0.5f, 0.5f));
  outScene_->setAnchorPoint(Vec2(0.5f, 0.5f));
  const float half = duration_ / 2;
  // Reversing turns the trailing delay into a leading one, which holds the incoming scene back for
  // the first half. ScaleBy multiplies, so its reverse grows that scene from 0.001 by 1000 to 1.
  Sequence* rotoZoom =
      Sequence::create(Spawn::create(ScaleBy::create(half, 0.001f), RotateBy::create(half, 720.0f), nullptr),
                       DelayTime::create(half), nullptr);
  runTransitionAction(outScene_, rotoZoom);
  runTransitionAction(inScene_, Sequence::create(rotoZoom->reverse(),
                                                 callOn<TransitionScene>(this, &TransitionScene::finish), nullptr));
}

void TransitionJumpZoom::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  const Size s = Director::getInstance()->getWinSize();
  inScene_->setScale(0.5f);
  // One window width to the right, so that the jump by -s.width ends at x = 0.
  inScene_->setPosition(s.width, 0);
  inScene_->setAnchorPoint(Vec2(0.5f, 0.5f));
  outScene_->setAnchorPoint(Vec2(0.5f, 0.5f));
  // For 2 s: the outgoing scene shrinks until 0.5 and jumps until 1.0, the incoming one jumps
  // until 1.5 and grows until 2.0.
  const float quarter = duration_ / 4;
  // One jump serves both scenes: the outgoing use ends when the incoming one begins.
  ActionInterval* jump = JumpBy::create(quarter, Vec2(-s.width, 0), s.width / 4, 2);
  runTransitionAction(outScene_, Sequence::create(ScaleTo::create(quarter, 0.5f), jump, nullptr));
  runTransitionAction(inScene_, Sequence::create(DelayTime::create(duration_ / 2),
                                                 Sequence::create(jump, ScaleTo::create(quarter, 1.0f), nullptr),
                                                 callOn<TransitionScene>(this, &TransitionScene::finish), nullptr));
}

}  // namespace gx
