#pragma once
// Particle renderers: a particle layer hands its living particles to one of these
// every frame. The panel renderer writes one or two quads a particle into the
// effect's quad buffer for the layer material.
#include <cstdint>
#include <vector>

#include "fx/FxTextureTransform.h"

namespace gx {
class Mat4;
class Renderer;
}  // namespace gx

namespace gx::fx {

class CallbackBatchBuffer;
class MaterialArchetype;
class ParticleArchetype;
class ParticleLayer;
class ParticleModel;
class QuadBatchBuffer;
struct EffectVertex;

class ParticleRenderer {
 public:
  // Renderers always belong to a layer that outlives them.
  explicit ParticleRenderer(ParticleLayer& owner) : owner_(owner) {}
  virtual ~ParticleRenderer() = default;

  // Finds the batch buffer and reserves room in it (from the layer's initialisation).
  virtual void setup() = 0;
  // Once the effect's buffers exist.
  virtual void prepare() = 0;
  // Every simulation step.
  virtual void update(float dt) = 0;
  virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) = 0;

  ParticleLayer& getOwner() const { return owner_; }
  const ParticleArchetype& getArchetype() const;
  const MaterialArchetype& getMaterial() const;

 private:
  ParticleLayer& owner_;
};

class ParticleRendererPanel : public ParticleRenderer {
 public:
  explicit ParticleRendererPanel(ParticleLayer& owner);
  ~ParticleRendererPanel() override;

  void setup() override;
  void prepare() override;
  void update(float dt) override { elapsed_ += dt; }
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  // Null when the buffer refused this renderer (it then draws nothing).
  QuadBatchBuffer* getBuffer() const { return buffer_; }
  int32_t getReservedQuads() const { return reservedQuads_; }
  const TextureTransform& getTextureTransform() const { return textureTransform_; }

 private:
  TextureTransform textureTransform_;
  TextureTransform maskTransform_;
  std::vector<EffectVertex> vertices_;  // used when the buffer is shared
  QuadBatchBuffer* buffer_ = nullptr;
  EffectVertex* vertexData_ = nullptr;
  float elapsed_ = 0;
  uint32_t bufferOffset_ = 0;
  int32_t reservedQuads_ = 0;
  bool textureRewrite_ = false;
  bool maskRewrite_ = false;
};

// One model per particle slot, made when first needed; each living particle queues
// its model's draw into the effect's callback buffer.
class ParticleRendererModel : public ParticleRenderer {
 public:
  explicit ParticleRendererModel(ParticleLayer& owner) : ParticleRenderer(owner) {}
  ~ParticleRendererModel() override;

  void setup() override;
  void prepare() override {}
  void update(float dt) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  CallbackBatchBuffer* getBuffer() const { return buffer_; }
  const std::vector<ParticleModel*>& getModels() const { return models_; }

 private:
  CallbackBatchBuffer* buffer_ = nullptr;
  std::vector<ParticleModel*> models_;  // retained
};

}  // namespace gx::fx
