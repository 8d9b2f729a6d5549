#pragma once

#include "actions/transitions/TransitionScene.h"

namespace gx {

class NodeGrid;

// Turns the outgoing scene away like a page, or backwards turns the incoming
// scene in; both scenes are drawn through grid nodes that are never children.
class TransitionPageTurn : public TransitionScene {
 public:
  static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);
  TransitionPageTurn();
  ~TransitionPageTurn() override;

  bool initWithDuration(float duration, Scene* scene, bool backwards);
  // PageTurn3D over the duration, reversed in time when turning backwards.
  ActionInterval* actionWithSize(const Size& gridSize);

  void chooseSceneOrder() override { isInSceneOnTop_ = isBackwards_; }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void onEnter() override;
  void onExit() override;

  NodeGrid* getInSceneProxy() const { return inSceneProxy_; }
  NodeGrid* getOutSceneProxy() const { return outSceneProxy_; }

 protected:
  NodeGrid* inSceneProxy_ = nullptr;
  NodeGrid* outSceneProxy_ = nullptr;
  bool isBackwards_ = false;
};

}  // namespace gx
