#include "astar/MapAStar.h"

#include <memory>
#include <new>
#include <utility>

#include "ResourceManager.h"
#include "astar/AStarSearch.h"
#include "astar/MapData.h"
#include "base/AsyncTaskPool.h"
#include "base/Data.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"

namespace gx {
namespace {

MapAStar* s_mapAStar = nullptr;
uint64_t s_mapAStarSerial = 0;
int32_t s_mapAStarMaxCacheCount = 2;

// A search built on the worker on its way to the engine thread. Whoever drops
// it unclaimed (a dropped delivery, a scheduler that went away) deletes it.
struct MapAStarLoaded {
  AStarSearch* search = nullptr;
  ~MapAStarLoaded() { delete search; }
};

AStarSearch* mapAStarBuild(const MapRecord& record) {
  if (!astar::mapRecordUsable(record)) return nullptr;
  return new (std::nothrow) AStarSearch(record);
}

// Worker side: reads through the file utilities that exist now (never making
// new ones off the engine thread), decodes and builds.
AStarSearch* mapAStarLoadOffthread(const std::string& fullPath) {
  Data data;
  if (!FileUtils::useExistingInstance([&](FileUtils& files) { data = files.getDataFromFile(fullPath); })) return nullptr;
  if (data.isNull()) return nullptr;
  MapRecord record;
  if (!astar::decodeMapData(data.getBytes(), static_cast<size_t>(data.getSize()), record)) return nullptr;
  return mapAStarBuild(record);
}

}  // namespace

MapAStar::MapAStar() : serial_(++s_mapAStarSerial) {}

MapAStar::~MapAStar() {
  for (AStarSearch* search : cache_) delete search;
  cache_.clear();
  removeListenerField();
}

MapAStar* MapAStar::getInstance() {
  if (!s_mapAStar) s_mapAStar = new (std::nothrow) MapAStar();
  return s_mapAStar;
}

MapAStar* MapAStar::peekInstance() { return s_mapAStar; }

void MapAStar::destroyInstance() {
  MapAStar* service = s_mapAStar;
  s_mapAStar = nullptr;
  delete service;
}

void MapAStar::setMaxCacheCount(int32_t count) { s_mapAStarMaxCacheCount = count; }

int32_t MapAStar::getMaxCacheCount() { return s_mapAStarMaxCacheCount; }

bool MapAStar::loadMapData(const std::string& path, MapRecord& record) { return astar::loadMapData(path, record); }

AStarSearch* MapAStar::takeCached(uint32_t mapId) {
  for (auto it = cache_.begin(); it != cache_.end(); ++it) {
    if (static_cast<uint32_t>((*it)->getMapId()) != mapId) continue;
    AStarSearch* search = *it;
    cache_.splice(cache_.end(), cache_, it);
    return search;
  }
  return nullptr;
}

void MapAStar::insert(AStarSearch* search) {
  cache_.push_back(search);
  // A count of 0 would evict the search about to be handed out.
  uint32_t keep = static_cast<uint32_t>(s_mapAStarMaxCacheCount);
  if (keep == 0) keep = 1;
  while (cache_.size() > keep) {
    delete cache_.front();
    cache_.pop_front();
  }
}

std::vector<int32_t> MapAStar::cachedMapIds() const {
  std::vector<int32_t> ids;
  ids.reserve(cache_.size());
  for (const AStarSearch* search : cache_) ids.push_back(search->getMapId());
  return ids;
}

AStarSearch* MapAStar::getMapSearch(uint32_t mapId, const std::string& path) {
  if (AStarSearch* cached = takeCached(mapId)) return cached;
  FileUtils* files = FileUtils::getInstance();
  if (!files || !files->isFileExist(path)) {
    if (ResourceManager* resources = ResourceManager::getInstance()) resources->toDownloadRes(path);
    return nullptr;
  }
  MapRecord record;
  if (!loadMapData(path, record)) return nullptr;
  AStarSearch* search = mapAStarBuild(record);
  if (search) insert(search);
  return search;
}

void MapAStar::getAStarAsync(uint32_t mapId, const std::string& path, SearchCallback callback) {
  if (AStarSearch* cached = takeCached(mapId)) {
    if (callback) callback(cached);
    return;
  }
  ResourceManager* resources = ResourceManager::getInstance();
  if (!resources || !resources->isLoadedGameFileList()) {
    performOperationOffthread(path, std::move(callback));
    return;
  }
  if (!resources->isFileExistGame(path)) {
    if (callback) callback(nullptr);
    return;
  }
  FileUtils* files = FileUtils::getInstance();
  if (files && files->isFileExist(path)) {
    performOperationOffthread(path, std::move(callback));
    return;
  }
  // One request waits for a download at a time: an earlier one is answered null
  // (no map for it now; the script asks again), once this one is in place, since
  // its callback may ask again or end the service.
  SearchCallback replaced = std::move(pendingCallback_);
  removeListenerField();
  resources->toDownloadRes(path);
  Director* director = Director::getInstance();
  EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr;
  if (dispatcher) {
    pendingListener_ = dispatcher->addCustomEventListener("missing_resource_get", [this, path](EventCustom* event) {
      const char* arrived = static_cast<const char*>(event->getUserData());
      if (!arrived || path != arrived) return;
      // Removing the listener ends the lambda's captures: keep copies.
      MapAStar* self = this;
      std::string arrivedPath = path;
      SearchCallback waiting = std::move(self->pendingCallback_);
      self->removeListenerField();
      self->performOperationOffthread(arrivedPath, std::move(waiting));
    });
  }
  SearchCallback unanswerable;
  if (pendingListener_) {
    pendingListener_->retain();
    pendingCallback_ = std::move(callback);
  } else {
    unanswerable = std::move(callback);  // nothing to wait with: no map for it either
  }
  if (replaced) replaced(nullptr);
  if (unanswerable) unanswerable(nullptr);
}

void MapAStar::removeListenerField() {
  if (!pendingListener_) return;
  EventListenerCustom* listener = pendingListener_;
  pendingListener_ = nullptr;
  pendingCallback_ = nullptr;
  // The director may have been replaced meanwhile; removing an unknown listener does nothing.
  if (Director* director = Director::peekInstance()) {
    if (EventDispatcher* dispatcher = director->getEventDispatcher()) dispatcher->removeEventListener(listener);
  }
  listener->release();
}

void MapAStar::performOperationOffthread(const std::string& path, SearchCallback callback) {
  FileUtils* files = FileUtils::getInstance();
  std::string fullPath = files ? files->fullPathForFilename(path) : std::string();
  const uint64_t serial = serial_;
  auto task = [fullPath = std::move(fullPath), serial, callback = std::move(callback)]() mutable {
    auto loaded = std::make_shared<MapAStarLoaded>();
    loaded->search = mapAStarLoadOffthread(fullPath);
    // Never create a director from the worker: without one no frame would run the delivery.
    Director* director = Director::peekInstance();
    Scheduler* scheduler = director ? director->getScheduler() : nullptr;
    if (!scheduler) {
      log("MapAStar: no director to deliver a loaded map; it is dropped");
      return;
    }
    scheduler->performFunctionInEngineThread([loaded, serial, callback = std::move(callback)] {
      MapAStar* service = s_mapAStar;
      // The service that asked is gone: its callback may belong to a closed script state.
      if (!service || service->serial_ != serial) return;
      AStarSearch* search = loaded->search;
      loaded->search = nullptr;
      if (search) service->insert(search);
      if (callback) callback(search);
    });
  };
  AsyncTaskPool* pool = AsyncTaskPool::getInstance();
  if (!pool) {
    log("MapAStar: no task pool to load a map");
    return;
  }
  pool->enqueue(AsyncTaskPool::TASK_SERVICE, nullptr, nullptr, std::move(task));
}

}  // namespace gx
