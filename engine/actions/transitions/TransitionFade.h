#pragma once

#include "actions/transitions/TransitionScene.h"
#include "base/Color.h"

namespace gx {

class RenderTexture;

// Fades to a colour over the outgoing scene, swaps the scenes under it and
// fades the colour out over the incoming one.
class TransitionFade : public TransitionScene {
 public:
  static constexpr int kFadeLayerTag = static_cast<int>(0xFADEFADE);

  static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
  static TransitionFade* create(float duration, Scene* scene);
  TransitionFade() = default;

  bool initWithDuration(float duration, Scene* scene, const Color3B& color);
  bool initWithDuration(float duration, Scene* scene);

  void onEnter() override;
  void onExit() override;

 protected:
  Color4B color_{0, 0, 0, 0};
};

// Cross-fades pictures of the two scenes taken when it is entered.
class TransitionCrossFade : public TransitionScene {
 public:
  static TransitionCrossFade* create(float duration, Scene* scene);
  TransitionCrossFade() = default;

  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void onEnter() override;
  void onExit() override;
};

namespace transition_detail {
// A window-sized RGBA8888 texture with 24-bit depth and 8-bit stencil, centred
// in the window; null (logged) when it cannot be made.
RenderTexture* createSceneTexture();
}  // namespace transition_detail

}  // namespace gx
