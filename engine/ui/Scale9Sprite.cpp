/*
 * Turns cap insets, the borders of an image that keep their size while its middle stretches, into
 * the centre rectangle of a Sprite. The initialisers load the image through the base class first,
 * because insets are measured against originalContentSize_, and then call applyNinePatch, which
 * prefers insets recorded in the texture to the caller's. setCapInsets stores the insets as four
 * distances from the edges of the untrimmed image and derives the centre rectangle from them. The
 * single-inset setters and the switch to SLICE rebuild it from those distances through
 * refreshCapInsets.
 */
#include "ui/Scale9Sprite.h"

#include <algorithm>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/Texture2D.h"
#include "scene/SpriteBatchNode.h"
#include "scene/SpriteFrame.h"

namespace gx {
namespace ui {
namespace {

// Runs the given initialiser on a new object and returns it autoreleased, so a caller that wants
// to keep it must retain it. A failed allocation and a failed initialiser both end in null;
// deleting a null pointer does nothing.
template <typename Init>
Scale9Sprite* makeScale9Sprite(Init init) {
  auto* sprite = new (std::nothrow) Scale9Sprite();
  if (sprite && init(sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

}  // namespace

Scale9Sprite::Scale9Sprite() = default;
Scale9Sprite::~Scale9Sprite() = default;

// ---- factories ----

Scale9Sprite* Scale9Sprite::create() {
  return makeScale9Sprite([](Scale9Sprite* s) { return s->init(); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
  return makeScale9Sprite([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
  // A zero inset rectangle makes setCapInsets divide the image into equal thirds, unless the
  // texture records its own insets.
  return create(file, rect, Rect::ZERO);
}
Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
  return makeScale9Sprite([&](Scale9Sprite* s) { return s->initWithFile(capInsets, file); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(Rect::ZERO, file); }
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
  return makeScale9Sprite([&](Scale9Sprite* s) { return s->initWithSpriteFrame(spriteFrame, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame) {
  return createWithSpriteFrame(spriteFrame, Rect::ZERO);
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  return makeScale9Sprite([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
  Scale9Sprite* sprite = createWithSpriteFrameName(name, Rect::ZERO);
  if (!sprite) log("Could not allocate Scale9Sprite()");
  return sprite;
}

std::string Scale9Sprite::getDescription() const { return "Scale9Sprite"; }

// ---- initialisers ----

bool Scale9Sprite::init() {
  if (!Sprite::init()) return false;
  applyNinePatch(texture_, Rect::ZERO);
  return true;
}

bool Scale9Sprite::initWithFile(const std::string& file) {
  // Read before loading, because getCapInsets works from originalContentSize_, which belongs to
  // the image being replaced.
  const Rect insets = getCapInsets();
  if (!Sprite::initWithFile(file)) return false;
  applyNinePatch(texture_, insets);
  return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect) {
  const Rect insets = getCapInsets();
  if (!Sprite::initWithFile(file, rect)) return false;
  applyNinePatch(texture_, insets);
  return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name) {
  const Rect insets = getCapInsets();
  if (!Sprite::initWithSpriteFrameName(name)) return false;
  applyNinePatch(texture_, insets);
  return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
  // A zero rect stands for the whole file.
  const bool ok = rect.equals(Rect::ZERO) ? Sprite::initWithFile(file) : Sprite::initWithFile(file, rect);
  if (!ok) return false;
  applyNinePatch(texture_, capInsets);
  return true;
}

bool Scale9Sprite::initWithFile(const Rect& capInsets, const std::string& file) {
  if (!Sprite::initWithFile(file)) return false;
  applyNinePatch(texture_, capInsets);
  return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
  if (!Sprite::initWithSpriteFrame(spriteFrame)) return false;
  applyNinePatch(texture_, capInsets);
  return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
  if (!Sprite::initWithSpriteFrameName(name)) return false;
  applyNinePatch(texture_, capInsets);
  return true;
}

// With a zero offset and the rectangle's own size as original size, the image is treated as
// untrimmed.
bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets) {
  return init(sprite, rect, rotated, Vec2::ZERO, rect.size, capInsets);
}

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, const Rect& capInsets) {
  return init(sprite, rect, false, Vec2::ZERO, rect.size, capInsets);
}

bool Scale9Sprite::init(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                        const Size& originalSize, const Rect& capInsets) {
  if (sprite) {
    Texture2D* texture = sprite->getTexture();
    Rect r = rect;
    if (r.equals(Rect::ZERO) && texture) r = Rect(Vec2::ZERO, texture->getContentSize());
    // The base class is initialised through a frame because a frame carries rotation, trim offset
    // and original size together with the rectangle.
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, r, rotated, offset, originalSize);
    if (!frame || !Sprite::initWithSpriteFrame(frame)) return false;
    applyNinePatch(texture_, capInsets);
    return true;
  }
  // Without a sprite there is no texture to read recorded insets from, so the caller's are applied
  // directly.
  if (!Sprite::initWithTexture(nullptr, rect, rotated)) return false;
  if (!isPatch9_) setCapInsets(capInsets);
  return true;
}

bool Scale9Sprite::initFromBatchNode(SpriteBatchNode* batchNode, const Rect& rect, bool rotated,
                                     const Rect& capInsets) {
  // Only the node's texture is used, wrapped in a temporary sprite. A null node gives a null
  // sprite, and init then takes its path without a texture.
  Sprite* sprite = batchNode ? Sprite::createWithTexture(batchNode->getTexture()) : nullptr;
  return init(sprite, rect, rotated, capInsets);
}

bool Scale9Sprite::initFromBatchNode(SpriteBatchNode* batchNode, const Rect& rect, const Rect& capInsets) {
  return initFromBatchNode(batchNode, rect, false, capInsets);
}

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Rect& capInsets) {
  return updateWithSprite(sprite, rect, rotated, Vec2::ZERO, rect.size, capInsets);
}

bool Scale9Sprite::updateWithSprite(Sprite* sprite, const Rect& rect, bool rotated, const Vec2& offset,
                                    const Size& originalSize, const Rect& capInsets) {
  if (!sprite) return false;
  const float s = Director::getInstance()->getContentScaleFactor();
  // Rectangle, offset and original size are all multiplied by the content scale factor: at 2, a
  // rect of (10, 10, 30, 20) becomes (20, 20, 60, 40). capInsets is passed on unscaled.
  SpriteFrame* frame = SpriteFrame::createWithTexture(
      sprite->getTexture(), Rect(rect.origin.x * s, rect.origin.y * s, rect.size.width * s, rect.size.height * s),
      rotated, Vec2(offset.x * s, offset.y * s), Size(originalSize.width * s, originalSize.height * s));
  if (!frame) return false;
  Sprite::setSpriteFrame(frame);
  setCapInsets(capInsets);
  return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets) {
  // The frame goes in first, since the insets are measured against its size.
  Sprite::setSpriteFrame(spriteFrame);
  setCapInsets(capInsets);
}

Scale9Sprite* Scale9Sprite::resizableSpriteWithCapInsets(const Rect& capInsets) const {
  // init takes a non-const Sprite but only asks it for its texture, so this object is not changed.
  Sprite* self = const_cast<Scale9Sprite*>(this);
  return makeScale9Sprite([&](Scale9Sprite* s) {
    return s->init(self, rect_, rectRotated_, Vec2::ZERO, originalContentSize_, capInsets);
  });
}

void Scale9Sprite::applyNinePatch(Texture2D* texture, const Rect& capInsets) {
  if (texture && texture->isContain9PatchInfo()) {
    const Rect recorded = texture->getSpriteFrameCapInset(spriteFrame_);
    if (!recorded.equals(Rect::ZERO)) {
      const Rect r = rect_;
      // Takes the marker border of the 9-patch image out of the picture: (0, 0, 32, 32) becomes
      // (1.3, 1.3, 30, 30). This has to precede setCapInsets, which reads the new size.
      setTextureRect(Rect(r.origin.x + 1.3f, r.origin.y + 1.3f, r.size.width - 2, r.size.height - 2));
      isPatch9_ = true;
      setCapInsets(recorded);
    }
  }
  if (!isPatch9_) setCapInsets(capInsets);
}

// ---- insets ----

Rect Scale9Sprite::getCapInsets() const {
  // Rebuilds the middle rectangle from the stored distances. For a 90 by 60 image with left 30,
  // right 20, top 10 and bottom 10 it is (30, 10, 40, 40).
  const Size& u = originalContentSize_;
  return Rect(insetLeft_, insetTop_, u.width - insetLeft_ - insetRight_, u.height - insetTop_ - insetBottom_);
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
  const Size u = originalContentSize_;
  float x = insets.origin.x, y = insets.origin.y, w = insets.size.width, h = insets.size.height;
  // Zero means thirds: a 90 by 60 image gets (30, 20, 30, 20).
  if (insets.equals(Rect::ZERO)) {
    x = u.width / 3;
    y = u.height / 3;
    w = u.width / 3;
    h = u.height / 3;
  }
  // Each value is checked alone, not the sums. With width 90, x 60 and w 50 both pass, insetRight_
  // becomes -20, and for an untrimmed image the cut below ends the centre at 90.
  if (x > u.width) x = 0;
  if (y > u.height) y = 0;
  if (w > u.width) w = 1;
  if (h > u.height) h = 1;
  insetLeft_ = x;
  insetTop_ = y;
  insetRight_ = u.width - x - w;
  insetBottom_ = u.height - y - h;

  // Into the trimmed frame's coordinates, then cut to it.
  const Rect& r = rect_;
  const Vec2& offset = unflippedOffsetPositionFromCenter_;
  // Subtracts what was trimmed from the left: with an original width of 100, a trimmed width of 80
  // and an offset of 5 that is 10 + 5 = 15, so x 30 becomes 15. The offset's sign is reversed for
  // y, because the offset points up while insets count from the top.
  x -= (u.width - r.size.width) * 0.5f + offset.x;
  y -= (u.height - r.size.height) * 0.5f - offset.y;
  const float x1 = std::max(x, 0.0f), y1 = std::max(y, 0.0f);
  const float x2 = std::min(x + w, r.size.width), y2 = std::min(y + h, r.size.height);
  // The four distances above are stored in every mode, but the centre rectangle is set only while
  // slicing. Switching to SLICE later can thus pick the insets up again.
  if (renderingType_ == RenderingType::SLICE && !inPolygonMode()) {
    setCenterRect(Rect(x1, y1, x2 - x1, y2 - y1));
  }
}

// Passes the stored distances back through setCapInsets. Four zero distances give the full image
// as centre, not the zero rectangle that would mean thirds.
void Scale9Sprite::refreshCapInsets() {
  if (renderingType_ != RenderingType::SLICE) return;
  const Size& u = originalContentSize_;
  setCapInsets(Rect(insetLeft_, insetTop_, u.width - insetRight_ - insetLeft_, u.height - insetBottom_ - insetTop_));
}

void Scale9Sprite::setInsetLeft(float value) {
  // The opposite inset stays put and the middle gives way: at width 90 with 30 on each side, a
  // left inset of 40 leaves a middle of 20.
  insetLeft_ = value;
  refreshCapInsets();
}
void Scale9Sprite::setInsetTop(float value) {
  insetTop_ = value;
  refreshCapInsets();
}
void Scale9Sprite::setInsetRight(float value) {
  insetRight_ = value;
  refreshCapInsets();
}
void Scale9Sprite::setInsetBottom(float value) {
  insetBottom_ = value;
  refreshCapInsets();
}

// ---- modes ----

void Scale9Sprite::setRenderingType(RenderingType type) {
  if (inPolygonMode() || renderingType_ == type) return;
  // Set before refreshCapInsets, which returns at once unless the type is already SLICE.
  renderingType_ = type;
  if (type == RenderingType::SIMPLE) {
    // With the whole image as centre there are no fixed borders left, so it scales evenly. The
    // stored insets are not touched.
    setCenterRectNormalized(Rect(0, 0, 1, 1));
  } else {
    refreshCapInsets();
  }
}

void Scale9Sprite::setScale9Enabled(bool enabled) {
  if (inPolygonMode()) return;
  setRenderingType(enabled ? RenderingType::SLICE : RenderingType::SIMPLE);
  setStretchEnabled(enabled);
}

void Scale9Sprite::setState(State state) {
  if (state == brightState_) return;
  setDiscolored(state == State::GRAY);
  brightState_ = state;
}

// Empties the rectangle, then gives up the references to frame and texture. Each pointer is nulled
// after its release so that it is not released a second time.
void Scale9Sprite::resetRender() {
  setTextureRect(Rect::ZERO, false, Size::ZERO);
  if (spriteFrame_) {
    spriteFrame_->release();
    spriteFrame_ = nullptr;
  }
  if (texture_) {
    texture_->release();
    texture_ = nullptr;
  }
  unflippedOffsetPositionFromCenter_ = Vec2::ZERO;
  fileName_.clear();
}

void Scale9Sprite::copyTo(Scale9Sprite* other) const {
  if (!other || other == this) return;
  // Frame and insets go first, because this call recomputes the target's insets and rectangle; the
  // mode and the remaining properties are then set on top of that result.
  other->initWithSpriteFrame(getSpriteFrame(), getCapInsets());
  other->setRenderingType(renderingType_);
  other->setScale9Enabled(renderingType_ == RenderingType::SLICE);
  other->isPatch9_ = isPatch9_;
  other->brightState_ = brightState_;
  other->setContentSize(getContentSize());
  other->setPosition(getPosition());
  other->setScaleX(getScaleX());
  other->setScaleY(getScaleY());
  other->setRotation(getRotation());
  other->setRotationSkewX(getRotationSkewX());
  other->setRotationSkewY(getRotationSkewY());
  other->setColor(getColor());
  other->setOpacity(getOpacity());
  other->originalContentSize_ = originalContentSize_;
}

}  // namespace ui
}  // namespace gx
