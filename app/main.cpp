// Entry point of the client: reads the settings file, launches the application
// over the host layer (headless by default, a window with --window), runs a
// number of frames (optionally tapping the view, optionally going on until the
// publisher SDK's screens are at rest), writes a screenshot of the last one and
// prints a one-line summary. The status is 1 when the screenshot could
// not be written or an entry script (Agent, CodeRename, Main) failed. Closing
// the window, another program destroying it, SIGINT, SIGTERM and SIGHUP end the run
// early without a screenshot, and with status 0; the X display going away ends
// it so with status 1. Every end tells the application it will terminate.
// Every end is over within kEndBoundSeconds of its cause, whatever holds the
// main thread (EndBound.h): past that, the stores are written, a line says
// what held it, and the process exits with the same status; a second signal
// finishes the end so at once.
// `tolvik --show-notification FILE` is how a notification's timer shows it after
// the game has ended: it shows that one notification and ends.
#include <signal.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AppController.h"
#include "AppDelegate.h"
#include "CommandLine.h"
#include "EndBound.h"
#include "LeftoverSweep.h"
#include "MemoryWarnings.h"
#include "ScriptBindings.h"
#include "ScriptBundleLoader.h"
#include "Settings.h"
#include "UrlHandoff.h"
#include "audio/AudioEngine.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/LogOutput.h"
#include "base/MainThreadPlace.h"
#include "base/RenderBackend.h"
#include "base/ScriptEngineManager.h"
#include "base/Utils.h"
#include "base/Version.h"
#include "host/NotificationHandOver.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "platform/host/DeviceProfile.h"
#include "platform/host/DirectorCaller.h"
#include "platform/host/DisplayEnds.h"
#include "platform/host/UserFolders.h"
#include "platform/host/UserStore.h"
#include "renderer/Image.h"
#include "sdk/SdkStartup.h"

namespace {

using tolvik::TapOption;

// The director ended inside a frame (a script's end, the last scene popped): its
// purge is done and the rest of the end is this program's.
bool s_gameEnded = false;

// Runs frames until `ran` reaches `count`, sending each tap's touch before its
// frame and lifting it before the next one. Stops early when the loop ends
// (the window closed, a signal, the view ended).
class FrameRunner {
 public:
  FrameRunner(gx::DirectorCaller* caller, const std::vector<TapOption>& taps) : caller_(caller), taps_(taps) {}

  void runTo(long count) {
    while (ran_ < count && !stopped_) {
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
      gx::DirectorCaller* caller = gx::DirectorCaller::peek();
      const long got = caller ? caller->runLoop(chunk) : 0;
      ran_ += got;
      if (got < chunk) stopped_ = true;
    }
  }

  // A touch still down when the run ends is lifted, so no listener keeps it.
  void finish() {
    if (down_) touch(*down_, false);
  }

  long ran() const { return ran_; }
  bool stopped() const { return stopped_; }

 private:
  void touch(const TapOption& tap, bool begin) {
    gx::Director* director = gx::Director::peekInstance();
    gx::GLView* view = director ? director->getOpenGLView() : nullptr;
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
  bool stopped_ = false;
  const TapOption* down_ = nullptr;
};

// The picture of the next frame drawn, read back once that frame is complete
// (after everything it draws, as a script's capture is). Nothing runs after it.
class LastFrameCapture {
 public:
  void arm() {
    gx::Director* director = gx::Director::getInstance();
    dispatcher_ = director->getEventDispatcher();
    if (!dispatcher_) return;
    dispatcher_->retain();
    listener_ = dispatcher_->addCustomEventListener(gx::Director::EVENT_AFTER_DRAW, [this](gx::EventCustom*) {
      disarm();
      gx::Director::getInstance()->getRenderBackend()->renderCustomCommand(
          FLT_MAX, [this] { picture_ = gx::utils::readFrameImage(); });
    });
  }
  void disarm() {
    if (!dispatcher_) return;
    dispatcher_->removeEventListener(listener_);
    dispatcher_->release();
    dispatcher_ = nullptr;
    listener_ = nullptr;
  }
  ~LastFrameCapture() { disarm(); }
  const std::shared_ptr<gx::Image>& picture() const { return picture_; }

 private:
  gx::EventDispatcher* dispatcher_ = nullptr;
  gx::EventListenerCustom* listener_ = nullptr;
  std::shared_ptr<gx::Image> picture_;
};

// Taps inside the frame the view will get: the presented device's screen.
bool tapsOnFrame(const std::vector<TapOption>& taps) {
  const gx::DeviceProfile& profile = gx::DeviceProfile::get();
  for (const TapOption& tap : taps) {
    if (tap.x >= static_cast<float>(profile.screenWidth) || tap.y >= static_cast<float>(profile.screenHeight)) {
      gx::printErr("tolvik: --tap %g,%g@%ld is outside the %dx%d frame\n", tap.x, tap.y, tap.frame, profile.screenWidth,
                   profile.screenHeight);
      return false;
    }
  }
  return true;
}

// The sound engines' end: their threads joined and OpenAL's device closed.
void endSound() {
  GxAudio::SimpleAudioEngine::end();
  gx::experimental::AudioEngine::end();
}

// What the player set must outlive the process: the user defaults and the
// publisher SDK's own, each written under its own lock.
void writeTheStores() {
  gx::host::UserStore::standard().synchronize();
  tolvik::writePublisherSdkStores();
}

// "entry module Main" or "entry modules Agent, Main"; empty when all ran.
std::string failedEntryModuleList() {
  const std::vector<std::string>& failed = StartupScriptState::getInstance()->failedEntryModules();
  if (failed.empty()) return "";
  std::string list = failed.size() == 1 ? "entry module " : "entry modules ";
  for (size_t i = 0; i < failed.size(); ++i) list += (i ? ", " : "") + failed[i];
  return list;
}

// A run that could not write its screenshot, start its scripts or come to
// rest, or whose display went away, does not report success.
int runStatus(bool screenshotMissing, bool unsettled) {
  const bool displayLost = gx::host::displayEnd() == gx::host::DisplayEnd::DisplayLost;
  return screenshotMissing || !failedEntryModuleList().empty() || displayLost || unsettled ? 1 : 0;
}

// The end's first steps, taken once, by whichever comes first: the director's
// own end (a script's, the last scene popped) as it begins inside a frame, or
// the program's end after its frames. The application hears it will terminate,
// then the teardown that waits on the X server begins: a server that goes away
// meanwhile finishes the end at once, and one that froze holds it no longer
// than the end's bound (EndBound.h); the end then finishes with `status`.
void beginTheEnd(int status) {
  static bool begun = false;
  if (begun) return;
  begun = true;
  // The scripts' captures hear their answers while the scripts still run.
  tolvik::endCaused("the run's end", status);
  tolvik::setEndStatus(status);
  gx::utils::answerCapturesBeforeTheEnd();
  tolvik::AppController::applicationWillTerminate();
  tolvik::endTeardownBegins();
}

// The one end of every run: the application hears it will terminate, its
// services and the SDK stop, the Lua state is closed (so the scripts' native
// objects are freed), the director ends (unless the game ended it already),
// and the sound engines end last: their threads are joined and OpenAL's device
// closed while the process still runs, so nothing plays into a library whose
// own exit handler has gone. What waits on the X server (the window's
// teardown, the SDK's toolkit) runs within the end's bound.
void endProgram(int status) {
  gx::setMainThreadPlace("the end's teardown");
  beginTheEnd(status);
  tolvik::stopUrlService();
  tolvik::stopMemoryWarnings();
  tolvik::stopPublisherSdk();
  gx::ScriptEngineManager::getInstance()->removeScriptEngine();
  if (gx::Director* director = gx::Director::peekInstance()) {
    const gx::MainThreadPlace place("the window's teardown");
    director->end();
    director->mainLoop();
  }
  tolvik::endTeardownDone();
  endSound();
  writeTheStores();
}

// The folders the program writes through temporary names lose what a run that
// ended between a write and its rename left there (the publisher SDK's own at
// its start).
void sweepLeftoverTemporaryFiles() {
  const std::string folders[] = {gx::host::userConfigFolder(), gx::host::userCacheFolder(),
                                 gx::FileUtils::getInstance()->getWritablePath(),
                                 tolvik::desktop::userHandOverFolder()};
  for (const std::string& folder : folders) tolvik::sweepLeftoversOf(folder);
}

std::string absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

// The URL the desktop opened the game with: handed to a game already running
// (true: this process is done), or kept for this one.
bool handOverUrl(const tolvik::CommandLine& options, const tolvik::UrlTargets& targets, int* status) {
  if (options.url.empty()) return false;
  if (!tolvik::isGameUrl(options.url, targets.schemes)) {
    gx::printErr("tolvik: the URL is not one of this game's schemes\n");
    *status = 2;
    return true;
  }
  if (!tolvik::handUrlToRunningGame(targets.busName, options.url)) return false;
  gx::printOut("tolvik: the URL went to the game that runs\n");
  *status = 0;
  return true;
}

}  // namespace

int runProgram(int argc, char** argv) {
  // A notification's timer runs the program to show it, after the game ended.
  if (argc == 3 && std::strcmp(argv[1], "--show-notification") == 0) {
    return tolvik::desktop::showHandedNotification(argv[2], tolvik::desktop::userHandOverFolder());
  }
  tolvik::CommandLine options;
  if (!tolvik::parseCommandLine(argc, argv, &options) || !tapsOnFrame(options.taps)) {
    tolvik::printUsage();
    return 2;
  }
  const tolvik::UrlTargets urlTargets = tolvik::readUrlTargets();
  if (int status = 0; handOverUrl(options, urlTargets, &status)) return status;
  signal(SIGXFSZ, SIG_IGN);  // a write past a file-size limit fails with EFBIG, as any failed write
  gx::Director::setEndRequestHandler([] { s_gameEnded = true; });
  // The game's own end tears the window down inside a frame: it begins the
  // program's end first, with the status the run ends with.
  gx::Director::setEndNoticeHandler([] {
    tolvik::endCaused("the game's end", runStatus(false, false));
    beginTheEnd(runStatus(false, false));
    gx::setMainThreadPlace("the window's teardown");
  });
  // The display's ends are the end's causes from the first connection on.
  gx::host::setDisplayEndListener([](gx::host::DisplayEnd end) {
    if (end == gx::host::DisplayEnd::DisplayLost) tolvik::endCaused("the X display's loss", 1);
    else tolvik::endCaused("the window's destruction by another program", 0);
  });
  gx::host::setDisplayLostWhereNothingGoesOn([] {
    tolvik::finishTheEndNow("the X display went away; the end finishes at once", 1);
  });
  gx::host::installDisplayEndHandlers();

  tolvik::applyStartupSettings(options.settings);
  sweepLeftoverTemporaryFiles();
  tolvik::installScriptBindings();
  const std::string sdkSettings =
      !options.publisherSdk.empty()
          ? options.publisherSdk
          : tolvik::publisherSdkSettingsFrom(options.settings.empty() ? tolvik::defaultSettingsPath() : options.settings);
  if (!sdkSettings.empty()) tolvik::startPublisherSdk(sdkSettings);

  tolvik::AppDelegate application;
  tolvik::LaunchOptions launch;
  launch.window = options.window;
  if (!tolvik::AppController::launch(application, launch)) {
    if (gx::host::displayEnd() == gx::host::DisplayEnd::DisplayLost) {
      gx::printOut("tolvik: the X display went away during the launch; status 1\n");
    }
    return 1;
  }
  gx::setMainThreadPlace("the frame loop");
  tolvik::attachPublisherSdkOverlay();
  // The statistics overlay in the bottom-left corner.
  if (options.stats) gx::Director::getInstance()->setDisplayStats(true);
  tolvik::startMemoryWarnings([] { tolvik::AppController::applicationDidReceiveMemoryWarning(); });
  tolvik::startUrlService(urlTargets, [](const std::string& url) { tolvik::AppController::openURL(url, ""); });
  // Opened by a URL: the game hears it once it has launched.
  if (!options.url.empty()) tolvik::AppController::openURL(options.url, "");

  // Exactly `frames` frames, each one fixed step headless; the picture is the
  // last one's, read back as it completes, so nothing of the scene runs after it.
  // With --settle, frames go on until one finds the SDK's screens at rest (a
  // page that loads, a transition: on the wall clock, however fast the frames).
  FrameRunner runner(gx::DirectorCaller::sharedDirectorCaller(), options.taps);
  const auto started = std::chrono::steady_clock::now();
  LastFrameCapture capture;
  bool unsettled = false;
  if (options.frames > 0) {
    runner.runTo(options.frames - 1);
    const auto settleBy = std::chrono::steady_clock::now() + std::chrono::seconds(options.settleSeconds);
    for (;;) {
      if (!runner.stopped()) capture.arm();
      runner.runTo(runner.ran() + 1);
      if (options.settleSeconds == 0 || runner.stopped() || tolvik::publisherSdkAtRest()) break;
      if (std::chrono::steady_clock::now() >= settleBy) {
        unsettled = true;
        break;
      }
    }
  }
  capture.disarm();
  const long frames = runner.ran();
  if (runner.stopped() && !gx::DirectorCaller::stopRequested()) tolvik::endCaused("the window's closing", 0);
  // Wall time over the counted frames: the real cost even when headless steps
  // a fixed sixtieth of a second.
  const double elapsedMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  runner.finish();
  const bool endedEarly = runner.stopped();
  std::string savedPath;
  if (capture.picture()) {
    savedPath = absolute(options.screenshot);
    if (!capture.picture()->saveToFile(savedPath, true)) savedPath.clear();
  }

  gx::printOut("tolvik %s: %ld frames (%s), mean frame %.2f ms, screenshot %s\n", gx::gxVersion(), frames,
               options.window ? "window" : "headless", frames > 0 ? elapsedMs / frames : 0.0,
               savedPath.empty() ? "not written" : savedPath.c_str());
  const gx::host::DisplayEnd displayEnd = gx::host::displayEnd();
  const bool displayLost = displayEnd == gx::host::DisplayEnd::DisplayLost;
  if (endedEarly || displayEnd != gx::host::DisplayEnd::Intact) {
    const char* how = displayLost                                            ? "the X display went away"
                      : displayEnd == gx::host::DisplayEnd::WindowDestroyed ? "another program destroyed the window"
                      : s_gameEnded                                          ? "the game ended"
                      : tolvik::endSignalled()                               ? "ended by a signal"
                                                                             : "the window closed";
    gx::printOut("tolvik: %s after %ld frames%s\n", how, frames, displayLost ? "; status 1" : "");
  }
  if (unsettled) gx::printOut("tolvik: the SDK's screens did not come to rest within %ld s; status 1\n", options.settleSeconds);
  std::fflush(stdout);
  // The scripts' own error handler has shown what went wrong; this says which.
  const std::string failedEntries = failedEntryModuleList();
  const int status = runStatus(savedPath.empty() && options.frames > 0 && !endedEarly, unsettled);
  if (!failedEntries.empty()) gx::printErr("tolvik: %s failed\n", failedEntries.c_str());
  endProgram(status);
  return status;
}

int main(int argc, char** argv) {
  // From the first step: the end's signals are caught and its bound watched.
  tolvik::startEndWatch({writeTheStores, endSound});
  const int status = runProgram(argc, argv);
  // Past here run the exit handlers and the libraries' teardown: the bound
  // covers them too.
  tolvik::endCaused("the run's end", status);
  tolvik::setEndStatus(status);
  gx::setMainThreadPlace("the process's exit");
  return status;
}
