// Grid3D: one shared vertex per grid point, a continuous surface to bend.
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Texture2D.h"
#include "scene/GridBase.h"

namespace gx {

namespace {

// A grid has one more point than tiles each way, so 10 x 8 tiles need 11 * 9 = 99 points. The
// negated test also catches NaN, and the upper bound keeps the casts and the product in range. A
// result of 0 means no mesh.
int64_t grid3DPoints(const Size& size) {
  if (!(size.width >= 1 && size.height >= 1) || size.width > 1e6f || size.height > 1e6f) return 0;
  return (static_cast<int64_t>(size.width) + 1) * (static_cast<int64_t>(size.height) + 1);
}

// Ends the init for every create overload. makesTexture must be true exactly for the overloads
// without a texture argument, whose failed init has already released the grid; a wrong value gives
// a double release or a leak. On success the grid is autoreleased, so a caller that keeps it must
// retain it.
template <class... Args>
Grid3D* grid3DMade(Grid3D* grid, const Size& gridSize, bool makesTexture, Args&&... args) {
  if (!grid) return nullptr;
  if (!grid->initWithSize(gridSize, args...)) {
    if (!makesTexture) grid->release();  // the texture-making init releases itself
    return nullptr;
  }
  grid->autorelease();
  return grid;
}

}  // namespace

Grid3D* Grid3D::create(const Size& gridSize) {
  // The size is checked before anything is allocated. 255 x 255 tiles need exactly 65536 points
  // and pass; 256 x 255 need 65792 and are refused.
  if (!checkGridSize(gridSize, grid3DPoints(gridSize), "Grid3D")) return nullptr;
  return grid3DMade(new (std::nothrow) Grid3D(), gridSize, true);
}
Grid3D* Grid3D::create(const Size& gridSize, const Rect& rect) {
  if (!checkGridSize(gridSize, grid3DPoints(gridSize), "Grid3D")) return nullptr;
  return grid3DMade(new (std::nothrow) Grid3D(), gridSize, true, rect);
}
Grid3D* Grid3D::create(const Size& gridSize, Texture2D* texture, bool flipped) {
  if (!checkGridSize(gridSize, grid3DPoints(gridSize), "Grid3D")) return nullptr;
  return grid3DMade(new (std::nothrow) Grid3D(), gridSize, false, texture, flipped);
}
Grid3D* Grid3D::create(const Size& gridSize, Texture2D* texture, bool flipped, const Rect& rect) {
  if (!checkGridSize(gridSize, grid3DPoints(gridSize), "Grid3D")) return nullptr;
  return grid3DMade(new (std::nothrow) Grid3D(), gridSize, false, texture, flipped, rect);
}

Grid3D::~Grid3D() { freeArrays(); }

// Clearing the pointers lets this run repeatedly, and a null vertices_ is how the other methods
// recognise that there is no mesh.
void Grid3D::freeArrays() {
  std::free(texCoordinates_);
  std::free(vertices_);
  std::free(originalVertices_);
  std::free(indices_);
  texCoordinates_ = vertices_ = originalVertices_ = nullptr;
  indices_ = nullptr;
}

int64_t Grid3D::getPointCount() const { return vertices_ ? grid3DPoints(gridSize_) : 0; }

// Points are numbered column by column: with a height of 8, position (2, 3) is 2 * 9 + 3 = 21.
// Negative coordinates need their own test, as (1, -1) would otherwise come out as 8, a valid
// index of another point.
int64_t Grid3D::pointIndex(const Vec2& position) const {
  const int64_t index = static_cast<int64_t>(position.x * (gridSize_.height + 1) + position.y);
  if (!vertices_ || index < 0 || index >= getPointCount() || position.x < 0 || position.y < 0) return -1;
  return index;
}

// Moves the drawn point only; the original stays as it was until reuse() or a rebuild. A position
// without a point is ignored.
void Grid3D::setVertex(const Vec2& position, const Vec3& vertex) {
  const int64_t index = pointIndex(position);
  if (index < 0) return;
  float* v = vertices_ + index * 3;
  v[0] = vertex.x;
  v[1] = vertex.y;
  v[2] = vertex.z;
}

Vec3 Grid3D::getVertex(const Vec2& position) const {
  const int64_t index = pointIndex(position);
  if (index < 0) return Vec3();
  const float* v = vertices_ + index * 3;
  return Vec3(v[0], v[1], v[2]);
}

// Reads the shape saved by the last rebuild or reuse(), unaffected by setVertex.
Vec3 Grid3D::getOriginalVertex(const Vec2& position) const {
  const int64_t index = pointIndex(position);
  if (index < 0) return Vec3();
  const float* v = originalVertices_ + index * 3;
  return Vec3(v[0], v[1], v[2]);
}

// Rebuilds the flat mesh from texture_, gridRect_, step_ and the flip flag, so those must be set
// first. Points moved by setVertex are lost.
void Grid3D::calculateVertexPoints() {
  freeArrays();
  if (!texture_) return;
  const int w = static_cast<int>(gridSize_.width);
  const int h = static_cast<int>(gridSize_.height);
  const int64_t points = grid3DPoints(gridSize_);
  // The limit is tested again because initWithTexture passes a count of 0 to checkGridSize, and
  // beyond 65536 points the 16-bit indices below would wrap.
  if (points <= 0 || points > 65536) return;
  const float pw = static_cast<float>(texture_->getPixelsWide());
  const float ph = static_cast<float>(texture_->getPixelsHigh());
  const float imageH = imageSizeInPixels().height;

  vertices_ = static_cast<float*>(std::malloc(static_cast<size_t>(points) * 3 * sizeof(float)));
  originalVertices_ = static_cast<float*>(std::malloc(static_cast<size_t>(points) * 3 * sizeof(float)));
  texCoordinates_ = static_cast<float*>(std::malloc(static_cast<size_t>(points) * 2 * sizeof(float)));
  indices_ = static_cast<uint16_t*>(std::malloc(static_cast<size_t>(w) * h * 6 * sizeof(uint16_t)));
  // One failed allocation drops all four arrays, so a non-null vertices_ guarantees the others
  // too.
  if (!vertices_ || !originalVertices_ || !texCoordinates_ || !indices_) {
    log("Grid3D: no memory for a %d x %d mesh", w, h);
    freeArrays();
    return;
  }

  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      // Tiles are stored row by row although points run column by column; this number only picks
      // the slot in indices_.
      const int tile = y * w + x;
      const float x1 = x * step_.x + gridRect_.origin.x;
      const float x2 = x1 + step_.x;
      const float y1 = y * step_.y + gridRect_.origin.y;
      const float y2 = y1 + step_.y;
      // The corners run from lower left to lower right, upper right and upper left. For a grid of
      // height 1 the first tile has a = 0, b = 2, c = 3, d = 1, giving triangles 0 2 1 and 2 3 1.
      const auto a = static_cast<uint16_t>(x * (h + 1) + y);
      const auto b = static_cast<uint16_t>((x + 1) * (h + 1) + y);
      const auto c = static_cast<uint16_t>((x + 1) * (h + 1) + y + 1);
      const auto d = static_cast<uint16_t>(x * (h + 1) + y + 1);
      const uint16_t tileIndices[6] = {a, b, d, b, c, d};
      std::memcpy(indices_ + 6 * tile, tileIndices, sizeof tileIndices);

      const uint16_t corners[4] = {a, b, c, d};
      const float xs[4] = {x1, x2, x2, x1};
      const float ys[4] = {y1, y1, y2, y2};
      // Neighbouring tiles share corners, so an inner point is written by four tiles, each time
      // with the same position.
      for (int i = 0; i < 4; ++i) {
        float* v = vertices_ + corners[i] * 3;
        v[0] = xs[i];
        v[1] = ys[i];
        v[2] = 0;
        float* t = texCoordinates_ + corners[i] * 2;
        t[0] = xs[i] / pw;
        // The flip mirrors within the image height, not the texture height, to stay inside the
        // filled part: with a 640 pixel image in a 1024 pixel texture, y = 0 maps to 0.625 and y =
        // 640 to 0.
        t[1] = (isTextureFlipped_ ? imageH - ys[i] : ys[i]) / ph;
      }
    }
  }
  std::memcpy(originalVertices_, vertices_, static_cast<size_t>(points) * 3 * sizeof(float));
}

void Grid3D::beforeBlit() {
  if (!needDepthTestForBlit_) return;
  gl::Api& api = gl::api();
  // Both depth settings are saved for afterBlit. needDepthTestForBlit_ must not change between the
  // two calls, or the restore is skipped or uses stale values.
  oldDepthTest_ = api.isEnabled(GL_DEPTH_TEST) == GL_TRUE;
  GLboolean depthWrite = GL_FALSE;
  api.getBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  oldDepthWrite_ = depthWrite == GL_TRUE;
  api.enable(GL_DEPTH_TEST);
  api.depthMask(GL_TRUE);
  // The default state block is told as well, so that its record agrees with what was just set in
  // GL.
  if (RenderState::StateBlock* state = RenderState::StateBlock::getDefaultState()) {
    state->setDepthTest(true);
    state->setDepthWrite(true);
  }
}

void Grid3D::afterBlit() {
  if (!needDepthTestForBlit_) return;
  gl::Api& api = gl::api();
  if (oldDepthTest_)
    api.enable(GL_DEPTH_TEST);
  else
    api.disable(GL_DEPTH_TEST);
  api.depthMask(oldDepthWrite_ ? GL_TRUE : GL_FALSE);
  if (RenderState::StateBlock* state = RenderState::StateBlock::getDefaultState()) {
    state->setDepthTest(oldDepthTest_);
    state->setDepthWrite(oldDepthWrite_);
  }
}

void Grid3D::blit() {
  if (!vertices_ || !shaderProgram_) return;
  // Six indices per tile, the same count that calculateVertexPoints filled: 10 x 8 tiles draw 480.
  const int count = static_cast<int>(gridSize_.width) * static_cast<int>(gridSize_.height) * 6;
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
  shaderProgram_->use();
  shaderProgram_->setUniformsForBuiltins();
  gl::Api& api = gl::api();
  // These pointers are client memory, which GL reads as addresses only while no buffer is bound to
  // GL_ARRAY_BUFFER, or to GL_ELEMENT_ARRAY_BUFFER for the indices.
  api.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 0, vertices_);
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoordinates_);
  api.drawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, indices_);
}

// Makes the current bent shape the new original, so later changes build on it. Each call uses up
// one count of reuseGrid_; without a mesh the count is kept.
void Grid3D::reuse() {
  if (reuseGrid_ <= 0 || !vertices_) return;
  std::memcpy(originalVertices_, vertices_, static_cast<size_t>(getPointCount()) * 3 * sizeof(float));
  --reuseGrid_;
}

}  // namespace gx
