#pragma once
// __Array: a reference-counted array of retained objects over a gxArray.
#include <cstdint>

#include "base/CArray.h"
#include "base/LegacyValues.h"

namespace gx {

class __Array : public Ref, public Clonable {
 public:
  // Capacity 7.
  static __Array* create();
  // Capacity n (0 gives 7).
  static __Array* createWithCapacity(int64_t capacity);

  ~__Array() override;

  int64_t count() const { return data->count; }
  int64_t capacity() const { return data->capacity; }
  Ref* getObjectAtIndex(int64_t index) const {
    return index >= 0 && index < data->count ? data->items[index] : nullptr;
  }

  void addObject(Ref* object);
  void addObjectsFromArray(const __Array* other);
  // Removes the first occurrence of each of the other's objects.
  void removeObjectsInArray(const __Array* other);

  virtual void acceptVisitor(DataVisitor& visitor) { visitor.visit(this); }
  // Clones of the clonable elements up to the first null one; the rest are skipped.
  __Array* clone() const override;

  gxArray* data = nullptr;

 private:
  __Array() = default;
  bool initWithCapacity(int64_t capacity);
};

}  // namespace gx
