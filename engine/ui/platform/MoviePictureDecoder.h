#pragma once
// A movie's pictures decoded on a thread of their own: the reader hands over the
// video stream's packets (MoviePacketQueue), this thread decodes them and
// converts to RGBA the pictures that can still be shown, so reading and the
// sound never wait behind a slow picture. Behind the playing clock it drops
// work: late packets of non-reference frames are discarded by the decoder,
// everything up to a key frame due by then goes, and a picture whose time has
// passed is not converted while the one shown is recent. With no key frame to go
// on from, the reference frames are decoded and the nearest picture shown.
// Caught up, it decodes everything.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "ui/platform/MoviePacketQueue.h"

struct AVCodecContext;
struct AVPacket;

namespace gx {
namespace ui {

class VideoFrameQueue;

// What the main thread tells the picture thread: the playing time, whether it
// moves on by itself, and the size pictures are drawn at.
class MoviePictureTargets {
 public:
  // Set each frame; a running clock moves on in real time until the next.
  void setClock(double seconds, bool running);
  // Where the clock is now.
  double clock() const;
  bool running() const;

  std::atomic<int> drawnWidth{0};
  std::atomic<int> drawnHeight{0};
  std::atomic<bool> keepAspect{true};

 private:
  mutable std::mutex mutex_;
  double clock_ = 0;
  bool running_ = false;
  std::chrono::steady_clock::time_point setAt_;
};

// What became of a movie's pictures, since it was opened.
struct MoviePictureCounts {
  long decoded = 0;    // came out of the decoder
  long converted = 0;  // handed on to be shown
  long late = 0;       // decoded after their time had passed: not converted
  long skipping = 0;   // packets decoded while non-reference frames were discarded
  long dropped = 0;    // packets let go without decoding
};
struct MoviePictureTally {
  std::atomic<long> decoded{0}, converted{0}, late{0}, skipping{0}, dropped{0};
  MoviePictureCounts counts() const;
};

class MoviePictureDecoder {
 public:
  struct Stream {
    AVCodecContext* codec = nullptr;  // opened; owned from here on
    MoviePacketTimes times;
  };
  struct Reports {
    std::function<void(const std::string&)> failed;  // the thread stops after it
    std::function<void(uint64_t generation)> ended;  // every picture of the generation is out
  };

  // Starts the thread. The queue, the targets and the tally must outlive the decoder.
  MoviePictureDecoder(Stream stream, VideoFrameQueue& pictures, const MoviePictureTargets& targets,
                      MoviePictureTally& tally, Reports reports);
  // Stops the thread, waits for it and frees the codec.
  ~MoviePictureDecoder();
  MoviePictureDecoder(const MoviePictureDecoder&) = delete;
  MoviePictureDecoder& operator=(const MoviePictureDecoder&) = delete;

  // The reader's side: the packets' queue.
  MoviePacketQueue& packets() { return packets_; }

  // Each picture takes at least this long to decode, and to convert: a machine
  // that cannot keep up.
  static void setPictureDelay(double seconds);
  static void setConversionDelay(double seconds);
  // Off: every packet is decoded however late (for measuring what dropping saves).
  static void setDropping(bool on);
  static bool dropping();

 private:
  struct Work;
  void run();
  void take(MoviePacketQueue::Item& item);
  // False when the packet was let go instead.
  bool prepare(const MoviePacketQueue::Item& item);
  void decode(const AVPacket* packet);
  void end();
  bool takePicture();
  bool handOver(void* frame, double pts, double duration);
  void fail(const std::string& why);

  VideoFrameQueue& pictures_;
  const MoviePictureTargets& targets_;
  MoviePictureTally& tally_;
  Reports reports_;
  MoviePacketQueue packets_;
  std::unique_ptr<Work> work_;  // the thread's own
  std::thread thread_;
};

}  // namespace ui
}  // namespace gx
