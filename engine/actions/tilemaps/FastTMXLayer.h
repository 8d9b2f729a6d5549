#pragma once
// A tile layer drawn from one vertex buffer of tile quads: quads are rebuilt
// only when cells change, and each draw submits the index ranges of the cells
// inside the visible rectangle, one primitive command per vertex z.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Mat4.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "renderer/TexturedVertex.h"
#include "scene/Node.h"

namespace gx {

class IndexBuffer;
class Primitive;
class PrimitiveCommand;
class Rect;
class Sprite;
class Texture2D;
class TMXLayerInfo;
class TMXMapInfo;
class TMXTilesetInfo;
class VertexBuffer;
class VertexData;

namespace experimental {

class TMXLayer : public Node {
 public:
  // Quads written with 16-bit indices reach at most this many.
  static constexpr int kMaxShortIndexQuads = 16384;
  // Quads are built only for the cells around the view, and never more than
  // this many, so a layer's draw costs what the screen shows, not the layer.
  // A map lowers the cap of its layers so that they share its budget.
  static constexpr int kMaxFastLayerQuads = 262144;

  // A rectangle of cells: rows [rowBegin, rowEnd), columns [columnBegin, columnEnd).
  struct CellSpan {
    int rowBegin = 0, rowEnd = 0, columnBegin = 0, columnEnd = 0;
    bool empty() const { return rowBegin >= rowEnd || columnBegin >= columnEnd; }
    bool contains(const CellSpan& other) const {
      return other.empty() || (rowBegin <= other.rowBegin && other.rowEnd <= rowEnd &&
                               columnBegin <= other.columnBegin && other.columnEnd <= columnEnd);
    }
    int64_t area() const { return empty() ? 0 : int64_t(rowEnd - rowBegin) * (columnEnd - columnBegin); }
  };

  struct TileQuad {
    TexturedVertex v[4];  // (left, bottom), (left, top), (right, bottom), (right, top)
  };

  static TMXLayer* create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

  TMXLayer();
  ~TMXLayer() override;

  bool initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
  void setupTiles();

  Value getProperty(const std::string& propertyName) const;
  Vec2 getPositionAt(const Vec2& tileCoordinate) const;
  // The gid without flags; `flags` receives the top three bits. 0 outside the layer.
  uint32_t getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags = nullptr);
  Sprite* getTileAt(const Vec2& tileCoordinate);
  void setTileGID(uint32_t gid, const Vec2& tileCoordinate);
  void setTileGID(uint32_t gid, const Vec2& tileCoordinate, uint32_t flags);
  void removeTileAt(const Vec2& tileCoordinate);
  void setupTileSprite(Sprite* sprite, const Vec2& tileCoordinate, uint32_t gid);

  void removeChild(Node* child, bool cleanup = true) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  std::string getDescription() const override;

  const std::string& getLayerName() const { return layerName_; }
  void setLayerName(const std::string& name) { layerName_ = name; }
  const Size& getLayerSize() const { return layerSize_; }
  void setLayerSize(const Size& size) { layerSize_ = size; }
  const Size& getMapTileSize() const { return mapTileSize_; }
  void setMapTileSize(const Size& size) { mapTileSize_ = size; }
  uint32_t* getTiles() const { return tiles_; }
  // Hands the cells back (to a layer description that builds the layer again).
  uint32_t* takeTiles() {
    uint32_t* cells = tiles_;
    tiles_ = nullptr;
    return cells;
  }
  TMXTilesetInfo* getTileSet() const { return tileSet_; }
  void setTileSet(TMXTilesetInfo* tileset);
  int getLayerOrientation() const { return layerOrientation_; }
  void setLayerOrientation(int orientation) { layerOrientation_ = orientation; }
  ValueMap& getProperties() { return properties_; }
  void setProperties(const ValueMap& properties) { properties_ = properties; }
  Texture2D* getTexture() const { return texture_; }

  // What the last rebuild and cull produced, for tests and tools.
  const std::vector<TileQuad>& getQuads() const { return quads_; }
  // The cells the quads were built for: the visible ones and a margin around them.
  const CellSpan& getQuadWindow() const { return quadWindow_; }
  // The cell of each quad, ascending: one entry per cell of the quad window
  // that holds a tile.
  const std::vector<int>& getQuadCells() const { return quadCells_; }
  // The quad a cell was given by the last rebuild, or -1.
  int quadOfCell(int cell) const;
  const std::map<int, int>& getFirstQuadOfZ() const { return firstQuadOfZ_; }
  // Index values of the last cull, whatever width the buffer has.
  uint32_t indexAt(size_t i) const { return wideIndices_ ? indices32_[i] : indices16_[i]; }
  // Vertex z -> (first index, index count) of every stored primitive.
  std::map<int, std::pair<int, int>> primitiveRanges() const;
  size_t getCommandCount() const { return submittedCommands_; }
  bool usesWideIndices() const { return wideIndices_; }
  int getCullCount() const { return cullCount_; }
  int getIndexUploadCount() const { return indexUploadCount_; }
  int getQuadBuildCount() const { return quadBuildCount_; }

  // Culls the cells inside the rectangle (node space, points) into the index arrays.
  void cullTiles(const Rect& visibleRect);

  // The most quads one rebuild may make; the cells past it are not drawn.
  int getQuadCap() const { return quadCap_; }
  // Clamped to 0..kMaxFastLayerQuads; quads already built past a lower cap are rebuilt.
  void setQuadCap(int cap);
  // The quads a view of `viewSize` points centred on the layer needs: the cells
  // it shows that hold a tile, at most the cap. (A margin around them is built
  // too while the cap leaves room for it.)
  int quadsForView(const Size& viewSize) const;

 protected:
  Vec2 calculateLayerOffset(const Vec2& offset) const;
  void updateTileToNodeTransform();
  void applyLayerProperties();
  int vertexZForPosition(int column, int row) const;
  // The cell index of a coordinate inside a layer that still has its cells; -1 (logged) otherwise.
  int cellIndexAt(const Vec2& tileCoordinate, const char* operation) const;
  Rect tileRectInPoints(uint32_t gid) const;
  // The cells (with the reach of large tileset tiles) inside a node-space rectangle.
  CellSpan visibleCells(const Rect& visibleRect) const;
  // Builds the quads of the cells around `visible`.
  void rebuildQuads(const CellSpan& visible);
  // The cells quads are built for around `visible`: a margin while it stays within the cap.
  CellSpan quadWindowFor(const CellSpan& visible) const;
  // The cells of `window` that hold a tile, counted up to `limit`; `over` is set when there are more.
  size_t filledCellsIn(const CellSpan& window, size_t limit, bool* over) const;
  void uploadVertices();
  void uploadIndices();
  void updatePrimitivesByZ();
  void markDirty() { quadsDirty_ = indicesDirty_ = true; }

  std::string layerName_;
  Size layerSize_;
  Size mapTileSize_;
  uint32_t* tiles_ = nullptr;
  TMXTilesetInfo* tileSet_ = nullptr;
  int layerOrientation_ = 0;
  ValueMap properties_;
  Texture2D* texture_ = nullptr;
  std::map<int, std::pair<Sprite*, uint32_t>> tileSprites_;
  int vertexZValue_ = 0;
  bool automaticVertexZ_ = false;
  Mat4 tileToNodeTransform_;
  Mat4 nodeToTileTransform_;
  bool quadsDirty_ = true;
  std::vector<int> quadCells_;
  std::vector<TileQuad> quads_;  // one per cell that holds a tile
  std::vector<uint16_t> indices16_;
  std::vector<uint32_t> indices32_;
  bool wideIndices_ = false;
  int quadLimit_ = 0;  // quads that indices can name; the rest are not drawn
  bool loggedQuadLimit_ = false;
  bool loggedQuadBudget_ = false;
  int quadCap_ = kMaxFastLayerQuads;
  CellSpan quadWindow_;
  std::map<int, int> firstQuadOfZ_;
  std::vector<std::pair<int, int>> visibleCountOfZ_;  // (z, visible cells), ascending z; kept between culls
  std::vector<std::pair<int, int>> cullCounters_;  // (z, next slot), kept to avoid allocating per cull
  std::vector<PrimitiveCommand*> renderCommands_;
  bool indicesDirty_ = true;
  Vec2 lastCullCentre_;  // where the view was centred at the last cull
  Size lastCullSize_;
  VertexBuffer* vertexBuffer_ = nullptr;
  VertexData* vertexData_ = nullptr;
  IndexBuffer* indexBuffer_ = nullptr;
  std::unordered_map<int, Primitive*> primitiveOfZ_;

  int columns_ = 0;
  int rows_ = 0;
  float contentScaleFactor_ = 1.0f;
  size_t submittedCommands_ = 0;
  int cullCount_ = 0;
  int indexUploadCount_ = 0;
  int quadBuildCount_ = 0;
};

}  // namespace experimental
}  // namespace gx
