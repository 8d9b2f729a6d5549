/*
 * Turns a texture, a rectangle, a sprite frame or a polygon into the vertices, texture coordinates
 * and colours of a drawable node. The initialisers funnel into initWithTexture, which resets the
 * state, sets the texture and then the rectangle; frames and polygons are applied on top of that.
 * Changes of size, rectangle or stretch recompute the stretch factor first and then rebuild the
 * geometry, which reads it. The render mode decides where results go: a quad or nine slices are
 * rebuilt, polygon vertices are edited in place, and a batched sprite is marked dirty or writes
 * its colours to the shared atlas.
 */
#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "base/StringUtils.h"
#include "platform/FileUtils.h"
#include "platform/MissingFileLog.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureAtlas.h"
#include "renderer/TextureCache.h"
#include "scene/Animation.h"
#include "scene/AnimationCache.h"
#include "scene/SpriteBatchNode.h"
#include "scene/SpriteFrame.h"
#include "scene/SpriteFrameCache.h"

namespace gx {
namespace {

// Cache key of the 2x2 image that stands in when a sprite is given no texture.
const char kSpriteWhiteImageKey[] = "/gx_2x2_white_image";

// Takes ownership of the new sprite: a successful init hands it to the autorelease pool, a failed
// one deletes it. A failed allocation arrives as null, skips init and comes back as null.
template <typename Init>
Sprite* makeSprite(Sprite* sprite, Init init) {
  if (sprite && init(sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

// Null when no director exists; the callers then go on as if the texture could not be loaded.
TextureCache* spriteTextureCache() {
  Director* director = Director::peekInstance();
  return director ? director->getTextureCache() : nullptr;
}

// An empty sprite divides 0 by 0, which gives NaN; that becomes 0 here, and so do negative
// factors.
float spriteStretchComponent(float value) { return std::isnan(value) ? 0.0f : std::max(value, 0.0f); }

// The placeholder stands in for an image that is not there (or not yet: the game
// downloads missing images); a script author still wants to hear about it.
void spriteNoteMissingFile(Texture2D* texture, const std::string& filename) {
  if (texture->isDefaultTexture() && !FileUtils::getInstance()->isFileExist(filename)) {
    logMissingFile("Sprite", filename);
  }
}

}  // namespace


Sprite* Sprite::create() { return makeSprite(new (std::nothrow) Sprite(), [](Sprite* s) { return s->init(); }); }
Sprite* Sprite::create(const std::string& filename) {
  return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(filename); });
}
Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
  return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithFile(filename, rect); });
}
Sprite* Sprite::create(const PolygonInfo& info) {
  return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithPolygon(info); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* spriteFrame) {
  // A frame name that finds nothing also ends here, before a sprite is allocated.
  if (!spriteFrame) return nullptr;
  return makeSprite(new (std::nothrow) Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(spriteFrame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& spriteFrameName) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName));
}

Sprite::Sprite() = default;

Sprite::~Sprite() {
  if (missingListener_) {
    // Peeks at the director, which may already be gone when the sprite is destroyed; the sprite's
    // own reference to the listener is released either way.
    if (Director* director = Director::peekInstance())
      if (EventDispatcher* dispatcher = director->getEventDispatcher()) dispatcher->removeEventListener(missingListener_);
    missingListener_->release();
    missingListener_ = nullptr;
  }
  freeNineSliceBuffers();
  if (texture_) texture_->release();
  if (spriteFrame_) spriteFrame_->release();
}

// ---- initialisers ----

bool Sprite::init() {
  initWithTexture(nullptr, Rect::ZERO);
  return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
  const Rect rect = texture ? Rect(Vec2(), texture->getContentSize()) : Rect::ZERO;
  return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

// Puts the sprite back to its defaults before applying the texture and rectangle. The texture goes
// first, because texture coordinates are divided by its pixel size and are not filled in without
// one. The dirty flags are cleared during the setup and raised at the end, so the first update
// treats everything as changed.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  const bool result = Node::init();
  if (result) {
    batchNode_ = nullptr;
    recursiveDirty_ = false;
    setDirty(false);
    opacityModifyRGB_ = true;
    flippedX_ = flippedY_ = false;
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    offsetPosition_ = Vec2();
    quad_ = TexturedQuad{};
    const Color4B white(255, 255, 255, 255);
    quad_.bl.colors = quad_.br.colors = quad_.tl.colors = quad_.tr.colors = white;
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    setBatchNode(nullptr);
  }
  recursiveDirty_ = true;
  setDirty(true);
  return result;
}

// With the placeholder loaded, a non-zero missingSize_ replaces the placeholder's own size, so the
// sprite keeps the size expected of the real image.
Size Sprite::textureSizeForWholeImage(Texture2D* texture) const {
  if (texture->isDefaultTexture() && !missingSize_.equals(Size())) return missingSize_;
  return texture->getContentSize();
}

bool Sprite::initWithFile(const std::string& filename) {
  if (filename.empty()) return false;
  // Recorded before loading, so the name is kept even when the load fails. Type 0 marks an image
  // file and type 1 a sprite frame name.
  fileName_ = filename;
  fileType_ = 0;
  TextureCache* cache = spriteTextureCache();
  Texture2D* texture = cache ? cache->addImage(filename) : nullptr;
  if (!texture) return false;
  spriteNoteMissingFile(texture, filename);
  checkMissing(texture, filename);
  return initWithTexture(texture, Rect(Vec2(), textureSizeForWholeImage(texture)));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
  if (filename.empty()) return false;
  fileName_ = filename;
  fileType_ = 0;
  TextureCache* cache = spriteTextureCache();
  Texture2D* texture = cache ? cache->addImage(filename) : nullptr;
  if (!texture) return false;
  spriteNoteMissingFile(texture, filename);
  checkMissing(texture, filename);
  return initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrameName(const std::string& spriteFrameName) {
  if (spriteFrameName.empty()) return false;
  fileName_ = spriteFrameName;
  fileType_ = 1;
  return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* spriteFrame) {
  if (!spriteFrame) return false;
  // This first pass takes the trimmed rectangle as the full size; setSpriteFrame then puts in the
  // frame's original size and offset.
  const bool result = initWithTexture(spriteFrame->getTexture(), spriteFrame->getRect(), spriteFrame->isRotated());
  setSpriteFrame(spriteFrame);
  return result;
}

bool Sprite::initWithPolygon(const PolygonInfo& info) {
  TextureCache* cache = spriteTextureCache();
  Texture2D* texture = cache ? cache->addImage(info.getFilename()) : nullptr;
  if (!texture || !initWithTexture(texture)) return false;
  // Set after initWithTexture, whose rebuild points polyInfo_ at the sprite's own quad.
  polyInfo_ = info;
  renderMode_ = RenderMode::POLYGON;
  const float s = spriteContentScale();
  // The polygon's rectangle is in pixels and the content size in points: 200 pixels at scale 2
  // give 100. The Node version is called directly, which avoids the stretch and rebuild work of
  // the override.
  Node::setContentSize(Size(info.getRect().size.width / s, info.getRect().size.height / s));
  return true;
}

// ---- texture and rectangle ----

void Sprite::setTexture(const std::string& filename) {
  TextureCache* cache = spriteTextureCache();
  Texture2D* texture = cache ? cache->addImage(filename) : nullptr;
  if (texture) checkMissing(texture, filename);
  setTexture(texture);
  // The offset belonged to an earlier frame. It is cleared before setTextureRect, which places the
  // quad with it.
  unflippedOffsetPositionFromCenter_ = Vec2();
  setTextureRect(texture ? Rect(Vec2(), textureSizeForWholeImage(texture)) : Rect::ZERO);
}

void Sprite::setTexture(Texture2D* texture) {
  // Gives the sprite a default program the first time; a program state already set is kept.
  if (!programState_)
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionTextureColorNoMVP, texture));
  if (!texture) {
    TextureCache* cache = spriteTextureCache();
    // Built on first need and then found under its key, so sprites without a texture share one
    // cache entry.
    texture = cache ? cache->getTextureForKey(kSpriteWhiteImageKey) : nullptr;
    if (!texture && cache) {
      static const unsigned char kWhiteImagePixels[16] = {};
      auto* image = new (std::nothrow) Image();
      if (image && image->initWithRawData(kWhiteImagePixels, sizeof kWhiteImagePixels, 2, 2, 8, false))
        texture = cache->addImage(image, kSpriteWhiteImageKey);
      if (image) image->release();
    }
  }
  // A batched sprite leaves texture_ alone, since its coordinates come from the atlas texture.
  // Otherwise the new texture is retained before the old one is released, and the blend function
  // is chosen again to match its alpha.
  if (renderMode_ != RenderMode::QUAD_BATCHNODE && texture != texture_) {
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    refreshBlendFunc();
  }
  updateShader();
  EffectBase::setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The order matters: the sizes and rectangle feed the stretch factor, and all of them feed the
// geometry. Content size and original size are equal afterwards, so an earlier stretch is dropped.
// The Node setter is used because the override would rebuild from half-updated values.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  rectRotated_ = rotated;
  Node::setContentSize(untrimmedSize);
  originalContentSize_ = untrimmedSize;
  setVertexRect(rect);
  recomputeStretchFactor();
  rebuildGeometry();
}

void Sprite::setContentSize(const Size& size) {
  if (size.equals(contentSize_)) return;
  Node::setContentSize(size);
  recomputeStretchFactor();
  rebuildGeometry();
}

void Sprite::setStretchEnabled(bool enabled) {
  if (enabled == stretchEnabled_) return;
  // Turning stretch off also returns the centre to the whole image, which ends nine-slice scaling.
  if (!enabled) setCenterRectNormalized(Rect(0, 0, 1, 1));
  stretchEnabled_ = enabled;
  recomputeStretchFactor();
  rebuildGeometry();
}

// For a plain quad the factor is content size over original size: 200 over 100 gives 2. For nine
// slices it applies to the centre alone, after the trimmed margin and the fixed borders are taken
// off. An untrimmed width of 100 with a centre from 0.25 to 0.75, shown at 200, gives (200 - 25 -
// 25) / 50 = 3. Other modes leave the factor as it was.
void Sprite::recomputeStretchFactor() {
  const Size& s = contentSize_;
  const Size& u = originalContentSize_;
  if (renderMode_ == RenderMode::QUAD) {
    stretchFactor_ = Vec2(spriteStretchComponent(s.width / u.width), spriteStretchComponent(s.height / u.height));
  } else if (renderMode_ == RenderMode::SLICE9) {
    const Rect& c = centerRectNormalized_;
    const Size& r = rect_.size;
    const float x = (s.width - (u.width - r.width) - r.width * c.origin.x - r.width * (1 - c.origin.x - c.size.width)) /
                    (r.width * c.size.width);
    const float y =
        (s.height - (u.height - r.height) - r.height * c.origin.y - r.height * (1 - c.origin.y - c.size.height)) /
        (r.height * c.size.height);
    stretchFactor_ = Vec2(spriteStretchComponent(x), spriteStretchComponent(y));
  }
}

void Sprite::rebuildGeometry() {
  // Counts calls, including those in polygon mode, where nothing is rebuilt.
  ++geometryBuilds_;
  if (renderMode_ == RenderMode::QUAD || renderMode_ == RenderMode::QUAD_BATCHNODE) {
    const Size& r = rect_.size;
    // With stretch on, the rectangle grows by the factor. With it off, the image keeps its size
    // and is centred: a content width of 120 over an original 100 moves it by 10.
    const Rect vertexRect =
        stretchEnabled_
            ? Rect(0, 0, r.width * stretchFactor_.x, r.height * stretchFactor_.y)
            : Rect((contentSize_.width - originalContentSize_.width) / 2,
                   (contentSize_.height - originalContentSize_.height) / 2, r.width, r.height);
    fillQuadTexCoords(rect_, &quad_);
    fillQuadVertices(vertexRect, &quad_);
    // Points the triangles at quad_, so drawing and colouring go through the same four vertices.
    polyInfo_.pointAtQuad(&quad_);
  } else if (renderMode_ == RenderMode::SLICE9) {
    updatePoly();
  }
}

// Converts the rectangle from points to pixels and then to fractions of the texture. Without a
// texture the old coordinates stay, as there is no size to divide by.
void Sprite::fillQuadTexCoords(const Rect& rectInPoints, TexturedQuad* outQuad) const {
  Texture2D* texture = renderMode_ == RenderMode::QUAD_BATCHNODE && textureAtlas_ ? textureAtlas_->getTexture()
                                                                                   : texture_;
  if (!texture) return;
  const float s = spriteContentScale();
  const Rect rect(rectInPoints.origin.x * s, rectInPoints.origin.y * s, rectInPoints.size.width * s,
                  rectInPoints.size.height * s);
  const float pw = static_cast<float>(texture->getPixelsWide());
  const float ph = static_cast<float>(texture->getPixelsHigh());
  float left = rect.origin.x / pw, top = rect.origin.y / ph, right, bottom;
  // A rotated frame lies on its side in the texture, so its width runs down and its height across:
  // a 30 by 10 frame covers 10 by 30 there. For the same reason a horizontal flip swaps top and
  // bottom here.
  if (rectRotated_) {
    right = (rect.origin.x + rect.size.height) / pw;
    bottom = (rect.origin.y + rect.size.width) / ph;
    if (flippedY_) std::swap(left, right);
    if (flippedX_) std::swap(top, bottom);
  } else {
    right = (rect.origin.x + rect.size.width) / pw;
    bottom = (rect.origin.y + rect.size.height) / ph;
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(top, bottom);
  }
  const Rect& actual = texture->getActualTextureRect();
  const float aw = actual.size.width * s, ah = actual.size.height * s;
  // Rebases the fractions from the full pixel size to the actual texture rectangle. Pixel 64 of
  // 256 is 0.25; with an actual width of 128 it becomes 0.25 * 256 / 128 = 0.5. A zero size skips
  // this and so avoids dividing by it.
  if (aw != 0 && ah != 0) {
    left *= pw / aw;
    right *= pw / aw;
    top *= ph / ah;
    bottom *= ph / ah;
  }
  if (rectRotated_) {
    // Undoes the quarter turn: the sprite's top edge runs down the right side of the stored image,
    // from its top to its bottom.
    outQuad->bl.texCoords = {left, top};
    outQuad->br.texCoords = {left, bottom};
    outQuad->tl.texCoords = {right, top};
    outQuad->tr.texCoords = {right, bottom};
  } else {
    outQuad->bl.texCoords = {left, bottom};
    outQuad->br.texCoords = {right, bottom};
    outQuad->tl.texCoords = {left, top};
    outQuad->tr.texCoords = {right, top};
  }
}

void Sprite::fillQuadVertices(const Rect& rect, TexturedQuad* outQuad) {
  Vec2 relative = unflippedOffsetPositionFromCenter_;
  // Trimming may be uneven, so a flip mirrors the offset as well. For 80 of 100 points kept and an
  // offset of 5, the left edge is at 5 + 10 = 15, and flipped at -5 + 10 = 5.
  if (flippedX_) relative.x = -relative.x;
  if (flippedY_) relative.y = -relative.y;
  offsetPosition_ = Vec2(relative.x + (originalContentSize_.width - rect_.size.width) / 2,
                         relative.y + (originalContentSize_.height - rect_.size.height) / 2);
  // In a batch the offset is still updated, but the vertices are left for the update that the
  // dirty flag asks for.
  if (renderMode_ == RenderMode::QUAD_BATCHNODE) {
    setDirty(true);
    return;
  }
  // The trimmed margin scales along with the image: an offset of 15 at factor 2 becomes 30.
  if (renderMode_ == RenderMode::QUAD)
    offsetPosition_ = Vec2(offsetPosition_.x * stretchFactor_.x, offsetPosition_.y * stretchFactor_.y);
  const float x1 = offsetPosition_.x + rect.origin.x, y1 = offsetPosition_.y + rect.origin.y;
  const float x2 = x1 + rect.size.width, y2 = y1 + rect.size.height;
  outQuad->bl.vertices = Vec3(x1, y1, 0);
  outQuad->br.vertices = Vec3(x2, y1, 0);
  outQuad->tl.vertices = Vec3(x1, y2, 0);
  outQuad->tr.vertices = Vec3(x2, y2, 0);
}

// Leaves the content size as it is; initWithPolygon sets that itself.
void Sprite::setPolygonInfo(const PolygonInfo& info) {
  polyInfo_ = info;
  renderMode_ = RenderMode::POLYGON;
}

// ---- frames ----

void Sprite::setSpriteFrame(const std::string& spriteFrameName) {
  if (spriteFrameName.empty()) return;
  setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName));
}

// Null is ignored, so a name that finds no frame keeps the current one. The same frame passed
// again skips the reference counting but still has its rectangle, offset and polygon applied anew.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  if (frame != spriteFrame_) {
    frame->retain();
    if (spriteFrame_) spriteFrame_->release();
    spriteFrame_ = frame;
  }
  // Set before setTextureRect, which reads the offset when it places the vertices.
  unflippedOffsetPositionFromCenter_ = frame->getOffset();
  Texture2D* texture = frame->getTexture();
  if (texture != texture_) setTexture(texture);
  rectRotated_ = frame->isRotated();
  setTextureRect(frame->getRect(), rectRotated_, frame->getOriginalSize());
  // Done after setTextureRect, because mirroring needs the new content size. Polygon flips and
  // colours live in the vertices themselves, so a replaced polygon has to receive the sprite's
  // current ones.
  if (frame->hasPolygonInfo()) {
    polyInfo_ = frame->getPolygonInfo();
    renderMode_ = RenderMode::POLYGON;
    if (flippedX_) applyFlipX();
    if (flippedY_) applyFlipY();
    applyDisplayedColor();
  }
  // A frame without its own anchor or centre leaves the sprite's present ones in place.
  if (frame->hasAnchorPoint()) setAnchorPoint(frame->getAnchorPoint());
  if (frame->hasCenterRect()) setCenterRect(frame->getCenterRect());
}

SpriteFrame* Sprite::getSpriteFrame() const {
  if (spriteFrame_) return spriteFrame_;
  const float s = spriteContentScale();
  // Built from the current state, with points turned back into pixels, when no frame was set. The
  // result is not stored, so a later call builds another.
  return SpriteFrame::createWithTexture(
      texture_, Rect(rect_.origin.x * s, rect_.origin.y * s, rect_.size.width * s, rect_.size.height * s),
      rectRotated_, Vec2(unflippedOffsetPositionFromCenter_.x * s, unflippedOffsetPositionFromCenter_.y * s),
      Size(originalContentSize_.width * s, originalContentSize_.height * s));
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  if (!frame) return false;
  Texture2D* texture = frame->getTexture();
  // Textures are matched by their GL name rather than by pointer.
  return frame->getRect().equals(rect_) && texture && texture_ && texture->getName() == texture_->getName() &&
         frame->getOffset() == unflippedOffsetPositionFromCenter_;
}

void Sprite::setDisplayFrameWithAnimationName(const std::string& animationName, ssize_t frameIndex) {
  if (animationName.empty()) return;
  Animation* animation = AnimationCache::getInstance()->getAnimation(animationName);
  if (!animation) {
    log("Sprite: no animation named '%s'", animationName.c_str());
    return;
  }
  const auto& frames = animation->getFrames();
  // The negative test comes first, since the cast to an unsigned type would turn -1 into a huge
  // index.
  if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= frames.size()) {
    log("Sprite: animation '%s' has no frame %zd", animationName.c_str(), frameIndex);
    return;
  }
  setSpriteFrame(frames[static_cast<size_t>(frameIndex)]->getSpriteFrame());
}

// ---- flips and colour ----

void Sprite::setFlippedX(bool flippedX) {
  // The early return matters for polygons: their vertices are mirrored in place, so applying the
  // same flip twice would undo it.
  if (flippedX_ == flippedX) return;
  flippedX_ = flippedX;
  applyFlipX();
}

void Sprite::setFlippedY(bool flippedY) {
  if (flippedY_ == flippedY) return;
  flippedY_ = flippedY;
  applyFlipY();
}

void Sprite::applyFlipX() {
  if (renderMode_ == RenderMode::QUAD_BATCHNODE) {
    setDirty(true);
  } else if (renderMode_ == RenderMode::POLYGON) {
    // Each vertex is mirrored within the content width: x = 10 in a width of 100 becomes 90.
    for (int i = 0; i < polyInfo_.triangles.vertCount; ++i)
      polyInfo_.triangles.verts[i].vertices.x = contentSize_.width - polyInfo_.triangles.verts[i].vertices.x;
  } else {
    // The rebuild reads the flip flags, so nothing has to be mirrored here.
    rebuildGeometry();
  }
}

void Sprite::applyFlipY() {
  if (renderMode_ == RenderMode::QUAD_BATCHNODE) {
    setDirty(true);
  } else if (renderMode_ == RenderMode::POLYGON) {
    for (int i = 0; i < polyInfo_.triangles.vertCount; ++i)
      polyInfo_.triangles.verts[i].vertices.y = contentSize_.height - polyInfo_.triangles.verts[i].vertices.y;
  } else {
    rebuildGeometry();
  }
}

void Sprite::setOpacityModifyRGB(bool modify) {
  if (opacityModifyRGB_ == modify) return;
  opacityModifyRGB_ = modify;
  // The stored colours depend on this flag, so they are worked out again when it changes.
  applyDisplayedColor();
}

// Keeps blending and colouring in step: a premultiplied texture needs vertex colours already
// scaled by opacity, any other needs them unscaled. No texture counts as not premultiplied.
void Sprite::refreshBlendFunc() {
  if (texture_ && texture_->hasPremultipliedAlpha()) {
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    setOpacityModifyRGB(true);
  } else {
    blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setOpacityModifyRGB(false);
  }
}

void Sprite::applyDisplayedColor() {
  Color4B colour(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_);
  if (opacityModifyRGB_) {
    // Scales by opacity and cuts off the fraction: 200 at opacity 128 is 200 * 128 / 255 = 100.39,
    // stored as 100.
    colour.r = static_cast<uint8_t>(colour.r * displayedOpacity_ / 255.0f);
    colour.g = static_cast<uint8_t>(colour.g * displayedOpacity_ / 255.0f);
    colour.b = static_cast<uint8_t>(colour.b * displayedOpacity_ / 255.0f);
  }
  // Covers polygon and slice vertices, which may lie outside quad_; the quad is coloured as well,
  // so it stays current in each mode.
  for (int i = 0; i < polyInfo_.triangles.vertCount; ++i) polyInfo_.triangles.verts[i].colors = colour;
  quad_.bl.colors = quad_.br.colors = quad_.tl.colors = quad_.tr.colors = colour;
  if (renderMode_ == RenderMode::QUAD_BATCHNODE && textureAtlas_) {
    // Without a slot in the atlas yet, the colour waits in quad_ for the next update.
    if (atlasIndex_ == INDEX_NOT_INITIALIZED) {
      setDirty(true);
    } else if (atlasIndex_ >= 0 && atlasIndex_ < textureAtlas_->getCapacity()) {  // scripts set any index
      TexturedQuad& q = textureAtlas_->getQuads()[atlasIndex_];
      q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = colour;
      // Raises the count to take in this slot: index 5 with 3 quads in use makes it 6. It is never
      // lowered here.
      if (textureAtlas_->getTotalQuads() < atlasIndex_ + 1) textureAtlas_->setTotalQuads(atlasIndex_ + 1);
      textureAtlas_->setDirty(true);
    }
  }
}

std::string Sprite::getDescription() const {
  GLuint name = 0;
  // A batched sprite reports the atlas texture's name, otherwise its own; 0 means there is no
  // texture.
  if (batchNode_ && textureAtlas_ && textureAtlas_->getTexture()) name = textureAtlas_->getTexture()->getName();
  else if (texture_) name = texture_->getName();
  return StringUtils::format("<Sprite | Tag = %d, TextureID = %d>", tag_, static_cast<int>(name));
}

}  // namespace gx
