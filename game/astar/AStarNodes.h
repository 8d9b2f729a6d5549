#pragma once
// The pooled pieces of the path search: grid nodes, their neighbour links and
// the waypoints handed out as paths.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "astar/MapData.h"
#include "base/Ref.h"

namespace gx {

class SearchNode;

class Link : public Ref {
 public:
  Link() = default;
  ~Link() override = default;
  void resetForPool() {
    target = nullptr;
    cost = 0.0f;
  }

  SearchNode* target = nullptr;
  float cost = 0.0f;
};

class SearchNode : public Ref {
 public:
  SearchNode() = default;
  ~SearchNode() override;
  void resetForPool();
  // Gives every cached link back to its pool.
  void dropLinks();
  bool isPassable(int32_t crossType) const;
  bool hasPass() const { return passX >= 0.0f && passY >= 0.0f; }

  // A search's working values (costs, stamp, parent) live in its per-cell
  // arrays, so a search walks dense memory instead of pooled objects.
  int16_t x = 0;
  int16_t y = 0;
  bool expanded = false;
  int32_t expandedCrossType = 0;
  std::unique_ptr<GridCellInfo> cellInfo;
  bool blocked = false;
  float passX = -1.0f;
  float passY = -1.0f;
  std::vector<Link*> links;
};

class PathNode : public Ref {
 public:
  PathNode() = default;
  ~PathNode() override = default;
  void reset() {
    x = -1;
    y = -1;
    flag = false;
  }
  void resetForPool() { reset(); }
  // A waypoint from the pool with these coordinates.
  static PathNode* get(int32_t x, int32_t y);
  // Gives a waypoint back to the pool.
  static void revert(PathNode* node);
  int32_t getX() const { return x; }
  int32_t getY() const { return y; }
  bool isFlagSet() const { return flag; }

  bool flag = false;
  int32_t x = -1;
  int32_t y = -1;
};

// One process-wide pool per class. Objects are never deleted; each keeps one
// reference held for the pool. The lock lets a map be built on the task worker
// while the main thread searches another.
template <class T>
class ObjectPool {
 public:
  static ObjectPool& getInstace() {
    static ObjectPool* pool = new ObjectPool();  // lives for the process: pooled objects outlive statics
    return *pool;
  }

  T* obtain() {
    std::lock_guard<std::mutex> lock(mutex_);
    while (freeCount_ > 0) {
      T* object = free_[--freeCount_];
      free_[freeCount_] = nullptr;
      if (object) return object;
    }
    ++createdCount_;
    return new T();
  }

  void recycle(T* object) {
    if (!object) return;
    object->resetForPool();
    std::lock_guard<std::mutex> lock(mutex_);
    if (freeCount_ < free_.size()) {
      free_[freeCount_] = object;
    } else {
      free_.push_back(object);
    }
    ++freeCount_;
  }

  size_t freeCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return freeCount_;
  }
  size_t createdCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return createdCount_;
  }

 private:
  ObjectPool() = default;
  mutable std::mutex mutex_;
  std::vector<T*> free_;
  size_t freeCount_ = 0;
  size_t createdCount_ = 0;
};

// A min-heap of cell numbers ordered by each cell's key (its f) in the search's
// array; a key may drop while its cell waits, and the cell keeps its place.
// Index 0 holds a sentinel; the heap keeps a sentinel node from the pool.
class OpenList {
 public:
  OpenList();
  ~OpenList();
  OpenList(const OpenList&) = delete;
  OpenList& operator=(const OpenList&) = delete;

  void setKeys(const float* keys) { keys_ = keys; }
  void push(int32_t cell);
  void pop();
  int32_t top() const { return heap_.size() > 1 ? heap_[1] : -1; }
  bool empty() const { return heap_.size() <= 1; }
  void clear() { heap_.resize(1); }

 private:
  SearchNode* sentinel_;
  std::vector<int32_t> heap_;
  const float* keys_ = nullptr;
};

}  // namespace gx
