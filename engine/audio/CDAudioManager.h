/*
 * Declares the manager that ties background music, sound effects and the audio session together,
 * with the constants that steer it. Callers normally reach it through the static functions, which
 * create, find and end one shared object. Mute and enable requests go on to the effects engine and
 * both channels, while the mode decides whether music may start at all. Session and application
 * events arrive through observers that the manager registers for itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "audio/CDAudioInterrupt.h"
#include "audio/CDLongAudioSource.h"

namespace GxAudio {

class CDSoundEngine;

// Each value selects a session category and whether background music may play; setMode() treats an
// unknown value like mode 2.
enum CDAudioManagerMode {
  kAMM_FxOnly = 0,
  kAMM_FxPlusMusic = 1,
  kAMM_FxPlusMusicIfNoOtherAudio = 2,
  kAMM_MediaPlayback = 3,
  kAMM_PlayAndRecord = 4,
};

// What happens to both channels on resigning: nothing, pause the playing ones and resume them on
// return, or stop them for good.
enum CDResignBehavior { kAMRBDoNothing = 0, kAMRBStopPlay = 1, kAMRBStop = 2 };

enum CDAudioManagerState { kAMStateUninitialised = 0, kAMStateInitialising = 1, kAMStateInitialised = 2 };

// The values index channels_, so they must stay 0 and 1.
enum CDAudioSourceChannel { kASC_Left = 0, kASC_Right = 1 };

// Background music on two long-source channels, the effects engine, and the audio
// session: category from the mode, interruptions, and (when asked) the application
// resigning and coming back.
class CDAudioManager : public CDAudioInterruptTarget, public CDLongAudioSourceDelegate {
 public:
  static constexpr const char* kInitialisedNotification = "kCDN_AudioManagerInitialised";
  static constexpr int kActivationRetries = 10;
  // With 10 retries this adds up to 5 seconds of waiting at most.
  static constexpr double kActivationRetrySeconds = 0.5;

  static CDAudioManager* sharedManager();
  // The manager when one exists (never creates one).
  static CDAudioManager* existingManager();
  static int sharedManagerState();
  static void configure(int mode);
  // Creates the manager on a thread of its own (only from the uninitialised state).
  static void initAsynchronously(int mode);
  static void end();
  // How the manager waits between activation retries (tests make it instant).
  static void setSleepFunction(std::function<void(double seconds)> sleep);

  explicit CDAudioManager(int mode);
  // Defined in the .cpp, where CDSoundEngine is a complete type, as deleting through the
  // unique_ptr requires.
  ~CDAudioManager() override;
  CDAudioManager(const CDAudioManager&) = delete;
  CDAudioManager& operator=(const CDAudioManager&) = delete;

  void setMode(int mode);
  int mode() const { return mode_; }
  bool isOtherAudioPlaying() const;
  bool isDeviceMuted() const;
  bool audioSessionSetActive(bool active);
  bool audioSessionSetCategory(const std::string& category);

  CDLongAudioSource* audioSourceForChannel(int channel);
  CDLongAudioSource* audioSourceLoad(const std::string& filePath, int channel);

  void preloadBackgroundMusic(const std::string& filePath);
  void playBackgroundMusic(const std::string& filePath, bool loop);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  void setBackgroundMusicCompletionListener(std::function<void()> listener);

  bool mute() const override { return mute_; }
  void setMute(bool mute) override;
  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override;

  void setResignBehavior(int behavior, bool autoHandle);
  void applicationWillResignActive();
  void applicationDidBecomeActive();
  void applicationWillTerminate();

  void audioSessionInterrupted();
  void audioSessionResumed();
  void badAlContextHandler();

  CDSoundEngine* soundEngine() const { return soundEngine_.get(); }
  // Background music is simply whatever the left channel holds, so loading another file there
  // replaces it.
  CDLongAudioSource* backgroundMusic() const { return channels_[kASC_Left].get(); }
  bool willPlayBackgroundMusic() const { return willPlayBackgroundMusic_; }
  const std::string& audioSessionCategory() const { return audioSessionCategory_; }

  void cdAudioSourceDidFinishPlaying(CDLongAudioSource* source) override;

 private:
  void handleInterruption(int type);

  std::unique_ptr<CDSoundEngine> soundEngine_;
  std::unique_ptr<CDLongAudioSource> channels_[2];
  // The category chosen by the last setMode(), not the ambient one set while the application is
  // away.
  std::string audioSessionCategory_;
  int mode_ = kAMM_FxPlusMusicIfNoOtherAudio;
  std::function<void()> completionListener_;
  // Worked out by setMode(); while false, playBackgroundMusic() still loads the file but does not
  // call play().
  bool willPlayBackgroundMusic_ = false;
  bool mute_ = false;
  // Set on resigning and required on return, so a lone "became active" event changes nothing.
  bool resigned_ = false;
  // Set from the start of an interruption until audioSessionResumed() begins its work.
  bool interrupted_ = false;
  bool audioSessionActive_ = false;
  bool enabled_ = true;
  bool observingAppEvents_ = false;
  int resignBehavior_ = kAMRBDoNothing;
  int sessionObserver_ = 0;
  // Stays 0 until setResignBehavior() registers for application events; the destructor removes the
  // observer only when it is not 0.
  int appObserver_ = 0;
  int badContextObserver_ = 0;
};

}  // namespace GxAudio
