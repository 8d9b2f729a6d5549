#pragma once
// GL buffer objects holding vertices or indices.
#include <GLES2/gl2.h>

#include "base/Ref.h"

namespace gx {

class VertexBuffer : public Ref {
 public:
  // Null when either size is 0 or less. With `vertices` the buffer starts out
  // holding them (vertexNumber of them); without, its contents are undefined
  // until written.
  static VertexBuffer* create(int sizePerVertex, int vertexNumber, GLenum usage = GL_STATIC_DRAW,
                              const void* vertices = nullptr);

  int getSizePerVertex() const { return sizePerVertex_; }
  int getVertexNumber() const { return vertexNumber_; }
  GLuint getVBO() const { return vbo_; }
  // Writes count vertices from vertex `begin` on; a range past the end is cut.
  // False for no data, a count of 0 or less, or a begin past the last vertex.
  bool updateVertices(const void* verts, int count, int begin);

 protected:
  VertexBuffer() = default;
  ~VertexBuffer() override;

 private:
  GLuint vbo_ = 0;
  int sizePerVertex_ = 0;
  int vertexNumber_ = 0;
  GLenum usage_ = GL_STATIC_DRAW;
};

class IndexBuffer : public Ref {
 public:
  enum class IndexType { INDEX_TYPE_SHORT_16 = 0, INDEX_TYPE_UINT_32 = 1 };

  static IndexBuffer* create(IndexType type, int number, GLenum usage = GL_STATIC_DRAW);

  IndexType getType() const { return type_; }
  int getSizePerIndex() const { return type_ == IndexType::INDEX_TYPE_UINT_32 ? 4 : 2; }
  int getIndexNumber() const { return indexNumber_; }
  GLuint getVBO() const { return vbo_; }
  bool updateIndices(const void* indices, int count, int begin);

 protected:
  IndexBuffer() = default;
  ~IndexBuffer() override;

 private:
  GLuint vbo_ = 0;
  IndexType type_ = IndexType::INDEX_TYPE_SHORT_16;
  int indexNumber_ = 0;
  GLenum usage_ = GL_STATIC_DRAW;
};

}  // namespace gx
