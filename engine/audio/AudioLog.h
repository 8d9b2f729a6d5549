#pragma once

namespace gx::experimental {

// Diagnostic lines of the audio engine: "<level>/<tag> (<line>): <text>" on standard
// output, one line each (a text that ends with a newline gets no second one).
void audioLog(char level, const char* tag, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

}  // namespace gx::experimental
