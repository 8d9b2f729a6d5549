// The shipped `tolvik` with a hostile local program's files where it keeps its
// state: a FIFO, a link to /dev/zero, a 2 GB sparse file, 4 MB of nesting, a
// folder or a cut-off document in place of the settings, the user store, the old
// user defaults, the version record and the publisher SDK's files. Each run
// reaches its frames and ends; a refused file is said once, and one the program
// writes is set aside whole (the others are left as they are).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "TolvikRunSupport.h"
#include "support/PlantedFiles.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// Killed past this: a run that waits on a planted file never ends by itself.
// (The publisher SDK's views keep blocks to the end, as in the other runs of
// the whole program.)
const char kBounded[] = "timeout -s KILL 240 env ASAN_OPTIONS=detect_leaks=0";
constexpr int kKilled = 137;

std::string buildSettings() {
  std::ifstream in(TOLVIK_SETTINGS);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class StartupFilesTest : public ::testing::TestWithParam<PlantedCase> {};

// The settings themselves: the run goes on without them (no keys, so no scripts)
// and draws its frames.
TEST_P(StartupFilesTest, PlantedSettingsNeverHoldTheStart) {
  const PlantedCase c = GetParam();
  const TempDir home;
  const std::string settings = home.path() + "config/tolvik/settings.json";
  ASSERT_TRUE(plant(settings, c.planted, PlantedFormat::kJson));
  const RunResult run = runTolvik(home, "--frames 5 --screenshot '" + home.path() + "shot.png'", kBounded);
  ASSERT_NE(run.status, kKilled) << "the run never ended\n" << run.output;
  EXPECT_TRUE(Shot(home.path() + "shot.png").loaded()) << run.output;
  EXPECT_TRUE(stillPlanted(settings, c.planted));
  if (c.planted == Planted::kTruncated) {
    EXPECT_NE(run.output.find("is not a JSON object"), std::string::npos) << run.output;
  } else {
    EXPECT_EQ(countOf(run.output, "settings file " + settings + " is refused ("), 1u) << run.output;
  }
}

// Every other file read at start-up, planted at once; the demo runs as always.
TEST_P(StartupFilesTest, PlantedStoredStateNeverHoldsTheStart) {
  const PlantedCase c = GetParam();
  const TempDir home;
  const std::string store = home.path() + "config/tolvik/user-defaults.xml";
  const std::string old = home.path() + "cache/tolvik/UserDefault.xml";
  const std::string record = home.path() + "data/tolvik/updateInfo.db";
  const std::string sdkDefaults = home.path() + "config/tolvik/publisher-sdk/VXUserDefaults.json";
  ASSERT_TRUE(plant(store, c.planted, PlantedFormat::kXml));
  ASSERT_TRUE(plant(old, c.planted, PlantedFormat::kXml));
  ASSERT_TRUE(plant(record, c.planted, PlantedFormat::kJson));
  ASSERT_TRUE(plant(sdkDefaults, c.planted, PlantedFormat::kJson));
  // The publisher SDK started on settings of its own.
  std::string settings = buildSettings();
  settings.insert(settings.rfind('}'), ",\"publisherSdkSettings\":\"sdk.json\"");
  home.write("sdk.json", "{\"VELMAR_GAMEID\":\"g7\"}");
  const std::string settingsFile = home.write("settings.json", settings);
  const RunResult run = runTolvik(
      home, "--frames 5 --settings '" + settingsFile + "' --screenshot '" + home.path() + "shot.png'", kBounded);
  ASSERT_NE(run.status, kKilled) << "the run never ended\n" << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("[LUA-print] Agent ready"), std::string::npos) << run.output;
  EXPECT_TRUE(Shot(home.path() + "shot.png").loaded()) << run.output;
  EXPECT_TRUE(stillPlanted(old, c.planted)) << "never rewritten unread";
  if (c.planted == Planted::kTruncated) return;  // damaged documents: set aside or rewritten as before
  // Nesting is refused where it passes a bound (the version record, the SDK's
  // defaults); the XML stores' parser refuses it itself.
  const bool nested = c.planted == Planted::kNestedArrays;
  EXPECT_EQ(countOf(run.output, " is refused ("), nested ? 2u : 4u) << run.output;
  EXPECT_TRUE(stillPlanted(store + (nested ? ".bad" : ".refused"), c.planted));
  EXPECT_TRUE(stillPlanted(sdkDefaults + ".refused", c.planted));
  EXPECT_TRUE(stillPlanted(record + ".refused", c.planted));
}

// A publisher SDK settings file planted: the SDK stays off, the game runs.
TEST_P(StartupFilesTest, PlantedSdkSettingsLeaveTheSdkOff) {
  const PlantedCase c = GetParam();
  const TempDir home;
  const std::string sdkSettings = home.path() + "sdk.json";
  ASSERT_TRUE(plant(sdkSettings, c.planted, PlantedFormat::kJson));
  std::string settings = buildSettings();
  settings.insert(settings.rfind('}'), ",\"publisherSdkSettings\":\"sdk.json\"");
  const std::string settingsFile = home.write("settings.json", settings);
  const RunResult run = runTolvik(
      home, "--frames 5 --settings '" + settingsFile + "' --screenshot '" + home.path() + "shot.png'", kBounded);
  ASSERT_NE(run.status, kKilled) << "the run never ended\n" << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("the SDK stays off"), std::string::npos) << run.output;
  EXPECT_TRUE(stillPlanted(sdkSettings, c.planted));
}

INSTANTIATE_TEST_SUITE_P(Planted, StartupFilesTest, ::testing::ValuesIn(plantedCases()),
                         [](const ::testing::TestParamInfo<PlantedCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
}  // namespace gx::test
