/*
 * Holds the process's one logger, whose base methods drop what they are given and return the
 * logger for chaining. getInstance creates it on first use or puts a replacement in its place,
 * under a lock.
 */
#include "framework/util/Logger.h"

#include <mutex>

namespace cdf {

CLogger* CLogger::getInstance(CLogger* replacement) {
  static std::mutex lock;
  static CLogger* current = nullptr;
  std::lock_guard<std::mutex> guard(lock);
  if (replacement) {
    // The logger owns its replacement from here on and deletes the one before, so pointers to the
    // old one end here. Passing the current logger again must not delete it.
    if (replacement != current) delete current;
    current = replacement;
  } else if (!current) {
    current = new CLogger();
  }
  return current;
}

// Silent by design: nothing of the framework is printed in this system.
CLogger& CLogger::write(const char*, size_t, int) { return *this; }
CLogger& CLogger::trace(const char*, ...) { return *this; }
CLogger& CLogger::debug(const char*, ...) { return *this; }
CLogger& CLogger::info(const char*, ...) { return *this; }
CLogger& CLogger::warn(const char*, ...) { return *this; }
CLogger& CLogger::error(const char*, ...) { return *this; }
CLogger& CLogger::fatal(const char*, ...) { return *this; }

}  // namespace cdf
