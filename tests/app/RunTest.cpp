// The program itself: `tolvik` boots the shell on the demo bundles in a data
// folder of its own, headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace gx::test {

namespace {

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error
};

RunResult runTolvik(const TempDir& home, const std::string& arguments, const std::string& environment = "") {
  RunResult result;
  const std::string command = "( " + environment + " XDG_DATA_HOME='" + home.path() + "data' XDG_CONFIG_HOME='" + home.path() +
                              "config' XDG_CACHE_HOME='" + home.path() + "cache' '" TOLVIK_PROGRAM "' " + arguments +
                              " 2>&1 )";
  result.status = runCommand(command, &result.output);
  return result;
}

std::string demoArguments(const TempDir& home, const char* extra = "") {
  return std::string("--frames 5 --settings '" TOLVIK_SETTINGS "' --screenshot '") + home.path() + "shot.png' " + extra;
}

void expectBootLines(const RunResult& run) {
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string& out = run.output;
  for (const char* line : {"******** TolVik run **********", "----app version changed!--from: to:1.0.0",
                           "[LUA-print] Agent ready", "[LUA-print] greeting from update bundle 1",
                           "[LUA-print] note from the final bundle", "[LUA-print] cjson round trip: Tolvik demo / 3"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  }
}

bool screenshotIsAPicture(const std::string& path) {
  FileUtils::destroyInstance();
  Image* image = new Image();
  const bool ok = image->initWithImageFile(path) && image->getWidth() > 0;
  image->release();
  FileUtils::destroyInstance();
  return ok;
}

TEST(RunTest, HeadlessBootsTheShellOnTheDemoBundles) {
  TempDir home;
  const RunResult run = runTolvik(home, demoArguments(home));
  expectBootLines(run);
  EXPECT_TRUE(screenshotIsAPicture(home.path() + "shot.png")) << run.output;

  // The second start of the same version keeps the update folder and logs no change.
  const RunResult again = runTolvik(home, demoArguments(home));
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.output.find("app version changed"), std::string::npos) << again.output;
}

TEST(RunTest, InAWindowUnderXvfb) {
  VirtualDisplay display;
  if (!display.start()) GTEST_SKIP() << "Xvfb is not available";
  TempDir home;
  // The display libraries leave loader blocks the leak checker cannot attribute
  // (no stack); leaks of our own code are checked by the headless runs.
  const RunResult run = runTolvik(home, demoArguments(home, "--window"), "ASAN_OPTIONS=detect_leaks=0");
  display.stop();
  unsetenv("DISPLAY");
  expectBootLines(run);
  EXPECT_TRUE(screenshotIsAPicture(home.path() + "shot.png")) << run.output;
}

TEST(RunTest, TheScriptsSceneColourShowsOnceScriptsReachTheSceneGraph) {
  TempDir home;
  const RunResult run = runTolvik(home, demoArguments(home));
  if (run.output.find("[LUA-print] Main runs its scene") == std::string::npos) {
    GTEST_SKIP() << "gx.Scene is not reachable from scripts yet";
  }
  FileUtils::destroyInstance();
  Image* image = new Image();
  ASSERT_TRUE(image->initWithImageFile(home.path() + "shot.png"));
  // Main clears to (0.18, 0.42 + step * 0.1, 0.62).
  const unsigned char* pixel = image->getData();
  EXPECT_NEAR(pixel[0], 46, 3);
  EXPECT_NEAR(pixel[2], 158, 3);
  image->release();
  FileUtils::destroyInstance();
}

TEST(RunTest, TheStatsSwitchLeavesTheOverlayInTheScreenshot) {
  TempDir home;
  const RunResult plain = runTolvik(home, demoArguments(home));
  ASSERT_EQ(plain.status, 0) << plain.output;
  const RunResult stats = runTolvik(home, std::string("--stats --frames 5 --settings '" TOLVIK_SETTINGS "' --screenshot '") +
                                              home.path() + "stats.png'");
  ASSERT_EQ(stats.status, 0) << stats.output;

  FileUtils::destroyInstance();
  Image* without = new Image();
  Image* with = new Image();
  ASSERT_TRUE(without->initWithImageFile(home.path() + "shot.png"));
  ASSERT_TRUE(with->initWithImageFile(home.path() + "stats.png"));
  ASSERT_EQ(with->getWidth(), without->getWidth());
  ASSERT_EQ(with->getHeight(), without->getHeight());
  const int width = with->getWidth(), height = with->getHeight();
  const int bytes = with->hasAlpha() ? 4 : 3;
  auto whiteAt = [&](const Image* image, int x, int yFromBottom) {
    const unsigned char* p = image->getData() + (static_cast<size_t>(height - 1 - yFromBottom) * width + x) * bytes;
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  };
  // Six lines 22 pixels apart from the bottom-left corner, glyphs 24 pixels high.
  for (int line = 0; line < 6; ++line) {
    int added = 0;
    for (int y = 22 * line + 2; y < 22 * line + 21; ++y) {
      for (int x = 0; x < 40; ++x) added += whiteAt(with, x, y) && !whiteAt(without, x, y);
    }
    EXPECT_GT(added, 20) << "line " << line;
  }
  without->release();
  with->release();
  FileUtils::destroyInstance();
}

TEST(RunTest, WithoutASettingsFileItSaysSoAndRunsOn) {
  TempDir home;
  const RunResult run = runTolvik(home, "--frames 2 --settings '" + home.path() + "absent.json' --screenshot '" +
                                            home.path() + "shot.png'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tolvik: no settings file at " + home.path() + "absent.json"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("******** TolVik run **********"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Error loading zip buffer from MorvaneS_arm64"), std::string::npos) << run.output;
}

}  // namespace

}  // namespace gx::test
