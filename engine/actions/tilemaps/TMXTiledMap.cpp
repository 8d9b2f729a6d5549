/*
 * Turns a TMX map, given as a file or as text, into a scene node with a child for each visible
 * layer that has something to draw. Both create functions run an init method, which lets
 * TMXMapInfo read the whole document and then calls buildFromMapInfo. That copies out the sizes,
 * object groups and properties, picks one tileset per layer and adds the children. The lookups by
 * name or gid answer from those copies and from the child list.
 */
#include "actions/tilemaps/TMXTiledMap.h"

#include <algorithm>
#include <new>

#include "actions/tilemaps/TMXLayer.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/StringUtils.h"

namespace gx {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
  auto* map = new (std::nothrow) TMXTiledMap();
  if (map && map->initWithTMXFile(tmxFile)) {
    map->autorelease();
    return map;
  }
  delete map;
  return nullptr;
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& tmxString, const std::string& resourcePath) {
  auto* map = new (std::nothrow) TMXTiledMap();
  if (map && map->initWithXML(tmxString, resourcePath)) {
    map->autorelease();
    return map;
  }
  delete map;
  return nullptr;
}

TMXTiledMap::TMXTiledMap() = default;
TMXTiledMap::~TMXTiledMap() = default;

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
  resourceFile_ = tmxFile;
  setContentSize(Size(0, 0));
  TMXMapInfo* mapInfo = TMXMapInfo::create(tmxFile);
  if (!mapInfo) return false;
  buildFromMapInfo(mapInfo);
  return true;
}

bool TMXTiledMap::initWithXML(const std::string& tmxString, const std::string& resourcePath) {
  // For a map built from text, this holds the text itself and not a path.
  resourceFile_ = tmxString;
  setContentSize(Size(0, 0));
  TMXMapInfo* mapInfo = TMXMapInfo::createWithXML(tmxString, resourcePath);
  if (!mapInfo) return false;
  buildFromMapInfo(mapInfo);
  return true;
}

TMXTilesetInfo* TMXTiledMap::chooseTileset(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
  // A layer whose size gave it no cells has nothing to draw.
  if (!layerInfo->tiles_ || layerInfo->cellCount() < 0) return nullptr;
  return chooseTileset(layerInfo->tiles_, layerInfo->columnCount(), layerInfo->rowCount(), mapInfo->getTilesets());
}

// Walks the tilesets from the last to the first and takes the first one that some cell reaches,
// which relies on the list being in rising order of first gid. With first gids 1 and 101, a layer
// holding 5 and 120 gets the second tileset; one whose largest gid is 50 gets the first.
TMXTilesetInfo* TMXTiledMap::chooseTileset(const uint32_t* tiles, int columns, int rows,
                                           const Vector<TMXTilesetInfo*>& tilesets) {
  if (!tiles) return nullptr;
  for (ssize_t t = tilesets.size() - 1; t >= 0; --t) {
    TMXTilesetInfo* tileset = tilesets.at(t);
    if (!tileset) continue;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const uint32_t gid = tiles[row * columns + column];
        // Gid 0 is an empty cell. The mask removes the flip flags, which would otherwise make a
        // flipped tile look like a huge gid and match the last tileset.
        if (gid != 0 && (gid & kTMXFlippedMask) >= tileset->firstGid_) return tileset;
      }
    }
  }
  return nullptr;
}

TMXLayer* TMXTiledMap::createLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
  TMXTilesetInfo* tileset = chooseTileset(layerInfo, mapInfo);
  if (!tileset) return nullptr;
  TMXLayer* layer = TMXLayer::create(tileset, layerInfo, mapInfo);
  if (!layer) return nullptr;
  layer->setupTiles();
  return layer;
}

void TMXTiledMap::buildFromMapInfo(TMXMapInfo* mapInfo) {
  mapSize_ = mapInfo->getMapSize();
  tileSize_ = mapInfo->getTileSize();
  mapOrientation_ = mapInfo->getOrientation();
  objectGroups_ = mapInfo->getObjectGroups();
  properties_ = mapInfo->getProperties();
  tileProperties_ = mapInfo->getTileProperties();
  int index = 0;
  for (TMXLayerInfo* layerInfo : mapInfo->getLayers()) {
    if (!layerInfo || !layerInfo->visible_) continue;
    if (TMXLayer* child = createLayer(layerInfo, mapInfo)) {
      // The index serves as both z order and tag. Hidden layers take no number, but a visible
      // layer without a child does: for visible, hidden, visible but empty, visible, the children
      // get 0 and 2, and layerNum_ becomes 3.
      Node::addChild(child, index, index);
      const Size& own = getContentSize();
      const Size& size = child->getContentSize();
      // Grows from the zero size set by the init methods to the largest width and height among the
      // children.
      setContentSize(Size(std::max(own.width, size.width), std::max(own.height, size.height)));
    }
    ++index;
  }
  layerNum_ = index;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
  for (Node* child : children_) {
    // Children that are not tile layers may hang on this node too; the cast passes over them.
    auto* layer = dynamic_cast<TMXLayer*>(child);
    if (layer && layer->getLayerName() == layerName) return layer;
  }
  return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
  for (TMXObjectGroup* group : objectGroups_)
    if (group && group->getGroupName() == groupName) return group;
  return nullptr;
}

Value TMXTiledMap::getProperty(const std::string& propertyName) const {
  auto it = properties_.find(propertyName);
  return it != properties_.end() ? it->second : Value();
}

Value TMXTiledMap::getPropertiesForGID(int gid) const {
  auto it = tileProperties_.find(gid);
  return it != tileProperties_.end() ? it->second : Value();
}

std::string TMXTiledMap::getDescription() const {
  return StringUtils::format("<TMXTiledMap | Tag = %d, Layers = %d", tag_, static_cast<int>(children_.size()));
}

}  // namespace gx
