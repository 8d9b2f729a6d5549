#pragma once
// A movie's pictures decoded on a thread of their own: the reader hands over the
// video stream's packets (up to a bound ahead), this thread decodes them and
// converts to RGBA what may still be shown, so reading and the sound never wait
// behind a slow picture. A picture that is past on the playing clock by the
// time its conversion would end is held instead of converted: a newer one
// supersedes it, or it is shown when nothing was shown for a while (or at the end).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct AVCodecContext;
struct AVPacket;

namespace gx {
namespace ui {

class VideoFrameQueue;

// What the main thread tells the picture thread: the playing time and the size
// pictures are drawn at.
struct MoviePictureTargets {
  std::atomic<double> clock{0};
  std::atomic<int> drawnWidth{0};
  std::atomic<int> drawnHeight{0};
  std::atomic<bool> keepAspect{true};
};

class MoviePictureDecoder {
 public:
  struct Stream {
    AVCodecContext* codec = nullptr;  // opened; owned from here on
    double timeBase = 0;              // seconds per time-stamp unit
    double origin = 0;                // the movie's start, in seconds
    double frameDuration = 1.0 / 30;
  };
  struct Reports {
    std::function<void(const std::string&)> failed;  // the thread stops after it
    std::function<void(uint64_t generation)> ended;  // every picture of the generation is out
  };

  // Starts the thread. The queue and the targets must outlive the decoder.
  MoviePictureDecoder(Stream stream, VideoFrameQueue& pictures, const MoviePictureTargets& targets, Reports reports);
  // Stops the thread, waits for it and frees the codec.
  ~MoviePictureDecoder();
  MoviePictureDecoder(const MoviePictureDecoder&) = delete;
  MoviePictureDecoder& operator=(const MoviePictureDecoder&) = delete;

  // The reader's side. Room for one more packet within the read-ahead bound.
  bool hasRoom() const;
  void waitForRoom(std::chrono::milliseconds timeout);
  // Takes the packet's reference.
  void push(AVPacket* packet);
  // After a seek: what is queued goes, and decoding starts afresh in the
  // generation; what ends before `skipUntil` is not shown (unless nothing else is).
  void restart(uint64_t generation, double skipUntil);
  // The generation's last packet was pushed.
  void finish();

  // Each picture takes at least this long to decode, and to convert: a machine
  // that cannot keep up.
  static void setPictureDelay(double seconds);
  static void setConversionDelay(double seconds);

 private:
  // What the reader queues: a packet, a new start after a seek, or the end.
  struct Item {
    enum class Kind { Packet, Restart, End } kind = Kind::Packet;
    AVPacket* packet = nullptr;
    uint64_t generation = 0;
    double skipUntil = -1;
  };
  struct Work;
  void run();
  void take(Item& item);
  void decode(const AVPacket* packet);
  void end();
  bool takePicture();
  bool handOver(void* frame, double pts, double duration);
  bool handOverHeld();
  // A late picture held: shown when nothing was shown for a while.
  void showLateIfDue();
  void fail(const std::string& why);

  VideoFrameQueue& pictures_;
  const MoviePictureTargets& targets_;
  Reports reports_;
  size_t packetBound_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable room_;
  std::deque<Item> queue_;
  size_t packets_ = 0;
  size_t bytes_ = 0;
  bool stop_ = false;

  std::unique_ptr<Work> work_;  // the thread's own
  std::thread thread_;
};

}  // namespace ui
}  // namespace gx
