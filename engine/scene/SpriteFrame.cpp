/*
 * Builds sprite frames and keeps their pixel and point values in step. The short init forms take
 * points, convert them to pixels and hand over to the long forms, which store the pixels and
 * derive the points. A frame either retains a texture or keeps just a file name, which getTexture
 * looks up in the texture cache on each call. Conversions use the content scale at the moment of
 * the call, so a later change of scale does not touch values already stored.
 */
#include "scene/SpriteFrame.h"

#include <cmath>
#include <limits>
#include <new>

#include "base/Director.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx {
namespace {

// Stands for "not set" in the anchor point and centre rectangle, where zero is a valid value. NaN
// is unequal even to itself, so test for it with isnan, not with ==.
constexpr float kFrameNaN = std::numeric_limits<float>::quiet_NaN();

// At a content scale of 2, the pixel rectangle (64, 32, 128, 64) becomes (32, 16, 64, 32) in
// points.
Rect frameRectToPoints(const Rect& r) {
  const float s = spriteContentScale();
  return Rect(r.origin.x / s, r.origin.y / s, r.size.width / s, r.size.height / s);
}
Rect frameRectToPixels(const Rect& r) {
  const float s = spriteContentScale();
  return Rect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}

// Runs an init on a new frame and deletes the frame if that fails. On success the frame is
// autoreleased, so a caller that wants to keep it must retain it.
template <typename Init>
SpriteFrame* makeSpriteFrame(Init init) {
  auto* frame = new (std::nothrow) SpriteFrame();
  if (frame && init(frame)) {
    frame->autorelease();
    return frame;
  }
  delete frame;
  return nullptr;
}

}  // namespace

float spriteContentScale() {
  Director* director = Director::peekInstance();
  const float s = director ? director->getContentScaleFactor() : 1.0f;
  // Callers divide by this value, so zero or a negative factor is replaced by 1.
  return s > 0 ? s : 1.0f;
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
  auto* frame = new (std::nothrow) SpriteFrame();
  if (!frame) return nullptr;
  frame->initWithTextureFilename(filename, rect);  // a missing file leaves it empty
  frame->autorelease();
  return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
  return makeSpriteFrame([&](SpriteFrame* f) {
    return f->initWithTextureFilename(filename, rect, rotated, offset, originalSize);
  });
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  return makeSpriteFrame([&](SpriteFrame* f) { return f->initWithTexture(texture, rect); });
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
  return makeSpriteFrame(
      [&](SpriteFrame* f) { return f->initWithTexture(texture, rect, rotated, offset, originalSize); });
}

SpriteFrame::SpriteFrame() = default;

SpriteFrame::~SpriteFrame() {
  // A nine-patch inset kept under this frame's address would outlive it and be
  // found by a later frame at the same address.
  if (texture_) {
    texture_->removeSpriteFrameCapInset(this);
    texture_->release();
  }
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect) {
  // The frame counts as untrimmed: no offset, and an original size equal to the rectangle. At
  // scale 2, a 10 by 20 point rectangle gives 20 by 40 pixels for both.
  const Rect pixels = frameRectToPixels(rect);
  return initWithTexture(texture, pixels, false, Vec2(), pixels.size);
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect) {
  const Rect pixels = frameRectToPixels(rect);
  return initWithTextureFilename(filename, pixels, false, Vec2(), pixels.size);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
  // A null texture is accepted; the file name form relies on that to put off loading.
  setTexture(texture);
  const float s = spriteContentScale();
  rectInPixels_ = rect;
  rect_ = frameRectToPoints(rect);
  offsetInPixels_ = offset;
  offset_ = Vec2(offset.x / s, offset.y / s);
  originalSizeInPixels_ = originalSize;
  originalSize_ = Size(originalSize.width / s, originalSize.height / s);
  rotated_ = rotated;
  // Clears any anchor and centre from an earlier init, so hasAnchorPoint and hasCenterRect answer
  // false until new ones are set.
  anchorPoint_ = Vec2(kFrameNaN, kFrameNaN);
  centerRect_ = Rect(kFrameNaN, kFrameNaN, kFrameNaN, kFrameNaN);
  return true;
}

bool SpriteFrame::initWithTextureFilename(const std::string& filename, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize) {
  // Checked before anything is stored, so a missing file leaves the frame as it was.
  if (!FileUtils::getInstance()->isFileExist(filename)) return false;
  initWithTexture(nullptr, rect, rotated, offset, originalSize);
  textureFilename_ = filename;
  return true;
}

SpriteFrame* SpriteFrame::clone() const {
  auto* copy = new (std::nothrow) SpriteFrame();
  if (!copy) return nullptr;
  // Starts from the pixel values, so the copy's points are derived afresh at the current scale,
  // and the copy takes its own reference to the texture.
  copy->initWithTexture(texture_, rectInPixels_, rotated_, offsetInPixels_, originalSizeInPixels_);
  copy->polygon_ = polygon_;
  copy->autorelease();
  return copy;
}

Texture2D* SpriteFrame::getTexture() {
  if (texture_) return texture_;
  if (textureFilename_.empty()) return nullptr;
  Director* director = Director::peekInstance();
  TextureCache* cache = director ? director->getTextureCache() : nullptr;
  // The result belongs to the cache and is not retained here; without a director or cache it is
  // null.
  return cache ? cache->addImage(textureFilename_) : nullptr;
}

void SpriteFrame::setTexture(Texture2D* texture) {
  // Setting the same texture again must change nothing, or the cap inset registered for this frame
  // would be lost.
  if (texture == texture_) return;
  if (texture) texture->retain();
  if (texture_) {
    // The old texture holds the inset under this frame's address, so it has to go before the
    // reference is given up.
    texture_->removeSpriteFrameCapInset(this);
    texture_->release();
  }
  texture_ = texture;
}

void SpriteFrame::setRect(const Rect& rect) {
  // Takes points and derives the pixels; setRectInPixels goes the other way. Use these setters so
  // that the two forms agree.
  rect_ = rect;
  rectInPixels_ = frameRectToPixels(rect);
}

void SpriteFrame::setRectInPixels(const Rect& rect) {
  rectInPixels_ = rect;
  rect_ = frameRectToPoints(rect);
}

void SpriteFrame::setOffset(const Vec2& offset) {
  const float s = spriteContentScale();
  offset_ = offset;
  offsetInPixels_ = Vec2(offset.x * s, offset.y * s);
}

void SpriteFrame::setOffsetInPixels(const Vec2& offset) {
  const float s = spriteContentScale();
  offsetInPixels_ = offset;
  offset_ = Vec2(offset.x / s, offset.y / s);
}

// Given in pixels but kept only in points.
void SpriteFrame::setCenterRectInPixels(const Rect& rect) { centerRect_ = frameRectToPoints(rect); }

bool SpriteFrame::hasCenterRect() const { return !std::isnan(centerRect_.origin.x); }

bool SpriteFrame::hasAnchorPoint() const { return !std::isnan(anchorPoint_.x); }

}  // namespace gx
