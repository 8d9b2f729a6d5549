#include "base/AutoreleasePool.h"

#include <new>
#include <utility>

#include "base/EngineThread.h"
#include "base/Ref.h"

namespace gx {

PoolManager* PoolManager::instance_ = nullptr;

namespace {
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
  if (PoolManager::instance_) PoolManager::instance_->pop();  // never builds a manager
}

void AutoreleasePool::clear() {
  // The taken list is local: a clear run from a destructor inside this one is harmless.
  std::vector<Ref*> releasing = std::move(spare_);
  spare_.clear();
  releasing.swap(managedObjects_);
  if (managedObjects_.capacity() < kPoolReserve) managedObjects_.reserve(kPoolReserve);
  for (Ref* object : releasing) object->release();
  releasing.clear();
  if (releasing.capacity() > spare_.capacity()) spare_ = std::move(releasing);
}

PoolManager* PoolManager::create() {
  // Stored before the first pool is built: that pool pushes itself through getInstance.
  instance_ = new (std::nothrow) PoolManager();
  if (instance_) new AutoreleasePool("gx autorelease pool");
  return instance_;
}

void PoolManager::destroyInstance() {
  delete instance_;
  instance_ = nullptr;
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
