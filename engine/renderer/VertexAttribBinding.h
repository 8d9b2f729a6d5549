#pragma once
// Connects a mesh's vertex and index buffers with the attributes a pass's program
// reads: binding sets the buffers and every attribute pointer the program uses.
#include <GLES2/gl2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace gx {

class VertexAttribBinding : public Ref {
 public:
  // Attribute names by mesh vertex attribute kind (0..10).
  static const char* const kAttributeNames[11];

  // A binding over the two buffers; attributes are added with setVertexAttribPointer.
  static VertexAttribBinding* create(GLuint vertexBuffer, GLuint indexBuffer);

  // Records a pointer for the attribute at `index` and sets its mask bit.
  void setVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                              uintptr_t offset);
  void bind();
  void unbind();
  uint32_t getVertexAttribsFlags() const { return vertexAttribsFlags_; }

 private:
  struct Pointer {
    GLuint index;
    GLint size;
    GLenum type;
    GLboolean normalized;
    GLsizei stride;
    uintptr_t offset;
  };

  VertexAttribBinding() = default;

  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::vector<Pointer> pointers_;
  uint32_t vertexAttribsFlags_ = 0;
};

}  // namespace gx
