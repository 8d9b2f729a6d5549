#pragma once
// The program's own lines on its standard output and standard error. Every
// line goes into one bounded queue, in the order it was logged, and a thread of
// the log's own writes it to its descriptor: a reader that stalls (a full pipe,
// a terminal on hold) never holds the thread that logs, nor the end. When the
// reader falls so far behind that the queue is full, later lines are dropped
// and counted, and "N log lines dropped" stands where they were lost once the
// reader catches up.
#include <chrono>
#include <cstddef>

namespace gx {

enum class LogStream : unsigned char { Out, Err };

// Queues `length` bytes for the stream exactly as given (no newline added).
// Any thread, at any time: before main, after the writer has ended, in a forked
// child (those write directly).
void writeLog(LogStream stream, const char* text, size_t length);

// printf-style into the queue, no newline added: the program's own prints.
void printOut(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printErr(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Waits until every line queued before the call has been written (or has
// nowhere to go: its reader closed), never past `deadline`, even when the
// writer is stuck in a write to a reader that stalls. True when nothing queued
// before the call is left. Whatever ends the process with _exit calls this
// first; a return from main or exit() does it by itself, bounded.
bool flushLog(std::chrono::steady_clock::time_point deadline);

// For test programs: each log call returns once its line is written, so a test
// that reads what the program printed (a capture of standard output) finds it.
void setLogCallsWaitForWrite(bool wait);

}  // namespace gx
