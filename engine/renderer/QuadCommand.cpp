/*
 * Turns an array of textured quads into the vertex and index ranges of a triangles command. Both
 * init overloads go through makeTriangles, which has reIndex enlarge the shared index array when
 * needed, and pass the result to the base class. The vertices are only pointed to here, while the
 * indices come from one process-wide array with a fixed pattern.
 */
#include "renderer/QuadCommand.h"

#include <algorithm>
#include <new>

#include "base/Log.h"

namespace gx {

namespace {

// Process-wide, main thread only.
std::unique_ptr<unsigned short[]>& sharedArray() {
  static std::unique_ptr<unsigned short[]> indices;
  return indices;
}
// -1 means there is no array, which makes the next reIndex apply its minimum size.
int sharedCapacity = -1;

}  // namespace

QuadCommand::QuadCommand() = default;
QuadCommand::~QuadCommand() = default;

const unsigned short* QuadCommand::sharedIndices() { return sharedArray().get(); }
int QuadCommand::sharedIndexCapacity() { return sharedCapacity; }

void QuadCommand::releaseSharedIndices() {
  sharedArray().reset();
  sharedCapacity = -1;
}

void QuadCommand::reIndex(int indexCount) {
  // The first array gets at least 2048 * 1.25 = 2560 indices, enough for 426 whole quads.
  if (sharedCapacity == -1) indexCount = std::max(indexCount, 2048);
  if (indexCount > sharedCapacity) {
    indexCount = std::min(static_cast<int>(indexCount * 1.25), kMaxIndices);
    std::unique_ptr<unsigned short[]> grown(new (std::nothrow) unsigned short[indexCount]);
    if (!grown) {
      gx::log("QuadCommand: cannot allocate %d quad indices", indexCount);
      // The old array, its capacity and indexSize_ stay as they were, so a later init can try
      // again.
      return;
    }
    if (sharedArray()) retired_.push_back(std::move(sharedArray()));
    sharedArray() = std::move(grown);
    sharedCapacity = indexCount;
  }
  unsigned short* indices = sharedArray().get();
  // Values depend on i alone, so rewriting an array that queued commands point at changes nothing
  // for them. Quad 1 gets 4, 5, 6, 7, 6, 5: two triangles sharing an edge. The highest value,
  // 10921 * 4 + 3 = 43687, fits an unsigned short.
  for (int i = 0; i < sharedCapacity / 6; ++i) {
    indices[i * 6 + 0] = static_cast<unsigned short>(i * 4 + 0);
    indices[i * 6 + 1] = static_cast<unsigned short>(i * 4 + 1);
    indices[i * 6 + 2] = static_cast<unsigned short>(i * 4 + 2);
    indices[i * 6 + 3] = static_cast<unsigned short>(i * 4 + 3);
    indices[i * 6 + 4] = static_cast<unsigned short>(i * 4 + 2);
    indices[i * 6 + 5] = static_cast<unsigned short>(i * 4 + 1);
  }
  indexSize_ = indexCount;
}

TrianglesCommand::Triangles QuadCommand::makeTriangles(TexturedQuad* quads, int quadCount) {
  quadCount = std::max(quadCount, 0);
  // Ask for no more than the array can hold; larger commands are drawn in runs.
  int wanted = std::min(quadCount, kMaxQuadsPerDraw) * 6;
  if (indexSize_ < wanted) reIndex(wanted);
  Triangles triangles;
  triangles.verts = &quads->tl;
  // Counts every quad, even beyond one index array: 20000 quads give 80000 vertices but at most
  // 65532 indices.
  triangles.vertCount = quadCount * 4;
  triangles.indices = sharedArray().get();
  // Never promise more indices than the shared array has (it may have failed to grow).
  triangles.indexCount = std::min(wanted, std::max(sharedCapacity, 0) / 6 * 6);
  quadCount_ = quadCount;
  return triangles;
}

void QuadCommand::init(float globalOrder, GLuint textureID, GLProgramState* glProgramState,
                       BlendFunc blendType, TexturedQuad* quads, int quadCount, const Mat4& mv, uint32_t flags) {
  TrianglesCommand::init(globalOrder, textureID, glProgramState, blendType, makeTriangles(quads, quadCount), mv,
                         flags);
}

void QuadCommand::init(float globalOrder, Texture2D* texture, GLProgramState* glProgramState, BlendFunc blendType,
                       TexturedQuad* quads, int quadCount, const Mat4& mv, uint32_t flags) {
  TrianglesCommand::init(globalOrder, texture, glProgramState, blendType, makeTriangles(quads, quadCount), mv,
                         flags);
}

}  // namespace gx
