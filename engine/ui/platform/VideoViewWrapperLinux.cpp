/*
 * Passes the widget's calls to a movie player and turns the player's notifications back into the
 * widget's play events. Each setURL drops the old player and makes a new one; until the first, the
 * playback calls do nothing. The frame and the keep-ratio flag are stored here, so they survive a
 * change of player, while seeks, visibility and full screen go only to the player of the moment.
 */
#include "ui/platform/VideoViewWrapperLinux.h"

#include "ui/VideoPlayer.h"
#include "ui/platform/MoviePlayer.h"

namespace gx {
namespace ui {

namespace {
using MoviePlayerStateVideoWrapper = MoviePlayerController::PlaybackState;
}  // namespace

VideoViewWrapperLinux::VideoViewWrapperLinux(experimental::ui::VideoPlayer* player) : videoPlayer_(player) {}

VideoViewWrapperLinux::~VideoViewWrapperLinux() {
  dropPlayer();
  videoPlayer_ = nullptr;
}

// Clears the handlers before stop(), so stopping the old player sends the widget no event. They
// capture this, and the player is shared, so they must not outlive the wrapper.
void VideoViewWrapperLinux::dropPlayer() {
  if (!moviePlayer_) return;
  moviePlayer_->onPlaybackDidFinish = nullptr;
  moviePlayer_->onPlaybackStateDidChange = nullptr;
  moviePlayer_->stop();
  moviePlayer_->view().inSuperview = false;
  moviePlayer_.reset();
}

// Needs a player; both callers check for one first.
void VideoViewWrapperLinux::applyFrame() {
  moviePlayer_->view().frame = Rect(static_cast<float>(left_), static_cast<float>(top_),
                                    static_cast<float>(width_), static_cast<float>(height_));
}

void VideoViewWrapperLinux::setFrame(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (moviePlayer_) applyFrame();
}

void VideoViewWrapperLinux::setFullScreenEnabled(bool enabled) {
  if (moviePlayer_) moviePlayer_->setFullscreen(enabled, true);
}

bool VideoViewWrapperLinux::isFullScreenEnabled() const { return moviePlayer_ && moviePlayer_->isFullscreen(); }

void VideoViewWrapperLinux::setURL(int source, const std::string& address, const std::string& asked) {
  dropPlayer();
  moviePlayer_ = MoviePlayerController::create(
      source == 1 ? MoviePlayerController::SourceType::Streaming : MoviePlayerController::SourceType::File, address,
      asked);
  moviePlayer_->setAllowsAirPlay(false);
  moviePlayer_->setControlStyle(0);
  moviePlayer_->view().userInteraction = false;
  moviePlayer_->view().clearBackground = true;
  // A new player knows nothing of earlier setKeepRatioEnabled calls, so the stored flag is applied
  // again.
  moviePlayer_->setScalingMode(keepRatioEnabled_ ? MoviePlayerController::ScalingMode::AspectFit
                                                 : MoviePlayerController::ScalingMode::Fill);
  moviePlayer_->view().inSuperview = true;
  // Attached last, so the set-up calls above cannot raise events.
  moviePlayer_->onPlaybackDidFinish = [this] { videoFinished(); };
  moviePlayer_->onPlaybackStateDidChange = [this] { playStateChange(); };
}

void VideoViewWrapperLinux::videoFinished() {
  // A finish reported while the player is Stopped is not passed on as COMPLETED.
  if (videoPlayer_ && moviePlayer_ && moviePlayer_->getPlaybackState() != MoviePlayerStateVideoWrapper::Stopped) {
    videoPlayer_->onPlayEvent(static_cast<int>(experimental::ui::VideoPlayer::VideoEvent::COMPLETED));
  }
}

void VideoViewWrapperLinux::playStateChange() {
  if (!videoPlayer_ || !moviePlayer_) return;
  using Event = experimental::ui::VideoPlayer::VideoEvent;
  switch (moviePlayer_->getPlaybackState()) {
    case MoviePlayerStateVideoWrapper::Stopped:
      videoPlayer_->onPlayEvent(static_cast<int>(Event::STOPPED));
      break;
    case MoviePlayerStateVideoWrapper::Playing:
      videoPlayer_->onPlayEvent(static_cast<int>(Event::PLAYING));
      break;
    case MoviePlayerStateVideoWrapper::Paused:
      videoPlayer_->onPlayEvent(static_cast<int>(Event::PAUSED));
      break;
    // Other states have no matching event and are dropped.
    default:
      break;
  }
}

void VideoViewWrapperLinux::seekTo(float seconds) {
  if (moviePlayer_) moviePlayer_->setCurrentPlaybackTime(seconds);
}

void VideoViewWrapperLinux::setVisible(bool visible) {
  if (moviePlayer_) moviePlayer_->view().hidden = !visible;
}

void VideoViewWrapperLinux::setKeepRatioEnabled(bool enabled) {
  // Counts every call, also those without a player or with an unchanged value.
  ++keepRatioCalls_;
  keepRatioEnabled_ = enabled;
  if (moviePlayer_) {
    moviePlayer_->setScalingMode(enabled ? MoviePlayerController::ScalingMode::AspectFit
                                         : MoviePlayerController::ScalingMode::Fill);
  }
}

void VideoViewWrapperLinux::play() {
  if (!moviePlayer_) return;
  // setURL does not pass on the stored frame, so one set before the player existed reaches it
  // here.
  applyFrame();
  moviePlayer_->play();
}

void VideoViewWrapperLinux::pause() {
  if (moviePlayer_) moviePlayer_->pause();
}

void VideoViewWrapperLinux::resume() {
  // Only a paused player continues; resume() does not start a stopped one.
  if (moviePlayer_ && moviePlayer_->getPlaybackState() == MoviePlayerStateVideoWrapper::Paused) moviePlayer_->play();
}

void VideoViewWrapperLinux::stop() {
  if (moviePlayer_) moviePlayer_->stop();
}

}  // namespace ui
}  // namespace gx
