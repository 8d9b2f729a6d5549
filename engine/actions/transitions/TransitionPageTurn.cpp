/*
 * Turns a page between two scenes by running a 3D grid effect on a node that stands in for one of
 * them. Each scene is the target of its own grid node, and draw visits these nodes instead of the
 * scenes. The nodes have no parent, so onEnter and onExit of the transition must enter and exit
 * them by hand. A forward turn acts on the outgoing scene, a backward one on the incoming scene.
 */
#include "actions/transitions/TransitionPageTurn.h"

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/Grid3DEffects.h"
#include "actions/GridAction.h"
#include "actions/transitions/TransitionCreate.h"
#include "base/Director.h"
#include "scene/NodeGrid.h"

namespace gx {

using transition_detail::callOn;
using transition_detail::createInitialised;

TransitionPageTurn* TransitionPageTurn::create(float d, Scene* s, bool backwards) {
  return createInitialised<TransitionPageTurn>(d, s, backwards);
}

TransitionPageTurn::TransitionPageTurn() : inSceneProxy_(NodeGrid::create()), outSceneProxy_(NodeGrid::create()) {
  // Nothing else owns the nodes, as they are never added as children; the destructor gives up this
  // hold even if initialisation failed.
  inSceneProxy_->retain();
  outSceneProxy_->retain();
}

TransitionPageTurn::~TransitionPageTurn() {
  inSceneProxy_->release();
  outSceneProxy_->release();
}

bool TransitionPageTurn::initWithDuration(float duration, Scene* scene, bool backwards) {
  isBackwards_ = backwards;  // chooseSceneOrder reads it
  return TransitionScene::initWithDuration(duration, scene);
}

ActionInterval* TransitionPageTurn::actionWithSize(const Size& gridSize) {
  ActionInterval* turn = PageTurn3D::create(duration_, gridSize);
  if (isBackwards_) return ReverseTime::create(turn);
  return turn;
}

void TransitionPageTurn::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (!hasScenes()) return;
  // The node visited last is on top, so the page being turned, outgoing or incoming, covers the
  // other scene.
  if (isInSceneOnTop_) {
    outSceneProxy_->visit(renderer, transform, flags);
    inSceneProxy_->visit(renderer, transform, flags);
  } else {
    inSceneProxy_->visit(renderer, transform, flags);
    outSceneProxy_->visit(renderer, transform, flags);
  }
}

void TransitionPageTurn::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  inSceneProxy_->setTarget(inScene_);
  outSceneProxy_->setTarget(outScene_);
  inSceneProxy_->onEnter();
  outSceneProxy_->onEnter();

  const Size s = Director::getInstance()->getWinSize();
  // The longer side gets 16 cells: 480 by 320 gives 16 by 12, while a square window takes the 12
  // by 16 branch.
  const Size gridSize = s.width > s.height ? Size(16, 12) : Size(12, 16);
  ActionInterval* turn = actionWithSize(gridSize);
  if (isBackwards_) {
    // The incoming scene is on top in a backward turn, so it would cover the outgoing one flat
    // before the grid effect starts. Show, the first step of the sequence, makes it visible again.
    inSceneProxy_->setVisible(false);
    runTransitionAction(inSceneProxy_,
                        Sequence::create(Show::create(), turn, callOn<TransitionScene>(this, &TransitionScene::finish),
                                         StopGrid::create(), nullptr));
  } else {
    // StopGrid can follow finish because finish merely schedules the hand-over for a later
    // scheduler update.
    runTransitionAction(outSceneProxy_, Sequence::create(turn, callOn<TransitionScene>(this, &TransitionScene::finish),
                                                         StopGrid::create(), nullptr));
  }
}

void TransitionPageTurn::onExit() {
  // The grid nodes let go of the scenes before the base class exits the outgoing one. The
  // isRunning checks cover a transition entered without scenes, whose nodes were never entered.
  inSceneProxy_->setTarget(nullptr);
  outSceneProxy_->setTarget(nullptr);
  if (outSceneProxy_->isRunning()) outSceneProxy_->onExit();
  if (inSceneProxy_->isRunning()) inSceneProxy_->onExit();
  TransitionScene::onExit();
}

}  // namespace gx
