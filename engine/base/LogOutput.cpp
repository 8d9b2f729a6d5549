#include "base/LogOutput.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "base/LogWriter.h"

namespace gx {

namespace {

// Far above what a healthy run ever has waiting: the writer keeps up with any
// reader that reads (a run queues a few lines at a time), so only a reader
// that stopped fills it. 8,192 lines hold the biggest burst a script prints at
// once; 8 MiB hold 512 of the longest lines (16 KiB) and cap the memory a
// stalled reader can cost.
constexpr LogWriter::Bounds kQueueBounds{8192, size_t{8} << 20};
// What a return from main or exit() gives a reader to take the last lines.
constexpr std::chrono::seconds kExitFlush{2};
// A test's log call waits for its line at most this long.
constexpr std::chrono::seconds kCallWait{10};

std::atomic<LogWriter*> s_writer{nullptr};
std::atomic<bool> s_callsWait{false};

void beforeFork() {
  if (LogWriter* writer = s_writer.load()) writer->beforeFork();
}
void afterForkInParent() {
  if (LogWriter* writer = s_writer.load()) writer->afterForkInParent();
}
void afterForkInChild() {
  if (LogWriter* writer = s_writer.load()) writer->afterForkInChild();
}

void flushAtExit() {
  if (LogWriter* writer = s_writer.load()) writer->finish(std::chrono::steady_clock::now() + kExitFlush);
}

// Made on the first line and never destroyed: lines come from static
// destructors and from threads still running while the process exits.
LogWriter& processWriter() {
  static LogWriter* const writer = [] {
    auto* made = new LogWriter(STDOUT_FILENO, STDERR_FILENO, kQueueBounds);
    s_writer.store(made);
    pthread_atfork(beforeFork, afterForkInParent, afterForkInChild);
    std::atexit(flushAtExit);
    return made;
  }();
  return *writer;
}

// A line too long for the memory at hand is dropped, as any line the log cannot hold.
void printTo(LogStream stream, const char* format, va_list args) {
  if (!format) return;
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return;
  try {
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.pop_back();
    writeLog(stream, text.data(), text.size());
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

void writeLog(LogStream stream, const char* text, size_t length) {
  if (!text || length == 0) return;
  try {
    LogWriter& writer = processWriter();
    writer.write(stream, std::string(text, length));
    if (s_callsWait.load(std::memory_order_relaxed)) writer.flush(std::chrono::steady_clock::now() + kCallWait);
  } catch (const std::bad_alloc&) {
    // The line is dropped, as when the log's own buffer cannot be had.
  }
}

void printOut(const char* format, ...) {
  va_list args;
  va_start(args, format);
  printTo(LogStream::Out, format, args);
  va_end(args);
}

void printErr(const char* format, ...) {
  va_list args;
  va_start(args, format);
  printTo(LogStream::Err, format, args);
  va_end(args);
}

bool flushLog(std::chrono::steady_clock::time_point deadline) {
  LogWriter* writer = s_writer.load();
  return !writer || writer->flush(deadline);
}

void setLogCallsWaitForWrite(bool wait) { s_callsWait.store(wait); }

}  // namespace gx
