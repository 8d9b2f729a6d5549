// TiledGrid3D: four vertices of its own for every tile, so tiles can move apart.
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgram.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scene/GridBase.h"

namespace gx {

namespace {

// Counts whole tiles, so 3.7 x 2.2 gives 3 * 2 = 6. Sizes below 1, above a million or NaN give 0;
// the negated comparison is what catches NaN. The upper bound keeps the product within 10^12, well
// inside 64 bits.
int64_t tiledGridTiles(const Size& size) {
  if (!(size.width >= 1 && size.height >= 1) || size.width > 1e6f || size.height > 1e6f) return 0;
  return static_cast<int64_t>(size.width) * static_cast<int64_t>(size.height);
}

// The common end of the four create functions: null when allocation or init fails, otherwise an
// autoreleased grid that the caller must retain to keep. makesTexture tells who drops the object
// after a failed init, so that it is released once.
template <class... Args>
TiledGrid3D* tiledGridMade(TiledGrid3D* grid, const Size& gridSize, bool makesTexture, Args&&... args) {
  if (!grid) return nullptr;
  if (!grid->initWithSize(gridSize, args...)) {
    if (!makesTexture) grid->release();  // the texture-making init releases itself
    return nullptr;
  }
  grid->autorelease();
  return grid;
}

// Writes 12 floats in the order bl, br, tl, tr. calculateVertexPoints lays its corners out the
// same way, and tiledGridFromFloats reads them back so; the three must change together.
void tiledGridToFloats(const Quad3& quad, float* out) {
  const Vec3* corners[4] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
  for (int i = 0; i < 4; ++i) {
    out[3 * i] = corners[i]->x;
    out[3 * i + 1] = corners[i]->y;
    out[3 * i + 2] = corners[i]->z;
  }
}

Quad3 tiledGridFromFloats(const float* in) {
  Quad3 quad;
  Vec3* corners[4] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
  for (int i = 0; i < 4; ++i) *corners[i] = Vec3(in[3 * i], in[3 * i + 1], in[3 * i + 2]);
  return quad;
}

}  // namespace

// The check gets the vertex count, four per tile, because that is what 16-bit indices limit: 128 x
// 128 tiles need exactly 65536 vertices.
TiledGrid3D* TiledGrid3D::create(const Size& gridSize) {
  if (!checkGridSize(gridSize, tiledGridTiles(gridSize) * 4, "TiledGrid3D")) return nullptr;
  return tiledGridMade(new (std::nothrow) TiledGrid3D(), gridSize, true);
}
TiledGrid3D* TiledGrid3D::create(const Size& gridSize, const Rect& rect) {
  if (!checkGridSize(gridSize, tiledGridTiles(gridSize) * 4, "TiledGrid3D")) return nullptr;
  return tiledGridMade(new (std::nothrow) TiledGrid3D(), gridSize, true, rect);
}
// The texture comes from the caller here, so false is passed and tiledGridMade releases the grid
// if init fails.
TiledGrid3D* TiledGrid3D::create(const Size& gridSize, Texture2D* texture, bool flipped) {
  if (!checkGridSize(gridSize, tiledGridTiles(gridSize) * 4, "TiledGrid3D")) return nullptr;
  return tiledGridMade(new (std::nothrow) TiledGrid3D(), gridSize, false, texture, flipped);
}
TiledGrid3D* TiledGrid3D::create(const Size& gridSize, Texture2D* texture, bool flipped, const Rect& rect) {
  if (!checkGridSize(gridSize, tiledGridTiles(gridSize) * 4, "TiledGrid3D")) return nullptr;
  return tiledGridMade(new (std::nothrow) TiledGrid3D(), gridSize, false, texture, flipped, rect);
}

TiledGrid3D::~TiledGrid3D() { freeArrays(); }

// May run at any time and more than once, since free ignores null and the pointers are cleared.
// The failure path of calculateVertexPoints relies on this with only some arrays allocated.
void TiledGrid3D::freeArrays() {
  std::free(texCoordinates_);
  std::free(vertices_);
  std::free(originalVertices_);
  std::free(indices_);
  texCoordinates_ = vertices_ = originalVertices_ = nullptr;
  indices_ = nullptr;
}

// Answers 0 while no mesh exists, whatever the grid size says.
int64_t TiledGrid3D::getTileCount() const { return vertices_ ? tiledGridTiles(gridSize_) : 0; }

// Tiles are numbered column by column: in a grid 4 wide and 3 high, (2, 1) is 3 * 2 + 1 = 7.
// Without a mesh, or for a negative position or an index past the last tile, the answer is -1.
int64_t TiledGrid3D::tileIndex(const Vec2& position) const {
  const int64_t index = static_cast<int64_t>(gridSize_.height * position.x + position.y);
  if (!vertices_ || index < 0 || index >= getTileCount() || position.x < 0 || position.y < 0) return -1;
  return index;
}

// Moves the four corners of one tile and leaves its neighbours alone, since no vertices are
// shared. The original positions stay as they were until reuse copies the current ones over them.
void TiledGrid3D::setTile(const Vec2& position, const Quad3& coords) {
  const int64_t index = tileIndex(position);
  if (index < 0) return;
  tiledGridToFloats(coords, vertices_ + index * 12);
}

Quad3 TiledGrid3D::getTile(const Vec2& position) const {
  const int64_t index = tileIndex(position);
  return index >= 0 ? tiledGridFromFloats(vertices_ + index * 12) : Quad3();
}

Quad3 TiledGrid3D::getOriginalTile(const Vec2& position) const {
  const int64_t index = tileIndex(position);
  return index >= 0 ? tiledGridFromFloats(originalVertices_ + index * 12) : Quad3();
}

// Builds the mesh anew and drops the old one first, so positions set with setTile are lost.
// Without a texture the grid is left with no arrays.
void TiledGrid3D::calculateVertexPoints() {
  freeArrays();
  if (!texture_) return;
  const int w = static_cast<int>(gridSize_.width);
  const int h = static_cast<int>(gridSize_.height);
  const int64_t tiles = tiledGridTiles(gridSize_);
  // The highest index is tiles * 4 - 1, which must fit in 16 bits: 65536 vertices end at index
  // 65535.
  if (tiles <= 0 || tiles * 4 > 65536) return;
  const float pw = static_cast<float>(texture_->getPixelsWide());
  const float ph = static_cast<float>(texture_->getPixelsHigh());
  const float imageH = imageSizeInPixels().height;

  const auto n = static_cast<size_t>(tiles);
  vertices_ = static_cast<float*>(std::malloc(n * 12 * sizeof(float)));
  originalVertices_ = static_cast<float*>(std::malloc(n * 12 * sizeof(float)));
  texCoordinates_ = static_cast<float*>(std::malloc(n * 8 * sizeof(float)));
  indices_ = static_cast<uint16_t*>(std::malloc(n * 6 * sizeof(uint16_t)));
  // One failed allocation gives up the whole mesh, so the other methods need to test vertices_
  // only.
  if (!vertices_ || !originalVertices_ || !texCoordinates_ || !indices_) {
    log("TiledGrid3D: no memory for a %d x %d mesh", w, h);
    freeArrays();
    return;
  }

  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      // Must match the numbering in tileIndex, or setTile and getTile would reach other tiles.
      const int64_t tile = static_cast<int64_t>(x) * h + y;
      const float x1 = x * step_.x + gridRect_.origin.x;
      const float x2 = x1 + step_.x;
      const float y1 = y * step_.y + gridRect_.origin.y;
      const float y2 = y1 + step_.y;
      const float corners[12] = {x1, y1, 0, x2, y1, 0, x1, y2, 0, x2, y2, 0};
      std::memcpy(vertices_ + tile * 12, corners, sizeof corners);
      // A flipped texture is read from the top of the image: with imageH 100, y1 20 and a texture
      // 128 high, t1 is 80 / 128 = 0.625 instead of 20 / 128 = 0.15625.
      const float t1 = (isTextureFlipped_ ? imageH - y1 : y1) / ph;
      const float t2 = (isTextureFlipped_ ? imageH - y2 : y2) / ph;
      const float coords[8] = {x1 / pw, t1, x2 / pw, t1, x1 / pw, t2, x2 / pw, t2};
      std::memcpy(texCoordinates_ + tile * 8, coords, sizeof coords);
    }
  }
  for (int64_t t = 0; t < tiles; ++t) {
    // Each tile has its own four vertices: tile 2 starts at 8 and gets the triangles 8, 9, 10 and
    // 9, 10, 11.
    const auto base = static_cast<uint16_t>(4 * t);
    const uint16_t tileIndices[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                     static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                     static_cast<uint16_t>(base + 3)};
    std::memcpy(indices_ + 6 * t, tileIndices, sizeof tileIndices);
  }
  std::memcpy(originalVertices_, vertices_, n * 12 * sizeof(float));
}

void TiledGrid3D::blit() {
  if (!vertices_ || !shaderProgram_) return;
  const int count = static_cast<int>(getTileCount() * 6);
  shaderProgram_->use();
  shaderProgram_->setUniformsForBuiltins();
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION | GL::VERTEX_ATTRIB_FLAG_TEX_COORD);
  gl::Api& api = gl::api();
  // The arrays are passed as memory addresses, which GL takes as such only while no buffer object
  // is bound for vertices or indices.
  api.vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, 0, vertices_);
  api.vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoordinates_);
  api.drawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, indices_);
  Renderer::countDraw(1, count);
}

// Makes the current positions the new originals, so that a following effect starts from the
// deformed mesh. Each call uses up one count of reuseGrid_, and at zero nothing is copied.
void TiledGrid3D::reuse() {
  if (reuseGrid_ <= 0 || !vertices_) return;
  std::memcpy(originalVertices_, vertices_, static_cast<size_t>(getTileCount()) * 12 * sizeof(float));
  --reuseGrid_;
}

}  // namespace gx
