#include "base/RefLiveSet.h"

#include <unordered_set>

#include "base/Ref.h"

namespace gx {

namespace {
std::unordered_set<const Ref*>& liveSet() {
  static std::unordered_set<const Ref*>* set = [] {
    auto* s = new std::unordered_set<const Ref*>();  // outlives static destructors
    s->max_load_factor(1.0f);
    return s;
  }();
  return *set;
}
}  // namespace

void RefLiveSet::add(Ref* object) {
  if (!object || object->liveSetMarker_) return;
  object->liveSetMarker_ = true;
  liveSet().insert(object);
}

Ref* RefLiveSet::contains(const Ref* pointer) {
  if (!pointer) return nullptr;
  // Only compared, never dereferenced: the object may be long gone.
  return liveSet().count(pointer) ? const_cast<Ref*>(pointer) : nullptr;
}

void RefLiveSet::remove(Ref* object) {
  if (!object->liveSetMarker_) return;
  object->liveSetMarker_ = false;
  liveSet().erase(object);
}

}  // namespace gx
