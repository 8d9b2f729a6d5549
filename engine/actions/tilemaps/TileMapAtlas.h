#pragma once
// A small tile map whose layout is a TGA image: each pixel is a cell and its
// red byte chooses the tile (0 = empty), drawn as quads of one atlas node.
#include <string>

#include "base/Color.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "scene/AtlasNode.h"

namespace gx {

struct TGA;

class TileMapAtlas : public AtlasNode {
 public:
  static TileMapAtlas* create(const std::string& tile, const std::string& mapFile, int tileWidth, int tileHeight);

  TileMapAtlas() = default;
  ~TileMapAtlas() override;

  bool initWithTileFile(const std::string& tile, const std::string& mapFile, int tileWidth, int tileHeight);
  // The cell's pixel; black (logged) outside the image or after releaseMap.
  Color3B getTileAt(const Vec2& position) const;
  // Changes the tile of a non-empty cell; empty cells stay empty.
  void setTile(const Color3B& tile, const Vec2& position);
  void releaseMap();
  void updateAtlasValues() override;

  int getTileCount() const { return tileCount_; }
  const ValueMap& getPositionToQuad() const { return positionToQuad_; }

 protected:
  bool loadMapImage(const std::string& mapFile);
  void countItems();
  void updateQuadAt(const Vec2& position, const uint8_t* pixel, int index);
  // The first byte of the cell's pixel; null (logged) outside the image or without one.
  uint8_t* pixelAt(const Vec2& position, const char* operation) const;

  ValueMap positionToQuad_;
  int tileCount_ = 0;
  TGA* mapImage_ = nullptr;
};

}  // namespace gx
