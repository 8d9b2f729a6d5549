#pragma once
// A model of the platform's movie player for hosts without one: it decodes no
// pictures; it runs the playback states, a current time advanced by the
// director's frames, and delivers its state-changed and finished notifications
// on the main thread at the next frame. Its view's frame and visibility, the
// scaling mode and full screen are recorded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Rect.h"

namespace gx {
class Scheduler;
namespace ui {

class MoviePlayerController {
 public:
  enum class PlaybackState : int { Stopped = 0, Playing = 1, Paused = 2, Interrupted = 3 };
  enum class SourceType : int { Unknown = 0, File = 1, Streaming = 2 };
  enum class ScalingMode : int { None = 0, AspectFit = 1, AspectFill = 2, Fill = 3 };

  // The player's view, laid over the game view.
  struct View {
    Rect frame;
    bool hidden = false;
    bool inSuperview = false;
    bool userInteraction = true;
    bool clearBackground = false;
  };

  // A file player (path) or a streaming one (network address).
  static std::shared_ptr<MoviePlayerController> create(SourceType type, const std::string& address);
  ~MoviePlayerController();

  void play();
  void pause();
  void stop();
  PlaybackState getPlaybackState() const { return state_; }
  double getCurrentPlaybackTime() const { return currentTime_; }
  void setCurrentPlaybackTime(double seconds);
  // 0 while unknown (always, for files: nothing is decoded to tell).
  double getDuration() const { return duration_; }
  void setDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
  // The clip reaches its end now (a finish notification follows; the player rests stopped).
  void playToEnd();

  SourceType getSourceType() const { return sourceType_; }
  const std::string& getContentURL() const { return contentURL_; }
  ScalingMode getScalingMode() const { return scalingMode_; }
  void setScalingMode(ScalingMode mode) { scalingMode_ = mode; }
  bool isFullscreen() const { return fullscreen_; }
  void setFullscreen(bool on, bool animated) { fullscreen_ = on; }
  bool allowsAirPlay() const { return airPlay_; }
  void setAllowsAirPlay(bool on) { airPlay_ = on; }
  int getControlStyle() const { return controlStyle_; }
  void setControlStyle(int style) { controlStyle_ = style; }
  View& view() { return view_; }
  const View& view() const { return view_; }

  // Observers; called from the frame after the change.
  std::function<void()> onPlaybackStateDidChange;
  std::function<void()> onPlaybackDidFinish;

  // One frame's time: pending notifications go out, then playback moves on.
  void tick(float dt);

 private:
  MoviePlayerController(SourceType type, const std::string& address);
  void setState(PlaybackState state);
  void post(bool finished);

  SourceType sourceType_;
  std::string contentURL_;
  PlaybackState state_ = PlaybackState::Stopped;
  double currentTime_ = 0;
  double duration_ = 0;
  ScalingMode scalingMode_ = ScalingMode::AspectFit;
  bool fullscreen_ = false;
  bool airPlay_ = true;
  int controlStyle_ = 1;
  View view_;
  std::vector<bool> pending_;  // true: finished, false: state changed
  Scheduler* scheduler_ = nullptr;
};

}  // namespace ui
}  // namespace gx
