#include "ui/platform/MoviePlayer.h"

#include "base/Director.h"
#include "base/Scheduler.h"

namespace gx {
namespace ui {

std::shared_ptr<MoviePlayerController> MoviePlayerController::create(SourceType type, const std::string& address) {
  std::shared_ptr<MoviePlayerController> player(new MoviePlayerController(type, address));
  Director* director = Director::peekInstance();
  Scheduler* scheduler = director ? director->getScheduler() : nullptr;
  if (scheduler) {
    // The tick holds the player only while it runs: an observer may drop the last owner.
    std::weak_ptr<MoviePlayerController> weak = player;
    scheduler->schedulePerFrame(
        [weak](float dt) {
          if (std::shared_ptr<MoviePlayerController> self = weak.lock()) self->tick(dt);
        },
        player.get(), 0, false);
    player->scheduler_ = scheduler;
  }
  return player;
}

MoviePlayerController::MoviePlayerController(SourceType type, const std::string& address)
    : sourceType_(type), contentURL_(address) {}

MoviePlayerController::~MoviePlayerController() {
  Director* director = Director::peekInstance();
  if (scheduler_ && director && director->getScheduler() == scheduler_) {
    scheduler_->unscheduleUpdate(this);
  }
}

void MoviePlayerController::setState(PlaybackState state) {
  if (state == state_) return;
  state_ = state;
  post(false);
}

void MoviePlayerController::post(bool finished) { pending_.push_back(finished); }

void MoviePlayerController::play() {
  if (state_ == PlaybackState::Stopped && duration_ > 0 && currentTime_ >= duration_) currentTime_ = 0;
  setState(PlaybackState::Playing);
}

void MoviePlayerController::pause() {
  if (state_ == PlaybackState::Playing) setState(PlaybackState::Paused);
}

void MoviePlayerController::stop() {
  if (state_ == PlaybackState::Stopped) return;
  currentTime_ = 0;
  setState(PlaybackState::Stopped);
  post(true);  // the platform reports a stop as a finish too
}

void MoviePlayerController::setCurrentPlaybackTime(double seconds) {
  currentTime_ = seconds < 0 ? 0 : seconds;
  if (duration_ > 0 && currentTime_ > duration_) currentTime_ = duration_;
}

void MoviePlayerController::playToEnd() {
  if (duration_ > 0) currentTime_ = duration_;
  post(true);
}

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
  if (state_ == PlaybackState::Playing && dt > 0) {
    currentTime_ += dt;
    if (duration_ > 0 && currentTime_ >= duration_) playToEnd();
  }
}

}  // namespace ui
}  // namespace gx
