#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <atomic>
#include <utility>
#include <vector>

#include "audio/CDAudioInterrupt.h"

namespace GxAudio {

class CDSoundSource;

struct CDBufferLoadRequest {
  CDBufferLoadRequest(int id, std::string path) : soundId(id), filePath(std::move(path)) {}
  int soundId;
  std::string filePath;
};

// Short sounds on OpenAL: a growable table of buffers addressed by sound id, up to
// 32 sources split into groups, and a rotating choice of source within a group.
// It plays through the process's shared OpenAL context and gives its share back
// when destroyed.
class CDSoundEngine : public CDAudioInterruptTarget {
 public:
  static constexpr int kInitialBufferTotal = 64;
  static constexpr int kBufferIncrement = 16;
  static constexpr int kMaxSources = 32;
  static constexpr int kDefaultMixerRate = 44100;
  static constexpr unsigned int kSoundIdRefused = 0xFEEDBAB;
  static constexpr unsigned int kSoundIdNoSource = 0xFEEDFAC;
  static constexpr const char* kBadAlContextNotification = "kCDN_BadAlContext";
  static constexpr const char* kAsynchLoadCompleteNotification = "kCDN_AsynchLoadComplete";

  enum BufferState { kBufferEmpty = 0, kBufferLoaded = 1, kBufferFailed = 2 };

  // Rate for the next OpenAL start (when the shared context gets made).
  static void setMixerSampleRate(int rate);

  CDSoundEngine();
  ~CDSoundEngine() override;
  CDSoundEngine(const CDSoundEngine&) = delete;
  CDSoundEngine& operator=(const CDSoundEngine&) = delete;

  // Group sizes in order; false (groups unchanged) when they need more sources
  // than were generated.
  bool defineSourceGroups(const std::vector<int>& totals);

  // The playing source's name, or kSoundIdRefused / kSoundIdNoSource.
  unsigned int playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop);
  // A source of the caller's own, locked against the groups; null when none is free.
  std::unique_ptr<CDSoundSource> soundSourceForSound(int soundId, int sourceGroupId);

  void stopSourceGroup(int sourceGroupId);
  void stopSound(unsigned int sourceName);
  void pauseSound(unsigned int sourceName);
  void resumeSound(unsigned int sourceName);
  void stopAllSounds();
  void pauseAllSounds();
  void resumeAllSounds();

  void setSourceGroupNonInterruptible(int sourceGroupId, bool nonInterruptible);
  // A disabled group refuses playback; disabling stops it.
  void setSourceGroupEnabled(int sourceGroupId, bool enabled);
  bool sourceGroupEnabled(int sourceGroupId) const;

  bool loadBuffer(int soundId, const std::string& filePath);
  bool loadBufferFromData(int soundId, const void* data, int format, int size, int frequency);
  bool unloadBuffer(int soundId);
  // Loads the requests in order on a thread of its own; progress goes 0 to 1 and
  // "kCDN_AsynchLoadComplete" is posted on the engine thread when all are done.
  void loadBuffersAsynchronously(std::vector<CDBufferLoadRequest> requests);
  float asynchLoadProgress() const { return asynchLoadProgress_.load(); }
  void setAsynchLoadProgress(float progress) { asynchLoadProgress_ = progress; }
  bool validateBufferId(int soundId) const;
  float bufferDurationInSeconds(int soundId) const;
  int bufferSizeInBytes(int soundId) const;
  int bufferFrequencyInHertz(int soundId) const;
  int bufferTotal() const { return static_cast<int>(buffers_.size()); }

  float masterGain() const;
  void setMasterGain(float gain);
  bool mute() const override { return mute_; }
  void setMute(bool mute) override;
  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override;

  int sourceGroupTotal() const { return static_cast<int>(sourceGroups_.size()); }
  int sourceTotal() const { return sourceTotal_; }
  bool functioning() const { return functioning_; }
  int lastErrorCode() const { return lastErrorCode_; }
  bool getGainWorks() const { return getGainWorks_; }
  void* openALContext() const;

  // Used by CDSoundSource.
  bool attachSourceToBuffer(CDSoundSource& source, int soundId);
  void soundSourcePreRelease(CDSoundSource& source);

 private:
  struct BufferEntry {
    unsigned int name = 0;
    int state = kBufferEmpty;
    int format = 0;
    int size = 0;
    int frequency = 0;
  };
  struct SourceEntry {
    bool usable = false;
    unsigned int name = 0;
    unsigned int attachedBuffer = 0;
  };
  struct SourceGroup {
    int startIndex = 0;
    int currentIndex = 0;
    bool disabled = false;
    bool nonInterruptible = false;
    std::vector<int> statuses;  // source index << 1, bit 0 = locked
  };

  void lazyInitOpenAL();
  bool initOpenAL();
  void generateBuffers(int startIndex, int endIndex);
  void generateSources();
  void testGetGain();
  void setUpSourceGroups(const std::vector<int>& totals);
  int sourceIndexForSourceGroup(int sourceGroupId);
  void lockSource(int sourceIndex, bool lock);
  bool isSourcePlaying(unsigned int sourceName) const;
  bool validGroup(int sourceGroupId) const;

  std::vector<BufferEntry> buffers_;
  std::vector<SourceEntry> sources_;
  std::vector<SourceGroup> sourceGroups_;
  // Buffer loads may run on the asynchronous loader: the table is read and grown under it.
  mutable std::recursive_mutex bufferLoadMutex_;
  std::thread asynchLoader_;
  std::atomic<float> asynchLoadProgress_{0.0f};
  bool holdsContext_ = false;
  float preMuteGain_ = 1.0f;
  bool mute_ = false;
  bool enabled_ = true;
  int lastErrorCode_ = 0;
  bool functioning_ = false;
  bool getGainWorks_ = false;
  int sourceTotal_ = 0;
};

// One source lent to a caller; gives its lock back when destroyed (destroy it before
// the engine).
class CDSoundSource : public CDAudioInterruptTarget {
 public:
  CDSoundSource(unsigned int sourceName, int sourceIndex, CDSoundEngine* engine);
  ~CDSoundSource() override;
  CDSoundSource(const CDSoundSource&) = delete;
  CDSoundSource& operator=(const CDSoundSource&) = delete;

  void setPitch(float pitch);
  void setGain(float gain);
  void setPan(float pan);
  void setLooping(bool looping);
  float pitch();
  float gain();
  float pan();
  bool looping();
  bool isPlaying();

  bool play();
  bool stop();
  bool pause();
  bool rewind();

  void setSoundId(int soundId);
  int soundId() const { return soundId_; }
  float durationInSeconds() const;

  bool mute() const override { return mute_; }
  void setMute(bool mute) override;
  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override;

  unsigned int sourceId() const { return sourceId_; }
  int sourceIndex() const { return sourceIndex_; }
  int lastError() const { return lastError_; }

 private:
  friend class CDSoundEngine;
  int lastError_ = 0;
  unsigned int sourceId_;
  int sourceIndex_;
  CDSoundEngine* engine_;
  int soundId_ = -1;
  float preMuteGain_ = 1.0f;
  bool enabled_ = true;
  bool mute_ = false;
};

}  // namespace GxAudio
