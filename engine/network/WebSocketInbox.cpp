#include "network/WebSocketInbox.h"

#include <algorithm>
#include <utility>

#include "network/WebSocketDeliveries.h"
#include "network/WebSocketReceiveTotal.h"
#include "network/WebSocketShared.h"

namespace gx {
namespace network {

WsInbox::WsInbox(WebSocket* socket, std::shared_ptr<std::atomic<bool>> destroyed)
    : socket_(socket), destroyed_(std::move(destroyed)) {}

WsInbox::~WsInbox() {
  // Neither thread holds the inbox any more: what it still counts goes.
  if (WsReceiveTotal::releaseWaiting(bytes_ + gatheredBytes_)) wsWakeNetworkThread();
}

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
  WsReceiveTotal::addWaiting(entry.charge());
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
    if (!listed_ && !waiting_.empty()) queue = listed_ = true;
  }
  gatheredMessages_ = 0;
  gatheredBytes_ = 0;
  if (queue) WsDeliveries::instance().add(shared_from_this());
  return pausedNow;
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

void WsInbox::count(const Batch& batch, size_t from, size_t to, Taken* taken) {
  for (size_t i = from; i < to; ++i) {
    const Entry& entry = batch.entries[i];
    if (entry.event) continue;
    ++taken->messages;
    taken->bytes += entry.charge();
  }
}

bool WsInbox::takeLocked(const Taken& taken) {
  messages_ -= taken.messages;
  bytes_ -= taken.bytes;
  const bool totalAllows = WsReceiveTotal::releaseWaiting(taken.bytes);
  // Half the limits, so a paused socket reads in long runs rather than one
  // message at a time.
  if (!paused_ || resumeWanted_ || messages_ > maxMessages_ / 2 || bytes_ > maxBytes_ / 2) return totalAllows;
  resumeWanted_ = true;
  return true;
}

size_t WsInbox::deliver(size_t most, bool mayTakeWaiting, Left* left) {
  Batch batch;
  size_t next = 0;
  WebSocket::Delegate* delegate = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // What an earlier turn left comes before what waits.
    if (current_.empty()) {
      if (!mayTakeWaiting || waiting_.empty()) {
        *left = destroyed_->load() || waiting_.empty() ? Left::kNothing : Left::kWaiting;
        if (*left == Left::kNothing) listed_ = false;
        return 0;
      }
      current_.swap(waiting_);
      currentNext_ = 0;
    }
    batch.swap(current_);
    next = currentNext_;
    delegate = delegate_;
  }
  size_t end = next;
  size_t delivered = 0;
  Taken taken;
  const size_t stop = std::min(batch.entries.size(), next + std::max<size_t>(most, 1));
  for (; end < stop; ++end, ++delivered) {
    // A handler may destroy the socket: the rest is dropped, and only the
    // batch and this inbox, kept by the deliveries, are touched after it.
    if (destroyed_->load() || !delegate) {
      count(batch, end, batch.entries.size(), &taken);
      end = batch.entries.size();
      break;
    }
    Entry& entry = batch.entries[end];
    if (entry.event) {
      entry.event(socket_, delegate);
      continue;
    }
    ++taken.messages;
    taken.bytes += entry.charge();
    WebSocket::Data data;
    data.bytes = entry.bytes.empty() ? batch.smallBytes.data() + entry.offset : entry.bytes.data();
    data.len = entry.length;
    data.isBinary = entry.binary;
    delegate->handleMessage(socket_, data);
  }
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wake = takeLocked(taken);
    if (end < batch.entries.size()) {
      // The rest waits for the next turn, first in line.
      current_.swap(batch);
      currentNext_ = end;
    } else {
      // The batch's room serves a later gathering, unless a burst made it large:
      // that goes, so a socket does not keep a burst's worth of memory for life.
      batch.clear();
      constexpr size_t kMostKeptBytes = 256 * 1024;
      if (batch.entries.capacity() > spare_.entries.capacity() && batch.smallBytes.capacity() <= kMostKeptBytes) {
        spare_.swap(batch);
      }
    }
    if (destroyed_->load()) {
      *left = Left::kNothing;
    } else if (!current_.empty()) {
      *left = Left::kBatch;
    } else {
      *left = waiting_.empty() ? Left::kNothing : Left::kWaiting;
    }
    if (*left == Left::kNothing) listed_ = false;
  }
  if (wake) wsWakeNetworkThread();
  return delivered;
}

void WsInbox::dropUnrun() {
  Batch dropped;
  Batch left;
  size_t leftFrom = 0;
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    dropped.swap(waiting_);
    left.swap(current_);
    leftFrom = currentNext_;
    listed_ = false;
    Taken taken;
    count(left, leftFrom, left.entries.size(), &taken);
    count(dropped, 0, dropped.entries.size(), &taken);
    wake = takeLocked(taken);
  }
  if (wake) wsWakeNetworkThread();
}

}  // namespace network
}  // namespace gx
