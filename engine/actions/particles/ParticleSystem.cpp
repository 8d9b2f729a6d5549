// Construction, capacity, life cycle, texture and blend function of the particle
// emitter; the simulation is in ParticleEmission.cpp.
#include "actions/particles/ParticleSystem.h"

#include <new>

#include "base/Log.h"
#include "renderer/Texture2D.h"

namespace gx {

namespace {

constexpr int kParticleUpdatePriority = 1;

}  // namespace

// The list is built on the first call, so it does not depend on the order in which static objects
// of different files are constructed. Callers get the list itself, not a copy.
Vector<ParticleSystem*>& ParticleSystem::getAllParticleSystems() {
  static Vector<ParticleSystem*> systems;
  return systems;
}

// A failed system was never handed to the autorelease pool, so it is deleted directly; delete also
// accepts the null of a failed allocation. On success the caller must retain the result to keep
// it.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto* system = new (std::nothrow) ParticleSystem();
  if (system && system->initWithFile(plistFile)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
  auto* system = new (std::nothrow) ParticleSystem();
  if (system && system->initWithTotalParticles(numberOfParticles)) {
    system->autorelease();
    return system;
  }
  delete system;
  return nullptr;
}

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
  particleData_.release();
  if (texture_) texture_->release();
}

bool ParticleSystem::init() { return initWithTotalParticles(150); }

// May be called again on a live system: the old arrays are released before new ones are made. A
// capacity of 0 is accepted by the range check.
bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
  if (numberOfParticles < 0) {
    log("ParticleSystem::initWithTotalParticles: negative capacity %d refused", numberOfParticles);
    return false;
  }
  totalParticles_ = numberOfParticles;
  particleData_.release();
  if (!particleData_.init(numberOfParticles)) {
    log("ParticleSystem::initWithTotalParticles: cannot allocate %d particles", numberOfParticles);
    return false;
  }
  allocatedParticles_ = numberOfParticles;
  particleCount_ = 0;
  // Under a batch node particle k starts at atlas slot k, so three particles get 0, 1 and 2.
  if (batchNode_) {
    for (int k = 0; k < numberOfParticles; ++k) particleData_.atlasIndex[k] = static_cast<uint32_t>(k);
  }
  // These assignments undo earlier choices of blend, mode and position type, so callers configure
  // the system after this call, as initWithDictionary() does.
  isActive_ = true;
  blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  positionType_ = PositionType::FREE;
  emitterMode_ = Mode::GRAVITY;
  autoRemoveOnFinish_ = false;
  overCapacityLogged_ = false;
  return true;
}

// Leaves particleCount_ alone, so particles already emitted are not removed here.
void ParticleSystem::stopSystem() {
  isActive_ = false;
  elapsed_ = duration_;
  emitCounter_ = 0;
}

// Ends the life of the living particles but does not lower particleCount_; entries past that count
// hold no living particle and are skipped.
void ParticleSystem::resetSystem() {
  isActive_ = true;
  elapsed_ = 0;
  for (int i = 0; i < particleCount_; ++i) particleData_.timeToLive[i] = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdateWithPriority(kParticleUpdatePriority);
  getAllParticleSystems().pushBack(this);
}

void ParticleSystem::onExit() {
  unscheduleUpdate();
  Node::onExit();
  getAllParticleSystems().eraseObject(this);
}

// Null is allowed and drops the held texture. A new texture can change the blend function, hence
// the refresh.
void ParticleSystem::setTexture(Texture2D* texture) {
  if (texture_ == texture) return;
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
  refreshBlendFunc();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blendFunc) {
  if (blendFunc_.src == blendFunc.src && blendFunc_.dst == blendFunc.dst) return;
  blendFunc_ = blendFunc;
  refreshBlendFunc();
}

// Fits the default blend to the texture. With ALPHA_PREMULTIPLIED set, a premultiplied texture
// turns opacityModifyRGB_ on, while another texture switches the blend to ALPHA_NON_PREMULTIPLIED.
// Other blends are kept, with the flag off.
void ParticleSystem::refreshBlendFunc() {
  if (!texture_) return;
  opacityModifyRGB_ = false;
  const BlendFunc& premultiplied = BlendFunc::ALPHA_PREMULTIPLIED;
  if (blendFunc_.src == premultiplied.src && blendFunc_.dst == premultiplied.dst) {
    if (texture_->hasPremultipliedAlpha())
      opacityModifyRGB_ = true;
    else
      blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  }
}

bool ParticleSystem::isBlendAdditive() const {
  return blendFunc_.src == BlendFunc::ADDITIVE.src && blendFunc_.dst == BlendFunc::ADDITIVE.dst;
}

// Without a texture, turning additive off picks the premultiplied blend, which setTexture() later
// fits to the texture.
void ParticleSystem::setBlendAdditive(bool value) {
  if (value)
    blendFunc_ = BlendFunc::ADDITIVE;
  else if (texture_ && !texture_->hasPremultipliedAlpha())
    blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  else
    blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
}

void ParticleSystem::setBatchNode(ParticleBatchNode* batchNode) {
  if (batchNode_ == batchNode) return;
  batchNode_ = batchNode;
  if (!batchNode) return;
  // Only the allocated entries exist, whatever the total says.
  const int n = totalParticles_ < allocatedParticles_ ? totalParticles_ : allocatedParticles_;
  // With a total of 500 but 200 allocated, n is 200 and slots 0 to 199 are written.
  for (int k = 0; k < n; ++k) particleData_.atlasIndex[k] = static_cast<uint32_t>(k);
}

}  // namespace gx
