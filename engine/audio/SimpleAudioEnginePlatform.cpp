/*
 * Holds the single platform engine and hands its calls on: music to the audio manager, effects to
 * that manager's sound engine. An effect file first becomes a buffer number through the buffer
 * manager, and the sound engine then plays that number. A mutex guards only the shared pointer,
 * not the calls made on the engine. Ending the engine also ends the shared audio manager beneath
 * it.
 */
#include "audio/SimpleAudioEnginePlatform.h"

#include <mutex>

#include "audio/CDAudioManager.h"
#include "audio/CDBufferManager.h"
#include "audio/CDSoundEngine.h"

namespace GxAudio::platform {

namespace {

std::mutex& simplePlatformMutex() {
  static std::mutex mutex;
  return mutex;
}
SimpleAudioEngine* s_simplePlatformEngine = nullptr;

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
  std::lock_guard<std::mutex> lock(simplePlatformMutex());
  // Built with the lock held, so that callers racing to be first get one engine. The constructor
  // must therefore not reach sharedEngine() or existingEngine(), which would lock the same mutex
  // again.
  if (!s_simplePlatformEngine) s_simplePlatformEngine = new SimpleAudioEngine();
  return s_simplePlatformEngine;
}

SimpleAudioEngine* SimpleAudioEngine::existingEngine() {
  std::lock_guard<std::mutex> lock(simplePlatformMutex());
  return s_simplePlatformEngine;
}

void SimpleAudioEngine::end() {
  SimpleAudioEngine* engine = nullptr;
  {
    std::lock_guard<std::mutex> lock(simplePlatformMutex());
    engine = s_simplePlatformEngine;
    // The pointer is taken out under the lock and deleted outside it, so code run by the teardown
    // can call existingEngine() without a deadlock and gets null.
    s_simplePlatformEngine = nullptr;
  }
  delete engine;
}

// Each member is built from the one before it. C++ initialises them in the order the class
// declares them, whatever the order written here.
SimpleAudioEngine::SimpleAudioEngine()
    : manager_(CDAudioManager::sharedManager()), soundEngine_(manager_->soundEngine()),
      bufferManager_(std::make_unique<CDBufferManager>(soundEngine_)) {}

// The buffer manager was given the sound engine's pointer, so it is reset before
// CDAudioManager::end(). Left to normal member destruction, it would go only after this body, when
// the manager has already ended.
SimpleAudioEngine::~SimpleAudioEngine() {
  manager_ = nullptr;
  // The buffers go with the engine the manager owns.
  bufferManager_.reset();
  CDAudioManager::end();
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& filePath) { manager_->preloadBackgroundMusic(filePath); }
void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop) {
  manager_->playBackgroundMusic(filePath, loop);
}
void SimpleAudioEngine::stopBackgroundMusic() { manager_->stopBackgroundMusic(); }
void SimpleAudioEngine::pauseBackgroundMusic() { manager_->pauseBackgroundMusic(); }
void SimpleAudioEngine::resumeBackgroundMusic() { manager_->resumeBackgroundMusic(); }
void SimpleAudioEngine::rewindBackgroundMusic() { manager_->rewindBackgroundMusic(); }
bool SimpleAudioEngine::isBackgroundMusicPlaying() const { return manager_->isBackgroundMusicPlaying(); }
bool SimpleAudioEngine::willPlayBackgroundMusic() const { return manager_->willPlayBackgroundMusic(); }
float SimpleAudioEngine::backgroundMusicVolume() const { return manager_->backgroundMusic()->volume(); }
void SimpleAudioEngine::setBackgroundMusicVolume(float volume) { manager_->backgroundMusic()->setVolume(volume); }

unsigned int SimpleAudioEngine::playEffect(const std::string& filePath, bool loop, float pitch, float pan, float gain) {
  const int soundId = bufferManager_->bufferForFile(filePath, true);
  // -1 means there is no buffer to play, so it must not reach playSound(). Otherwise the caller
  // gets the number playSound() returns, not this buffer number.
  if (soundId == -1) return CDSoundEngine::kSoundIdRefused;
  return soundEngine_->playSound(soundId, 0, pitch, pan, gain, loop);
}

void SimpleAudioEngine::preloadEffect(const std::string& filePath) { bufferManager_->bufferForFile(filePath, true); }
void SimpleAudioEngine::unloadEffect(const std::string& filePath) { bufferManager_->releaseBufferForFile(filePath); }
void SimpleAudioEngine::stopEffect(unsigned int soundId) { soundEngine_->stopSound(soundId); }
void SimpleAudioEngine::pauseEffect(unsigned int soundId) { soundEngine_->pauseSound(soundId); }
void SimpleAudioEngine::resumeEffect(unsigned int soundId) { soundEngine_->resumeSound(soundId); }
void SimpleAudioEngine::pauseAllEffects() { soundEngine_->pauseAllSounds(); }
void SimpleAudioEngine::resumeAllEffects() { soundEngine_->resumeAllSounds(); }
void SimpleAudioEngine::stopAllEffects() { soundEngine_->stopAllSounds(); }
float SimpleAudioEngine::effectsVolume() const { return soundEngine_->masterGain(); }
void SimpleAudioEngine::setEffectsVolume(float volume) { soundEngine_->setMasterGain(volume); }

void SimpleAudioEngine::setMute(bool mute) {
  // mute_ knows only what was set through this method. After a setMute(true) made directly on the
  // manager it is still false, and a setMute(false) here returns without doing anything.
  if (mute == mute_) return;
  mute_ = mute;
  manager_->setMute(mute);
}

void SimpleAudioEngine::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  manager_->setEnabled(enabled);
}

std::unique_ptr<CDSoundSource> SimpleAudioEngine::soundSourceForFile(const std::string& filePath) {
  const int soundId = bufferManager_->bufferForFile(filePath, true);
  // Callers have to check for null: a file that gives no buffer gives no source. A source that is
  // returned belongs to the caller.
  if (soundId == -1) return nullptr;
  return soundEngine_->soundSourceForSound(soundId, 0);
}

}  // namespace GxAudio::platform
