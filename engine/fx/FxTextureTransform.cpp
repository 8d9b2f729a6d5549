/*
 * Reduces a material's scale, rotation, offset and scrolling to an origin and two axes. The two
 * build functions fill in the fields and end in rebuildTextureTransform, which sends three corners
 * of the unit square through fxTransformPoint and takes their differences. advance only adds time
 * and rebuilds, so it relies on an earlier build for the sine, cosine and texture size.
 */
#include "fx/FxTextureTransform.h"

#include <cmath>

#include "base/Director.h"
#include "base/MissingResourceReporter.h"
#include "fx/FxEffect.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxMotion.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace gx::fx {

namespace {

Vec2 fxTransformMul(const Vec2& a, const Vec2& b) { return Vec2(a.x * b.x, a.y * b.y); }

Vec2 fxTransformRotate(const TextureTransform& t, const Vec2& p) {
  return Vec2(t.cosAngle * p.x - t.sinAngle * p.y, t.sinAngle * p.x + t.cosAngle * p.y);
}

// Where a point of the unit square lands.
Vec2 fxTransformPoint(const TextureTransform& t, float u, float v) {
  const Vec2 centre(0.5f, 0.5f);
  const Vec2 q(u - 0.5f, v - 0.5f);
  // With offsetFirst the scale works about the centre and the offset is rotated too; otherwise
  // scale and offset come last, about the corner. Unrotated, with factor 1, scale 2 and offset
  // 0.1, a coordinate of 1 lands at 1.6 in the first case and 2.1 in the second.
  if (t.offsetFirst) {
    return fxTransformMul(fxTransformRotate(t, fxTransformMul(q, t.scale) + t.offset), t.factor) + centre;
  }
  return fxTransformMul(fxTransformMul(fxTransformRotate(t, q), t.factor) + centre, t.scale) + t.offset;
}

// Drops whole repeats but keeps the sign: 7.5 gives 0.5 and -1.25 gives -0.25. The scroll
// therefore stays below one repeat however long the effect runs.
float fxTransformFraction(float value) { return value - std::trunc(value); }

}  // namespace

void rebuildTextureTransform(TextureTransform& t) {
  const Vec2 scroll(fxTransformFraction(t.elapsed * t.scrollSpeed.y * 15.0f / t.textureSize.x),
                    fxTransformFraction(t.elapsed * t.scrollSpeed.x * 15.0f / t.textureSize.y));
  // The origin is the image of (0, 1) and vAxis points towards (0, 0), so v is flipped: an
  // untouched transform maps (0, 0) to (0, 1).
  const Vec2 a = fxTransformPoint(t, 0, 1);
  const Vec2 b = fxTransformPoint(t, 1, 1);
  const Vec2 c = fxTransformPoint(t, 0, 0);
  t.uAxis = b - a;
  t.vAxis = c - a;
  t.origin = a + scroll;
}

Vec2 effectTextureSize(const std::string& path) {
  if (path.empty()) return Vec2(256, 256);
  if (MissingResourceReporter* reporter = MissingResourceReporter::get()) {
    Size listed;
    if (reporter->getImageSizeCheck(path, listed) && listed.width > 0 && listed.height > 0) {
      return Vec2(listed.width, listed.height);
    }
  }
  if (Director* director = Director::peekInstance()) {
    if (TextureCache* cache = director->getTextureCache()) {
      Texture2D* texture = cache->addImage(path);
      // The size ends up as a divisor in the scroll, so a side of 0 or the default texture leads
      // to the fallback.
      if (texture && !texture->isDefaultTexture() && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        return Vec2(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
      }
    }
  }
  return Vec2(256, 256);
}

void buildTextureTransform(TextureTransform& t, const MaterialArchetype& material, const AnimatedValues* animated) {
  t.scale = Vec2(material.uvScaleX, material.uvScaleY);
  if (animated) {
    // Adding 1 makes an animated 0 neutral, and an animated 1 gives a factor of 0.5. The value
    // must not be -1.
    t.factor = Vec2(1.0f / (animated->uvScaleX + 1.0f), 1.0f / (animated->uvScaleY + 1.0f));
    t.angle = material.uvRotate + animated->uvRotation;
    t.offset = Vec2(material.uvOffsetX + animated->u, material.uvOffsetY + animated->v);
  } else {
    t.factor = Vec2(1, 1);
    t.angle = material.uvRotate;
    t.offset = Vec2(material.uvOffsetX, material.uvOffsetY);
    // An animated rebuild leaves the elapsed time alone, or the scroll would jump back whenever
    // the values change.
    t.elapsed = 0;
  }
  t.cosAngle = std::cos(t.angle);
  t.sinAngle = std::sin(t.angle);
  t.offsetFirst = false;
  t.scrollSpeed = Vec2(material.uSpeed, material.vSpeed);
  t.textureSize = effectTextureSize(material.texture);
  t.scrolls = material.uSpeed != 0 || material.vSpeed != 0;
  rebuildTextureTransform(t);
}

void buildMaskTransform(TextureTransform& t, const MaterialArchetype& material, const AnimatedValues* animated) {
  if (animated) {
    t.scale = Vec2(1.0f / (animated->maskUVScaleX + 1.0f), 1.0f / (animated->maskUVScaleY + 1.0f));
    t.angle = material.maskRotation + animated->maskUVRotation;
    t.offset = Vec2(material.maskU + animated->maskU, animated->maskV - material.maskV);
  } else {
    t.scale = Vec2(1, 1);
    t.angle = material.maskRotation;
    t.offset = Vec2(material.maskU, -material.maskV);
  }
  t.factor = Vec2(1, 1);
  t.cosAngle = std::cos(t.angle);
  t.sinAngle = std::sin(t.angle);
  t.scrollSpeed = Vec2(0, 0);
  // With no speed the scroll is 0 anyway; the size only has to be nonzero for the division.
  t.textureSize = Vec2(1, 1);
  t.scrolls = false;
  t.elapsed = 0;
  t.offsetFirst = FxEffect::getMaskTransformMode();
  rebuildTextureTransform(t);
}

void advance(TextureTransform& t, float dt) {
  t.elapsed += dt;
  rebuildTextureTransform(t);
}

}  // namespace gx::fx
