#pragma once
// Opens a movie with libavformat on a reading thread of its own, which decodes
// the best audio stream into 16-bit sound as it reads and hands the best video
// stream's packets, read ahead, to a picture thread (MoviePictureDecoder) that
// makes RGBA pictures; both go out through the bounded queues. Sound never
// waits behind a picture: while it needs reading, the reader goes on past the
// pictures' read-ahead. Nothing here blocks the main thread: a blocking open
// or read gives up when the decoder is stopped or its time-out passes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "ui/platform/MovieAddress.h"
#include "ui/platform/MoviePictureDecoder.h"

namespace gx {
namespace ui {

class SoundChunkQueue;
class VideoFrameQueue;

class MovieDecoder {
 public:
  // Larger pictures are refused.
  static constexpr int kMaxSide = 8192;

  struct Settings {
    MovieAddress address;
    std::string caFile;  // https: the authorities to trust; empty: the system's
    bool wantSound = true;
    // Pictures larger than this are scaled down until the drawn size is known (0: no cap).
    int maxWidth = 0;
    int maxHeight = 0;
  };
  struct Info {
    int width = 0;
    int height = 0;
    double duration = 0;  // 0 when unknown
    bool hasSound = false;
    int rate = 0;
    int channels = 0;
  };

  // Starts the thread. The queues must outlive the decoder.
  MovieDecoder(Settings settings, VideoFrameQueue& pictures, SoundChunkQueue& sound);
  // Stops the thread and waits for it.
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  // Main thread. A seek restarts decoding at the key frame at or before `seconds`
  // and decodes forward to it; the caller has moved the queues to `generation`.
  void seek(double seconds, uint64_t generation);
  // The size pictures are drawn at, in pixels: larger pictures are scaled down to it.
  void setDrawnSize(int width, int height, bool keepAspect);
  // The playing time, and whether it moves on by itself (playing in real time):
  // pictures that cannot be shown by their time are not decoded or converted.
  void setClock(double seconds, bool running) { targets_.setClock(seconds, running); }
  // The sound has nowhere to go: stop decoding it.
  void dropSound() { soundWanted_.store(false); }

  // Any thread.
  bool opened(Info* info) const;
  bool failed(std::string* why) const;
  // Decoding of the generation reached the end of the movie; `picturesEnd`, if
  // given, is where the last picture ends (shown or not; -infinity when unknown).
  bool ended(uint64_t generation, double* picturesEnd = nullptr) const;
  // Sound for the time may still come in the generation: the movie has sound
  // and reading has not gone well past the time (or the end) without bringing it.
  bool soundMayCome(uint64_t generation, double seconds) const;
  // What became of the pictures so far.
  MoviePictureCounts pictureCounts() const { return tally_.counts(); }

  // Decoder threads per stream (0: libavcodec's choice); for players made after the call.
  static void setThreadCount(int count);
  // Seconds a blocking network open or read may take.
  static void setTimeout(double seconds);
  // Each picture takes at least this long to decode, and to convert: a machine
  // that cannot keep up.
  static void setPictureDelay(double seconds);
  static void setConversionDelay(double seconds);
  // Off: pictures are decoded however late, and sound waits behind the
  // pictures' read-ahead (for measuring what dropping saves).
  static void setDropping(bool on);

 private:
  struct Work;
  void run();
  bool open(Work& work);
  bool openPictures(Work& work, const void* stream);
  void seekTo(Work& work, double seconds);
  // One step of the reading loop; false when nothing could move on.
  bool step(Work& work);
  bool readPacket(Work& work);
  // The sound's queue has room and reading has not gone well past the last sound read.
  bool soundNeedsReading(const Work& work) const;
  // The sound decoder's rest comes out and the picture thread is told the end.
  void finishReading(Work& work);
  void decodeSound(Work& work, const void* packet);
  bool offerSound(Work& work);
  void noteRead(Work& work, double seconds);
  void fail(const std::string& why);
  // Why opening or reading ended with `result`, as the log tells it.
  std::string whyNotRead(const Work& work, int result);
  void armDeadline(bool on);
  static int interrupted(void* work);

  Settings settings_;
  VideoFrameQueue& pictures_;
  SoundChunkQueue& sound_;
  MoviePictureTargets targets_;
  MoviePictureTally tally_;

  std::atomic<bool> stop_{false};
  std::atomic<bool> soundWanted_{true};
  std::atomic<int64_t> deadline_{0};  // steady-clock nanoseconds; 0: none
  std::atomic<bool> timedOut_{false};

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool seekPending_ = false;
  double seekTarget_ = 0;
  uint64_t seekGeneration_ = 0;
  bool opened_ = false;
  Info info_;
  std::string failure_;
  // Per generation: where reading got, and which parts reached the end.
  uint64_t readGeneration_ = 0;
  double readTo_ = 0;
  bool hasSound_ = false;
  bool soundEnded_ = false;
  bool picturesEnded_ = false;
  uint64_t picturesEndedGeneration_ = 0;
  double picturesEnd_ = 0;

  std::thread thread_;
};

}  // namespace ui
}  // namespace gx
