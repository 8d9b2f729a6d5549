/*
 * Draws a layer's living particles, either as quads or as one model per particle. In both
 * renderers setup claims room in one of the effect's batch buffers, and a null buffer_ afterwards
 * means that nothing is drawn. The panel renderer also needs prepare before draw, to bind the
 * material and choose where vertices go: straight into the buffer's storage when it is exclusive,
 * otherwise into a private array that is appended. The model renderer creates its models during
 * draw, as the particle count grows.
 */
#include "fx/FxParticleRenderer.h"

#include <algorithm>

#include "base/Mat4.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxEffect.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxParticleLayer.h"
#include "fx/FxParticleModel.h"
#include "fx/FxParticleQuads.h"

namespace gx::fx {

namespace {

// A shared default record lets getMaterial return a reference even when the layer has no particle
// record, so callers need no null check. fxRendererNoArchetype does the same for archetypes.
const MaterialArchetype& fxRendererNoMaterial() {
  static const MaterialArchetype none;
  return none;
}

const ParticleArchetype& fxRendererNoArchetype() {
  static const ParticleArchetype none;
  return none;
}

}  // namespace

const ParticleArchetype& ParticleRenderer::getArchetype() const {
  const ParticleArchetype* archetype = owner_.getParticleArchetype();
  return archetype ? *archetype : fxRendererNoArchetype();
}

const MaterialArchetype& ParticleRenderer::getMaterial() const {
  const auto* record = dynamic_cast<const ParticleLayerArchetype*>(owner_.getLayerArchetype());
  return record ? record->material : fxRendererNoMaterial();
}

ParticleRendererPanel::ParticleRendererPanel(ParticleLayer& owner) : ParticleRenderer(owner) {}
ParticleRendererPanel::~ParticleRendererPanel() = default;

void ParticleRendererPanel::setup() {
  FxEffect* effect = getOwner().getEffect();
  const ParticleArchetype& archetype = getArchetype();
  if (!effect || !effect->getBatchRenderer() || archetype.poolSize < 1) return;
  QuadBatchBuffer* buffer = effect->getBatchRenderer()->getQuadBuffer(getMaterial().vboType);
  // Room is claimed for a full pool up front: 50 crossed-quad particles take 100 quads, which is
  // 400 vertices.
  const int32_t quads = archetype.poolSize * particleQuadsPerParticle(archetype);
  int32_t offset = 0;
  if (!buffer->reserve(quads, &offset)) return;  // refused with a log line: draw nothing
  buffer_ = buffer;
  reservedQuads_ = quads;
  bufferOffset_ = static_cast<uint32_t>(offset);
}

void ParticleRendererPanel::prepare() {
  if (!buffer_) return;
  const MaterialArchetype& material = getMaterial();
  // A refused material clears buffer_, which turns every later draw into a no-op.
  if (!buffer_->setMaterial(&material)) {
    buffer_ = nullptr;
    return;
  }
  if (buffer_->isExclusive()) {
    vertexData_ = buffer_->getVertexData(static_cast<int32_t>(bufferOffset_));
  } else {
    vertices_.resize(static_cast<size_t>(4 * reservedQuads_));
    vertexData_ = vertices_.data();
  }
  if (!vertexData_) {
    buffer_ = nullptr;
    return;
  }
  // No animated values are passed yet. The fill below writes coordinates for these starting maps,
  // so draw can leave them alone until a map changes.
  buildTextureTransform(textureTransform_, material, nullptr);
  buildMaskTransform(maskTransform_, material, nullptr);
  const Vec4 color(material.color[0], material.color[1], material.color[2], material.color[3]);
  fillParticleQuadCorners(vertexData_, reservedQuads_, color, textureTransform_, maskTransform_);
}

void ParticleRendererPanel::draw(Renderer*, const Mat4& transform, uint32_t) {
  if (!buffer_ || !vertexData_) return;
  ParticleLayer& layer = getOwner();
  const int32_t n = layer.liveParticleCount();
  const bool exclusive = buffer_->isExclusive();
  if (n == 0) {
    // An exclusive buffer keeps its quad count between frames, so without this the last particles
    // would stay on screen. A shared buffer simply gets nothing appended.
    if (exclusive) buffer_->setQuadCount(0);
    return;
  }
  const MaterialArchetype& material = getMaterial();
  AnimatedValues& animated = layer.animatedValues();
  if (animated.uvDirty) {
    animated.uvDirty = false;
    buildTextureTransform(textureTransform_, material, &animated);
    // The flag is not cleared after drawing. Slots unused in this frame still hold coordinates
    // from the old map and must be rewritten whenever particles reach them later.
    textureRewrite_ = true;
  }
  if (textureTransform_.scrolls && elapsed_ > 0.0f) {
    fx::advance(textureTransform_, elapsed_);
    textureRewrite_ = true;
  }
  if (animated.maskDirty) {
    animated.maskDirty = false;
    buildMaskTransform(maskTransform_, material, &animated);
    maskRewrite_ = true;
  }

  ParticleQuadStyle style;
  style.transform = transform;
  style.colorOffset = Vec4(material.colorOffset[0], material.colorOffset[1], material.colorOffset[2], 1);
  style.bright = material.bright;
  style.layerAlpha = std::max(material.alpha + animated.alpha, 0.0f);
  style.texture = textureTransform_;
  style.mask = maskTransform_;
  style.textureRewrite = textureRewrite_;
  style.maskRewrite = maskRewrite_;
  // Never more particles than the reserved room holds.
  const int32_t count = std::min(n, reservedQuads_ / particleQuadsPerParticle(getArchetype()));
  const int32_t written = writeParticleQuads(getArchetype(), style, layer.getParticles().data(), count, vertexData_);
  // The exclusive path has already written in place and only reports the count, even when it is 0
  // because all particles were too faint. The shared path hands over a copy, reading every four
  // vertices as one EffectQuad.
  if (exclusive) {
    if (written > 0) buffer_->markDirty();
    buffer_->setQuadCount(written);
  } else if (written > 0) {
    buffer_->appendQuads(reinterpret_cast<const EffectQuad*>(vertexData_), written);
  }
  // Keeps the same time from scrolling the texture twice. The early returns above leave elapsed_
  // untouched.
  elapsed_ = 0;
}

ParticleRendererModel::~ParticleRendererModel() {
  for (ParticleModel* model : models_) model->release();
}

void ParticleRendererModel::setup() {
  FxEffect* effect = getOwner().getEffect();
  const ParticleArchetype& archetype = getArchetype();
  if (!effect || !effect->getBatchRenderer()) return;
  buffer_ = effect->getBatchRenderer()->getCallbackBuffer(getMaterial().vboType);
  buffer_->addReserve(archetype.poolSize);
  // A negative pool size would turn into a huge number in the cast, hence the lower limit of 0.
  models_.reserve(static_cast<size_t>(std::max(archetype.poolSize, 0)));
}

void ParticleRendererModel::update(float dt) {
  for (ParticleModel* model : models_) model->advance(dt);
}

void ParticleRendererModel::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  ParticleLayer& layer = getOwner();
  const int32_t n = layer.liveParticleCount();
  if (n == 0 || !buffer_) return;
  // Models are made on demand and kept. If the count goes from 3 to 5, two are added; if it then
  // drops to 2, the other three wait for reuse. A model belongs to an index, not to a particular
  // particle.
  while (static_cast<int32_t>(models_.size()) < n) {
    ParticleModel* model = ParticleModel::create(&getArchetype(), &getMaterial(), buffer_, &layer.animatedValues());
    if (!model) break;
    // create returns an autoreleased model, so the list takes its own reference, which the
    // destructor gives back.
    model->retain();
    models_.push_back(model);
  }
  const std::vector<Particle>& particles = layer.getParticles();
  // When a model could not be allocated, the particles beyond the list are left out for this
  // frame, and the next draw tries again.
  const int32_t drawn = std::min(n, static_cast<int32_t>(models_.size()));
  for (int32_t i = 0; i < drawn; ++i) {
    models_[static_cast<size_t>(i)]->drawParticle(renderer, transform, flags, particles[static_cast<size_t>(i)]);
  }
}

}  // namespace gx::fx
