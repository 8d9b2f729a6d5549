#include "base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace gx {

void log(const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(stdout, format, args);
  va_end(args);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace gx
