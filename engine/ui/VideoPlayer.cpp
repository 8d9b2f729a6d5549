/*
 * Ties a scene widget to a native video view: commands go down to the wrapper, and its
 * notifications come back through onPlayEvent, which updates the playing flag and calls the
 * listener. The stored address gates the transport commands, so play, pause, resume, stop and seek
 * reach the view only while it is not empty. Drawing keeps the view over the widget by turning its
 * corners into frame coordinates when the transform is dirty. Showing the view needs both
 * visibility and a running scene; setVisible or onEnter, whichever comes last, supplies the
 * missing half.
 */
#include "ui/VideoPlayer.h"

#include <new>

#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "ui/platform/VideoViewWrapperLinux.h"

namespace gx {
namespace experimental {
namespace ui {

VideoPlayer* VideoPlayer::create() {
  auto* player = new (std::nothrow) VideoPlayer();
  if (player && player->init()) {
    player->autorelease();
    return player;
  }
  delete player;
  return nullptr;
}

VideoPlayer::VideoPlayer() : videoView_(std::make_unique<gx::ui::VideoViewWrapperLinux>(this)) {}

VideoPlayer::~VideoPlayer() { videoView_.reset(); }

void VideoPlayer::setFileName(const std::string& fileName) {
  // The looked-up path is stored, so getFileName returns that and not the name passed in.
  videoURL_ = FileUtils::getInstance()->fullPathForFilename(fileName);
  videoSource_ = VideoSource::FILENAME;
  // A name found nowhere leaves the address empty; the log names it.
  videoView_->setURL(static_cast<int>(VideoSource::FILENAME), videoURL_, fileName);
}

void VideoPlayer::setURL(const std::string& url) {
  videoURL_ = url;
  videoSource_ = VideoSource::NETWORK_URL;
  videoView_->setURL(static_cast<int>(VideoSource::NETWORK_URL), videoURL_);
}

void VideoPlayer::play() {
  if (!videoURL_.empty()) videoView_->play();
}

// The node's own pause and resume run too: entering and leaving the scene go
// through these, and the widget's actions and timers must follow.
void VideoPlayer::pause() {
  Widget::pause();
  if (!videoURL_.empty()) videoView_->pause();
}

void VideoPlayer::resume() {
  Widget::resume();
  if (!videoURL_.empty()) videoView_->resume();
}

void VideoPlayer::stop() {
  if (!videoURL_.empty()) videoView_->stop();
}

void VideoPlayer::seekTo(float seconds) {
  if (!videoURL_.empty()) videoView_->seekTo(seconds);
}

void VideoPlayer::setKeepAspectRatioEnabled(bool enable) {
  if (keepAspectRatioEnabled_ == enable) return;
  keepAspectRatioEnabled_ = enable;
  videoView_->setKeepRatioEnabled(enable);
}

void VideoPlayer::setFullScreenEnabled(bool enabled) { videoView_->setFullScreenEnabled(enabled); }

bool VideoPlayer::isFullScreenEnabled() const { return videoView_->isFullScreenEnabled(); }

void VideoPlayer::addEventListener(const VideoCallback& callback) { eventCallback_ = callback; }

void VideoPlayer::onPlayEvent(int event) {
  // The flag follows notifications, not calls: play() leaves it alone until PLAYING arrives, and
  // PAUSED, STOPPED and COMPLETED clear it. It is set before the listener runs, which can thus
  // read the new state.
  isPlaying_ = event == static_cast<int>(VideoEvent::PLAYING);
  if (!eventCallback_) return;
  // A listener may let go of the player, whose wrapper is still on the stack.
  holdUntilFrameEnd();
  // A listener may replace itself through addEventListener; the copy keeps the running function
  // alive while that happens.
  VideoCallback callback = eventCallback_;
  callback(this, static_cast<VideoEvent>(event));
}

void VideoPlayer::setVisible(bool visible) {
  Widget::setVisible(visible);
  // Hiding is passed on at once, while showing a widget outside a running scene waits for onEnter.
  if (!visible || isRunning()) videoView_->setVisible(visible);
}

void VideoPlayer::onEnter() {
  Widget::onEnter();
  if (isVisible()) videoView_->setVisible(true);
}

void VideoPlayer::onExit() {
  Widget::onExit();
  videoView_->setVisible(false);
}

void VideoPlayer::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
  Widget::draw(renderer, transform, flags);
  if (flags & FLAGS_TRANSFORM_DIRTY) {
    Director* director = Director::getInstance();
    GLView* glView = director->getOpenGLView();
    if (glView) {
      const Size frameSize = glView->getFrameSize();
      const float scaleFactor = glView->getContentScaleFactor();
      const Size winSize = director->getWinSize();
      const float sx = glView->getScaleX();
      const float sy = glView->getScaleY();
      const Size& size = getContentSize();
      const Vec2 leftBottom = convertToWorldSpace(Vec2::ZERO);
      const Vec2 rightTop = convertToWorldSpace(Vec2(size.width, size.height));
      const double scale = scaleFactor;
      // Products in single precision, the division in double, truncated.
      const float left = frameSize.width * 0.5f + sx * (leftBottom.x - winSize.width * 0.5f);
      // World y grows upwards and the view's top is measured downwards, hence the top corner and
      // the minus. With a frame height of 640, a window height of 320 and sy of 2, a corner at 300
      // gives 320 - 2 * 140 = 40, or 20 after a scale factor of 2.
      const float top = frameSize.height * 0.5f - sy * (rightTop.y - winSize.height * 0.5f);
      const float width = (rightTop.x - leftBottom.x) * sx;
      const float height = (rightTop.y - leftBottom.y) * sy;
      videoView_->setFrame(static_cast<int>(left / scale), static_cast<int>(top / scale),
                           static_cast<int>(width / scale), static_cast<int>(height / scale));
    }
  }
}

gx::ui::Widget* VideoPlayer::newCloneInstance() { return create(); }

void VideoPlayer::copyOwnProperties(gx::ui::Widget* model) {
  auto* other = dynamic_cast<VideoPlayer*>(model);
  // A model of another type leaves the clone's own fields untouched.
  if (!other) return;
  isPlaying_ = other->isPlaying_;
  keepAspectRatioEnabled_ = other->keepAspectRatioEnabled_;
  videoURL_ = other->videoURL_;
  videoSource_ = other->videoSource_;
  eventCallback_ = other->eventCallback_;
  // The clone's own wrapper plays the same source.
  videoView_->setKeepRatioEnabled(keepAspectRatioEnabled_);
  // The stored address was already looked up by the model, so no file name goes with it.
  if (!videoURL_.empty()) videoView_->setURL(static_cast<int>(videoSource_), videoURL_);
}

}  // namespace ui
}  // namespace experimental
}  // namespace gx
