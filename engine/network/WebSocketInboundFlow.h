#pragma once

#include <cstdint>
#include <mutex>

namespace gx {
namespace network {

// Counts the received messages of one socket that wait for the engine thread,
// and says when the socket must stop reading and when it may read again. Shared
// by the socket and its waiting messages, so a message taken after the socket
// is gone still has something to count against.
class WsInboundFlow {
 public:
  void setLimits(int64_t maxMessages, int64_t maxBytes);

  // Network thread: a message of `bytes` was handed over. True when the socket
  // must stop reading now (once per pause).
  bool add(int64_t bytes);
  // Any thread: a message was taken or dropped. True when the network thread
  // must be woken to read again (once per pause).
  bool take(int64_t bytes);
  // Network thread: true once after a take() allowed reading again.
  bool takeResumeRequest();

 private:
  std::mutex mutex_;
  int64_t maxMessages_ = 1;
  int64_t maxBytes_ = 1;
  int64_t messages_ = 0;
  int64_t bytes_ = 0;
  bool paused_ = false;
  bool resumeWanted_ = false;
};

}  // namespace network
}  // namespace gx
