#pragma once
// Video players on the real GL (Mesa llvmpipe): a headless target as large as the
// view, a director with a 2D projection (a point is a pixel) running an empty
// scene over a clear colour no clip frame has, the test clips written once per
// process, one decoder thread per stream and OpenAL's null output.
#include <GLES2/gl2.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "VideoClipWriter.h"
#include "base/AsyncTaskPool.h"
#include "base/Color.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "gl/TextureFixture.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "support/TempDir.h"
#include "support/TestGLView.h"
#include "ui/VideoPlayer.h"
#include "ui/platform/MovieDecoder.h"
#include "ui/platform/MoviePlayer.h"
#include "ui/platform/VideoViewWrapperLinux.h"

namespace gx::test {

// A clip's bytes, to serve it over loopback.
inline std::string readVideoFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The clips, written at first use.
class VideoClips {
 public:
  // FFV1 in Matroska, 64 x 48, 32 frames at 30 fps, no sound.
  static const std::string& lossless() { return get().lossless_; }
  // MPEG-4 part 2 with a 440 Hz tone in AVI, 64 x 48, 60 frames at 30 fps.
  static const std::string& lossy() { return get().lossy_; }
  // MPEG-4 part 2 with the rising tone in AVI, 64 x 48, 180 frames (6 s) at 30 fps.
  static const std::string& rising() { return get().rising_; }
  // FFV1 in Matroska, 64 x 48, 60 frames at 30 fps, the rising tone from frame 15 on.
  static const std::string& lateSound() { return get().lateSound_; }
  // MPEG-4 part 2 in Matroska, 64 x 48, 240 frames (4 s) at 60 fps, four
  // non-reference frames after each reference one and a key frame every half
  // second (as a streamed movie has them), with the rising tone.
  static const std::string& withBFrames() { return get().withBFrames_; }
  // The same with the tone for the first two seconds only.
  static const std::string& shortSound() { return get().shortSound_; }
  // MPEG-4 part 2 in MPEG-TS, 64 x 48, 32 frames at 30 fps, no sound: a playlist's segment.
  static const std::string& segment() { return get().segment_; }
  static const TempDir& folder() { return get().dir_; }

 private:
  VideoClips() {
    std::string error;
    lossless_ = dir_.path() + "lossless.mkv";
    if (!writeClip(lossless_, ClipRecipe{}, &error)) lossless_ = "unwritten: " + error;
    ClipRecipe lossy;
    lossy.video = ClipRecipe::Video::Mpeg4;
    lossy.container = "avi";
    lossy.frames = 60;
    lossy.tone = true;
    lossy_ = dir_.path() + "lossy.avi";
    if (!writeClip(lossy_, lossy, &error)) lossy_ = "unwritten: " + error;
    ClipRecipe rising = lossy;
    rising.frames = 180;
    rising.rising = true;
    rising_ = dir_.path() + "rising.avi";
    if (!writeClip(rising_, rising, &error)) rising_ = "unwritten: " + error;
    ClipRecipe late;
    late.frames = 60;
    late.tone = true;
    late.rising = true;
    late.toneFrom = 15;
    lateSound_ = dir_.path() + "late-sound.mkv";
    if (!writeClip(lateSound_, late, &error)) lateSound_ = "unwritten: " + error;
    ClipRecipe bFrames = rising;
    bFrames.container = "matroska";
    bFrames.fps = 60;
    bFrames.frames = 240;
    bFrames.keyInterval = 30;
    bFrames.bFrames = 4;
    withBFrames_ = dir_.path() + "b-frames.mkv";
    if (!writeClip(withBFrames_, bFrames, &error)) withBFrames_ = "unwritten: " + error;
    ClipRecipe shortSound = bFrames;
    shortSound.toneUntil = 120;
    shortSound_ = dir_.path() + "short-sound.mkv";
    if (!writeClip(shortSound_, shortSound, &error)) shortSound_ = "unwritten: " + error;
    ClipRecipe segment;
    segment.video = ClipRecipe::Video::Mpeg4;
    segment.container = "mpegts";
    segment_ = dir_.path() + "segment.ts";
    if (!writeClip(segment_, segment, &error)) segment_ = "unwritten: " + error;
  }
  static VideoClips& get() {
    static VideoClips clips;
    return clips;
  }
  TempDir dir_;
  std::string lossless_;
  std::string lossy_;
  std::string rising_;
  std::string lateSound_;
  std::string withBFrames_;
  std::string shortSound_;
  std::string segment_;
};

class VideoTest : public TextureTest {
 public:
  // Also for code outside a test's body (a child process, the exit).
  template <class Done>
  static bool waitUntil(Done done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

 protected:
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 160;
  static constexpr float kStep = 1.0f / 60;
  // Behind every widget: the clear colour of the empty scene.
  static constexpr Rgba kClear{250, 10, 240, 255};

  VideoTest() : TextureTest(kWidth, kHeight) {}

  void SetUp() override {
    // The sound plays nowhere, in real time.
    setenv("ALSOFT_DRIVERS", "null", 1);
    ui::MovieDecoder::setThreadCount(1);
    TextureTest::SetUp();
    director = Director::getInstance();
    ASSERT_NE(director->getTextureCache(), nullptr);
    view = new gx::testing::TestGLView(Size(kWidth, kHeight));
    view->setFrameSize(kWidth, kHeight);
    director->setOpenGLView(view);
    director->setProjection(Director::Projection::_2D);
    director->setClearColor(Color4F(kClear.r / 255.0f, kClear.g / 255.0f, kClear.b / 255.0f, 1));
    glViewport(0, 0, kWidth, kHeight);
    scene = Scene::create();
    director->runWithScene(scene);
    frame();
    ASSERT_EQ(VideoClips::lossless().find("unwritten"), std::string::npos) << VideoClips::lossless();
    ASSERT_EQ(VideoClips::lossy().find("unwritten"), std::string::npos) << VideoClips::lossy();
    ASSERT_EQ(VideoClips::rising().find("unwritten"), std::string::npos) << VideoClips::rising();
    ASSERT_EQ(VideoClips::lateSound().find("unwritten"), std::string::npos) << VideoClips::lateSound();
    ASSERT_EQ(VideoClips::withBFrames().find("unwritten"), std::string::npos) << VideoClips::withBFrames();
    ASSERT_EQ(VideoClips::shortSound().find("unwritten"), std::string::npos) << VideoClips::shortSound();
    ASSERT_EQ(VideoClips::segment().find("unwritten"), std::string::npos) << VideoClips::segment();
  }
  void TearDown() override {
    if (scene) scene->removeAllChildren();
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (Renderer* renderer = director ? director->getRenderer() : nullptr) renderer->clean();
    Camera::setVisitingCamera(nullptr);
    if (Director* d = Director::peekInstance()) d->release();
    if (view) view->release();
    for (int hook = 0; hook < static_cast<int>(EngineHook::Count); ++hook) {
      setEngineHook(static_cast<EngineHook>(hook), nullptr);
    }
    AsyncTaskPool::destroyInstance();
    TextureTest::TearDown();
  }

  void frame() { director->mainLoop(kStep); }

  // A player on the scene at (x, y) from the bottom left, w x h points, its events recorded.
  experimental::ui::VideoPlayer* player(float x, float y, float w, float h) {
    auto* p = experimental::ui::VideoPlayer::create();
    p->ignoreContentAdaptWithSize(false);
    p->setContentSize(Size(w, h));
    p->setAnchorPoint(Vec2::ZERO);
    p->setPosition(Vec2(x, y));
    p->addEventListener([this](Ref*, experimental::ui::VideoPlayer::VideoEvent e) { events.push_back(e); });
    scene->addChild(p);
    return p;
  }
  // A player at (40, 30), 64 x 48 points, playing `source`: a file's path when
  // `file`, else a network address.
  experimental::ui::VideoPlayer* playing(const std::string& source, bool file) {
    experimental::ui::VideoPlayer* p = player(40, 30, 64, 48);
    if (file) {
      p->setFileName(source);
    } else {
      p->setURL(source);
    }
    p->play();
    return p;
  }
  // The lossless clip, 1:1 at (40, 30); its middle is at (kMidX, kMidY).
  static constexpr int kMidX = 72, kMidY = 54;
  experimental::ui::VideoPlayer* clipPlayer() {
    experimental::ui::VideoPlayer* p = player(40, 30, 64, 48);
    p->setFileName(VideoClips::lossless());
    return p;
  }
  static ui::MoviePlayerController* movie(experimental::ui::VideoPlayer* p) {
    return p->getVideoView()->moviePlayer();
  }

  // One frame step, once the picture the step reaches is decoded (the decoder
  // runs on its own thread; the test waits for it, the player never does).
  void readyFrame(experimental::ui::VideoPlayer* p) {
    ui::MoviePlayerController* m = movie(p);
    const bool playing = m->getPlaybackState() == ui::MoviePlayerController::PlaybackState::Playing;
    const double next = m->getCurrentPlaybackTime() + (playing ? kStep : 0);
    waitUntil([&] { return m->isPictureReadyAt(next); });
    frame();
  }

  // The frame whose colour the pixel shows (origin bottom left); -1 for none.
  int frameAt(int x, int y, int tolerance = 2) {
    const Rgba p = context.pixel(x, y);
    return clipFrameOfColour(p.r, p.g, p.b, tolerance);
  }
  bool clearAt(int x, int y) { return context.pixel(x, y) == kClear; }

  Director* director = nullptr;
  gx::testing::TestGLView* view = nullptr;
  Scene* scene = nullptr;
  std::vector<experimental::ui::VideoPlayer::VideoEvent> events;
};

}  // namespace gx::test
