#include "network/WebSocketInboundFlow.h"

namespace gx {
namespace network {

void WsInboundFlow::setLimits(int64_t maxMessages, int64_t maxBytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  maxMessages_ = maxMessages;
  maxBytes_ = maxBytes;
}

bool WsInboundFlow::add(int64_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  ++messages_;
  bytes_ += bytes;
  if (paused_ || (messages_ < maxMessages_ && bytes_ < maxBytes_)) return false;
  paused_ = true;
  return true;
}

bool WsInboundFlow::take(int64_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  --messages_;
  bytes_ -= bytes;
  // Half the limits, so a paused socket reads in long runs rather than one
  // message at a time.
  if (!paused_ || resumeWanted_ || messages_ > maxMessages_ / 2 || bytes_ > maxBytes_ / 2) return false;
  resumeWanted_ = true;
  return true;
}

bool WsInboundFlow::takeResumeRequest() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!resumeWanted_) return false;
  resumeWanted_ = false;
  paused_ = false;
  return true;
}

}  // namespace network
}  // namespace gx
