/*
 * Edits an array of quads in CPU memory and draws runs of it through one vertex and one index
 * buffer. Creation and resizing both end in rebuildBuffers, which numbers the indices for the
 * whole capacity, so later edits touch only quads_. A set dirty_ makes the next draw upload the
 * first totalQuads_ quads. The editing methods check no ranges: callers keep positions and counts
 * within capacity_ and call resizeCapacity before they outgrow it.
 */
#include "renderer/TextureAtlas.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "base/StringUtils.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/Texture2D.h"
#include "renderer/Renderer.h"

namespace gx {

TextureAtlas::~TextureAtlas() {
  freeArrays();
  if (buffersVBO_[0] || buffersVBO_[1]) gl::api().deleteBuffers(2, buffersVBO_);
  if (texture_) texture_->release();
}

// The pointers are nulled so that a second call does no harm and drawNumberOfQuads can tell that
// there is nothing to draw.
void TextureAtlas::freeArrays() {
  std::free(quads_);
  std::free(indices_);
  quads_ = nullptr;
  indices_ = nullptr;
}

// The new texture is retained before the old one is released; in the other order, setting the same
// texture again could destroy it when the atlas holds the last reference.
void TextureAtlas::setTexture(Texture2D* texture) {
  if (texture) texture->retain();
  if (texture_) texture_->release();
  texture_ = texture;
}

// Can be called again on a used atlas: the old texture and arrays are released, while the GL
// buffer names are kept and refilled.
bool TextureAtlas::initWithTexture(Texture2D* texture, ssize_t capacity) {
  if (capacity < 0) capacity = 0;
  if (capacity > kMaxCapacity) {
    gx::log("TextureAtlas: capacity %zd is above %zd quads; using %zd", capacity, kMaxCapacity, kMaxCapacity);
    capacity = kMaxCapacity;
  }
  totalQuads_ = 0;
  capacity_ = capacity;
  setTexture(texture);
  freeArrays();
  quads_ = static_cast<TexturedQuad*>(std::calloc(static_cast<size_t>(capacity), sizeof(TexturedQuad)));
  indices_ = static_cast<unsigned short*>(std::calloc(static_cast<size_t>(capacity) * 6, sizeof(unsigned short)));
  // For a capacity of 0 calloc may return null, which is no failure, so the pointers are tested
  // only above 0.
  if (capacity > 0 && (!quads_ || !indices_)) {
    freeArrays();
    if (texture_) texture_->release();
    texture_ = nullptr;
    capacity_ = 0;
    return false;
  }
  rebuildBuffers();
  return true;
}

void TextureAtlas::rebuildBuffers() {
  setupIndices();
  // The names are generated once; after a resize the same two buffers get new storage from
  // mapBuffers.
  if (!buffersVBO_[0]) gl::api().genBuffers(2, buffersVBO_);
  mapBuffers();
  dirty_ = true;
}

// Two triangles per quad that share the edge between vertices 1 and 2. Quad 2 starts at vertex 8
// and gets 8, 9, 10, 11, 10, 9. The last quad at full capacity, 16383, ends at vertex 65535, the
// highest an unsigned short can hold.
void TextureAtlas::setupIndices() {
  for (ssize_t i = 0; i < capacity_; ++i) {
    unsigned short base = static_cast<unsigned short>(i * 4);
    unsigned short* index = indices_ + i * 6;
    index[0] = base;
    index[1] = base + 1;
    index[2] = base + 2;
    index[3] = base + 3;
    index[4] = base + 2;
    index[5] = base + 1;
  }
}

void TextureAtlas::mapBuffers() {
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
  api.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(TexturedQuad) * capacity_), quads_, GL_DYNAMIC_DRAW);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
  api.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(unsigned short) * 6 * capacity_), indices_,
                 GL_STATIC_DRAW);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Writing past the used range extends it: index 7 with 5 quads in use makes the total 8, and quads
// 5 and 6 are then drawn with whatever they hold.
void TextureAtlas::updateQuad(const TexturedQuad* quad, ssize_t index) {
  if (index + 1 > totalQuads_) totalQuads_ = index + 1;
  quads_[index] = *quad;
  dirty_ = true;
}

// Needs one free slot, because the tail moves up by one. The total is raised first, so with 5
// quads and index 2 it is 6 and 6 - 1 - 2 = 3 quads move.
void TextureAtlas::insertQuad(const TexturedQuad* quad, ssize_t index) {
  ++totalQuads_;
  ssize_t moving = totalQuads_ - 1 - index;
  if (moving > 0) std::memmove(&quads_[index + 1], &quads_[index], sizeof(TexturedQuad) * moving);
  quads_[index] = *quad;
  dirty_ = true;
}

void TextureAtlas::removeQuadAtIndex(ssize_t index) {
  ssize_t after = totalQuads_ - 1 - index;
  if (after > 0) std::memmove(&quads_[index], &quads_[index + 1], sizeof(TexturedQuad) * after);
  --totalQuads_;
  dirty_ = true;
}

// The removed range must lie inside the used quads. With 10 quads, removing 3 at index 2 moves the
// 5 quads from index 5 down to 2.
void TextureAtlas::removeQuadsAtIndex(ssize_t index, ssize_t amount) {
  ssize_t after = totalQuads_ - (index + amount);
  totalQuads_ -= amount;
  if (after > 0) std::memmove(&quads_[index], &quads_[index + amount], sizeof(TexturedQuad) * after);
  dirty_ = true;
}

// newIndex is where the run starts after the move, so newIndex + amount must not exceed the used
// quads. The run is copied aside because the quads in between slide over its old place. Moving 2
// quads from 1 to 4 shifts quads 3, 4 and 5 down to 1, 2 and 3, then writes the run at 4 and 5.
void TextureAtlas::moveQuadsFromIndex(ssize_t oldIndex, ssize_t amount, ssize_t newIndex) {
  if (oldIndex == newIndex || amount <= 0) return;
  std::vector<TexturedQuad> run(quads_ + oldIndex, quads_ + oldIndex + amount);
  if (newIndex < oldIndex) {
    std::memmove(&quads_[newIndex + amount], &quads_[newIndex], sizeof(TexturedQuad) * (oldIndex - newIndex));
  } else {
    std::memmove(&quads_[oldIndex], &quads_[oldIndex + amount], sizeof(TexturedQuad) * (newIndex - oldIndex));
  }
  std::memcpy(&quads_[newIndex], run.data(), sizeof(TexturedQuad) * amount);
  dirty_ = true;
}

// Moves the tail from index to newIndex and nothing else; totalQuads_ and dirty_ are left to the
// caller, and the moved tail must still end within capacity_.
void TextureAtlas::shiftQuadsForInsert(ssize_t index, ssize_t newIndex) {
  ssize_t amount = totalQuads_ - index;
  if (amount > 0) std::memmove(&quads_[newIndex], &quads_[index], sizeof(TexturedQuad) * amount);
}

void TextureAtlas::fillWithEmptyQuadsFromIndex(ssize_t index, ssize_t amount) {
  if (amount > 0) std::memset(static_cast<void*>(&quads_[index]), 0, sizeof(TexturedQuad) * amount);
}

bool TextureAtlas::resizeCapacity(ssize_t newCapacity) {
  if (newCapacity < 0) return false;
  if (newCapacity > kMaxCapacity) {
    gx::log("TextureAtlas: capacity %zd is above %zd quads; using %zd", newCapacity, kMaxCapacity, kMaxCapacity);
    newCapacity = kMaxCapacity;
  }
  if (newCapacity == capacity_) return true;
  ssize_t oldCapacity = capacity_;
  if (totalQuads_ > newCapacity) totalQuads_ = newCapacity;
  capacity_ = newCapacity;

  size_t quadBytes = sizeof(TexturedQuad) * static_cast<size_t>(newCapacity);
  size_t indexBytes = sizeof(unsigned short) * 6 * static_cast<size_t>(newCapacity);
  // Asks for at least one byte, since realloc with size 0 may return null and would look like a
  // failure. Each result is stored at once because a successful realloc invalidates the old
  // pointer, and freeArrays must free the current blocks if the other call fails.
  auto* quads = static_cast<TexturedQuad*>(std::realloc(quads_, quadBytes ? quadBytes : 1));
  if (quads) {
    quads_ = quads;
    // realloc leaves the added part uninitialised, so it is zeroed as calloc does for a new atlas.
    if (newCapacity > oldCapacity) std::memset(static_cast<void*>(quads_ + oldCapacity), 0, sizeof(TexturedQuad) * (newCapacity - oldCapacity));
  }
  auto* indices = static_cast<unsigned short*>(std::realloc(indices_, indexBytes ? indexBytes : 1));
  if (indices) indices_ = indices;
  // A failure empties the atlas but keeps its texture, unlike a failed initWithTexture.
  if (!quads || !indices) {
    freeArrays();
    totalQuads_ = 0;
    capacity_ = 0;
    return false;
  }
  rebuildBuffers();
  return true;
}

void TextureAtlas::drawQuads() { drawNumberOfQuads(totalQuads_, 0); }

// Counts and start are in quads, and the run should lie within totalQuads_, since that is all the
// upload covers.
void TextureAtlas::drawNumberOfQuads(ssize_t numberOfQuads, ssize_t start) {
  if (numberOfQuads <= 0 || !quads_) return;
  GL::bindTextureWithAlpha(texture_);
  gl::Api& api = gl::api();
  api.bindBuffer(GL_ARRAY_BUFFER, buffersVBO_[0]);
  if (dirty_) {
    api.bufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(TexturedQuad) * totalQuads_), quads_);
    dirty_ = false;
  }
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  // With the vertex buffer bound, a null base means offset 0 in that buffer, so the binding above
  // has to come first.
  setTexturedVertexPointers(nullptr);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffersVBO_[1]);
  // The offset is in bytes: starting at quad 10 skips 10 * 6 * 2 = 120 bytes of indices.
  api.drawElements(GL_TRIANGLES, static_cast<GLsizei>(numberOfQuads * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * 6 * sizeof(unsigned short)));
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  api.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  Renderer::countDraw(1, numberOfQuads * 6);
}

std::string TextureAtlas::getDescription() const {
  return StringUtils::format("<TextureAtlas | totalQuads = %d>", static_cast<int>(totalQuads_));
}

}  // namespace gx
