#pragma once

namespace gx {

// Formats a printf-style line and writes it to standard output with a newline.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace gx
