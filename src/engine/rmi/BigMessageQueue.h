#pragma once
#include "framework/message/MessageQueue.h"

namespace cde {

// The process message queue: script handlers register here, server pushes are
// delivered through it and the reactor drains it once per pass.
class CBigMessageQueue : public cdf::CMessageQueueBase, public cdf::IWakeMessageLoopHandler {
 public:
  static CBigMessageQueue& getInstance();

  CBigMessageQueue();

  // Wakes the process proactor, which does nothing while none is installed.
  void wake() override;
  void wait(int64_t milliseconds) override {}
};

}  // namespace cde
