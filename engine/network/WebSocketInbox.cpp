#include "network/WebSocketInbox.h"

#include <algorithm>
#include <utility>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/WebSocketShared.h"

namespace gx {
namespace network {

// The queued engine call. It holds the inbox; when the engine's queue is
// emptied before it runs, it tells the inbox so.
class WsInbox::Call {
 public:
  explicit Call(std::shared_ptr<WsInbox> inbox) : inbox_(std::move(inbox)) {}
  ~Call() {
    if (!ran_) inbox_->dropUnrun();
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;
  void run() {
    ran_ = true;
    inbox_->deliver();
  }

 private:
  std::shared_ptr<WsInbox> inbox_;
  bool ran_ = false;
};

WsInbox::WsInbox(WebSocket* socket, std::shared_ptr<std::atomic<bool>> destroyed)
    : socket_(socket), destroyed_(std::move(destroyed)) {}

void WsInbox::setDelegate(WebSocket::Delegate* delegate) {
  std::lock_guard<std::mutex> lock(mutex_);
  delegate_ = delegate;
}

void WsInbox::setLimits(int64_t maxMessages, int64_t maxBytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  maxMessages_ = maxMessages;
  maxBytes_ = maxBytes;
  batchMessages_ = std::max<int64_t>(1, maxMessages / 4);
}

bool WsInbox::addMessage(std::vector<char>& bytes, bool binary) {
  if (bytes.size() <= kSmallMessageBytes) {
    const bool pause = addSmallMessage(bytes.data(), bytes.size(), binary);
    bytes.clear();  // its room serves the next message
    return pause;
  }
  Entry& entry = gathered_.entries.emplace_back();
  entry.length = static_cast<int64_t>(bytes.size());
  entry.binary = binary;
  bytes.push_back('\0');  // within the room reserved for it
  entry.bytes = std::move(bytes);
  bytes = std::vector<char>();
  return gatheredMessage(entry);
}

bool WsInbox::addSmallMessage(const char* bytes, size_t length, bool binary) {
  Entry& entry = gathered_.entries.emplace_back();
  entry.length = static_cast<int64_t>(length);
  entry.binary = binary;
  std::vector<char>& small = gathered_.smallBytes;
  entry.offset = small.size();
  small.insert(small.end(), bytes, bytes + length);
  small.push_back('\0');
  return gatheredMessage(entry);
}

bool WsInbox::gatheredMessage(const Entry& entry) {
  ++gatheredMessages_;
  gatheredBytes_ += entry.charge();
  // What waits in all: what the engine's side held when last seen (it only
  // shrinks) and what was gathered since.
  const bool full = waitingMessagesSeen_ + gatheredMessages_ >= maxMessages_ ||
                    waitingBytesSeen_ + gatheredBytes_ >= maxBytes_;
  if (full) return handOver(true);
  if (gatheredMessages_ >= batchMessages_) handOver(false);
  return false;
}

void WsInbox::addEvent(Event event) { gathered_.entries.emplace_back().event = event; }

bool WsInbox::handOver(bool pause) {
  bool queue = false;
  bool pausedNow = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_.empty()) {
      waiting_.swap(gathered_);
    } else {
      // The engine thread has not taken the last batch yet: this one joins it.
      const size_t base = waiting_.smallBytes.size();
      waiting_.smallBytes.insert(waiting_.smallBytes.end(), gathered_.smallBytes.begin(),
                                 gathered_.smallBytes.end());
      for (Entry& entry : gathered_.entries) {
        entry.offset += base;
        waiting_.entries.push_back(std::move(entry));
      }
    }
    gathered_.clear();
    if (gathered_.entries.capacity() < spare_.entries.capacity()) gathered_.swap(spare_);
    messages_ += gatheredMessages_;
    bytes_ += gatheredBytes_;
    // Paused by what really waits: the engine thread may have taken some meanwhile.
    if (pause && !paused_ && (messages_ >= maxMessages_ || bytes_ >= maxBytes_)) paused_ = pausedNow = true;
    waitingMessagesSeen_ = messages_;
    waitingBytesSeen_ = bytes_;
    if (!callQueued_ && !waiting_.empty()) queue = callQueued_ = true;
  }
  gatheredMessages_ = 0;
  gatheredBytes_ = 0;
  if (queue) queueCall();
  return pausedNow;
}

void WsInbox::queueCall() {
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  auto call = std::make_shared<Call>(shared_from_this());
  // Without an engine thread to run it, the call goes at once, and what waited with it.
  if (scheduler) scheduler->performFunctionInEngineThread([call] { call->run(); });
}

void WsInbox::post() {
  if (!gathered_.empty()) handOver(false);
}

bool WsInbox::takeResumeRequest() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!resumeWanted_) return false;
  resumeWanted_ = false;
  paused_ = false;
  return true;
}

bool WsInbox::takeLocked(const Batch& batch) {
  for (const Entry& entry : batch.entries) {
    if (entry.event) continue;
    --messages_;
    bytes_ -= entry.charge();
  }
  // Half the limits, so a paused socket reads in long runs rather than one
  // message at a time.
  if (!paused_ || resumeWanted_ || messages_ > maxMessages_ / 2 || bytes_ > maxBytes_ / 2) return false;
  resumeWanted_ = true;
  return true;
}

void WsInbox::deliver() {
  Batch batch;
  WebSocket::Delegate* delegate = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(waiting_);
    callQueued_ = false;
    delegate = delegate_;
  }
  for (Entry& entry : batch.entries) {
    // A handler may destroy the socket: the rest is dropped, and only the
    // batch and this inbox, kept by the call, are touched after it.
    if (destroyed_->load() || !delegate) break;
    if (entry.event) {
      entry.event(socket_, delegate);
      continue;
    }
    WebSocket::Data data;
    data.bytes = entry.bytes.empty() ? batch.smallBytes.data() + entry.offset : entry.bytes.data();
    data.len = entry.length;
    data.isBinary = entry.binary;
    delegate->handleMessage(socket_, data);
  }
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wake = takeLocked(batch);
    // The batch's room serves a later gathering, unless a burst made it large:
    // that goes, so a socket does not keep a burst's worth of memory for life.
    batch.clear();
    constexpr size_t kMostKeptBytes = 256 * 1024;
    if (batch.entries.capacity() > spare_.entries.capacity() && batch.smallBytes.capacity() <= kMostKeptBytes) {
      spare_.swap(batch);
    }
  }
  if (wake) wsWakeNetworkThread();
}

void WsInbox::dropUnrun() {
  Batch dropped;
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(waiting_);
    callQueued_ = false;
    wake = takeLocked(dropped);
  }
  if (wake) wsWakeNetworkThread();
}

}  // namespace network
}  // namespace gx
