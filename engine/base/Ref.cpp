#include "base/Ref.h"

#include <atomic>
#include <cassert>

#include "base/AutoreleasePool.h"
#include "base/EngineThread.h"
#include "base/RefLiveSet.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"

namespace gx {

namespace {
// Worker threads construct objects too (texture loading, async jobs).
std::atomic<uint32_t> g_nextObjectId{0};

// Engines of this kind manage object lifetimes themselves and want every object.
constexpr int kScriptKindOwnsObjects = 2;
}  // namespace

Ref::Ref() : objectId_(g_nextObjectId.fetch_add(1, std::memory_order_relaxed) + 1) {}

Ref::~Ref() {
  // Only the engine thread may touch the script world or the live-object set.
  assert((isMainThread() || (scriptId_ == 0 && !liveSetMarker_)) &&
         "a Ref known to scripts or in the live set is destroyed off the engine thread");
  // Script objects belong to the engine thread, which may replace or delete the
  // engine at any moment: objects that workers make and free (the records of an
  // asynchronous load) are never reported to it.
  if (isMainThread()) {
    if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
      if (scriptId_ != 0 || engine->scriptKind() == kScriptKindOwnsObjects)
        engine->dropObjectMappings(this);
    }
  }
  RefLiveSet::remove(this);
}

void Ref::release() {
  if (--referenceCount_ != 0) return;
  if (isMainThread()) {
    if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
      if (engine->scriptKind() == kScriptKindOwnsObjects) engine->onLastRelease(this);
    }
  }
  delete this;
}

Ref* Ref::autorelease() {
  PoolManager* manager = PoolManager::getInstance();
  if (manager) manager->getCurrentPool()->addObject(this);
  return this;
}

}  // namespace gx
