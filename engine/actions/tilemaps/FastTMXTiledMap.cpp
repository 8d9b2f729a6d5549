#include "actions/tilemaps/FastTMXTiledMap.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/TMXTiledMap.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/StringUtils.h"

namespace gx {
namespace experimental {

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
  setContentSize(Size(0, 0));
  TMXMapInfo* mapInfo = TMXMapInfo::create(tmxFile);
  if (!mapInfo) return false;
  buildFromMapInfo(mapInfo);
  return true;
}

bool TMXTiledMap::initWithXML(const std::string& tmxString, const std::string& resourcePath) {
  setContentSize(Size(0, 0));
  TMXMapInfo* mapInfo = TMXMapInfo::createWithXML(tmxString, resourcePath);
  if (!mapInfo) return false;
  buildFromMapInfo(mapInfo);
  return true;
}

TMXLayer* TMXTiledMap::createLayer(TMXLayerInfo* layerInfo, TMXMapInfo* mapInfo) {
  TMXTilesetInfo* tileset = gx::TMXTiledMap::chooseTileset(layerInfo, mapInfo);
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
  const Size view = Director::getInstance()->getVisibleSize();
  std::vector<std::pair<TMXLayer*, int>> built;  // each layer with the quads of what the view shows
  int64_t shown = 0;
  int refused = 0;
  std::string firstRefused;
  int index = 0;
  for (TMXLayerInfo* layerInfo : mapInfo->getLayers()) {
    if (!layerInfo || !layerInfo->visible_) continue;
    if (refused > 0) {
      ++refused;
      continue;
    }
    if (TMXLayer* child = createLayer(layerInfo, mapInfo)) {
      const int quads = child->quadsForView(view);
      if (shown + quads > kMapQuadBudget) {
        // The refused layer gives back the cells it took over when it is let go.
        refused = 1;
        firstRefused = layerInfo->name_;
        continue;
      }
      shown += quads;
      built.emplace_back(child, quads);
      addChild(child, index, index);
      const Size& own = getContentSize();
      const Size& size = child->getContentSize();
      setContentSize(Size(std::max(own.width, size.width), std::max(own.height, size.height)));
    }
    ++index;
  }
  if (refused > 0) {
    const std::string& file = mapInfo->getTMXFileName();
    log("FastTMXTiledMap: '%s' shows more than %lld tiles at once across its layers; layer '%s' and the %d after it "
        "are refused",
        file.empty() ? "(map text)" : file.c_str(), static_cast<long long>(kMapQuadBudget), firstRefused.c_str(),
        refused - 1);
  }
  // What the view leaves of the budget is shared evenly, for views that show more later.
  if (!built.empty()) {
    const int64_t spare = (kMapQuadBudget - shown) / static_cast<int64_t>(built.size());
    for (const auto& layer : built)
      layer.first->setQuadCap(static_cast<int>(std::min<int64_t>(TMXLayer::kMaxFastLayerQuads, layer.second + spare)));
  }
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
  for (Node* child : children_) {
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
  return StringUtils::format("<FastTMXTiledMap | Tag = %d, Layers = %d", tag_, static_cast<int>(children_.size()));
}

}  // namespace experimental
}  // namespace gx
