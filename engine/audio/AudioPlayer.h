#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace gx::experimental {

class AudioCache;

// One playing instance: an OpenAL source lent by the engine, playing either the
// cache's whole buffer or, for long files, three 0.1 s buffers that a refill
// thread keeps rotating from a decoder of its own.
class AudioPlayer {
 public:
  using FinishCallback = std::function<void(int, const std::string&)>;

  static constexpr int kQueueBufferCount = 3;
  static constexpr int kRefillWaitMs = 75;

  AudioPlayer();
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  void setCache(AudioCache* cache) { audioCache_ = cache; }
  AudioCache* getCache() const { return audioCache_; }
  // May run on a pool thread or on the engine thread.
  bool play2d();
  void destroy();

  bool setLoop(bool loop);
  bool setTime(float seconds);
  float getTime() const { return currentTime_.load(); }
  void wakeupRotateThread();

  void setSource(unsigned int source) { alSource_ = source; }
  unsigned int getSource() const { return alSource_; }
  void setVolume(float volume) { volume_ = volume; }
  float getVolume() const { return volume_.load(); }
  void storeLoop(bool loop) { loop_ = loop; }
  bool getLoop() const { return loop_.load(); }
  void setFinishCallback(FinishCallback callback) { finishCallback_ = std::move(callback); }
  const FinishCallback& getFinishCallback() const { return finishCallback_; }

  bool isReady() const { return ready_.load(); }
  bool isStreaming() const { return streamingSource_.load(); }
  // While the refill thread runs, a stopped source has only run dry and is
  // started again: the sound has not finished.
  bool isRefilling() const { return streamingSource_.load() && !isRotateThreadExited_.load(); }
  bool isRemovedByEngine() const { return removeByAudioEngine_.load(); }
  void markRemovedByEngine() { removeByAudioEngine_ = true; }
  bool isDestroyed() const { return isDestroyed_.load(); }
  unsigned int getId() const { return id_; }

 private:
  void rotateBufferThread(int offsetFrame);
  bool failStart();

  AudioCache* audioCache_ = nullptr;
  std::atomic<float> volume_{1.0f};
  std::atomic<bool> loop_{false};
  FinishCallback finishCallback_;
  std::atomic<bool> isDestroyed_{false};
  std::atomic<bool> removeByAudioEngine_{false};
  std::atomic<bool> ready_{false};
  unsigned int alSource_ = 0;
  std::atomic<float> currentTime_{0.0f};
  std::atomic<bool> streamingSource_{false};
  unsigned int bufferIds_[kQueueBufferCount] = {0, 0, 0};
  std::thread* rotateBufferThread_ = nullptr;
  std::condition_variable sleepCondition_;
  std::mutex sleepMutex_;
  std::atomic<bool> timeDirty_{false};
  std::atomic<bool> isRotateThreadExited_{false};
  std::atomic<bool> needWakeupRotateThread_{false};
  std::mutex play2dMutex_;
  unsigned int id_;
};

}  // namespace gx::experimental
