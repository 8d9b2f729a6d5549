#pragma once
// Model layers: a layer carrying an effect model, a skinned node that draws through
// the effect's callback buffer with the effect programs and the layer's animated
// texture transforms.
#include <string>

#include "fx/FxEmptyLayer.h"
#include "fx/FxTextureTransform.h"
#include "fx/SkinNode.h"

namespace gx::fx {

class CallbackBatchBuffer;
class MaterialArchetype;
class MeshLayer;
class MeshLayerArchetype;

class EffectModel : public SkinNode {
 public:
  static EffectModel* create(MeshLayer* layer);

  void initWithLayer(MeshLayer* layer);
  bool loadModel(const std::string& path);
  void playModelAction(const std::string& path, bool loop);
  void applyMaterial(const MaterialArchetype& material);
  void advance(float seconds);

  void onEnter() override;
  void onExit() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void genDefaultProgramStates(bool useLight) override;

  // The effect program bits the model's meshes use.
  int64_t getProgramBits() const { return programBits_; }
  const TextureTransform& getUVTransform() const { return uvTransform_; }
  CallbackBatchBuffer* getBuffer() const { return buffer_; }

 protected:
  EffectModel() = default;
  ~EffectModel() override;

  // Gives every mesh its own copy of the effect program for the material, with the
  // texture transforms' uniforms (`uv` and `mask` are built here); answers the
  // program bits. `vertexAlpha` lets meshes with a colour attribute use it.
  int64_t setUpProgramStates(const MaterialArchetype& material, bool vertexAlpha, TextureTransform& uv,
                             TextureTransform& mask);

 private:
  void drawMeshes(Renderer* renderer, const Mat4& transform, uint32_t flags, const Vec4& effectColour,
                  const Mat4& horizon);
  void setUVUniforms();
  void setMaskUniforms();

  TextureTransform uvTransform_;
  TextureTransform maskTransform_;
  CallbackBatchBuffer* buffer_ = nullptr;
  MeshLayer* owner_ = nullptr;
  const MeshLayerArchetype* layerArchetype_ = nullptr;
  int64_t programBits_ = 0;
  bool programsBuilt_ = false;
};

class MeshLayer : public EmptyLayer {
 public:
  static MeshLayer* create();

  void restart() override;
  void initWithArchetype(const LayerArchetype* record) override;
  void advance(float seconds, float frameRate) override;
  // Hangs the child on the model's bone, or adds it plainly when there is none.
  void hangChild(EmptyLayer* child, const std::string& boneName);

  EffectModel* getModel() const { return model_; }

 protected:
  MeshLayer() = default;
  ~MeshLayer() override;

 private:
  EffectModel* model_ = nullptr;
};

}  // namespace gx::fx
