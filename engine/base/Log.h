#pragma once

namespace gx {

// The engine's line logger: formats a printf-style message (cut at 16380
// characters), appends a newline, queues it for standard output (base/LogOutput.h:
// a reader that stalls never holds the caller), then queues a copy on the
// director's debug console when one exists. Any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The platform-log logger used by script errors and the script loaders: at most
// 16384 characters, no newline of its own; written through nslogUTF8.
void logToNSLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Writes one UTF-8 text to the platform log (standard error here, one line per
// call, as the system log shows it). A null text writes nothing.
void nslogUTF8(const char* text);

}  // namespace gx
