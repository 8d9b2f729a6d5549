#pragma once
// Lines for two descriptors (standard output and standard error in the program)
// written by a thread of their own, behind one queue bounded in lines and in
// bytes. Lines keep their order across both descriptors. A line that finds the
// queue full is dropped and counted; once the queue has drained to half, the
// line "N log lines dropped" goes in where the lines were lost (to the stream
// of the first of them), and lines are taken again. A descriptor whose reader
// has gone (EPIPE, EBADF) takes nothing more: its lines are discarded.
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "base/LogOutput.h"

namespace gx {

class LogWriter {
 public:
  struct Bounds {
    size_t lines;
    size_t bytes;
  };

  // Starts the writer thread; should that fail, writes go directly.
  LogWriter(int outFd, int errFd, Bounds bounds);
  // Ends the thread after what is queued; only once the readers read or have gone.
  ~LogWriter();
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;

  // Queues the text, or writes it on the caller's thread when there is no
  // writer thread. Never waits for the reader while the thread runs.
  void write(LogStream stream, std::string text);
  // See gx::flushLog.
  bool flush(std::chrono::steady_clock::time_point deadline);
  // Ends the thread when everything is written by `deadline`; later lines are
  // then written directly. False (the thread going on) when a reader stalls.
  bool finish(std::chrono::steady_clock::time_point deadline);

  // Around fork(): the child has no writer thread; it drops what the parent
  // had queued (the parent writes it) and writes its own lines directly.
  void beforeFork();
  void afterForkInParent();
  void afterForkInChild();

  // Lines dropped so far because the queue was full.
  uint64_t droppedLines() const;

 private:
  struct Entry {
    LogStream stream;
    std::string text;
    uint64_t covers;  // lost lines a notice tells of; 0 for a line
  };

  bool fits(size_t lines, size_t bytes) const;
  void queueNoticeWhenDrained();
  static void* threadMain(void* self);
  void run();
  void joinThread();
  int fdOf(LogStream stream) const { return stream == LogStream::Out ? outFd_ : errFd_; }

  const int outFd_;
  const int errFd_;
  const Bounds bounds_;

  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable written_;
  std::deque<Entry> entries_;
  size_t bytes_ = 0;
  bool threadRuns_ = false;
  bool stopping_ = false;
  bool writing_ = false;  // the thread is in a write, outside the lock
  bool gone_[2] = {false, false};
  // Entries ever queued and ever taken care of (written or discarded).
  uint64_t queuedCount_ = 0;
  uint64_t doneCount_ = 0;
  // Lines ever dropped, those a queued notice tells of, and those a written one did.
  uint64_t lostCount_ = 0;
  uint64_t lostQueued_ = 0;
  uint64_t lostTold_ = 0;
  LogStream lostStream_ = LogStream::Out;
  pthread_t thread_{};
  bool joinable_ = false;  // started and not yet joined
};

// Writes all of `size` bytes to `fd` on the calling thread, through partial
// writes, EINTR and EAGAIN (waiting for room on a non-blocking descriptor). A
// closed reader gives false with errno EPIPE and never raises SIGPIPE.
bool writeAllTo(int fd, const char* data, size_t size);

}  // namespace gx
