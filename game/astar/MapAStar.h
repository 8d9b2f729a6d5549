#pragma once
// The scripts' path-search service: hands out the search of a map, built from
// its map file on first request and kept in a small cache ordered by use. The
// asynchronous form reads and builds on the task pool's service worker and
// waits for map files that are still being downloaded.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace gx {

class AStarSearch;
class EventListenerCustom;
struct MapRecord;

class MapAStar {
 public:
  using SearchCallback = std::function<void(AStarSearch*)>;

  static MapAStar* getInstance();
  // The service if there is one; never creates it.
  static MapAStar* peekInstance();
  // Deletes every cached search and the service. A load still running on the
  // worker is dropped when it ends, and a request waiting for its download with
  // the service: no cache change, no callback.
  static void destroyInstance();

  // How many searches the cache keeps (compared as unsigned; 0 keeps the
  // newest). Takes effect at the next insertion.
  static void setMaxCacheCount(int32_t count);
  static int32_t getMaxCacheCount();

  // Reads a map file through the file utilities; false for a missing, empty or
  // malformed file (the last logs "ERROR! Map data error!").
  static bool loadMapData(const std::string& path, MapRecord& record);

  // The search of a map, or null: a file not on the device is requested from
  // the resource manager and null returned.
  AStarSearch* getMapSearch(uint32_t mapId, const std::string& path);
  // The search of a map, handed to `callback` on the engine thread: at once for
  // a cached map or a path the game file list does not know (null), else after
  // a background load, first waiting for the file's download when needed. One
  // request waits for a download at a time: a later one answers the earlier null.
  void getAStarAsync(uint32_t mapId, const std::string& path, SearchCallback callback);

  // The map ids of the cached searches, least recently used first.
  std::vector<int32_t> cachedMapIds() const;
  bool isWaitingForDownload() const { return pendingListener_ != nullptr; }

 private:
  MapAStar();
  ~MapAStar();
  MapAStar(const MapAStar&) = delete;
  MapAStar& operator=(const MapAStar&) = delete;

  AStarSearch* takeCached(uint32_t mapId);
  void insert(AStarSearch* search);
  void removeListenerField();
  void performOperationOffthread(const std::string& path, SearchCallback callback);

  std::list<AStarSearch*> cache_;
  EventListenerCustom* pendingListener_ = nullptr;  // one reference held while set
  SearchCallback pendingCallback_;                  // the request waiting for its download
  uint64_t serial_ = 0;  // tells a load's own service from a later one
};

}  // namespace gx
