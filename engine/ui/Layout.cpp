// The layout container: creation, backgrounds, children, layout runs and cloning.
#include "ui/Layout.h"

#include <algorithm>
#include <new>

#include "base/ScriptEngineManager.h"
#include "renderer/StencilStateManager.h"
#include "scene/DrawNode.h"
#include "scene/LayerColor.h"
#include "ui/LayoutManager.h"
#include "ui/LayoutParameter.h"
#include "ui/Scale9Sprite.h"

namespace gx {
namespace ui {

namespace {

// The background colour at -2 lies under the background image at -1, and both lie under children
// with a z-order of zero or more. The background nodes share one tag, so they are removed by
// pointer and not looked up by tag.
constexpr int kLayoutBackGroundColorZ = -2;
constexpr int kLayoutBackGroundImageZ = -1;
constexpr int kLayoutRendererTag = -1;
constexpr int kLayoutExtendedScriptKind = 2;
constexpr int kLayoutScriptEnter = 0;
constexpr int kLayoutScriptExit = 1;

}  // namespace

Layout::Layout() : stencilStateManager_(std::make_unique<StencilStateManager>()) {}

Layout::~Layout() {
  if (clippingStencil_) clippingStencil_->release();
}

Layout* Layout::create() {
  auto* layout = new (std::nothrow) Layout();
  if (layout && layout->init()) {
    layout->autorelease();
    return layout;
  }
  delete layout;
  return nullptr;
}

Ref* Layout::createInstance() { return create(); }

bool Layout::init() {
  const bool ok = Widget::init();
  ignoreContentAdaptWithSize(false);
  setContentSize(Size::ZERO);
  setAnchorPoint(Vec2::ZERO);
  // Default rule for which child takes focus. The lambda captures this, so a copy of it must not
  // outlive the layout.
  onPassFocusToChild = [this](FocusDirection direction, Widget* base) {
    return findNearestChildIndex(direction, base);
  };
  return ok;
}

std::string Layout::getDescription() const { return "Layout"; }

void Layout::setGlobalZOrder(float globalZOrder) { ProtectedNode::setGlobalZOrder(globalZOrder); }

// ---- background ----

void Layout::addBackGroundImage() {
  // Callers check that backGroundImage_ is null first, because a second call would overwrite the
  // pointer and leave the earlier sprite attached.
  backGroundImage_ = Scale9Sprite::create();
  backGroundImage_->setRenderingType(Scale9Sprite::RenderingType::SIMPLE);
  addProtectedChild(backGroundImage_, kLayoutBackGroundImageZ, kLayoutRendererTag);
  backGroundImage_->setPosition(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
}

void Layout::setBackGroundImage(const std::string& fileName, TextureResType texType) {
  if (fileName.empty()) return;
  if (!backGroundImage_) {
    addBackGroundImage();
    backGroundImage_->setRenderingType(backGroundScale9Enabled_ ? Scale9Sprite::RenderingType::SLICE
                                                                : Scale9Sprite::RenderingType::SIMPLE);
  }
  // fileName may refer to this very member, as when setBackGroundImageScale9Enabled passes it;
  // assigning a string to itself leaves it intact.
  backGroundImageFileName_ = fileName;
  bgImageTexType_ = texType;
  if (texType == TextureResType::LOCAL) {
    backGroundImage_->initWithFile(fileName);
  } else if (texType == TextureResType::PLIST) {
    backGroundImage_->initWithSpriteFrameName(fileName);
  }
  // The natural size must be read before the resize below. It is what
  // setBackGroundImageScale9Enabled and handleSizeChanged return to when slicing is off, so a
  // 32x32 image in a 200x100 layout stays 32x32 unsliced and is stretched to 200x100 when sliced.
  backGroundImageTextureSize_ = backGroundImage_->getContentSize();
  backGroundImage_->setPosition(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
  backGroundImage_->setContentSize(backGroundScale9Enabled_ ? contentSize_ : backGroundImageTextureSize_);
  backGroundImage_->setColor(backGroundImageColor_);
  backGroundImage_->setOpacity(backGroundImageOpacity_);
}

void Layout::removeBackGroundImage() {
  if (!backGroundImage_) return;
  removeProtectedChild(backGroundImage_, true);
  backGroundImage_ = nullptr;
  backGroundImageFileName_.clear();
  backGroundImageTextureSize_ = Size::ZERO;
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
  if (backGroundScale9Enabled_ == enabled) return;
  // Stored before the image is loaded, because setBackGroundImage reads the flag to choose the
  // sprite's size.
  backGroundScale9Enabled_ = enabled;
  if (!backGroundImage_) {
    addBackGroundImage();
    setBackGroundImage(backGroundImageFileName_, bgImageTexType_);
  }
  backGroundImage_->setRenderingType(enabled ? Scale9Sprite::RenderingType::SLICE
                                             : Scale9Sprite::RenderingType::SIMPLE);
  backGroundImage_->setContentSize(enabled ? contentSize_ : backGroundImageTextureSize_);
  // Insets given while slicing was off were only stored; this call hands them to the sprite once
  // slicing is on. When slicing was just turned off it changes nothing on the sprite.
  setBackGroundImageCapInsets(backGroundImageCapInsets_);
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
  backGroundImageCapInsets_ = capInsets;
  if (backGroundScale9Enabled_ && backGroundImage_) backGroundImage_->setCapInsets(capInsets);
}

// Tears down the renderer of the old type, then builds the one for the new type from the stored
// colours, opacity and vector. Values set while no renderer existed therefore show up at the
// switch, and a call with the current type leaves the existing renderer alone. After a switch at
// most one of colorRender_ and gradientRender_ is set.
void Layout::setBackGroundColorType(BackGroundColorType type) {
  if (colorType_ == type) return;
  switch (colorType_) {
    case BackGroundColorType::NONE:
      if (colorRender_) removeProtectedChild(colorRender_, true);
      if (gradientRender_) removeProtectedChild(gradientRender_, true);
      colorRender_ = nullptr;
      gradientRender_ = nullptr;
      break;
    case BackGroundColorType::SOLID:
      if (colorRender_) removeProtectedChild(colorRender_, true);
      colorRender_ = nullptr;
      break;
    case BackGroundColorType::GRADIENT:
      if (gradientRender_) removeProtectedChild(gradientRender_, true);
      gradientRender_ = nullptr;
      break;
  }
  colorType_ = type;
  if (type == BackGroundColorType::SOLID) {
    colorRender_ = LayerColor::create();
    colorRender_->setContentSize(contentSize_);
    colorRender_->setOpacity(cOpacity_);
    colorRender_->setColor(cColor_);
    addProtectedChild(colorRender_, kLayoutBackGroundColorZ, kLayoutRendererTag);
  } else if (type == BackGroundColorType::GRADIENT) {
    gradientRender_ = LayerGradient::create();
    gradientRender_->setContentSize(contentSize_);
    gradientRender_->setOpacity(cOpacity_);
    gradientRender_->setStartColor(gStartColor_);
    gradientRender_->setEndColor(gEndColor_);
    gradientRender_->setVector(alongVector_);
    addProtectedChild(gradientRender_, kLayoutBackGroundColorZ, kLayoutRendererTag);
  }
}

void Layout::setBackGroundColor(const Color3B& color) {
  cColor_ = color;
  if (colorRender_) colorRender_->setColor(color);
}

// The gradient colours are stored apart from the solid colour of the other overload, so each type
// finds its own again when the type changes back and forth.
void Layout::setBackGroundColor(const Color3B& startColor, const Color3B& endColor) {
  gStartColor_ = startColor;
  gEndColor_ = endColor;
  if (gradientRender_) {
    gradientRender_->setStartColor(startColor);
    gradientRender_->setEndColor(endColor);
  }
}

void Layout::setBackGroundColorOpacity(uint8_t opacity) {
  cOpacity_ = opacity;
  if (colorType_ == BackGroundColorType::SOLID && colorRender_) colorRender_->setOpacity(opacity);
  if (colorType_ == BackGroundColorType::GRADIENT && gradientRender_) gradientRender_->setOpacity(opacity);
}

void Layout::setBackGroundColorVector(const Vec2& vector) {
  alongVector_ = vector;
  if (gradientRender_) gradientRender_->setVector(vector);
}

void Layout::setBackGroundImageColor(const Color3B& color) {
  backGroundImageColor_ = color;
  if (backGroundImage_) backGroundImage_->setColor(color);
}

void Layout::setBackGroundImageOpacity(uint8_t opacity) {
  backGroundImageOpacity_ = opacity;
  if (backGroundImage_) backGroundImage_->setOpacity(opacity);
}

RenderResource Layout::getRenderFile() {
  RenderResource resource;
  resource.type = static_cast<int>(bgImageTexType_);
  resource.file = backGroundImageFileName_;
  return resource;
}

// Brings what depends on the size in line: the stencil, the background nodes, and the two flags
// that mark layout and clipping rectangle as out of date. Arranging the children is left to
// doLayout. A change to 200x100 puts the image centre at (100, 50).
void Layout::handleSizeChanged() {
  Widget::handleSizeChanged();
  setStencilClippingSize();
  doLayoutDirty_ = true;
  clippingRectDirty_ = true;
  if (backGroundImage_) {
    backGroundImage_->setPosition(contentSize_.width / 2.0f, contentSize_.height / 2.0f);
    backGroundImage_->setContentSize(backGroundScale9Enabled_ ? contentSize_ : backGroundImageTextureSize_);
  }
  if (colorRender_) colorRender_->setContentSize(contentSize_);
  if (gradientRender_) gradientRender_->setContentSize(contentSize_);
}

// ---- children ----

void Layout::supplyTheLayoutParameterLackToChild(Widget* child) {
  if (!child) return;
  // The parameter may be null; the casts below then yield null as well, so a child without one and
  // a child with the wrong kind are treated alike. A replaced parameter takes its margins with it.
  LayoutParameter* parameter = child->getLayoutParameter();
  switch (layoutType_) {
    case Type::VERTICAL:
    case Type::HORIZONTAL:
      if (!dynamic_cast<LinearLayoutParameter*>(parameter)) child->setLayoutParameter(LinearLayoutParameter::create());
      break;
    case Type::RELATIVE:
      if (!dynamic_cast<RelativeLayoutParameter*>(parameter)) child->setLayoutParameter(RelativeLayoutParameter::create());
      break;
    default:
      break;
  }
}

void Layout::addChild(Node* child) { addChild(child, child->getLocalZOrder(), child->getTag()); }

void Layout::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child->getTag()); }

void Layout::addChild(Node* child, int localZOrder, int tag) {
  // Done before the child is attached, so that it already has a parameter fitting the layout type
  // once it is in the list. Nodes that are not widgets are added without one.
  if (auto* widget = dynamic_cast<Widget*>(child)) supplyTheLayoutParameterLackToChild(widget);
  Widget::addChild(child, localZOrder, tag);
  doLayoutDirty_ = true;
}

void Layout::addChild(Node* child, int localZOrder, const std::string& name) {
  if (auto* widget = dynamic_cast<Widget*>(child)) supplyTheLayoutParameterLackToChild(widget);
  Widget::addChild(child, localZOrder, name);
  doLayoutDirty_ = true;
}

void Layout::removeChild(Node* child, bool cleanup) {
  Widget::removeChild(child, cleanup);
  doLayoutDirty_ = true;
}

void Layout::removeAllChildren() {
  Widget::removeAllChildren();
  doLayoutDirty_ = true;
}

void Layout::removeAllChildrenWithCleanup(bool cleanup) {
  Widget::removeAllChildrenWithCleanup(cleanup);
  doLayoutDirty_ = true;
}

void Layout::onEnter() {
  // When the script call returns true, everything below is skipped, including the base onEnter and
  // the stencil.
  if (getScriptKind() == kLayoutExtendedScriptKind &&
      ScriptEngineManager::sendNodeEventToScriptExtended(this, kLayoutScriptEnter)) {
    return;
  }
  Widget::onEnter();
  if (clippingStencil_) clippingStencil_->onEnter();
  doLayoutDirty_ = true;
  clippingRectDirty_ = true;
}

void Layout::onExit() {
  if (getScriptKind() == kLayoutExtendedScriptKind &&
      ScriptEngineManager::sendNodeEventToScriptExtended(this, kLayoutScriptExit)) {
    return;
  }
  Widget::onExit();
  // The stencil gets its enter and exit calls from the layout by hand, so this one must stay
  // paired with the call in onEnter.
  if (clippingStencil_) clippingStencil_->onExit();
}

void Layout::setCameraMask(uint16_t mask, bool applyChildren) {
  ProtectedNode::setCameraMask(mask, applyChildren);
  if (clippingStencil_) clippingStencil_->setCameraMask(mask, applyChildren);
}

// ---- layout runs ----

void Layout::setLayoutType(Type type) {
  layoutType_ = type;
  // Children may hold parameters for the earlier type. Going between VERTICAL and HORIZONTAL keeps
  // them, margins included, since both use the linear kind; going to RELATIVE replaces them.
  for (Node* child : children_) {
    if (auto* widget = dynamic_cast<Widget*>(child)) supplyTheLayoutParameterLackToChild(widget);
  }
  doLayoutDirty_ = true;
}

void Layout::forceDoLayout() {
  // Must come first: doLayout returns without doing anything while the flag is clear.
  requestDoLayout();
  doLayout();
}

LayoutManager* Layout::makeLayoutManager() {
  LayoutManager* manager = nullptr;
  switch (layoutType_) {
    case Type::VERTICAL:
      manager = LinearVerticalLayoutManager::create();
      break;
    case Type::HORIZONTAL:
      manager = LinearHorizontalLayoutManager::create();
      break;
    case Type::RELATIVE:
      manager = RelativeLayoutManager::create();
      break;
    default:
      break;
  }
  return manager;
}

// Runs only when the flag has been raised. The automatic size is set before the manager runs, so
// that the manager is handed a layout that already has its new size. Types without a manager leave
// the children where they are.
void Layout::doLayout() {
  if (!doLayoutDirty_) return;
  sortAllChildren();
  if (isAutoSize_) setContentSize(getAutoLayoutSize());
  if (LayoutManager* manager = makeLayoutManager()) manager->doLayout(this);
  // Cleared last, so a flag raised during the run, for example by handleSizeChanged, is dropped
  // and does not cause a second run.
  doLayoutDirty_ = false;
}

// Adds up child sizes with margins along the main axis and takes the largest across it. Two 50x20
// children with margins of 5 on all sides count as 60x30 each; HORIZONTAL gives 120 less the last
// right margin, so 115x30. Types other than the two linear ones keep the current size.
Size Layout::getAutoLayoutSize() {
  sortAllChildren();
  if (layoutType_ != Type::VERTICAL && layoutType_ != Type::HORIZONTAL) return contentSize_;
  const bool horizontal = layoutType_ == Type::HORIZONTAL;
  Size total;
  float lastMargin = 0.0f;
  for (Node* child : children_) {
    Size size;
    auto* widget = dynamic_cast<Widget*>(child);
    // A node that is not a widget counts as zero size and leaves lastMargin as it was.
    if (widget) {
      auto* layout = dynamic_cast<Layout*>(widget);
      if (layout && layout->getAotoSize()) {
        size = layout->getLayoutSize();
      } else if (widget->isIgnoreContentAdaptWithSize()) {
        size = widget->getVirtualRendererSize();
      } else {
        size = widget->getContentSize();
      }
      if (LayoutParameter* parameter = widget->getLayoutParameter()) {
        const Margin& m = parameter->getMargin();
        size.width += m.left + m.right;
        size.height += m.top + m.bottom;
        lastMargin = horizontal ? m.right : m.bottom;
      }
    }
    if (horizontal) {
      total.width += size.width;
      total.height = std::max(total.height, size.height);
    } else {
      total.height += size.height;
      total.width = std::max(total.width, size.width);
    }
  }
  if (horizontal) {
    total.width -= lastMargin;
  } else {
    total.height -= lastMargin;
  }
  return total;
}

// ---- cloning ----

Widget* Layout::newCloneInstance() { return create(); }

// Copies mostly by way of the setters, so that the clone builds its own background nodes instead
// of sharing the model's. A model that is not a Layout changes nothing.
void Layout::copyOwnProperties(Widget* model) {
  auto* layout = dynamic_cast<Layout*>(model);
  if (!layout) return;
  setBackGroundImageScale9Enabled(layout->backGroundScale9Enabled_);
  setBackGroundImage(layout->backGroundImageFileName_, layout->bgImageTexType_);
  // Comes after the scale9 switch, because the insets reach the sprite only while slicing is on.
  setBackGroundImageCapInsets(layout->backGroundImageCapInsets_);
  setBackGroundColorType(layout->colorType_);
  setBackGroundColor(layout->cColor_);
  setBackGroundColor(layout->gStartColor_, layout->gEndColor_);
  setBackGroundColorOpacity(layout->cOpacity_);
  setBackGroundColorVector(layout->alongVector_);
  setLayoutType(layout->layoutType_);
  setClippingEnabled(layout->clippingEnabled_);
  setClippingType(layout->clippingType_);
  isInterceptTouch_ = layout->isInterceptTouch_;
  loopFocus_ = layout->loopFocus_;
  passFocusToChild_ = layout->passFocusToChild_;
}

}  // namespace ui
}  // namespace gx
