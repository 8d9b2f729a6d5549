#pragma once
// Pumps GLib's default main context, as the frame caller does once a frame (the
// desktop services answer there), until a condition holds or the time is up.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/host/ToolkitLoop.h"

namespace gx::test {

inline bool pumpToolkitUntil(const std::function<bool()>& done, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    host::pumpToolkit();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace gx::test
