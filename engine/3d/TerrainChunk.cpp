// Terrain chunks (vertices, skirts, slope, LOD smoothing, index buffers) and the
// quadtree that culls them.
#include <cmath>
#include <cstring>

#include "3d/Frustum.h"
#include "3d/Terrain.h"
#include "renderer/GLApi.h"

namespace gx {

// Gives each chunk its vertex data, keeps its buffers in step with the chosen LOD, and culls
// chunks through a quadtree. generate() copies vertices from the terrain's grid and ends in
// finish(), which uploads them and clears the LOD records. updateIndices() later compares those
// records with the current LODs and takes a shared index buffer from the terrain when they differ.
// The tree links itself to chunks that are already generated, and its world boxes must be up to
// date before cull() tests them.
TerrainChunk::TerrainChunk(Terrain* owner, int r, int c)
    : terrain(owner), row(r), column(c), width(owner->chunkWidth_), height(owner->chunkHeight_) {}

TerrainChunk::~TerrainChunk() {
  // Only the vertex buffer belongs to the chunk; the index buffer is shared and is deleted by
  // Terrain::deleteIndexCaches().
  if (vertexBuffer) gl::api().deleteBuffers(1, &vertexBuffer);
}

void TerrainChunk::generate() {
  const int w = terrain->imageWidth_;
  const int h = terrain->imageHeight_;
  const std::vector<TerrainVertex>& all = terrain->vertices_;
  vertices.clear();
  vertices.reserve(static_cast<size_t>((height + 1) * (width + 1)));
  // Rows and columns one past a power-of-two image repeat its last ones, so every chunk has a full grid.
  auto at = [&](int i, int j) -> const TerrainVertex& {
    // On a 512-pixel side with 32-cell chunks, the last chunk asks for row 512 and gets row 511
    // again; a 513-pixel side has a real row 512.
    return all[static_cast<size_t>(std::min(i, h - 1)) * w + std::min(j, w - 1)];
  };
  const int r0 = row * height;
  const int c0 = column * width;
  // Both ends are inclusive, so adjacent chunks each hold a copy of their common border and their
  // edges meet.
  for (int i = r0; i <= r0 + height; ++i)
    for (int j = c0; j <= c0 + width; ++j) vertices.push_back(at(i, j));
  if (terrain->fixType_ == Terrain::CrackFixedType::SKIRT) {
    // With a ratio of 1 and a map scale of 0.1, the skirt hangs 0.8 units below the edge.
    const float drop = terrain->skirtRatio_ * terrain->data_._mapScale * 8;
    auto skirt = [&](int i, int j) {
      TerrainVertex v = at(i, j);
      v._position.y -= drop;
      vertices.push_back(v);
    };
    // Strips go right, bottom, left, top, and the skirt index list relies on these offsets. Each
    // chunk writes the same values, as all have one size: 32 x 32 cells give 1089, 1122, 1155 and
    // 1188.
    int* offsets = terrain->skirtOffsets_;
    offsets[0] = static_cast<int>(vertices.size());
    for (int i = r0; i <= r0 + height; ++i) skirt(i, c0 + width);
    offsets[1] = static_cast<int>(vertices.size());
    for (int j = c0; j <= c0 + width; ++j) skirt(r0 + height, j);
    offsets[2] = static_cast<int>(vertices.size());
    for (int i = r0; i <= r0 + height; ++i) skirt(i, c0);
    offsets[3] = static_cast<int>(vertices.size());
    for (int j = c0; j <= c0 + width; ++j) skirt(r0, j);
  }
  aabb.reset();
  // Skirt vertices count too, so the culling box covers them.
  for (const TerrainVertex& v : vertices) aabb.updateMinMax(&v._position, 1);
  finish();
}

void TerrainChunk::finish() {
  gl::Api& gl = gl::api();
  if (vertexBuffer) gl.deleteBuffers(1, &vertexBuffer);
  vertexBuffer = 0;
  gl.genBuffers(1, &vertexBuffer);
  gl.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  gl.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(TerrainVertex)), vertices.data(),
                GL_STREAM_DRAW);
  gl.bindBuffer(GL_ARRAY_BUFFER, 0);
  // Slope between the lowest and the highest vertex (first found on ties).
  size_t lowest = 0, highest = 0;
  for (size_t i = 1; i < vertices.size(); ++i) {
    if (vertices[i]._position.y < vertices[lowest]._position.y) lowest = i;
    if (vertices[i]._position.y > vertices[highest]._position.y) highest = i;
  }
  slope = 0;
  if (!vertices.empty()) {
    const Vec3& a = vertices[lowest]._position;
    const Vec3& b = vertices[highest]._position;
    // The run is horizontal distance only: a rise of 3 over a run of 2 is a slope of 1.5, steep
    // enough for the smoothing in updateVerticesForLOD().
    const float run = std::hypot(b.x - a.x, b.z - a.z);
    // A flat chunk has both ends on one vertex: no slope rather than 0 / 0.
    if (run > 0) slope = (b.y - a.y) / run;
  }
  smoothed = vertices;
  // With -1 in both records, the next updateIndices() cannot take its early exit and fetches a
  // list for the new buffers.
  oldLod = -1;
  indexLod = -1;
  indexBuffer = 0;
  indexCount = 0;
}

// Reads the neighbours' current LODs, so the LOD pass must have finished for the whole grid first.
// -1 marks a map border.
void TerrainChunk::neighbourLODs(int out[4]) const {
  for (int k = 0; k < 4; ++k) out[k] = neighbours[k] ? neighbours[k]->currentLod : -1;
}

void TerrainChunk::updateVerticesForLOD() {
  if (oldLod == currentLod) return;
  // Starts again from the unsmoothed vertices, so repeated LOD changes never pile up smoothing.
  smoothed = vertices;
  const int s = 1 << currentLod;
  if (currentLod >= 2 && std::fabs(slope) > 1.2f) {
    // Tent-weighted mean of the s x s window around each interior grid point.
    const int stride = width + 1;
    const int half = s / 2;
    // Border points are skipped, so their heights still match the neighbouring chunk's copies, and
    // the window stays inside the grid.
    for (int r = s; r < height - s; r += s) {
      for (int c = s; c < width - s; c += s) {
        float sum = 0, weights = 0;
        for (int dr = -half; dr <= half; ++dr) {
          for (int dc = -half; dc <= half; ++dc) {
            // At LOD 2, half is 2, so offsets 0, 1 and 2 weigh 2, 1 and 0 per axis: the centre
            // counts 4, a side neighbour 2, a diagonal one 1, for a total of 16.
            const float wgt = static_cast<float>((half - std::abs(dr)) * (half - std::abs(dc)));
            sum += wgt * vertices[static_cast<size_t>((r + dr) * stride + c + dc)]._position.y;
            weights += wgt;
          }
        }
        if (weights > 0) smoothed[static_cast<size_t>(r * stride + c)]._position.y = sum / weights;
      }
    }
  }
  gl::Api& gl = gl::api();
  gl.bindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  gl.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(smoothed.size() * sizeof(TerrainVertex)), smoothed.data(),
                GL_STREAM_DRAW);
  oldLod = currentLod;
}

void TerrainChunk::updateIndices() {
  // In skirt mode these stay -1, so a neighbour's LOD change never triggers a new lookup.
  int n[4] = {-1, -1, -1, -1};
  if (terrain->fixType_ == Terrain::CrackFixedType::INCREASE_LOWER) {
    updateVerticesForLOD();
    neighbourLODs(n);
  } else {
    oldLod = currentLod;
  }
  if (indexLod == currentLod && std::memcmp(n, indexNeighbours, sizeof n) == 0) return;
  const Terrain::IndexPattern& pattern = terrain->indexPattern(n, currentLod);
  // Copied at once, because the pattern reference may not outlive the next lookup.
  indexBuffer = pattern.buffer;
  indexCount = pattern.count;
  indexLod = currentLod;
  std::memcpy(indexNeighbours, n, sizeof n);
}

TerrainQuadTree::TerrainQuadTree(Terrain* owner, int row, int column, int rows, int columns, TerrainQuadTree* up)
    : terrain(owner),
      x(column * owner->chunkWidth_),
      y(row * owner->chunkHeight_),
      width(columns * owner->chunkWidth_),
      height(rows * owner->chunkHeight_),
      parent(up) {
  // Halves of the chunk grid (the first half takes an odd one), so every chunk gets
  // exactly one leaf whatever the map's proportions.
  if (rows > 1 || columns > 1) {
    // Five rows split into 3 and 2. A single row splits into 1 and 0, and the empty half gets no
    // child.
    const int firstRows = (rows + 1) / 2;
    const int firstColumns = (columns + 1) / 2;
    const int spans[2][2] = {{row, firstRows}, {row + firstRows, rows - firstRows}};
    const int cols[2][2] = {{column, firstColumns}, {column + firstColumns, columns - firstColumns}};
    int k = 0;
    for (const auto& r : spans) {
      for (const auto& c : cols) {
        if (r[1] > 0 && c[1] > 0) {
          children[k].reset(new TerrainQuadTree(owner, r[0], c[0], r[1], c[1], this));
          // Children are complete when their constructor returns, so boxes build up from the
          // leaves to the root.
          localBox.merge(children[k]->localBox);
        }
        ++k;
      }
    }
  } else {
    isTerminal = true;
    chunk = owner->getChunk(row, column);
    if (chunk) {
      // The LOD pass reaches the chunk's world box through this pointer and skips chunks without
      // it.
      chunk->leaf = this;
      localBox = chunk->aabb;
    }
  }
}

void TerrainQuadTree::updateWorldBoxes(const Mat4& nodeToWorld) {
  // Restarts from the local box, because transforming the previous world box would accumulate
  // matrices.
  worldBox = localBox;
  if (!worldBox.isEmpty()) worldBox.transform(nodeToWorld);
  for (auto& child : children)
    if (child) child->updateWorldBoxes(nodeToWorld);
}

void TerrainQuadTree::setNeedDraw(bool on) {
  needDraw = on;
  for (auto& child : children)
    if (child) child->setNeedDraw(on);
}

namespace {

// True when the whole box lies on the inner side of every plane: nothing below needs a test.
bool terrainBoxInsideFrustum(const Frustum& frustum, const AABB& box) {
  // Without z clipping only the first four planes take part.
  const int planes = frustum.isClipZ() ? 6 : 4;
  for (int i = 0; i < planes; ++i) {
    const Plane& plane = frustum.getPlane(i);
    const Vec3& n = plane.getNormal();
    // The corner farthest along the plane's normal: if even that one is not in front, no part of
    // the box is.
    const Vec3 far(n.x < 0 ? box._min.x : box._max.x, n.y < 0 ? box._min.y : box._max.y,
                   n.z < 0 ? box._min.z : box._max.z);
    if (plane.getSide(far) == Plane::PointSide::FRONT_PLANE) return false;
  }
  return true;
}

}  // namespace

void TerrainQuadTree::cull(const Frustum& frustum, bool inside) {
  // A node outside leaves its subtree alone: drawing stops at it.
  if (!inside) {
    if (worldBox.isEmpty() || frustum.isOutOfFrustum(worldBox)) {
      // Descendants keep their old flags, so needDraw means something only when read from the root
      // down.
      needDraw = false;
      return;
    }
    // Once true, this passes down the tree and spares all descendants their plane tests; a partly
    // visible node leaves each child to test itself.
    inside = terrainBoxInsideFrustum(frustum, worldBox);
  }
  needDraw = true;
  for (auto& child : children)
    if (child) child->cull(frustum, inside);
}

}  // namespace gx
