#pragma once
// A movie's sound on the audio engine's OpenAL device: one streaming source fed
// from the decoder's sound queue, whose position is the movie's clock while it
// plays. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace gx {
namespace ui {

class SoundChunkQueue;

class MovieSoundOutput {
 public:
  // Null when there is no device to play on.
  static std::unique_ptr<MovieSoundOutput> create(int rate, int channels);
  ~MovieSoundOutput();
  MovieSoundOutput(const MovieSoundOutput&) = delete;
  MovieSoundOutput& operator=(const MovieSoundOutput&) = delete;

  // Every frame: takes back what was played, queues what the decoder made and,
  // while `playing`, keeps the source playing. Starting afresh, sound that ends
  // before `clock` is passed over so it starts in step with the pictures.
  void feed(SoundChunkQueue& queue, double clock, bool playing);
  void pause();
  // Drops everything queued (a seek or a stop).
  void flush();
  // The source is playing queued sound.
  bool running() const;
  // The time of the sample being heard.
  double position() const;
  // Nothing is queued on the source.
  bool drained() const { return queued_.empty(); }

 private:
  MovieSoundOutput(int rate, int channels);
  void reclaim();

  struct Queued {
    unsigned int buffer;
    double pts;
    double end;
  };
  int rate_;
  int channels_;
  unsigned int source_ = 0;
  std::vector<unsigned int> free_;
  std::deque<Queued> queued_;
  std::vector<int16_t> staging_;
  double lastEnd_ = 0;
};

}  // namespace ui
}  // namespace gx
