#pragma once
// A movie decoded on a reading thread of its own (MovieReader), which fills the
// bounded queues with pictures and sound. Nothing here blocks the main thread:
// a blocking open or read gives up when the decoder is stopped or its time-out
// passes, and the decoder's end waits for the thread only within a bound. A
// thread still inside a call that checks nothing (a host name's lookup) is left
// to end on its own: it holds only the reader and the queues it shares with
// it, and what it makes after the end goes nowhere.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "ui/platform/MovieReader.h"

namespace gx {
namespace ui {

class SoundChunkQueue;
class VideoFrameQueue;

class MovieDecoder {
 public:
  static constexpr int kMaxSide = MovieReader::kMaxSide;
  // The longest the end waits for the reading thread.
  static constexpr std::chrono::milliseconds kMostEndWait{50};

  using Settings = MovieReader::Settings;
  using Info = MovieReader::Info;

  // Starts the thread, which shares the queues.
  MovieDecoder(Settings settings, std::shared_ptr<VideoFrameQueue> pictures, std::shared_ptr<SoundChunkQueue> sound);
  // Stops the thread and waits for it, at most kMostEndWait; then leaves it.
  ~MovieDecoder();
  MovieDecoder(const MovieDecoder&) = delete;
  MovieDecoder& operator=(const MovieDecoder&) = delete;

  // Main thread. A seek restarts decoding at the key frame at or before `seconds`
  // and decodes forward to it; the caller has moved the queues to `generation`.
  void seek(double seconds, uint64_t generation) { reader_->seek(seconds, generation); }
  // The size pictures are drawn at, in pixels: larger pictures are scaled down to it.
  void setDrawnSize(int width, int height, bool keepAspect) { reader_->setDrawnSize(width, height, keepAspect); }
  // The playing time, and whether it moves on by itself (playing in real time):
  // pictures that cannot be shown by their time are not decoded or converted.
  void setClock(double seconds, bool running) { reader_->setClock(seconds, running); }
  // The sound has nowhere to go: stop decoding it.
  void dropSound() { reader_->dropSound(); }

  // Any thread.
  bool opened(Info* info) const { return reader_->opened(info); }
  bool failed(std::string* why) const { return reader_->failed(why); }
  // Decoding of the generation reached the end of the movie; `picturesEnd`, if
  // given, is where the last picture ends (shown or not; -infinity when unknown).
  bool ended(uint64_t generation, double* picturesEnd = nullptr) const {
    return reader_->ended(generation, picturesEnd);
  }
  // Sound for the time may still come in the generation: the movie has sound
  // and reading has not gone well past the time (or the end) without bringing it.
  bool soundMayCome(uint64_t generation, double seconds) const { return reader_->soundMayCome(generation, seconds); }
  // What became of the pictures so far.
  MoviePictureCounts pictureCounts() const { return reader_->pictureCounts(); }

  // Decoder threads per stream (0: libavcodec's choice); for players made after the call.
  static void setThreadCount(int count) { MovieReader::setThreadCount(count); }
  // Seconds a blocking network open or read may take.
  static void setTimeout(double seconds) { MovieReader::setTimeout(seconds); }
  // Each picture takes at least this long to decode, and to convert: a machine
  // that cannot keep up.
  static void setPictureDelay(double seconds) { MoviePictureDecoder::setPictureDelay(seconds); }
  static void setConversionDelay(double seconds) { MoviePictureDecoder::setConversionDelay(seconds); }
  // Off: pictures are decoded however late, and sound waits behind the
  // pictures' read-ahead (for measuring what dropping saves).
  static void setDropping(bool on) { MoviePictureDecoder::setDropping(on); }
  // Reading threads left by their decoders that have not ended yet.
  static int leftRunning();

 private:
  struct Ending;
  std::shared_ptr<MovieReader> reader_;
  std::shared_ptr<Ending> ending_;
  std::thread thread_;
};

}  // namespace ui
}  // namespace gx
