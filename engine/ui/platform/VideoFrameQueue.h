#pragma once
// What the movie decoder's thread hands to the main thread: decoded pictures
// (RGBA, rows top first) and sound (interleaved 16-bit samples), each in a small
// bounded queue. Every item carries the generation it was decoded in; a seek
// starts a new generation, so nothing decoded before it is ever shown or heard.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace gx {
namespace ui {

struct VideoFrame {
  std::unique_ptr<uint8_t[]> rgba;  // width * height * 4 bytes
  int width = 0;
  int height = 0;
  double pts = 0;       // seconds
  double duration = 0;  // seconds
  double end() const { return pts + duration; }
};

struct SoundChunk {
  std::vector<int16_t> samples;  // interleaved
  int channels = 0;
  int rate = 0;
  double pts = 0;  // seconds
  double duration() const { return rate > 0 && channels > 0 ? double(samples.size() / channels) / rate : 0; }
  double end() const { return pts + duration(); }
};

// A queue bounded by a total weight (items, or milliseconds of sound). The
// producer blocks while it is full; a new generation or closing wakes it.
template <class Item>
class MediaQueue {
 public:
  explicit MediaQueue(size_t capacity) : capacity_(capacity) {}

  // Producer: waits for room. False (the item dropped) when the queue was closed
  // or moved to another generation meanwhile.
  bool push(Item&& item, size_t weight, uint64_t generation) {
    std::unique_lock<std::mutex> lock(mutex_);
    room_.wait(lock, [&] {
      return closed_ || generation != generation_ || items_.empty() || weight_ + weight <= capacity_;
    });
    if (closed_ || generation != generation_) return false;
    items_.push_back(Entry{std::move(item), weight});
    weight_ += weight;
    return true;
  }

  enum class Offer { Taken, Full, Refused };
  // Producer: like push, without waiting; Full leaves the item with the caller.
  Offer offer(Item& item, size_t weight, uint64_t generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_ || generation != generation_) return Offer::Refused;
    if (!items_.empty() && weight_ + weight > capacity_) return Offer::Full;
    items_.push_back(Entry{std::move(item), weight});
    weight_ += weight;
    return Offer::Taken;
  }
  bool hasRoom(size_t weight) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.empty() || weight_ + weight <= capacity_;
  }
  // Producer: waits at most `timeout` for room (or a new generation, or closing).
  template <class Duration>
  void waitForRoom(size_t weight, Duration timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    const uint64_t generation = generation_;
    room_.wait_for(lock, timeout, [&] {
      return closed_ || generation != generation_ || items_.empty() || weight_ + weight <= capacity_;
    });
  }

  // Consumer: the front item when `take` accepts it (then it leaves the queue).
  template <class Take>
  bool popIf(Take take, Item* out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (items_.empty() || !take(static_cast<const Item&>(items_.front().item))) return false;
    *out = std::move(items_.front().item);
    weight_ -= items_.front().weight;
    items_.pop_front();
    room_.notify_all();
    return true;
  }

  // Consumer: reads the queued items without taking them.
  template <class Visit>
  void peek(Visit visit) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Entry& e : items_) visit(e.item);
  }

  bool empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.empty();
  }

  // Empties the queue and starts a generation; the producer's older items are refused.
  void reset(uint64_t generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.clear();
    weight_ = 0;
    generation_ = generation;
    room_.notify_all();
  }
  void setCapacity(size_t capacity) {
    std::lock_guard<std::mutex> lock(mutex_);
    capacity_ = capacity;
    room_.notify_all();
  }
  void close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    room_.notify_all();
  }

 private:
  struct Entry {
    Item item;
    size_t weight;
  };
  mutable std::mutex mutex_;
  std::condition_variable room_;
  std::deque<Entry> items_;
  size_t weight_ = 0;
  size_t capacity_;
  uint64_t generation_ = 0;
  bool closed_ = false;
};

// Pictures, about a quarter second of them (a slow frame of the main thread
// finds the one due), with their pixel buffers recycled: a frame's buffer
// goes back after its upload and the decoder takes it for a later picture.
class VideoFrameQueue : public MediaQueue<VideoFrame> {
 public:
  static constexpr size_t kPictures = 8;
  VideoFrameQueue() : MediaQueue<VideoFrame>(kPictures) {}

  // A buffer of at least `bytes` (a recycled one when one fits).
  std::unique_ptr<uint8_t[]> takeBuffer(size_t bytes);
  void recycle(std::unique_ptr<uint8_t[]> buffer, size_t bytes);

 private:
  std::mutex spareMutex_;
  std::vector<std::pair<std::unique_ptr<uint8_t[]>, size_t>> spare_;
};

// Sound: up to a second of it.
class SoundChunkQueue : public MediaQueue<SoundChunk> {
 public:
  static constexpr size_t kMilliseconds = 1000;
  SoundChunkQueue() : MediaQueue<SoundChunk>(kMilliseconds) {}
};

}  // namespace ui
}  // namespace gx
