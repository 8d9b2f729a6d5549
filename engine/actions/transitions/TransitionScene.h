#pragma once

#include "scene/Scene.h"

namespace gx {

class Action;
class ActionInterval;

// A scene that moves from one scene to another over time. The director checks
// for it during a scene switch: switching to a transition does not exit the
// outgoing scene, and switching away from one does not enter the incoming scene
// (the transition does both itself). Input is off from its onEnter to its onExit.
class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* scene);

  // Refuses a null incoming scene and the running scene itself.
  bool initWithDuration(float duration, Scene* scene);

  // Puts both scenes back into a neutral state and hands the incoming one to
  // the director at the next scheduler update.
  void finish();
  void hideOutShowIn();
  // Ends the transition at once, for a scene asked for while it runs: its own
  // actions stop, both scenes are put back as finish does, and no hand-over is
  // asked for (the director is switching already). `sendCleanup` says whether the
  // outgoing scene is cleaned up when the transition is.
  void finishTransitionNow(bool sendCleanup);
  // A transition made while another ran holds that one as its outgoing scene; once
  // it is finished, its incoming scene takes that place.
  void takeOutgoingFrom(TransitionScene* finished);
  // Runs one of the transition's own actions on `node` (a scene, a proxy or a
  // child), tagged so that finishing at once stops exactly these and leaves the
  // scenes' own actions running. The node is held until the transition's onExit.
  void runTransitionAction(Node* node, Action* action);

  ~TransitionScene() override;

  Scene* getInScene() const { return inScene_; }
  float getDuration() const { return duration_; }

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;

  virtual void chooseSceneOrder() { isInSceneOnTop_ = true; }

  // Public: scripts make these with "new"; one never initialised runs as an empty scene.
  TransitionScene() = default;

 protected:

  void handOverScene(float dt);
  void releaseTransitionActions(bool stop);
  // Both scenes are held from a successful initialisation on.
  bool hasScenes() const { return inScene_ && outScene_; }

  Scene* inScene_ = nullptr;
  Scene* outScene_ = nullptr;
  float duration_ = 0.0f;
  bool isInSceneOnTop_ = false;
  bool isSendCleanupToScene_ = false;
  // Where runTransitionAction ran actions, retained (never the actions: their
  // finish calls hold the transition).
  std::vector<Node*> transitionActionNodes_;
};

// A transition with an orientation (the flip transitions read 0 and 1).
class TransitionSceneOriented : public TransitionScene {
 public:
  static TransitionSceneOriented* create(float duration, Scene* scene, int orientation);
  bool initWithDuration(float duration, Scene* scene, int orientation);

  // Public: scripts make these with "new".
  TransitionSceneOriented() = default;

 protected:
  int orientation_ = 0;
};

// Transitions whose movement can be wrapped in an ease action.
class TransitionEaseScene {
 public:
  virtual ~TransitionEaseScene() = default;
  virtual ActionInterval* easeActionWithAction(ActionInterval* action) = 0;
};

}  // namespace gx
