#pragma once
// The drawable particle system: every live particle becomes one textured,
// coloured, rotated quad, drawn with one quad command or written into the atlas
// of the ParticleBatchNode the system belongs to.
#include <GLES2/gl2.h>

#include <string>

#include "actions/particles/ParticleSystem.h"
#include "base/Rect.h"
#include "base/Value.h"
#include "renderer/QuadCommand.h"

namespace gx {

class EventCustom;
class SpriteFrame;
struct TexturedQuad;

class ParticleSystemQuad : public ParticleSystem {
 public:
  // 16-bit indices reach 65536 vertices: one atlas's worth of quads.
  static constexpr int kMaxParticles = 16384;

  // Autoreleased; null when initialisation fails. The first form holds 150 particles.
  static ParticleSystemQuad* create();
  static ParticleSystemQuad* create(const std::string& plistFile);
  static ParticleSystemQuad* create(ValueMap& dictionary);
  static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

  ParticleSystemQuad();
  ~ParticleSystemQuad() override;

  bool initWithTotalParticles(int numberOfParticles) override;
  std::string getDescription() const override;

  void setTexture(Texture2D* texture) override;
  // Maps `rect` (points) of the texture onto every quad; the texture and blend
  // function change only when the GL texture differs.
  void setTextureWithRect(Texture2D* texture, const Rect& rect);
  void setDisplayFrame(SpriteFrame* frame);
  // Makes new GL buffers after the context was lost.
  void listenRendererRecreated(EventCustom* event);

  void updateParticleQuads() override;
  void postStep() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  void setTotalParticles(int total) override;
  void setBatchNode(ParticleBatchNode* batchNode) override;

  // The own quads (null while in a batch node) and their GL buffers.
  const TexturedQuad* getQuads() const { return quads_; }
  const unsigned short* getIndices() const { return indices_; }
  GLuint getVertexBuffer() const { return buffersVBO_[0]; }
  GLuint getIndexBuffer() const { return buffersVBO_[1]; }
  GLuint getVertexArray() const { return vertexArray_; }

 protected:
  // Quads of the slots this system writes: its run of the batch atlas or its own.
  TexturedQuad* targetQuads();
  void initTexCoordsWithRect(const Rect& pointRect);

 private:
  // Zeroed arrays for `count` quads, installed only when both allocate.
  bool allocateQuadArrays(int count);
  void freeQuadArrays();
  void setupIndices(int count);
  void setupBuffers();
  void setupVertexArray();
  void deleteBuffers();

  TexturedQuad* quads_ = nullptr;
  unsigned short* indices_ = nullptr;
  int quadSlots_ = 0;  // entries of quads_
  GLuint buffersVBO_[2] = {0, 0};
  GLuint vertexArray_ = 0;  // with shareable vertex arrays only
  QuadCommand quadCommand_;
};

}  // namespace gx
