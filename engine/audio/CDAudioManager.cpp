/*
 * Creates and ends the shared audio manager, and turns audio session events into actions on the
 * effects engine and two long-source channels. The life cycle functions work under one lock on
 * file-level state, so creation may happen on the caller's thread or on a start-up thread,
 * whichever gets there first. The mode settles the session category and whether background music
 * may start, and is worked out again when the application comes back. The handlers work in pairs:
 * coming back does nothing without an earlier resign, and resuming does nothing without an earlier
 * interruption.
 */
#include "audio/CDAudioManager.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <mutex>
#include <utility>

#include "audio/AudioLog.h"
#include "audio/CDSoundEngine.h"
#include "audio/CDSoundFile.h"
#include "audio/MusicPlayer.h"
#include "platform/host/AudioSession.h"

namespace GxAudio {

namespace {

// Recursive because these functions nest on one thread: initAsynchronously() calls configure()
// with the lock held, and sharedManager() posts its notification under it. As a function static it
// is built on first use, even during static initialisation.
std::recursive_mutex& cdManagerMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}
CDAudioManager* s_cdSharedManager = nullptr;
int s_cdConfiguredMode = kAMM_FxPlusMusicIfNoOtherAudio;
bool s_cdModeConfigured = false;
int s_cdManagerState = kAMStateUninitialised;
std::thread* s_cdInitThread = nullptr;

// Returned by reference so that setSleepFunction() can replace the stored function in place.
std::function<void(double)>& cdManagerSleep() {
  static std::function<void(double)> sleep = [](double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  };
  return sleep;
}

const char* const kCDCategoryAmbient = "ambient";
const char* const kCDCategorySoloAmbient = "solo ambient";
const char* const kCDCategoryPlayback = "playback";
const char* const kCDCategoryPlayAndRecord = "play and record";

}  // namespace

CDAudioManager* CDAudioManager::sharedManager() {
  std::lock_guard<std::recursive_mutex> lock(cdManagerMutex());
  if (!s_cdSharedManager) {
    // The configured mode counts only here, so configure() has no effect on a manager that already
    // exists.
    const int mode = s_cdModeConfigured ? s_cdConfiguredMode : kAMM_FxPlusMusicIfNoOtherAudio;
    s_cdSharedManager = new CDAudioManager(mode);
    // Pointer and state are set before the post, so an observer that calls sharedManager() gets
    // this object and does not build a second one.
    s_cdManagerState = kAMStateInitialised;
    CDNotifications::post(kInitialisedNotification);
  }
  return s_cdSharedManager;
}

CDAudioManager* CDAudioManager::existingManager() {
  std::lock_guard<std::recursive_mutex> lock(cdManagerMutex());
  return s_cdSharedManager;
}

int CDAudioManager::sharedManagerState() {
  std::lock_guard<std::recursive_mutex> lock(cdManagerMutex());
  return s_cdManagerState;
}

void CDAudioManager::configure(int mode) {
  std::lock_guard<std::recursive_mutex> lock(cdManagerMutex());
  s_cdConfiguredMode = mode;
  s_cdModeConfigured = true;
}

void CDAudioManager::initAsynchronously(int mode) {
  std::lock_guard<std::recursive_mutex> lock(cdManagerMutex());
  // Once creation has begun or finished, the call is dropped together with its mode.
  if (s_cdManagerState != kAMStateUninitialised) return;
  s_cdManagerState = kAMStateInitialising;
  configure(mode);
  // The new thread waits on the mutex until this function returns. If another caller creates the
  // manager first, the thread just finds it there.
  s_cdInitThread = new std::thread([] { sharedManager(); });
}

void CDAudioManager::end() {
  std::thread* initThread = nullptr;
  {
    // Taking the pointer and clearing it under the lock means that only one caller joins and
    // deletes the thread.
    std::lock_guard<std::recursive_mutex> lock(cdManagerMutex());
    initThread = s_cdInitThread;
    s_cdInitThread = nullptr;
  }
  if (initThread) {
    // Joined without the lock, because the thread needs that lock inside sharedManager(); holding
    // it here would deadlock.
    initThread->join();
    delete initThread;
  }
  std::lock_guard<std::recursive_mutex> lock(cdManagerMutex());
  delete s_cdSharedManager;
  s_cdSharedManager = nullptr;
  // Back to the starting values, so a later sharedManager() builds a new manager with the default
  // mode unless configure() is called again.
  s_cdManagerState = kAMStateUninitialised;
  s_cdModeConfigured = false;
  s_cdConfiguredMode = kAMM_FxPlusMusicIfNoOtherAudio;
}

void CDAudioManager::setSleepFunction(std::function<void(double)> sleep) {
  // An empty function brings back the real sleep, since calling an empty std::function throws.
  if (!sleep) {
    sleep = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
  }
  cdManagerSleep() = std::move(sleep);
}

CDAudioManager::CDAudioManager(int mode) {
  sessionObserver_ = gx::AudioSession::addObserver([this](gx::AudioSession::Notification kind, int type) {
    if (kind == gx::AudioSession::Notification::Interruption) handleInterruption(type);
  });
  // Runs before the engine and channels exist, so setMode() must touch only the session and the
  // manager's own fields.
  setMode(mode);
  soundEngine_ = std::make_unique<CDSoundEngine>();
  channels_[kASC_Left] = std::make_unique<CDLongAudioSource>();
  channels_[kASC_Left]->setBackgroundMusic(true);
  // Only the left channel reports to the manager here, so the right one finishing does not reach
  // the completion listener.
  channels_[kASC_Left]->setDelegate(this);
  channels_[kASC_Right] = std::make_unique<CDLongAudioSource>();
  badContextObserver_ = CDNotifications::addObserver(CDSoundEngine::kBadAlContextNotification,
                                                     [this] { badAlContextHandler(); });
}

CDAudioManager::~CDAudioManager() {
  stopBackgroundMusic();
  // The observers' callbacks hold this object's pointer, so they are removed before the members
  // they use are destroyed.
  gx::AudioSession::removeObserver(sessionObserver_);
  if (appObserver_) gx::AudioSession::removeObserver(appObserver_);
  CDNotifications::removeObserver(badContextObserver_);
  audioSessionSetActive(false);
  // The players go before the engine gives back its share of the context.
  channels_[kASC_Left].reset();
  channels_[kASC_Right].reset();
  soundEngine_.reset();
}

void CDAudioManager::setMode(int mode) {
  mode_ = mode;
  std::string category;
  switch (mode) {
    case kAMM_FxOnly:
      category = kCDCategoryAmbient;
      willPlayBackgroundMusic_ = false;
      break;
    case kAMM_FxPlusMusic:
      category = kCDCategorySoloAmbient;
      willPlayBackgroundMusic_ = true;
      break;
    case kAMM_MediaPlayback:
      category = kCDCategoryPlayback;
      willPlayBackgroundMusic_ = true;
      break;
    case kAMM_PlayAndRecord:
      category = kCDCategoryPlayAndRecord;
      willPlayBackgroundMusic_ = true;
      break;
    // Mode 2 and unknown values look at the moment of the call: with other audio playing the
    // result is "ambient" and no music, otherwise "solo ambient" with music allowed.
    default:
      if (isOtherAudioPlaying()) {
        category = kCDCategoryAmbient;
        willPlayBackgroundMusic_ = false;
      } else {
        category = kCDCategorySoloAmbient;
        willPlayBackgroundMusic_ = true;
      }
      break;
  }
  audioSessionCategory_ = category;
  audioSessionSetCategory(category);
}

bool CDAudioManager::isOtherAudioPlaying() const { return gx::AudioSession::isOtherAudioPlaying(); }

bool CDAudioManager::isDeviceMuted() const { return gx::AudioSession::route().empty(); }

bool CDAudioManager::audioSessionSetActive(bool active) {
  if (!gx::AudioSession::setActive(active)) return false;
  // Changed only on success, so the flag keeps the last state the session accepted.
  audioSessionActive_ = active;
  return true;
}

bool CDAudioManager::audioSessionSetCategory(const std::string& category) {
  return gx::AudioSession::setCategory(category);
}

CDLongAudioSource* CDAudioManager::audioSourceForChannel(int channel) {
  // The channel indexes a two-element array; anything but 0 or 1 gives null, which
  // audioSourceLoad() hands on to its caller.
  if (channel < 0 || channel > 1) return nullptr;
  return channels_[channel].get();
}

CDLongAudioSource* CDAudioManager::audioSourceLoad(const std::string& filePath, int channel) {
  CDLongAudioSource* source = audioSourceForChannel(channel);
  if (source) source->load(filePath);
  return source;
}

void CDAudioManager::preloadBackgroundMusic(const std::string& filePath) { backgroundMusic()->load(filePath); }

void CDAudioManager::playBackgroundMusic(const std::string& filePath, bool loop) {
  CDLongAudioSource* music = backgroundMusic();
  music->load(filePath);
  music->setNumberOfLoops(loop ? -1 : 0);
  if (willPlayBackgroundMusic_ && !mute_) music->play();
}

void CDAudioManager::stopBackgroundMusic() { backgroundMusic()->stop(); }

void CDAudioManager::pauseBackgroundMusic() { backgroundMusic()->pause(); }

void CDAudioManager::resumeBackgroundMusic() {
  if (!willPlayBackgroundMusic_ || mute_) return;
  // Only a paused channel is resumed; one that was stopped has its paused flag cleared and stays
  // as it is.
  if (backgroundMusic()->paused()) backgroundMusic()->resume();
}

void CDAudioManager::rewindBackgroundMusic() { backgroundMusic()->rewind(); }

bool CDAudioManager::isBackgroundMusicPlaying() const { return backgroundMusic()->isPlaying(); }

void CDAudioManager::setBackgroundMusicCompletionListener(std::function<void()> listener) {
  completionListener_ = std::move(listener);
}

void CDAudioManager::cdAudioSourceDidFinishPlaying(CDLongAudioSource*) {
  if (completionListener_) completionListener_();
}

void CDAudioManager::setMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  soundEngine_->setMute(mute);
  for (auto& channel : channels_) channel->setMute(mute);
}

void CDAudioManager::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  soundEngine_->setEnabled(enabled);
  for (auto& channel : channels_) channel->setEnabled(enabled);
}

void CDAudioManager::setResignBehavior(int behavior, bool autoHandle) {
  // The observer is added once. Later calls change only the behaviour, and passing false does not
  // remove it.
  if (autoHandle && !observingAppEvents_) {
    appObserver_ = gx::AudioSession::addObserver([this](gx::AudioSession::Notification kind, int) {
      if (kind == gx::AudioSession::Notification::WillResignActive) applicationWillResignActive();
      if (kind == gx::AudioSession::Notification::DidBecomeActive) applicationDidBecomeActive();
    });
    observingAppEvents_ = true;
  }
  resignBehavior_ = behavior;
}

void CDAudioManager::applicationWillResignActive() {
  resigned_ = true;
  // Goes straight to the session, so audioSessionCategory_ keeps the category that belongs to the
  // mode.
  audioSessionSetCategory(kCDCategoryAmbient);
  if (resignBehavior_ == kAMRBStop) {
    for (auto& channel : channels_) channel->stop();
  } else if (resignBehavior_ == kAMRBStopPlay) {
    for (auto& channel : channels_) {
      // A channel already paused by an earlier resign keeps its mark and its saved location if the
      // event comes twice.
      if (channel->systemPaused) continue;
      if (channel->isPlaying()) {
        channel->systemPaused = true;
        MusicPlayer* player = channel->audioSourcePlayer();
        channel->systemPauseLocation = player ? player->currentTime() : 0.0;
        channel->pause();
      } else {
        channel->systemPaused = false;
        // Stopping sets the channel's stopped flag, so resume() leaves it alone until play() or
        // rewind() clears it.
        channel->stop();
      }
    }
  }
}

void CDAudioManager::applicationDidBecomeActive() {
  if (!resigned_) return;
  resigned_ = false;
  // Puts the mode's category back and refreshes willPlayBackgroundMusic_, which the next test
  // reads. In mode 2, other audio that started meanwhile keeps the channels paused.
  setMode(mode_);
  if (resignBehavior_ == kAMRBStopPlay && willPlayBackgroundMusic_) {
    for (auto& channel : channels_) {
      if (!channel->systemPaused) continue;
      channel->resume();
      channel->systemPaused = false;
    }
  }
}

void CDAudioManager::applicationWillTerminate() { stopBackgroundMusic(); }

void CDAudioManager::handleInterruption(int type) {
  if (type == gx::AudioSession::kInterruptionEnded) {
    audioSessionResumed();
  } else if (type == gx::AudioSession::kInterruptionBegan) {
    audioSessionInterrupted();
  } else {
    gx::experimental::audioLog('D', "CDAudioManager", 0, "Audio Session Interruption Notification case default.");
  }
}

void CDAudioManager::audioSessionInterrupted() {
  if (interrupted_) return;
  interrupted_ = true;
  audioSessionSetActive(false);
  if (alcGetCurrentContext()) {
    alcMakeContextCurrent(nullptr);
    alGetError();
  }
}

void CDAudioManager::audioSessionResumed() {
  if (!interrupted_) return;
  // Cleared before the retries, so a second call arriving during the waits returns at once.
  interrupted_ = false;
  bool active = audioSessionSetActive(true);
  // One attempt plus up to 10 retries, each after a 0.5 s wait, can hold the calling thread for
  // about 5 seconds. The context is made current afterwards whether or not activation succeeded.
  for (int retry = 0; !active && retry < kActivationRetries; ++retry) {
    cdManagerSleep()(kActivationRetrySeconds);
    active = audioSessionSetActive(true);
  }
  if (!alcGetCurrentContext()) {
    alcMakeContextCurrent(static_cast<ALCcontext*>(soundEngine_->openALContext()));
    alGetError();
  }
}

void CDAudioManager::badAlContextHandler() {
  // Resumes early when the engine reports a bad context during an interruption; the regular end
  // event then finds interrupted_ cleared and does nothing.
  if (interrupted_ && !alcGetCurrentContext()) audioSessionResumed();
}

}  // namespace GxAudio
