// The draw node's arrays, GL buffers and render-time drawing; the shapes that
// append to the arrays are in DrawNodeShapes.cpp.
#include "scene/DrawNode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "base/Director.h"
#include "renderer/BufferUpload.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace gx {

namespace {
// Serves as the attribute stride and turns vertex counts into bytes: 512 vertices take 512 * 20 =
// 10240.
constexpr int32_t kDrawNodeVertexBytes = static_cast<int32_t>(sizeof(PosColorTexVertex));
}  // namespace

DrawNode::DrawNode(float lineWidth)
    : blendFunc_(BlendFunc::ALPHA_PREMULTIPLIED), lineWidth_(lineWidth), defaultLineWidth_(lineWidth) {}

DrawNode::~DrawNode() {
  // The GL interface is fetched only when some buffer exists, so a node that never got one is
  // destroyed without touching GL. The arrays come from realloc, hence free.
  gl::Api* api = (triangles_.vbo || points_.vbo || lines_.vbo) ? &gl::api() : nullptr;
  for (VertexArray* array : {&triangles_, &points_, &lines_}) {
    std::free(array->data);
    array->data = nullptr;
    if (api && array->vbo) api->deleteBuffers(1, &array->vbo);
  }
}

DrawNode* DrawNode::create(float defaultLineWidth) {
  auto* node = new (std::nothrow) DrawNode(defaultLineWidth);
  if (node && node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool DrawNode::init() {
  blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
  setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(ProgramKey::PositionLengthTextureColor));
  // From an empty array the growth rule gives exactly the number asked for: 0 + max(0, 512) = 512.
  ensureCapacity(triangles_, 512);
  ensureCapacity(points_, 64);
  ensureCapacity(lines_, 256);
  // Vertex-array objects are not available through the GL seam: plain buffers.
  gl::Api& api = gl::api();
  for (VertexArray* array : {&triangles_, &lines_, &points_}) {
    api.genBuffers(1, &array->vbo);
    api.bindBuffer(GL_ARRAY_BUFFER, array->vbo);
    // The GL storage is sized for the whole capacity, not for the count, which is still 0. The
    // dirty flags set below make the first draw upload the real vertices.
    array->bufferCapacity = static_cast<int64_t>(array->capacity) * kDrawNodeVertexBytes;
    api.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(array->bufferCapacity), array->data, GL_STREAM_DRAW);
  }
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  triangles_.dirty = points_.dirty = lines_.dirty = true;
  return true;
}

bool DrawNode::ensureCapacity(VertexArray& array, int32_t n) {
  if (n <= 0 || array.count + n <= array.capacity) return true;
  // At least doubles, so adding shapes one by one seldom reallocates: with 512 slots, 510 used and
  // 6 wanted, the capacity becomes 1024; with 2000 wanted it becomes 2512.
  const int64_t grown = static_cast<int64_t>(array.capacity) + std::max(array.capacity, n);
  // Keeps the byte size within 32 bits, which allows 2147483647 / 20 = 107374182 vertices. The sum
  // above is made in 64 bits so that it cannot wrap before this test.
  if (grown > INT32_MAX / kDrawNodeVertexBytes) return false;
  void* data = std::realloc(array.data, static_cast<size_t>(grown) * kDrawNodeVertexBytes);
  // A failed realloc leaves the old block valid, so the pointer and the capacity are replaced only
  // after this check.
  if (!data) return false;
  array.data = static_cast<PosColorTexVertex*>(data);
  array.capacity = static_cast<int32_t>(grown);
  return true;
}

void DrawNode::clear() {
  triangles_.count = points_.count = lines_.count = 0;
  triangles_.dirty = points_.dirty = lines_.dirty = true;
  lineWidth_ = defaultLineWidth_;
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  if (triangles_.count) {
    customCommand_.init(globalZOrder_, transform, flags);
    // The callback runs after draw() has returned, so transform and flags are captured by value.
    // Each array has a command object of its own, since all three may be queued in the same frame.
    customCommand_.func = [this, transform, flags] { onDraw(transform, flags); };
    renderer->addCommand(&customCommand_);
  }
  if (points_.count) {
    customCommandGLPoint_.init(globalZOrder_, transform, flags);
    customCommandGLPoint_.func = [this, transform, flags] { onDrawGLPoint(transform, flags); };
    renderer->addCommand(&customCommandGLPoint_);
  }
  if (lines_.count) {
    customCommandGLLine_.init(globalZOrder_, transform, flags);
    customCommandGLLine_.func = [this, transform, flags] { onDrawGLLine(transform, flags); };
    renderer->addCommand(&customCommandGLLine_);
  }
}

void DrawNode::drawArray(VertexArray& array, unsigned int mode) {
  gl::Api& api = gl::api();
  // A node made without init has no buffers yet: the offsets below would be read as
  // client addresses.
  if (!array.vbo) {
    api.genBuffers(1, &array.vbo);
    if (!array.vbo) return;
    array.dirty = true;
  }
  if (array.dirty) {
    api.bindBuffer(GL_ARRAY_BUFFER, array.vbo);
    // The GL storage is kept and grows with the array: a redrawn node allocates nothing.
    GLsizeiptr capacity = static_cast<GLsizeiptr>(array.bufferCapacity);
    uploadToBoundBuffer(GL_ARRAY_BUFFER, &capacity, static_cast<GLsizeiptr>(array.count) * kDrawNodeVertexBytes,
                        array.data);
    // The helper gets the capacity by address and may change it; writing it back keeps the field
    // in step with the real storage.
    array.bufferCapacity = capacity;
    array.dirty = false;
  }
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  // Needed also when no upload took place, because vertexAttribPointer records the buffer that is
  // bound at the time of the call.
  api.bindBuffer(GL_ARRAY_BUFFER, array.vbo);
  // With a buffer bound, the last argument is a byte offset into the record: position at 0, colour
  // at 8, texture coordinate at 12.
  api.vertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, kDrawNodeVertexBytes,
                          reinterpret_cast<const void*>(offsetof(PosColorTexVertex, vertices)));
  // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
  api.vertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kDrawNodeVertexBytes,
                          reinterpret_cast<const void*>(offsetof(PosColorTexVertex, colors)));
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, kDrawNodeVertexBytes,
                          reinterpret_cast<const void*>(offsetof(PosColorTexVertex, u)));
  // Applied once for the whole array at draw time, so setLineWidth() also changes lines that were
  // added earlier.
  if (mode == GL_LINES) api.lineWidth(lineWidth_);
  api.drawArrays(mode, 0, array.count);
  api.bindBuffer(GL_ARRAY_BUFFER, 0);
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    renderer->addDrawnBatches(1);
    renderer->addDrawnVertices(array.count);
  }
}

void DrawNode::onDraw(const Mat4& transform, uint32_t) {
  GLProgramState* state = getGLProgramState();
  GLProgram* program = state ? state->getGLProgram() : nullptr;
  // Returning before drawArray() leaves the dirty flag set, so the upload still happens once a
  // program is there.
  if (!program) return;
  state->apply(transform);
  // Opacity is passed as a uniform, so fading needs no new vertices: 255 gives 1.0 and 51 gives
  // 0.2.
  program->setUniformLocationWith1f(program->getUniformLocationForName("u_alpha"), displayedOpacity_ / 255.0f);
  GL::blendFunc(blendFunc_.src, blendFunc_.dst);
  drawArray(triangles_, GL_TRIANGLES);
}

void DrawNode::onDrawGLLine(const Mat4& transform, uint32_t) {
  // Taken from the cache by key and not from the node's program state, so a custom state changes
  // the triangles but not the lines.
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionLengthTextureColor);
  if (!program) return;
  program->use();
  program->setUniformsForBuiltins(transform);
  program->setUniformLocationWith1f(program->getUniformLocationForName("u_alpha"), displayedOpacity_ / 255.0f);
  GL::blendFunc(blendFunc_.src, blendFunc_.dst);
  drawArray(lines_, GL_LINES);
}

void DrawNode::onDrawGLPoint(const Mat4& transform, uint32_t) {
  // Points need a program of their own, since their u coordinate holds a size and not a place on
  // the unit circle.
  GLProgram* program = GLProgramCache::getInstance()->getGLProgram(ProgramKey::PositionColorTexAsPointsize);
  if (!program) return;
  program->use();
  program->setUniformsForBuiltins(transform);
  program->setUniformLocationWith1f(program->getUniformLocationForName("u_alpha"), displayedOpacity_ / 255.0f);
  GL::blendFunc(blendFunc_.src, blendFunc_.dst);
  drawArray(points_, GL_POINTS);
}

}  // namespace gx
