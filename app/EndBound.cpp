#include "EndBound.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "base/LogOutput.h"
#include "platform/host/DisplayEnds.h"

namespace tolvik {

namespace {

struct EndBoundState {
  std::mutex mutex;
  std::condition_variable disarmed;
  bool armed = false;
  std::thread watchdog;
  // Whoever finishes first (the watchdog or a lost display) finishes alone.
  std::atomic<bool> finishing{false};
  int status = 0;
  std::function<void()> finish;
};

// Never destroyed: a process that exits while the bound is armed must not
// meet a joinable watchdog among its static objects.
EndBoundState& endBound() {
  static EndBoundState* state = new EndBoundState();
  return *state;
}

[[noreturn]] void finishTheEnd(const char* why) {
  EndBoundState& s = endBound();
  if (s.finishing.exchange(true)) {
    // The other one finishes and ends the process.
    for (;;) pause();
  }
  gx::printOut("tolvik: %s; the end finishes without it\n", why);
  std::fflush(stdout);
  if (s.finish) s.finish();
  std::fflush(nullptr);
  gx::flushLog(std::chrono::steady_clock::now() + std::chrono::seconds(1));
  _exit(s.status);
}

}  // namespace

void armEndBound(int status, std::function<void()> finish) {
  EndBoundState& s = endBound();
  s.status = status;
  s.finish = std::move(finish);
  s.armed = true;
  gx::host::setDisplayLostDuringEnd([] { finishTheEnd("the X display went away during the window's teardown"); });
  s.watchdog = std::thread([] {
    EndBoundState& state = endBound();
    std::unique_lock<std::mutex> lock(state.mutex);
    if (state.disarmed.wait_for(lock, std::chrono::seconds(kEndBoundSeconds), [&] { return !state.armed; })) return;
    lock.unlock();
    char why[96];
    std::snprintf(why, sizeof why, "the window's teardown waited %d s on the X display", kEndBoundSeconds);
    finishTheEnd(why);
  });
}

void disarmEndBound() {
  EndBoundState& s = endBound();
  gx::host::setDisplayLostDuringEnd(nullptr);
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.armed = false;
  }
  s.disarmed.notify_all();
  if (s.watchdog.joinable()) s.watchdog.join();
}

}  // namespace tolvik
