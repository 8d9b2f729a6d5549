#pragma once
#include <string>

#include "framework/util/Atomic.h"

namespace cdf {

class CLogger;

// A named live-object counter. Construction registers it with CObjectManager,
// destruction unregisters it.
class CCountHandler {
 public:
  explicit CCountHandler(std::string name);
  virtual ~CCountHandler();
  CCountHandler(const CCountHandler&) = delete;
  CCountHandler& operator=(const CCountHandler&) = delete;

  // Writes "Object:<name> count:<count> countEx:<countEx>" to the logger.
  virtual void report(CLogger& logger);

  const std::string& name() const { return name_; }

  CAtomic count;
  CAtomic countEx;

 private:
  std::string name_;
};

// The framework's counters, built on first use.
CCountHandler& refSharedCounter();          // "CRefShared"
CCountHandler& allocatorMallocCounter();    // "CAllocator malloc"
CCountHandler& pageAllocatorCounter();      // "CPageAllocator malloc count"

}  // namespace cdf
