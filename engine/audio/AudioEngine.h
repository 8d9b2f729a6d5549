#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace gx::experimental {

class AudioEngineImpl;
class AudioEngineThreadPool;

// Limits shared by a group of sounds: how many may play at once and how soon one
// may start after the previous one.
struct AudioProfile {
  std::string name;
  // 0: no limit.
  uint32_t maxInstances = 0;
  // Seconds between two starts; at or below 0.0001 there is no limit.
  double minDelay = 0.0;
};

// The engine's sound facade. Every playing instance is named by an audio id; the
// facade keeps the bookkeeping and hands the sound work to the one implementation,
// created on first use. Engine thread only.
class AudioEngine {
 public:
  enum class AudioState { ERROR = -1, INITIALIZING = 0, PLAYING = 1, PAUSED = 2 };

  static const int INVALID_AUDIO_ID;
  static const float TIME_UNKNOWN;

  static bool lazyInit();
  // Stops everything and destroys the worker pool and the implementation.
  static void end();

  static AudioProfile* getDefaultProfile();

  static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f,
                    const AudioProfile* profile = nullptr);

  static void setLoop(int audioID, bool loop);
  static bool isLoop(int audioID);
  static void setVolume(int audioID, float volume);
  static float getVolume(int audioID);
  static void pause(int audioID);
  static void pauseAll();
  static void resume(int audioID);
  static void resumeAll();
  static void stop(int audioID);
  static void stopAll();
  static bool setCurrentTime(int audioID, float sec);
  static float getCurrentTime(int audioID);
  static float getDuration(int audioID);
  static AudioState getState(int audioID);
  static void setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback);

  static int getMaxAudioInstance() { return static_cast<int>(maxInstances_); }
  static bool setMaxAudioInstance(int maxInstances);

  static void uncache(const std::string& filePath);
  static void uncacheAll();

  static AudioProfile* getProfile(int audioID);
  // Whether `profile` is one the engine holds now (the default one or a named one);
  // compares addresses only, so a pointer to a freed profile is safe to ask about.
  static bool ownsProfile(const AudioProfile* profile);
  static AudioProfile* getProfile(const std::string& profileName);

  static void preload(const std::string& filePath) { preload(filePath, nullptr); }
  static void preload(const std::string& filePath, std::function<void(bool isSuccess)> callback);

  static int getPlayingAudioCount();
  static void setEnabled(bool isEnabled);
  static bool isEnabled();

 protected:
  friend class AudioEngineImpl;

  static void queueTask(const std::function<void()>& task);
  static void removeInstance(int audioID);

  struct ProfileHelper {
    AudioProfile profile;  // first member: a pointer to the helper is one to its profile
    std::list<int> audioIDs;
    double lastPlayTime = 0.0;
  };

  struct AudioInfo {
    const std::string* filePath = nullptr;
    ProfileHelper* profileHelper = nullptr;
    float volume = 1.0f;
    bool loop = false;
    float duration = -1.0f;
    AudioState state = AudioState::INITIALIZING;
  };

  static std::unordered_map<int, AudioInfo> audioIDInfoMap_;
  static std::unordered_map<std::string, std::list<int>> audioPathIDMap_;
  static std::unordered_map<std::string, ProfileHelper> audioPathProfileHelperMap_;
  static unsigned int maxInstances_;
  static ProfileHelper* defaultProfileHelper_;
  static AudioEngineImpl* audioEngineImpl_;
  static AudioEngineThreadPool* threadPool_;
  static bool isEnabled_;
};

}  // namespace gx::experimental
