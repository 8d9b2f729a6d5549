// A single textured quad of an effect, in the layer's xz plane or facing the camera.
#include <algorithm>
#include <cstring>

#include "base/Vec3.h"
#include "fx/FxEffect.h"
#include "fx/FxGeometry.h"
#include "fx/FxGeometryShapes.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxMotion.h"

namespace gx::fx {

namespace {

// Any alpha below this makes draw() submit nothing; a quad at exactly 0.01 is still drawn.
constexpr float kPlaneInvisibleAlpha = 0.01f;

void fxPlaneColour(EffectVertex* quad, float r, float g, float b, float a) {
  for (int i = 0; i < 4; ++i) {
    quad[i].colour[0] = r;
    quad[i].colour[1] = g;
    quad[i].colour[2] = b;
    quad[i].colour[3] = a;
  }
}

}  // namespace

// Claims one quad in the batch buffer for the material's vboType. buffer_ is assigned only when
// the reservation succeeds, and prepare() and draw() return at once while it is null.
void GeometryPlane::setup() {
  // A plane whose material alpha is 0 stays hidden until a motion raises it.
  alpha_ = std::max(getArchetype().material.alpha, 0.0f);
  cornersDirty_ = true;
  quad_ = localQuad_.vertices;
  FxEffect* effect = getOwner().getEffect();
  if (!effect || !effect->getBatchRenderer()) return;
  QuadBatchBuffer* buffer = effect->getBatchRenderer()->getQuadBuffer(getArchetype().material.vboType);
  if (buffer->reserve(1, &quadIndex_)) buffer_ = buffer;
}

// Needs the quadIndex_ that setup() reserved. A material the buffer refuses drops buffer_, which
// silences every later draw().
void GeometryPlane::prepare() {
  if (!buffer_) return;
  const MaterialArchetype& material = getArchetype().material;
  if (!buffer_->setMaterial(&material)) {
    buffer_ = nullptr;
    return;
  }
  // An exclusive buffer is written in place, at four vertices per quad, so quad 3 asks for offset
  // 12. Otherwise the vertices are kept in localQuad_ and appended on each visible draw.
  EffectVertex* inBuffer = buffer_->isExclusive() ? buffer_->getVertexData(4 * quadIndex_) : nullptr;
  quad_ = inBuffer ? inBuffer : localQuad_.vertices;
  buildTextureTransform(uvTransform_, material, nullptr);
  buildMaskTransform(maskTransform_, material, nullptr);
  // Must come last: it writes through quad_ and reads both transforms set above.
  reset();
}

void GeometryPlane::reset() {
  writeTexCoords();
  writeMaskCoords();
  const float* c = getArchetype().material.color;
  fxPlaneColour(quad_, c[0], c[1], c[2], c[3]);
}

void GeometryPlane::writeTexCoords() {
  float uv[4][2];
  planeTexCoords(uvTransform_, uv);
  for (int i = 0; i < 4; ++i) std::memcpy(quad_[i].texCoord, uv[i], sizeof uv[i]);
}

void GeometryPlane::writeMaskCoords() {
  float uv[4][2];
  planeTexCoords(maskTransform_, uv);
  for (int i = 0; i < 4; ++i) std::memcpy(quad_[i].maskCoord, uv[i], sizeof uv[i]);
}

void GeometryPlane::draw(Renderer*, const Mat4& transform, uint32_t flags) {
  if (!buffer_) return;
  const GeometryLayerArchetype& record = getArchetype();
  const MaterialArchetype& material = record.material;
  AnimatedValues& animated = getOwner().animatedValues();
  const bool moved = (flags & 3u) != 0;
  bool changed = false;
  if (animated.alphaDirty) {
    animated.alphaDirty = false;
    const float a = std::max(material.alpha + animated.alpha, 0.0f);
    // RGB is premultiplied by alpha: offset 1, bright 2 and alpha 0.5 give RGB 1.0 with alpha 0.5.
    fxPlaneColour(quad_, material.colorOffset[0] * material.bright * a, material.colorOffset[1] * material.bright * a,
                  material.colorOffset[2] * material.bright * a, a);
    alpha_ = a;
    changed = true;
  }
  if (alpha_ < kPlaneInvisibleAlpha) {
    // The move is flagged for this draw only, so it is remembered here; otherwise the plane would
    // reappear at its old place. The uv and mask flags and pendingTime_ also stay set for the next
    // visible draw.
    if (moved) cornersDirty_ = true;
    if (buffer_->isExclusive()) buffer_->setQuadCount(0);
    return;
  }
  if (cornersDirty_ || moved) {
    cornersDirty_ = false;
    Vec3 corners[4];
    placePlaneCorners(transform, record.width, record.length, record.isTowardsCamera, corners);
    for (int i = 0; i < 4; ++i) {
      quad_[i].position[0] = corners[i].x;
      quad_[i].position[1] = corners[i].y;
      quad_[i].position[2] = corners[i].z;
    }
    ++cornerUpdates_;
    changed = true;
  }
  bool rebuilt = false;
  if (animated.uvDirty) {
    animated.uvDirty = false;
    buildTextureTransform(uvTransform_, material, &animated);
    rebuilt = true;
  }
  // When a rebuild and a scroll fall in the same draw, the coordinates are written once, after
  // both.
  if (uvTransform_.scrolls && pendingTime_ > 0.0f) {
    fx::advance(uvTransform_, pendingTime_);
    writeTexCoords();
    changed = true;
  } else if (rebuilt) {
    writeTexCoords();
    changed = true;
  }
  if (animated.maskDirty) {
    animated.maskDirty = false;
    buildMaskTransform(maskTransform_, material, &animated);
    writeMaskCoords();
    changed = true;
  }
  // Vertices written in place only need an upload when something changed, whereas the local quad
  // has to be appended on every draw.
  if (buffer_->isExclusive() && quad_ != localQuad_.vertices) {
    if (changed) buffer_->markDirty();
    buffer_->setQuadCount(1);
  } else {
    buffer_->appendQuads(&localQuad_, 1);
  }
  pendingTime_ = 0;
}

}  // namespace gx::fx
