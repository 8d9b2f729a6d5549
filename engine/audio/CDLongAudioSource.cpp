/*
 * Plays one long file at a time through a music player that is replaced whenever a different path
 * is loaded. Volume, mute and loop count are kept here as well and applied to each new player. The
 * paused and stopped flags record what was asked for, and resume() and the manager decide by them.
 */
#include "audio/CDLongAudioSource.h"

#include "audio/CDAudioManager.h"
#include "audio/CDSoundFile.h"
#include "audio/MusicPlayer.h"

namespace GxAudio {

CDLongAudioSource::CDLongAudioSource() = default;

CDLongAudioSource::~CDLongAudioSource() = default;

void CDLongAudioSource::load(const std::string& path) {
  // For the same path the player is kept; rewind() also starts it again if the channel is enabled.
  if (state_ != kLASInit && path == filePath_) {
    pause();
    rewind();
    return;
  }
  // The old player goes first, so a failed open cannot leave the previous file playing under the
  // new path.
  player_.reset();
  filePath_ = path;
  auto player = std::make_unique<MusicPlayer>();
  if (player->open(CDUtilities::fullPathFromRelativePath(path))) {
    player->prepareToPlay();
    player->setFinishCallback([this](bool successfully) { audioPlayerDidFinishPlaying(successfully); });
    player_ = std::move(player);
    // The delegate hears of the new file before volume and loop count are applied below.
    if (delegate_) delegate_->cdAudioSourceFileDidChange(this);
  }
  // A file that does not decode leaves no player: every later call is a no-op.
  if (player_) {
    player_->setVolume(mute_ ? 0.0f : volume_);
    player_->setNumberOfLoops(numberOfLoops_);
  }
  state_ = kLASLoaded;
}

void CDLongAudioSource::play() {
  if (!enabled_) return;
  systemPaused = false;
  paused_ = false;
  stopped_ = false;
  if (player_) player_->play();
}

void CDLongAudioSource::stop() {
  paused_ = false;
  // Blocks resume() until play() or rewind() clears it; pause() leaves it unchanged.
  stopped_ = true;
  if (player_) player_->stop();
}

void CDLongAudioSource::pause() {
  paused_ = true;
  if (player_) player_->pause();
}

void CDLongAudioSource::rewind() {
  paused_ = false;
  if (player_) {
    player_->setCurrentTime(0.0);
    // A disabled channel stays silent, as play() does.
    if (enabled_) player_->play();
  }
  stopped_ = false;
}

void CDLongAudioSource::resume() {
  if (stopped_) return;
  paused_ = false;
  if (player_) player_->play();
}

bool CDLongAudioSource::isPlaying() const {
  if (state_ == kLASInit || !player_) return false;
  return player_->isPlaying();
}

void CDLongAudioSource::setVolume(float volume) {
  volume_ = volume;
  // While muted the value is only stored, and setMute(false) applies it.
  if (state_ != kLASInit && !mute_ && player_) player_->setVolume(volume);
}

void CDLongAudioSource::setMute(bool mute) {
  if (mute == mute_) return;
  if (player_) player_->setVolume(mute ? 0.0f : volume_);
  mute_ = mute;
}

void CDLongAudioSource::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    // Back to the start without playing: a disabled channel stays silent.
    pause();
    paused_ = false;
    if (player_) player_->setCurrentTime(0.0);
  }
}

void CDLongAudioSource::setNumberOfLoops(long long loops) {
  if (player_) player_->setNumberOfLoops(loops);
  numberOfLoops_ = loops;
}

void CDLongAudioSource::audioPlayerDidFinishPlaying(bool) {
  if (delegate_) delegate_->cdAudioSourceDidFinishPlaying(this);
}

void CDLongAudioSource::audioPlayerEndInterruption() {
  if (!player_) return;
  if (backgroundMusic_) {
    // Uses existingManager() so that a callback never creates a manager; without one, background
    // music stays silent.
    CDAudioManager* manager = CDAudioManager::existingManager();
    if (!manager || !manager->willPlayBackgroundMusic()) return;
  }
  player_->play();
}

}  // namespace GxAudio
