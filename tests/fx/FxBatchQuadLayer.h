#pragma once
// A minimal quad user for the batch tests: a layer that reserves one quad in its
// effect's quad buffer and writes it every draw, in place when it has the buffer to
// itself and appended when the buffer is shared.
#include <cstring>

#include "fx/FxBatchRenderer.h"
#include "fx/FxEffect.h"
#include "fx/FxEmptyLayer.h"
#include "fx/FxLayerArchetype.h"

namespace gx::test {

// One white quad from x0 to x1 (y from -1 to 1) placed by `transform`.
inline void fxBatchBuildQuad(const Mat4& transform, float x0, float x1, fx::EffectQuad& quad) {
  const float corners[4][2] = {{x0, -1}, {x1, -1}, {x0, 1}, {x1, 1}};
  for (int i = 0; i < 4; ++i) {
    fx::EffectVertex& v = quad.vertices[i];
    v.colour[0] = v.colour[1] = v.colour[2] = v.colour[3] = 1;
    v.texCoord[0] = v.maskCoord[0] = static_cast<float>(i & 1);
    v.texCoord[1] = v.maskCoord[1] = static_cast<float>(i >> 1);
    Vec3 p;
    transform.transformVector(corners[i][0], corners[i][1], 0, 1, &p);
    v.position[0] = p.x;
    v.position[1] = p.y;
    v.position[2] = p.z;
  }
}

class FxBatchQuadLayer : public fx::EmptyLayer {
 public:
  // Reserves at once (as a layer's setup does); null material: a refused user.
  static FxBatchQuadLayer* make(fx::FxEffect* effect, const fx::MaterialArchetype* material, float x0 = -1,
                                float x1 = 1) {
    auto* layer = new FxBatchQuadLayer();
    layer->autorelease();
    layer->setEffect(effect);
    layer->material_ = material;
    layer->x0_ = x0;
    layer->x1_ = x1;
    layer->buffer_ = effect->getBatchRenderer()->getQuadBuffer(material ? material->vboType : 0);
    layer->usable_ = layer->buffer_->reserve(1, &layer->offset_);
    return layer;
  }

  void prepare() override {
    fx::EmptyLayer::prepare();
    if (usable_) usable_ = buffer_->setMaterial(material_);
  }
  void draw(Renderer*, const Mat4& transform, uint32_t) override {
    if (!usable_) return;
    fx::EffectQuad quad;
    fxBatchBuildQuad(transform, x0_, x1_, quad);
    if (buffer_->isExclusive()) {
      std::memcpy(buffer_->getVertexData(offset_ * 4), &quad, sizeof quad);
      buffer_->markDirty();
      buffer_->setQuadCount(1);
    } else {
      buffer_->appendQuads(&quad, 1);
    }
    ++draws_;
  }

  bool isUsable() const { return usable_; }
  int getDraws() const { return draws_; }
  fx::QuadBatchBuffer* getQuadBuffer() const { return buffer_; }

 private:
  FxBatchQuadLayer() = default;

  const fx::MaterialArchetype* material_ = nullptr;
  fx::QuadBatchBuffer* buffer_ = nullptr;
  int32_t offset_ = 0;
  float x0_ = -1, x1_ = 1;
  bool usable_ = false;
  int draws_ = 0;
};

}  // namespace gx::test
