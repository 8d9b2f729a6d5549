#pragma once
// A height-map landscape: the image becomes a grid of vertices cut into chunks
// under a quadtree; each chunk picks a level of detail from its distance to the
// camera and draws with an index list that leaves no cracks against its
// neighbours. Drawing goes through one custom command per frame.
#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "3d/AABB.h"
#include "3d/TerrainData.h"
#include "base/Mat4.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "renderer/CustomCommand.h"
#include "renderer/RenderState.h"
#include "scene/Node.h"

namespace gx {

class Camera;
class Frustum;
class Image;
class Renderer;
class Texture2D;
struct TerrainChunk;
struct TerrainQuadTree;

// One vertex of the terrain's buffers: 32 bytes.
struct TerrainVertex {
  Vec3 _position;
  float _texcoord[2] = {0, 0};
  Vec3 _normal;
};

class Terrain : public Node {
 public:
  enum class CrackFixedType { SKIRT = 0, INCREASE_LOWER = 1 };

  // The biggest chunk grid side and the index range of one chunk.
  static constexpr int kMaxChunksPerSide = 256;
  static constexpr int kMaxChunkVertices = 65536;

  // Null (with a log line) when the data or the height map is refused.
  static Terrain* create(const TerrainData& data, CrackFixedType fixType = CrackFixedType::INCREASE_LOWER);

  // Scripts make bare terrains: no height map, every query 0, nothing drawn.
  Terrain();
  ~Terrain() override;

  bool initWithTerrainData(const TerrainData& data, CrackFixedType fixType);
  bool initHeightMap(const std::string& path);
  bool resetHeightMap(const std::string& path);

  void setLODDistance(float lod1, float lod2, float lod3);
  const float* getLODDistances() const { return lodDistance_; }
  // Used by chunks generated afterwards.
  void setSkirtHeightRatio(float ratio) { skirtRatio_ = ratio; }

  float getHeight(float x, float z, Vec3* normal = nullptr) const;
  float getHeight(const Vec2& pos, Vec3* normal = nullptr) const { return getHeight(pos.x, pos.y, normal); }
  Vec3 getNormal(int pixelX, int pixelY) const;
  float getImageHeight(int pixelX, int pixelY) const;
  Vec2 convertToTerrainSpace(const Vec2& worldPos) const;
  std::vector<float> getHeightData() const;
  float getMinHeight() const { return minHeight_; }
  float getMaxHeight() const { return maxHeight_; }
  Size getTerrainSize() const { return Size(static_cast<float>(imageWidth_), static_cast<float>(imageHeight_)); }

  // Rendering.
  void setLightMap(const std::string& path);
  void setAlphaMap(Texture2D* texture);
  void setLightDir(const Vec3& dir) { lightDir_ = dir; }
  // At most the detail textures loaded, and at most four.
  void setMaxDetailMapAmount(int count);
  int getMaxDetailMapAmount() const { return maxDetailMapAmount_; }
  void setDrawWire(bool wire) { drawWire_ = wire; }
  void setIsEnableFrustumCull(bool on) { frustumCull_ = on; }
  // After a lost GL context: new vertex buffers and textures; index lists rebuilt on the next draw.
  void reload();

  void onEnter() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  // The per-frame LOD choice and culling (no GL): runs on frames whose camera view changed.
  void updateLODAndCulling(const Camera* camera);
  // Recomputes the quadtree's world boxes from the node-to-world matrix.
  void updateWorldBoxes(const Mat4& nodeToWorld);

  // Inspection.
  CrackFixedType getCrackFixedType() const { return fixType_; }
  const TerrainData& getTerrainData() const { return data_; }
  int getChunkRows() const { return chunkRows_; }
  int getChunkColumns() const { return chunkColumns_; }
  TerrainChunk* getChunk(int row, int column) const;
  TerrainQuadTree* getQuadTree() const { return quadRoot_.get(); }
  const std::vector<TerrainVertex>& getVertices() const { return vertices_; }
  const int* getSkirtOffsets() const { return skirtOffsets_; }
  Texture2D* getDetailTexture(int i) const { return detailTextures_[i]; }
  Texture2D* getAlphaTexture() const { return alphaTexture_; }
  Texture2D* getLightMapTexture() const { return lightMapTexture_; }
  // How many LOD and culling passes ran, and the index patterns cached.
  int getLODUpdateCount() const { return lodUpdates_; }
  size_t getCachedIndexPatterns() const;

 private:
  friend struct TerrainChunk;
  friend struct TerrainQuadTree;
  struct IndexPattern {
    int neighbours[4];
    int lod;
    GLuint buffer;
    int count;
  };

  void releaseGeometry();
  void initTextures();
  void initProperties();
  void cacheLocations();
  void onFrame(const Mat4& transform, uint32_t flags);
  void bindTextures();
  void drawNode(TerrainQuadTree* node);
  // The shared index buffer of a pattern; built and uploaded on first use.
  const IndexPattern& indexPattern(const int neighbours[4], int lod);
  void deleteIndexCaches();

  TerrainData data_;
  CrackFixedType fixType_ = CrackFixedType::INCREASE_LOWER;
  Image* heightImage_ = nullptr;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
  int bytesPerPixel_ = 1;
  std::vector<TerrainVertex> vertices_;
  float minHeight_ = 0;
  float maxHeight_ = 0;
  int chunkRows_ = 0;
  int chunkColumns_ = 0;
  std::vector<TerrainChunk*> chunks_;  // row by row
  std::unique_ptr<TerrainQuadTree> quadRoot_;
  float lodDistance_[3] = {0, 0, 0};
  int chunkWidth_ = 32;
  int chunkHeight_ = 32;
  float skirtRatio_ = 1;
  int skirtOffsets_[4] = {0, 0, 0, 0};
  bool cameraViewChanged_ = true;
  std::vector<IndexPattern> lowerCache_;
  std::vector<IndexPattern> skirtCache_;
  int lodUpdates_ = 0;

  Texture2D* detailTextures_[4] = {nullptr, nullptr, nullptr, nullptr};
  Texture2D* alphaTexture_ = nullptr;
  Texture2D* lightMapTexture_ = nullptr;
  Vec3 lightDir_ = Vec3(-1, -1, 0);
  int maxDetailMapAmount_ = 0;
  bool drawWire_ = false;
  bool frustumCull_ = true;
  RenderState::StateBlock* stateBlock_ = nullptr;
  CustomCommand command_;
  Mat4 drawTransform_;  // what the queued command draws with
  uint32_t drawFlags_ = 0;
  Renderer* renderer_ = nullptr;
  Mat4 modelMatrix_;
  Mat4 cameraView_;
  GLint positionLocation_ = -1;
  GLint texCoordLocation_ = -1;
  GLint normalLocation_ = -1;
  GLint detailMapLocation_[4] = {-1, -1, -1, -1};
  GLint detailSizeLocation_[4] = {-1, -1, -1, -1};
  GLint alphaMapLocation_ = -1;
  GLint alphaIsHasAlphaMapLocation_ = -1;
  GLint lightMapCheckLocation_ = -1;
  GLint lightMapLocation_ = -1;
  GLint lightDirLocation_ = -1;
};

// One chunk of the grid: its vertices (then four skirt strips in skirt mode), its
// buffers and its level of detail.
struct TerrainChunk {
  enum Side { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };  // column - 1, column + 1, row - 1, row + 1

  TerrainChunk(Terrain* owner, int row, int column);
  ~TerrainChunk();
  void generate();
  // Creates the vertex buffer, the slope and resets the previous LOD.
  void finish();
  // Brings the index buffer in line with the own and the neighbours' LODs.
  void updateIndices();
  void updateVerticesForLOD();
  void neighbourLODs(int out[4]) const;

  Terrain* terrain;
  int row;
  int column;
  int width;   // cells
  int height;  // cells
  std::vector<TerrainVertex> vertices;
  std::vector<TerrainVertex> smoothed;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  int indexCount = 0;
  AABB aabb;
  int currentLod = 0;
  int oldLod = -1;
  // What the index buffer was made for; -1: none yet.
  int indexLod = -1;
  int indexNeighbours[4] = {-1, -1, -1, -1};
  TerrainChunk* neighbours[4] = {nullptr, nullptr, nullptr, nullptr};
  TerrainQuadTree* leaf = nullptr;
  float slope = 0;
};

struct TerrainQuadTree {
  // Over a block of the chunk grid; x, y, width and height are its extent in pixels.
  TerrainQuadTree(Terrain* owner, int row, int column, int rows, int columns, TerrainQuadTree* parent);
  void updateWorldBoxes(const Mat4& nodeToWorld);
  // Marks the nodes to draw; `inside`: an ancestor lies wholly inside the frustum.
  void cull(const Frustum& frustum, bool inside);
  void setNeedDraw(bool on);

  Terrain* terrain;
  int x, y, width, height;
  std::unique_ptr<TerrainQuadTree> children[4];
  TerrainQuadTree* parent;
  bool isTerminal = false;
  TerrainChunk* chunk = nullptr;
  AABB localBox;
  AABB worldBox;
  bool needDraw = true;
};

// The index lists of one chunk of width x height cells at a LOD. Skirt lists take
// the skirt strips' offsets; increase-lower lists the neighbours' LODs (-1: none).
std::vector<uint16_t> terrainSkirtIndices(int width, int height, int lod, const int skirtOffsets[4]);
std::vector<uint16_t> terrainLowerIndices(int width, int height, int lod, const int neighbours[4]);

}  // namespace gx
