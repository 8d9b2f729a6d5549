#pragma once
// Vertex buffers with the layout of each attribute stream, and a drawable
// primitive over them.
#include <GLES2/gl2.h>

#include <cstddef>
#include <map>

#include "base/Ref.h"

namespace gx {

class IndexBuffer;
class VertexBuffer;

struct VertexStreamAttribute {
  bool normalize = false;
  int offset = 0;
  int semantic = 0;  // the vertex attribute index it feeds
  GLenum type = GL_FLOAT;
  int size = 0;      // components
};

class VertexData : public Ref {
 public:
  static VertexData* create();

  // False for a null buffer; replaces the stream of the same semantic.
  bool setStream(VertexBuffer* buffer, const VertexStreamAttribute& stream);
  // Enables the streams' attribute arrays and sets their pointers.
  void use();
  size_t getVertexStreamCount() const { return streams_.size(); }

 protected:
  VertexData() = default;
  ~VertexData() override;

 private:
  struct Stream {
    VertexBuffer* buffer;  // retained
    VertexStreamAttribute attribute;
  };
  std::map<int, Stream> streams_;
};

class Primitive : public Ref {
 public:
  static Primitive* create(VertexData* verts, IndexBuffer* indices, GLenum type);
  bool init(VertexData* verts, IndexBuffer* indices, GLenum type);

  void setStart(int start) { start_ = start; }
  void setCount(int count) { count_ = count; }
  int getStart() const { return start_; }
  int getCount() const { return count_; }
  void draw();

 protected:
  Primitive() = default;
  ~Primitive() override;

 private:
  VertexData* verts_ = nullptr;
  IndexBuffer* indices_ = nullptr;
  int start_ = 0;
  int count_ = 0;
  GLenum type_ = GL_POINTS;
};

}  // namespace gx
