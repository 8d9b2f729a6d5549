/*
 * Changes scenes by moving or scaling them: the incoming scene moves in over a still one, both
 * slide together, or one shrinks while the other grows. Each onEnter lets TransitionScene enter
 * the scenes first, stops if there are none, sets the starting state and then runs eased actions.
 * One sequence per transition ends in finish, which resets both scenes and schedules the
 * hand-over. Directions differ through the virtual placeIncomingScene and, for the slides, also
 * through action.
 */
#include "actions/transitions/TransitionMoveIn.h"

#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionProperty.h"
#include "actions/transitions/TransitionCreate.h"
#include "base/Director.h"

namespace gx {

namespace {

Size moveInWinSize() { return Director::getInstance()->getWinSize(); }

}  // namespace

using transition_detail::callOn;
using transition_detail::createInitialised;

// ---- move in ----------------------------------------------------------------

TransitionMoveInL* TransitionMoveInL::create(float d, Scene* s) { return createInitialised<TransitionMoveInL>(d, s); }
TransitionMoveInR* TransitionMoveInR::create(float d, Scene* s) { return createInitialised<TransitionMoveInR>(d, s); }
TransitionMoveInT* TransitionMoveInT::create(float d, Scene* s) { return createInitialised<TransitionMoveInT>(d, s); }
TransitionMoveInB* TransitionMoveInB::create(float d, Scene* s) { return createInitialised<TransitionMoveInB>(d, s); }

// The target is absolute, so one move serves a start on any side, and the scene ends exactly at
// the origin whatever placeIncomingScene chose.
ActionInterval* TransitionMoveInL::action() { return MoveTo::create(duration_, Vec2(0, 0)); }

ActionInterval* TransitionMoveInL::easeActionWithAction(ActionInterval* action) {
  return EaseOut::create(action, 2.0f);
}

// A full window width to the left: in a window 480 wide the scene starts at x = -480, with its
// right edge on the window's left edge.
void TransitionMoveInL::placeIncomingScene() { inScene_->setPosition(-moveInWinSize().width, 0); }
void TransitionMoveInR::placeIncomingScene() { inScene_->setPosition(moveInWinSize().width, 0); }
void TransitionMoveInT::placeIncomingScene() { inScene_->setPosition(0, moveInWinSize().height); }
void TransitionMoveInB::placeIncomingScene() { inScene_->setPosition(0, -moveInWinSize().height); }

void TransitionMoveInL::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  placeIncomingScene();
  // Only the incoming scene gets an action, so the end of its move is also the end of the
  // transition.
  runTransitionAction(inScene_, Sequence::create(easeActionWithAction(action()),
                                                 callOn<TransitionScene>(this, &TransitionScene::finish), nullptr));
}

// ---- slide in ---------------------------------------------------------------

TransitionSlideInL* TransitionSlideInL::create(float d, Scene* s) {
  return createInitialised<TransitionSlideInL>(d, s);
}
TransitionSlideInR* TransitionSlideInR::create(float d, Scene* s) {
  return createInitialised<TransitionSlideInR>(d, s);
}
TransitionSlideInT* TransitionSlideInT::create(float d, Scene* s) {
  return createInitialised<TransitionSlideInT>(d, s);
}
TransitionSlideInB* TransitionSlideInB::create(float d, Scene* s) {
  return createInitialised<TransitionSlideInB>(d, s);
}

ActionInterval* TransitionSlideInL::easeActionWithAction(ActionInterval* action) {
  return EaseOut::create(action, 2.0f);
}

// Half a point short of the window, as the slides have always moved.
ActionInterval* TransitionSlideInL::action() {
  // In a window 480 wide the incoming scene goes from -479.5 by 479.5 to 0, while the outgoing one
  // goes from 0 to 479.5. This distance must match placeIncomingScene, or the incoming scene stops
  // off the origin until finish resets it.
  return MoveBy::create(duration_, Vec2(moveInWinSize().width - 0.5f, 0));
}
ActionInterval* TransitionSlideInR::action() {
  return MoveBy::create(duration_, Vec2(-(moveInWinSize().width - 0.5f), 0));
}
ActionInterval* TransitionSlideInT::action() {
  return MoveBy::create(duration_, Vec2(0, -(moveInWinSize().height - 0.5f)));
}
ActionInterval* TransitionSlideInB::action() {
  return MoveBy::create(duration_, Vec2(0, moveInWinSize().height - 0.5f));
}

void TransitionSlideInL::placeIncomingScene() { inScene_->setPosition(-(moveInWinSize().width - 0.5f), 0); }
void TransitionSlideInR::placeIncomingScene() { inScene_->setPosition(moveInWinSize().width - 0.5f, 0); }
void TransitionSlideInT::placeIncomingScene() { inScene_->setPosition(0, moveInWinSize().height - 0.5f); }
void TransitionSlideInB::placeIncomingScene() { inScene_->setPosition(0, -(moveInWinSize().height - 0.5f)); }

void TransitionSlideInL::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  placeIncomingScene();
  // The move is relative and runs on two nodes, so each scene gets an action object of its own.
  ActionInterval* in = action();
  ActionInterval* out = action();
  runTransitionAction(inScene_, easeActionWithAction(in));
  // Finish hangs on one of the two equally long actions, so it is called once.
  runTransitionAction(outScene_, Sequence::create(easeActionWithAction(out),
                                                  callOn<TransitionScene>(this, &TransitionScene::finish), nullptr));
}

// ---- shrink and grow --------------------------------------------------------

TransitionShrinkGrow* TransitionShrinkGrow::create(float d, Scene* s) {
  return createInitialised<TransitionShrinkGrow>(d, s);
}

ActionInterval* TransitionShrinkGrow::easeActionWithAction(ActionInterval* action) {
  return EaseOut::create(action, 2.0f);
}

void TransitionShrinkGrow::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  // Starts almost invisible but not at 0, a scale whose transform has no inverse.
  inScene_->setScale(0.001f);
  outScene_->setScale(1.0f);
  // The scenes scale around different points: with scenes 480 wide the incoming one grows around x
  // = 320 and the outgoing one shrinks around x = 160, both at half height.
  inScene_->setAnchorPoint(Vec2(2.0f / 3.0f, 0.5f));
  outScene_->setAnchorPoint(Vec2(1.0f / 3.0f, 0.5f));
  runTransitionAction(inScene_, easeActionWithAction(ScaleTo::create(duration_, 1.0f)));
  // The outgoing scene stops at a hundredth of its size; finish then hides it and sets its scale
  // back to 1.
  runTransitionAction(outScene_, Sequence::create(easeActionWithAction(ScaleTo::create(duration_, 0.01f)),
                                                  callOn<TransitionScene>(this, &TransitionScene::finish), nullptr));
}

}  // namespace gx
