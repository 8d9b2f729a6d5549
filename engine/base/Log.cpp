#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "base/Director.h"
#include "base/LogOutput.h"

namespace gx {

namespace {

constexpr size_t kFirstLogBuffer = 16384;
// A format that keeps failing is dropped after a few doublings instead of
// growing the buffer until allocation fails.
constexpr size_t kLastLogBuffer = kFirstLogBuffer << 4;

}  // namespace

void log(const char* format, ...) {
  if (!format) return;
  for (size_t size = kFirstLogBuffer; size <= kLastLogBuffer; size *= 2) {
    char* buffer = new (std::nothrow) char[size];
    if (!buffer) return;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, size - 3, format, args);
    va_end(args);
    if (n < 0) {
      delete[] buffer;
      continue;
    }
    size_t length = static_cast<size_t>(n);
    if (length > size - 4) length = size - 4;
    buffer[length] = '\n';
    buffer[length + 1] = '\0';
    writeLog(LogStream::Out, buffer, length + 1);
    // Never creates the director: log lines come from any thread, at any time.
    Director::forwardLogLine(buffer);
    delete[] buffer;
    return;
  }
}

void logToNSLog(const char* format, ...) {
  if (!format) return;
  char buffer[16390] = {};
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, 16385, format, args);
  va_end(args);
  nslogUTF8(buffer);
}

void nslogUTF8(const char* text) {
  if (!text) return;
  try {
    std::string line(text);
    line += '\n';
    writeLog(LogStream::Err, line.data(), line.size());
  } catch (const std::bad_alloc&) {
    // Dropped, as a line of gx::log without its buffer.
  }
}

}  // namespace gx
