/*
 * Joins a particle simulation to the renderer that fits the archetype's particle type.
 * initWithArchetype has to come first, because it hands the archetype to the simulation and picks
 * the renderer that prepare and visit use. advance only passes time to the simulation; visit takes
 * that time out in steps, moves the renderer on after steps that succeed, and then draws once.
 */
#include "fx/FxParticleLayer.h"

#include <new>

#include "fx/FxEffect.h"
#include "fx/FxLayerArchetype.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxParticleRenderer.h"

namespace gx::fx {

ParticleLayer* ParticleLayer::create() {
  auto* layer = new (std::nothrow) ParticleLayer();
  if (!layer) return nullptr;
  layer->autorelease();
  return layer;
}

ParticleLayer::~ParticleLayer() = default;

void ParticleLayer::initWithArchetype(const LayerArchetype* record) {
  EmptyLayer::initWithArchetype(record);
  const auto* particleRecord = dynamic_cast<const ParticleLayerArchetype*>(record);
  const ParticleArchetype* archetype = particleRecord ? particleRecord->particleArchetype : nullptr;
  FxEffect* effect = getEffect();
  simulation_.init(archetype, effect ? effect->getMode() : 0);
  renderer_.reset();
  if (!archetype) return;
  switch (archetype->particleType) {
    case ParticleArchetype::kQuad:
    case ParticleArchetype::kCrossedQuads:
      renderer_.reset(new (std::nothrow) ParticleRendererPanel(*this));
      break;
    case ParticleArchetype::kMesh:
      renderer_.reset(new (std::nothrow) ParticleRendererModel(*this));
      break;
    default:
      break;  // an unknown type never simulates or draws
  }
  if (renderer_) renderer_->setup();
}

void ParticleLayer::prepare() {
  EmptyLayer::prepare();
  if (renderer_) renderer_->prepare();
}

void ParticleLayer::restart() { simulation_.restart(); }

void ParticleLayer::reset(int32_t, int32_t) { simulation_.reset(); }

void ParticleLayer::advance(float seconds, float) { simulation_.advance(seconds); }

void ParticleLayer::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  EmptyLayer::visit(renderer, parentTransform, parentFlags);
  if (!isVisible()) return;
  const Mat4& modelView = getModelViewTransform();
  const ParticleArchetype* archetype = simulation_.archetype();
  const bool individual = archetype && archetype->useIndividualPos;
  FxEffect* effect = getEffect();
  if (individual) {
    // Particles are born where the layer is but live in the target's space, so
    // they stay behind when the layer moves.
    Node* target = effect ? effect->getTarget() : nullptr;
    Node* space = target ? target : static_cast<Node*>(effect);
    targetWorldMatrix_ = space ? space->getNodeToWorldTransform() : Mat4();
    // Takes layer space to world space and then into the target's space. Drawing multiplies by
    // targetWorldMatrix_ again, so a particle that has not moved keeps its place relative to the
    // target, even after the layer itself has gone elsewhere.
    emitMatrix_ = targetWorldMatrix_.getInversed() * modelView;
  }
  const bool attached = effect && effect->isAttachedToModel();
  for (float dt; (dt = simulation_.nextStep()) > 0.0f;) {
    // An inactive layer still goes through the loop, so its waiting steps are used up instead of
    // piling up until it becomes active.
    if (!isActive() || !renderer_) continue;
    if (simulation_.step(dt, emitMatrix_, attached)) renderer_->update(dt);
  }
  if (renderer_) renderer_->draw(renderer, individual ? targetWorldMatrix_ : modelView, 0);
}

}  // namespace gx::fx
