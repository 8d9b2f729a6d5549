/*
 * Declares the process-wide engine that joins the audio manager, its sound engine and a buffer
 * manager behind calls that take file names. It is reached through sharedEngine(), which creates
 * it, and destroyed only through end(), since its constructor and destructor are private.
 */
#pragma once

#include <memory>
#include <string>

namespace GxAudio {

class CDAudioManager;
class CDSoundEngine;
class CDBufferManager;
class CDSoundSource;

namespace platform {

// The platform side of the simple audio engine: music through the audio manager,
// effects through its sound engine and a buffer manager of file names.
class SimpleAudioEngine {
 public:
  static SimpleAudioEngine* sharedEngine();
  // The shared engine when one exists.
  static SimpleAudioEngine* existingEngine();
  static void end();

  void preloadBackgroundMusic(const std::string& filePath);
  // Loops by default, unlike the public engine's method of the same name, which passes its own
  // value explicitly.
  void playBackgroundMusic(const std::string& filePath, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void rewindBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  bool willPlayBackgroundMusic() const;
  float backgroundMusicVolume() const;
  void setBackgroundMusicVolume(float volume);

  unsigned int playEffect(const std::string& filePath, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                          float gain = 1.0f);
  void preloadEffect(const std::string& filePath);
  void unloadEffect(const std::string& filePath);
  void stopEffect(unsigned int soundId);
  void pauseEffect(unsigned int soundId);
  void resumeEffect(unsigned int soundId);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  float effectsVolume() const;
  void setEffectsVolume(float volume);

  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  std::unique_ptr<CDSoundSource> soundSourceForFile(const std::string& filePath);

  // Borrowed pointers, not to be kept past end(), which shuts the audio manager down.
  CDAudioManager* audioManager() const { return manager_; }
  CDSoundEngine* soundEngine() const { return soundEngine_; }

 private:
  SimpleAudioEngine();
  // Defined in the .cpp file, where CDBufferManager is a complete type, as the unique_ptr below
  // needs to delete it.
  ~SimpleAudioEngine();

  // Keep these three in this order: soundEngine_ is read from manager_, and bufferManager_ is
  // built on soundEngine_.
  CDAudioManager* manager_;
  CDSoundEngine* soundEngine_;
  std::unique_ptr<CDBufferManager> bufferManager_;
  bool mute_ = false;
  bool enabled_ = true;
};

}  // namespace platform
}  // namespace GxAudio
