#include "audio/SharedALContext.h"

#include <dirent.h>
#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace gx::experimental {

namespace {

std::mutex& sharedContextMutex() {
  static std::mutex mutex;
  return mutex;
}
ALCdevice* s_sharedDevice = nullptr;
ALCcontext* s_sharedContext = nullptr;
int s_sharedUsers = 0;
// The threads OpenAL started with the device and the context (its mixer, the
// context's event thread).
std::set<pid_t> s_sharedALThreads;

std::set<pid_t> processThreadsForAL() {
  std::set<pid_t> threads;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* entry = readdir(tasks)) {
      if (entry->d_name[0] != '.') threads.insert(static_cast<pid_t>(std::atol(entry->d_name)));
    }
    closedir(tasks);
  }
  return threads;
}

// The system call a thread of this process waits in, with its arguments; ""
// while it runs, "gone" once it has ended.
std::string waitOfALThread(pid_t thread) {
  std::ifstream in("/proc/self/task/" + std::to_string(thread) + "/syscall");
  std::string line;
  if (!std::getline(in, line)) return "gone";
  return line.rfind("running", 0) == 0 ? "" : line;
}

// The context's teardown hands its event thread a last event through a queue
// the thread reads once when it starts and then after each wake of a
// semaphore. A thread that has not reached that wait yet reads the event
// ordered only by the library's own atomics, which ThreadSanitizer cannot see
// in the uninstrumented library (a context torn down soon after it was made,
// on a loaded machine); through the semaphore once it waits. So the teardown
// first lets OpenAL's threads come to their wait: each has ended or sits in
// the same system call twice in a row, within a short bound.
void letALThreadsComeToTheirWait(const std::set<pid_t>& threads) {
  const auto bound = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  for (const pid_t thread : threads) {
    std::string before;
    for (;;) {
      const std::string now = waitOfALThread(thread);
      if (now == "gone" || (!now.empty() && now == before) || std::chrono::steady_clock::now() > bound) break;
      before = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

}  // namespace

bool SharedALContext::acquire() { return acquire(0); }

bool SharedALContext::acquire(int mixerRate) {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  if (s_sharedUsers == 0) {
    const std::set<pid_t> before = processThreadsForAL();
    s_sharedDevice = alcOpenDevice(nullptr);
    if (!s_sharedDevice) return false;
    const ALCint attributes[] = {ALC_FREQUENCY, mixerRate, 0};
    s_sharedContext = alcCreateContext(s_sharedDevice, mixerRate > 0 ? attributes : nullptr);
    if (!s_sharedContext) {
      alcCloseDevice(s_sharedDevice);
      s_sharedDevice = nullptr;
      return false;
    }
    s_sharedALThreads.clear();
    for (const pid_t thread : processThreadsForAL()) {
      if (!before.count(thread)) s_sharedALThreads.insert(thread);
    }
  }
  alcMakeContextCurrent(s_sharedContext);
  ++s_sharedUsers;
  return true;
}

void SharedALContext::release() {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  if (s_sharedUsers == 0) return;
  if (--s_sharedUsers > 0) return;
  // The mixer thread is stopped and joined before the context and the device go:
  // OpenAL Soft orders their teardown against a running mixer with atomics of its
  // own, which ThreadSanitizer cannot see in the uninstrumented library; a joined
  // thread it can.
  using PauseDevice = void(ALC_APIENTRY*)(ALCdevice*);
  if (auto pause = reinterpret_cast<PauseDevice>(alcGetProcAddress(s_sharedDevice, "alcDevicePauseSOFT")))
    pause(s_sharedDevice);
  letALThreadsComeToTheirWait(s_sharedALThreads);
  s_sharedALThreads.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(s_sharedContext);
  alcCloseDevice(s_sharedDevice);
  s_sharedContext = nullptr;
  s_sharedDevice = nullptr;
}

ALCcontext* SharedALContext::context() {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  return s_sharedContext;
}

ALCdevice* SharedALContext::device() {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  return s_sharedDevice;
}

int SharedALContext::users() {
  std::lock_guard<std::mutex> lock(sharedContextMutex());
  return s_sharedUsers;
}

}  // namespace gx::experimental
