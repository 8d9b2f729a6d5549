/*
 * Breaks the outgoing scene into tiles, columns or rows through a grid node that stands in for it.
 * The shared onEnter makes the scene the node's target, enters the node and runs the sequence that
 * the virtual proxySequence supplies. Each sequence plays its effect, calls finish and then stops
 * the grid. The split transitions also swap the node's target halfway, so one node shows both
 * scenes in turn.
 */
#include "actions/transitions/TransitionTiles.h"

#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/GridAction.h"
#include "actions/TiledGridEffects.h"
#include "actions/transitions/TransitionCreate.h"
#include "base/Director.h"
#include "scene/NodeGrid.h"

namespace gx {

using transition_detail::callOn;
using transition_detail::createInitialised;

// The grid node is never added as a child, so this retain keeps it alive until the destructor.
TransitionGridBase::TransitionGridBase() : outSceneProxy_(NodeGrid::create()) { outSceneProxy_->retain(); }

TransitionGridBase::~TransitionGridBase() { outSceneProxy_->release(); }

// Twelve rows, with as many columns as keep the tiles about square: 480 by 320 gives 12 * 1.5 = 18
// columns. Fractions are cut off, so 500 by 320 gives 18.75 and also 18 columns. A height of 0
// counts as a square window, 12 by 12.
Size TransitionGridBase::tileGridSize() {
  const Size s = Director::getInstance()->getWinSize();
  const float aspect = s.height > 0 ? s.width / s.height : 1.0f;
  return Size(static_cast<float>(static_cast<int>(12 * aspect)), 12);
}

void TransitionGridBase::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  outSceneProxy_->setTarget(outScene_);
  // Without a parent the node is not entered along with the transition, so it is entered here
  // before its actions are started.
  outSceneProxy_->onEnter();
  runTransitionAction(outSceneProxy_, proxySequence());
}

void TransitionGridBase::onExit() {
  // The node drops the scene before the base class exits it. The isRunning check covers a
  // transition that had no scenes and never entered the node.
  outSceneProxy_->setTarget(nullptr);
  if (outSceneProxy_->isRunning()) outSceneProxy_->onExit();
  TransitionScene::onExit();
}

// Just the outgoing scene goes through the grid node; the incoming one is drawn directly and stays
// whole.
void TransitionGridBase::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!hasScenes()) return;
  if (isInSceneOnTop_) {
    outSceneProxy_->visit(renderer, transform, flags);
    inScene_->visit(renderer, transform, flags);
  } else {
    inScene_->visit(renderer, transform, flags);
    outSceneProxy_->visit(renderer, transform, flags);
  }
}

// ---- turn off tiles -----------------------------------------------------------

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float d, Scene* s) {
  return createInitialised<TransitionTurnOffTiles>(d, s);
}

ActionInterval* TransitionTurnOffTiles::proxySequence() {
  // Finish comes before StopGrid, which still runs because finish leaves the hand-over to a later
  // scheduler update.
  return Sequence::create(easeActionWithAction(TurnOffTiles::create(duration_, tileGridSize())),
                          callOn<TransitionScene>(this, &TransitionScene::finish), StopGrid::create(), nullptr);
}

// ---- split columns and rows ---------------------------------------------------

TransitionSplitCols* TransitionSplitCols::create(float d, Scene* s) {
  return createInitialised<TransitionSplitCols>(d, s);
}
TransitionSplitRows* TransitionSplitRows::create(float d, Scene* s) {
  return createInitialised<TransitionSplitRows>(d, s);
}

// Half the duration, as proxySequence plays the split and then its reverse: a transition of 1
// second splits for 0.5 and closes for 0.5.
ActionInterval* TransitionSplitCols::action() { return SplitCols::create(duration_ / 2, 3); }
ActionInterval* TransitionSplitRows::action() { return SplitRows::create(duration_ / 2, 3); }

ActionInterval* TransitionSplitCols::easeActionWithAction(ActionInterval* action) {
  return EaseInOut::create(action, 3.0f);
}

// Runs between the two halves, when the pieces are fully apart, so the reversed split brings the
// incoming scene together.
void TransitionSplitCols::switchTargetToIncoming() { outSceneProxy_->setTarget(inScene_); }

void TransitionSplitCols::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!hasScenes()) return;
  // The node's target is the outgoing scene at first and the incoming one later. Drawing the
  // incoming scene directly as well would show it before the swap.
  outSceneProxy_->visit(renderer, transform, flags);
}

ActionInterval* TransitionSplitCols::proxySequence() {
  ActionInterval* split = action();
  ActionInterval* open =
      Sequence::create(split, callOn<TransitionSplitCols>(this, &TransitionSplitCols::switchTargetToIncoming),
                       split->reverse(), nullptr);
  // The ease wraps both halves as one action, so the speed follows a single curve over the whole
  // duration and not one curve per half.
  return Sequence::create(easeActionWithAction(open), callOn<TransitionScene>(this, &TransitionScene::finish),
                          StopGrid::create(), nullptr);
}

// ---- fading tiles -------------------------------------------------------------

TransitionFadeTR* TransitionFadeTR::create(float d, Scene* s) { return createInitialised<TransitionFadeTR>(d, s); }
TransitionFadeBL* TransitionFadeBL::create(float d, Scene* s) { return createInitialised<TransitionFadeBL>(d, s); }
TransitionFadeUp* TransitionFadeUp::create(float d, Scene* s) { return createInitialised<TransitionFadeUp>(d, s); }
TransitionFadeDown* TransitionFadeDown::create(float d, Scene* s) {
  return createInitialised<TransitionFadeDown>(d, s);
}

// Chooses the tile effect, which spans the full duration; proxySequence supplies the grid size and
// adds the ease and the ending.
ActionInterval* TransitionFadeTR::actionWithSize(const Size& size) { return FadeOutTRTiles::create(duration_, size); }
ActionInterval* TransitionFadeBL::actionWithSize(const Size& size) { return FadeOutBLTiles::create(duration_, size); }
ActionInterval* TransitionFadeUp::actionWithSize(const Size& size) { return FadeOutUpTiles::create(duration_, size); }
ActionInterval* TransitionFadeDown::actionWithSize(const Size& size) {
  return FadeOutDownTiles::create(duration_, size);
}

ActionInterval* TransitionFadeTR::proxySequence() {
  return Sequence::create(easeActionWithAction(actionWithSize(tileGridSize())),
                          callOn<TransitionScene>(this, &TransitionScene::finish), StopGrid::create(), nullptr);
}

}  // namespace gx
