// The debug console's token as the program sets it up from its settings: the
// "consoleToken" setting, or a token made for the run and written to a file only
// its owner reads, which the listening log line names (never the token).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "Settings.h"
#include "base/Console.h"
#include "base/Director.h"
#include "platform/host/UserFolders.h"
#include "support/ConsoleClient.h"
#include "support/PlantedFiles.h"
#include "support/SceneDoubles.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

class ConsoleTokenTest : public ::testing::Test {
 protected:
  void SetUp() override { host::setUserFolders(home.path() + "config/", home.path() + "cache/"); }
  void TearDown() override {
    Console::setAuthTokenFile("");
    host::setUserFolders("", "");
  }
  // Starts the console on a free port with the settings file's token set up; the
  // log from the settings on (the listening line among it) and the port.
  std::string listen(const std::string& settingsJson, int* port) {
    const std::string settings = home.write("settings.json", settingsJson);
    ::testing::internal::CaptureStdout();
    tolvik::applyConsoleTokenSetting(settings);
    const bool listening = scope.director->getConsole()->listenOnTCP(0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    *port = listening ? scope.director->getConsole()->getListenPort() : 0;
    return out;
  }
  TempDir home;
  testing::DirectorScope scope;
};

TEST_F(ConsoleTokenTest, WithoutASettingTheRunsTokenIsInAnOwnerOnlyFileTheLogNames) {
  int port = 0;
  const std::string line = listen("{}", &port);
  ASSERT_GT(port, 0) << line;
  const std::string path = tolvik::consoleTokenPath();
  EXPECT_EQ(path, home.path() + "config/console-token");
  EXPECT_NE(line.find("Console: listening on  127.0.0.1 : " + std::to_string(port) + ", token in " + path),
            std::string::npos)
      << line;
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::string token;
  std::ifstream(path) >> token;
  EXPECT_EQ(token, Console::getAuthToken());
  EXPECT_EQ(line.find(token), std::string::npos) << "the token itself is never logged";
  EXPECT_NE(askConsoleVersion(port, token).find("gx-3.16\n> "), std::string::npos);
  EXPECT_EQ(askConsoleVersion(port, "not-" + token).find("gx-"), std::string::npos);
}

TEST_F(ConsoleTokenTest, TheSettingsTokenIsUsedAndNoFileIsWritten) {
  int port = 0;
  // A malformed value (not a text) leaves the generated token in force.
  listen(R"({"consoleToken": 12})", &port);
  EXPECT_NE(Console::getAuthToken(), "12");
  scope.director->getConsole()->stop();
  std::remove(tolvik::consoleTokenPath().c_str());

  const std::string line = listen(R"({"consoleToken": "chosen-by-the-developer"})", &port);
  ASSERT_GT(port, 0) << line;
  EXPECT_EQ(line.find("token in"), std::string::npos) << line;
  struct stat info {};
  EXPECT_NE(stat(tolvik::consoleTokenPath().c_str(), &info), 0);
  EXPECT_NE(askConsoleVersion(port, "chosen-by-the-developer").find("gx-3.16\n> "), std::string::npos);
}

// A settings token of fewer than 16 or more than 1,024 characters, or with a
// blank, is refused with one line (never naming it), and the run's own is made
// and written as when none is set; one within the bounds is the token.
TEST_F(ConsoleTokenTest, ATokenOutsideItsBoundsIsRefusedAndTheRunsOwnIsMade) {
  const struct {
    std::string token;
    bool used;
  } cases[] = {
      {"a", false},
      {std::string(Console::kMinTokenLength - 1, 't'), false},
      {std::string(Console::kMinTokenLength, 'u'), true},
      {std::string(Console::kMaxTokenLength, 'v'), true},
      {std::string(Console::kMaxTokenLength + 1, 'w'), false},
      {std::string(900000, 'x'), false},
      {"a token with blanks in it", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token.substr(0, 30) + " (" + std::to_string(c.token.size()) + ")");
    std::remove(tolvik::consoleTokenPath().c_str());
    int port = 0;
    const std::string log = listen(R"({"consoleToken": ")" + c.token + R"("})", &port);
    ASSERT_GT(port, 0) << log;
    const std::string refusal = "Console: a token of " + std::to_string(c.token.size()) + " characters is refused";
    EXPECT_EQ(log.find(refusal) != std::string::npos, !c.used) << log;
    EXPECT_EQ(log.find(refusal), log.rfind(refusal)) << log;
    if (c.token.size() > 1) {
      EXPECT_EQ(log.find(c.token), std::string::npos) << "the token itself is never logged";
    }
    struct stat info {};
    EXPECT_EQ(stat(tolvik::consoleTokenPath().c_str(), &info) == 0, !c.used) << "the run's own token is written";
    std::string inUse = c.token;
    if (!c.used) {
      std::ifstream(tolvik::consoleTokenPath()) >> inUse;
      EXPECT_NE(inUse, c.token);
      EXPECT_GE(inUse.size(), Console::kMinTokenLength);
    }
    EXPECT_EQ(Console::getAuthToken(), inUse);
    EXPECT_NE(askConsoleVersion(port, inUse).find("gx-3.16\n> "), std::string::npos);
    scope.director->getConsole()->stop();
  }
}

// A FIFO (or a link) planted at the token's name: listening never waits for a
// reader, nobody reading the FIFO gets the token, and the token is written to a
// file of the console's own in its place.
TEST_F(ConsoleTokenTest, APlantedFifoOrLinkAtTheTokensNameNeverHoldsTheConsole) {
  for (const PlantedCase& c : plantedCases()) {
    if (c.planted != Planted::kFifo && c.planted != Planted::kLinkToDevZero) continue;
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(plant(tolvik::consoleTokenPath(), c.planted, PlantedFormat::kText));
    int port = 0;
    std::string line;
    returnsWithin(10, "listening with a planted token file", [&] { line = listen("{}", &port); });
    ASSERT_GT(port, 0) << line;
    struct stat info {};
    ASSERT_EQ(lstat(tolvik::consoleTokenPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string token;
    std::ifstream(tolvik::consoleTokenPath()) >> token;
    EXPECT_EQ(token, Console::getAuthToken());
    scope.director->getConsole()->stop();
  }
}

}  // namespace
}  // namespace gx::test
