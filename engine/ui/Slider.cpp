// The slider: images, value, fitting, touch flow and ball states.
#include "ui/Slider.h"

#include <new>

#include "base/Touch.h"
#include "base/Vec3.h"
#include "renderer/GLProgramState.h"
#include "scene/Sprite.h"
#include "ui/Scale9Sprite.h"
#include "ui/UIHelper.h"

namespace gx {
namespace ui {

namespace {

// Both bars share this z order, one below the ball's -1, so the ball draws over them.
constexpr int kSliderBarZ = -2;
constexpr int kSliderBallZ = -1;
constexpr int kSliderChildTag = -1;

// An empty name resets the sprite through init() and so clears an earlier image. A type that is
// neither PLIST nor LOCAL leaves the sprite as it was.
void sliderLoadInto(Sprite* sprite, const std::string& name, Widget::TextureResType type) {
  if (name.empty()) {
    sprite->init();
  } else if (type == Widget::TextureResType::PLIST) {
    sprite->setSpriteFrame(name);
  } else if (type == Widget::TextureResType::LOCAL) {
    sprite->setTexture(name);
  }
}

void sliderLoadBar(Scale9Sprite* renderer, const std::string& name, Widget::TextureResType type) {
  if (name.empty()) {
    renderer->resetRender();
  } else if (type == Widget::TextureResType::PLIST) {
    renderer->setSpriteFrame(name);
  } else if (type == Widget::TextureResType::LOCAL) {
    renderer->setTexture(name);
  }
}

RenderResource sliderResource(Widget::TextureResType type, const std::string& file) {
  RenderResource resource;
  resource.type = static_cast<int>(type);
  resource.file = file;
  return resource;
}

// A null state leaves the sprite with the program state it already has.
void sliderSetProgramState(Sprite* sprite, GLProgramState* state) {
  if (state) sprite->setGLProgramState(state);
}

}  // namespace

Slider::Slider() { setTouchEnabled(true); }

Slider::~Slider() { sliderCallback_ = nullptr; }

// Returns null both when the allocation fails and when init() does. The result is autoreleased, so
// a caller that wants to keep it must retain it or add it to a parent.
Slider* Slider::create() {
  auto* slider = new (std::nothrow) Slider();
  if (slider && slider->init()) {
    slider->autorelease();
    return slider;
  }
  delete slider;
  return nullptr;
}

Slider* Slider::create(const std::string& barTextureName, const std::string& normalBallTextureName,
                       TextureResType resType) {
  Slider* slider = create();
  if (!slider) return nullptr;
  slider->loadBarTexture(barTextureName, resType);
  slider->loadSlidBallTextureNormal(normalBallTextureName, resType);
  return slider;
}

Ref* Slider::createInstance() { return create(); }

std::string Slider::getDescription() const { return "Slider"; }

bool Slider::init() { return Widget::init(); }

void Slider::createRenderers() {
  barRenderer_ = Scale9Sprite::create();
  progressBarRenderer_ = Scale9Sprite::create();
  barRenderer_->setScale9Enabled(false);
  progressBarRenderer_->setScale9Enabled(false);
  // Anchored at the middle of its left edge, so that the bar grows rightwards from x = 0 as the
  // percent rises.
  progressBarRenderer_->setAnchorPoint(Vec2(0.0f, 0.5f));
  addProtectedChild(barRenderer_, kSliderBarZ, kSliderChildTag);
  addProtectedChild(progressBarRenderer_, kSliderBarZ, kSliderChildTag);

  slidBallNormalRenderer_ = Sprite::create();
  slidBallPressedRenderer_ = Sprite::create();
  slidBallPressedRenderer_->setVisible(false);
  slidBallDisabledRenderer_ = Sprite::create();
  slidBallDisabledRenderer_->setVisible(false);
  // A plain node holds the three ball sprites, so setPercent moves one node and the state methods
  // only switch which sprite is visible.
  slidBallRenderer_ = Node::create();
  slidBallRenderer_->addChild(slidBallNormalRenderer_);
  slidBallRenderer_->addChild(slidBallPressedRenderer_);
  slidBallRenderer_->addChild(slidBallDisabledRenderer_);
  // The holder draws nothing itself; cascading passes its colour and opacity on to the ball
  // sprites.
  slidBallRenderer_->setCascadeColorEnabled(true);
  slidBallRenderer_->setCascadeOpacityEnabled(true);
  addProtectedChild(slidBallRenderer_, kSliderBallZ, kSliderChildTag);
}

// ---- images ----

void Slider::loadBarTexture(const std::string& fileName, TextureResType resType) {
  textureFile_ = fileName;
  barTexType_ = resType;
  sliderLoadBar(barRenderer_, fileName, resType);
  // A slider with a fixed but still zero size takes the size of its first bar image; a custom size
  // that is already set is kept.
  if (!ignoreSize_ && customSize_.equals(Size::ZERO)) customSize_ = barRenderer_->getContentSize();
  applyBarTexture();
}

// Shared by loading and cloning: records the new image's size and rect, and leaves the fitting to
// adaptRenderers through the dirty flags.
void Slider::applyBarTexture() {
  refreshDisplayedColorAndOpacity();
  barRendererAdaptDirty_ = true;
  progressBarRendererDirty_ = true;
  applyTextureSizeToContent(barRenderer_->getContentSize());
  barTextureSize_ = barRenderer_->getContentSize();
  originalBarRect_ = barRenderer_->getTextureRect();
}

void Slider::loadProgressBarTexture(const std::string& fileName, TextureResType resType) {
  progressBarTextureFile_ = fileName;
  progressBarTexType_ = resType;
  sliderLoadBar(progressBarRenderer_, fileName, resType);
  applyProgressBarTexture();
}

void Slider::applyProgressBarTexture() {
  refreshDisplayedColorAndOpacity();
  progressBarRenderer_->setAnchorPoint(Vec2(0.0f, 0.5f));
  progressBarTextureSize_ = progressBarRenderer_->getContentSize();
  // Kept because setPercent narrows the renderer's current rect; setCapInsetProgressBarRenderer
  // needs the recorded one to start again.
  originalProgressBarRect_ = progressBarRenderer_->getTextureRect();
  progressBarRendererDirty_ = true;
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType resType) {
  loadSlidBallTextureNormal(normal, resType);
  loadSlidBallTexturePressed(pressed, resType);
  loadSlidBallTextureDisabled(disabled, resType);
}

void Slider::loadSlidBallTextureNormal(const std::string& normal, TextureResType resType) {
  slidBallNormalTextureFile_ = normal;
  ballNTexType_ = resType;
  sliderLoadInto(slidBallNormalRenderer_, normal, resType);
  refreshDisplayedColorAndOpacity();
}

void Slider::loadSlidBallTexturePressed(const std::string& pressed, TextureResType resType) {
  slidBallPressedTextureFile_ = pressed;
  ballPTexType_ = resType;
  // Decides how showPressedState works: with an image it swaps sprites, without one it enlarges
  // the normal ball.
  isSliderBallPressedTextureLoaded_ = !pressed.empty();
  sliderLoadInto(slidBallPressedRenderer_, pressed, resType);
  refreshDisplayedColorAndOpacity();
}

void Slider::loadSlidBallTextureDisabled(const std::string& disabled, TextureResType resType) {
  slidBallDisabledTextureFile_ = disabled;
  ballDTexType_ = resType;
  // Without a disabled image, showDisabledState greys the normal ball instead.
  isSliderBallDisabledTexturedLoaded_ = !disabled.empty();
  sliderLoadInto(slidBallDisabledRenderer_, disabled, resType);
  refreshDisplayedColorAndOpacity();
}

RenderResource Slider::getBackFile() const { return sliderResource(barTexType_, textureFile_); }
RenderResource Slider::getProgressBarFile() const {
  return sliderResource(progressBarTexType_, progressBarTextureFile_);
}
RenderResource Slider::getBallNormalFile() const { return sliderResource(ballNTexType_, slidBallNormalTextureFile_); }
RenderResource Slider::getBallPressedFile() const {
  return sliderResource(ballPTexType_, slidBallPressedTextureFile_);
}
RenderResource Slider::getBallDisabledFile() const {
  return sliderResource(ballDTexType_, slidBallDisabledTextureFile_);
}

// ---- slicing ----

void Slider::setScale9Enabled(bool enabled) {
  // Enabling twice must not run the code below again: ignoreSize_ would already be false and would
  // overwrite the remembered setting.
  if (scale9Enabled_ == enabled) return;
  scale9Enabled_ = enabled;
  barRenderer_->setScale9Enabled(enabled);
  progressBarRenderer_->setScale9Enabled(enabled);
  if (enabled) {
    // ignoreContentAdaptWithSize(false) also writes false to prevIgnoreSize_, so the earlier
    // setting is saved first and put back after. A slider that ignored its size thus gets true
    // again when slicing is switched off.
    const bool ignoreBefore = ignoreSize_;
    ignoreContentAdaptWithSize(false);
    prevIgnoreSize_ = ignoreBefore;
  } else {
    // Works only because scale9Enabled_ is already false here; otherwise the guard in
    // ignoreContentAdaptWithSize would drop a true.
    ignoreContentAdaptWithSize(prevIgnoreSize_);
  }
  setCapInsetsBarRenderer(capInsetsBarRenderer_);
  setCapInsetProgressBarRenderer(capInsetsProgressBarRenderer_);
  barRendererAdaptDirty_ = true;
  progressBarRendererDirty_ = true;
}

void Slider::ignoreContentAdaptWithSize(bool ignore) {
  // Slicing stretches to a given size, so a request to ignore that size is dropped while it is on,
  // and prevIgnoreSize_ stays untouched.
  if (scale9Enabled_ && ignore) return;
  Widget::ignoreContentAdaptWithSize(ignore);
  prevIgnoreSize_ = ignore;
}

void Slider::setCapInsets(const Rect& capInsets) {
  setCapInsetsBarRenderer(capInsets);
  setCapInsetProgressBarRenderer(capInsets);
}

void Slider::setCapInsetsBarRenderer(const Rect& capInsets) {
  // The restricted insets are stored even with slicing off, so that setScale9Enabled can apply
  // them later.
  capInsetsBarRenderer_ = Helper::restrictCapInsetRect(capInsets, barRenderer_->getContentSize());
  if (!scale9Enabled_) return;
  barRenderer_->setTextureRect(originalBarRect_, barRenderer_->isTextureRectRotated(), barTextureSize_);
  barRenderer_->setCapInsets(capInsetsBarRenderer_);
}

void Slider::setCapInsetProgressBarRenderer(const Rect& capInsets) {
  capInsetsProgressBarRenderer_ = Helper::restrictCapInsetRect(capInsets, progressBarRenderer_->getContentSize());
  if (!scale9Enabled_) return;
  // In unsliced mode setPercent may have cut the rect down to the filled part, so the recorded
  // rect and size go back before the insets are applied.
  progressBarRenderer_->setTextureRect(originalProgressBarRect_, progressBarRenderer_->isTextureRectRotated(),
                                       progressBarTextureSize_);
  progressBarRenderer_->setCapInsets(capInsetsProgressBarRenderer_);
}

// ---- value ----

void Slider::setPercent(int percent) {
  // The upper limit comes first so that a negative maximum still ends at 0: with a maximum of -5,
  // 10 becomes -5 and then 0.
  if (percent > maxPercent_) percent = maxPercent_;
  if (percent < 0) percent = 0;
  percent_ = percent;
  // A maximum of 0 or less has no range: everything sits at the start.
  const float ratio = maxPercent_ > 0 ? static_cast<float>(static_cast<double>(percent_) / maxPercent_) : 0.0f;
  // The ball's centre runs from 0 to barLength_: with a length of 200 and a maximum of 100, 30
  // percent puts it at x = 60.
  const float dis = barLength_ * ratio;
  slidBallRenderer_->setPosition(dis, contentSize_.height / 2.0f);
  if (scale9Enabled_) {
    progressBarRenderer_->setPreferredSize(Size(dis, contentSize_.height));
  } else {
    Rect rect = progressBarRenderer_->getTextureRect();
    // Cuts the image instead of squeezing it, always from the recorded width so that repeated
    // calls don't compound. The scale set in fitProgressBarRenderer makes the cut meet the ball: a
    // 100 wide image in a 200 wide slider has scale 2, so at 30 percent the 30 wide cut covers 60.
    rect.size.width = progressBarTextureSize_.width * ratio;
    progressBarRenderer_->setTextureRect(rect, progressBarRenderer_->isTextureRectRotated(), rect.size);
  }
}

float Slider::percentAtPosition(const Vec2& pt) const {
  Vec3 p;
  // The base version is named explicitly because the slider's own hitTest gives a point in the
  // space of the ball or bar. The hit result is ignored, since only the local point is wanted.
  Widget::hitTest(pt, hittingCamera_, &p);
  // Without a length there is nothing to spread the percent over.
  if (barLength_ <= 0.0f) return 0.0f;
  // Not clamped here; setPercent does that. With a length of 200 and a maximum of 100, x = 50
  // gives 25 and x = -20 gives -10, which becomes 0.
  return p.x / barLength_ * static_cast<float>(maxPercent_);
}

// ---- sizes and fitting ----

Node* Slider::getVirtualRenderer() { return barRenderer_; }

Size Slider::getVirtualRendererSize() const { return barRenderer_->getContentSize(); }

void Slider::handleSizeChanged() {
  Widget::handleSizeChanged();
  barRendererAdaptDirty_ = true;
  progressBarRendererDirty_ = true;
}

// The bar goes first because fitBarRenderer sets barLength_, which the setPercent call in both
// fitting methods relies on.
void Slider::adaptRenderers() {
  if (barRendererAdaptDirty_) {
    fitBarRenderer();
    barRendererAdaptDirty_ = false;
  }
  if (progressBarRendererDirty_) {
    fitProgressBarRenderer();
    progressBarRendererDirty_ = false;
  }
}

void Slider::fitBarRenderer() {
  if (unifySize_) {
    barLength_ = contentSize_.width;
    barRenderer_->setPreferredSize(contentSize_);
  } else if (ignoreSize_) {
    barRenderer_->setScale(1.0f);
    barLength_ = contentSize_.width;
  } else {
    barLength_ = contentSize_.width;
    if (scale9Enabled_) {
      barRenderer_->setPreferredSize(contentSize_);
      barRenderer_->setScale(1.0f);
    } else if (barTextureSize_.width <= 0.0f || barTextureSize_.height <= 0.0f) {
      // A bar without a texture size would mean dividing by zero below, so it keeps a scale of 1.
      barRenderer_->setScale(1.0f);
    } else {
      // The image is stretched per axis: 100 x 10 in a 300 x 20 slider gives scales of 3 and 2.
      barRenderer_->setScaleX(contentSize_.width / barTextureSize_.width);
      barRenderer_->setScaleY(contentSize_.height / barTextureSize_.height);
    }
  }
  barRenderer_->setPosition(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
  // The value is unchanged but its place is not: at half the maximum, the ball moves from 100 to
  // 150 when the width grows from 200 to 300.
  setPercent(percent_);
}

void Slider::fitProgressBarRenderer() {
  const Size& texture = progressBarTextureSize_;
  // Unsliced fitting divides by this size. Without one, those branches set the scale to 1 and
  // return, leaving position and percent alone.
  const bool noTexture = texture.width <= 0.0f || texture.height <= 0.0f;
  if (unifySize_) {
    progressBarRenderer_->setPreferredSize(contentSize_);
  } else if (ignoreSize_) {
    if (!scale9Enabled_) {
      if (noTexture) {
        progressBarRenderer_->setScale(1.0f);
        return;
      }
      progressBarRenderer_->setScaleX(contentSize_.width / texture.width);
      progressBarRenderer_->setScaleY(contentSize_.height / texture.height);
    }
  } else if (scale9Enabled_) {
    progressBarRenderer_->setPreferredSize(contentSize_);
    progressBarRenderer_->setScale(1.0f);
  } else {
    if (noTexture) {
      progressBarRenderer_->setScale(1.0f);
      return;
    }
    progressBarRenderer_->setScaleX(contentSize_.width / texture.width);
    progressBarRenderer_->setScaleY(contentSize_.height / texture.height);
  }
  progressBarRenderer_->setPosition(0.0f, contentSize_.height / 2.0f);
  // Must come last: the sliced branch has just set the full width, and this call brings it back to
  // the filled part.
  setPercent(percent_);
}

// ---- touch ----

bool Slider::hitTest(const Vec2& pt, const Camera* camera, Vec3* p) const {
  // The ball is tested before the bar because it can stick out past it. The normal sprite supplies
  // the area even while the pressed or disabled one is showing.
  const Size& ball = slidBallNormalRenderer_->getContentSize();
  if (screenPointHitsNodeRect(pt, camera, slidBallNormalRenderer_->getWorldToNodeTransform(),
                              Rect(0, 0, ball.width, ball.height), p)) {
    return true;
  }
  const Size& bar = barRenderer_->getContentSize();
  return screenPointHitsNodeRect(pt, camera, barRenderer_->getWorldToNodeTransform(),
                                 Rect(0, 0, bar.width, bar.height), p);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
  // Read before the base call so that leftSceneSince can tell whether the slider left the scene
  // during it; if so, no value is set and no event sent.
  const bool running = isRunning();
  const bool pass = Widget::onTouchBegan(touch, event);
  if (hitted_ && !leftSceneSince(running)) {
    setPercent(static_cast<int>(percentAtPosition(touchBeganPosition_)));
    sendSliderEvent(SliderEvent::BALL_DOWN);
  }
  return pass;
}

// There is no hit check, so a drag goes on outside the bar and the percent stops at 0 or the
// maximum. The event is sent even when the whole-number percent stays the same.
void Slider::onTouchMoved(Touch* touch, Event* /*event*/) {
  touchMovePosition_ = touch->getLocation();
  setPercent(static_cast<int>(percentAtPosition(touchMovePosition_)));
  sendSliderEvent(SliderEvent::PERCENT_CHANGED);
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
  const bool running = isRunning();
  Widget::onTouchEnded(touch, event);
  if (leftSceneSince(running)) return;
  // The percent isn't recomputed here: listeners get the value of the last press or move once
  // more, then BALL_UP.
  sendSliderEvent(SliderEvent::PERCENT_CHANGED);
  // Checked again because the listener just called may have removed the slider from the scene.
  if (leftSceneSince(running)) return;
  sendSliderEvent(SliderEvent::BALL_UP);
}

// The percent reached by the drag stays; cancelling doesn't restore the earlier value.
void Slider::onTouchCancelled(Touch* touch, Event* event) {
  const bool running = isRunning();
  Widget::onTouchCancelled(touch, event);
  if (!leftSceneSince(running)) sendSliderEvent(SliderEvent::BALL_CANCEL);
}

void Slider::sendSliderEvent(EventType type) {
  // Comes before the callbacks, since a listener may release the slider while eventCallback_ is
  // still to be read. That second callback gets 0 whatever the event type.
  holdUntilFrameEnd();
  if (sliderCallback_) sliderCallback_(this, type);
  if (eventCallback_) eventCallback_(this, 0);
}

// ---- ball states ----

void Slider::showNormalState() {
  slidBallNormalRenderer_->setVisible(true);
  slidBallPressedRenderer_->setVisible(false);
  slidBallDisabledRenderer_->setVisible(false);
  // Takes back the grey program state that showDisabledState may have set; the scale below
  // likewise undoes the pressed zoom.
  sliderSetProgramState(slidBallNormalRenderer_, getNormalGLProgramState(slidBallNormalRenderer_->getTexture()));
  slidBallNormalRenderer_->setScale(1.0f);
}

void Slider::showPressedState() {
  sliderSetProgramState(slidBallNormalRenderer_, getNormalGLProgramState(slidBallNormalRenderer_->getTexture()));
  if (isSliderBallPressedTextureLoaded_) {
    slidBallNormalRenderer_->setVisible(false);
    slidBallPressedRenderer_->setVisible(true);
    slidBallDisabledRenderer_->setVisible(false);
  } else {
    // Without a pressed image the normal ball grows instead: a zoomScale_ of 0.1 gives a scale of
    // 1.1.
    slidBallNormalRenderer_->setScale(1.0f + zoomScale_);
  }
}

void Slider::showDisabledState() {
  if (isSliderBallDisabledTexturedLoaded_) {
    slidBallNormalRenderer_->setVisible(false);
    slidBallDisabledRenderer_->setVisible(true);
  } else {
    sliderSetProgramState(slidBallNormalRenderer_, getGrayGLProgramState(slidBallNormalRenderer_->getTexture()));
  }
  slidBallNormalRenderer_->setScale(1.0f);
  slidBallPressedRenderer_->setVisible(false);
}

// ---- cloning ----

Widget* Slider::newCloneInstance() { return create(); }

void Slider::copyOwnProperties(Widget* model) {
  auto* slider = dynamic_cast<Slider*>(model);
  // A model of another type leaves this slider unchanged.
  if (!slider) return;
  // Set before setScale9Enabled, which reads it when it switches slicing off.
  prevIgnoreSize_ = slider->prevIgnoreSize_;
  setScale9Enabled(slider->scale9Enabled_);
  slider->barRenderer_->copyTo(barRenderer_);
  applyBarTexture();
  slider->progressBarRenderer_->copyTo(progressBarRenderer_);
  applyProgressBarTexture();
  slidBallNormalRenderer_->setSpriteFrame(slider->slidBallNormalRenderer_->getSpriteFrame());
  refreshDisplayedColorAndOpacity();
  slidBallPressedRenderer_->setSpriteFrame(slider->slidBallPressedRenderer_->getSpriteFrame());
  refreshDisplayedColorAndOpacity();
  slidBallDisabledRenderer_->setSpriteFrame(slider->slidBallDisabledRenderer_->getSpriteFrame());
  refreshDisplayedColorAndOpacity();
  // Clamped against this slider's maximum before the model's is taken.
  setPercent(slider->getPercent());
  maxPercent_ = slider->maxPercent_;
  // The flags are copied by hand because the ball images were set by sprite frame, not through the
  // load methods that set them.
  isSliderBallPressedTextureLoaded_ = slider->isSliderBallPressedTextureLoaded_;
  isSliderBallDisabledTexturedLoaded_ = slider->isSliderBallDisabledTexturedLoaded_;
  // The copy shares the model's listeners, which receive the copy as sender when it is the one
  // touched.
  sliderCallback_ = slider->sliderCallback_;
  eventCallback_ = slider->eventCallback_;
}

}  // namespace ui
}  // namespace gx
