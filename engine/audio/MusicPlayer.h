#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace gx::experimental {
class AudioDecoder;
}

namespace GxAudio {

// Plays one long file: a decoder feeds a small queue of OpenAL buffers from a
// thread of its own. Play, pause, stop (keeps the position), current time, volume and
// a loop count (-1 forever); the finished callback runs on the engine thread.
// Needs the shared OpenAL context to be held while it lives.
class MusicPlayer {
 public:
  using FinishCallback = std::function<void(bool successfully)>;

  static constexpr int kQueueBuffers = 4;
  static constexpr int kBufferMillis = 100;

  MusicPlayer();
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // False when the file does not decode.
  bool open(const std::string& path);
  bool prepareToPlay();
  bool play();
  void pause();
  void stop();
  bool isPlaying() const;

  double currentTime() const;
  void setCurrentTime(double seconds);
  double duration() const;
  float volume() const;
  void setVolume(float volume);
  long long numberOfLoops() const;
  void setNumberOfLoops(long long loops);
  void setFinishCallback(FinishCallback callback);

 private:
  struct Queued {
    unsigned int buffer;
    long startFrame;
    long frames;
  };
  void streamLoop();
  // Decodes into `buffer` and queues it; false at the end of the file (no loops left).
  bool queueBufferLocked(unsigned int buffer);
  void unqueueAllLocked();
  void seekLocked(long frame);
  void finishLocked();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool exit_ = false;
  std::unique_ptr<gx::experimental::AudioDecoder> decoder_;
  unsigned int source_ = 0;
  unsigned int buffers_[kQueueBuffers] = {0, 0, 0, 0};
  std::deque<unsigned int> freeBuffers_;
  std::deque<Queued> queued_;
  long decodeFrame_ = 0;  // next frame the decoder gives
  long restFrame_ = 0;    // position while nothing is queued
  bool prepared_ = false;
  bool playing_ = false;
  bool atEnd_ = false;
  long long loopsDone_ = 0;
  long long numberOfLoops_ = 0;
  float volume_ = 1.0f;
  FinishCallback finishCallback_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace GxAudio
