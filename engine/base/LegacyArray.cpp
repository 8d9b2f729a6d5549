/*
 * A thin object layer over the gxArray functions, which do the storage work. The factories pair
 * construction with initWithCapacity, so a caller receives either an array with storage or null.
 * Null objects and null source arrays are ignored.
 */
#include "base/LegacyArray.h"

#include <algorithm>
#include <new>

namespace gx {

__Array* __Array::create() { return createWithCapacity(7); }

__Array* __Array::createWithCapacity(int64_t capacity) {
  auto* array = new (std::nothrow) __Array();
  if (!array) return nullptr;
  if (!array->initWithCapacity(capacity)) {
    // Deleted directly, since it has not yet been handed to the autorelease pool.
    delete array;
    return nullptr;
  }
  array->autorelease();
  return array;
}

bool __Array::initWithCapacity(int64_t capacity) {
  data = gxArrayNew(capacity);
  return data != nullptr;
}

__Array::~__Array() { gxArrayFree(data); }

void __Array::addObject(Ref* object) {
  if (object) gxArrayAppendObjectWithResize(data, object);
}

void __Array::addObjectsFromArray(const __Array* other) {
  if (other) gxArrayAppendArrayWithResize(data, other->data);
}

void __Array::removeObjectsInArray(const __Array* other) {
  if (other) gxArrayRemoveArray(data, other->data);
}

// Elements that cannot be cloned leave no gap: from a clonable, a plain and a clonable object the
// copy holds two, so later indexes shift down.
__Array* __Array::clone() const {
  // An empty array asks for capacity 1, because 0 would select the default of 7.
  __Array* copy = createWithCapacity(std::max<int64_t>(data->count, 1));
  if (!copy) return nullptr;
  for (int64_t i = 0; i < data->count; ++i) {
    Ref* element = data->items[i];
    if (!element) break;
    auto* clonable = dynamic_cast<Clonable*>(element);
    if (!clonable) continue;
    if (auto* cloned = dynamic_cast<Ref*>(clonable->clone())) copy->addObject(cloned);
  }
  return copy;
}

}  // namespace gx
