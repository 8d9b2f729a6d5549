// The movie player's frame: notifications, the decoder's news, the clock, the
// picture due and the end of the movie.
#include <chrono>
#include <string>
#include <thread>

#include "base/Log.h"
#include "platform/host/DirectorCaller.h"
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
// The longest a frame on a synthetic clock waits for its picture.
constexpr auto kMoviePictureWait = std::chrono::milliseconds(500);
}  // namespace

void MoviePlayerController::tick(float dt) {
  deliver();
  checkDecoder();
  if (failed_) return;
  if (state_ == PlaybackState::Playing) advanceClock(dt > 0 ? dt : 0);
  takePictures();
  checkEnd();
}

void MoviePlayerController::deliver() {
  // One by one: an observer may post more, which wait for the next frame, or
  // change what the rest still say.
  std::vector<Notice> due;
  due.swap(pending_);
  for (const Notice& notice : due) {
    if (!notice.finished) {
      // A later notice tells the newer state.
      if (notice.state == state_ && onPlaybackStateDidChange) onPlaybackStateDidChange();
      continue;
    }
    if (notice.atEnd) {
      if (notice.generation != generation_ || ended_) continue;  // a seek or a stop came after the end
      ended_ = true;
    } else if (state_ != PlaybackState::Stopped) {
      continue;  // played again since the stop
    }
    if (onPlaybackDidFinish) onPlaybackDidFinish();
    settle();
  }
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
    soundOutput_ = MovieSoundOutput::create(info.rate, info.channels, *sound_);
    if (!soundOutput_) {
      // No device: the pictures follow the director's clock, the sound goes unheard.
      decoder_->dropSound();
      sound_->close();
    }
  }
}

void MoviePlayerController::advanceClock(float dt) {
  soundClock_ = false;
  if (soundOutput_) {
    soundOutput_->play(currentTime_);
    if (soundOutput_->running()) {
      currentTime_ = soundOutput_->position();
      soundClock_ = true;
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
  auto takeDue = [&] {
    while (pictures_->popIf([now](const VideoFrame& f) { return f.pts <= now; }, &next)) {
      if (got) pictures_->recycle(std::move(picture.rgba), static_cast<size_t>(picture.width) * picture.height * 4);
      picture = std::move(next);
      got = true;
    }
  };
  takeDue();
  // Frames on a synthetic clock (headless, fixed steps) may outrun decoding:
  // the picture of the time is waited for, within a bound.
  if (played_ && !soundClock_ && onSyntheticClock()) {
    const auto deadline = std::chrono::steady_clock::now() + kMoviePictureWait;
    while (!isPictureReadyAt(currentTime_) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      takeDue();
    }
  }
  if (got) surface_->show(std::move(picture));
  decoder_->setClock(currentTime_);
}

bool MoviePlayerController::onSyntheticClock() {
  const DirectorCaller* caller = DirectorCaller::peek();
  return caller && caller->getFixedTimeStep() > 0;
}

void MoviePlayerController::checkEnd() {
  if (state_ != PlaybackState::Playing || ended_ || endPosted_) return;
  if (!decoder_->ended(generation_) || !pictures_->empty()) return;
  if (soundOutput_ && (!sound_->empty() || soundOutput_->running())) return;
  if (surface_->hasPicture() && currentTime_ + kMovieClockSlack < surface_->pictureEnd()) return;
  endPosted_ = true;
  postFinished(true);
}

}  // namespace ui
}  // namespace gx
