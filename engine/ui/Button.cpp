// The button's images, slicing, sizes and press states.
#include "ui/Button.h"

#include <algorithm>
#include <new>

#include "actions/ActionProperty.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"
#include "ui/UIHelper.h"

namespace gx {
namespace ui {

namespace {

// The three images share this z order and this tag, so a lookup by tag cannot tell them apart.
constexpr int kButtonRendererZ = -2;
constexpr int kButtonRendererTag = -1;
constexpr float kButtonZoomDuration = 0.05f;

// Loads one state's image; any source but a file or a sprite frame loads nothing.
void buttonLoadInto(Scale9Sprite* renderer, const std::string& name, Widget::TextureResType type) {
  if (type == Widget::TextureResType::PLIST) {
    renderer->initWithSpriteFrameName(name);
  } else if (type == Widget::TextureResType::LOCAL) {
    renderer->initWithFile(name);
  }
}

// The source type travels as a plain int, so whoever reads the resource has to cast it back.
RenderResource buttonResource(Widget::TextureResType type, const std::string& file) {
  RenderResource resource;
  resource.type = static_cast<int>(type);
  resource.file = file;
  return resource;
}

}  // namespace

Button::Button() { setTouchEnabled(true); }

Button::~Button() = default;

Button* Button::create() {
  auto* button = new (std::nothrow) Button();
  if (button && button->init()) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType texType) {
  auto* button = new (std::nothrow) Button();
  if (button && button->init(normalImage, selectedImage, disableImage, texType)) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

Ref* Button::createInstance() { return create(); }

std::string Button::getDescription() const { return "Button"; }

bool Button::init() { return Widget::init(); }

bool Button::init(const std::string& normalImage, const std::string& selectedImage,
                  const std::string& disableImage, TextureResType texType) {
  // loadTextures() uses the renderer pointers without a null check, so the images can be loaded
  // only after this step has succeeded.
  if (!Widget::init()) return false;
  loadTextures(normalImage, selectedImage, disableImage, texType);
  return true;
}

void Button::createRenderers() {
  buttonNormalRenderer_ = Scale9Sprite::create();
  buttonClickedRenderer_ = Scale9Sprite::create();
  buttonDisabledRenderer_ = Scale9Sprite::create();
  // All three start unsliced; setScale9Enabled() later switches them together, so they share one
  // rendering type.
  for (Scale9Sprite* renderer : {buttonNormalRenderer_, buttonClickedRenderer_, buttonDisabledRenderer_}) {
    renderer->setRenderingType(Scale9Sprite::RenderingType::SIMPLE);
    addProtectedChild(renderer, kButtonRendererZ, kButtonRendererTag);
  }
}

// ---- images ----

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType texType) {
  loadTextureNormal(normal, texType);
  loadTexturePressed(selected, texType);
  loadTextureDisabled(disabled, texType);
}

void Button::loadTextureNormal(const std::string& normal, TextureResType texType) {
  normalFileName_ = normal;
  normalTexType_ = texType;
  // Loaded means that a name was given; the result of reading the image is not asked for.
  const bool loaded = !normal.empty();
  if (loaded) {
    buttonLoadInto(buttonNormalRenderer_, normal, texType);
  } else {
    buttonNormalRenderer_->resetRender();
  }
  // With a size that does not follow the image and none set so far, the image supplies the first
  // custom size. A custom size that is already set is kept.
  if (!ignoreSize_ && customSize_.equals(Size::ZERO)) customSize_ = buttonNormalRenderer_->getContentSize();
  applyNormalTexture(loaded);
}

void Button::loadTexturePressed(const std::string& selected, TextureResType texType) {
  clickedFileName_ = selected;
  pressedTexType_ = texType;
  const bool loaded = !selected.empty();
  if (loaded) {
    buttonLoadInto(buttonClickedRenderer_, selected, texType);
  } else {
    buttonClickedRenderer_->resetRender();
  }
  // Unlike the normal image, this one does not change the size of the button; it is stretched to
  // the size the button has.
  applyPressedTexture(loaded);
}

void Button::loadTextureDisabled(const std::string& disabled, TextureResType texType) {
  disabledFileName_ = disabled;
  disabledTexType_ = texType;
  const bool loaded = !disabled.empty();
  if (loaded) {
    buttonLoadInto(buttonDisabledRenderer_, disabled, texType);
  } else {
    // An empty name empties the renderer, and the flag passed below makes showDisabledState() fall
    // back to the normal image.
    buttonDisabledRenderer_->resetRender();
  }
  applyDisabledTexture(loaded);
}

void Button::applyNormalTexture(bool loaded) {
  // Measured before the flag is set and the content size is updated, since both steps below work
  // with the size of the image now in the renderer.
  normalTextureSize_ = buttonNormalRenderer_->getContentSize();
  refreshDisplayedColorAndOpacity();
  // Loaded first: the renderer size that the content size follows depends on it.
  normalTextureLoaded_ = loaded;
  // Without unifySize_ the image size is passed on; with it, the larger of title and image. A
  // sliced button with unifySize_ takes neither, because refreshContentSize() gives it
  // customSize_.
  if (!unifySize_) {
    applyTextureSizeToContent(normalTextureSize_);
  } else if (!scale9Enabled_) {
    applyTextureSizeToContent(getNormalAndTitleSize());
  }
  // Set even if the size came out the same, because the new image still has to be stretched and
  // centred.
  normalTextureAdaptDirty_ = true;
}

void Button::applyPressedTexture(bool loaded) {
  pressedTextureSize_ = buttonClickedRenderer_->getContentSize();
  refreshDisplayedColorAndOpacity();
  pressedTextureLoaded_ = loaded;
  pressedTextureAdaptDirty_ = true;
}

void Button::applyDisabledTexture(bool loaded) {
  disabledTextureSize_ = buttonDisabledRenderer_->getContentSize();
  refreshDisplayedColorAndOpacity();
  disabledTextureLoaded_ = loaded;
  disabledTextureAdaptDirty_ = true;
}

// Forgets the image but does not recompute the content size. The cleared fit flag means there is
// nothing to fit until the next load or size change.
void Button::resetNormalRender() {
  normalFileName_.clear();
  normalTexType_ = TextureResType::LOCAL;
  normalTextureSize_ = Size::ZERO;
  normalTextureLoaded_ = false;
  normalTextureAdaptDirty_ = false;
  buttonNormalRenderer_->resetRender();
}

void Button::resetPressedRender() {
  clickedFileName_.clear();
  pressedTexType_ = TextureResType::LOCAL;
  pressedTextureSize_ = Size::ZERO;
  // With this flag off, the next press zooms the normal image and does not swap to another.
  pressedTextureLoaded_ = false;
  pressedTextureAdaptDirty_ = false;
  buttonClickedRenderer_->resetRender();
}

void Button::resetDisabledRender() {
  disabledFileName_.clear();
  disabledTexType_ = TextureResType::LOCAL;
  disabledTextureSize_ = Size::ZERO;
  disabledTextureLoaded_ = false;
  disabledTextureAdaptDirty_ = false;
  buttonDisabledRenderer_->resetRender();
}

RenderResource Button::getNormalFile() const { return buttonResource(normalTexType_, normalFileName_); }
RenderResource Button::getPressedFile() const { return buttonResource(pressedTexType_, clickedFileName_); }
RenderResource Button::getDisabledFile() const { return buttonResource(disabledTexType_, disabledFileName_); }

// ---- slicing ----

void Button::setCapInsets(const Rect& capInsets) {
  setCapInsetsNormalRenderer(capInsets);
  setCapInsetsPressedRenderer(capInsets);
  setCapInsetsDisabledRenderer(capInsets);
}

void Button::setCapInsetsNormalRenderer(const Rect& capInsets) {
  // Limited by the size of the loaded image, so the image has to be loaded before its insets are
  // set. The result is stored even while slicing is off, and setScale9Enabled() applies it later.
  capInsetsNormal_ = Helper::restrictCapInsetRect(capInsets, normalTextureSize_);
  if (scale9Enabled_) buttonNormalRenderer_->setCapInsets(capInsetsNormal_);
}

void Button::setCapInsetsPressedRenderer(const Rect& capInsets) {
  capInsetsPressed_ = Helper::restrictCapInsetRect(capInsets, pressedTextureSize_);
  if (scale9Enabled_) buttonClickedRenderer_->setCapInsets(capInsetsPressed_);
}

void Button::setCapInsetsDisabledRenderer(const Rect& capInsets) {
  capInsetsDisabled_ = Helper::restrictCapInsetRect(capInsets, disabledTextureSize_);
  if (scale9Enabled_) buttonDisabledRenderer_->setCapInsets(capInsetsDisabled_);
}

void Button::setScale9Enabled(bool enabled) {
  // Setting the current value again does nothing, so the saved prevIgnoreSize_ is not overwritten
  // by a repeated call.
  if (scale9Enabled_ == enabled) return;
  scale9Enabled_ = enabled;
  const auto type = enabled ? Scale9Sprite::RenderingType::SLICE : Scale9Sprite::RenderingType::SIMPLE;
  buttonNormalRenderer_->setRenderingType(type);
  buttonClickedRenderer_->setRenderingType(type);
  buttonDisabledRenderer_->setRenderingType(type);
  if (enabled) {
    // ignoreContentAdaptWithSize(false) can set prevIgnoreSize_ to false, so the old value is read
    // first and written back after it. If ignoreSize_ was true, turning slicing off passes true
    // again.
    const bool ignoreBefore = ignoreSize_;
    ignoreContentAdaptWithSize(false);
    prevIgnoreSize_ = ignoreBefore;
  } else {
    // scale9Enabled_ is already false here; otherwise a true value would be turned away by the
    // check in ignoreContentAdaptWithSize().
    ignoreContentAdaptWithSize(prevIgnoreSize_);
  }
  // Runs after the flag and the rendering type have changed, as these setters pass the insets on
  // only while slicing is on.
  setCapInsetsNormalRenderer(capInsetsNormal_);
  setCapInsetsPressedRenderer(capInsetsPressed_);
  setCapInsetsDisabledRenderer(capInsetsDisabled_);
  // Forces the state hook to run again for the new rendering type.
  brightStyle_ = BrightStyle::NONE;
  setBright(bright_);
  normalTextureAdaptDirty_ = true;
  pressedTextureAdaptDirty_ = true;
  disabledTextureAdaptDirty_ = true;
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
  // With unifySize_ the argument is not stored; the call just works out the size again.
  if (unifySize_) {
    refreshContentSize();
    return;
  }
  // A sliced button is stretched to its own size and must not follow the image, so the request is
  // dropped.
  if (scale9Enabled_ && ignore) return;
  Widget::ignoreContentAdaptWithSize(ignore);
  prevIgnoreSize_ = ignore;
}

// ---- sizes ----

Size Button::getNormalAndTitleSize() const {
  Size title;
  if (titleRenderer_) title = titleRenderer_->getContentSize();
  const Size& image = buttonNormalRenderer_->getContentSize();
  // Width and height are chosen separately: a title of 80 by 20 over an image of 60 by 40 gives 80
  // by 40.
  return Size(std::max(title.width, image.width), std::max(title.height, image.height));
}

Size Button::getVirtualRendererSize() const {
  if (unifySize_) return getNormalAndTitleSize();
  // The title sets the size only when there is no normal image and the text is not empty;
  // otherwise the image size is used, even if it is zero.
  if (titleRenderer_ && !normalTextureLoaded_ && !titleRenderer_->getString().empty()) {
    return titleRenderer_->getContentSize();
  }
  return normalTextureSize_;
}

Node* Button::getVirtualRenderer() {
  // The disabled state wins over the press style. A style of NONE gives null, so callers must be
  // ready for that.
  if (!bright_) return buttonDisabledRenderer_;
  switch (brightStyle_) {
    case BrightStyle::NORMAL:
      return buttonNormalRenderer_;
    case BrightStyle::HIGHLIGHT:
      return buttonClickedRenderer_;
    default:
      return nullptr;
  }
}

void Button::refreshContentSize() {
  if (unifySize_) {
    const Size size = scale9Enabled_ ? customSize_ : getNormalAndTitleSize();
    // Goes straight to the ProtectedNode version, past any override further down, which is why the
    // size handler is called by hand on the next line.
    ProtectedNode::setContentSize(size);
    handleSizeChanged();
  } else if (ignoreSize_) {
    setContentSize(getVirtualRendererSize());
  }
}

void Button::handleSizeChanged() {
  Widget::handleSizeChanged();
  // The title moves at once, while the images are just marked and wait for adaptRenderers().
  centreTitle();
  normalTextureAdaptDirty_ = true;
  pressedTextureAdaptDirty_ = true;
  disabledTextureAdaptDirty_ = true;
}

void Button::centreTitle() {
  if (titleRenderer_) titleRenderer_->setPosition(contentSize_.width * 0.5f, contentSize_.height * 0.5f);
}

void Button::adaptRenderers() {
  const Vec2 centre(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
  // Each flag lets its image be fitted once per change. Hidden images are fitted as well, so a
  // change of state needs no new layout.
  if (normalTextureAdaptDirty_) {
    buttonNormalRenderer_->setPreferredSize(contentSize_);
    buttonNormalRenderer_->setPosition(centre);
    normalTextureAdaptDirty_ = false;
  }
  if (pressedTextureAdaptDirty_) {
    buttonClickedRenderer_->setPreferredSize(contentSize_);
    buttonClickedRenderer_->setPosition(centre);
    pressedTextureAdaptDirty_ = false;
  }
  if (disabledTextureAdaptDirty_) {
    buttonDisabledRenderer_->setPreferredSize(contentSize_);
    buttonDisabledRenderer_->setPosition(centre);
    disabledTextureAdaptDirty_ = false;
  }
}

// ---- states ----

void Button::showNormalState() {
  buttonNormalRenderer_->setVisible(true);
  buttonClickedRenderer_->setVisible(false);
  buttonDisabledRenderer_->setVisible(false);
  // Takes back the grey that showDisabledState() may have left on the normal image.
  buttonNormalRenderer_->setState(Scale9Sprite::State::NORMAL);
  if (pressedTextureLoaded_) {
    // With a pressed image and no press action, the swap of images above is the whole change.
    if (!pressedActionEnabled_) return;
    // A zoom still running from the press would overwrite the scale on its next step, so actions
    // stop before the scale is set.
    buttonNormalRenderer_->stopAllActions();
    buttonClickedRenderer_->stopAllActions();
    buttonNormalRenderer_->setScale(1.0f);
    buttonClickedRenderer_->setScale(1.0f);
    if (titleRenderer_) {
      titleRenderer_->stopAllActions();
      // With unifySize_ the title shrinks back over the zoom time; without it, the title jumps
      // back at once.
      if (unifySize_) {
        titleRenderer_->runAction(ScaleTo::create(kButtonZoomDuration, 1.0f, 1.0f));
      } else {
        titleRenderer_->setScaleX(1.0f);
        titleRenderer_->setScaleY(1.0f);
      }
    }
    return;
  }
  // Without a pressed image the press zoomed the normal image itself, so this is undone whatever
  // pressedActionEnabled_ says.
  buttonNormalRenderer_->stopAllActions();
  buttonNormalRenderer_->setScale(1.0f);
  if (titleRenderer_) {
    titleRenderer_->stopAllActions();
    titleRenderer_->setScaleX(1.0f);
    titleRenderer_->setScaleY(1.0f);
  }
}

void Button::showPressedState() {
  buttonNormalRenderer_->setState(Scale9Sprite::State::NORMAL);
  // zoomScale_ is what is added to full size: 0.1 gives a scale of 1.1, and 0 gives no zoom.
  const float zoomed = 1.0f + zoomScale_;
  if (pressedTextureLoaded_) {
    buttonNormalRenderer_->setVisible(false);
    buttonClickedRenderer_->setVisible(true);
    buttonDisabledRenderer_->setVisible(false);
    if (!pressedActionEnabled_) return;
    buttonNormalRenderer_->stopAllActions();
    buttonClickedRenderer_->stopAllActions();
    // The visible pressed image grows over time, while the hidden normal image takes the end value
    // at once.
    buttonClickedRenderer_->runAction(ScaleTo::create(kButtonZoomDuration, zoomed, zoomed));
    buttonNormalRenderer_->setScaleX(zoomed);
    buttonNormalRenderer_->setScaleY(zoomed);
    if (titleRenderer_) {
      titleRenderer_->stopAllActions();
      titleRenderer_->runAction(ScaleTo::create(kButtonZoomDuration, zoomed, zoomed));
    }
    return;
  }
  // No pressed image: the normal one stays visible and stands in for it. It is zoomed at once,
  // without an action and without asking pressedActionEnabled_.
  buttonNormalRenderer_->setVisible(true);
  buttonClickedRenderer_->setVisible(true);
  buttonDisabledRenderer_->setVisible(false);
  buttonNormalRenderer_->stopAllActions();
  buttonNormalRenderer_->setScaleX(zoomed);
  buttonNormalRenderer_->setScaleY(zoomed);
  if (titleRenderer_) {
    titleRenderer_->stopAllActions();
    titleRenderer_->setScaleX(zoomed);
    titleRenderer_->setScaleY(zoomed);
  }
}

void Button::showDisabledState() {
  if (disabledTextureLoaded_) {
    buttonNormalRenderer_->setVisible(false);
    buttonDisabledRenderer_->setVisible(true);
  } else {
    // Without an image of its own, the disabled look is the normal image in grey. The normal and
    // pressed states both set the renderer back to NORMAL.
    if (normalTextureLoaded_) buttonNormalRenderer_->setState(Scale9Sprite::State::GRAY);
    buttonNormalRenderer_->setVisible(true);
  }
  buttonClickedRenderer_->setVisible(false);
  // A press may have left both images at the zoomed scale, so they return to full size here.
  buttonNormalRenderer_->setScale(1.0f);
  buttonClickedRenderer_->setScale(1.0f);
}

// ---- cloning ----

Widget* Button::newCloneInstance() { return create(); }

void Button::copyOwnProperties(Widget* model) {
  auto* button = dynamic_cast<Button*>(model);
  // A model of another kind, or null, fails the cast and nothing is copied.
  if (!button) return;
  prevIgnoreSize_ = button->prevIgnoreSize_;
  // Done before the insets are copied, since their setters reach the renderers only while slicing
  // is on.
  setScale9Enabled(button->scale9Enabled_);

  // The image is copied into this button's own renderer, so the clone and its model do not share
  // one.
  button->buttonNormalRenderer_->copyTo(buttonNormalRenderer_);
  normalFileName_ = button->normalFileName_;
  normalTextureSize_ = button->normalTextureSize_;
  normalTexType_ = button->normalTexType_;
  normalTextureLoaded_ = button->normalTextureLoaded_;
  // Measures the copied renderer again and derives the loaded flag from the file name, so these
  // results replace the size and flag assigned just above.
  applyNormalTexture(!normalFileName_.empty());

  button->buttonClickedRenderer_->copyTo(buttonClickedRenderer_);
  clickedFileName_ = button->clickedFileName_;
  pressedTextureSize_ = button->pressedTextureSize_;
  pressedTexType_ = button->pressedTexType_;
  pressedTextureLoaded_ = button->pressedTextureLoaded_;
  applyPressedTexture(!clickedFileName_.empty());

  button->buttonDisabledRenderer_->copyTo(buttonDisabledRenderer_);
  disabledFileName_ = button->disabledFileName_;
  disabledTextureSize_ = button->disabledTextureSize_;
  disabledTexType_ = button->disabledTexType_;
  disabledTextureLoaded_ = button->disabledTextureLoaded_;
  applyDisabledTexture(!disabledFileName_.empty());

  // Comes after the three images, because the insets are limited by the texture sizes that the
  // apply calls have just set.
  setCapInsetsNormalRenderer(button->capInsetsNormal_);
  setCapInsetsPressedRenderer(button->capInsetsPressed_);
  setCapInsetsDisabledRenderer(button->capInsetsDisabled_);
  // A model without a title leaves this button's title untouched; otherwise text, font, size and
  // colour go through the public setters.
  if (button->titleRenderer_) {
    setTitleText(button->getTitleText());
    setTitleFontName(button->getTitleFontName());
    setTitleFontSize(button->getTitleFontSize());
    setTitleColor(button->getTitleColor());
  }
  setPressedActionEnabled(button->pressedActionEnabled_);
  setZoomScale(button->zoomScale_);
}

}  // namespace ui
}  // namespace gx
