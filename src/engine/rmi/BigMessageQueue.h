#pragma once
#include <functional>

#include "framework/message/MessageQueue.h"

namespace cde {

// The process message queue: script handlers register here, server pushes are
// delivered through it and the reactor drains it once per pass.
class CBigMessageQueue : public cdf::CMessageQueueBase, public cdf::IWakeMessageLoopHandler {
 public:
  static CBigMessageQueue& getInstance();

  CBigMessageQueue();

  // Wakes the runtime's event loop through the hook it installs; nothing happens
  // while no runtime runs.
  void wake() override;
  void wait(int64_t milliseconds) override {}

  void setWakeHook(std::function<void()> hook);

 private:
  std::function<void()> wakeHook_;
};

}  // namespace cde
