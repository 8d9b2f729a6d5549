#pragma once
// Actions without a duration of their own: Speed runs an inner interval action
// faster or slower; Follow keeps a node (a layer holding a world) placed so that
// another node stays at the screen centre, optionally inside world bounds.
#include "actions/Action.h"
#include "base/Rect.h"
#include "base/Vec2.h"

namespace gx {

class Speed : public Action {
 public:
  static Speed* create(ActionInterval* action, float speed);
  ~Speed() override;
  bool initWithAction(ActionInterval* action, float speed);

  float getSpeed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  ActionInterval* getInnerAction() const { return innerAction_; }
  void setInnerAction(ActionInterval* action);

  Speed* clone() const override;
  Speed* reverse() const override;
  // Without an inner action (or after a refused start) there is nothing to run.
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;

 public:
  // Scripts make one and initialise it later; until then it runs as done.
  Speed() = default;

 private:
  float speed_ = 0;
  ActionInterval* innerAction_ = nullptr;
};

class Follow : public Action {
 public:
  static Follow* create(Node* followedNode, const Rect& rect = Rect::ZERO);
  static Follow* createWithOffset(Node* followedNode, float xOffset, float yOffset, const Rect& rect = Rect::ZERO);
  ~Follow() override;
  bool initWithTarget(Node* followedNode, const Rect& rect = Rect::ZERO);
  // The window size is sampled here: a later resize leaves the limits alone.
  bool initWithTargetAndOffset(Node* followedNode, float xOffset, float yOffset, const Rect& rect = Rect::ZERO);

  bool isBoundarySet() const { return boundarySet_; }
  void setBoundarySet(bool value) { boundarySet_ = value; }

  Follow* clone() const override;
  Follow* reverse() const override;
  // Ends once the followed node has left the scene.
  bool isDone() const override;
  void stop() override;
  void step(float dt) override;

 public:
  Follow() = default;

 private:
  Node* followedNode_ = nullptr;
  bool boundarySet_ = false;
  bool boundaryFullyCovered_ = false;
  Vec2 halfScreenSize_;
  Vec2 fullScreenSize_;
  float leftBoundary_ = 0;
  float rightBoundary_ = 0;
  float topBoundary_ = 0;
  float bottomBoundary_ = 0;
  float offsetX_ = 0;
  float offsetY_ = 0;
  Rect worldRect_;
};

}  // namespace gx
