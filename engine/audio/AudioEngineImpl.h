#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/Ref.h"

namespace gx {
class Scheduler;
}

namespace gx::experimental {

class AudioCache;
class AudioPlayer;
class AudioEngineSessionHandler;

// The OpenAL half of the audio engine: the shared device and context, 24 sources,
// one cache per file and one player per id. Finished instances are found by a
// 0.05 s poll on the engine thread that runs only while players exist.
class AudioEngineImpl : public Ref {
 public:
  static constexpr int kMaxSources = 24;

  AudioEngineImpl();
  ~AudioEngineImpl() override;

  bool init();
  int play2d(const std::string& filePath, bool loop, float volume);
  AudioCache* preload(const std::string& filePath, std::function<void(bool)> callback);
  void setVolume(int audioID, float volume);
  void setLoop(int audioID, bool loop);
  bool pause(int audioID);
  bool resume(int audioID);
  void stop(int audioID);
  void stopAll();
  float getDuration(int audioID);
  float getCurrentTime(int audioID);
  bool setCurrentTime(int audioID, float time);
  void setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback);
  void uncache(const std::string& filePath);
  void uncacheAll();
  void pollPlayers(float dt);

  // The source lent to the id's player; 0 when the id has no player.
  unsigned int getSource(int audioID) const;
  // Sources not lent to a player.
  size_t getFreeSourceCount() const { return unusedSourcesPool_.size(); }
  bool isPolling() const { return !lazyInitLoop_; }
  // Wakes the refill threads of the streaming players on the source.
  void wakeStreamingPlayers(unsigned int source);

 private:
  void play2dOnCacheReady(AudioCache* cache, int audioID);
  AudioPlayer* findPlayer(int audioID) const;

  unsigned int alSources_[kMaxSources] = {};
  std::list<unsigned int> unusedSourcesPool_;
  std::unordered_map<std::string, std::unique_ptr<AudioCache>> audioCaches_;
  std::unordered_map<int, AudioPlayer*> audioPlayers_;
  std::mutex threadMutex_;
  bool lazyInitLoop_ = true;
  int currentAudioID_ = 0;
  Scheduler* scheduler_ = nullptr;
  bool holdsContext_ = false;
  AudioEngineSessionHandler* sessionHandler_ = nullptr;
};

}  // namespace gx::experimental
