#include "EndBound.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

#include "base/LogOutput.h"
#include "base/MainThreadPlace.h"
#include "platform/host/DirectorCaller.h"
#include "platform/host/DisplayEnds.h"

namespace tolvik {

namespace {

// Whatever the finish itself waits on (a store's disk, an output nobody
// reads), the process is gone this long after the finish began.
constexpr int kFinishSeconds = 2;

using Clock = std::chrono::steady_clock;

// Never destroyed: the watch runs on while the process's exit handlers and
// static destructors do.
struct EndWatch {
  int wake[2] = {-1, -1};  // the signal handler and the causes write a byte
  EndEssentials essentials;
  std::atomic<int> signals{0};
  std::atomic<const char*> cause{nullptr};
  std::atomic<std::int64_t> deadline{0};  // steady clock, nanoseconds
  std::atomic<int> status{0};
  std::atomic<bool> inTheTeardown{false};
  std::atomic<bool> finishing{false};
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler changes it");

EndWatch* s_watch = nullptr;

std::int64_t nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void wakeTheWatch() {
  if (!s_watch) return;
  const char byte = 1;
  // A full pipe has woken it already.
  [[maybe_unused]] const ssize_t written = write(s_watch->wake[1], &byte, 1);
}

// Async-signal-safe only: atomics and a write.
void onEndSignal(int) {
  const int saved = errno;
  gx::DirectorCaller::requestStop();
  if (s_watch) s_watch->signals.fetch_add(1, std::memory_order_relaxed);
  wakeTheWatch();
  errno = saved;
}

// The end's own lines: one place, so they are easy to route.
void sayEnd(const char* text) { gx::printOut("tolvik: %s\n", text); }

[[noreturn]] void finishTheEnd(const char* line, bool mayEndSound) {
  EndWatch& w = *s_watch;
  if (w.finishing.exchange(true)) {
    // The other one finishes and ends the process.
    for (;;) pause();
  }
  const int status = w.status.load();
  try {
    std::thread([status] {
      std::this_thread::sleep_for(std::chrono::seconds(kFinishSeconds));
      _exit(status);
    }).detach();
  } catch (...) {
    // No thread to be had: the finish goes on unguarded.
  }
  // Where the main thread has reached its exit, the end's steps are done.
  const bool atExit = gx::mainThreadPlace() == std::string_view("the process's exit");
  if (!atExit && w.essentials.stores) w.essentials.stores();
  if (!atExit && mayEndSound && w.essentials.sound) w.essentials.sound();
  sayEnd(line);
  std::fflush(nullptr);
  // What is queued for a reader that stalls waits no longer than the finish's own guard.
  gx::flushLog(Clock::now() + std::chrono::seconds(kFinishSeconds) / 2);
  _exit(status);
}

[[noreturn]] void finishFromTheWatch(bool secondSignal) {
  char line[256];
  if (secondSignal) {
    std::snprintf(line, sizeof line,
                  "a second signal came while the main thread is held by %s; the end finishes without it",
                  gx::mainThreadPlace());
  } else {
    std::snprintf(line, sizeof line, "the main thread is held by %s %d s after %s; the end finishes without it",
                  gx::mainThreadPlace(), kEndBoundSeconds, s_watch->cause.load());
  }
  finishTheEnd(line, s_watch->inTheTeardown.load());
}

void watchTheEnd() {
  EndWatch& w = *s_watch;
  for (;;) {
    int timeout = -1;
    if (w.cause.load()) {
      const std::int64_t left = w.deadline.load() - nowNanos();
      timeout = left <= 0 ? 0 : static_cast<int>(left / 1000000 + 1);
    }
    pollfd wake{w.wake[0], POLLIN, 0};
    if (poll(&wake, 1, timeout) > 0) {
      char bytes[64];
      while (read(w.wake[0], bytes, sizeof bytes) > 0) {
      }
    }
    const int signals = w.signals.load();
    if (signals > 0) endCaused("a signal", 0);
    if (signals > 1) finishFromTheWatch(true);
    if (w.cause.load() && nowNanos() >= w.deadline.load()) finishFromTheWatch(false);
  }
}

}  // namespace

void startEndWatch(EndEssentials essentials) {
  if (s_watch) return;
  auto* watch = new EndWatch();
  watch->essentials = std::move(essentials);
  if (pipe2(watch->wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    gx::printErr("tolvik: the end's watch cannot start (%s)\n", std::strerror(errno));
    delete watch;
    return;
  }
  s_watch = watch;
  try {
    std::thread(watchTheEnd).detach();
  } catch (...) {
    gx::printErr("tolvik: the end's watch cannot start its thread\n");
  }
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

void endCaused(const char* cause, int status) {
  if (!s_watch) return;
  // The deadline first: the watch reads it once it sees the cause.
  const std::int64_t deadline = nowNanos() + std::int64_t{kEndBoundSeconds} * 1000000000;
  std::int64_t unset = 0;
  if (!s_watch->deadline.compare_exchange_strong(unset, deadline)) return;
  s_watch->status.store(status);
  s_watch->cause.store(cause);
  wakeTheWatch();
}

void setEndStatus(int status) {
  if (s_watch) s_watch->status.store(status);
}

bool endSignalled() { return s_watch && s_watch->signals.load() > 0; }

void endTeardownBegins() {
  if (s_watch) s_watch->inTheTeardown.store(true);
  gx::host::setDisplayLostDuringEnd(
      [] { finishTheEndNow("the X display went away during the window's teardown; the end finishes without it",
                           s_watch ? s_watch->status.load() : 1); });
}

void endTeardownDone() {
  gx::host::setDisplayLostDuringEnd(nullptr);
  if (s_watch) s_watch->inTheTeardown.store(false);
}

void finishTheEndNow(const char* why, int status) {
  if (!s_watch) {
    sayEnd(why);
    std::fflush(nullptr);
    gx::flushLog(Clock::now() + std::chrono::seconds(kFinishSeconds) / 2);
    _exit(status);
  }
  setEndStatus(status);
  // The calling thread is the main thread, out of everything else it was doing.
  finishTheEnd(why, true);
}

}  // namespace tolvik
