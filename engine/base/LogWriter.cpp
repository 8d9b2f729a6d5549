#include "base/LogWriter.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace gx {

namespace {

size_t indexOf(LogStream stream) { return stream == LogStream::Out ? 0 : 1; }

bool readerGone(int error) { return error == EPIPE || error == EBADF; }

// The SIGPIPE a write to a closed reader raised on this thread (blocked here),
// taken so it is never delivered.
void takeRaisedPipeSignal() {
  sigset_t pipeOnly;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  const timespec now{};
  while (sigtimedwait(&pipeOnly, nullptr, &now) < 0 && errno == EINTR) {
  }
}

// With SIGPIPE blocked on this thread.
bool writeAllBlocked(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n > 0) {
      data += n;
      size -= static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking descriptor: wait for room (a reader that went shows as
      // POLLERR, and the next write says EPIPE).
      pollfd room{fd, POLLOUT, 0};
      if (poll(&room, 1, -1) < 0 && errno != EINTR) return false;
      continue;
    }
    if (n == 0) errno = EIO;  // nothing taken and no error: never spin on it
    return false;
  }
  return true;
}

}  // namespace

bool writeAllTo(int fd, const char* data, size_t size) {
  sigset_t pipeOnly, saved, pending;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &saved);
  sigpending(&pending);
  const bool pipeWasPending = sigismember(&pending, SIGPIPE) == 1;
  const bool ok = writeAllBlocked(fd, data, size);
  const int error = errno;
  if (!ok && error == EPIPE && !pipeWasPending) takeRaisedPipeSignal();
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  errno = error;
  return ok;
}

LogWriter::LogWriter(int outFd, int errFd, Bounds bounds) : outFd_(outFd), errFd_(errFd), bounds_(bounds) {
  // The thread takes no signal: a process-wide one (SIGTERM) goes to a thread
  // that handles it, and the SIGPIPE of a closed reader stays pending on it.
  sigset_t all, saved;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &saved);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    threadRuns_ = true;
  }
  joinable_ = pthread_create(&thread_, nullptr, &LogWriter::threadMain, this) == 0;
  if (!joinable_) {
    std::lock_guard<std::mutex> lock(mutex_);
    threadRuns_ = false;
  }
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

void* LogWriter::threadMain(void* self) {
  static_cast<LogWriter*>(self)->run();
  return nullptr;
}

void LogWriter::joinThread() {
  if (!joinable_) return;
  pthread_join(thread_, nullptr);
  joinable_ = false;
}

LogWriter::~LogWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  joinThread();
}

bool LogWriter::fits(size_t lines, size_t bytes) const {
  return entries_.size() + lines <= bounds_.lines && bytes <= bounds_.bytes && bytes_ <= bounds_.bytes - bytes;
}

void LogWriter::queueNoticeWhenDrained() {
  if (lostCount_ == lostQueued_) return;
  if (entries_.size() > bounds_.lines / 2 || bytes_ > bounds_.bytes / 2) return;
  const uint64_t lost = lostCount_ - lostQueued_;
  std::string notice = std::to_string(lost) + " log lines dropped\n";
  bytes_ += notice.size();
  entries_.push_back(Entry{lostStream_, std::move(notice), lost});
  lostQueued_ = lostCount_;
  ++queuedCount_;
}

void LogWriter::write(LogStream stream, std::string text) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!threadRuns_) {
    if (gone_[indexOf(stream)]) return;
    lock.unlock();
    // No writer thread (it could not start, it has ended, a forked child): as
    // the log always wrote, on the caller's thread.
    const bool ok = writeAllTo(fdOf(stream), text.data(), text.size());
    if (!ok && readerGone(errno)) {
      lock.lock();
      gone_[indexOf(stream)] = true;
    }
    return;
  }
  queueNoticeWhenDrained();
  // Once lines are lost, later ones are too until the notice has gone in: it
  // stands where they were lost.
  if (lostCount_ != lostQueued_ || !fits(1, text.size())) {
    if (lostCount_ == lostQueued_) lostStream_ = stream;
    ++lostCount_;
    // A line too long for a queue with room: told at once, as nothing else
    // may come to queue the notice.
    const uint64_t queued = queuedCount_;
    queueNoticeWhenDrained();
    if (queuedCount_ == queued) return;
  } else {
    bytes_ += text.size();
    entries_.push_back(Entry{stream, std::move(text), 0});
    ++queuedCount_;
  }
  lock.unlock();
  queued_.notify_one();
}

bool LogWriter::flush(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!threadRuns_) return true;  // direct writes are done when their call returns
  const uint64_t queued = queuedCount_;
  const uint64_t lost = lostCount_;
  return written_.wait_until(lock, deadline, [&] { return doneCount_ >= queued && lostTold_ >= lost; });
}

bool LogWriter::finish(std::chrono::steady_clock::time_point deadline) {
  if (!flush(deadline)) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!threadRuns_) return true;
    // A line queued since, or one still being written: the reader may stall on
    // it, and the thread is not waited for.
    if (!entries_.empty() || writing_) return false;
    threadRuns_ = false;
    stopping_ = true;
  }
  queued_.notify_all();
  joinThread();
  return true;
}

void LogWriter::beforeFork() { mutex_.lock(); }

void LogWriter::afterForkInParent() { mutex_.unlock(); }

void LogWriter::afterForkInChild() {
  // Only the forking thread lives on here; the parent writes what it queued.
  threadRuns_ = false;
  joinable_ = false;
  writing_ = false;
  entries_.clear();
  bytes_ = 0;
  doneCount_ = queuedCount_;
  lostQueued_ = lostTold_ = lostCount_;
  mutex_.unlock();
}

uint64_t LogWriter::droppedLines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lostCount_;
}

void LogWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return !entries_.empty() || stopping_; });
    if (entries_.empty()) return;
    Entry entry = std::move(entries_.front());
    entries_.pop_front();
    bytes_ -= entry.text.size();
    queueNoticeWhenDrained();
    const size_t stream = indexOf(entry.stream);
    if (!gone_[stream]) {
      writing_ = true;
      lock.unlock();
      const bool gone = !writeAllBlocked(fdOf(entry.stream), entry.text.data(), entry.text.size()) && readerGone(errno);
      if (gone && errno == EPIPE) takeRaisedPipeSignal();
      lock.lock();
      writing_ = false;
      if (gone) gone_[stream] = true;
    }
    ++doneCount_;
    lostTold_ += entry.covers;
    written_.notify_all();
  }
}

}  // namespace gx
