#pragma once
// Batch buffers of one effect. While the layer tree is visited, quad users write
// quads and model-like users queue draw callbacks; after the tree the effect draws
// every buffer once, so all quads of one material go out in one indexed draw.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Mat4.h"
#include "base/Vec4.h"

namespace gx {
class GLProgramState;
class IndexBuffer;
class MeshCommand;
class Renderer;
class Texture2D;
class VertexBuffer;
}  // namespace gx

namespace gx::fx {

class MaterialArchetype;

// One vertex of a quad buffer (44 bytes, tightly packed).
struct EffectVertex {
  float colour[4];
  float texCoord[2];
  float maskCoord[2];
  float position[3];
};
static_assert(sizeof(EffectVertex) == 44, "effect vertices are 44 bytes");

// Four vertices; indexed 0, 1, 3, 0, 3, 2 (vertices 0 and 3 form the diagonal).
struct EffectQuad {
  EffectVertex vertices[4];
};
static_assert(sizeof(EffectQuad) == 176, "effect quads are 176 bytes");

class BatchBufferInterface {
 public:
  virtual ~BatchBufferInterface() = default;
  virtual void prepare() = 0;
  virtual void draw(Renderer* renderer, const Mat4& transform, const Vec4& colour) = 0;
  virtual void reset() = 0;
};

class QuadBatchBuffer : public BatchBufferInterface {
 public:
  // 16-bit indices reach 65536 vertices.
  static constexpr int32_t kMaxQuads = 16384;
  // Quads the process-wide index buffer covers.
  static constexpr int32_t kSharedIndexQuads = 240;

  explicit QuadBatchBuffer(std::string owner = std::string());
  ~QuadBatchBuffer() override;

  // Reserves room for `quads` quads. The first user gets offset 0 and the buffer to
  // itself (exclusive: it writes in place); a later user makes the buffer shared and
  // its offset is left untouched (it appends). False, with a log line, when the total
  // would pass kMaxQuads or quads < 1: that user must draw nothing.
  bool reserve(int32_t quads, int32_t* offset);
  void prepare() override;
  // The vertex at `offset` of the in-place array; null before prepare.
  EffectVertex* getVertexData(int32_t offset);
  // Binds the buffer to one material. False (with a log line naming the effect and
  // both keys) when it already serves a material of another `uniqueKey` or the
  // material is null: that user must draw nothing.
  bool setMaterial(const MaterialArchetype* material);
  // Shared buffers only: copies `count` quads behind those already written this frame.
  // Quads beyond the reserved room are dropped.
  void appendQuads(const EffectQuad* quads, int32_t count);
  void markDirty() { dirty_ = true; }
  // Exclusive users that wrote in place: quads to draw this frame.
  void setQuadCount(int32_t count);
  void draw(Renderer* renderer, const Mat4& transform, const Vec4& colour) override;
  void reset() override { quadDrawNum_ = 0; }

  bool isExclusive() const { return exclusive_; }
  int32_t getReservedQuads() const { return reservedQuads_; }
  int32_t getQuadDrawNum() const { return quadDrawNum_; }
  const MaterialArchetype* getMaterial() const { return material_; }
  IndexBuffer* getIndexBuffer() const { return indexBuffer_; }
  VertexBuffer* getVertexBuffer() const { return vertexBuffer_; }
  GLProgramState* getProgramState() const { return programState_; }
  Texture2D* getTexture() const { return texture_; }
  const MeshCommand& getCommand() const { return *command_; }
  // The shader switches setMaterial chose.
  int64_t getProgramBits() const { return programBits_; }

  // The process-wide 240-quad index buffer, made on first need (and again after
  // purgeSharedIndexBuffer, which GL teardown must call).
  static IndexBuffer* sharedIndexBuffer();
  static void purgeSharedIndexBuffer();

 private:
  void releaseGL();

  std::vector<EffectVertex> vertices_;
  std::unique_ptr<MeshCommand> command_;
  IndexBuffer* indexBuffer_ = nullptr;
  VertexBuffer* vertexBuffer_ = nullptr;
  const MaterialArchetype* material_ = nullptr;
  Texture2D* texture_ = nullptr;
  GLProgramState* programState_ = nullptr;
  void* stateBlock_ = nullptr;  // RenderState::StateBlock, retained
  std::string owner_;
  Vec4 colour_{1, 1, 1, 1};
  int64_t programBits_ = 0;
  int32_t reservedQuads_ = 0;
  int32_t quadDrawNum_ = 0;
  bool exclusive_ = true;
  bool dirty_ = true;
};

class CallbackBatchBuffer : public BatchBufferInterface {
 public:
  // Runs with the effect colour and the effect transform (the horizon matrix).
  using Callback = std::function<void(const Vec4& colour, const Mat4& transform)>;

  void addReserve(int32_t count) { reservedCount_ += count; }
  void prepare() override;
  // An empty callable is ignored.
  void push(Callback callback);
  // Runs every callback in order, then drops them all (also those a callback pushed).
  void draw(Renderer* renderer, const Mat4& transform, const Vec4& colour) override;
  void reset() override { callbacks_.clear(); }

  size_t size() const { return callbacks_.size(); }
  int32_t getReservedCount() const { return reservedCount_; }

 private:
  std::vector<Callback> callbacks_;
  int32_t reservedCount_ = 0;
};

// The effect's buffers, keyed by (vboType, kind): quad and callback users of one
// vboType get buffers of their own class, drawn quads first.
class BatchRenderer {
 public:
  enum Kind : int32_t { kQuadKind = 0, kCallbackKind = 1 };

  // `owner` names the effect in log lines.
  explicit BatchRenderer(std::string owner = std::string()) : owner_(std::move(owner)) {}
  void setOwner(const std::string& owner) { owner_ = owner; }
  const std::string& getOwner() const { return owner_; }

  // The buffer of a vboType, made when missing; never null.
  QuadBatchBuffer* getQuadBuffer(int32_t vboType);
  CallbackBatchBuffer* getCallbackBuffer(int32_t vboType);
  template <class T>
  T* getBuffer(int32_t vboType);

  void clear() { buffers_.clear(); }
  void forEach(const std::function<void(BatchBufferInterface*)>& function);
  void draw(Renderer* renderer, const Mat4& transform, const Vec4& colour);
  void reset();
  size_t size() const { return buffers_.size(); }

 private:
  std::map<std::pair<int32_t, int32_t>, std::unique_ptr<BatchBufferInterface>> buffers_;
  std::string owner_;
};

template <>
inline QuadBatchBuffer* BatchRenderer::getBuffer<QuadBatchBuffer>(int32_t vboType) {
  return getQuadBuffer(vboType);
}
template <>
inline CallbackBatchBuffer* BatchRenderer::getBuffer<CallbackBatchBuffer>(int32_t vboType) {
  return getCallbackBuffer(vboType);
}

}  // namespace gx::fx
