#pragma once
// A movie's video packets read ahead of the picture thread: about two seconds of
// them. The reader may go on past that bound while the sound needs reading, up
// to a hard bound past which packets are let go up to the next key frame (when
// key frames come that often; else only past the bound on bytes); a picture
// thread that is behind skips what waits up to a key frame due by then. Packets
// after a gap start the decoder afresh.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

struct AVPacket;

namespace gx {
namespace ui {

// Where a stream's packets lie on the movie's time line, in seconds. A packet
// without a time stamp lies at +infinity: it is never taken as late or due.
struct MoviePacketTimes {
  double frameDuration = 1.0 / 30;  // for packets that do not tell theirs
  double timeBase = 0;              // seconds per time-stamp unit
  double origin = 0;                // the movie's start
  double start(const AVPacket* packet) const;
  double end(const AVPacket* packet) const;
};

class MoviePacketQueue {
 public:
  // What the reader queues: a packet, a new start after a seek, or the end.
  struct Item {
    enum class Kind { Packet, Restart, End } kind = Kind::Packet;
    AVPacket* packet = nullptr;
    uint64_t generation = 0;
    double skipUntil = -1;
    bool afterGap = false;  // packets before it were let go: the decoder starts afresh
  };

  // Packets let go are counted in `dropped`, which must outlive the queue.
  MoviePacketQueue(const MoviePacketTimes& times, std::atomic<long>& dropped);
  ~MoviePacketQueue();
  MoviePacketQueue(const MoviePacketQueue&) = delete;
  MoviePacketQueue& operator=(const MoviePacketQueue&) = delete;

  // The reader's side. Room within the read-ahead bound.
  bool hasRoom() const;
  void waitForRoom(std::chrono::milliseconds timeout);
  // Takes the packet's reference; past the hard bound (or in a gap) it goes
  // unless it is a key frame, which then replaces what waits.
  void push(AVPacket* packet);
  // After a seek: what is queued goes, and decoding starts afresh in the generation.
  void restart(uint64_t generation, double skipUntil);
  // The generation's last packet was pushed.
  void finish();

  // The picture thread's side. The next item, waiting for one; false once stopped.
  bool take(Item* item);
  // Waiting packets up to the newest key frame that starts by `by` go. False
  // when no such key frame waits.
  bool skipToKey(double by);
  // The generation's reading is over and every packet left ends by `by`: they
  // go (none of them could be shown before the end). False when none went.
  bool skipToEnd(double by);
  // Ends every wait; take() returns false from then on.
  void stop();

  const MoviePacketTimes& times() const { return times_; }

 private:
  bool withinBound() const;
  bool withinHardBound() const;
  // Frees the packets before `until` (other items stay).
  void dropBefore(std::deque<Item>::iterator until);
  void release(Item& item);

  const MoviePacketTimes times_;
  std::atomic<long>& dropped_;
  const size_t packetBound_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable room_;
  std::deque<Item> queue_;
  size_t packets_ = 0;
  size_t bytes_ = 0;
  size_t sinceKey_ = 0;  // packets pushed since the last key frame
  bool gap_ = false;  // packets go until a key frame comes
  bool stop_ = false;
};

}  // namespace ui
}  // namespace gx
