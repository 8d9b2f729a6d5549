/*
 * Implements growable arrays over malloc'd storage, one kind holding a reference to each stored
 * object and the other plain integers. Both share one growth step, which leaves the old block in
 * use when it fails. The resizing appends make room first and then hand over to the plain appends,
 * which do no bounds check. Removal by object looks up the index and passes it to the removal by
 * index, which closes the gap.
 */
#include "base/CArray.h"

#include <cstdlib>
#include <cstring>

#include "base/Log.h"
#include "base/Ref.h"

namespace gx {

namespace {

constexpr int64_t kDefaultCapacity = 7;

template <class T>
bool growStorage(T*& items, int64_t& capacity) {
  // Keeps the doubled byte count within int64_t: with 8-byte elements the largest capacity let
  // through is INT64_MAX / 16.
  if (capacity > INT64_MAX / 2 / static_cast<int64_t>(sizeof(T))) return false;
  auto* grown = static_cast<T*>(std::realloc(items, static_cast<size_t>(capacity * 2) * sizeof(T)));
  if (!grown) return false;
  // A failed realloc leaves the old block allocated, so the pointer and capacity change only after
  // success.
  items = grown;
  capacity *= 2;
  return true;
}

}  // namespace

// --- object arrays ---------------------------------------------------------------------

gxArray* gxArrayNew(int64_t capacity) {
  if (capacity <= 0) capacity = kDefaultCapacity;
  auto* array = static_cast<gxArray*>(std::malloc(sizeof(gxArray)));
  if (!array) return nullptr;
  array->items = static_cast<Ref**>(std::calloc(static_cast<size_t>(capacity), sizeof(Ref*)));
  if (!array->items) {
    std::free(array);
    return nullptr;
  }
  array->count = 0;
  array->capacity = capacity;
  return array;
}

void gxArrayFree(gxArray*& array) {
  if (!array) return;
  gxArrayRemoveAllObjects(array);
  std::free(array->items);
  std::free(array);
  array = nullptr;
}

void gxArrayRemoveAllObjects(gxArray* array) {
  // The count drops before each release, so a destructor that looks at the array
  // never sees the object being released.
  while (array->count > 0) array->items[--array->count]->release();
}

bool gxArrayDoubleCapacity(gxArray* array) { return growStorage(array->items, array->capacity); }

bool gxArrayEnsureExtraCapacity(gxArray* array, int64_t extra) {
  // One doubling may not be enough: capacity 7 with count 6 and extra 10 needs 16, so it goes to
  // 14 and then 28. A failure partway keeps the doublings already made, with the elements
  // untouched.
  while (array->capacity < array->count + extra) {
    if (!gxArrayDoubleCapacity(array)) return false;
  }
  return true;
}

int64_t gxArrayGetIndexOfObject(const gxArray* array, const Ref* object) {
  for (int64_t i = 0; i < array->count; ++i) {
    if (array->items[i] == object) return i;
  }
  return -1;
}

bool gxArrayContainsObject(const gxArray* array, const Ref* object) {
  return gxArrayGetIndexOfObject(array, object) != -1;
}

void gxArrayAppendObject(gxArray* array, Ref* object) {
  object->retain();
  array->items[array->count++] = object;
}

void gxArrayAppendObjectWithResize(gxArray* array, Ref* object) {
  if (!gxArrayEnsureExtraCapacity(array, 1)) {
    log("gxArray: cannot grow to %lld elements", static_cast<long long>(array->count + 1));
    return;
  }
  gxArrayAppendObject(array, object);
}

void gxArrayAppendArray(gxArray* array, const gxArray* other) {
  for (int64_t i = 0; i < other->count; ++i) gxArrayAppendObject(array, other->items[i]);
}

void gxArrayAppendArrayWithResize(gxArray* array, const gxArray* other) {
  if (!gxArrayEnsureExtraCapacity(array, other->count)) {
    log("gxArray: cannot grow to %lld elements", static_cast<long long>(array->count + other->count));
    return;
  }
  gxArrayAppendArray(array, other);
}

// With release false the reference taken at append is not given up here; it becomes the caller's
// to release. An index out of range is ignored.
void gxArrayRemoveObjectAtIndex(gxArray* array, int64_t index, bool release) {
  if (index < 0 || index >= array->count) return;
  Ref* object = array->items[index];
  // Lowered first, so the move below counts only the elements after the gap: with 5 elements and
  // index 1, three pointers move down.
  --array->count;
  std::memmove(array->items + index, array->items + index + 1,
               static_cast<size_t>(array->count - index) * sizeof(Ref*));
  // Released only once the array is consistent again.
  if (release && object) object->release();
}

void gxArrayRemoveObject(gxArray* array, const Ref* object, bool release) {
  const int64_t index = gxArrayGetIndexOfObject(array, object);
  if (index != -1) gxArrayRemoveObjectAtIndex(array, index, release);
}

void gxArrayRemoveArray(gxArray* array, const gxArray* other) {
  // An object listed twice in other loses two occurrences, if it has them.
  for (int64_t i = 0; i < other->count; ++i) gxArrayRemoveObject(array, other->items[i], true);
}

// --- value arrays ----------------------------------------------------------------------

gxCArray* gxCArrayNew(int64_t capacity) {
  if (capacity <= 0) capacity = kDefaultCapacity;
  auto* array = static_cast<gxCArray*>(std::malloc(sizeof(gxCArray)));
  if (!array) return nullptr;
  array->items = static_cast<intptr_t*>(std::malloc(static_cast<size_t>(capacity) * sizeof(intptr_t)));
  if (!array->items) {
    std::free(array);
    return nullptr;
  }
  array->count = 0;
  array->capacity = capacity;
  return array;
}

// Takes the pointer by value, unlike gxArrayFree, so the caller's copy still holds the old address
// and must not be used again.
void gxCArrayFree(gxCArray* array) {
  if (!array) return;
  array->count = 0;
  std::free(array->items);
  std::free(array);
}

void gxCArrayInsertValueAtIndex(gxCArray* array, intptr_t value, int64_t index) {
  if (index < 0 || index > array->count) return;
  // Tests for one slot short of full: at capacity 7 the seventh insertion grows the storage to 14.
  // Growing comes before the move, which writes one slot past the current end.
  if (array->count + 1 == array->capacity && !growStorage(array->items, array->capacity)) {
    log("gxCArray: cannot grow beyond %lld elements", static_cast<long long>(array->capacity));
    return;
  }
  // The ranges overlap, hence memmove. An index equal to the count moves nothing and appends.
  std::memmove(array->items + index + 1, array->items + index,
               static_cast<size_t>(array->count - index) * sizeof(intptr_t));
  array->items[index] = value;
  ++array->count;
}

void gxCArrayRemoveValueAtIndex(gxCArray* array, int64_t index) {
  if (index < 0 || index >= array->count) return;
  --array->count;
  std::memmove(array->items + index, array->items + index + 1,
               static_cast<size_t>(array->count - index) * sizeof(intptr_t));
}

}  // namespace gx
