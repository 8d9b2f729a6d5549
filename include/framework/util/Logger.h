#pragma once
#include <cstddef>

#include "framework/thread/Task.h"

namespace cdf {

// The framework's logger. Its output operations are empty in this system: the log
// calls are kept so the call sites document what would be reported.
class CLogger : protected CTask {
 public:
  CLogger() = default;
  ~CLogger() override = default;

  // With null returns the process logger, creating it on first use; with a logger,
  // replaces (and deletes) the current one and returns the new one.
  static CLogger* getInstance(CLogger* replacement = nullptr);

  int run() override { return 0; }

  virtual CLogger& write(const char* text, size_t length, int level);
  virtual CLogger& trace(const char* format, ...);
  virtual CLogger& debug(const char* format, ...);
  virtual CLogger& info(const char* format, ...);
  virtual CLogger& warn(const char* format, ...);
  virtual CLogger& error(const char* format, ...);
  virtual CLogger& fatal(const char* format, ...);
};

}  // namespace cdf
