// The X display ending the game from outside while its music streams: the X
// server killed, and the game's window destroyed by another client. Either ends
// through the program's one end: the application hears it will terminate, the
// sound device closes (the wave file's sizes filled in) and the status says
// which (1 for the lost display, 0 for the destroyed window), never an abort.
// Each case has a desktop of its own, as the first one goes with the server.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "JourneyDesktop.h"
#include "JourneyProgram.h"
#include "support/EnvironmentMissing.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

using namespace std::chrono_literals;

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
  void startPlaying(JourneyProgram& game, JourneyPublisher* publisher = nullptr) {
    std::string why;
    std::string arguments = "--window --frames 1000000 --settings " TOLVIK_SETTINGS;
    if (publisher) {
      ASSERT_TRUE(publisher->start(folder.path(), "", &why)) << why;
      arguments += " --publisher-sdk " + publisher->settingsFile();
    }
    ASSERT_TRUE(game.start(arguments, &why, {"JOURNEY_STREAMED_MUSIC=1"})) << why;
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
