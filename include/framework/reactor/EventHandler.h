#pragma once
#include <cstdint>

#include "framework/util/DateTime.h"
#include "framework/util/RefShared.h"

namespace cdf {

// Receives timer expiries; a timer is named by its handler and its act value.
class IEventHandler : public virtual CRefShared {
 public:
  virtual void handleTimeout(const CDateTime& now, const void* act) = 0;
};

}  // namespace cdf
