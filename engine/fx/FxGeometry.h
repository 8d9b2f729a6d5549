#pragma once
// Geometry layers of an effect: an open cylinder or cone drawn from a shared strip,
// or one textured quad that may face the camera. Both draw through the effect's
// batch buffers, after the layer tree.
#include <cstdint>
#include <memory>

#include "base/Mat4.h"
#include "fx/FxBatchRenderer.h"
#include "fx/FxEmptyLayer.h"
#include "fx/FxTextureTransform.h"
#include "renderer/CustomCommand.h"

namespace gx {
class GLProgramState;
class Texture2D;
class VertexBuffer;
}  // namespace gx

namespace gx::fx {

class Geometry;
class GeometryLayerArchetype;

class GeometryLayer : public EmptyLayer {
 public:
  static GeometryLayer* create();

  void prepare() override;
  void initWithArchetype(const LayerArchetype* record) override;
  void reset(int32_t toFrame, int32_t fromFrame) override;
  void advance(float seconds, float frameRate) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  // The node's own enter sequence, so layers below count as running; then the geometry's.
  void onEnter() override;

  // Null for a cross plane, an unknown type or a cylinder without edges.
  Geometry* getGeometry() const { return geometry_.get(); }
  const GeometryLayerArchetype* getGeometryArchetype() const;

 protected:
  GeometryLayer() = default;
  ~GeometryLayer() override;

 private:
  std::shared_ptr<Geometry> geometry_;
};

class Geometry {
 public:
  // The geometry of the layer's record, set up; null when there is none.
  static std::unique_ptr<Geometry> create(GeometryLayer& layer);
  virtual ~Geometry() = default;

  virtual void setup() = 0;
  virtual void prepare() {}
  virtual void advance(float seconds) = 0;
  virtual void reset() = 0;
  virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) = 0;
  virtual void onEnter() {}

  GeometryLayer& getOwner() const { return owner_; }
  const GeometryLayerArchetype& getArchetype() const { return *owner_.getGeometryArchetype(); }

 protected:
  explicit Geometry(GeometryLayer& owner) : owner_(owner) {}

 private:
  GeometryLayer& owner_;
};

class GeometryCylinder : public Geometry {
 public:
  explicit GeometryCylinder(GeometryLayer& owner) : Geometry(owner) {}
  ~GeometryCylinder() override;

  void setup() override;
  void advance(float seconds) override;
  void reset() override {}
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  // Drops the process-wide strips (GL teardown); they are made again on demand.
  static void purgeSharedBuffers();
  // The shared strip of a key, or null when none was made.
  static VertexBuffer* sharedBuffer(int32_t key);

  int32_t getSegments() const { return segments_; }
  VertexBuffer* getVertexBuffer() const { return vertexBuffer_; }
  GLProgramState* getProgramState() const { return programState_; }
  CallbackBatchBuffer* getBuffer() const { return buffer_; }
  const CustomCommand& getCommand() const { return command_; }

 private:
  void runCallback(Renderer* renderer, const Vec4& colour, const Mat4& horizon);
  void drawGL();
  void setUVUniforms();

  TextureTransform uvTransform_;
  TextureTransform maskTransform_;
  Mat4 transform_;
  CustomCommand command_;
  void* stateBlock_ = nullptr;  // RenderState::StateBlock, retained
  Texture2D* texture_ = nullptr;
  VertexBuffer* vertexBuffer_ = nullptr;  // shared, not owned
  GLProgramState* programState_ = nullptr;
  CallbackBatchBuffer* buffer_ = nullptr;
  int32_t segments_ = 0;
};

class GeometryPlane : public Geometry {
 public:
  explicit GeometryPlane(GeometryLayer& owner) : Geometry(owner) {}

  void setup() override;
  void prepare() override;
  void advance(float seconds) override { pendingTime_ += seconds; }
  void reset() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void onEnter() override { cornersDirty_ = true; }

  // Null when the buffer refused the plane (it then draws nothing).
  QuadBatchBuffer* getBuffer() const { return buffer_; }
  const EffectVertex* getQuad() const { return quad_; }
  float getAlpha() const { return alpha_; }
  // Times the corners were placed: only on a transform change or re-entry.
  int32_t getCornerUpdates() const { return cornerUpdates_; }

 private:
  void writeTexCoords();
  void writeMaskCoords();

  QuadBatchBuffer* buffer_ = nullptr;
  TextureTransform uvTransform_;
  TextureTransform maskTransform_;
  int32_t quadIndex_ = 0;
  EffectQuad localQuad_{};
  EffectVertex* quad_ = nullptr;
  float alpha_ = 1;
  bool cornersDirty_ = true;
  float pendingTime_ = 0;
  int32_t cornerUpdates_ = 0;
};

}  // namespace gx::fx
