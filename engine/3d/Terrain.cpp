// Terrain geometry: loading the height map into vertices, chunks and quadtree,
// the LOD choice, the shared index patterns and the height queries.
#include "3d/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "3d/Frustum.h"
#include "base/Log.h"
#include "renderer/GLApi.h"
#include "renderer/Image.h"
#include "scene/Camera.h"

namespace gx {
namespace {

// Turns a height image into terrain geometry and keeps it ready for drawing and height queries.
// Loading runs in a fixed order, since each stage reads the one before: image, vertices with
// summed normals, chunks, neighbour links, quadtree, world boxes. After that,
// updateLODAndCulling() writes each chunk's LOD and the tree's draw flags, and indexPattern()
// hands chunks index buffers that the terrain owns and shares between them. Height queries read
// the image bytes directly, so they need the image to stay loaded but never touch the chunks.
bool terrainIsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Refuses chunk sizes whose coarser quads would index past the grid or whose
// indices would wrap.
bool terrainChunkSizeFits(const TerrainData& data, Terrain::CrackFixedType type) {
  const float fw = data._chunkSize.width;
  const float fh = data._chunkSize.height;
  // The negated test also refuses NaN, and the upper bound keeps the casts below in range.
  if (!(fw >= 8 && fh >= 8 && fw <= 65536 && fh <= 65536)) return false;
  const int w = static_cast<int>(fw);
  const int h = static_cast<int>(fh);
  // Fractional sizes are refused. The multiple of 8 comes from the coarsest LOD, 3, whose quads
  // span 1 << 3 = 8 cells.
  if (w != fw || h != fh || w % 8 != 0 || h % 8 != 0) return false;
  // A 32 x 32 chunk has 33 * 33 = 1089 vertices, and skirts add 4 * 33 = 132. A 256 x 256 chunk
  // would need 257 * 257 = 66049, more than 16-bit indices can address, so it is refused.
  int64_t count = int64_t(w + 1) * (h + 1);
  if (type == Terrain::CrackFixedType::SKIRT) count += 2 * int64_t(w + 1) + 2 * int64_t(h + 1);
  return count <= Terrain::kMaxChunkVertices;
}

}  // namespace

Terrain* Terrain::create(const TerrainData& data, CrackFixedType fixType) {
  if (!terrainChunkSizeFits(data, fixType)) {
    log("Terrain: chunk size %g x %g refused: it must be a positive multiple of 8 within 16-bit indices",
        data._chunkSize.width, data._chunkSize.height);
    return nullptr;
  }
  auto* terrain = new Terrain();
  if (!terrain->initWithTerrainData(data, fixType)) {
    delete terrain;
    return nullptr;
  }
  // The caller gets an autoreleased object and must retain it or add it to a parent to keep it.
  terrain->autorelease();
  return terrain;
}

Terrain::Terrain() {
  // The queued command runs later than draw(), so it reads the transform and flags from members
  // rather than from arguments.
  command_.func = [this] { onFrame(drawTransform_, drawFlags_); };
}

bool Terrain::initWithTerrainData(const TerrainData& data, CrackFixedType fixType) {
  data_ = data;
  fixType_ = fixType;
  // The chunk size must be set before initHeightMap(), which divides the image sides by it;
  // create() has already checked it.
  chunkWidth_ = static_cast<int>(data._chunkSize.width);
  chunkHeight_ = static_cast<int>(data._chunkSize.height);
  skirtRatio_ = data._skirtHeightRatio;
  cameraViewChanged_ = true;
  const bool ok = initHeightMap(data._heightMapSrc);
  // Textures and properties are set up even if the height map failed; the return value reports the
  // height map alone.
  initTextures();
  initProperties();
  return ok;
}

// Drops everything derived from the image. The index caches stay, because a pattern depends on
// chunk size, LOD and neighbours but not on heights.
void Terrain::releaseGeometry() {
  for (TerrainChunk* chunk : chunks_) delete chunk;
  chunks_.clear();
  chunkRows_ = chunkColumns_ = 0;
  quadRoot_.reset();
  vertices_.clear();
  if (heightImage_) heightImage_->release();
  heightImage_ = nullptr;
  imageWidth_ = imageHeight_ = 0;
}

bool Terrain::initHeightMap(const std::string& path) {
  // The old map goes first, so a failed load leaves an empty terrain whose height queries return
  // 0, not the previous landscape.
  releaseGeometry();
  auto* image = new Image();
  if (!image->initWithImageFile(path)) {
    log("Terrain: cannot load the height map \"%s\"", path.c_str());
    image->release();
    return false;
  }
  const int w = image->getWidth();
  const int h = image->getHeight();
  // Both sides must follow the same rule: 256 x 512 and 257 x 513 pass, 256 x 257 does not.
  const bool pot = terrainIsPowerOfTwo(w) && terrainIsPowerOfTwo(h);
  const bool potPlusOne = terrainIsPowerOfTwo(w - 1) && terrainIsPowerOfTwo(h - 1);
  if (!pot && !potPlusOne) {
    log("Terrain: height map \"%s\" is %d x %d; its sides must both be powers of two or both powers of two plus one",
        path.c_str(), w, h);
    image->release();
    return false;
  }
  // The first byte of each pixel carries the height.
  int bpp = image->isCompressed() ? 0 : image->getBitPerPixel() / 8;
  if (bpp < 1) bpp = 1;
  if (image->isCompressed() || !image->getData() || image->getDataLen() < int64_t(w) * h * bpp) {
    log("Terrain: height map \"%s\" holds fewer pixel bytes than %d x %d pixels need", path.c_str(), w, h);
    image->release();
    return false;
  }
  // Integer division: with 32-cell chunks both 512 and 513 rows give 16. The extra row of 513
  // closes the last chunk. An image smaller than a chunk gives 0 and therefore no chunks.
  const int rows = h / chunkHeight_;
  const int columns = w / chunkWidth_;
  if (rows > kMaxChunksPerSide || columns > kMaxChunksPerSide) {
    log("Terrain: height map \"%s\" needs %d x %d chunks; at most %d a side", path.c_str(), columns, rows,
        kMaxChunksPerSide);
    image->release();
    return false;
  }
  // The terrain now holds the image's reference until releaseGeometry(). These members must be set
  // before the vertex loop, because getImageHeight() returns 0 without them.
  heightImage_ = image;
  imageWidth_ = w;
  imageHeight_ = h;
  bytesPerPixel_ = bpp;

  vertices_.resize(static_cast<size_t>(w) * h);
  minHeight_ = 99999;
  maxHeight_ = -99999;
  const float scale = data_._mapScale;
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      TerrainVertex& v = vertices_[static_cast<size_t>(i) * w + j];
      // The grid is centred on the node's origin with integer halves: for w = 513, x runs from
      // -256 to 256 times the scale.
      v._position = Vec3((j - w / 2) * scale, getImageHeight(j, i), (i - h / 2) * scale);
      v._texcoord[0] = static_cast<float>(j) / w;
      v._texcoord[1] = static_cast<float>(i) / h;
      v._normal = Vec3(0, 0, 0);
      minHeight_ = std::min(minHeight_, v._position.y);
      maxHeight_ = std::max(maxHeight_, v._position.y);
    }
  }
  for (int i = 0; i + 1 < h; ++i) {
    for (int j = 0; j + 1 < w; ++j) {
      const size_t a = static_cast<size_t>(i) * w + j;
      // Each cell gives two triangles, wound so that their cross products point up (+y) for a
      // positive map scale.
      const size_t tris[2][3] = {{a, a + w, a + 1}, {a + 1, a + w, a + w + 1}};
      for (const auto& t : tris) {
        const Vec3& p0 = vertices_[t[0]]._position;
        Vec3 n;
        Vec3::cross(vertices_[t[1]]._position - p0, vertices_[t[2]]._position - p0, &n);
        // Normalizing before adding gives each face the same weight in the vertex normal, whatever
        // its area.
        n.normalize();
        for (size_t k : t) vertices_[k]._normal += n;
      }
    }
  }
  for (TerrainVertex& v : vertices_) v._normal.normalize();

  chunkRows_ = rows;
  chunkColumns_ = columns;
  chunks_.assign(static_cast<size_t>(rows) * columns, nullptr);
  for (int m = 0; m < rows; ++m) {
    for (int n = 0; n < columns; ++n) {
      auto* chunk = new TerrainChunk(this, m, n);
      chunks_[static_cast<size_t>(m) * columns + n] = chunk;
      // Chunks copy from vertices_, so positions and normals must be final by now.
      chunk->generate();
    }
  }
  // Links are made in a second pass, once all chunks exist; getChunk() returns null past the
  // border, which marks a side without a neighbour.
  for (TerrainChunk* chunk : chunks_) {
    chunk->neighbours[TerrainChunk::kLeft] = getChunk(chunk->row, chunk->column - 1);
    chunk->neighbours[TerrainChunk::kRight] = getChunk(chunk->row, chunk->column + 1);
    chunk->neighbours[TerrainChunk::kUp] = getChunk(chunk->row - 1, chunk->column);
    chunk->neighbours[TerrainChunk::kDown] = getChunk(chunk->row + 1, chunk->column);
  }
  // Leaves copy their chunk's box, so this must follow generate(). With no chunks, the minimum of
  // 1 still builds a root, whose leaf has a null chunk.
  quadRoot_.reset(new TerrainQuadTree(this, 0, 0, std::max(rows, 1), std::max(columns, 1), nullptr));
  modelMatrix_ = getNodeToWorldTransform();
  quadRoot_->updateWorldBoxes(modelMatrix_);
  // Each load resets the distances, so custom ones must be set again after resetHeightMap(). A
  // chunk width of 32 gives 32, 64 and 96.
  setLODDistance(chunkWidth_ * 1.0f, chunkWidth_ * 2.0f, chunkWidth_ * 3.0f);
  cameraViewChanged_ = true;
  return true;
}

bool Terrain::resetHeightMap(const std::string& path) { return initHeightMap(path); }

TerrainChunk* Terrain::getChunk(int row, int column) const {
  if (row < 0 || column < 0 || row >= chunkRows_ || column >= chunkColumns_) return nullptr;
  return chunks_[static_cast<size_t>(row) * chunkColumns_ + column];
}

void Terrain::setLODDistance(float lod1, float lod2, float lod3) {
  lodDistance_[0] = lod1;
  lodDistance_[1] = lod2;
  lodDistance_[2] = lod3;
}

void Terrain::updateWorldBoxes(const Mat4& nodeToWorld) {
  if (quadRoot_) quadRoot_->updateWorldBoxes(nodeToWorld);
}

void Terrain::updateLODAndCulling(const Camera* camera) {
  if (!quadRoot_ || !camera) return;
  ++lodUpdates_;
  const Mat4 eye = camera->getNodeToWorldTransform();
  // Elements 12 and 14 are the camera's world x and z. Height is left out, so climbing straight up
  // does not coarsen the terrain.
  const float ex = eye.m[12];
  const float ez = eye.m[14];
  // Squared distances against squared limits: the same choice without a root per chunk.
  float limits[3];
  // A negative limit becomes -1, which no squared distance can meet, so that level is skipped;
  // squaring -5 would turn it into a reach of 5.
  for (int k = 0; k < 3; ++k) limits[k] = lodDistance_[k] < 0 ? -1 : lodDistance_[k] * lodDistance_[k];
  // LODs are set for culled chunks too, because a visible chunk's index list depends on its
  // neighbours' LODs.
  for (TerrainChunk* chunk : chunks_) {
    if (!chunk->leaf) continue;
    const Vec3 centre = chunk->leaf->worldBox.getCenter();
    const float dx = centre.x - ex;
    const float dz = centre.z - ez;
    const float d2 = dx * dx + dz * dz;
    // With limits 32, 64 and 96, a chunk 50 away has d2 = 2500, above 1024 but within 4096, so it
    // gets LOD 1. A tie takes the finer level.
    chunk->currentLod = d2 <= limits[0] ? 0 : d2 <= limits[1] ? 1 : d2 <= limits[2] ? 2 : 3;
  }
  if (frustumCull_) {
    Frustum frustum;
    frustum.initFrustum(camera);
    quadRoot_->cull(frustum, false);
  } else {
    // Sets the whole tree, so flags left by earlier culling do not keep hiding nodes.
    quadRoot_->setNeedDraw(true);
  }
}

// The result refers to an element of a vector that a later call may grow, so callers must copy the
// buffer and count at once. In skirt mode neighbours are ignored and one pattern per LOD serves
// all chunks.
const Terrain::IndexPattern& Terrain::indexPattern(const int neighbours[4], int lod) {
  const bool skirt = fixType_ == CrackFixedType::SKIRT;
  std::vector<IndexPattern>& cache = skirt ? skirtCache_ : lowerCache_;
  for (const IndexPattern& p : cache)
    if (p.lod == lod && (skirt || std::memcmp(p.neighbours, neighbours, sizeof p.neighbours) == 0)) return p;
  const std::vector<uint16_t> list = skirt ? terrainSkirtIndices(chunkWidth_, chunkHeight_, lod, skirtOffsets_)
                                           : terrainLowerIndices(chunkWidth_, chunkHeight_, lod, neighbours);
  IndexPattern p{};
  std::memcpy(p.neighbours, neighbours, sizeof p.neighbours);
  p.lod = lod;
  p.count = static_cast<int>(list.size());
  gl::Api& gl = gl::api();
  gl.genBuffers(1, &p.buffer);
  gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.buffer);
  gl.bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(uint16_t)), list.data(),
                GL_STATIC_DRAW);
  cache.push_back(p);
  return cache.back();
}

size_t Terrain::getCachedIndexPatterns() const { return lowerCache_.size() + skirtCache_.size(); }

// Chunks hold copies of these buffer names, so their indexLod must return to -1, as finish() does,
// before they draw again.
void Terrain::deleteIndexCaches() {
  for (std::vector<IndexPattern>* cache : {&lowerCache_, &skirtCache_}) {
    for (IndexPattern& p : *cache)
      if (p.buffer) gl::api().deleteBuffers(1, &p.buffer);
    cache->clear();
  }
}

float Terrain::getImageHeight(int pixelX, int pixelY) const {
  if (!heightImage_ || pixelX < 0 || pixelY < 0 || pixelX >= imageWidth_ || pixelY >= imageHeight_) return 0;
  const unsigned char* data = heightImage_->getData();
  const size_t at = (static_cast<size_t>(pixelX) + static_cast<size_t>(pixelY) * imageWidth_) * bytesPerPixel_;
  // Byte 0 maps to minus half the map height and 255 to plus half: with a height of 2, byte 51
  // gives 0.2 * 2 - 1 = -0.6.
  return data[at] / 255.0f * data_._mapHeight - data_._mapHeight / 2;
}

Vec3 Terrain::getNormal(int pixelX, int pixelY) const {
  // The last row and column lack a right or lower neighbour, so they return the zero vector.
  if (!heightImage_ || pixelX < 0 || pixelY < 0 || pixelX + 1 >= imageWidth_ || pixelY + 1 >= imageHeight_)
    return Vec3(0, 0, 0);
  const float a = getImageHeight(pixelX, pixelY);
  const float b = getImageHeight(pixelX, pixelY + 1);
  const float c = getImageHeight(pixelX + 1, pixelY);
  const float d = getImageHeight(pixelX + 1, pixelY + 1);
  Vec3 normal(c - b, 2, d - a);
  normal.normalize();
  return normal;
}

Vec2 Terrain::convertToTerrainSpace(const Vec2& worldPos) const {
  if (!heightImage_) return Vec2(0, 0);
  const Mat4 m = getNodeToWorldTransform();
  const float w = static_cast<float>(imageWidth_);
  const float h = static_cast<float>(imageHeight_);
  const float scale = data_._mapScale;
  Vec3 corner;
  // The fourth argument is 1 for the corner, a point, and 0 for the size, a direction, so the
  // node's translation enters only once. The y of worldPos holds a world z.
  m.transformVector(-scale * w / 2, 0, -scale * h / 2, 1, &corner);
  Vec3 size;
  m.transformVector(w * scale, 0, h * scale, 0, &size);
  return Vec2((worldPos.x - corner.x) / size.x * w, (worldPos.y - corner.z) / size.z * h);
}

float Terrain::getHeight(float x, float z, Vec3* normal) const {
  // Cleared first, so every early return leaves a defined normal.
  if (normal) *normal = Vec3(0, 0, 0);
  if (!heightImage_) return 0;
  const Vec2 p = convertToTerrainSpace(Vec2(x, z));
  const float ix = p.x;
  const float iy = p.y;
  // Written so that NaN (a map or node scale of 0) fails too: outside.
  if (!(ix >= 0 && iy >= 0 && ix < imageWidth_ - 1 && iy < imageHeight_ - 1)) return 0;
  const int i = static_cast<int>(ix);
  const int j = static_cast<int>(iy);
  const float u = ix - i;
  const float v = iy - j;
  // The four pixels are inside: read them without the per-pixel range tests.
  const unsigned char* px = heightImage_->getData() + (static_cast<size_t>(j) * imageWidth_ + i) * bytesPerPixel_;
  const size_t down = static_cast<size_t>(imageWidth_) * bytesPerPixel_;
  const float sy = getScaleY();
  // Scale factors are worked out once: byte * k - base equals getImageHeight() times the node's y
  // scale.
  const float k = data_._mapHeight / 255.0f * sy;
  const float base = data_._mapHeight / 2 * sy;
  const float a = px[0] * k - base;
  const float b = px[down] * k - base;
  const float c = px[bytesPerPixel_] * k - base;
  const float d = px[down + bytesPerPixel_] * k - base;
  if (normal) {
    *normal = Vec3(c - b, 2, d - a);
    normal->normalize();
  }
  // Bilinear blend whose weights sum to 1: u = 0.25 and v = 0.5 give 0.375 to a and b, and 0.125
  // to c and d.
  return (1 - u) * (1 - v) * a + (1 - u) * v * b + u * (1 - v) * c + u * v * d;
}

// Heights are in node space, row by row: pixel (x, y) is at y * image width + x.
std::vector<float> Terrain::getHeightData() const {
  std::vector<float> out;
  out.reserve(vertices_.size());
  for (const TerrainVertex& v : vertices_) out.push_back(v._position.y);
  return out;
}

}  // namespace gx
