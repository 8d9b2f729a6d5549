#pragma once
// A movie's sound on the audio engine's OpenAL device: one streaming source fed
// from the decoder's sound queue by a refill thread of its own, so a slow frame
// on the main thread leaves no gap. The sound keeps a time line of its own: a
// gap between the decoder's chunks is filled with silence, so the source's
// position is the movie's clock while it plays. The controls are for the main
// thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/platform/VideoFrameQueue.h"

namespace gx {
namespace ui {

class MovieSoundOutput {
 public:
  // Null when there is no device to play on. The queue must outlive the output.
  static std::unique_ptr<MovieSoundOutput> create(int rate, int channels, SoundChunkQueue& queue);
  // Stops the refill thread and waits for it.
  ~MovieSoundOutput();
  MovieSoundOutput(const MovieSoundOutput&) = delete;
  MovieSoundOutput& operator=(const MovieSoundOutput&) = delete;

  // Every playing frame, with the movie's clock: the source is kept playing.
  // Starting afresh (or after running dry), sound before the clock is passed
  // over and sound after it waits behind silence, so it starts in step with the
  // pictures.
  void play(double clock);
  // Holds the source where it is; what it holds plays on at the next play.
  void pause();
  // Drops everything queued (a seek or a stop); the movie goes on from `clock`.
  void flush(double clock);
  // The source is playing queued sound.
  bool running() const;
  // The time of the sample being heard; where the sound stopped when it is not playing.
  double position() const;

  // Seconds of sound the source holds at most.
  static double queuedSeconds();

  // Tests: runs in each refill turn, under the output's lock, after the turn
  // looked at the source and before it queues (with the source's OpenAL name):
  // a test can let the source run out just there.
  void setBeforeQueueingForTesting(std::function<void(unsigned int source)> hook);

 private:
  MovieSoundOutput(int rate, int channels, SoundChunkQueue& queue);
  void run();
  // Under the mutex: takes back what was played, queues what the decoder made
  // and, while playing, restarts a source that ran dry.
  void refill();
  // Takes back the buffers the source has played, at most `most` of them.
  void reclaim(size_t most = SIZE_MAX);
  // Fills the staging buffer from the decoder's queue (and silence for gaps);
  // the time line moves on with it.
  void stage(bool starting);
  bool takeChunk();
  int sourceState() const;
  bool sourcePlaying() const;

  struct Queued {
    unsigned int buffer;
    double pts;
    double end;
  };
  const int rate_;
  const int channels_;
  SoundChunkQueue& queue_;
  unsigned int source_ = 0;

  mutable std::mutex mutex_;  // the source and everything below
  std::condition_variable wake_;
  std::vector<unsigned int> free_;
  std::deque<Queued> queued_;
  std::vector<int16_t> staging_;
  SoundChunk carry_;         // taken from the queue, not all staged yet
  bool carrying_ = false;
  double next_ = 0;          // the time of the next sample staged
  double lastEnd_ = 0;       // where the sound taken back ended
  double clock_ = 0;
  bool playing_ = false;
  bool woken_ = false;
  bool stop_ = false;
  std::function<void(unsigned int)> beforeQueueing_;
  std::thread thread_;
};

}  // namespace ui
}  // namespace gx
