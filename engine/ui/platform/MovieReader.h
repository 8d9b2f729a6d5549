#pragma once
// A movie's reading, run by MovieDecoder's thread: opens the movie with
// libavformat, decodes the best audio stream into 16-bit sound as it reads and
// hands the best video stream's packets, read ahead, to a picture thread
// (MoviePictureDecoder) that makes RGBA pictures; both go out through the
// bounded queues. Sound never waits behind a picture: while it needs reading,
// the reader goes on past the pictures' read-ahead. A blocking open or read
// gives up when the reader is stopped or its time-out passes. Everything it
// touches is its own or shared with it (the queues), so its thread may go on
// after the decoder is gone.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "ui/platform/MovieAddress.h"
#include "ui/platform/MoviePictureDecoder.h"

namespace gx {
namespace ui {

class SoundChunkQueue;
class VideoFrameQueue;

class MovieReader {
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

  MovieReader(Settings settings, std::shared_ptr<VideoFrameQueue> pictures, std::shared_ptr<SoundChunkQueue> sound);
  MovieReader(const MovieReader&) = delete;
  MovieReader& operator=(const MovieReader&) = delete;

  // The reading thread: opens the movie and reads it until stopped or failed.
  void run();
  // Any thread: the queues close and reading ends at its next check.
  void stop();

  // Main thread; see MovieDecoder.
  void seek(double seconds, uint64_t generation);
  void setDrawnSize(int width, int height, bool keepAspect);
  void setClock(double seconds, bool running) { targets_.setClock(seconds, running); }
  void dropSound() { soundWanted_.store(false); }

  // Any thread.
  bool opened(Info* info) const;
  bool failed(std::string* why) const;
  bool ended(uint64_t generation, double* picturesEnd) const;
  bool soundMayCome(uint64_t generation, double seconds) const;
  MoviePictureCounts pictureCounts() const { return tally_.counts(); }

  static void setThreadCount(int count);
  static void setTimeout(double seconds);

 private:
  struct Work;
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
  std::shared_ptr<VideoFrameQueue> pictures_;
  std::shared_ptr<SoundChunkQueue> sound_;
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
};

}  // namespace ui
}  // namespace gx
