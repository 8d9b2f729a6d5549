#include "ui/platform/MoviePacketQueue.h"

#include <algorithm>
#include <limits>

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/avutil.h>
}

namespace gx {
namespace ui {

namespace {

// Read ahead of the pictures decoded, so the sound can run well ahead of the ear
// (its queue and the device's hold 1.6 s): compressed video waits in packets, up
// to two seconds of them within these bounds.
constexpr double kMovieVideoSecondsAhead = 2;
constexpr size_t kMovieVideoPacketsAhead = 512;
constexpr size_t kMovieVideoBytesAhead = size_t{64} << 20;
// While the sound needs reading the queue may grow to this many times its
// bound; past it the pictures are far behind and packets go up to a key frame.
constexpr size_t kMovieVideoHardFactor = 2;

}  // namespace

double MoviePacketTimes::start(const AVPacket* packet) const {
  const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
  if (stamp == AV_NOPTS_VALUE) return std::numeric_limits<double>::infinity();
  return double(stamp) * timeBase - origin;
}

double MoviePacketTimes::end(const AVPacket* packet) const {
  return start(packet) + (packet->duration > 0 ? double(packet->duration) * timeBase : frameDuration);
}

MoviePacketQueue::MoviePacketQueue(const MoviePacketTimes& times, std::atomic<long>& dropped)
    : times_(times),
      dropped_(dropped),
      packetBound_(
          std::min(kMovieVideoPacketsAhead, static_cast<size_t>(kMovieVideoSecondsAhead / times.frameDuration) + 1)) {}

MoviePacketQueue::~MoviePacketQueue() {
  for (Item& item : queue_) av_packet_free(&item.packet);
}

bool MoviePacketQueue::withinBound() const { return packets_ < packetBound_ && bytes_ < kMovieVideoBytesAhead; }

// Past the bound on packets, a gap up to the next key frame is short only when
// key frames come within it; without one in sight the pictures go on, late,
// rather than stand still until the movie's end.
bool MoviePacketQueue::withinHardBound() const {
  const size_t hardPackets = packetBound_ * kMovieVideoHardFactor;
  return (packets_ < hardPackets || sinceKey_ >= hardPackets) && bytes_ < kMovieVideoBytesAhead * kMovieVideoHardFactor;
}

bool MoviePacketQueue::hasRoom() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return withinBound();
}

void MoviePacketQueue::waitForRoom(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  room_.wait_for(lock, timeout, [this] { return stop_ || withinBound(); });
}

void MoviePacketQueue::release(Item& item) {
  if (!item.packet) return;
  --packets_;
  bytes_ -= std::min(bytes_, static_cast<size_t>(std::max(item.packet->size, 0)));
  av_packet_free(&item.packet);
}

void MoviePacketQueue::dropBefore(std::deque<Item>::iterator until) {
  long count = 0;
  auto kept = std::remove_if(queue_.begin(), until, [&](Item& item) {
    if (item.kind != Item::Kind::Packet) return false;
    release(item);
    ++count;
    return true;
  });
  queue_.erase(kept, until);
  dropped_.fetch_add(count);
  room_.notify_all();
}

void MoviePacketQueue::push(AVPacket* packet) {
  std::lock_guard<std::mutex> lock(mutex_);
  const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
  sinceKey_ = key ? 0 : sinceKey_ + 1;
  Item item;
  if (gap_ || !withinHardBound()) {
    if (!key) {
      // Undecodable without what went before it.
      gap_ = true;
      av_packet_free(&packet);
      dropped_.fetch_add(1);
      return;
    }
    // What waits is far behind the key frame: decoding goes on from it.
    if (!gap_) dropBefore(queue_.end());
    gap_ = false;
    item.afterGap = true;
  }
  ++packets_;
  bytes_ += static_cast<size_t>(std::max(packet->size, 0));
  item.packet = packet;
  queue_.push_back(item);
  wake_.notify_all();
}

void MoviePacketQueue::restart(uint64_t generation, double skipUntil) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Item& item : queue_) release(item);
  queue_.clear();
  gap_ = false;
  sinceKey_ = 0;
  Item item;
  item.kind = Item::Kind::Restart;
  item.generation = generation;
  item.skipUntil = skipUntil;
  queue_.push_back(item);
  wake_.notify_all();
  room_.notify_all();
}

void MoviePacketQueue::finish() {
  std::lock_guard<std::mutex> lock(mutex_);
  Item item;
  item.kind = Item::Kind::End;
  queue_.push_back(item);
  wake_.notify_all();
}

bool MoviePacketQueue::take(Item* item) {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
  if (stop_) return false;
  *item = queue_.front();
  queue_.pop_front();
  if (item->packet) {
    --packets_;
    bytes_ -= std::min(bytes_, static_cast<size_t>(std::max(item->packet->size, 0)));
  }
  room_.notify_all();
  return true;
}

bool MoviePacketQueue::skipToKey(double by) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only this generation's packets: they stop at a restart or the end.
  auto last = std::find_if(queue_.begin(), queue_.end(), [](const Item& i) { return i.kind != Item::Kind::Packet; });
  auto due = last;
  for (auto it = queue_.begin(); it != last; ++it) {
    if ((it->packet->flags & AV_PKT_FLAG_KEY) && times_.start(it->packet) <= by) due = it;
  }
  if (due == last) return false;
  due->afterGap = true;
  dropBefore(due);
  return true;
}

bool MoviePacketQueue::skipToEnd(double by) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto last = std::find_if(queue_.begin(), queue_.end(), [](const Item& i) { return i.kind != Item::Kind::Packet; });
  if (last == queue_.end() || last->kind != Item::Kind::End) return false;
  for (auto it = queue_.begin(); it != last; ++it) {
    if (times_.end(it->packet) > by) return false;
  }
  dropBefore(last);
  return true;
}

void MoviePacketQueue::stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  stop_ = true;
  wake_.notify_all();
  room_.notify_all();
}

}  // namespace ui
}  // namespace gx
