#pragma once

#include <string>
#include <vector>

namespace gx {

class Ref;

// A list of pending releases. It holds no reference of its own: each entry is one
// release that the next clear performs. Pools stack; the newest is the current one.
class AutoreleasePool {
 public:
  // Pushes the new pool on the manager's stack.
  explicit AutoreleasePool(std::string name);
  // Clears the pool and pops the top of the stack: destroy a pool only while it is on top.
  ~AutoreleasePool();

  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;

  // Appends without retaining and without a duplicate check.
  void addObject(Ref* object) { managedObjects_.push_back(object); }
  // Releases every entry once in insertion order. Objects autoreleased meanwhile
  // wait for the next clear.
  void clear();

  const std::string& getName() const { return name_; }

 private:
  std::vector<Ref*> managedObjects_;
  std::string name_;
  // The list of the previous clear, emptied but with its room kept, so that a
  // steady frame rate of autoreleases allocates nothing.
  std::vector<Ref*> spare_;
};

// The one stack of autorelease pools; the first pool is created with the manager
// and lives until destroyInstance.
class PoolManager {
 public:
  static PoolManager* getInstance() { return instance_ ? instance_ : create(); }
  static void destroyInstance();

  AutoreleasePool* getCurrentPool() const { return releasePoolStack_.back(); }
  void push(AutoreleasePool* pool) { releasePoolStack_.push_back(pool); }
  // Removes the top pool, whichever pool asks for it.
  void pop();

 private:
  PoolManager();
  ~PoolManager();
  friend class AutoreleasePool;
  static PoolManager* create();

  static PoolManager* instance_;

  std::vector<AutoreleasePool*> releasePoolStack_;
};

}  // namespace gx
