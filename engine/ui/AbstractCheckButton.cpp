// The check-button base: loading the five images, selection, press states,
// fitting the sprites to the content size and cloning.
#include "ui/AbstractCheckButton.h"

#include <utility>

#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"

namespace gx {
namespace ui {

namespace {

// All five sprites share this z order and tag, so a lookup by tag cannot tell them apart; the
// class goes through its own pointers.
constexpr int kCheckButtonRendererZ = -1;
constexpr int kCheckButtonRendererTag = -1;

// An empty name leaves the sprite without an image (the texture cache would
// hand out its missing-file placeholder for it).
void checkButtonLoadInto(Sprite* sprite, const std::string& name, Widget::TextureResType type) {
  // A type other than LOCAL or PLIST leaves the sprite as it was when the name is not empty.
  if (name.empty()) {
    sprite->init();
  } else if (type == Widget::TextureResType::LOCAL) {
    sprite->setTexture(name);
  } else if (type == Widget::TextureResType::PLIST) {
    sprite->setSpriteFrame(name);
  }
}

RenderResource checkButtonResource(Widget::TextureResType type, const std::string& file) {
  RenderResource resource;
  resource.type = static_cast<int>(type);
  resource.file = file;
  return resource;
}

}  // namespace

AbstractCheckButton::AbstractCheckButton() { setTouchEnabled(true); }

AbstractCheckButton::~AbstractCheckButton() = default;

// The base init has to succeed first, and the five sprites must exist before anything is selected
// or loaded, because both write to them without a null test.
bool AbstractCheckButton::init() {
  if (!Widget::init()) return false;
  setSelected(false);
  return true;
}

bool AbstractCheckButton::init(const std::string& backGround, const std::string& backGroundSelected,
                               const std::string& cross, const std::string& backGroundDisabled,
                               const std::string& frontCrossDisabled, TextureResType texType) {
  if (!Widget::init()) return false;
  setSelected(false);
  loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType);
  return true;
}

// The five sprites are made once and afterwards only reloaded, shown, hidden or scaled. The other
// methods use the pointers unchecked, so this must run before them.
void AbstractCheckButton::createRenderers() {
  backGroundBoxRenderer_ = Sprite::create();
  backGroundSelectedBoxRenderer_ = Sprite::create();
  frontCrossRenderer_ = Sprite::create();
  backGroundBoxDisabledRenderer_ = Sprite::create();
  frontCrossDisabledRenderer_ = Sprite::create();
  for (Sprite* renderer : {backGroundBoxRenderer_, backGroundSelectedBoxRenderer_, frontCrossRenderer_,
                           backGroundBoxDisabledRenderer_, frontCrossDisabledRenderer_}) {
    addProtectedChild(renderer, kCheckButtonRendererZ, kCheckButtonRendererTag);
  }
}

// ---- images ----

void AbstractCheckButton::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                                       const std::string& cross, const std::string& backGroundDisabled,
                                       const std::string& frontCrossDisabled, TextureResType texType) {
  // One resource type holds for all five images; to mix files and atlas frames, call the single
  // loaders.
  loadTextureBackGround(backGround, texType);
  loadTextureBackGroundSelected(backGroundSelected, texType);
  loadTextureFrontCross(cross, texType);
  loadTextureBackGroundDisabled(backGroundDisabled, texType);
  loadTextureFrontCrossDisabled(frontCrossDisabled, texType);
}

// The common pattern of the loaders: remember name and type for the getters, load the sprite,
// renew its colour and opacity, and mark it for adaptRenderers, which does the scaling later. Only
// this image also offers its size to the widget, because getVirtualRendererSize measures it.
void AbstractCheckButton::loadTextureBackGround(const std::string& backGround, TextureResType texType) {
  backGroundFileName_ = backGround;
  backGroundTexType_ = texType;
  checkButtonLoadInto(backGroundBoxRenderer_, backGround, texType);
  refreshDisplayedColorAndOpacity();
  applyTextureSizeToContent(backGroundBoxRenderer_->getContentSize());
  backGroundBoxRendererAdaptDirty_ = true;
}

// Takes a frame directly and leaves the remembered file name and type alone, so getBackNormalFile
// still answers with those of the last load by name.
void AbstractCheckButton::loadTextureBackGround(SpriteFrame* frame) {
  backGroundBoxRenderer_->setSpriteFrame(frame);
  refreshDisplayedColorAndOpacity();
  applyTextureSizeToContent(backGroundBoxRenderer_->getContentSize());
  backGroundBoxRendererAdaptDirty_ = true;
}

void AbstractCheckButton::loadTextureBackGroundSelected(const std::string& backGroundSelected,
                                                        TextureResType texType) {
  backGroundSelectedFileName_ = backGroundSelected;
  backGroundSelectedTexType_ = texType;
  // Tells showPressedState whether it can switch to a pressed image or has to enlarge the normal
  // one.
  isBackgroundSelectedTextureLoaded_ = !backGroundSelected.empty();
  checkButtonLoadInto(backGroundSelectedBoxRenderer_, backGroundSelected, texType);
  refreshDisplayedColorAndOpacity();
  backGroundSelectedBoxRendererAdaptDirty_ = true;
}

void AbstractCheckButton::loadTextureFrontCross(const std::string& cross, TextureResType texType) {
  frontCrossFileName_ = cross;
  frontCrossTexType_ = texType;
  checkButtonLoadInto(frontCrossRenderer_, cross, texType);
  refreshDisplayedColorAndOpacity();
  frontCrossRendererAdaptDirty_ = true;
}

void AbstractCheckButton::loadTextureBackGroundDisabled(const std::string& backGroundDisabled,
                                                        TextureResType texType) {
  backGroundDisabledFileName_ = backGroundDisabled;
  backGroundDisabledTexType_ = texType;
  // Counts only together with the flag of the disabled cross: showDisabledState wants both images
  // before it uses the disabled background.
  isBackgroundDisabledTextureLoaded_ = !backGroundDisabled.empty();
  checkButtonLoadInto(backGroundBoxDisabledRenderer_, backGroundDisabled, texType);
  refreshDisplayedColorAndOpacity();
  backGroundBoxDisabledRendererAdaptDirty_ = true;
}

void AbstractCheckButton::loadTextureFrontCrossDisabled(const std::string& frontCrossDisabled,
                                                        TextureResType texType) {
  frontCrossDisabledFileName_ = frontCrossDisabled;
  frontCrossDisabledTexType_ = texType;
  isFrontCrossDisabledTextureLoaded_ = !frontCrossDisabled.empty();
  checkButtonLoadInto(frontCrossDisabledRenderer_, frontCrossDisabled, texType);
  refreshDisplayedColorAndOpacity();
  frontCrossDisabledRendererAdaptDirty_ = true;
}

// This and the four getters below answer from the remembered name and type, not from what the
// sprite currently shows.
RenderResource AbstractCheckButton::getBackNormalFile() const {
  return checkButtonResource(backGroundTexType_, backGroundFileName_);
}
RenderResource AbstractCheckButton::getBackPressedFile() const {
  return checkButtonResource(backGroundSelectedTexType_, backGroundSelectedFileName_);
}
RenderResource AbstractCheckButton::getBackDisabledFile() const {
  return checkButtonResource(backGroundDisabledTexType_, backGroundDisabledFileName_);
}
RenderResource AbstractCheckButton::getCrossNormalFile() const {
  return checkButtonResource(frontCrossTexType_, frontCrossFileName_);
}
RenderResource AbstractCheckButton::getCrossDisabledFile() const {
  return checkButtonResource(frontCrossDisabledTexType_, frontCrossDisabledFileName_);
}

// ---- selection and states ----

void AbstractCheckButton::setSelected(bool selected) {
  // An unchanged value returns at once and does not touch visibility; the show methods bring the
  // sprites in line with the state.
  if (selected == isSelected_) return;
  isSelected_ = selected;
  // Only the cross that belongs to the current enabled state is switched. A button selected while
  // disabled shows the disabled cross, and showNormalState later reads isSelected_ to bring up the
  // normal one.
  if (enabled_) {
    frontCrossRenderer_->setVisible(selected);
  } else {
    frontCrossDisabledRenderer_->setVisible(selected);
  }
}

// Undoes what the pressed and disabled states did to visibility, greying and scale. It can show
// the normal cross but does not hide it; that is left to setSelected and showDisabledState.
void AbstractCheckButton::showNormalState() {
  backGroundBoxRenderer_->setVisible(true);
  backGroundSelectedBoxRenderer_->setVisible(false);
  backGroundBoxDisabledRenderer_->setVisible(false);
  frontCrossDisabledRenderer_->setVisible(false);
  backGroundBoxRenderer_->setDiscolored(false);
  frontCrossRenderer_->setDiscolored(false);
  // Takes back the zoom of showPressedState by setting the fitted background scale again, which is
  // why fitRenderer stores it.
  backGroundBoxRenderer_->setScale(backgroundTextureScaleX_, backgroundTextureScaleY_);
  frontCrossRenderer_->setScale(backgroundTextureScaleX_, backgroundTextureScaleY_);
  if (isSelected_) {
    frontCrossRenderer_->setVisible(true);
    // The cross has just been given the background's scale, which is wrong for an image of another
    // size. In a 100 wide button a 50 wide background scales by 2 but a 40 wide cross by 2.5, so
    // adaptRenderers has to fit it again.
    frontCrossRendererAdaptDirty_ = true;
  }
}

void AbstractCheckButton::showPressedState() {
  backGroundBoxRenderer_->setDiscolored(false);
  frontCrossRenderer_->setDiscolored(false);
  // Without a pressed image the press is shown by growth: a fitted scale of 1.0 and a zoomScale_
  // of 0.1 give 1.1. The zoom is added to the stored scale, not to the current one, so repeated
  // calls do not build up.
  if (!isBackgroundSelectedTextureLoaded_) {
    backGroundBoxRenderer_->setScale(backgroundTextureScaleX_ + zoomScale_, backgroundTextureScaleY_ + zoomScale_);
    frontCrossRenderer_->setScale(backgroundTextureScaleX_ + zoomScale_, backgroundTextureScaleY_ + zoomScale_);
  } else {
    backGroundBoxRenderer_->setVisible(false);
    backGroundSelectedBoxRenderer_->setVisible(true);
    backGroundBoxDisabledRenderer_->setVisible(false);
    frontCrossDisabledRenderer_->setVisible(false);
  }
}

void AbstractCheckButton::showDisabledState() {
  // With only one of the two disabled images loaded, the normal background stays visible and is
  // greyed instead.
  if (isBackgroundDisabledTextureLoaded_ && isFrontCrossDisabledTextureLoaded_) {
    backGroundBoxRenderer_->setVisible(false);
    backGroundBoxDisabledRenderer_->setVisible(true);
  } else {
    backGroundBoxRenderer_->setDiscolored(true);
    frontCrossRenderer_->setDiscolored(true);
  }
  backGroundSelectedBoxRenderer_->setVisible(false);
  frontCrossRenderer_->setVisible(false);
  // The button may be disabled while pressed, so the zoom is taken back here as well.
  backGroundBoxRenderer_->setScale(backgroundTextureScaleX_, backgroundTextureScaleY_);
  frontCrossRenderer_->setScale(backgroundTextureScaleX_, backgroundTextureScaleY_);
  if (isSelected_) {
    frontCrossDisabledRenderer_->setVisible(true);
    // Has the disabled cross fitted to the current content size at the next adaptRenderers call.
    frontCrossDisabledRendererAdaptDirty_ = true;
  }
}

// ---- sizes ----

Node* AbstractCheckButton::getVirtualRenderer() { return backGroundBoxRenderer_; }

// The background image alone sets the natural size; a larger cross does not widen the button.
Size AbstractCheckButton::getVirtualRendererSize() const { return backGroundBoxRenderer_->getContentSize(); }

// A new content size makes all five scales and positions stale. They are only marked here and
// recomputed in adaptRenderers.
void AbstractCheckButton::handleSizeChanged() {
  Widget::handleSizeChanged();
  backGroundBoxRendererAdaptDirty_ = true;
  backGroundSelectedBoxRendererAdaptDirty_ = true;
  frontCrossRendererAdaptDirty_ = true;
  backGroundBoxDisabledRendererAdaptDirty_ = true;
  frontCrossDisabledRendererAdaptDirty_ = true;
}

// Scales and centres one sprite in the content area. With background set it also stores the scale
// that the show methods reuse, so only the normal background may pass true; another sprite would
// overwrite it with its own ratio.
void AbstractCheckButton::fitRenderer(Sprite* renderer, bool background) {
  const Vec2 centre(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
  // When the content size is ignored, the image keeps its own size and is only centred.
  if (ignoreSize_) {
    renderer->setScale(1.0f);
    if (background) backgroundTextureScaleX_ = backgroundTextureScaleY_ = 1.0f;
    renderer->setPosition(centre);
    return;
  }
  const Size& texture = renderer->getContentSize();
  // An empty sprite has no size to divide by, so its scale becomes 1 and its position stays as it
  // was.
  if (texture.width <= 0.0f || texture.height <= 0.0f) {
    renderer->setScale(1.0f);
    if (background) backgroundTextureScaleX_ = backgroundTextureScaleY_ = 1.0f;
    return;
  }
  // Each axis is fitted on its own, so proportions can change: a 60 x 40 image in a 120 x 30
  // button gets the scales 2 and 0.75.
  const float scaleX = contentSize_.width / texture.width;
  const float scaleY = contentSize_.height / texture.height;
  if (background) {
    backgroundTextureScaleX_ = scaleX;
    backgroundTextureScaleY_ = scaleY;
  }
  renderer->setScaleX(scaleX);
  renderer->setScaleY(scaleY);
  renderer->setPosition(centre);
}

// Fits only the sprites marked since the last call and clears each mark, so several loads or size
// changes in between cost one fit per sprite.
void AbstractCheckButton::adaptRenderers() {
  if (backGroundBoxRendererAdaptDirty_) {
    fitRenderer(backGroundBoxRenderer_, true);
    backGroundBoxRendererAdaptDirty_ = false;
  }
  if (backGroundSelectedBoxRendererAdaptDirty_) {
    fitRenderer(backGroundSelectedBoxRenderer_, false);
    backGroundSelectedBoxRendererAdaptDirty_ = false;
  }
  if (frontCrossRendererAdaptDirty_) {
    fitRenderer(frontCrossRenderer_, false);
    frontCrossRendererAdaptDirty_ = false;
  }
  if (backGroundBoxDisabledRendererAdaptDirty_) {
    fitRenderer(backGroundBoxDisabledRenderer_, false);
    backGroundBoxDisabledRendererAdaptDirty_ = false;
  }
  if (frontCrossDisabledRendererAdaptDirty_) {
    fitRenderer(frontCrossDisabledRenderer_, false);
    frontCrossDisabledRendererAdaptDirty_ = false;
  }
}

// ---- cloning ----

void AbstractCheckButton::copyOwnProperties(Widget* model) {
  // A model of another class leaves this button unchanged.
  auto* button = dynamic_cast<AbstractCheckButton*>(model);
  if (!button) return;
  // Going through the loader also takes over the background's size and marks it for fitting, which
  // the direct copies below do not do.
  loadTextureBackGround(button->backGroundBoxRenderer_->getSpriteFrame());
  const std::pair<Sprite*, Sprite*> others[] = {
      {backGroundSelectedBoxRenderer_, button->backGroundSelectedBoxRenderer_},
      {frontCrossRenderer_, button->frontCrossRenderer_},
      {backGroundBoxDisabledRenderer_, button->backGroundBoxDisabledRenderer_},
      {frontCrossDisabledRenderer_, button->frontCrossDisabledRenderer_},
  };
  for (const auto& pair : others) {
    pair.first->setSpriteFrame(pair.second->getSpriteFrame());
    refreshDisplayedColorAndOpacity();
  }
  // The four frames were set without their loaders, so the marks have to be set by hand or the
  // sprites would keep their old scales.
  backGroundSelectedBoxRendererAdaptDirty_ = true;
  frontCrossRendererAdaptDirty_ = true;
  backGroundBoxDisabledRendererAdaptDirty_ = true;
  frontCrossDisabledRendererAdaptDirty_ = true;
  // Which cross this shows or hides depends on this button's own enabled_, not on the model's.
  setSelected(button->isSelected_);
  zoomScale_ = button->zoomScale_;
  // Gives the show methods a usable scale at once; the next adaptRenderers call works it out again
  // from this button's own content size.
  backgroundTextureScaleX_ = button->backgroundTextureScaleX_;
  backgroundTextureScaleY_ = button->backgroundTextureScaleY_;
  // The loaders that normally set these flags were bypassed. Without the copy, pressing a clone
  // could enlarge the background although a pressed image is there.
  isBackgroundSelectedTextureLoaded_ = button->isBackgroundSelectedTextureLoaded_;
  isBackgroundDisabledTextureLoaded_ = button->isBackgroundDisabledTextureLoaded_;
  isFrontCrossDisabledTextureLoaded_ = button->isFrontCrossDisabledTextureLoaded_;
}

}  // namespace ui
}  // namespace gx
