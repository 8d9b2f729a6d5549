#pragma once
// The particle layer of an effect: a fixed pool of particles emitted, aged and
// changed in steps of at most 1/30 s when the layer is visited, then drawn by its
// renderer into the effect's batch buffers.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Mat4.h"
#include "fx/FxEmptyLayer.h"
#include "fx/FxParticleSimulation.h"

namespace gx::fx {

class ParticleArchetype;
class ParticleRenderer;

class ParticleLayer : public EmptyLayer {
 public:
  static ParticleLayer* create();

  void prepare() override;
  // Emission starts over; living particles, children, motions and activity stay.
  void restart() override;
  void initWithArchetype(const LayerArchetype* record) override;
  // Activity changed: emission starts over with an empty pool.
  void reset(int32_t toFrame, int32_t fromFrame) override;
  void advance(float seconds, float frameRate) override;
  using EmptyLayer::visit;
  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

  // Living particles while the layer is active, else 0: what renderers draw.
  int32_t liveParticleCount() const { return isActive() ? simulation_.liveCount() : 0; }
  const std::vector<Particle>& getParticles() const { return simulation_.particles(); }
  const ParticleArchetype* getParticleArchetype() const { return simulation_.archetype(); }
  const ParticleSimulation& getSimulation() const { return simulation_; }
  ParticleRenderer* getRenderer() const { return renderer_.get(); }
  const Mat4& getEmitMatrix() const { return emitMatrix_; }

 protected:
  ParticleLayer() = default;
  ~ParticleLayer() override;

 private:
  Mat4 emitMatrix_;
  Mat4 targetWorldMatrix_;
  std::shared_ptr<ParticleRenderer> renderer_;
  ParticleSimulation simulation_;
};

}  // namespace gx::fx
