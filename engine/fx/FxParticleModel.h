#pragma once
// One model per mesh particle: an effect model drawn with the particle's position,
// size, spin, colour and texture frame through the layer's callback buffer.
#include "base/Mat4.h"
#include "base/Vec4.h"
#include "fx/FxMeshLayer.h"

namespace gx::fx {

class CallbackBatchBuffer;
class MaterialArchetype;
class ParticleArchetype;
struct AnimatedValues;
struct Particle;

class ParticleModel : public EffectModel {
 public:
  // A loaded model with the material applied (null only when allocation fails).
  static ParticleModel* create(const ParticleArchetype* archetype, const MaterialArchetype* material,
                               CallbackBatchBuffer* buffer, AnimatedValues* animatedValues);

  // Queues the particle's draw; nothing while the model is not loaded.
  void drawParticle(Renderer* renderer, const Mat4& transform, uint32_t flags, const Particle& particle);
  // The effect programs for the particle material.
  void genDefaultProgramStates(bool useLight) override;

  const Mat4& getModelMatrix() const { return modelMatrix_; }
  const Vec4& getTint() const { return tint_; }

 protected:
  ParticleModel() = default;
  ~ParticleModel() override;

 private:
  void drawMeshes(Renderer* renderer, uint32_t flags, const Vec4& effectColour, const Mat4& horizon);

  const ParticleArchetype* archetype_ = nullptr;
  const MaterialArchetype* material_ = nullptr;
  CallbackBatchBuffer* buffer_ = nullptr;
  AnimatedValues* animatedValues_ = nullptr;
  Mat4 modelMatrix_;
  Vec4 tint_;
  bool programsBuilt_ = false;
};

}  // namespace gx::fx
