#pragma once
// The scene node of a TMX map: one TMXLayer child per visible layer, plus the
// map's object groups and properties for scripts.
#include <string>

#include "actions/tilemaps/TMXObjectGroup.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vector.h"
#include "scene/Node.h"

namespace gx {

class TMXLayer;
class TMXLayerInfo;
class TMXMapInfo;
class TMXTilesetInfo;

class TMXTiledMap : public Node {
 public:
  static TMXTiledMap* create(const std::string& tmxFile);
  static TMXTiledMap* createWithXML(const std::string& tmxString, const std::string& resourcePath);

  TMXTiledMap();
  ~TMXTiledMap() override;

  bool initWithTMXFile(const std::string& tmxFile);
  bool initWithXML(const std::string& tmxString, const std::string& resourcePath);

  TMXLayer* getLayer(const std::string& layerName) const;
  TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
  Value getProperty(const std::string& propertyName) const;
  Value getPropertiesForGID(int gid) const;

  const Size& getMapSize() const { return mapSize_; }
  void setMapSize(const Size& size) { mapSize_ = size; }
  const Size& getTileSize() const { return tileSize_; }
  void setTileSize(const Size& size) { tileSize_ = size; }
  int getMapOrientation() const { return mapOrientation_; }
  void setMapOrientation(int orientation) { mapOrientation_ = orientation; }
  Vector<TMXObjectGroup*>& getObjectGroups() { return objectGroups_; }
  void setObjectGroups(const Vector<TMXObjectGroup*>& groups) { objectGroups_ = groups; }
  ValueMap& getProperties() { return properties_; }
  void setProperties(const ValueMap& properties) { properties_ = properties; }
  const std::string& getResourceFile() const { return resourceFile_; }
  int getLayerNum() const { return layerNum_; }

  std::string getDescription() const override;

  // The last tileset some non-empty cell of the layer belongs to; null for an empty layer.
  static TMXTilesetInfo* chooseTileset(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);
  // The same over cells held elsewhere (rows x columns, row-major).
  static TMXTilesetInfo* chooseTileset(const uint32_t* tiles, int columns, int rows,
                                       const Vector<TMXTilesetInfo*>& tilesets);

 protected:
  void buildFromMapInfo(TMXMapInfo* mapInfo);
  TMXLayer* createLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

  Size mapSize_;
  Size tileSize_;
  int mapOrientation_ = 0;
  Vector<TMXObjectGroup*> objectGroups_;
  ValueMap properties_;
  ValueMapIntKey tileProperties_;
  std::string resourceFile_;
  int layerNum_ = 0;
};

}  // namespace gx
