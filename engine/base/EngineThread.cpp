#include "base/EngineThread.h"

#include <atomic>
#include <thread>

namespace gx {

namespace {
// Read from worker threads (object destructors), written by the engine thread.
std::atomic<std::thread::id> g_mainThread{std::thread::id()};
}  // namespace

void setMainThread() { g_mainThread.store(std::this_thread::get_id(), std::memory_order_release); }

bool isMainThread() {
  const std::thread::id main = g_mainThread.load(std::memory_order_acquire);
  return main == std::thread::id() || main == std::this_thread::get_id();
}

}  // namespace gx
