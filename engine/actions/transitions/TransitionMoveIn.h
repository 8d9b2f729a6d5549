/*
 * Declares the transitions that move, slide or scale whole scenes. In the move and slide families
 * the left-hand class holds the shared onEnter, and the other directions override the steps it
 * calls. A move-in needs just a new starting place, while a slide also needs a matching distance
 * and drawing order.
 */
#pragma once

#include "actions/transitions/TransitionScene.h"

namespace gx {

// The incoming scene moves in from one side over the still outgoing scene.
class TransitionMoveInL : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionMoveInL* create(float duration, Scene* scene);
  TransitionMoveInL() = default;

  // The other move-in directions inherit this, since the move always ends at the origin.
  virtual ActionInterval* action();
  ActionInterval* easeActionWithAction(ActionInterval* action) override;
  // Called by onEnter once the scenes are entered and before the move starts from that place.
  virtual void placeIncomingScene();

  void onEnter() override;
};

class TransitionMoveInR : public TransitionMoveInL {
 public:
  static TransitionMoveInR* create(float duration, Scene* scene);
  void placeIncomingScene() override;
};

class TransitionMoveInT : public TransitionMoveInL {
 public:
  static TransitionMoveInT* create(float duration, Scene* scene);
  void placeIncomingScene() override;
};

class TransitionMoveInB : public TransitionMoveInL {
 public:
  static TransitionMoveInB* create(float duration, Scene* scene);
  void placeIncomingScene() override;
};

// Both scenes slide together by the window less half a point.
class TransitionSlideInL : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionSlideInL* create(float duration, Scene* scene);
  TransitionSlideInL() = default;

  ActionInterval* easeActionWithAction(ActionInterval* action) override;
  // Called twice by onEnter, once per scene, so an override must return a new action each time.
  // Its distance must be the negative of the place set by placeIncomingScene.
  virtual ActionInterval* action();
  virtual void placeIncomingScene();

  void onEnter() override;
  // The sliding scenes overlap by half a point, and this order decides which one shows in that
  // strip; here it is the outgoing one. The base initWithDuration calls it, before onEnter.
  void chooseSceneOrder() override { isInSceneOnTop_ = false; }
};

class TransitionSlideInR : public TransitionSlideInL {
 public:
  static TransitionSlideInR* create(float duration, Scene* scene);
  ActionInterval* action() override;
  void placeIncomingScene() override;
  // Here the incoming scene covers the shared half point.
  void chooseSceneOrder() override { isInSceneOnTop_ = true; }
};

class TransitionSlideInT : public TransitionSlideInL {
 public:
  static TransitionSlideInT* create(float duration, Scene* scene);
  ActionInterval* action() override;
  void placeIncomingScene() override;
  void chooseSceneOrder() override { isInSceneOnTop_ = false; }
};

class TransitionSlideInB : public TransitionSlideInL {
 public:
  static TransitionSlideInB* create(float duration, Scene* scene);
  ActionInterval* action() override;
  void placeIncomingScene() override;
  void chooseSceneOrder() override { isInSceneOnTop_ = true; }
};

// The outgoing scene shrinks while the incoming one grows.
class TransitionShrinkGrow : public TransitionScene, public TransitionEaseScene {
 public:
  static TransitionShrinkGrow* create(float duration, Scene* scene);
  TransitionShrinkGrow() = default;

  ActionInterval* easeActionWithAction(ActionInterval* action) override;
  void onEnter() override;
};

}  // namespace gx
