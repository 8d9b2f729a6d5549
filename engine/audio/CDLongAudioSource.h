/*
 * Declares a channel that plays one long file and tells a delegate when the file changes or
 * finishes. It can be used before anything is loaded: calls then only update its own fields, and
 * the settings among them reach the player at the next load. The manager owns two such channels.
 */
#pragma once

#include <memory>
#include <string>

#include "audio/CDAudioInterrupt.h"

namespace GxAudio {

class MusicPlayer;
class CDLongAudioSource;

class CDLongAudioSourceDelegate {
 public:
  virtual ~CDLongAudioSourceDelegate() = default;
  virtual void cdAudioSourceDidFinishPlaying(CDLongAudioSource* source) = 0;
  // Empty by default, so a delegate that only cares about the end of playback need not override
  // it.
  virtual void cdAudioSourceFileDidChange(CDLongAudioSource*) {}
};

// One channel for long files (music), played by a music player of its own.
class CDLongAudioSource : public CDAudioInterruptTarget {
 public:
  // The first load() moves to kLASLoaded, even when the file does not open, and nothing moves
  // back.
  enum State { kLASInit = 0, kLASLoaded = 1 };

  CDLongAudioSource();
  ~CDLongAudioSource() override;
  CDLongAudioSource(const CDLongAudioSource&) = delete;
  CDLongAudioSource& operator=(const CDLongAudioSource&) = delete;

  // The same file again restarts it from its beginning.
  void load(const std::string& path);
  void play();
  void stop();
  void pause();
  void rewind();
  void resume();
  bool isPlaying() const;

  float volume() const { return volume_; }
  void setVolume(float volume);
  bool mute() const override { return mute_; }
  void setMute(bool mute) override;
  bool enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override;
  long long numberOfLoops() const { return numberOfLoops_; }
  void setNumberOfLoops(long long loops);

  MusicPlayer* audioSourcePlayer() const { return player_.get(); }
  const std::string& audioSourceFilePath() const { return filePath_; }
  CDLongAudioSourceDelegate* delegate() const { return delegate_; }
  void setDelegate(CDLongAudioSourceDelegate* delegate) { delegate_ = delegate; }
  bool backgroundMusic() const { return backgroundMusic_; }
  void setBackgroundMusic(bool backgroundMusic) { backgroundMusic_ = backgroundMusic; }
  bool paused() const { return paused_; }
  bool stopped() const { return stopped_; }
  int state() const { return state_; }

  // Set by the manager while the application is away.
  bool systemPaused = false;
  // The player's position, read just before the manager pauses the channel.
  double systemPauseLocation = 0.0;

  // The player's callbacks.
  void audioPlayerDidFinishPlaying(bool successfully);
  void audioPlayerEndInterruption();

 private:
  std::unique_ptr<MusicPlayer> player_;
  std::string filePath_;
  long long numberOfLoops_ = 0;
  // The wanted volume; muting sets the player to 0 and leaves this value to be restored.
  float volume_ = 1.0f;
  CDLongAudioSourceDelegate* delegate_ = nullptr;
  bool mute_ = false;
  bool enabled_ = true;
  // Makes audioPlayerEndInterruption() ask the manager whether music may play.
  bool backgroundMusic_ = false;
  bool paused_ = false;
  // Set by stop(), cleared by play() and rewind(); while it is set, resume() does nothing.
  bool stopped_ = false;
  int state_ = kLASInit;
};

}  // namespace GxAudio
