#pragma once
// One tile layer of a TMX map: a sprite batch over one tileset's texture with a
// quad per non-empty cell. Cells become child sprites only when asked for.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "renderer/TexturedVertex.h"
#include "scene/SpriteBatchNode.h"

namespace gx {

class Sprite;
class TMXLayerInfo;
class TMXMapInfo;
class TMXTilesetInfo;

class TMXLayer : public SpriteBatchNode {
 public:
  static TMXLayer* create(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

  TMXLayer();
  ~TMXLayer() override;

  bool initWithTilesetInfo(TMXTilesetInfo* tilesetInfo, TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
  // Builds the quads of every non-empty cell; the map calls it once.
  void setupTiles();
  // Frees the cells and order keys; editing and cell queries stop working.
  void releaseMap();

  Value getProperty(const std::string& propertyName) const;
  // The bottom-left corner of the cell, in points.
  Vec2 getPositionAt(const Vec2& tileCoordinate);
  // The gid without flags; `flags` receives the top three bits. 0 outside the layer.
  uint32_t getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags = nullptr);
  Sprite* getTileAt(const Vec2& tileCoordinate);
  void setTileGID(uint32_t gid, const Vec2& tileCoordinate);
  void setTileGID(uint32_t gid, const Vec2& tileCoordinate, uint32_t flags);
  void removeTileAt(const Vec2& tileCoordinate);

  using SpriteBatchNode::addChild;
  // Tiles are not added by callers.
  void addChild(Node* child, int zOrder, int tag) override;
  // Removes a tile sprite and empties its cell.
  void removeChild(Node* child, bool cleanup = true) override;
  std::string getDescription() const override;

  const std::string& getLayerName() const { return layerName_; }
  void setLayerName(const std::string& name) { layerName_ = name; }
  const Size& getLayerSize() const { return layerSize_; }
  void setLayerSize(const Size& size) { layerSize_ = size; }
  const Size& getMapTileSize() const { return mapTileSize_; }
  void setMapTileSize(const Size& size) { mapTileSize_ = size; }
  uint32_t* getTiles() const { return tiles_; }
  // The cells an array handed to setTiles must hold (whole columns times rows).
  int getCellCount() const { return columns_ * rows_; }
  // The layer owns the new array (malloc'd, width x height cells).
  void setTiles(uint32_t* tiles);
  TMXTilesetInfo* getTileSet() const { return tileSet_; }
  void setTileSet(TMXTilesetInfo* tileset);
  int getLayerOrientation() const { return layerOrientation_; }
  void setLayerOrientation(int orientation) { layerOrientation_ = orientation; }
  ValueMap& getProperties() { return properties_; }
  void setProperties(const ValueMap& properties) { properties_ = properties; }
  const std::vector<int>& getTileOrder() const { return tileOrderArray_; }

 protected:
  Vec2 calculateLayerOffset(const Vec2& offset) const;
  void applyLayerProperties();
  int vertexZForPosition(const Vec2& tileCoordinate) const;
  // The key the set-up files the cell under (staggered for hexagonal maps staggered on x).
  int tileOrderKey(const Vec2& tileCoordinate) const;
  // The cell index of a stored key; -1 when the key names no cell.
  int cellForOrderKey(int key) const;
  // The column the set-up visits at step i of a row.
  int setupColumn(int i) const;
  Sprite* appendTile(uint32_t gid, const Vec2& tileCoordinate);
  Sprite* insertTile(uint32_t gid, const Vec2& tileCoordinate);
  Sprite* updateTile(uint32_t gid, const Vec2& tileCoordinate);
  bool appendPlainQuad(uint32_t gid, const Vec2& tileCoordinate, ssize_t index);
  // The tile's rectangle in the tileset image, in points.
  Rect tileRectInPoints(uint32_t gid) const;
  Sprite* reuseTileSprite(const Rect& rect);
  void setupTileSprite(Sprite* sprite, const Vec2& tileCoordinate, uint32_t gid);
  // The cell index of a coordinate inside a layer that still has its cells; -1 (logged) otherwise.
  int cellIndexAt(const Vec2& tileCoordinate, const char* operation) const;
  // The position of the key in tileOrderArray_, or -1.
  int orderIndexOf(int key) const;
  bool atlasIsFull();

  std::string layerName_;
  unsigned char tileOpacity_ = 255;
  int vertexZValue_ = 0;
  bool automaticVertexZ_ = false;
  Sprite* reusedTile_ = nullptr;
  std::vector<int> tileOrderArray_;
  float contentScaleFactor_ = 1.0f;
  Size layerSize_;
  Size mapTileSize_;
  uint32_t* tiles_ = nullptr;
  TMXTilesetInfo* tileSet_ = nullptr;
  int layerOrientation_ = 0;
  int staggerAxis_ = 1;
  int staggerIndex_ = 1;
  int hexSideLength_ = 0;
  ValueMap properties_;

  int columns_ = 0;  // whole columns and rows of the cell array
  int rows_ = 0;
  bool loggedFullAtlas_ = false;
  bool plainColorsKnown_ = false;
  Color4B plainColors_[4];
  struct PlainTile {
    Rect rect;
    Tex2F tl, bl, tr, br;
    bool known = false;
  };
  static constexpr size_t kPlainTileCache = 1024;  // gids above first gid + this are not kept
  std::vector<PlainTile> plainTiles_;  // only while the set-up runs
};

}  // namespace gx
