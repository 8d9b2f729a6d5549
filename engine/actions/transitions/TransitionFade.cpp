/*
 * Two scene changes that play out in a layer placed above the scenes. On entering, each lets the
 * base class set up, builds its layer and starts a sequence that ends by swapping the scenes'
 * visibility and calling finish; on exit the layer is removed by its tag. The colour fade animates
 * the layer's own opacity, while the cross-fade renders each scene once into a texture and fades
 * the outgoing picture away.
 */
#include "actions/transitions/TransitionFade.h"

#include "actions/ActionComposite.h"
#include "actions/ActionProperty.h"
#include "actions/transitions/TransitionCreate.h"
#include "base/Director.h"
#include "base/Log.h"
#include "scene/LayerColor.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

namespace gx {

using transition_detail::callOn;
using transition_detail::createInitialised;

namespace {
constexpr unsigned int kFadeGlDepth24Stencil8 = 0x88F0;
constexpr unsigned int kFadeGlOneMinusSrcAlpha = 0x0303;
}  // namespace

RenderTexture* transition_detail::createSceneTexture() {
  const Size s = Director::getInstance()->getWinSize();
  RenderTexture* texture = RenderTexture::create(static_cast<int>(s.width), static_cast<int>(s.height),
                                                 PixelFormat::RGBA8888, kFadeGlDepth24Stencil8);
  if (!texture) {
    log("Transition: the scene picture's render texture could not be created");
    return nullptr;
  }
  // Sprite and node are both anchored at their middle, so the picture is centred: in a 960 x 640
  // window the node sits at (480, 320).
  texture->getSprite()->setAnchorPoint(Vec2(0.5f, 0.5f));
  texture->setPosition(s.width / 2, s.height / 2);
  texture->setAnchorPoint(Vec2(0.5f, 0.5f));
  return texture;
}

// ---- fade through a colour --------------------------------------------------

TransitionFade* TransitionFade::create(float d, Scene* s, const Color3B& color) {
  return createInitialised<TransitionFade>(d, s, color);
}
TransitionFade* TransitionFade::create(float d, Scene* s) { return createInitialised<TransitionFade>(d, s); }

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
  if (!TransitionScene::initWithDuration(duration, scene)) return false;
  // Alpha starts at 0 so the layer is invisible when added, and FadeIn brings the colour up from
  // there.
  color_ = Color4B(color, 0);
  return true;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene) {
  return initWithDuration(duration, scene, Color3B(0, 0, 0));
}

void TransitionFade::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  LayerColor* layer = LayerColor::create(color_);
  // The incoming scene stays hidden until hideOutShowIn runs, at the moment the colour covers the
  // window.
  inScene_->setVisible(false);
  addChild(layer, 2, kFadeLayerTag);
  Node* fader = getChildByTag(kFadeLayerTag);
  // With a duration of 1 the colour rises for 0.5 s, the scenes swap beneath it, it falls for 0.5
  // s, and then finish ends the transition.
  runTransitionAction(fader, Sequence::create(FadeIn::create(duration_ / 2),
                                              callOn<TransitionScene>(this, &TransitionScene::hideOutShowIn),
                                              FadeOut::create(duration_ / 2),
                                              callOn<TransitionScene>(this, &TransitionScene::finish), nullptr));
}

void TransitionFade::onExit() {
  TransitionScene::onExit();
  removeChildByTag(kFadeLayerTag, false);
}

// ---- cross-fade ---------------------------------------------------------------

TransitionCrossFade* TransitionCrossFade::create(float d, Scene* s) {
  return createInitialised<TransitionCrossFade>(d, s);
}

void TransitionCrossFade::draw(Renderer*, const Mat4&, uint32_t) {
  // The pictures in the fade layer stand for both scenes.
}

void TransitionCrossFade::onEnter() {
  TransitionScene::onEnter();
  if (!hasScenes()) return;
  LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 0));
  RenderTexture* inTexture = transition_detail::createSceneTexture();
  // The second texture is tried only if the first was made, so the single null check below covers
  // a failure of either.
  RenderTexture* outTexture = inTexture ? transition_detail::createSceneTexture() : nullptr;
  if (!outTexture) {
    // Without pictures there is nothing to fade: hand the incoming scene over at once.
    hideOutShowIn();
    finish();
    return;
  }
  // Each scene is drawn once into its texture, so the fade shows still pictures: changes in a
  // scene after this point do not appear until the swap.
  inTexture->begin();
  inScene_->visit();
  inTexture->end();
  outTexture->begin();
  outScene_->visit();
  outTexture->end();

  // The incoming picture replaces what is under it. The outgoing one adds its colour and keeps one
  // minus its alpha of what lies below, so at alpha 0.25 three quarters of the incoming picture
  // remains.
  inTexture->getSprite()->setBlendFunc(BlendFunc{1, 0});
  outTexture->getSprite()->setBlendFunc(BlendFunc{1, kFadeGlOneMinusSrcAlpha});
  // Added first so that the outgoing picture is drawn over it and uncovers it while fading.
  layer->addChild(inTexture);
  layer->addChild(outTexture);
  inTexture->getSprite()->setOpacity(255);
  outTexture->getSprite()->setOpacity(255);
  // Only the outgoing picture is animated. Once its opacity reaches 0 the real scenes are swapped,
  // and finish follows.
  runTransitionAction(
      outTexture->getSprite(),
      Sequence::create(FadeTo::create(duration_, 0), callOn<TransitionScene>(this, &TransitionScene::hideOutShowIn),
                       callOn<TransitionScene>(this, &TransitionScene::finish), nullptr));
  addChild(layer, 2, TransitionFade::kFadeLayerTag);
}

void TransitionCrossFade::onExit() {
  removeChildByTag(TransitionFade::kFadeLayerTag, false);
  TransitionScene::onExit();
}

}  // namespace gx
