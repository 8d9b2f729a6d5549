#pragma once
// The scene node of a TMX map drawn by fast layers (one vertex buffer per layer).
#include <cstdint>
#include <functional>
#include <string>

#include "actions/tilemaps/TMXObjectGroup.h"
#include "base/Size.h"
#include "base/Value.h"
#include "base/Vector.h"
#include "scene/Node.h"

namespace gx {

class TMXLayerInfo;
class TMXMapInfo;
class TMXTilesetInfo;

namespace experimental {

class TMXLayer;

class TMXTiledMap : public Node {
 public:
  // The quads all layers of one map may hold together. Layers are built in
  // order while the cells a view of the director's visible size shows of them
  // fit; the layers past that are refused (one log line naming the map). The
  // budget is applied while the map is read: each layer is built as soon as
  // its cells are, and the data of the layers after a refused one is skipped
  // unread. The layers built share what the view leaves of the budget (for
  // the margins around the view, and wider views later), so a zoomed-out map
  // stays within it too.
  static constexpr int64_t kMapQuadBudget = 262144;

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

  std::string getDescription() const override;

 protected:
  class LayerBudget;
  // Reads the map with the budget applied as it goes; false when it cannot be read.
  bool readMap(const std::function<bool(TMXMapInfo*)>& read);
  void buildFromMapInfo(TMXMapInfo* mapInfo, LayerBudget& budget);
  static TMXLayer* createLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo);

  Size mapSize_;
  Size tileSize_;
  int mapOrientation_ = 0;
  Vector<TMXObjectGroup*> objectGroups_;
  ValueMap properties_;
  ValueMapIntKey tileProperties_;
};

}  // namespace experimental
}  // namespace gx
