#pragma once

#include "actions/transitions/TransitionScene.h"

namespace gx {

class NodeGrid;

// Grid transitions: the outgoing scene is drawn through a grid node (never a
// child) that carries the tiled effect; the proxy holds its target only
// between onEnter and onExit.
class TransitionGridBase : public TransitionScene, public TransitionEaseScene {
 public:
  ~TransitionGridBase() override;
  ActionInterval* easeActionWithAction(ActionInterval* action) override { return action; }

  void onEnter() override;
  void onExit() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void chooseSceneOrder() override { isInSceneOnTop_ = false; }

  NodeGrid* getOutSceneProxy() const { return outSceneProxy_; }

 protected:
  TransitionGridBase();
  // Columns = 12 × the window's aspect, truncated; 12 rows.
  static Size tileGridSize();
  // The sequence run on the proxy once it is entered.
  virtual ActionInterval* proxySequence() = 0;

  NodeGrid* outSceneProxy_ = nullptr;
};

class TransitionTurnOffTiles : public TransitionGridBase {
 public:
  static TransitionTurnOffTiles* create(float duration, Scene* scene);
  TransitionTurnOffTiles() = default;

 protected:
  ActionInterval* proxySequence() override;
};

// The outgoing scene splits open in columns; halfway the proxy switches to the
// incoming scene and the split closes over it.
class TransitionSplitCols : public TransitionGridBase {
 public:
  static TransitionSplitCols* create(float duration, Scene* scene);
  TransitionSplitCols() = default;

  virtual ActionInterval* action();
  ActionInterval* easeActionWithAction(ActionInterval* action) override;
  void switchTargetToIncoming();

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void chooseSceneOrder() override { isInSceneOnTop_ = true; }

 protected:
  ActionInterval* proxySequence() override;
};

class TransitionSplitRows : public TransitionSplitCols {
 public:
  static TransitionSplitRows* create(float duration, Scene* scene);
  TransitionSplitRows() = default;
  ActionInterval* action() override;
};

class TransitionFadeTR : public TransitionGridBase {
 public:
  static TransitionFadeTR* create(float duration, Scene* scene);
  TransitionFadeTR() = default;
  virtual ActionInterval* actionWithSize(const Size& size);

 protected:
  ActionInterval* proxySequence() override;
};

class TransitionFadeBL : public TransitionFadeTR {
 public:
  static TransitionFadeBL* create(float duration, Scene* scene);
  ActionInterval* actionWithSize(const Size& size) override;
};

class TransitionFadeUp : public TransitionFadeTR {
 public:
  static TransitionFadeUp* create(float duration, Scene* scene);
  ActionInterval* actionWithSize(const Size& size) override;
};

class TransitionFadeDown : public TransitionFadeTR {
 public:
  static TransitionFadeDown* create(float duration, Scene* scene);
  ActionInterval* actionWithSize(const Size& size) override;
};

}  // namespace gx
