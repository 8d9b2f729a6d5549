/*
 * Keeps one process-wide log sink behind a mutex and passes each line to it, or to stderr while
 * none is set.
 */
#include "publisher-sdk/platform/Log.h"

#include <mutex>

#include "base/LogOutput.h"

namespace vx {
namespace {

std::mutex& sdkLogMutex() {
  static std::mutex m;
  return m;
}

LogSink& sdkLogSink() {
  static LogSink sink;
  return sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sdkLogMutex());
  LogSink previous = std::move(sdkLogSink());
  sdkLogSink() = std::move(sink);
  return previous;
}

void logLine(const std::string& line) {
  // Copied under the lock and called after it, so a sink may itself log without deadlocking.
  LogSink sink;
  {
    std::lock_guard<std::mutex> lock(sdkLogMutex());
    sink = sdkLogSink();
  }
  if (sink) {
    sink(line);
  } else {
    gx::printErr("[publisher-sdk] %s\n", line.c_str());
  }
}

}  // namespace vx
