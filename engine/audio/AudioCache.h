#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gx::experimental {

class AudioDecoder;

// What the audio engine knows of one sound file: its PCM format, length and either
// the whole sound in one OpenAL buffer (short files) or the first three 0.1 s stream
// buffers (long files, which the player streams). Filled by readDataTask on a pool
// thread; play callbacks run as soon as the data is playable (on that thread), load
// callbacks on the engine thread with the result.
class AudioCache {
 public:
  enum class State { INITIAL = 0, LOADING = 1, READY = 2, FAILED = 3 };

  static constexpr uint32_t kMaxHeldWholeBytes = 1048576;
  static constexpr int kStreamBufferCount = 3;
  static constexpr float kStreamBufferSeconds = 0.1f;
  static constexpr unsigned int kInvalidBuffer = 0xFFFFFFFF;

  // Shared with the queued task and posted functions so that they can tell, after
  // the cache is gone, that it is gone. The queued task holds a ticket whose end
  // (run or dropped unrun) releases the destructor's wait.
  struct SharedFlags {
    std::atomic<bool> destroyed{false};
    std::atomic<bool> skipReadTask{false};
  };

  AudioCache();
  ~AudioCache();
  AudioCache(const AudioCache&) = delete;
  AudioCache& operator=(const AudioCache&) = delete;

  void readDataTask(unsigned int selfId);

  void addPlayCallback(const std::function<void()>& callback);
  void addLoadCallback(const std::function<void(bool)>& callback);

  // A function for the pool that decodes this cache unless it was destroyed first.
  std::function<void()> makeReadTask();

  State getState() const { return state_.load(std::memory_order_acquire); }
  bool isLoadingFinished() const { return loadingFinished_.load(std::memory_order_acquire); }
  const std::shared_ptr<SharedFlags>& sharedFlags() const { return flags_; }
  bool isDestroyed() const { return flags_->destroyed.load(); }

  void setFullPath(const std::string& path) { fileFullPath_ = path; }
  const std::string& getFullPath() const { return fileFullPath_; }
  unsigned int getId() const { return id_; }

  // Valid once the cache is READY.
  int getFormat() const { return format_; }
  int getSampleRate() const { return sampleRate_; }
  float getDuration() const { return duration_; }
  uint32_t getTotalFrames() const { return totalFrames_; }
  uint32_t getFramesRead() const { return framesRead_; }
  unsigned int getALBufferId() const { return alBufferId_; }
  uint32_t getQueueBufferFrames() const { return queBufferFrames_; }
  const char* getQueueBuffer(int index) const { return queBuffers_[index]; }
  int getQueueBufferBytes(int index) const { return queBufferBytes_[index]; }

 private:
  void invokingPlayCallbacks();
  void invokingLoadCallbacks();
  bool decodeWhole(AudioDecoder& decoder, uint32_t bytesPerFrame);
  bool decodeStreamHead(AudioDecoder& decoder, uint32_t bytesPerFrame);

  int format_ = -1;
  int sampleRate_ = 0;
  float duration_ = 0.0f;
  uint32_t totalFrames_ = 0;
  uint32_t framesRead_ = 0;
  unsigned int alBufferId_ = kInvalidBuffer;
  char* queBuffers_[kStreamBufferCount] = {nullptr, nullptr, nullptr};
  int queBufferBytes_[kStreamBufferCount] = {0, 0, 0};
  uint32_t queBufferFrames_ = 0;

  std::mutex playCallbackMutex_;
  std::vector<std::function<void()>> playCallbacks_;
  std::vector<std::function<void(bool)>> loadCallbacks_;  // engine thread only

  std::mutex readDataTaskMutex_;
  std::atomic<State> state_{State::INITIAL};
  std::shared_ptr<SharedFlags> flags_;
  std::string fileFullPath_;
  unsigned int id_;
  std::atomic<bool> loadingFinished_{false};
};

}  // namespace gx::experimental
