// The movie player's frame: notifications, the decoder's news, the clock, the
// picture due and the end of the movie.
#include <string>

#include "base/Log.h"
#include "ui/platform/MovieDecoder.h"
#include "ui/platform/MoviePlayer.h"
#include "ui/platform/MovieSoundOutput.h"
#include "ui/platform/MovieSurface.h"
#include "ui/platform/VideoFrameQueue.h"

namespace gx {
namespace ui {

namespace {
// Time stamps and the clock's sum of frame steps may differ in the last bits.
constexpr double kMovieClockSlack = 1e-6;
}  // namespace

void MoviePlayerController::tick(float dt) {
  // Delivered one by one: an observer may post more, which wait for the next frame.
  std::vector<bool> due;
  due.swap(pending_);
  for (const bool finished : due) {
    if (finished) {
      if (onPlaybackDidFinish) onPlaybackDidFinish();
      // A finished clip rests stopped.
      if (state_ != PlaybackState::Stopped) state_ = PlaybackState::Stopped;
    } else if (onPlaybackStateDidChange) {
      onPlaybackStateDidChange();
    }
  }
  checkDecoder();
  if (failed_) return;
  if (state_ == PlaybackState::Playing) advanceClock(dt > 0 ? dt : 0);
  takePictures();
  checkEnd();
}

void MoviePlayerController::checkDecoder() {
  std::string why = refusal_;
  if (!failed_ && (!why.empty() || decoder_->failed(&why))) {
    failed_ = true;
    gx::log("VideoPlayer: cannot play %s: %s", addressForLog_.c_str(), why.c_str());
    // Nothing more comes: the thread's resources go now.
    decoder_.reset();
    soundOutput_.reset();
  }
  if (failed_) {
    // A failed movie rests stopped; every play of it ends in one stop.
    if (state_ != PlaybackState::Stopped) setState(PlaybackState::Stopped);
    return;
  }
  MovieDecoder::Info info;
  if (opened_ || !decoder_->opened(&info)) return;
  opened_ = true;
  duration_ = info.duration;
  if (info.hasSound) {
    soundOutput_ = MovieSoundOutput::create(info.rate, info.channels);
    if (!soundOutput_) {
      // No device: the pictures follow the director's clock, the sound goes unheard.
      decoder_->dropSound();
      sound_->close();
    }
  }
}

void MoviePlayerController::advanceClock(float dt) {
  if (soundOutput_) {
    soundOutput_->feed(*sound_, currentTime_, true);
    if (soundOutput_->running()) {
      currentTime_ = soundOutput_->position();
      return;
    }
  }
  // No sound, or none queued right now: the frame's step.
  currentTime_ += dt;
}

void MoviePlayerController::takePictures() {
  // The newest picture due is shown; older ones are dropped unseen.
  VideoFrame picture;
  bool got = false;
  VideoFrame next;
  const double now = currentTime_ + kMovieClockSlack;
  while (pictures_->popIf([now](const VideoFrame& f) { return f.pts <= now; }, &next)) {
    if (got) pictures_->recycle(std::move(picture.rgba), static_cast<size_t>(picture.width) * picture.height * 4);
    picture = std::move(next);
    got = true;
  }
  if (got) surface_->show(std::move(picture));
  decoder_->setClock(currentTime_);
}

void MoviePlayerController::checkEnd() {
  if (state_ != PlaybackState::Playing || ended_) return;
  if (!decoder_->ended(generation_) || !pictures_->empty()) return;
  if (soundOutput_ && (!sound_->empty() || soundOutput_->running())) return;
  if (surface_->hasPicture() && currentTime_ + kMovieClockSlack < surface_->pictureEnd()) return;
  ended_ = true;
  post(true);
}

}  // namespace ui
}  // namespace gx
