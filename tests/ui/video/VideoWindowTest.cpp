// A video player in a real window under Xvfb: the X screen shows the clip's
// frame at the widget's place and the scene's clear colour around it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "VideoClipWriter.h"
#include "base/AutoreleasePool.h"
#include "base/Color.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "renderer/Image.h"
#include "scene/Scene.h"
#include "support/EnvironmentMissing.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"
#include "ui/VideoPlayer.h"
#include "ui/platform/MovieDecoder.h"
#include "ui/platform/MoviePlayer.h"
#include "ui/platform/VideoViewWrapperLinux.h"

namespace gx::test {
namespace {

constexpr int kWindowWidth = 240, kWindowHeight = 160;
constexpr int kShownFrame = 5;
constexpr const char* kVideoWindowChildVariable = "TOLVIK_VIDEO_WINDOW_CHILD";

// The X screen's pixels, RGBA, rows top first; empty when it cannot be read.
std::vector<uint8_t> videoWindowScreen(int* width, int* height) {
  std::vector<uint8_t> rgba;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return rgba;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  *width = screen->width_in_pixels;
  *height = screen->height_in_pixels;
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, *width, *height, ~0u), nullptr);
  if (image) {
    // Depth 24 comes as 32-bit words, blue in the low byte.
    const uint8_t* bytes = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    for (int i = 0; i + 3 < length; i += 4) rgba.insert(rgba.end(), {bytes[i + 2], bytes[i + 1], bytes[i], 255});
    free(image);
  }
  xcb_disconnect(connection);
  return rgba;
}

// Opens the window, plays the lossless clip to frame kShownFrame in a player at
// (40, 30), 64 x 48, and returns "<clip pixels>;<clear pixels>" counted on the
// X screen; the screen also goes to `folder`/screen.png.
std::string playInWindow(const std::string& folder) {
  std::string error;
  const std::string clip = folder + "clip.mkv";
  if (!writeClip(clip, ClipRecipe{}, &error)) return "no clip: " + error;
  NativeGLView::Options options;
  options.flavour = NativeGLView::Flavour::Window;
  options.width = kWindowWidth;
  options.height = kWindowHeight;
  std::unique_ptr<NativeGLView> native = NativeGLView::create(options);
  if (!native) return "no window";
  ui::MovieDecoder::setThreadCount(1);
  Director* director = Director::getInstance();
  director->setOpenGLView(GLViewImpl::createWithEAGLView(std::move(native)));
  director->setClearColor(Color4F(20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1));
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  auto* player = experimental::ui::VideoPlayer::create();
  player->ignoreContentAdaptWithSize(false);
  player->setContentSize(Size(64, 48));
  player->setAnchorPoint(Vec2::ZERO);
  player->setPosition(Vec2(40, 30));
  scene->addChild(player);
  player->setFileName(clip);
  player->play();
  ui::MoviePlayerController* movie = player->getVideoView()->moviePlayer();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Matroska keeps milliseconds: frame 5 starts at 0.167 s.
  const double shownAt = (kShownFrame - 0.5) / 30;
  while (movie->getShownPictureTime() < shownAt && std::chrono::steady_clock::now() < giveUp) {
    const double next = movie->getCurrentPlaybackTime() + 1.0 / 60;
    if (movie->isPictureReadyAt(next)) {
      director->mainLoop(1.0f / 60);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  player->pause();
  // The X server takes frames on its own connection: present a few and look.
  long clipPixels = 0, clearPixels = 0;
  int width = 0, height = 0;
  std::vector<uint8_t> screen;
  for (int attempt = 0; attempt < 50 && clipPixels != 64 * 48; ++attempt) {
    director->mainLoop(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    screen = videoWindowScreen(&width, &height);
    clipPixels = clearPixels = 0;
    for (size_t i = 0; i + 3 < screen.size(); i += 4) {
      clipPixels += clipFrameOfColour(screen[i], screen[i + 1], screen[i + 2], 2) == kShownFrame;
      clearPixels += screen[i] == 20 && screen[i + 1] == 40 && screen[i + 2] == 60;
    }
  }
  if (!screen.empty()) {
    Image* shot = new Image();
    if (shot->initWithRawData(screen.data(), static_cast<ssize_t>(screen.size()), width, height, 8)) {
      shot->saveToFile(folder + "screen.png", false);
    }
    shot->release();
  }
  director->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  return std::to_string(clipPixels) + ";" + std::to_string(clearPixels);
}

TEST(VideoWindow, ChildProcessPlaysInAWindow) {
  const char* folder = std::getenv(kVideoWindowChildVariable);
  if (!folder) GTEST_SKIP() << "run by TheClipShowsAtTheWidgetsPlaceOnTheScreen";
  setenv("ALSOFT_DRIVERS", "null", 1);
  const std::string transcript = playInWindow(folder);
  std::ofstream(std::string(folder) + "transcript") << transcript;
}

// The window runs in a fresh process of this program: the display libraries keep
// process-lifetime blocks, and a GL driver whose threads other tests started does
// not survive a fork.
TEST(VideoWindow, TheClipShowsAtTheWidgetsPlaceOnTheScreen) {
  VirtualDisplay display;
  if (!display.start()) return environmentMissing("Xvfb is not available");
  TempDir folder;
  const std::string command = "env -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_STATUS_FILE " +
                              std::string(kVideoWindowChildVariable) + "='" + folder.path() +
                              "' ASAN_OPTIONS=detect_leaks=0 /proc/" + std::to_string(getpid()) +
                              "/exe --gtest_filter=VideoWindow.ChildProcessPlaysInAWindow > '" + folder.path() +
                              "log' 2>&1";
  const int status = std::system(command.c_str());
  display.stop();
  unsetenv("DISPLAY");
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  ASSERT_EQ(status, 0) << read(folder.path() + "log");
  const std::string transcript = read(folder.path() + "transcript");
  // The whole picture, and the rest of the window (the Xvfb screen around it is black).
  EXPECT_EQ(transcript, std::to_string(64 * 48) + ";" + std::to_string(kWindowWidth * kWindowHeight - 64 * 48))
      << read(folder.path() + "log");
}

}  // namespace
}  // namespace gx::test
