// The loading bar: cropping or shrinking its image to the percent, from either end.
#include "ui/LoadingBar.h"

#include <new>

#include "ui/Scale9Sprite.h"
#include "ui/UIHelper.h"

namespace gx {
namespace ui {

namespace {

constexpr int kLoadingBarRendererZ = -1;
constexpr int kLoadingBarRendererTag = -1;

}  // namespace

LoadingBar::LoadingBar() = default;

LoadingBar* LoadingBar::create() {
  auto* widget = new (std::nothrow) LoadingBar();
  if (widget && widget->init()) {
    widget->autorelease();
    return widget;
  }
  // Reached with null or with a bar whose init failed; deleting null does nothing.
  delete widget;
  return nullptr;
}

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage) {
  return create(textureName, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType texType, float percentage) {
  LoadingBar* widget = create();
  if (!widget) return nullptr;
  // The texture goes first because setPercent redraws only once the bar has a length.
  widget->loadTexture(textureName, texType);
  widget->setPercent(percentage);
  return widget;
}

Ref* LoadingBar::createInstance() { return create(); }

void LoadingBar::createRenderers() {
  barRenderer_ = Scale9Sprite::create();
  // One sprite serves both modes; it starts plain to agree with the initial scale9Enabled_.
  barRenderer_->setScale9Enabled(false);
  addProtectedChild(barRenderer_, kLoadingBarRendererZ, kLoadingBarRendererTag);
  barRenderer_->setAnchorPoint(Vec2(0.0f, 0.5f));
}

void LoadingBar::loadTexture(const std::string& texture, TextureResType texType) {
  if (texture.empty()) return;
  textureFile_ = texture;
  renderBarTexType_ = texType;
  if (texType == TextureResType::LOCAL) {
    barRenderer_->setTexture(texture);
  } else if (texType == TextureResType::PLIST) {
    barRenderer_->setSpriteFrame(texture);
  }
  // A bar that keeps its own size but was not given one takes the image's size, as it would
  // otherwise have no extent.
  if (!ignoreSize_ && customSize_.equals(Size::ZERO)) customSize_ = barRenderer_->getContentSize();
  setupTexture();
}

void LoadingBar::setupTexture() {
  // The full size and rect are recorded before updateProgressBar crops the renderer. Later crops
  // are worked out from this width, not from what an earlier crop left.
  barRendererTextureSize_ = barRenderer_->getContentSize();
  originalRect_ = barRenderer_->getTextureRect();
  barRenderer_->setAnchorPoint(direction_ == Direction::LEFT ? Vec2(0.0f, 0.5f) : Vec2(1.0f, 0.5f));
  if (!scale9Enabled_) barRenderer_->setFlippedX(direction_ != Direction::LEFT);
  barRenderer_->setCapInsets(capInsets_);
  refreshDisplayedColorAndOpacity();
  barRendererScaleChangedWithSize();
  applyTextureSizeToContent(barRendererTextureSize_);
  // Comes after the scaling step, which sets totalLength_ but does not apply the percent in every
  // mode.
  updateProgressBar();
  barRendererAdaptDirty_ = true;
}

// Cropping keeps the left part of the texture, so a plain bar growing from the right is mirrored
// to bring that part to the right edge. A nine-sliced bar is just anchored and placed at the other
// end.
void LoadingBar::setDirection(Direction direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  if (direction == Direction::LEFT) {
    barRenderer_->setAnchorPoint(Vec2(0.0f, 0.5f));
    barRenderer_->setPosition(0.0f, contentSize_.height / 2.0f);
  } else if (direction == Direction::RIGHT) {
    barRenderer_->setAnchorPoint(Vec2(1.0f, 0.5f));
    barRenderer_->setPosition(totalLength_, contentSize_.height / 2.0f);
  }
  if (!scale9Enabled_) barRenderer_->setFlippedX(direction != Direction::LEFT);
}

void LoadingBar::setPercent(float percent) {
  if (percent > 100.0f) percent = 100.0f;
  if (percent <= 0.0f) percent = 0.0f;
  // Compares after clamping, so 120 followed by 150 counts as no change: both are 100.
  if (percent_ == percent) return;
  percent_ = percent;
  // Without a length the percent is only stored; setupTexture applies it when a texture is loaded.
  if (totalLength_ > 0.0f) updateProgressBar();
}

void LoadingBar::updateProgressBar() {
  if (scale9Enabled_) {
    // The sprite itself is resized: 25 percent of a length of 200 gives a width of 50.
    barRenderer_->setPreferredSize(Size(percent_ / 100.0f * totalLength_, contentSize_.height));
    return;
  }
  Rect rect = barRenderer_->getTextureRect();
  // The crop is in texture units and the renderer's scale does the rest. A texture 100 wide on a
  // bar 300 wide has scale 3, so 50 percent crops it to 50, drawn 150 wide.
  rect.size.width = barRendererTextureSize_.width * (percent_ / 100.0f);
  barRenderer_->setTextureRect(rect, barRenderer_->isTextureRectRotated(), rect.size);
}

// Settles totalLength_, then scales and places the renderer. A plain bar that ignores its size
// takes the image's width as its length; a unified bar or one with its own size takes the content
// width.
void LoadingBar::barRendererScaleChangedWithSize() {
  if (unifySize_) {
    totalLength_ = contentSize_.width;
    updateProgressBar();
  } else if (ignoreSize_) {
    if (!scale9Enabled_) {
      totalLength_ = barRendererTextureSize_.width;
      barRenderer_->setScale(1.0f);
    }
  } else {
    totalLength_ = contentSize_.width;
    if (scale9Enabled_) {
      updateProgressBar();
      barRenderer_->setScale(1.0f);
    } else {
      const Size textureSize = barRendererTextureSize_;
      // Keeps the scale from being divided by zero while there is no image. The return also skips
      // the positioning at the end.
      if (textureSize.width <= 0.0f || textureSize.height <= 0.0f) {
        barRenderer_->setScale(1.0f);
        return;
      }
      barRenderer_->setScaleX(contentSize_.width / textureSize.width);
      barRenderer_->setScaleY(contentSize_.height / textureSize.height);
    }
  }
  if (direction_ == Direction::LEFT) {
    barRenderer_->setPosition(0.0f, contentSize_.height / 2.0f);
  } else if (direction_ == Direction::RIGHT) {
    barRenderer_->setPosition(totalLength_, contentSize_.height / 2.0f);
  }
}

void LoadingBar::setScale9Enabled(bool enabled) {
  if (scale9Enabled_ == enabled) return;
  // Must change before ignoreContentAdaptWithSize is called, which refuses true while this flag is
  // set. Otherwise the earlier setting could not be restored when nine-slicing is turned off.
  scale9Enabled_ = enabled;
  barRenderer_->setScale9Enabled(enabled);
  if (enabled) {
    // The call below overwrites prevIgnoreSize_ with false, so the earlier setting is held here
    // and put back for the time nine-slicing is turned off.
    const bool ignoreBefore = ignoreSize_;
    ignoreContentAdaptWithSize(false);
    prevIgnoreSize_ = ignoreBefore;
  } else {
    ignoreContentAdaptWithSize(prevIgnoreSize_);
  }
  setCapInsets(capInsets_);
  updateProgressBar();
  barRendererAdaptDirty_ = true;
}

void LoadingBar::setCapInsets(const Rect& capInsets) {
  capInsets_ = Helper::restrictCapInsetRect(capInsets, barRendererTextureSize_);
  if (!scale9Enabled_) return;
  // Plain mode may have left the rect cropped to the percent. Nine-slicing needs the whole image,
  // since it shows progress through the preferred size.
  barRenderer_->setTextureRect(originalRect_, barRenderer_->isTextureRectRotated(), barRendererTextureSize_);
  barRenderer_->setCapInsets(capInsets_);
}

void LoadingBar::ignoreContentAdaptWithSize(bool ignore) {
  if (scale9Enabled_ && ignore) return;
  Widget::ignoreContentAdaptWithSize(ignore);
  prevIgnoreSize_ = ignore;
}

Node* LoadingBar::getVirtualRenderer() { return barRenderer_; }

std::string LoadingBar::getDescription() const { return "LoadingBar"; }

RenderResource LoadingBar::getRenderFile() {
  RenderResource resource;
  resource.type = static_cast<int>(renderBarTexType_);
  resource.file = textureFile_;
  return resource;
}

void LoadingBar::handleSizeChanged() {
  Widget::handleSizeChanged();
  // Only sets the flag; adaptRenderers does the work, so several size changes in a row cost one
  // update.
  barRendererAdaptDirty_ = true;
}

void LoadingBar::adaptRenderers() {
  if (!barRendererAdaptDirty_) return;
  barRendererScaleChangedWithSize();
  barRendererAdaptDirty_ = false;
}

Widget* LoadingBar::newCloneInstance() { return create(); }

void LoadingBar::copyOwnProperties(Widget* model) {
  auto* bar = dynamic_cast<LoadingBar*>(model);
  if (!bar) return;
  prevIgnoreSize_ = bar->prevIgnoreSize_;
  setScale9Enabled(bar->scale9Enabled_);
  bar->barRenderer_->copyTo(barRenderer_);
  setupTexture();
  setCapInsets(bar->capInsets_);
  setPercent(bar->percent_);
  setDirection(bar->direction_);
  textureFile_ = bar->textureFile_;
  totalLength_ = bar->totalLength_;
  barRendererTextureSize_ = bar->barRendererTextureSize_;
}

}  // namespace ui
}  // namespace gx
