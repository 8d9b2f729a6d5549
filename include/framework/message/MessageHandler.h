#pragma once
#include "framework/message/MessageBlock.h"
#include "framework/message/MessageKey.h"
#include "framework/util/RefShared.h"

namespace cdf {

// Receives blocks for a message id or key; the stream stands after the head.
class IMessageHandler : public virtual CRefShared {
 public:
  virtual void handle(const CMessageBlockPtr& block, CSerializeStream* stream) {}

  SMessageKey key;
};

class IWakeMessageLoopHandler {
 public:
  virtual ~IWakeMessageLoopHandler() = default;
  virtual void wake() = 0;
  virtual void wait(int64_t milliseconds) = 0;
};

}  // namespace cdf
