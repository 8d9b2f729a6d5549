/*
 * Keeps the books for playing sounds and passes the actual work to AudioEngineImpl. play2d checks
 * the limits, starts the sound and records its id; the per-id calls look that record up first and
 * ignore or report unknown ids. An id is held in up to three places, the info map, the list of its
 * path and the list of its profile, and they have to be updated together. The implementation and
 * the thread pool are created on first use and destroyed by end().
 */
#include "audio/AudioEngine.h"

#include <new>
#include <vector>

#include "audio/AudioEngineImpl.h"
#include "audio/AudioEngineThreadPool.h"
#include "base/Log.h"
#include "base/Utils.h"
#include "platform/FileUtils.h"
#include "platform/MissingFileLog.h"

namespace gx::experimental {

namespace {
constexpr unsigned int kMaxAudioInstances = 24;
constexpr double kDelayPrecision = 0.0001;
constexpr int kAudioWorkerThreads = 4;
}  // namespace

const int AudioEngine::INVALID_AUDIO_ID = -1;
const float AudioEngine::TIME_UNKNOWN = -1.0f;

// The info map decides whether an id is live. Its entries point into the two maps below: to a path
// key and to a profile helper. References to unordered_map elements survive rehashing, but not
// erasure of the element.
std::unordered_map<int, AudioEngine::AudioInfo> AudioEngine::audioIDInfoMap_;
std::unordered_map<std::string, std::list<int>> AudioEngine::audioPathIDMap_;
std::unordered_map<std::string, AudioEngine::ProfileHelper> AudioEngine::audioPathProfileHelperMap_;
unsigned int AudioEngine::maxInstances_ = kMaxAudioInstances;
AudioEngine::ProfileHelper* AudioEngine::defaultProfileHelper_ = nullptr;
AudioEngineImpl* AudioEngine::audioEngineImpl_ = nullptr;
AudioEngineThreadPool* AudioEngine::threadPool_ = nullptr;
bool AudioEngine::isEnabled_ = true;

bool AudioEngine::lazyInit() {
  if (audioEngineImpl_ == nullptr) {
    audioEngineImpl_ = new (std::nothrow) AudioEngineImpl();
    if (audioEngineImpl_ == nullptr) return false;
    if (!audioEngineImpl_->init()) {
      // Back to null, so that a later call tries the initialisation again.
      delete audioEngineImpl_;
      audioEngineImpl_ = nullptr;
      return false;
    }
  }
  // Checked apart from the implementation, and only reached once that has initialised.
  if (audioEngineImpl_ != nullptr && threadPool_ == nullptr) {
    threadPool_ = new AudioEngineThreadPool(kAudioWorkerThreads);
  }
  return true;
}

void AudioEngine::end() {
  // The pool goes before the implementation: a read task dropped with the pool ends its ticket,
  // which an AudioCache destructor may be waiting for.
  delete threadPool_;
  threadPool_ = nullptr;
  delete audioEngineImpl_;
  audioEngineImpl_ = nullptr;
  // Pointers handed out by getDefaultProfile() are invalid from here on.
  delete defaultProfileHelper_;
  defaultProfileHelper_ = nullptr;
  // The ids belonged to the implementation just destroyed; the next one issues them
  // again from 0.
  audioIDInfoMap_.clear();
  audioPathIDMap_.clear();
  // Named helpers keep their profile and last play time. Old ids left in the lists would count
  // against maxInstances and could clash with reissued ones.
  for (auto& entry : audioPathProfileHelperMap_) entry.second.audioIDs.clear();
}

AudioProfile* AudioEngine::getDefaultProfile() {
  if (defaultProfileHelper_ == nullptr) defaultProfileHelper_ = new (std::nothrow) ProfileHelper();
  return defaultProfileHelper_ ? &defaultProfileHelper_->profile : nullptr;
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume, const AudioProfile* profile) {
  if (!isEnabled_) return INVALID_AUDIO_ID;
  if (!lazyInit()) return INVALID_AUDIO_ID;
  if (!FileUtils::getInstance()->isFileExist(filePath)) {
    if (!filePath.empty()) logMissingFile("AudioEngine", filePath);
    return INVALID_AUDIO_ID;
  }

  // Without a profile argument the default one applies if getDefaultProfile() has created it;
  // otherwise the helper is null and only the global limit counts.
  ProfileHelper* profileHelper = defaultProfileHelper_;
  if (profile && (defaultProfileHelper_ == nullptr || profile != &defaultProfileHelper_->profile)) {
    // Helpers are keyed by name, so profiles with the same name share one id list and one last
    // play time. The stored settings are overwritten by those passed in, even if the play is
    // refused below.
    profileHelper = &audioPathProfileHelperMap_[profile->name];
    profileHelper->profile = *profile;
  }

  // Counts every recorded sound, including paused ones and those still initialising.
  if (audioIDInfoMap_.size() >= maxInstances_) {
    gx::log("Fail to play %s cause by limited max instance of AudioEngine", filePath.c_str());
    return INVALID_AUDIO_ID;
  }
  if (profileHelper) {
    // A maxInstances of 0 means no limit for the profile.
    if (profileHelper->profile.maxInstances != 0 &&
        profileHelper->audioIDs.size() >= profileHelper->profile.maxInstances) {
      gx::log("Fail to play %s cause by limited max instance of AudioProfile", filePath.c_str());
      return INVALID_AUDIO_ID;
    }
    // Delays up to kDelayPrecision count as none, and so does a last play time that was never set.
    // With minDelay 0.5 and a last play at 10.0, a call at 10.5 is still refused and one at 10.6
    // passes.
    if (profileHelper->profile.minDelay > kDelayPrecision && profileHelper->lastPlayTime > kDelayPrecision &&
        utils::gettime() - profileHelper->lastPlayTime <= profileHelper->profile.minDelay) {
      gx::log("Fail to play %s cause by limited minimum delay", filePath.c_str());
      return INVALID_AUDIO_ID;
    }
  }

  if (volume < 0.0f) volume = 0.0f;
  else if (volume > 1.0f) volume = 1.0f;

  const int audioID = audioEngineImpl_->play2d(filePath, loop, volume);
  // Nothing has been recorded yet, so a failed start needs no undoing and doesn't restart the
  // profile's delay.
  if (audioID == INVALID_AUDIO_ID) return INVALID_AUDIO_ID;

  // emplace leaves an existing list for this path in place.
  auto pathEntry = audioPathIDMap_.emplace(filePath, std::list<int>()).first;
  pathEntry->second.push_back(audioID);
  AudioInfo& info = audioIDInfoMap_[audioID];
  info.volume = volume;
  info.loop = loop;
  // Points at the map's own key, not at the caller's string, so the path entry must stay as long
  // as this record does.
  info.filePath = &pathEntry->first;
  info.state = AudioState::INITIALIZING;
  if (profileHelper) {
    profileHelper->lastPlayTime = utils::gettime();
    profileHelper->audioIDs.push_back(audioID);
  }
  info.profileHelper = profileHelper;
  return audioID;
}

void AudioEngine::setLoop(int audioID, bool loop) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it == audioIDInfoMap_.end() || it->second.loop == loop) return;
  // The implementation needs no null check here or in the other per-id calls: a recorded id
  // implies that it exists, because end() clears the records along with it.
  audioEngineImpl_->setLoop(audioID, loop);
  it->second.loop = loop;
}

bool AudioEngine::isLoop(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it != audioIDInfoMap_.end()) return it->second.loop;
  gx::log("AudioEngine::isLoop-->The audio instance %d is non-existent", audioID);
  return false;
}

void AudioEngine::setVolume(int audioID, float volume) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it == audioIDInfoMap_.end()) return;
  if (volume < 0.0f) volume = 0.0f;
  else if (volume > 1.0f) volume = 1.0f;
  // Compared after clamping, so asking for 1.5 on a sound already at 1.0 does nothing.
  if (it->second.volume != volume) {
    audioEngineImpl_->setVolume(audioID, volume);
    it->second.volume = volume;
  }
}

float AudioEngine::getVolume(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it != audioIDInfoMap_.end()) return it->second.volume;
  gx::log("AudioEngine::getVolume-->The audio instance %d is non-existent", audioID);
  return 0.0f;
}

void AudioEngine::pause(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  // Only a PLAYING sound can be paused; the call has no effect while it is still INITIALIZING.
  if (it == audioIDInfoMap_.end() || it->second.state != AudioState::PLAYING) return;
  audioEngineImpl_->pause(audioID);
  it->second.state = AudioState::PAUSED;
}

void AudioEngine::pauseAll() {
  if (audioEngineImpl_ == nullptr) return;
  for (auto& entry : audioIDInfoMap_) {
    if (entry.second.state != AudioState::PLAYING) continue;
    audioEngineImpl_->pause(entry.first);
    entry.second.state = AudioState::PAUSED;
  }
}

void AudioEngine::resume(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it == audioIDInfoMap_.end() || it->second.state != AudioState::PAUSED) return;
  audioEngineImpl_->resume(audioID);
  it->second.state = AudioState::PLAYING;
}

void AudioEngine::resumeAll() {
  if (audioEngineImpl_ == nullptr) return;
  for (auto& entry : audioIDInfoMap_) {
    if (entry.second.state != AudioState::PAUSED) continue;
    audioEngineImpl_->resume(entry.first);
    entry.second.state = AudioState::PLAYING;
  }
}

void AudioEngine::stop(int audioID) {
  if (audioIDInfoMap_.find(audioID) == audioIDInfoMap_.end()) return;
  audioEngineImpl_->stop(audioID);
  // Returns without effect if the record already went during the stop above.
  removeInstance(audioID);
}

void AudioEngine::stopAll() {
  if (audioEngineImpl_ == nullptr) return;
  audioEngineImpl_->stopAll();
  // Profile lists are cleaned while the records still name their helpers. The path map and the
  // info map are then cleared together, since the records point at path keys.
  for (auto& entry : audioIDInfoMap_) {
    if (entry.second.profileHelper) entry.second.profileHelper->audioIDs.remove(entry.first);
  }
  audioPathIDMap_.clear();
  audioIDInfoMap_.clear();
}

void AudioEngine::uncache(const std::string& filePath) {
  auto pathEntry = audioPathIDMap_.find(filePath);
  if (pathEntry != audioPathIDMap_.end()) {
    // Iterates over a copy, because removeInstance can shorten the original list during stop().
    const std::list<int> ids = pathEntry->second;
    for (int audioID : ids) {
      if (audioEngineImpl_) audioEngineImpl_->stop(audioID);
      auto info = audioIDInfoMap_.find(audioID);
      if (info == audioIDInfoMap_.end()) continue;
      if (info->second.profileHelper) info->second.profileHelper->audioIDs.remove(audioID);
      audioIDInfoMap_.erase(info);
    }
    // stop() may have removed the entry through removeInstance already.
    audioPathIDMap_.erase(filePath);
  }
  // Runs even if the file has no recorded sound, and after its sounds were stopped.
  if (audioEngineImpl_) audioEngineImpl_->uncache(filePath);
}

void AudioEngine::uncacheAll() {
  if (audioEngineImpl_ == nullptr) return;
  // Stops the sounds first, so that none is still recorded when the caches are dropped.
  stopAll();
  audioEngineImpl_->uncacheAll();
}

float AudioEngine::getDuration(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it == audioIDInfoMap_.end() || it->second.state == AudioState::INITIALIZING) return TIME_UNKNOWN;
  // Asked once and then remembered; while the stored value is TIME_UNKNOWN, the next call asks
  // again.
  if (it->second.duration == TIME_UNKNOWN) it->second.duration = audioEngineImpl_->getDuration(audioID);
  return it->second.duration;
}

bool AudioEngine::setCurrentTime(int audioID, float sec) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it == audioIDInfoMap_.end() || it->second.state == AudioState::INITIALIZING) return false;
  return audioEngineImpl_->setCurrentTime(audioID, sec);
}

float AudioEngine::getCurrentTime(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it == audioIDInfoMap_.end() || it->second.state == AudioState::INITIALIZING) return 0.0f;
  return audioEngineImpl_->getCurrentTime(audioID);
}

AudioEngine::AudioState AudioEngine::getState(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  // A sound that has been stopped and removed also reads as ERROR, since its record is gone.
  return it != audioIDInfoMap_.end() ? it->second.state : AudioState::ERROR;
}

void AudioEngine::setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback) {
  if (audioIDInfoMap_.find(audioID) == audioIDInfoMap_.end()) return;
  audioEngineImpl_->setFinishCallback(audioID, callback);
}

bool AudioEngine::setMaxAudioInstance(int maxInstances) {
  // Accepts 1 to 24. Lowering the limit stops nothing; play2d merely refuses new sounds until the
  // count falls below it.
  if (maxInstances <= 0 || maxInstances > static_cast<int>(kMaxAudioInstances)) return false;
  maxInstances_ = static_cast<unsigned int>(maxInstances);
  return true;
}

// Compares addresses, not contents: a pointer from getProfile or getDefaultProfile matches, a copy
// of the same profile doesn't.
bool AudioEngine::ownsProfile(const AudioProfile* profile) {
  if (profile == nullptr) return false;
  if (defaultProfileHelper_ != nullptr && profile == &defaultProfileHelper_->profile) return true;
  for (const auto& entry : audioPathProfileHelperMap_) {
    if (profile == &entry.second.profile) return true;
  }
  return false;
}

AudioProfile* AudioEngine::getProfile(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it == audioIDInfoMap_.end() || it->second.profileHelper == nullptr) return nullptr;
  // Points into the helper itself, so changes made through it govern later plays with that helper.
  return &it->second.profileHelper->profile;
}

AudioProfile* AudioEngine::getProfile(const std::string& profileName) {
  auto it = audioPathProfileHelperMap_.find(profileName);
  return it != audioPathProfileHelperMap_.end() ? &it->second.profile : nullptr;
}

void AudioEngine::preload(const std::string& filePath, std::function<void(bool isSuccess)> callback) {
  if (!isEnabled_) {
    // Refusals here and for a missing file are reported at once, before preload returns.
    if (callback) callback(false);
    return;
  }
  lazyInit();
  if (audioEngineImpl_ == nullptr) return;
  if (!FileUtils::getInstance()->isFileExist(filePath)) {
    if (!filePath.empty()) logMissingFile("AudioEngine", filePath);
    if (callback) callback(false);
    return;
  }
  audioEngineImpl_->preload(filePath, callback);
}

int AudioEngine::getPlayingAudioCount() { return static_cast<int>(audioIDInfoMap_.size()); }

void AudioEngine::setEnabled(bool isEnabled) {
  if (isEnabled_ == isEnabled) return;
  isEnabled_ = isEnabled;
  // Sounds stopped here don't come back when the engine is enabled again.
  if (!isEnabled_) stopAll();
}

bool AudioEngine::isEnabled() { return isEnabled_; }

void AudioEngine::removeInstance(int audioID) {
  auto it = audioIDInfoMap_.find(audioID);
  if (it == audioIDInfoMap_.end()) return;
  if (it->second.profileHelper) it->second.profileHelper->audioIDs.remove(audioID);
  // The path is read through the record, so this must come before the erase below. The path entry
  // stays even with an empty list; uncache, stopAll and end remove it.
  auto pathEntry = audioPathIDMap_.find(*it->second.filePath);
  if (pathEntry != audioPathIDMap_.end()) {
    pathEntry->second.remove(audioID);
  }
  audioIDInfoMap_.erase(audioID);
}

void AudioEngine::queueTask(const std::function<void()>& task) {
  lazyInit();
  // If initialisation failed, the task is dropped without running.
  if (audioEngineImpl_ && threadPool_) threadPool_->addTask(task);
}

}  // namespace gx::experimental
