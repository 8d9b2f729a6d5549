#pragma once
#include "framework/util/Atomic.h"

namespace cdf {

// Intrusive reference count, used as a virtual base by the framework's shared
// classes. A new object has count 0: the first handle takes it to 1, and the
// release that takes it from 1 to 0 deletes it unless its owner marked it pooled.
class CRefShared {
 public:
  CRefShared();
  virtual ~CRefShared();
  CRefShared(const CRefShared&) = delete;
  CRefShared& operator=(const CRefShared&) = delete;

  // Inline, so a subclass's replacement of release calls the base's without a call.
  virtual CRefShared* retain() {
    _ref.add(1);
    return this;
  }
  // True when this call took the count from 1 to 0 (deleted unless pooled).
  virtual bool release() {
    if (_ref.sub(1) != 1) return false;
    if (!_isPooled) delete this;
    return true;
  }
  virtual CRefShared* getThis() { return this; }

  int32_t refCount() const { return _ref.get(); }
  bool isPooled() const { return _isPooled; }
  // Only the owner that recycles the object changes this.
  void setPooled(bool pooled) { _isPooled = pooled; }

 private:
  CAtomic _ref;
  bool _isPooled = false;
};

}  // namespace cdf
