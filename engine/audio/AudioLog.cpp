#include "audio/AudioLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/LogOutput.h"

namespace gx::experimental {

void audioLog(char level, const char* tag, int line, const char* format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  const size_t length = std::strlen(text);
  const bool endsLine = length > 0 && text[length - 1] == '\n';
  // One call per line: lines from the pool, refill and engine threads stay whole.
  printOut("%c/%s (%d): %s%s", level, tag, line, text, endsLine ? "" : "\n");
}

}  // namespace gx::experimental
