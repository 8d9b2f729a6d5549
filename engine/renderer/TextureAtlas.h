#pragma once
// Quads of one texture kept in CPU memory with a matching index array and two GL
// buffers; any run of them draws with one call. Owners edit quads in place and the
// next draw uploads the used ones.
#include <GLES2/gl2.h>
#include <sys/types.h>

#include <string>

#include "base/Ref.h"
#include "renderer/TexturedVertex.h"

namespace gx {

class Texture2D;

class TextureAtlas : public Ref {
 public:
  // 16-bit indices address at most 65536 vertices: 16384 quads.
  static constexpr ssize_t kMaxCapacity = 16384;

  TextureAtlas() = default;
  ~TextureAtlas() override;

  // False (texture released) when the arrays cannot be allocated; a capacity above
  // kMaxCapacity is cut to it with a log line.
  bool initWithTexture(Texture2D* texture, ssize_t capacity);

  ssize_t getTotalQuads() const { return totalQuads_; }
  ssize_t getCapacity() const { return capacity_; }
  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  // The caller may write into the quads, so the atlas counts as changed.
  TexturedQuad* getQuads() {
    dirty_ = true;
    return quads_;
  }
  const unsigned short* getIndices() const { return indices_; }
  void setTotalQuads(ssize_t count) { totalQuads_ = count; }
  void increaseTotalQuadsWith(ssize_t amount) { totalQuads_ += amount; }
  void removeAllQuads() { totalQuads_ = 0; }
  bool isDirty() const { return dirty_; }
  void setDirty(bool dirty) { dirty_ = dirty; }

  void updateQuad(const TexturedQuad* quad, ssize_t index);
  void insertQuad(const TexturedQuad* quad, ssize_t index);
  void removeQuadAtIndex(ssize_t index);
  void removeQuadsAtIndex(ssize_t index, ssize_t amount);
  void moveQuadsFromIndex(ssize_t oldIndex, ssize_t amount, ssize_t newIndex);
  void shiftQuadsForInsert(ssize_t index, ssize_t newIndex);
  void fillWithEmptyQuadsFromIndex(ssize_t index, ssize_t amount);

  bool resizeCapacity(ssize_t newCapacity);
  void drawQuads();
  void drawNumberOfQuads(ssize_t numberOfQuads, ssize_t start);

  virtual std::string getDescription() const;

 private:
  // Fills the indices for the whole capacity and uploads both arrays to their buffers.
  void rebuildBuffers();
  void setupIndices();
  void mapBuffers();
  void freeArrays();

  unsigned short* indices_ = nullptr;
  GLuint buffersVBO_[2] = {0, 0};
  bool dirty_ = false;
  ssize_t totalQuads_ = 0;
  ssize_t capacity_ = 0;
  Texture2D* texture_ = nullptr;
  TexturedQuad* quads_ = nullptr;
};

}  // namespace gx
