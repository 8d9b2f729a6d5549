#pragma once
// What one socket's network thread hands to the engine thread, in the order it
// happened: whole received messages and the other delegate events. The network
// thread gathers them without a lock and hands them over in batches: when a
// service pass ends, or mid-pass once a quarter of the pending limit has
// gathered, so the engine thread takes a flood while it goes on. An inbox with
// something to deliver is listed once with the engine thread's deliveries
// (WsDeliveries), which serve every socket's inbox in turn. Small
// messages are copied into one buffer per batch, whose room goes back and forth
// between the threads, so a flood of them allocates nothing per message; a
// larger message keeps its own bytes. The inbox also counts the messages
// waiting, to tell the network thread when the socket must stop reading and
// when it may read again. It is shared by the socket and the deliveries, so a
// turn that runs, or a call dropped unrun, after the socket is gone still has it.
// A turn delivers as many entries as the deliveries give it: the rest of its
// batch waits for the next turn, ahead of what came since, and still counts as
// waiting, so under a slow handler the reading pauses as for a full inbox. A
// frame takes one batch of an inbox at most, so it delivers no more than the
// pending limit of each socket.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "network/WebSocket.h"

namespace gx {
namespace network {

class WsInbox : public std::enable_shared_from_this<WsInbox> {
 public:
  // A delegate event other than a message.
  using Event = void (*)(WebSocket* socket, WebSocket::Delegate* delegate);
  // Messages up to this size are copied into their batch's buffer.
  static constexpr size_t kSmallMessageBytes = 4096;

  WsInbox(WebSocket* socket, std::shared_ptr<std::atomic<bool>> destroyed);
  ~WsInbox();

  // Engine thread, before the first connect.
  void setDelegate(WebSocket::Delegate* delegate);
  void setLimits(int64_t maxMessages, int64_t maxBytes);

  // Network thread: a whole message. A small one is copied and `bytes` is left
  // empty with its room; a larger one is taken. A zero follows the bytes the
  // delegate gets. True when the socket must stop reading now (once per pause).
  bool addMessage(std::vector<char>& bytes, bool binary);
  // Network thread: a whole small message (at most kSmallMessageBytes), copied.
  bool addSmallMessage(const char* bytes, size_t length, bool binary);
  void addEvent(Event event);
  // Network thread, after each service pass: hands over what was gathered and
  // lists the inbox with the deliveries, unless it is listed already.
  void post();
  // Network thread: true once after the engine thread took enough to read again.
  bool takeResumeRequest();

  // What an inbox holds after a turn: nothing (it is no longer listed), the
  // rest of the batch the turn delivered from, or a batch handed over since.
  enum class Left { kNothing, kBatch, kWaiting };
  // Engine thread, for the deliveries: delivers up to `most` entries (one at
  // least), in order, from the batch a turn stopped in or, with
  // `mayTakeWaiting`, from what waits; the rest is dropped once the socket is
  // destroyed. Returns how many were delivered.
  size_t deliver(size_t most, bool mayTakeWaiting, Left* left);
  // The deliveries' queued call was dropped unrun (the engine's queue was
  // emptied): what waited is dropped too, and the next hand-over lists the inbox again.
  void dropUnrun();

 private:
  struct Entry {
    std::vector<char> bytes;  // a larger message's own bytes
    size_t offset = 0;        // a small message's place in its batch's buffer
    int64_t length = 0;
    bool binary = false;
    Event event = nullptr;    // set for an event, which has no bytes
    int64_t charge() const { return bytes.empty() ? length + 1 : static_cast<int64_t>(bytes.capacity()); }
  };
  struct Batch {
    std::vector<Entry> entries;
    std::vector<char> smallBytes;
    bool empty() const { return entries.empty(); }
    void clear() {
      entries.clear();
      smallBytes.clear();
    }
    void swap(Batch& other) {
      entries.swap(other.entries);
      smallBytes.swap(other.smallBytes);
    }
  };
  // Network thread: moves the gathered entries to the engine's side (under
  // the lock). With `pause`, a socket past a limit is marked paused there:
  // true when it was now.
  bool handOver(bool pause);
  // Network thread: counts the message just gathered; true when it paused the socket.
  bool gatheredMessage(const Entry& entry);
  // Messages delivered or dropped, to come off the counts.
  struct Taken {
    int64_t messages = 0;
    int64_t bytes = 0;
  };
  // Adds the batch's entries from `from` to `to`.
  static void count(const Batch& batch, size_t from, size_t to, Taken* taken);
  // Takes them off the counts (under the lock), this socket's and those of all
  // sockets together. True when the network thread must be woken to read again.
  bool takeLocked(const Taken& taken);

  WebSocket* const socket_;
  const std::shared_ptr<std::atomic<bool>> destroyed_;

  // Network thread only: gathered since the last hand-over, and what waited
  // on the engine's side then (it only shrinks meanwhile).
  Batch gathered_;
  int64_t gatheredMessages_ = 0;
  int64_t gatheredBytes_ = 0;
  int64_t waitingMessagesSeen_ = 0;
  int64_t waitingBytesSeen_ = 0;
  int64_t batchMessages_ = 1;  // a mid-pass hand-over's size

  std::mutex mutex_;
  WebSocket::Delegate* delegate_ = nullptr;
  Batch waiting_;
  // A batch a turn stopped in, and the first entry not delivered: the next turn
  // goes on from there before it takes what waits.
  Batch current_;
  size_t currentNext_ = 0;
  Batch spare_;  // room handed back by the engine thread for the next gathering
  bool listed_ = false;  // with the deliveries
  int64_t maxMessages_ = 1;
  int64_t maxBytes_ = 1;
  int64_t messages_ = 0;
  int64_t bytes_ = 0;
  bool paused_ = false;
  bool resumeWanted_ = false;
};

}  // namespace network
}  // namespace gx
