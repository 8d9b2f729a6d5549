#pragma once
// Plain C-style arrays for the per-frame loops of the scheduler, the action manager
// and the tile-map layer: malloc'd storage, growth by doubling, removal by moving the
// tail down. gxArray retains the objects it stores; gxCArray holds plain values.
#include <cstdint>

namespace gx {

class Ref;

struct gxArray {
  int64_t count;
  int64_t capacity;
  Ref** items;
};

struct gxCArray {
  int64_t count;
  int64_t capacity;
  intptr_t* items;
};

// --- object arrays ---------------------------------------------------------------------

// Count 0, the requested capacity (7 when 0), storage zero-filled; null when the
// allocation fails.
gxArray* gxArrayNew(int64_t capacity);
// Releases every object, frees the array and sets the caller's pointer to null.
void gxArrayFree(gxArray*& array);
// Releases the objects from the last to the first; the storage stays.
void gxArrayRemoveAllObjects(gxArray* array);
// False (array unchanged) when the storage cannot grow.
bool gxArrayDoubleCapacity(gxArray* array);
bool gxArrayEnsureExtraCapacity(gxArray* array, int64_t extra);
// Index of the first element that is `object`, or -1.
int64_t gxArrayGetIndexOfObject(const gxArray* array, const Ref* object);
bool gxArrayContainsObject(const gxArray* array, const Ref* object);
// Retains and stores at the end; the caller has ensured room.
void gxArrayAppendObject(gxArray* array, Ref* object);
void gxArrayAppendObjectWithResize(gxArray* array, Ref* object);
// Retains and appends every object of `other`; the caller has ensured room.
void gxArrayAppendArray(gxArray* array, const gxArray* other);
void gxArrayAppendArrayWithResize(gxArray* array, const gxArray* other);
// Takes the element out (the rest move down, order kept), then releases it when asked.
void gxArrayRemoveObjectAtIndex(gxArray* array, int64_t index, bool release = true);
void gxArrayRemoveObject(gxArray* array, const Ref* object, bool release = true);
// For each object of `other` in order, removes its first occurrence with release.
void gxArrayRemoveArray(gxArray* array, const gxArray* other);

// --- value arrays ----------------------------------------------------------------------

gxCArray* gxCArrayNew(int64_t capacity);
void gxCArrayFree(gxCArray* array);
// Doubles the capacity first when the insertion would otherwise fill the array, so a
// value array is never completely full. An index beyond the count is ignored.
void gxCArrayInsertValueAtIndex(gxCArray* array, intptr_t value, int64_t index);
void gxCArrayRemoveValueAtIndex(gxCArray* array, int64_t index);

}  // namespace gx
