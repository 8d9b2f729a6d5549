#include "framework/util/RefShared.h"

#include "framework/util/CountHandler.h"

namespace cdf {

CRefShared::CRefShared() { ++refSharedCounter().count; }

CRefShared::~CRefShared() { --refSharedCounter().count; }

CRefShared* CRefShared::retain() {
  _ref.add(1);
  return this;
}

bool CRefShared::release() {
  if (_ref.sub(1) != 1) return false;
  if (!_isPooled) delete this;
  return true;
}

}  // namespace cdf
