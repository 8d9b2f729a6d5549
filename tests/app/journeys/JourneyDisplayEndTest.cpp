// The X display ending the game from outside while its music streams: the X
// server killed, and the game's window destroyed by another client. Either ends
// through the program's one end: the application hears it will terminate, the
// sound device closes (the wave file's sizes filled in) and the status says
// which (1 for the lost display, 0 for the destroyed window), never an abort.
// Each case has a desktop of its own, as the first one goes with the server.
// The end itself is bounded whatever the server does at any step of it: gone
// before, during or after the window's teardown, or frozen for good, whether a
// signal ended the game or the game ended itself.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "EndBound.h"
#include "JourneyDesktop.h"
#include "JourneyProgram.h"
#include "support/EnvironmentMissing.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

using namespace std::chrono_literals;

// The system call the process's main thread is in, as the kernel shows it:
// its number and arguments ("running" when in none).
std::string mainThreadSyscall(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/syscall");
  std::string line;
  std::getline(in, line);
  return line;
}

// Whether the main thread waits without a time limit (for an answer of the X
// server: in a poll of its connection, or on a lock another thread holds while
// it waits for one).
bool mainThreadWaitsForever(pid_t pid) {
  long number = -1;
  unsigned long long first = 0, second = 0, third = 0, fourth = 0;
  if (std::sscanf(mainThreadSyscall(pid).c_str(), "%ld %llx %llx %llx %llx", &number, &first, &second, &third,
                  &fourth) != 5) {
    return false;
  }
  constexpr long kPoll = 7, kPpoll = 271, kFutex = 202;  // x86-64
  constexpr unsigned long long kFutexWait = 0, kFutexWaitBitset = 9, kFutexCommand = 0x7f;
  const unsigned long long command = second & kFutexCommand;
  return (number == kPoll && (third & 0xffffffffull) == 0xffffffffull) || (number == kPpoll && third == 0) ||
         (number == kFutex && (command == kFutexWait || command == kFutexWaitBitset) && fourth == 0);
}

class JourneyDisplayEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!desktop.start(&why)) return environmentMissing(why);
    started = true;
  }

  // The game in a window, its loop streaming on the music channel and heard;
  // with the publisher's SDK, its login asked for (the SDK's pages have the
  // desktop toolkit's connection of their own).
  // More of the environment: "NAME=value" entries.
  void startPlaying(JourneyProgram& game, JourneyPublisher* publisher = nullptr,
                    std::vector<std::string> environment = {}) {
    std::string why;
    std::string arguments = "--window --frames 1000000 --settings " TOLVIK_SETTINGS;
    if (publisher) {
      ASSERT_TRUE(publisher->start(folder.path(), "", &why)) << why;
      arguments += " --publisher-sdk " + publisher->settingsFile();
    }
    environment.push_back("JOURNEY_STREAMED_MUSIC=1");
    ASSERT_TRUE(game.start(arguments, &why, environment)) << why;
    ASSERT_TRUE(game.waitFor("journey: ready")) << game.log();
    if (publisher) {
      ASSERT_TRUE(game.waitFor("journey: logging in")) << game.log();
    }
    ASSERT_TRUE(game.waitFor("journey: streamed music true")) << game.log();
    int rate = 0;
    const auto heard = [&] {
      const std::vector<float> samples = game.sound(&rate);
      return samples.size() > static_cast<size_t>(rate) &&
             toneLevel(samples, rate, samples.size() - rate / 2, samples.size()) > 0.1;
    };
    const auto end = std::chrono::steady_clock::now() + kJourneyWait;
    while (!heard() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(heard()) << "waited " << kJourneyWait.count() << " s for the loop to be heard\n" << game.log();
  }

  // The end the program went through.
  static void expectTheOneEnd(JourneyProgram& game, int status, const std::string& says) {
    EXPECT_EQ(game.waitForExit(), status) << game.log();
    const std::string log = game.log();
    EXPECT_NE(log.find(says), std::string::npos) << log;
    EXPECT_NE(log.find("AppController: applicationWillTerminate"), std::string::npos) << log;
    EXPECT_EQ(log.find("AL lib: (EE)"), std::string::npos) << log;
    EXPECT_TRUE(game.soundClosed()) << "the sound device was closed\n" << log;
    EXPECT_TRUE(game.storedDefault("journeyUnflushed", "1")) << log;
  }

  JourneyDesktop desktop;
  TempDir folder;
  bool started = false;
};

TEST_F(JourneyDisplayEndTest, TheXServerGoingAwayEndsTheGameWithStatusOne) {
  if (!started) return;
  for (const bool withSdk : {false, true}) {
    SCOPED_TRACE(withSdk ? "with the SDK's login" : "the game alone");
    if (withSdk) {
      desktop.stop();
      std::string why;
      ASSERT_TRUE(desktop.start(&why)) << why;
    }
    JourneyPublisher publisher;
    JourneyProgram game(desktop);
    ASSERT_NO_FATAL_FAILURE(startPlaying(game, withSdk ? &publisher : nullptr));
    desktop.stopDisplay();
    expectTheOneEnd(game, 1, "tolvik: the X display went away after ");
    const std::string log = game.log();
    EXPECT_NE(log.find("host: the connection to the X display"), std::string::npos) << log;
    // The toolkit's connection keeps its own errors (its traps among them).
    EXPECT_EQ(log.find("host: X error"), std::string::npos) << log;
  }
}

// SIGTERM ends the game while the X server goes away (or freezes) at each step
// of the end: the end finishes within its bound, with the signal's status 0
// (either status when the server went before the signal came), the
// application told and the sound closed. So does the game's own end (a
// script's director:endToLua()), whose window's teardown runs inside a frame,
// with the server frozen there or gone during it.
TEST_F(JourneyDisplayEndTest, TheEndFinishesWithinItsBoundWhereverTheXServerGoesAway) {
  if (!started) return;
  enum class Road { kSignal, kTheGamesEnd };
  enum class Step { kBeforeTheSignal, kAsTheEndBegins, kDuringTheTeardown, kFrozenForGood, kAfterTheTeardown };
  const struct {
    const char* name;
    Road road;
    Step step;
    const char* says;  // empty: nothing more
  } rows[] = {
      {"gone, then the signal", Road::kSignal, Step::kBeforeTheSignal, ""},
      {"gone as the end begins", Road::kSignal, Step::kAsTheEndBegins, ""},
      {"gone while the window's teardown waits on it", Road::kSignal, Step::kDuringTheTeardown,
       "tolvik: the X display went away during the window's teardown; the end finishes without it"},
      {"frozen for good during the teardown", Road::kSignal, Step::kFrozenForGood,
       "the main thread is held by the X display 8 s after a signal; the end finishes without it"},
      {"gone after the window's teardown", Road::kSignal, Step::kAfterTheTeardown, ""},
      {"the game's end, gone while the window's teardown waits on it", Road::kTheGamesEnd, Step::kDuringTheTeardown,
       "tolvik: the X display went away during the window's teardown; the end finishes without it"},
      {"the game's end, frozen for good during the teardown", Road::kTheGamesEnd, Step::kFrozenForGood,
       "the main thread is held by the X display 8 s after the game's end; the end finishes without it"},
  };
  const auto bound = std::chrono::seconds(tolvik::kEndBoundSeconds + 30);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (&row != rows) {
      desktop.stop();
      std::string why;
      ASSERT_TRUE(desktop.start(&why)) << why;
    }
    JourneyProgram game(desktop);
    // The game's end: the script ends the director once this file is there,
    // and its scene's exit (in the end, before the teardown) waits for ".go".
    const std::string endOn = game.home() + "journey-end";
    const auto touch = [](const std::string& path) { std::ofstream(path).put('\n'); };
    const bool gamesEnd = row.road == Road::kTheGamesEnd;
    ASSERT_NO_FATAL_FAILURE(
        startPlaying(game, nullptr, gamesEnd ? std::vector<std::string>{"JOURNEY_END_ON=" + endOn}
                                             : std::vector<std::string>{}));
    if (gamesEnd) {
      touch(endOn);
      ASSERT_TRUE(game.waitFor("journey: leaving the scene")) << game.log();
    } else {
      if (row.step == Step::kBeforeTheSignal) desktop.stopDisplay();
      ::kill(game.pid(), SIGTERM);
      if (row.step != Step::kBeforeTheSignal) {
        ASSERT_TRUE(game.waitFor(row.step == Step::kAfterTheTeardown ? "NativeGLView: the window is closed"
                                                                      : "tolvik: ended by a signal"))
            << game.log();
      }
    }
    if (row.step == Step::kDuringTheTeardown || row.step == Step::kFrozenForGood) {
      desktop.freezeDisplay();
      if (gamesEnd) touch(endOn + ".go");
      const auto end = std::chrono::steady_clock::now() + kJourneyWait;
      while (!mainThreadWaitsForever(game.pid()) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(20ms);
      }
      ASSERT_TRUE(mainThreadWaitsForever(game.pid()))
          << "the end never waited on the frozen server: " << mainThreadSyscall(game.pid()) << "\n"
          << game.log();
    }
    if (row.step != Step::kBeforeTheSignal && row.step != Step::kFrozenForGood) desktop.stopDisplay();
    const int status = game.waitForExit(bound);
    if (row.step == Step::kFrozenForGood) desktop.stopDisplay();
    const std::string log = game.log();
    if (row.step == Step::kBeforeTheSignal) {
      EXPECT_TRUE(status == 0 || status == 1) << status << "\n" << log;
    } else {
      EXPECT_EQ(status, 0) << log;
    }
    if (*row.says) {
      EXPECT_NE(log.find(row.says), std::string::npos) << log;
    }
    if (gamesEnd) {
      EXPECT_NE(log.find("journey: ending the game"), std::string::npos) << log;
    }
    EXPECT_NE(log.find("AppController: applicationWillTerminate"), std::string::npos) << log;
    EXPECT_TRUE(game.soundClosed()) << "the sound device was closed\n" << log;
    EXPECT_TRUE(game.storedDefault("journeyUnflushed", "1")) << log;
  }
}

// The X server frozen while the game plays holds the main thread in a call to
// it: a SIGTERM then still ends the game within the end's bound, with the
// signal's status 0 and the user default set without a flush stored.
TEST_F(JourneyDisplayEndTest, ASignalEndsTheGameWithinItsBoundWhileTheXServerIsFrozen) {
  if (!started) return;
  JourneyProgram game(desktop);
  ASSERT_NO_FATAL_FAILURE(startPlaying(game));
  desktop.freezeDisplay();
  const auto end = std::chrono::steady_clock::now() + kJourneyWait;
  while (!mainThreadWaitsForever(game.pid()) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(mainThreadWaitsForever(game.pid()))
      << "the game never waited on the frozen server: " << mainThreadSyscall(game.pid()) << "\n"
      << game.log();
  ::kill(game.pid(), SIGTERM);
  const int status = game.waitForExit(std::chrono::seconds(tolvik::kEndBoundSeconds + 30));
  desktop.stopDisplay();
  const std::string log = game.log();
  EXPECT_EQ(status, 0) << log;
  // Held in a call to the server: the window's own, or the GL library's as it draws.
  EXPECT_TRUE(log.find("tolvik: the main thread is held by the X display 8 s after a signal; the end finishes "
                       "without it") != std::string::npos ||
              log.find("tolvik: the main thread is held by a frame's drawing 8 s after a signal; the end finishes "
                       "without it") != std::string::npos)
      << log;
  EXPECT_TRUE(game.storedDefault("journeyUnflushed", "1")) << log;
}

// The X server going away while the window is being made, before the window
// exists and while its GL context is made on it: the game ends with status 1
// within the end's bound instead of running on without a window, and the
// user defaults stored before are still there.
TEST_F(JourneyDisplayEndTest, TheXServerGoingAwayWhileTheWindowIsMadeEndsTheGameWithStatusOne) {
  if (!started) return;
  for (const char* pausedIn : {"SDL_CreateWindow", "SDL_GL_CreateContext"}) {
    SCOPED_TRACE(pausedIn);
    if (std::string(pausedIn) != "SDL_CreateWindow") {
      desktop.stop();
      std::string why;
      ASSERT_TRUE(desktop.start(&why)) << why;
    }
    JourneyProgram game(desktop);
    const std::string config = game.home() + "config/tolvik/";
    std::filesystem::create_directories(config);
    std::ofstream(config + "user-defaults.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<defaults>\n<integer key=\"journeyUnflushed\">5</integer>\n"
           "</defaults>\n";
    const std::string pause = game.home() + "pause";
    std::string why;
    ASSERT_TRUE(game.start("--window --frames 1000000 --settings " TOLVIK_SETTINGS, &why,
                           {"LD_PRELOAD=" TOLVIK_WINDOW_PAUSE, "JOURNEY_PAUSE_IN=" + std::string(pausedIn),
                            "JOURNEY_PAUSE_FILE=" + pause,
                            "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"}))
        << why;
    const auto end = std::chrono::steady_clock::now() + kJourneyWait;
    while (!std::filesystem::exists(pause + ".at") && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(std::filesystem::exists(pause + ".at")) << game.log();
    desktop.stopDisplay();
    std::ofstream(pause + ".go").put('\n');
    const int status = game.waitForExit(std::chrono::seconds(tolvik::kEndBoundSeconds + 30));
    const std::string log = game.log();
    EXPECT_EQ(status, 1) << log;
    EXPECT_NE(log.find("the X display went away"), std::string::npos) << log;
    EXPECT_EQ(log.find("journey: ready"), std::string::npos) << log;
    EXPECT_TRUE(game.storedDefault("journeyUnflushed", "5")) << log;
  }
}

TEST_F(JourneyDisplayEndTest, TheWindowDestroyedByAnotherClientEndsTheGameWithStatusZero) {
  if (!started) return;
  JourneyProgram game(desktop);
  ASSERT_NO_FATAL_FAILURE(startPlaying(game));
  const unsigned long window = desktop.waitForWindow("tolvik", kJourneyWait);
  ASSERT_NE(window, 0u) << "waited " << kJourneyWait.count() << " s for the window\n" << game.log();
  desktop.destroyWindow(window);
  expectTheOneEnd(game, 0, "tolvik: another program destroyed the window after ");
}

}  // namespace
}  // namespace gx::test
