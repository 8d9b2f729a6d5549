#include "base/AutoreleasePool.h"

#include <new>
#include <utility>

#include "base/EngineThread.h"
#include "base/Ref.h"

namespace gx {

namespace {
PoolManager* g_poolManager = nullptr;
constexpr size_t kPoolReserve = 150;
constexpr size_t kStackReserve = 10;
}  // namespace

AutoreleasePool::AutoreleasePool(std::string name) : name_(std::move(name)) {
  managedObjects_.reserve(kPoolReserve);
  PoolManager::getInstance()->push(this);
}

AutoreleasePool::~AutoreleasePool() {
  // Destructors run by a clear may autorelease more objects; with no later clear
  // to come they would never be released, so drain until nothing is left.
  while (!managedObjects_.empty()) clear();
  if (g_poolManager) g_poolManager->pop();
}

void AutoreleasePool::clear() {
  std::vector<Ref*> releasing;
  releasing.swap(managedObjects_);
  managedObjects_.reserve(kPoolReserve);
  for (Ref* object : releasing) object->release();
}

PoolManager* PoolManager::getInstance() {
  if (!g_poolManager) {
    // Stored before the first pool is built: that pool pushes itself through here.
    g_poolManager = new (std::nothrow) PoolManager();
    if (g_poolManager) new AutoreleasePool("gx autorelease pool");
  }
  return g_poolManager;
}

void PoolManager::destroyInstance() {
  delete g_poolManager;
  g_poolManager = nullptr;
}

PoolManager::PoolManager() {
  setMainThread();
  releasePoolStack_.reserve(kStackReserve);
}

PoolManager::~PoolManager() {
  while (!releasePoolStack_.empty()) delete releasePoolStack_.back();
}

void PoolManager::pop() {
  if (!releasePoolStack_.empty()) releasePoolStack_.pop_back();
}

}  // namespace gx
