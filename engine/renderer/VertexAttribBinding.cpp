#include "renderer/VertexAttribBinding.h"

#include <new>

#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"

namespace gx {

const char* const VertexAttribBinding::kAttributeNames[11] = {
    "a_position",   "a_color",    "a_texCoord",    "a_texCoord1", "a_texCoord2", "a_texCoord3",
    "a_normal",     "a_blendWeight", "a_blendIndex", "a_tangent",   "a_binormal"};

VertexAttribBinding* VertexAttribBinding::create(GLuint vertexBuffer, GLuint indexBuffer) {
  auto* binding = new (std::nothrow) VertexAttribBinding();
  if (!binding) return nullptr;
  binding->vertexBuffer_ = vertexBuffer;
  binding->indexBuffer_ = indexBuffer;
  binding->autorelease();
  return binding;
}

void VertexAttribBinding::setVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized,
                                                 GLsizei stride, uintptr_t offset) {
  if (index >= 32) return;
  for (Pointer& pointer : pointers_) {
    if (pointer.index == index) {
      pointer = {index, size, type, normalized, stride, offset};
      return;
    }
  }
  pointers_.push_back({index, size, type, normalized, stride, offset});
  vertexAttribsFlags_ |= 1u << index;
}

void VertexAttribBinding::bind() {
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  GL::enableVertexAttribs(vertexAttribsFlags_);
  for (const Pointer& p : pointers_) {
    api.vertexAttribPointer(p.index, p.size, p.type, p.normalized, p.stride,
                            reinterpret_cast<const void*>(p.offset));
  }
}

void VertexAttribBinding::unbind() {
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace gx
