// The image widget: loading, nine-slicing and fitting its one renderer.
#include "ui/ImageView.h"

#include <new>

#include "ui/Scale9Sprite.h"
#include "ui/UIHelper.h"

namespace gx {
namespace ui {

namespace {

constexpr int kImageViewRendererZ = -1;
constexpr int kImageViewRendererTag = -1;

}  // namespace

ImageView::ImageView() = default;

ImageView* ImageView::create() {
  auto* widget = new (std::nothrow) ImageView();
  if (widget && widget->init()) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

ImageView* ImageView::create(const std::string& imageFileName, TextureResType texType) {
  auto* widget = new (std::nothrow) ImageView();
  if (widget && widget->init(imageFileName, texType)) {
    widget->autorelease();
    return widget;
  }
  delete widget;
  return nullptr;
}

Ref* ImageView::createInstance() { return create(); }

bool ImageView::init() {
  if (!Widget::init()) return false;
  imageTexType_ = TextureResType::LOCAL;
  return true;
}

bool ImageView::init(const std::string& imageFileName, TextureResType texType) {
  if (!Widget::init()) return false;
  loadTexture(imageFileName, texType);
  return true;
}

// The load and setter methods use imageRenderer_ without a check, so this has to run during
// Widget::init, before loadTexture.
void ImageView::createRenderers() {
  imageRenderer_ = Scale9Sprite::create();
  imageRenderer_->setRenderingType(Scale9Sprite::RenderingType::SIMPLE);
  addProtectedChild(imageRenderer_, kImageViewRendererZ, kImageViewRendererTag);
}

void ImageView::loadTexture(const std::string& fileName, TextureResType texType) {
  // An empty name keeps the current image along with its recorded file and type.
  if (fileName.empty()) return;
  textureFile_ = fileName;
  imageTexType_ = texType;
  if (texType == TextureResType::LOCAL) {
    imageRenderer_->initWithFile(fileName);
  } else if (texType == TextureResType::PLIST) {
    imageRenderer_->initWithSpriteFrameName(fileName);
  }
  // A widget with its own size but none set yet adopts the image's size; otherwise it would stay
  // at zero.
  if (!ignoreSize_ && customSize_.equals(Size::ZERO)) customSize_ = imageRenderer_->getContentSize();
  setupTexture();
}

// Has to follow each change of the renderer's image: it refreshes the natural size against which
// setCapInsets limits the insets, and marks the renderer for refitting.
void ImageView::setupTexture() {
  imageTextureSize_ = imageRenderer_->getContentSize();
  // The renderer is a cascading child: it takes the widget's colour and opacity again.
  refreshDisplayedColorAndOpacity();
  applyTextureSizeToContent(imageTextureSize_);
  imageRendererAdaptDirty_ = true;
}

void ImageView::setTextureRect(const Rect& rect) {
  // A sliced image is divided by its cap insets, so a new texture rectangle is ignored in that
  // mode.
  if (scale9Enabled_) return;
  imageRenderer_->getSprite()->setTextureRect(rect);
}

void ImageView::setScale9Enabled(bool enabled) {
  if (scale9Enabled_ == enabled) return;
  // Set before ignoreContentAdaptWithSize is called, because that method refuses true while
  // slicing is on. Turning slicing off must clear the flag first, or a saved true could not be
  // restored.
  scale9Enabled_ = enabled;
  imageRenderer_->setRenderingType(enabled ? Scale9Sprite::RenderingType::SLICE : Scale9Sprite::RenderingType::SIMPLE);
  if (enabled) {
    // ignoreContentAdaptWithSize(false) also overwrites prevIgnoreSize_, so the old setting is
    // saved and put back. A widget that ignored its size before slicing does so again afterwards.
    const bool ignoreBefore = ignoreSize_;
    ignoreContentAdaptWithSize(false);
    prevIgnoreSize_ = ignoreBefore;
  } else {
    ignoreContentAdaptWithSize(prevIgnoreSize_);
  }
  // Insets set while slicing was off were stored but not passed on; this hands them to the
  // renderer.
  setCapInsets(capInsets_);
  imageRendererAdaptDirty_ = true;
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
  // Nine-sliced images are sized by the widget, never by the image.
  if (scale9Enabled_ && ignore) return;
  Widget::ignoreContentAdaptWithSize(ignore);
  prevIgnoreSize_ = ignore;
}

void ImageView::setCapInsets(const Rect& capInsets) {
  // Limited by the size of the image loaded now, so insets meant for a new image should be set
  // after loading it.
  capInsets_ = Helper::restrictCapInsetRect(capInsets, imageTextureSize_);
  if (scale9Enabled_) imageRenderer_->setCapInsets(capInsets_);
}

RenderResource ImageView::getRenderFile() {
  RenderResource resource;
  resource.type = static_cast<int>(imageTexType_);
  resource.file = textureFile_;
  return resource;
}

void ImageView::setBlendFunc(const BlendFunc& blendFunc) { imageRenderer_->setBlendFunc(blendFunc); }

const BlendFunc& ImageView::getBlendFunc() const { return imageRenderer_->getBlendFunc(); }

void ImageView::setGLProgram(GLProgram* program) {
  // Set on both nodes, since the renderer is the one that draws the image.
  Widget::setGLProgram(program);
  imageRenderer_->setGLProgram(program);
}

void ImageView::setGLProgramState(GLProgramState* state) {
  Widget::setGLProgramState(state);
  imageRenderer_->setGLProgramState(state);
}

Node* ImageView::getVirtualRenderer() { return imageRenderer_; }

std::string ImageView::getDescription() const { return "ImageView"; }

void ImageView::handleSizeChanged() {
  Widget::handleSizeChanged();
  imageRendererAdaptDirty_ = true;
}

void ImageView::adaptRenderers() {
  // Refits only after a change of image, size or slicing; the flag is cleared once the renderer is
  // stretched over the content box and centred in it.
  if (!imageRendererAdaptDirty_) return;
  imageRenderer_->setPreferredSize(contentSize_);
  imageRenderer_->setPosition(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
  imageRendererAdaptDirty_ = false;
}

Widget* ImageView::newCloneInstance() { return create(); }

void ImageView::copyOwnProperties(Widget* model) {
  auto* image = dynamic_cast<ImageView*>(model);
  if (!image) return;
  prevIgnoreSize_ = image->prevIgnoreSize_;
  setScale9Enabled(image->scale9Enabled_);
  if (SpriteFrame* frame = image->imageRenderer_->getSpriteFrame()) {
    imageRenderer_->initWithSpriteFrame(frame);
    setupTexture();
  }
  // Comes after setupTexture has recorded the image size. Applied earlier, the insets would be
  // limited by the clone's previous image size.
  setCapInsets(image->capInsets_);
}

}  // namespace ui
}  // namespace gx
