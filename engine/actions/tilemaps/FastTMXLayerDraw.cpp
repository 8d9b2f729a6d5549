// The fast layer's GPU side: quads rebuilt after cell edits, indices culled to
// the visible rectangle, one primitive command per vertex z.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/TMXNumbers.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Rect.h"
#include "renderer/PrimitiveCommand.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/VertexBuffer.h"
#include "renderer/VertexData.h"
#include "scene/Camera.h"
#include "scene/Sprite.h"

namespace gx {
namespace experimental {

namespace {

// The bounding rectangle of a rectangle's four corners (z 0) under a transform.
Rect fastTmxBounds(const Mat4& t, const Rect& rect) {
  // The matrix is read column by column, with the translation in m[12] and m[13]. Rotation or skew
  // can make any corner the outermost, so all four are compared: a quarter turn takes a 2 by 1
  // rectangle at the origin to one at (-1, 0) that is 1 wide and 2 high.
  const float* m = t.m;
  const float x0 = rect.origin.x, x1 = rect.origin.x + rect.size.width;
  const float y0 = rect.origin.y, y1 = rect.origin.y + rect.size.height;
  const float xs[4] = {m[0] * x0 + m[4] * y0 + m[12], m[0] * x1 + m[4] * y0 + m[12], m[0] * x0 + m[4] * y1 + m[12],
                       m[0] * x1 + m[4] * y1 + m[12]};
  const float ys[4] = {m[1] * x0 + m[5] * y0 + m[13], m[1] * x1 + m[5] * y0 + m[13], m[1] * x0 + m[5] * y1 + m[13],
                       m[1] * x1 + m[5] * y1 + m[13]};
  const float minX = std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]));
  const float maxX = std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]));
  const float minY = std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]));
  const float maxY = std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]));
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

// A tile-space bound clamped into [0, limit] so huge or NaN rectangles stay safe.
int fastTmxClampTile(double v, int limit) {
  // Written as a negated test because a comparison with NaN is false, so NaN ends here as 0. Both
  // ends are checked before the cast, since casting a double outside the int range is undefined.
  if (!(v > 0)) return 0;
  if (v > limit) return limit;
  return static_cast<int>(v);
}

// Writes the six indices of every drawable quad in [begin, end) from slot `slot`
// on; returns the next free slot.
template <class Index>
int fastTmxWriteIndices(int begin, int end, int quadLimit, Index* indices, int slot) {
  Index* out = indices + static_cast<size_t>(slot) * 6;
  // When begin already lies past the limit the loop writes nothing, and the slot comes back
  // unchanged.
  if (end > quadLimit) end = quadLimit;  // past the limit: not drawn
  for (int q = begin; q < end; ++q) {
    // A quad owns four consecutive vertices, so quad 5 starts at vertex 20 and gets 20, 21, 22 and
    // 23, 22, 21: two triangles sharing the edge between its second and third vertex. With 16-bit
    // indices, quad 16,383 ends at vertex 65,535, the largest value the type holds.
    const auto v = static_cast<Index>(static_cast<uint32_t>(q) * 4);
    out[0] = v;
    out[1] = static_cast<Index>(v + 1);
    out[2] = static_cast<Index>(v + 2);
    out[3] = static_cast<Index>(v + 3);
    out[4] = static_cast<Index>(v + 2);
    out[5] = static_cast<Index>(v + 1);
    out += 6;
  }
  return static_cast<int>((out - indices) / 6);
}

}  // namespace

// The layer gives up one reference on each shared object it still holds. The cell array goes
// through free, so it has to come from the malloc family, while the commands are plain heap
// objects that the layer owns outright.
TMXLayer::~TMXLayer() {
  if (texture_) texture_->release();
  if (tileSet_) tileSet_->release();
  if (vertexBuffer_) vertexBuffer_->release();
  if (vertexData_) vertexData_->release();
  if (indexBuffer_) indexBuffer_->release();
  for (auto& entry : primitiveOfZ_) entry.second->release();
  std::free(tiles_);
  tiles_ = nullptr;
  for (PrimitiveCommand* command : renderCommands_) delete command;
}

// Start and count are in indices, six to a quad. A z whose cells have left the view can still be
// listed, with a count of 0.
std::map<int, std::pair<int, int>> TMXLayer::primitiveRanges() const {
  std::map<int, std::pair<int, int>> out;
  for (const auto& entry : primitiveOfZ_) out[entry.first] = {entry.second->getStart(), entry.second->getCount()};
  return out;
}

// The binary search depends on quadCells_ being ascending, which rebuildQuads ensures by adding
// cells in row-major order. The result is -1 for an empty cell and for one that got no quad in the
// current window.
int TMXLayer::quadOfCell(int cell) const {
  auto it = std::lower_bound(quadCells_.begin(), quadCells_.end(), cell);
  return it != quadCells_.end() && *it == cell ? static_cast<int>(it - quadCells_.begin()) : -1;
}

TMXLayer::CellSpan TMXLayer::quadWindowFor(const CellSpan& visible) const {
  // A margin of half the view on each side, so small moves reuse the quads.
  CellSpan window = visible;
  if (!visible.empty()) {
    // For 20 visible rows from 10 to 30 the margin is 10, giving a window from 0 to 40 if the
    // layer is that tall. Small views still get at least 4 cells on each side.
    const int marginRows = std::max(4, (visible.rowEnd - visible.rowBegin) / 2);
    const int marginColumns = std::max(4, (visible.columnEnd - visible.columnBegin) / 2);
    window.rowBegin = std::max(0, visible.rowBegin - marginRows);
    window.rowEnd = static_cast<int>(std::min<int64_t>(rows_, int64_t(visible.rowEnd) + marginRows));
    window.columnBegin = std::max(0, visible.columnBegin - marginColumns);
    window.columnEnd = static_cast<int>(std::min<int64_t>(columns_, int64_t(visible.columnEnd) + marginColumns));
    // The area counts empty cells too, so a window that passes this test cannot exceed the quad
    // cap. The bare view used instead may still do so, and filledCellsIn then stops at the cap.
    if (window.area() > quadCap_) window = visible;
  }
  // An empty window keeps the loops that follow from touching the missing cells or tileset.
  if (!tiles_ || !tileSet_) window = CellSpan();
  return window;
}

// The flag is raised when one more filled cell turns up after the limit is reached, so exactly
// limit tiles is not over. The cells are read without a null check: a caller must pass an empty
// span when there are none.
size_t TMXLayer::filledCellsIn(const CellSpan& window, size_t limit, bool* over) const {
  size_t filled = 0;
  *over = false;
  for (int row = window.rowBegin; row < window.rowEnd; ++row) {
    const uint32_t* cells = tiles_ + static_cast<size_t>(row) * columns_;
    for (int column = window.columnBegin; column < window.columnEnd; ++column) {
      if (cells[column] == 0) continue;
      if (filled == limit) {
        *over = true;
        return filled;
      }
      ++filled;
    }
  }
  return filled;
}

void TMXLayer::setQuadCap(int cap) {
  cap = std::max(0, std::min(cap, static_cast<int>(kMaxFastLayerQuads)));
  // Quads are marked for rebuilding just when more are held than the new cap allows: with 5,000
  // held, a cap lowered to 6,000 leaves them alone and one of 4,000 does not.
  if (cap < quadCap_ && quads_.size() > static_cast<size_t>(cap)) markDirty();
  quadCap_ = cap;
}

// Counts the tiles shown by a view of this size centred on the layer's content, stopping at the
// quad cap. It builds no quads, so the map can weigh a layer against its budget while still
// loading.
int TMXLayer::quadsForView(const Size& viewSize) const {
  const Size& content = getContentSize();
  const Rect view(content.width / 2 - viewSize.width / 2, content.height / 2 - viewSize.height / 2, viewSize.width,
                  viewSize.height);
  bool over = false;
  return static_cast<int>(filledCellsIn(visibleCells(view), static_cast<size_t>(quadCap_), &over));
}

// Fills two parallel arrays, where quads_[i] draws cell quadCells_[i], and then works out which
// index slots each vertex z gets. Vertices stay in row-major order; grouping by z happens in the
// indices alone.
void TMXLayer::rebuildQuads(const CellSpan& visible) {
  quadsDirty_ = false;
  ++quadBuildCount_;
  const CellSpan window = quadWindowFor(visible);
  quadWindow_ = window;
  // Sized by the cells of the window that hold a tile, within the quad cap.
  bool overBudget = false;
  // This count also ends the loops below, so when the budget is exceeded it is the last cells in
  // row-major order that go without quads.
  const size_t filled = filledCellsIn(window, static_cast<size_t>(quadCap_), &overBudget);
  if (overBudget && !loggedQuadBudget_) {
    log("FastTMXLayer: layer '%s' shows more than %d tiles at once; the rest are not drawn", layerName_.c_str(),
        quadCap_);
    loggedQuadBudget_ = true;
  }
  quadCells_.clear();
  quadCells_.reserve(filled);
  // Each quad is written once, as it is added: no pass that only clears them first.
  quads_.clear();
  quads_.reserve(filled);
  firstQuadOfZ_.clear();
  if (filled == 0) {
    uploadVertices();
    return;
  }
  const float tileW = tileSet_->tileSize_.width / contentScaleFactor_;
  const float tileH = tileSet_->tileSize_.height / contentScaleFactor_;
  const float imageW = tileSet_->imageSize_.width, imageH = tileSet_->imageSize_.height;
  const Color4B white(255, 255, 255, 255);
  int q = 0;
  for (int row = window.rowBegin; row < window.rowEnd && q < static_cast<int>(filled); ++row) {
    for (int column = window.columnBegin; column < window.columnEnd && q < static_cast<int>(filled); ++column) {
      const size_t cell = static_cast<size_t>(row) * columns_ + column;
      const uint32_t value = tiles_[cell];
      if (value == 0) continue;
      quadCells_.push_back(static_cast<int>(cell));
      const Vec2 corner = getPositionAt(Vec2(static_cast<float>(column), static_cast<float>(row)));
      const int z = vertexZForPosition(column, row);
      // During this loop the map holds the number of quads for each z; the running sum after it
      // turns these into first slots.
      ++firstQuadOfZ_[z];
      const bool diagonal = (value & kTMXTileDiagonalFlag) != 0;
      // A diagonal flip exchanges the sides: a tile 16 wide and 32 high covers an area 32 wide and
      // 16 high.
      const float dw = diagonal ? tileH : tileW, dh = diagonal ? tileW : tileH;
      float left = corner.x, right = corner.x + dw, bottom = corner.y, top = corner.y + dh;
      // Flips move the corners and leave the texture coordinates alone, so the code below can
      // assign those the same way for each tile.
      if (value & kTMXTileHorizontalFlag) std::swap(left, right);
      if (value & kTMXTileVerticalFlag) std::swap(bottom, top);
      TileQuad& quad = quads_.emplace_back();
      const float fz = static_cast<float>(z);
      if (diagonal) {
        // Exchanging the first and last corner while the other two stay put mirrors the image
        // across the line from top left to bottom right, which is the diagonal flip.
        quad.v[0].vertices = Vec3(right, top, fz);
        quad.v[3].vertices = Vec3(left, bottom, fz);
      } else {
        quad.v[0].vertices = Vec3(left, bottom, fz);
        quad.v[3].vertices = Vec3(right, top, fz);
      }
      quad.v[1].vertices = Vec3(left, top, fz);
      quad.v[2].vertices = Vec3(right, bottom, fz);
      // The flip bits share the cell value with the tile number and are masked off before the
      // lookup.
      const Rect r = tileSet_->getRectForGID(value & kTMXFlippedMask);
      // A zero image size yields zero coordinates instead of a division by zero. In an image 256
      // wide, a tile 32 wide at x 32 spans 0.125 to 0.25.
      const float leftU = imageW > 0 ? r.origin.x / imageW : 0;
      const float rightU = imageW > 0 ? leftU + r.size.width / imageW : 0;
      const float topV = imageH > 0 ? r.origin.y / imageH : 0;
      const float bottomV = imageH > 0 ? topV + r.size.height / imageH : 0;
      quad.v[0].texCoords = {leftU, bottomV};
      quad.v[1].texCoords = {leftU, topV};
      quad.v[2].texCoords = {rightU, bottomV};
      quad.v[3].texCoords = {rightU, topV};
      for (TexturedVertex& vertex : quad.v) vertex.colors = white;
      ++q;
    }
  }
  // Counts become starting slots in ascending z: 3, 5 and 2 quads turn into slots 0, 3 and 8. Each
  // z thus owns a fixed block of the index buffer, large enough even if all its quads are visible.
  int running = 0;
  for (auto& entry : firstQuadOfZ_) {
    const int count = entry.second;
    entry.second = running;
    running += count;
  }
  // 16-bit indices name at most 16,384 quads; wider layers need 32-bit ones.
  wideIndices_ = false;
  quadLimit_ = q;
  if (q > kMaxShortIndexQuads) {
    if (Configuration::getInstance()->checkForGLExtension("GL_OES_element_index_uint")) {
      wideIndices_ = true;
    } else {
      quadLimit_ = kMaxShortIndexQuads;
      if (!loggedQuadLimit_) {
        log("FastTMXLayer: layer '%s' has %d tiles but 16-bit indices reach %d; the rest are not drawn",
            layerName_.c_str(), q, kMaxShortIndexQuads);
        loggedQuadLimit_ = true;
      }
    }
  }
  uploadVertices();
}

// A buffer that is large enough is refilled in place, even when fewer quads remain. A larger set
// replaces it, and the vertex data and primitives built on the old one go with it;
// updatePrimitivesByZ makes the primitives again.
void TMXLayer::uploadVertices() {
  const int vertexCount = static_cast<int>(std::min<size_t>(quads_.size() * 4, size_t(INT32_MAX)));
  if (vertexBuffer_ && vertexBuffer_->getVertexNumber() < vertexCount) {
    vertexBuffer_->release();
    vertexBuffer_ = nullptr;
    if (vertexData_) vertexData_->release();
    vertexData_ = nullptr;
    for (auto& entry : primitiveOfZ_) entry.second->release();
    primitiveOfZ_.clear();
  }
  bool filled = false;
  if (!vertexBuffer_ && vertexCount > 0) {
    vertexBuffer_ = VertexBuffer::create(static_cast<int>(sizeof(TexturedVertex)), vertexCount, GL_STATIC_DRAW,
                                         quads_.data());
    // With vertexData_ still null, updatePrimitivesByZ stops early and nothing is drawn.
    if (!vertexBuffer_) return;
    filled = true;
    vertexBuffer_->retain();
    vertexData_ = VertexData::create();
    vertexData_->retain();
    // The offsets must match the layout of TexturedVertex: three floats fill bytes 0 to 11, four
    // colour bytes follow at 12, and two floats start at 16. Normalizing makes a colour byte of
    // 255 read as 1.0.
    VertexStreamAttribute position;
    position.semantic = 0;
    position.offset = 0;
    position.type = GL_FLOAT;
    position.size = 3;
    VertexStreamAttribute color;
    color.semantic = 1;
    color.offset = 12;
    color.type = GL_UNSIGNED_BYTE;
    color.size = 4;
    color.normalize = true;
    VertexStreamAttribute texCoord;
    texCoord.semantic = 2;
    texCoord.offset = 16;
    texCoord.type = GL_FLOAT;
    texCoord.size = 2;
    vertexData_->setStream(vertexBuffer_, position);
    vertexData_->setStream(vertexBuffer_, color);
    vertexData_->setStream(vertexBuffer_, texCoord);
  }
  // A buffer created just above already received the quads, so they are not sent twice.
  if (vertexBuffer_ && vertexCount > 0 && !filled) vertexBuffer_->updateVertices(quads_.data(), vertexCount, 0);
}

TMXLayer::CellSpan TMXLayer::visibleCells(const Rect& visibleRect) const {
  CellSpan span;
  if (!tiles_ || !tileSet_) return span;
  Rect visible = visibleRect;
  visible.size.width *= contentScaleFactor_;
  visible.size.height *= contentScaleFactor_;
  const Mat4& nodeToTile = nodeToTileTransform_;
  Rect tiles = fastTmxBounds(nodeToTile, visible);
  // Rounding outwards keeps partly visible tiles: an x origin of 0.7 with width 9.5 ends at 10.2,
  // so the span runs from 0 to 11 and covers columns 0 to 10.
  const double originX = std::floor(tiles.origin.x), originY = std::floor(tiles.origin.y + 1);
  const double width = std::ceil(static_cast<double>(tiles.origin.x) + tiles.size.width) - originX;
  const double height = std::ceil(static_cast<double>(tiles.origin.y) + 1 + tiles.size.height) - originY;

  // Tileset tiles larger than map tiles reach into the view from outside it.
  const float tw = mapTileSize_.width / contentScaleFactor_, th = mapTileSize_.height / contentScaleFactor_;
  // The longer side is used for both directions, which also covers diagonally flipped tiles.
  const float m = std::max(tileSet_->tileSize_.width, tileSet_->tileSize_.height) / contentScaleFactor_;
  double rowInset = 0, columnInset = 0;
  if (layerOrientation_ == TMXOrientationOrtho) {
    // Tiles of 64 on a map grid of 32 add one row on each side; tiles that fit the grid add none.
    rowInset = th > 0 ? std::max(0.0, std::ceil(double(m) / th) - 1) : 0;
    columnInset = tw > 0 ? std::max(0.0, std::ceil(double(m) / tw) - 1) : 0;
  } else if (layerOrientation_ == TMXOrientationIso) {
    // On an isometric grid the overhang runs across rows and columns at once, so the excess size
    // is taken into tile space and its extent there becomes the inset.
    const Rect extra = fastTmxBounds(nodeToTile, Rect(0, 0, std::max(0.0f, m - tw), std::max(0.0f, m - th)));
    rowInset = std::ceil(extra.origin.y + extra.size.height) - std::floor(extra.origin.y);
    columnInset = std::ceil(extra.origin.x + extra.size.width) - std::floor(extra.origin.x);
  }
  // Ends are exclusive. A view wholly beyond the layer clamps both bounds to the same edge, which
  // leaves an empty span.
  span.rowBegin = fastTmxClampTile(originY - rowInset, rows_);
  span.rowEnd = fastTmxClampTile(originY + height + rowInset, rows_);
  span.columnBegin = fastTmxClampTile(originX - columnInset, columns_);
  span.columnEnd = fastTmxClampTile(originX + width + columnInset, columns_);
  return span;
}

void TMXLayer::cullTiles(const Rect& visibleRect) {
  ++cullCount_;
  visibleCountOfZ_.clear();
  const CellSpan span = visibleCells(visibleRect);
  // Quads survive as long as the visible cells stay inside the window they were built for; until
  // then a camera move costs new indices but no new vertices.
  if (quadsDirty_ || !quadWindow_.contains(span)) rebuildQuads(span);
  // Room is made for all quads, not just the visible ones, because each z writes from its own
  // fixed starting slot.
  const size_t indexCount = quads_.size() * 6;
  if (wideIndices_) {
    indices32_.resize(indexCount);
    indices16_.clear();
  } else {
    indices16_.resize(indexCount);
    indices32_.clear();
  }
  if (!tiles_ || !tileSet_ || quads_.empty()) return;

  // Write counters per z; cells of one row (or the whole layer) share a z, so
  // the last one found is tried first.
  cullCounters_.clear();
  // The second number is the next free slot of that z, starting at the beginning of its block.
  for (const auto& entry : firstQuadOfZ_) cullCounters_.push_back({entry.first, entry.second});
  const int rowBegin = span.rowBegin, rowEnd = span.rowEnd;
  const int columnBegin = span.columnBegin, columnEnd = span.columnEnd;
  // Only isometric layers with automatic z change z along a row.
  const bool zPerCell = automaticVertexZ_ && layerOrientation_ == TMXOrientationIso;
  std::pair<int, int>* counter = nullptr;
  // Quads follow their cells in row-major order and the window holds the span
  // (quads are rebuilt before a cull that needs it), so the quads of a row's
  // visible span are one range.
  auto searchFrom = quadCells_.begin();
  for (int row = rowBegin; row < rowEnd; ++row) {
    const int rowStart = row * columns_;
    // Cells ascend, so each row's search can resume where the previous row ended. With 100
    // columns, columns 10 to 20 of row 3 are the cells from 310 up to but not including 320.
    searchFrom = std::lower_bound(searchFrom, quadCells_.end(), rowStart + columnBegin);
    const auto spanEnd = std::lower_bound(searchFrom, quadCells_.end(), rowStart + columnEnd);
    for (auto it = searchFrom; it != spanEnd;) {
      const int column = *it - rowStart;
      const int z = vertexZForPosition(column, row);
      if (!counter || counter->first != z) {
        counter = nullptr;
        for (auto& candidate : cullCounters_)
          if (candidate.first == z) counter = &candidate;
      }
      // Where z is constant along a row the whole range is written in one go; otherwise the step
      // is a single quad, so z is looked up afresh for the next.
      const auto end = zPerCell ? it + 1 : spanEnd;
      if (counter) {
        const int first = static_cast<int>(it - quadCells_.begin()), last = static_cast<int>(end - quadCells_.begin());
        if (wideIndices_)
          counter->second = fastTmxWriteIndices(first, last, quadLimit_, indices32_.data(), counter->second);
        else
          counter->second = fastTmxWriteIndices(first, last, quadLimit_, indices16_.data(), counter->second);
      }
      it = end;
    }
    searchFrom = spanEnd;
  }
  for (const auto& entry : cullCounters_) {
    // The slots used since the start of the block are the visible quads: a block starting at 8
    // whose counter ended at 11 has 3. Quads beyond the index limit took no slot and are not
    // counted.
    const int visibleCount = entry.second - firstQuadOfZ_[entry.first];
    if (visibleCount > 0) visibleCountOfZ_.emplace_back(entry.first, visibleCount);
  }
}

void TMXLayer::uploadIndices() {
  const size_t count = wideIndices_ ? indices32_.size() : indices16_.size();
  if (count == 0 || count > static_cast<size_t>(INT32_MAX)) return;
  ++indexUploadCount_;
  const auto type = wideIndices_ ? IndexBuffer::IndexType::INDEX_TYPE_UINT_32 : IndexBuffer::IndexType::INDEX_TYPE_SHORT_16;
  if (indexBuffer_ && (indexBuffer_->getType() != type || indexBuffer_->getIndexNumber() < static_cast<int>(count))) {
    // Primitives hold the old buffer.
    indexBuffer_->release();
    indexBuffer_ = nullptr;
    for (auto& entry : primitiveOfZ_) entry.second->release();
    primitiveOfZ_.clear();
  }
  if (!indexBuffer_) {
    indexBuffer_ = IndexBuffer::create(type, static_cast<int>(count), GL_STATIC_DRAW);
    if (!indexBuffer_) return;
    indexBuffer_->retain();
  }
  // Only the culled ranges are read by the draw; the slots between them are stale.
  for (const auto& entry : visibleCountOfZ_) {
    // A block starting at slot 8 with 3 visible quads sends 18 indices from position 48.
    const size_t first = static_cast<size_t>(firstQuadOfZ_[entry.first]) * 6;
    const void* data = wideIndices_ ? static_cast<const void*>(indices32_.data() + first)
                                    : static_cast<const void*>(indices16_.data() + first);
    indexBuffer_->updateIndices(data, entry.second * 6, static_cast<int>(first));
  }
}

// Has to run after uploadIndices, which may have replaced the index buffer and dropped the
// primitives that used it; those are created again here on demand.
void TMXLayer::updatePrimitivesByZ() {
  // A z whose cells all left the view must not draw a range that now names other cells.
  for (auto& entry : primitiveOfZ_)
    if (std::none_of(visibleCountOfZ_.begin(), visibleCountOfZ_.end(),
                     [&entry](const std::pair<int, int>& visible) { return visible.first == entry.first; }))
      entry.second->setCount(0);
  if (!vertexData_ || !indexBuffer_) return;
  for (const auto& entry : visibleCountOfZ_) {
    const int z = entry.first;
    auto found = primitiveOfZ_.find(z);
    Primitive* primitive = found != primitiveOfZ_.end() ? found->second : nullptr;
    if (!primitive) {
      primitive = Primitive::create(vertexData_, indexBuffer_, GL_TRIANGLES);
      if (!primitive) continue;
      primitive->retain();
      primitiveOfZ_[z] = primitive;
    }
    primitive->setStart(6 * firstQuadOfZ_[z]);
    primitive->setCount(6 * entry.second);
  }
}

void TMXLayer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  Camera* camera = Camera::getVisitingCamera();
  Camera* defaultCamera = Camera::getDefaultCamera();
  Director* director = Director::getInstance();
  const Size size = director->getVisibleSize();
  Vec2 centre = director->getVisibleOrigin() + Vec2(size.width / 2, size.height / 2);
  if (camera) centre = Vec2(camera->getPositionX(), camera->getPositionY());
  // The scene marks its default camera's transform updated on every frame it
  // renders, so a move of that camera is told by where it looks from.
  const bool cameraMoved = camera && (camera != defaultCamera || centre != lastCullCentre_ ||
                                      size.width != lastCullSize_.width || size.height != lastCullSize_.height);
  // A cull is skipped when the layer, its cells and the view are all unchanged, and the previous
  // index ranges are drawn again.
  if (flags != 0 || indicesDirty_ || quadsDirty_ || cameraMoved) {
    lastCullCentre_ = centre;
    lastCullSize_ = size;
    const Rect view(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    // The view is in world space, so the inverse transform brings it into the layer's own space,
    // where cullTiles expects it.
    cullTiles(fastTmxBounds(transform.getInversed(), view));
    uploadIndices();
    updatePrimitivesByZ();
    indicesDirty_ = false;
  }
  while (renderCommands_.size() < primitiveOfZ_.size()) renderCommands_.push_back(new PrimitiveCommand());
  const BlendFunc blend =
      texture_ && texture_->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
  submittedCommands_ = 0;
  // In ascending z; a z without cells has no quads and draws nothing.
  for (const auto& entry : firstQuadOfZ_) {
    auto found = primitiveOfZ_.find(entry.first);
    if (found == primitiveOfZ_.end() || found->second->getCount() < 1) continue;
    // The index stays in range because there are at least as many commands as primitives, and each
    // z submits at most one. Commands are reused from draw to draw, and the layer keeps ownership
    // of those it hands to the renderer.
    PrimitiveCommand* command = renderCommands_[submittedCommands_++];
    command->init(static_cast<float>(entry.first), texture_ ? texture_->getName() : 0, getGLProgramState(), blend,
                  found->second, transform, flags);
    renderer->addCommand(command);
  }
}

}  // namespace experimental
}  // namespace gx
