#pragma once

#include "actions/transitions/TransitionScene.h"

namespace gx {

class RenderTexture;

// Takes a picture of one scene when entered and reveals or hides it with a
// progress timer over the other scene. Only the subclasses make a timer; the
// base, run directly, hands over at once.
class TransitionProgress : public TransitionScene {
 public:
  static constexpr int kProgressNodeTag = 0xC001;

  static TransitionProgress* create(float duration, Scene* scene);
  TransitionProgress() = default;

  void onEnter() override;
  void onExit() override;
  void chooseSceneOrder() override { isInSceneOnTop_ = false; }

 protected:
  virtual Node* makeProgressNode(RenderTexture* texture);
  virtual void prepareProgress();

  float to_ = 0.0f;
  float from_ = 0.0f;
  Scene* sceneToBeModified_ = nullptr;  // one of the two held scenes
};

#define GX_TRANSITION_PROGRESS_DECLARE(NAME)                 \
  class NAME : public TransitionProgress {                   \
   public:                                                   \
    static NAME* create(float duration, Scene* scene);       \
    NAME() = default;                                        \
                                                             \
   protected:                                                \
    Node* makeProgressNode(RenderTexture* texture) override; \
  };

GX_TRANSITION_PROGRESS_DECLARE(TransitionProgressRadialCCW)
GX_TRANSITION_PROGRESS_DECLARE(TransitionProgressRadialCW)
GX_TRANSITION_PROGRESS_DECLARE(TransitionProgressHorizontal)
GX_TRANSITION_PROGRESS_DECLARE(TransitionProgressVertical)
GX_TRANSITION_PROGRESS_DECLARE(TransitionProgressOutIn)

#undef GX_TRANSITION_PROGRESS_DECLARE

// Grows a picture of the incoming scene from the centre over both scenes.
class TransitionProgressInOut : public TransitionProgress {
 public:
  static TransitionProgressInOut* create(float duration, Scene* scene);
  TransitionProgressInOut() = default;

 protected:
  Node* makeProgressNode(RenderTexture* texture) override;
  void prepareProgress() override;
};

}  // namespace gx
