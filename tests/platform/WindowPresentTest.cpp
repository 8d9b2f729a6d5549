// The frames a window presents reach the X screen, through GLX where the display
// offers GL ES contexts there and through EGL, with a log line, where it does not
// (SDL's own ES-driver switch makes it pass GLX by, as it does for a display
// without GLX_EXT_create_context_es2_profile).
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/host/NativeGLView.h"
#include "support/EnvironmentMissing.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace gx {
namespace {

constexpr int kPresentWidth = 64, kPresentHeight = 48;
constexpr unsigned kPresentColour = 0x3366CC;  // what the frame is cleared to, 0xRRGGBB

// Pixels of the X screen (the window has no frame: there is no window manager)
// that show the colour.
long screenPixelsOfColour(unsigned rgb) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return -1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  long count = -1;
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                    screen->height_in_pixels, ~0u),
      nullptr);
  if (image) {
    // Depth 24 is stored as 32-bit words, blue in the low byte.
    const uint8_t* bytes = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    count = 0;
    for (int i = 0; i + 3 < length; i += 4) {
      const unsigned pixel = bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16;
      count += pixel == rgb;
    }
    free(image);
  }
  xcb_disconnect(connection);
  return count;
}

// Opens a window, presents one cleared frame and returns "<path>;<pixels on
// screen>".
std::string presentOneFrame() {
  NativeGLView::Options options;
  options.flavour = NativeGLView::Flavour::Window;
  options.width = kPresentWidth;
  options.height = kPresentHeight;
  options.depthFormat = 0;
  std::unique_ptr<NativeGLView> view = NativeGLView::create(options);
  if (!view) return "no window";
  const NativeGLView::PresentPath path = view->getPresentPath();
  std::string transcript =
      path == NativeGLView::PresentPath::Glx ? "GLX" : path == NativeGLView::PresentPath::Egl ? "EGL" : "?";
  long shown = 0;
  // The X server takes the frame on its own connection: look a few times.
  for (int attempt = 0; attempt < 50 && shown != kPresentWidth * kPresentHeight; ++attempt) {
    glClearColor(0x33 / 255.0f, 0x66 / 255.0f, 0xCC / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    view->swapBuffers();
    view->pollEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    shown = screenPixelsOfColour(kPresentColour);
  }
  return transcript + ";" + std::to_string(shown);
}

// The window runs in a fresh process of this program: the display libraries keep
// process-lifetime blocks, and a GL driver whose threads other tests started does
// not survive a fork. The child writes its transcript and log into `folder`.
constexpr const char* kChildFolderVariable = "TOLVIK_WINDOW_PRESENT_CHILD";

TEST(WindowPresent, ChildProcessPresentsOneFrame) {
  const char* folder = std::getenv(kChildFolderVariable);
  if (!folder) GTEST_SKIP() << "run by TheFrameReachesTheScreenThroughGLXOrTheEGLFallback";
  const std::string transcript = presentOneFrame();
  std::ofstream(std::string(folder) + "transcript") << transcript;
}

std::string runChild(const test::TempDir& folder, bool glxWithoutES, std::string* log) {
  // The child runs its one test whole: ctest's shard variables would select another shard.
  const std::string command = "env -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_STATUS_FILE " +
                              std::string(kChildFolderVariable) + "='" + folder.path() + "' " +
                              (glxWithoutES ? "SDL_OPENGL_ES_DRIVER=1 " : "") +
                              "ASAN_OPTIONS=detect_leaks=0 /proc/" + std::to_string(getpid()) +
                              "/exe --gtest_filter=WindowPresent.ChildProcessPresentsOneFrame > '" + folder.path() +
                              "log' 2>&1";
  if (std::system(command.c_str()) != 0) return "child failed";
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  *log = read(folder.path() + "log");
  return read(folder.path() + "transcript");
}

TEST(WindowPresent, TheFrameReachesTheScreenThroughGLXOrTheEGLFallback) {
  const std::string fallbackLine =
      "NativeGLView: the display offers no GL ES 2 context through GLX; presenting through EGL";
  const struct {
    bool glxWithoutES;
    const char* transcript;
    bool fallbackLogged;
  } cases[] = {
      {false, "GLX;3072", false},
      {true, "EGL;3072", true},
  };
  for (const auto& c : cases) {
    test::VirtualDisplay display;
    if (!display.start()) return gx::test::environmentMissing("Xvfb is not available");
    test::TempDir folder;
    std::string log;
    EXPECT_EQ(runChild(folder, c.glxWithoutES, &log), c.transcript) << log;
    EXPECT_EQ(log.find(fallbackLine) != std::string::npos, c.fallbackLogged) << log;
    display.stop();
    unsetenv("DISPLAY");
  }
}

}  // namespace
}  // namespace gx
