#pragma once
// The engine thread's deliveries for every socket. Inboxes with something to
// deliver are listed here, and one engine call a frame serves them in turn,
// sharing one handler budget among them: each socket gets a share of what is
// left, the sockets with more go to the back of the line, and what the budget
// does not reach waits for the next frame, which goes on with the socket whose
// turn was next, so a flooded socket never starves another. Each socket's
// messages come in order. The clock is read once a turn, not per message: a
// turn's share is sized by the time the frame's messages took so far.

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

namespace gx {
namespace network {

class WsInbox;

class WsDeliveries {
 public:
  // The handler time of one frame, for all sockets together. A frame delivers
  // one entry at least.
  static constexpr std::chrono::microseconds kHandlerTimePerFrame{4000};
  // Most entries of one turn, however fast the handlers.
  static constexpr size_t kMostPerTurn = 4096;

  // The one instance, made on first use and never freed (queued engine calls
  // and network threads may outlive any owner).
  static WsDeliveries& instance();

  // Network thread: the inbox has something to deliver and is not listed.
  void add(std::shared_ptr<WsInbox> inbox);
  // The sockets waiting for a turn in the next frame (outside a frame's turns).
  size_t waitingSockets();

 private:
  class Call;

  WsDeliveries() = default;
  // Engine thread: one frame's turns.
  void run();
  // The queued call was dropped unrun (the engine's queue was emptied): every
  // listed inbox drops what waited, and the next hand-over lists it again.
  void dropUnrun();
  void queueCall();

  std::mutex mutex_;
  std::deque<std::shared_ptr<WsInbox>> ready_;
  bool callQueued_ = false;
};

}  // namespace network
}  // namespace gx
