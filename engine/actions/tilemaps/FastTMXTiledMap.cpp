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

// The map's quad budget, applied while the document is read: each visible
// layer is built as soon as its cells are read, and once one is refused, the
// layers after it are refused with their data skipped. The build afterwards
// applies the budget again in layer order, over the layers built here and any
// the reader could not build yet, so it is the one that decides.
class TMXTiledMap::LayerBudget : public TMXLayerGate {
 public:
  explicit LayerBudget(TMXMapInfo* mapInfo) : mapInfo_(mapInfo), view_(Director::getInstance()->getVisibleSize()) {}
  ~LayerBudget() override {
    for (const Built& built : built_) built.layer->release();
  }
  LayerBudget(const LayerBudget&) = delete;
  LayerBudget& operator=(const LayerBudget&) = delete;

  const Size& view() const { return view_; }
  TMXLayerInfo* refusedAt() const { return refusedAt_; }

  // The layer built while reading, with the quads the view shows of it; null
  // when none was.
  TMXLayer* built(TMXLayerInfo* layerInfo, int* quads) const {
    for (const Built& built : built_) {
      if (built.info != layerInfo) continue;
      *quads = built.quads;
      return built.layer;
    }
    return nullptr;
  }
  // The tilesets read when the layer was built.
  size_t tilesetsWhenBuilt(TMXLayerInfo* layerInfo) const {
    for (const Built& built : built_) {
      if (built.info == layerInfo) return built.tilesets;
    }
    return 0;
  }

  bool wantsCells(TMXLayerInfo* layerInfo) override {
    // A hidden layer is never built: its cells would only be freed again.
    if (!layerInfo->visible_ || refusedAt_) return false;
    forget(layerInfo);  // a second data element replaces the cells of the first
    return true;
  }

  void cellsRead(TMXLayerInfo* layerInfo) override {
    if (!layerInfo->visible_ || refusedAt_) return;
    TMXLayer* layer = createLayer(layerInfo, mapInfo_);
    if (!layer) return;  // perhaps its tileset comes later: the build tries again
    const int quads = layer->quadsForView(view_);
    if (shown_ + quads > kMapQuadBudget) {
      refusedAt_ = layerInfo;  // its node goes with the pool, and its cells with it
      return;
    }
    layer->retain();
    shown_ += quads;
    built_.push_back({layerInfo, layer, quads, static_cast<size_t>(mapInfo_->getTilesets().size())});
  }

 private:
  struct Built {
    TMXLayerInfo* info;
    TMXLayer* layer;  // retained
    int quads;
    size_t tilesets;  // read so far when it was built
  };

  void forget(TMXLayerInfo* layerInfo) {
    for (auto it = built_.begin(); it != built_.end(); ++it) {
      if (it->info != layerInfo) continue;
      shown_ -= it->quads;
      it->layer->release();
      built_.erase(it);
      return;
    }
  }

  TMXMapInfo* mapInfo_;
  const Size view_;
  std::vector<Built> built_;
  int64_t shown_ = 0;
  TMXLayerInfo* refusedAt_ = nullptr;
};

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
  return readMap([&](TMXMapInfo* mapInfo) { return mapInfo->initWithTMXFile(tmxFile); });
}

bool TMXTiledMap::initWithXML(const std::string& tmxString, const std::string& resourcePath) {
  return readMap([&](TMXMapInfo* mapInfo) { return mapInfo->initWithXML(tmxString, resourcePath); });
}

bool TMXTiledMap::readMap(const std::function<bool(TMXMapInfo*)>& read) {
  setContentSize(Size(0, 0));
  auto* mapInfo = new (std::nothrow) TMXMapInfo();
  if (!mapInfo) return false;
  mapInfo->autorelease();
  LayerBudget budget(mapInfo);
  mapInfo->setLayerGate(&budget);
  const bool ok = read(mapInfo);
  mapInfo->setLayerGate(nullptr);
  if (!ok) return false;
  buildFromMapInfo(mapInfo, budget);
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

void TMXTiledMap::buildFromMapInfo(TMXMapInfo* mapInfo, LayerBudget& budget) {
  mapSize_ = mapInfo->getMapSize();
  tileSize_ = mapInfo->getTileSize();
  mapOrientation_ = mapInfo->getOrientation();
  objectGroups_ = mapInfo->getObjectGroups();
  properties_ = mapInfo->getProperties();
  tileProperties_ = mapInfo->getTileProperties();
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
    const bool refusedWhileRead = layerInfo == budget.refusedAt();
    int quads = 0;
    TMXLayer* child = refusedWhileRead ? nullptr : budget.built(layerInfo, &quads);
    if (child && budget.tilesetsWhenBuilt(layerInfo) < static_cast<size_t>(mapInfo->getTilesets().size()) &&
        gx::TMXTiledMap::chooseTileset(child->getTiles(), layerInfo->columnCount(), layerInfo->rowCount(),
                                       mapInfo->getTilesets()) != child->getTileSet()) {
      // A tileset read after the layer is the one its cells name: the layer is
      // built again from its cells with it (the early one goes with the budget).
      layerInfo->tiles_ = child->takeTiles();
      child = nullptr;
    }
    if (!child && !refusedWhileRead) {
      child = createLayer(layerInfo, mapInfo);
      if (child) quads = child->quadsForView(budget.view());
    }
    if (refusedWhileRead || (child && shown + quads > kMapQuadBudget)) {
      // A refused layer gives back the cells it took over when it is let go.
      refused = 1;
      firstRefused = layerInfo->name_;
      continue;
    }
    if (child) {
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
