// The movie player's frame: notifications, the decoder's news, the clock, the
// picture due and the end of the movie.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "base/Director.h"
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
// The longest the clock waits for the first picture after a start or a seek.
constexpr auto kMovieFirstPictureWait = std::chrono::seconds(1);
}  // namespace

void MoviePlayerController::tick(float dt) {
  // A command from an observer called here is made at the time this frame reaches.
  ticking_ = true;
  deliver();
  checkDecoder();
  if (!failed_) {
    // Until the movie is open nothing is shown or heard: the clock waits.
    if (state_ == PlaybackState::Playing && opened_) advanceClock(dt);
    takePictures();
    checkEnd();
  }
  ticking_ = false;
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
  // A decoder that has no picture yet would start behind the sound.
  if (awaitingFirstPicture()) return;
  if (soundOutput_) {
    soundOutput_->play(currentTime_);
    // Playing, or on its way (a start, a seek, a source that ran dry while the
    // decoder catches up): the clock is where the sound is, and waits for it.
    if (soundOutput_->running() || soundLeadsClock()) {
      currentTime_ = soundOutput_->position();
      soundClock_ = true;
      clockStarted_ = false;
      return;
    }
  }
  // No sound, or none here (a gap, or the sound ended): the frame's step.
  currentTime_ += frameStep(dt);
}

bool MoviePlayerController::awaitingFirstPicture() {
  // A frame on a synthetic clock waits for its own picture.
  if (pictureCame_ || (!soundOutput_ && onSyntheticClock())) return false;
  const auto now = std::chrono::steady_clock::now();
  if (firstPictureBy_ == std::chrono::steady_clock::time_point{}) firstPictureBy_ = now + kMovieFirstPictureWait;
  pictureCame_ = !pictures_->empty() || decoder_->ended(generation_) || now >= firstPictureBy_;
  return !pictureCame_;
}

bool MoviePlayerController::soundLeadsClock() const {
  if (!sound_->empty()) return true;
  return decoder_ && decoder_->soundMayCome(generation_, currentTime_);
}

double MoviePlayerController::frameStep(float dt) {
  const double step = dt > 0 ? dt : 0;
  if (!clockStarted_) return step;
  if (!onRealTimeClock()) {
    // Synthetic frames have no time within them: a command between two frames
    // counts from the step that follows it, one made by this tick's own
    // observers is made at the time the step reaches, so nothing is added.
    clockStarted_ = false;
    return clockStartedInTick_ ? 0 : step;
  }
  // Real time: the clock counts from the command to the time this frame stands
  // for, its start; a command made during it counts from the next frame on.
  const Director* director = Director::peekInstance();
  const bool stamped = director && frameStartFrame_ == director->getTotalFrames();
  const auto at = stamped ? frameStart_ : std::chrono::steady_clock::now();
  if (at <= clockStart_) return 0;
  clockStarted_ = false;
  return std::min(step, std::chrono::duration<double>(at - clockStart_).count());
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
  // The clock runs by itself while the sound plays, or while playing in real
  // time without it; a synthetic clock moves on only once its frame has its picture.
  const bool running = state_ == PlaybackState::Playing && opened_ && pictureCame_ &&
                       (soundClock_ ? soundOutput_ && soundOutput_->running() : !onSyntheticClock());
  decoder_->setClock(currentTime_, running);
}

bool MoviePlayerController::onSyntheticClock() {
  const DirectorCaller* caller = DirectorCaller::peek();
  return caller && caller->getFixedTimeStep() > 0;
}

// Frames stepped by the host's caller in real time: a frame's step is time that
// passed. Without a caller the steps are the driver's own and taken as they come.
bool MoviePlayerController::onRealTimeClock() {
  const DirectorCaller* caller = DirectorCaller::peek();
  return caller && caller->getFixedTimeStep() <= 0;
}

void MoviePlayerController::checkEnd() {
  if (state_ != PlaybackState::Playing || ended_ || endPosted_) return;
  double picturesEnd = 0;
  if (!decoder_->ended(generation_, &picturesEnd) || !pictures_->empty()) return;
  if (soundOutput_ && (!sound_->empty() || soundOutput_->running())) return;
  if (surface_->hasPicture() && currentTime_ + kMovieClockSlack < surface_->pictureEnd()) return;
  // Pictures dropped behind the clock still take their time (within the
  // movie's length: a time stamp is a claim).
  if (duration_ > 0) picturesEnd = std::min(picturesEnd, duration_);
  if (currentTime_ + kMovieClockSlack < picturesEnd) return;
  endPosted_ = true;
  postFinished(true);
}

}  // namespace ui
}  // namespace gx
