// Entry point of the client: reads the settings file, launches the application
// over the host layer (headless by default, a window with --window), runs a
// number of frames (optionally tapping the view), writes a screenshot of the
// last one and prints a one-line summary. The status is 1 when the screenshot could
// not be written or an entry script (Agent, CodeRename, Main) failed.
// `tolvik --show-notification FILE` is how a notification's timer shows it after
// the game has ended: it shows that one notification and ends.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "AppController.h"
#include "AppDelegate.h"
#include "ScriptBindings.h"
#include "ScriptBundleLoader.h"
#include "Settings.h"
#include "base/Director.h"
#include "base/ScriptEngineManager.h"
#include "base/Utils.h"
#include "base/Version.h"
#include "host/NotificationHandOver.h"
#include "platform/GLView.h"
#include "platform/host/DeviceProfile.h"
#include "platform/host/DirectorCaller.h"
#include "sdk/SdkStartup.h"

namespace {

constexpr long kMaxFrames = 100000000;
// Frames drawn after the last one at most, waiting for the screenshot's save.
constexpr int kSaveWaitFrames = 600;

// "--tap X,Y@FRAME": one touch at X,Y (frame pixels, origin top left) that begins
// before frame FRAME runs and ends one frame later.
struct TapOption {
  float x = 0, y = 0;
  long frame = 0;
};

struct Options {
  long frames = 60;
  bool window = false;
  bool stats = false;
  std::string screenshot = "tolvik-screenshot.png";
  std::string settings;  // empty: the default settings file
  std::string publisherSdk;  // the SDK settings file; empty: the settings' own choice
  std::vector<TapOption> taps;  // in frame order once parsed
};

bool parseCount(const char* text, long* value) {
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < 0 || parsed > kMaxFrames) return false;
  *value = parsed;
  return true;
}

// The shape of "X,Y@FRAME"; the frame's bounds are checked once the view exists.
bool parseTap(const char* text, TapOption* tap) {
  char* end = nullptr;
  const float x = std::strtof(text, &end);
  if (end == text || *end != ',') return false;
  const char* rest = end + 1;
  const float y = std::strtof(rest, &end);
  if (end == rest || *end != '@') return false;
  long frame = 0;
  if (!parseCount(end + 1, &frame)) return false;
  if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0) return false;
  tap->x = x;
  tap->y = y;
  tap->frame = frame;
  return true;
}

// Each tap holds frames F and F+1, so taps run in frame order at least two frames
// apart, every one within the run.
bool tapsFit(Options* options) {
  std::vector<TapOption>& taps = options->taps;
  std::stable_sort(taps.begin(), taps.end(), [](const TapOption& a, const TapOption& b) { return a.frame < b.frame; });
  for (size_t i = 0; i < taps.size(); ++i) {
    if (taps[i].frame < 1 || taps[i].frame > options->frames) {
      std::fprintf(stderr, "tolvik: --tap at frame %ld is outside frames 1 to %ld\n", taps[i].frame, options->frames);
      return false;
    }
    if (i > 0 && taps[i].frame - taps[i - 1].frame < 2) {
      std::fprintf(stderr, "tolvik: --tap at frames %ld and %ld: a tap holds two frames\n", taps[i - 1].frame,
                   taps[i].frame);
      return false;
    }
  }
  return true;
}

// Reads "--frames N", "--window", "--stats", "--settings FILE" and "--screenshot
// FILE", "--publisher-sdk FILE" and "--tap X,Y@FRAME" (repeatable); false on anything else.
bool parseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) {
      if (i + 1 >= argc || !parseCount(argv[i + 1], &options->frames)) return false;
      ++i;
    } else if (std::strcmp(argv[i], "--window") == 0) {
      options->window = true;
    } else if (std::strcmp(argv[i], "--stats") == 0) {
      options->stats = true;
    } else if (std::strcmp(argv[i], "--tap") == 0) {
      TapOption tap;
      if (i + 1 >= argc || !parseTap(argv[i + 1], &tap)) {
        std::fprintf(stderr, "tolvik: bad --tap '%s' (X,Y@FRAME)\n", i + 1 < argc ? argv[i + 1] : "");
        return false;
      }
      options->taps.push_back(tap);
      ++i;
    } else if (std::strcmp(argv[i], "--settings") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      options->settings = argv[++i];
    } else if (std::strcmp(argv[i], "--publisher-sdk") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      options->publisherSdk = argv[++i];
    } else if (std::strcmp(argv[i], "--screenshot") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      options->screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return tapsFit(options);
}

void printUsage() {
  std::fprintf(stderr,
               "usage: tolvik [--frames N] [--window] [--stats] [--settings FILE] [--publisher-sdk FILE] [--screenshot FILE]"
               " [--tap X,Y@FRAME]..."
               "  (N from 0 to %ld; X,Y in frame pixels from the top left, FRAME from 1 to N)\n",
               kMaxFrames);
}

// Runs frames until `ran` reaches `count`, sending each tap's touch before its
// frame and lifting it before the next one. Stops early when the loop ends.
class FrameRunner {
 public:
  FrameRunner(gx::DirectorCaller* caller, const std::vector<TapOption>& taps) : caller_(caller), taps_(taps) {}

  void runTo(long count) {
    while (ran_ < count) {
      const long next = ran_ + 1;
      for (const TapOption& tap : taps_) {
        if (next == tap.frame) touch(tap, true);
        if (next == tap.frame + 1) touch(tap, false);
      }
      long chunk = count - ran_;
      for (const TapOption& tap : taps_) {
        for (long boundary : {tap.frame, tap.frame + 1}) {
          if (boundary > next && boundary - next < chunk) chunk = boundary - next;
        }
      }
      const long got = caller_->runLoop(chunk);
      ran_ += got;
      if (got < chunk) break;
    }
  }

  // A touch still down when the run ends is lifted, so no listener keeps it.
  void finish() {
    if (down_) touch(*down_, false);
  }

  long ran() const { return ran_; }

 private:
  void touch(const TapOption& tap, bool begin) {
    gx::GLView* view = gx::Director::getInstance()->getOpenGLView();
    if (!view || begin == (down_ != nullptr)) return;
    intptr_t ids[1] = {0};
    float xs[1] = {tap.x};
    float ys[1] = {tap.y};
    if (begin) view->handleTouchesBegin(1, ids, xs, ys);
    else view->handleTouchesEnd(1, ids, xs, ys);
    down_ = begin ? &tap : nullptr;
  }

  gx::DirectorCaller* caller_;
  const std::vector<TapOption>& taps_;
  long ran_ = 0;
  const TapOption* down_ = nullptr;
};

// Taps inside the frame the view will get: the presented device's screen.
bool tapsOnFrame(const std::vector<TapOption>& taps) {
  const gx::DeviceProfile& profile = gx::DeviceProfile::get();
  for (const TapOption& tap : taps) {
    if (tap.x >= static_cast<float>(profile.screenWidth) || tap.y >= static_cast<float>(profile.screenHeight)) {
      std::fprintf(stderr, "tolvik: --tap %g,%g@%ld is outside the %dx%d frame\n", tap.x, tap.y, tap.frame,
                   profile.screenWidth, profile.screenHeight);
      return false;
    }
  }
  return true;
}

// The Lua state is closed before the process ends, so the scripts' native
// objects are freed; ending the director tears the view down and ends the
// process (status 0).
void shutDown() {
  tolvik::AppController::applicationWillTerminate();
  tolvik::stopPublisherSdk();
  gx::ScriptEngineManager::getInstance()->removeScriptEngine();
  gx::Director* director = gx::Director::getInstance();
  director->end();
  director->mainLoop();
}

// "entry module Main" or "entry modules Agent, Main"; empty when all ran.
std::string failedEntryModuleList() {
  const std::vector<std::string>& failed = StartupScriptState::getInstance()->failedEntryModules();
  if (failed.empty()) return "";
  std::string list = failed.size() == 1 ? "entry module " : "entry modules ";
  for (size_t i = 0; i < failed.size(); ++i) list += (i ? ", " : "") + failed[i];
  return list;
}

std::string absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

}  // namespace

int main(int argc, char** argv) {
  // A notification's timer runs the program to show it, after the game ended.
  if (argc == 3 && std::strcmp(argv[1], "--show-notification") == 0) {
    return tolvik::desktop::showHandedNotification(argv[2]);
  }
  Options options;
  if (!parseOptions(argc, argv, &options) || !tapsOnFrame(options.taps)) {
    printUsage();
    return 2;
  }

  tolvik::applyStartupSettings(options.settings);
  tolvik::installScriptBindings();
  const std::string sdkSettings =
      !options.publisherSdk.empty()
          ? options.publisherSdk
          : tolvik::publisherSdkSettingsFrom(options.settings.empty() ? tolvik::defaultSettingsPath() : options.settings);
  if (!sdkSettings.empty()) tolvik::startPublisherSdk(sdkSettings);

  tolvik::AppDelegate application;
  tolvik::LaunchOptions launch;
  launch.window = options.window;
  if (!tolvik::AppController::launch(application, launch)) return 1;
  tolvik::attachPublisherSdkOverlay();
  // The statistics overlay in the bottom-left corner.
  if (options.stats) gx::Director::getInstance()->setDisplayStats(true);

  gx::DirectorCaller* caller = gx::DirectorCaller::sharedDirectorCaller();
  FrameRunner runner(caller, options.taps);
  const auto started = std::chrono::steady_clock::now();
  if (options.frames > 0) runner.runTo(options.frames - 1);

  // The last frame is captured; the file is written on a worker and reported back
  // on the main thread a frame or more later.
  double elapsedMs = 0;
  long frames = 0;
  bool saved = false, reported = false;
  std::string savedPath;
  if (options.frames > 0) {
    // A script's capture still pending would swallow this one, one still saving
    // would fail it: let it finish first.
    for (int i = 0; i < kSaveWaitFrames && gx::utils::isCaptureBusy() && gx::DirectorCaller::peek(); ++i) {
      caller->runLoop(1);
    }
    gx::utils::captureScreen(
        [&](bool ok, const std::string& path) {
          saved = ok;
          reported = true;
          savedPath = path;
        },
        absolute(options.screenshot));
    runner.runTo(runner.ran() + 1);
    frames = runner.ran();
    // Wall time over the counted frames: the real cost even when headless steps
    // a fixed sixtieth of a second.
    elapsedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    for (int i = 0; i < kSaveWaitFrames && !reported && gx::DirectorCaller::peek(); ++i) {
      caller->runLoop(1);
    }
  }

  runner.finish();

  std::printf("tolvik %s: %ld frames (%s), mean frame %.2f ms, screenshot %s\n", gx::gxVersion(), frames,
              options.window ? "window" : "headless", frames > 0 ? elapsedMs / frames : 0.0,
              saved ? savedPath.c_str() : "not written");
  std::fflush(stdout);
  // The scripts' own error handler has shown what went wrong; this says which.
  const std::string failedEntries = failedEntryModuleList();
  if (!failedEntries.empty()) std::fprintf(stderr, "tolvik: %s failed\n", failedEntries.c_str());
  if ((!saved && options.frames > 0) || !failedEntries.empty()) {
    // Ending the director ends the process with status 0; a run that could not
    // write its screenshot or start its scripts must not report success, so it
    // stops here.
    gx::ScriptEngineManager::getInstance()->removeScriptEngine();
    std::fflush(nullptr);
    std::_Exit(1);
  }
  shutDown();
  return 0;
}
