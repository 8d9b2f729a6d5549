// The program itself: `tolvik` boots the shell on the demo bundles in a data
// folder of its own, headless and in a window under Xvfb, and the demo's Lua main
// draws its scene, checked pixel by pixel in the screenshot.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "TolvikRunSupport.h"
#include "support/EnvironmentMissing.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace gx::test {

namespace {

std::string demoArguments(const TempDir& home, const char* extra = "", int frames = 5) {
  return "--frames " + std::to_string(frames) + " --settings '" TOLVIK_SETTINGS "' --screenshot '" + home.path() +
         "shot.png' " + extra;
}

// A run with no settings file: no bundle loads, the C++ fallback scene shows and
// the run fails for want of its entry scripts.
std::string fallbackArguments(const TempDir& home, const std::string& shot, const char* extra = "") {
  return "--frames 5 --settings '" + home.path() + "absent.json' --screenshot '" + home.path() + shot + "' " + extra;
}

void expectBootLines(const RunResult& run) {
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string& out = run.output;
  for (const char* line : {"******** TolVik run **********", "----app version changed!--from: to:1.0.0",
                           "[LUA-print] Agent ready", "[LUA-print] greeting from update bundle 1",
                           "[LUA-print] note from the final bundle", "[LUA-print] cjson round trip: Tolvik demo / 3"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
  // The demo's own scripts raise nothing its error handler would show.
  EXPECT_EQ(out.find("LUA ERROR"), std::string::npos) << out;
}

// White pixels the statistics overlay's line `line` leaves: six lines 22 pixels
// apart from the bottom-left corner, glyphs 24 pixels high. `without` (if given)
// removes pixels that are white there too.
int overlayInk(const Shot& with, const Shot* without, int line) {
  int ink = 0;
  for (int fromBottom = 22 * line + 2; fromBottom < 22 * line + 21; ++fromBottom) {
    const int y = with.height() - 1 - fromBottom;
    for (int x = 0; x < 40; ++x) ink += with.whiteAt(x, y) && !(without && without->whiteAt(x, y));
  }
  return ink;
}

// Where demo/scripts/main/Main.lua places things, as fractions of the visible
// size from the bottom left. Headless, the design size is the frame, so a design
// point is a pixel.
struct DemoPoint {
  double x, y;
};
constexpr DemoPoint kTurningSprite{0.2, 0.55};
constexpr DemoPoint kMovingSpriteStart{0.3, 0.3};
constexpr double kMovingSpriteTravel = 200;
constexpr DemoPoint kPackedSprite{0.8, 0.55};
constexpr DemoPoint kIndicator{0.5, 0.55};
constexpr double kLabelFromTop = 40;

const unsigned char* demoPixel(const Shot& shot, DemoPoint point, double dx = 0) {
  const int x = static_cast<int>(point.x * shot.width() + dx);
  const int y = shot.height() - 1 - static_cast<int>(point.y * shot.height());
  return shot.at(x, y);
}

// One headless run of the demo scene for 90 frames; the screenshot is read
// before the run's folder goes.
struct SceneRun {
  RunResult run;
  std::unique_ptr<Shot> shot;
};

SceneRun runScene(const std::string& extra) {
  TempDir home;
  SceneRun scene;
  scene.run = runTolvik(home, demoArguments(home, extra.c_str(), 90));
  scene.shot = std::make_unique<Shot>(home.path() + "shot.png");
  return scene;
}

// The plain run is shared by the tests that only look at it.
const SceneRun& plainScene() {
  static const SceneRun scene = runScene("");
  return scene;
}

// The item's centre Main prints after the first frame, as "X,Y"; empty when absent.
std::string printedMenuPoint(const std::string& output) {
  const std::string marker = "[LUA-print] demo: menu item at ";
  const size_t at = output.find(marker);
  if (at == std::string::npos) return "";
  int x = -1, y = -1;
  if (std::sscanf(output.c_str() + at + marker.size(), "%d,%d", &x, &y) != 2) return "";
  return std::to_string(x) + "," + std::to_string(y);
}

TEST(RunTest, HeadlessBootsTheShellOnTheDemoBundles) {
  TempDir home;
  const RunResult run = runTolvik(home, demoArguments(home));
  expectBootLines(run);
  EXPECT_TRUE(Shot(home.path() + "shot.png").loaded()) << run.output;
  EXPECT_NE(run.output.find(" frames (headless), mean frame "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("AppController: applicationWillTerminate"), std::string::npos) << run.output;

  // The second start of the same version keeps the update folder and logs no change.
  const RunResult again = runTolvik(home, demoArguments(home));
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.output.find("app version changed"), std::string::npos) << again.output;
}

TEST(RunTest, InAWindowUnderXvfb) {
  VirtualDisplay display;
  if (!display.start()) return environmentMissing("Xvfb is not available");
  TempDir home;
  // The display libraries leave loader blocks the leak checker cannot attribute
  // (no stack); leaks of our own code are checked by the headless runs.
  const RunResult run = runTolvik(home, demoArguments(home, "--window"), "ASAN_OPTIONS=detect_leaks=0");
  display.stop();
  unsetenv("DISPLAY");
  expectBootLines(run);
  const Shot shot(home.path() + "shot.png");
  ASSERT_TRUE(shot.loaded()) << run.output;
  EXPECT_TRUE(colourNear(demoPixel(shot, kTurningSprite), 255, 0, 0, 8)) << "the turning sprite\n" << run.output;
}

TEST(RunTest, TheDemoSceneShowsItsSpritesOverTheClearColour) {
  const SceneRun& scene = plainScene();
  ASSERT_EQ(scene.run.status, 0) << scene.run.output;
  EXPECT_NE(scene.run.output.find("[LUA-print] Main runs its scene"), std::string::npos) << scene.run.output;
  // A binding the scene needs that is missing fails here rather than hiding.
  EXPECT_EQ(scene.run.output.find("is not bound"), std::string::npos) << scene.run.output;
  const Shot& shot = *scene.shot;
  ASSERT_TRUE(shot.loaded()) << scene.run.output;

  // Main clears to (0.18, 0.42 + step * 0.1, 0.62); the top-left corner stays free.
  const unsigned char* corner = shot.at(0, 0);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const unsigned char* p = shot.at(x, y);
      ASSERT_NEAR(p[0], 46, 3) << x << "," << y;
      ASSERT_NEAR(p[2], 158, 3) << x << "," << y;
      ASSERT_EQ(p[1], corner[1]) << x << "," << y;
    }
  }
  EXPECT_TRUE(colourNear(demoPixel(shot, kTurningSprite), 255, 0, 0, 8)) << "the turning sprite";
  EXPECT_TRUE(colourNear(demoPixel(shot, kMovingSpriteStart, kMovingSpriteTravel), 0, 0, 255, 8))
      << "the moved sprite where MoveBy left it";
  EXPECT_TRUE(colourNear(demoPixel(shot, kMovingSpriteStart), corner[0], corner[1], corner[2], 3))
      << "the moved sprite's start";
  EXPECT_FALSE(colourNear(demoPixel(shot, kPackedSprite), corner[0], corner[1], corner[2], 24))
      << "the sprite from the encrypted container";
}

TEST(RunTest, TheDemoLabelIsWhiteTextInItsBox) {
  const SceneRun& scene = plainScene();
  const Shot& shot = *scene.shot;
  ASSERT_TRUE(shot.loaded()) << scene.run.output;
  // 32-point text centred 40 points below the top: its box, and the band of the
  // upper third it must not leave (the menu item below is white too).
  const int left = shot.width() / 2 - 160, right = shot.width() / 2 + 160;
  const int top = static_cast<int>(kLabelFromTop) - 28, bottom = static_cast<int>(kLabelFromTop) + 28;
  int inside = 0, outside = 0;
  for (int y = 0; y < shot.height() / 3; ++y) {
    for (int x = left; x < right; ++x) {
      if (!shot.whiteAt(x, y)) continue;
      (y >= top && y < bottom ? inside : outside) += 1;
    }
  }
  EXPECT_GE(inside, 200) << scene.run.output;
  EXPECT_EQ(outside, 0);
}

TEST(RunTest, TheDemoSceneShowsTheStatisticsOverlay) {
  const SceneRun& scene = plainScene();
  const Shot& shot = *scene.shot;
  ASSERT_TRUE(shot.loaded()) << scene.run.output;
  for (int line = 0; line < 6; ++line) EXPECT_GT(overlayInk(shot, nullptr, line), 20) << "line " << line;
}

TEST(RunTest, ATapOnTheMenuItemTurnsTheIndicatorGreen) {
  const SceneRun& plain = plainScene();
  ASSERT_TRUE(plain.shot->loaded()) << plain.run.output;
  EXPECT_TRUE(colourNear(demoPixel(*plain.shot, kIndicator), 255, 0, 0, 8)) << "untapped indicator";
  EXPECT_EQ(plain.run.output.find("demo: menu tapped"), std::string::npos) << plain.run.output;
  const std::string point = printedMenuPoint(plain.run.output);
  ASSERT_FALSE(point.empty()) << plain.run.output;

  const SceneRun tapped = runScene("--tap " + point + "@30");
  ASSERT_EQ(tapped.run.status, 0) << tapped.run.output;
  ASSERT_TRUE(tapped.shot->loaded()) << tapped.run.output;
  EXPECT_TRUE(colourNear(demoPixel(*tapped.shot, kIndicator), 0, 255, 0, 8)) << "tapped indicator";
  EXPECT_EQ(countOf(tapped.run.output, "[LUA-print] demo: menu tapped"), 1u) << tapped.run.output;

  // A tap in the free top-left corner reaches no item.
  const SceneRun elsewhere = runScene("--tap 8,8@30");
  ASSERT_EQ(elsewhere.run.status, 0) << elsewhere.run.output;
  ASSERT_TRUE(elsewhere.shot->loaded()) << elsewhere.run.output;
  EXPECT_TRUE(colourNear(demoPixel(*elsewhere.shot, kIndicator), 255, 0, 0, 8)) << "indicator after a missed tap";
  EXPECT_EQ(elsewhere.run.output.find("demo: menu tapped"), std::string::npos) << elsewhere.run.output;
}

TEST(RunTest, ATapOutsideTheFrameOrTheRunIsAUsageError) {
  TempDir home;
  for (const char* tap : {"1e30,5@3", "5,5@0", "x", "5,5@6", "nan,5@3", "-1,5@3", "5,5@", "5,5", "5,5@3x", ""}) {
    const RunResult run = runTolvik(home, demoArguments(home, (std::string("--tap '") + tap + "'").c_str()));
    EXPECT_EQ(run.status, 2) << tap << "\n" << run.output;
    EXPECT_NE(run.output.find("usage: tolvik [--frames N]"), std::string::npos) << tap << "\n" << run.output;
    EXPECT_EQ(run.output.find("TolVik run"), std::string::npos) << tap;
  }
  // Several taps: a malformed one is named, and each holds two frames.
  struct Case {
    const char* taps;
    const char* says;
  } cases[] = {
      {"--tap 5,5@2 --tap x", "tolvik: bad --tap 'x'"},
      {"--tap 5,5@3 --tap 6,6@3", "tolvik: --tap at frames 3 and 3"},
      {"--tap 5,5@4 --tap 6,6@3", "tolvik: --tap at frames 3 and 4"},
  };
  for (const Case& c : cases) {
    const RunResult run = runTolvik(home, demoArguments(home, c.taps));
    EXPECT_EQ(run.status, 2) << c.taps << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.taps << "\n" << run.output;
    EXPECT_EQ(run.output.find("TolVik run"), std::string::npos) << c.taps;
  }
}

TEST(RunTest, ASettleBoundOutsideZeroToAnHourIsAUsageError) {
  TempDir home;
  for (const char* seconds : {"x", "-1", "3601", "5s", ""}) {
    const RunResult run = runTolvik(home, demoArguments(home, (std::string("--settle '") + seconds + "'").c_str()));
    EXPECT_EQ(run.status, 2) << seconds << "\n" << run.output;
    EXPECT_NE(run.output.find("[--settle SECONDS]"), std::string::npos) << seconds << "\n" << run.output;
  }
}

// A wrong "containerKey" leaves the packed picture as the placeholder: the log
// names the file once (never the key), and the demo says it did not load.
TEST(RunTest, AWrongContainerKeyNamesTheContainerInTheLog) {
  TempDir home;
  std::FILE* in = std::fopen(TOLVIK_SETTINGS, "rb");
  ASSERT_NE(in, nullptr);
  std::string settings;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, in)) settings.append(buffer, n);
  std::fclose(in);
  const std::string keyWord = "\"containerKey\": \"";
  const size_t key = settings.find(keyWord);
  ASSERT_NE(key, std::string::npos);
  const std::string rightKey = settings.substr(key + keyWord.size(), 32);
  const std::string wrongKey(32, rightKey[0] == '0' ? '1' : '0');
  settings.replace(key + keyWord.size(), 32, wrongKey);
  const std::string file = home.write("wrong-key.json", settings);

  const RunResult run = runTolvik(home, "--frames 3 --settings '" + file + "' --screenshot '" + home.path() + "shot.png'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(countOf(run.output, "could not decipher"), 1u) << run.output;
  EXPECT_NE(run.output.find("images/demo.gxzp\" (wrong containerKey"), std::string::npos) << run.output;
  EXPECT_EQ(countOf(run.output, "[LUA-print] demo: images/demo.gxzp did not load"), 1u) << run.output;
  EXPECT_EQ(run.output.find(wrongKey), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(rightKey), std::string::npos) << run.output;
}

TEST(RunTest, TheStatsSwitchLeavesTheOverlayInTheScreenshot) {
  TempDir home;
  const RunResult plain = runTolvik(home, fallbackArguments(home, "shot.png"));
  ASSERT_EQ(plain.status, 1) << plain.output;
  const RunResult stats = runTolvik(home, fallbackArguments(home, "stats.png", "--stats"));
  ASSERT_EQ(stats.status, 1) << stats.output;

  const Shot without(home.path() + "shot.png");
  const Shot with(home.path() + "stats.png");
  ASSERT_TRUE(without.loaded() && with.loaded());
  ASSERT_EQ(with.width(), without.width());
  ASSERT_EQ(with.height(), without.height());
  for (int line = 0; line < 6; ++line) EXPECT_GT(overlayInk(with, &without, line), 20) << "line " << line;
}

TEST(RunTest, WithoutASettingsFileItSaysSoAndRunsOn) {
  TempDir home;
  const RunResult run = runTolvik(home, "--frames 2 --settings '" + home.path() + "absent.json' --screenshot '" +
                                            home.path() + "shot.png'");
  // It runs its frames and writes its screenshot, but no entry script could run.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_TRUE(Shot(home.path() + "shot.png").loaded()) << run.output;
  EXPECT_NE(run.output.find("tolvik: entry modules Agent, CodeRename, Main failed"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("tolvik: no settings file at " + home.path() + "absent.json"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("******** TolVik run **********"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Error loading zip buffer from MorvaneS_arm64"), std::string::npos) << run.output;
}

TEST(RunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  TempDir home;
  // The demo's scripts run; only the screenshot fails.
  const RunResult run = runTolvik(home, "--frames 2 --settings '" TOLVIK_SETTINGS "' --screenshot '" + home.path() +
                                            "no-such-folder/shot.png'");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("screenshot not written"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("entry module"), std::string::npos) << run.output;
}

// SIGTERM (as SIGINT) ends a run as closing its window does: no screenshot,
// the application hears it will terminate, status 0.
TEST(RunTest, ASignalEndsTheRunAndTheApplicationHearsItWillTerminate) {
  TempDir home;
  const std::string log = home.path() + "run.log";
  // The program in the background; the signal once its scripts have run.
  const RunResult run = runTolvik(
      home, demoArguments(home, "", 100000000) + " > '" + log + "' 2>&1 & pid=$!; " +
                "for i in $(seq 1 1200); do grep -q 'Main runs its scene' '" + log +
                "' && break; sleep 0.1; done; kill -TERM $pid; wait $pid; echo \"status $?\"; cat '" + log + "'");
  EXPECT_NE(run.output.find("status 0"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("tolvik: ended by a signal after "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("AppController: applicationWillTerminate"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("screenshot not written"), std::string::npos) << run.output;
}

// A URL of the game's scheme (Info.plist) opens it: with no game running it
// starts with it, and the application hears it; a URL of another scheme is
// refused before anything starts.
TEST(RunTest, AUrlOfTheGamesSchemeStartsItWithTheUrl) {
  TempDir home;
  const std::string noBus = "env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR ";
  const RunResult opened = runTolvik(home, demoArguments(home, "tolvikdemo://start?from=test"), noBus);
  EXPECT_EQ(opened.status, 0) << opened.output;
  EXPECT_NE(opened.output.find("AppController: openURL, scheme tolvikdemo"), std::string::npos) << opened.output;
  const RunResult refused = runTolvik(home, demoArguments(home, "https://example.org/"), noBus);
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_NE(refused.output.find("tolvik: the URL is not one of this game's schemes"), std::string::npos)
      << refused.output;
  EXPECT_EQ(refused.output.find("TolVik run"), std::string::npos) << refused.output;
}

// `make install-desktop`'s entry: the game's schemes as x-scheme-handler types
// and the program with its settings, each quoted where it needs to be.
TEST(RunTest, TheDesktopEntryNamesTheGamesSchemes) {
  TempDir home;
  TempDir program;
  const std::string folder = program.path() + "a dir/";
  std::string output;
  const int status = runCommand("mkdir -p '" + folder + "' && cp '" TOLVIK_APP_DIR "/Info.plist' '" + folder +
                                    "' && touch '" + folder + "tolvik' '" + folder + "settings.json' && XDG_DATA_HOME='" +
                                    home.path() + "' bash '" TOLVIK_SOURCE_DIR "/scripts/install-desktop.sh' '" + folder +
                                    "tolvik' '" + folder + "settings.json'",
                                &output);
  ASSERT_EQ(status, 0) << output;
  std::ifstream in(home.path() + "applications/tolvik.desktop");
  const std::string entry((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(entry.find("MimeType=x-scheme-handler/tolvikdemo;\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Exec=\"" + folder + "tolvik\" --window --frames 100000000 --settings \"" + folder +
                       "settings.json\" %u\n"),
            std::string::npos)
      << entry;
}

}  // namespace

}  // namespace gx::test
