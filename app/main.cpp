// Entry point of the client: reads the settings file, launches the application
// over the host layer (headless by default, a window with --window), runs a
// number of frames, writes a screenshot of the last one and prints a one-line
// summary.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AppController.h"
#include "AppDelegate.h"
#include "ScriptBindings.h"
#include "Settings.h"
#include "base/Director.h"
#include "base/ScriptEngineManager.h"
#include "base/Utils.h"
#include "base/Version.h"
#include "platform/host/DirectorCaller.h"

namespace {

constexpr long kMaxFrames = 100000000;
// Frames drawn after the last one at most, waiting for the screenshot's save.
constexpr int kSaveWaitFrames = 600;

struct Options {
  long frames = 60;
  bool window = false;
  bool stats = false;
  std::string screenshot = "tolvik-screenshot.png";
  std::string settings;  // empty: the default settings file
};

bool parseCount(const char* text, long* value) {
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < 0 || parsed > kMaxFrames) return false;
  *value = parsed;
  return true;
}

// Reads "--frames N", "--window", "--stats", "--settings FILE" and "--screenshot
// FILE"; false on anything else.
bool parseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0) {
      if (i + 1 >= argc || !parseCount(argv[i + 1], &options->frames)) return false;
      ++i;
    } else if (std::strcmp(argv[i], "--window") == 0) {
      options->window = true;
    } else if (std::strcmp(argv[i], "--stats") == 0) {
      options->stats = true;
    } else if (std::strcmp(argv[i], "--settings") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      options->settings = argv[++i];
    } else if (std::strcmp(argv[i], "--screenshot") == 0) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      options->screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

std::string absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, &options)) {
    std::fprintf(stderr, "usage: tolvik [--frames N] [--window] [--stats] [--settings FILE] [--screenshot FILE]  (N from 0 to %ld)\n",
                 kMaxFrames);
    return 2;
  }

  tolvik::applyStartupSettings(options.settings);
  tolvik::installScriptBindings();

  tolvik::AppDelegate application;
  tolvik::LaunchOptions launch;
  launch.window = options.window;
  if (!tolvik::AppController::launch(application, launch)) return 1;
  // The statistics overlay in the bottom-left corner.
  if (options.stats) gx::Director::getInstance()->setDisplayStats(true);

  gx::DirectorCaller* caller = gx::DirectorCaller::sharedDirectorCaller();
  long frames = options.frames > 0 ? caller->runLoop(options.frames - 1) : 0;

  // The last frame is captured; the file is written on a worker and reported back
  // on the main thread a frame or more later.
  bool saved = false, reported = false;
  std::string savedPath;
  if (options.frames > 0) {
    gx::utils::captureScreen(
        [&](bool ok, const std::string& path) {
          saved = ok;
          reported = true;
          savedPath = path;
        },
        absolute(options.screenshot));
    frames += caller->runLoop(1);
    for (int i = 0; i < kSaveWaitFrames && !reported && gx::DirectorCaller::peek(); ++i) {
      caller->runLoop(1);
    }
  }

  std::printf("tolvik %s: %ld frames (%s), screenshot %s\n", gx::gxVersion(), frames,
              options.window ? "window" : "headless",
              saved ? savedPath.c_str() : "not written");
  std::fflush(stdout);
  // The Lua state is closed before the process ends, so the scripts' native
  // objects are freed.
  gx::ScriptEngineManager::getInstance()->removeScriptEngine();
  // Ending the director tears the view down and ends the process.
  gx::Director* director = gx::Director::getInstance();
  director->end();
  director->mainLoop();
  return saved || options.frames == 0 ? 0 : 1;
}
