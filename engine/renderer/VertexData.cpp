/*
 * Draws from vertex buffers whose layout is described per attribute. VertexData maps each
 * attribute index to a buffer and a format, and use turns that map into GL calls; Primitive adds
 * an optional index buffer and a range, and its draw calls use first. Both hold references to what
 * they are given, so callers may drop theirs.
 */
#include "renderer/VertexData.h"

#include <new>

#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/VertexBuffer.h"

namespace gx {

VertexData* VertexData::create() {
  auto* data = new (std::nothrow) VertexData();
  if (data) data->autorelease();
  return data;
}

VertexData::~VertexData() {
  for (auto& entry : streams_) entry.second.buffer->release();
}

bool VertexData::setStream(VertexBuffer* buffer, const VertexStreamAttribute& stream) {
  if (!buffer) return false;
  // Retained before the old stream's buffer is released, since both may be the same buffer. A
  // buffer feeding three streams is retained three times.
  buffer->retain();
  auto it = streams_.find(stream.semantic);
  if (it != streams_.end()) {
    it->second.buffer->release();
    it->second = {buffer, stream};
  } else {
    streams_.emplace(stream.semantic, Stream{buffer, stream});
  }
  return true;
}

void VertexData::use() {
  uint32_t flags = 0;
  for (const auto& entry : streams_) {
    if (entry.first >= 0 && entry.first < 32) flags |= 1u << entry.first;
  }
  GL::enableVertexAttribs(flags);
  gl::Api& api = gl::api();
  VertexBuffer* lastBound = nullptr;
  for (const auto& entry : streams_) {
    const Stream& stream = entry.second;
    // Interleaved streams that follow one another share one bind; the pointer call below takes
    // whichever buffer is bound. The stride is the buffer's whole vertex size, so a position at
    // offset 0 and a colour at 12 can share 16-byte vertices.
    if (stream.buffer != lastBound) {
      api.bindBuffer(GL_ARRAY_BUFFER, stream.buffer->getVBO());
      lastBound = stream.buffer;
    }
    const VertexStreamAttribute& a = stream.attribute;
    api.vertexAttribPointer(static_cast<GLuint>(a.semantic), a.size, a.type, a.normalize ? GL_TRUE : GL_FALSE,
                            stream.buffer->getSizePerVertex(),
                            reinterpret_cast<const void*>(static_cast<uintptr_t>(a.offset)));
  }
}

Primitive* Primitive::create(VertexData* verts, IndexBuffer* indices, GLenum type) {
  auto* primitive = new (std::nothrow) Primitive();
  if (!primitive) return nullptr;
  if (!primitive->init(verts, indices, type)) {
    delete primitive;
    return nullptr;
  }
  primitive->autorelease();
  return primitive;
}

// May be called again on a live primitive: new references are taken before the old ones go, so
// passing the same objects is fine. Null indices select drawing without an index buffer.
bool Primitive::init(VertexData* verts, IndexBuffer* indices, GLenum type) {
  if (!verts) return false;
  verts->retain();
  if (verts_) verts_->release();
  verts_ = verts;
  if (indices) indices->retain();
  if (indices_) indices_->release();
  indices_ = indices;
  type_ = type;
  return true;
}

Primitive::~Primitive() {
  if (verts_) verts_->release();
  if (indices_) indices_->release();
}

void Primitive::draw() {
  if (!verts_) return;
  verts_->use();
  gl::Api& api = gl::api();
  if (indices_) {
    api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_->getVBO());
    GLenum type = indices_->getType() == IndexBuffer::IndexType::INDEX_TYPE_UINT_32 ? GL_UNSIGNED_INT
                                                                                     : GL_UNSIGNED_SHORT;
    // start_ counts indices while GL wants bytes: a start of 6 is byte 12 with 16-bit indices and
    // byte 24 with 32-bit ones.
    api.drawElements(type_, count_, type,
                     reinterpret_cast<const void*>(static_cast<uintptr_t>(start_) * indices_->getSizePerIndex()));
  } else {
    // Here start_ is the first vertex instead. In both branches count_ is 0 until setCount, which
    // draws nothing.
    api.drawArrays(type_, start_, count_);
  }
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace gx
