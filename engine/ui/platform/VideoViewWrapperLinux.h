#pragma once
// The video player's platform side on this host: owns the movie player model,
// observes its notifications and turns them into the widget's play events.
#include <memory>
#include <string>

namespace gx {
namespace experimental {
namespace ui {
class VideoPlayer;
}
}  // namespace experimental
namespace ui {

class MoviePlayerController;

class VideoViewWrapperLinux {
 public:
  explicit VideoViewWrapperLinux(experimental::ui::VideoPlayer* player);
  ~VideoViewWrapperLinux();
  VideoViewWrapperLinux(const VideoViewWrapperLinux&) = delete;
  VideoViewWrapperLinux& operator=(const VideoViewWrapperLinux&) = delete;

  void setFrame(int left, int top, int width, int height);
  void setFullScreenEnabled(bool enabled);
  bool isFullScreenEnabled() const;
  // source 1: a network address; otherwise a file path, found for the name
  // `asked` (empty when none was).
  void setURL(int source, const std::string& address, const std::string& asked = std::string());
  void videoFinished();
  void playStateChange();
  void seekTo(float seconds);
  void setVisible(bool visible);
  void setKeepRatioEnabled(bool enabled);
  void play();
  void pause();
  void resume();
  void stop();

  MoviePlayerController* moviePlayer() const { return moviePlayer_.get(); }
  int getLeft() const { return left_; }
  int getTop() const { return top_; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  bool isKeepRatioEnabled() const { return keepRatioEnabled_; }
  // Counts setKeepRatioEnabled calls.
  int getKeepRatioCalls() const { return keepRatioCalls_; }

 private:
  void dropPlayer();
  void applyFrame();

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool keepRatioEnabled_ = false;
  int keepRatioCalls_ = 0;
  experimental::ui::VideoPlayer* videoPlayer_;  // not owned
  std::shared_ptr<MoviePlayerController> moviePlayer_;
};

}  // namespace ui
}  // namespace gx
