/*
 * Keeps loaded SPX data in one map keyed by file name, so sprites showing the same file share one
 * object. A miss is loaded and stored only on success, and the empty name is reserved for a
 * placeholder that new sprites bind to. The map owns its data, and removeUnusedSpxData frees the
 * entries that have no user besides the cache.
 */
#include "fx/SPXManager.h"

#include <new>

#include "base/Log.h"
#include "fx/SPXData.h"
#include "fx/SPXSprite.h"

namespace gx {

std::map<std::string, SPX_Data*>& SPX_Manager::cache() {
  static std::map<std::string, SPX_Data*> entries;
  return entries;
}

// Uses find because operator[] would insert a null entry on a miss, and removeUnusedSpxData
// dereferences what it finds.
SPX_Data* SPX_Manager::findSpxData(const std::string& fileName) {
  auto& entries = cache();
  auto it = entries.find(fileName);
  return it == entries.end() ? nullptr : it->second;
}

SPX_Data* SPX_Manager::loadSpxData(const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  if (SPX_Data* cached = findSpxData(fileName)) return cached;
  auto* data = new (std::nothrow) SPX_Data();
  if (data == nullptr) return nullptr;
  // load returns 0 on success. A failed file is not cached, so the next call tries it again.
  if (data->load(fileName) != 0) {
    delete data;
    return nullptr;
  }
  cache()[fileName] = data;
  return data;
}

Vec2 SPX_Manager::getNamedPoint(const std::string& fileName, const std::string& pointName,
                                const char* actionName) {
  SPX_Data* data = loadSpxData(fileName);
  if (data == nullptr) {
    log("load file: %s failed!", fileName.c_str());
    return Vec2(0, 0);
  }
  int index = actionName != nullptr ? data->getActionIndex(actionName) : 0;
  if (index < 0 || index >= static_cast<int>(data->actions.size())) return Vec2(0, 0);
  const auto& points = data->actions[static_cast<size_t>(index)].namedPoints;
  auto it = points.find(pointName);
  if (it == points.end()) return Vec2(0, 0);
  return Vec2(static_cast<float>(it->second.first), static_cast<float>(it->second.second));
}

SPX_Sprite* SPX_Manager::createEmptySprite() {
  SPX_Data*& placeholder = cache()[std::string()];
  if (placeholder == nullptr) placeholder = new (std::nothrow) SPX_Data();
  if (placeholder == nullptr) {
    // The lookup above has already inserted a null slot, so it is taken out again.
    cache().erase(std::string());
    return nullptr;
  }
  placeholder->removable = false;
  placeholder->allImagesLoaded = true;
  SPX_Sprite* sprite = SPX_Sprite::create();
  if (sprite) sprite->initWithSpxData(placeholder);
  return sprite;
}

SPX_Sprite* SPX_Manager::createSprite(const std::string& fileName, bool asynchronous) {
  SPX_Sprite* sprite = createEmptySprite();
  if (sprite) sprite->setSource(fileName, asynchronous);
  return sprite;
}

void SPX_Manager::removeUnusedSpxData() {
  auto& entries = cache();
  for (auto it = entries.begin(); it != entries.end();) {
    SPX_Data* data = it->second;
    // The cache accounts for a count of 1, so a file shown by one sprite stands at 2 and stays.
    if (data->removable && !data->fileName.empty() && data->useCount <= 1) {
      delete data;
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace gx
