/*
 * Creates, fills and frees GL buffers for vertices and indices through shared helpers that differ
 * only in target and element size. The create functions allocate the full storage at once, and the
 * update functions overwrite parts of it without ever growing it. Each helper that binds a buffer
 * leaves its target at 0, so neither creation nor updates belong between another buffer's binding
 * and its draw. A GL context must be current, also when the last reference goes.
 */
#include "renderer/VertexBuffer.h"

#include <new>

#include "renderer/GLApi.h"

namespace gx {

namespace {

// Storage made with its data is filled once; made empty, drivers may clear it
// first (llvmpipe does).
GLuint makeBuffer(GLenum target, GLsizeiptr bytes, GLenum usage, const void* data = nullptr) {
  gl::Api& api = gl::api();
  GLuint name = 0;
  api.genBuffers(1, &name);
  api.bindBuffer(target, name);
  api.bufferData(target, bytes, data, usage);
  api.bindBuffer(target, 0);
  return name;
}

void deleteBuffer(GLuint* name) {
  // A name the current context does not know as a buffer is not deleted, only forgotten.
  if (*name != 0 && gl::api().isBuffer(*name)) gl::api().deleteBuffers(1, name);
  *name = 0;
}

// Clips [begin, begin + count) to [0, total); false when nothing is left to write.
bool clipRange(int total, int* begin, int* count) {
  if (*count <= 0) return false;
  if (*begin < 0) *begin = 0;
  if (*begin >= total) return false;
  // Cuts the tail: with a total of 10, begin 8 and count 5 leave 2 elements.
  if (*begin + *count > total) *count = total - *begin;
  return true;
}

bool writeRange(GLenum target, GLuint name, const void* data, int elementSize, int total, int count, int begin) {
  if (!data || !clipRange(total, &begin, &count)) return false;
  gl::Api& api = gl::api();
  api.bindBuffer(target, name);
  // `data` points at the first element to write, not at element 0 of the buffer. Begin 8 and count
  // 2 with 12-byte elements write 24 bytes from byte 96.
  api.bufferSubData(target, static_cast<GLintptr>(begin) * elementSize, static_cast<GLsizeiptr>(count) * elementSize,
                    data);
  api.bindBuffer(target, 0);
  return true;
}

}  // namespace

VertexBuffer* VertexBuffer::create(int sizePerVertex, int vertexNumber, GLenum usage, const void* vertices) {
  if (sizePerVertex <= 0 || vertexNumber <= 0) return nullptr;
  auto* buffer = new (std::nothrow) VertexBuffer();
  if (!buffer) return nullptr;
  buffer->sizePerVertex_ = sizePerVertex;
  buffer->vertexNumber_ = vertexNumber;
  buffer->usage_ = usage;
  buffer->vbo_ = makeBuffer(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizePerVertex) * vertexNumber, usage, vertices);
  buffer->autorelease();
  return buffer;
}

VertexBuffer::~VertexBuffer() { deleteBuffer(&vbo_); }

bool VertexBuffer::updateVertices(const void* verts, int count, int begin) {
  return writeRange(GL_ARRAY_BUFFER, vbo_, verts, sizePerVertex_, vertexNumber_, count, begin);
}

IndexBuffer* IndexBuffer::create(IndexType type, int number, GLenum usage) {
  if (number <= 0) return nullptr;
  auto* buffer = new (std::nothrow) IndexBuffer();
  if (!buffer) return nullptr;
  buffer->type_ = type;
  buffer->indexNumber_ = number;
  buffer->usage_ = usage;
  // The type must be stored before this, because getSizePerIndex reads it: 6 short indices take 12
  // bytes. No data is passed, so the contents are undefined until updateIndices.
  buffer->vbo_ = makeBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer->getSizePerIndex()) * number,
                            usage);
  buffer->autorelease();
  return buffer;
}

IndexBuffer::~IndexBuffer() { deleteBuffer(&vbo_); }

bool IndexBuffer::updateIndices(const void* indices, int count, int begin) {
  return writeRange(GL_ELEMENT_ARRAY_BUFFER, vbo_, indices, getSizePerIndex(), indexNumber_, count, begin);
}

}  // namespace gx
