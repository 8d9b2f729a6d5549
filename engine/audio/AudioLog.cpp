#include "audio/AudioLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace gx::experimental {

void audioLog(char level, const char* tag, int line, const char* format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  const size_t length = std::strlen(text);
  const bool endsLine = length > 0 && text[length - 1] == '\n';
  // Lines come from the pool, refill and engine threads at once.
  static std::mutex writing;
  std::lock_guard<std::mutex> lock(writing);
  std::printf("%c/%s (%d): %s%s", level, tag, line, text, endsLine ? "" : "\n");
  std::fflush(stdout);
}

}  // namespace gx::experimental
