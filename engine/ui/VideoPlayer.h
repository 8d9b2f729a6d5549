#pragma once
// A widget that shows a video in a native player view kept on the widget's
// place on screen; commands go to the platform wrapper, whose notifications
// come back as play events.
#include <functional>
#include <memory>
#include <string>

#include "ui/Widget.h"

namespace gx {
namespace ui {
class VideoViewWrapperLinux;
}

namespace experimental {
namespace ui {

class VideoPlayer : public gx::ui::Widget {
 public:
  enum class VideoEvent : int32_t { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3 };
  enum class VideoSource : int32_t { FILENAME = 0, NETWORK_URL = 1 };
  using VideoCallback = std::function<void(Ref*, VideoEvent)>;

  static VideoPlayer* create();
  ~VideoPlayer() override;

  // The node's visibility, and the video view's while the widget runs (or hides).
  void setVisible(bool visible) override;
  void onEnter() override;
  void onExit() override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
  // The node's pause and resume slots act on the video.
  void resume() override;
  void pause() override;

  virtual void setFileName(const std::string& fileName);
  virtual const std::string& getFileName() const { return videoURL_; }
  virtual void setURL(const std::string& url);
  virtual const std::string& getURL() const { return videoURL_; }
  virtual void play();
  virtual void stop();
  virtual void seekTo(float seconds);
  virtual bool isPlaying() const { return isPlaying_; }
  virtual void setKeepAspectRatioEnabled(bool enable);
  virtual bool isKeepAspectRatioEnabled() const { return keepAspectRatioEnabled_; }
  virtual void setFullScreenEnabled(bool enabled);
  virtual bool isFullScreenEnabled() const;
  virtual void addEventListener(const VideoCallback& callback);
  // Scripts may raise events too.
  virtual void onPlayEvent(int event);

  VideoSource getSource() const { return videoSource_; }
  gx::ui::VideoViewWrapperLinux* getVideoView() const { return videoView_.get(); }
  std::string getDescription() const override { return "VideoPlayer"; }

  VideoPlayer();

 protected:
  gx::ui::Widget* newCloneInstance() override;
  void copyOwnProperties(gx::ui::Widget* model) override;

 private:
  bool isPlaying_ = false;
  bool keepAspectRatioEnabled_ = false;
  std::string videoURL_;
  VideoSource videoSource_ = VideoSource::FILENAME;
  VideoCallback eventCallback_;
  std::unique_ptr<gx::ui::VideoViewWrapperLinux> videoView_;
};

}  // namespace ui
}  // namespace experimental
}  // namespace gx
