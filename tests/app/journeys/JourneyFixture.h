#pragma once
// The journeys' fixture: one desktop for the whole program, the real `tolvik`
// started on it, and the screen read and clicked in the SDK's points. Every
// wait is for a state (a log line, a picture, a request) within the one bound,
// kJourneyWait, and names what it waited for; with the SDK running, a picture
// counts once the SDK's screens are at rest (the overlay's state line), and
// every tap, drag and key waits for that rest, so none lands in a transition.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "JourneyDesktop.h"
#include "JourneyProgram.h"
#include "support/EnvironmentMissing.h"

namespace gx::test {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The SDK's screen in points, which draws at twice the size in the program's
// 1136 × 640 window and fits any other size.
constexpr double kSdkWidth = 568, kSdkHeight = 320;

// Colours the journeys look for.
struct JourneyColour {
  int r, g, b;
};
constexpr JourneyColour kFirstRun{20, 40, 120};     // the journey game's backdrop
constexpr JourneyColour kSecondRun{230, 120, 20};   // after a restart
constexpr JourneyColour kSecondRunDimmed{115, 60, 10};  // under the SDK's panels
constexpr JourneyColour kSdkPurple{0x61, 0x37, 0xE7};
constexpr JourneyColour kSdkWhite{255, 255, 255};
constexpr JourneyColour kTabBlue{0x40, 0x8C, 0xF8};
constexpr JourneyColour kTasksPage{255, 170, 0};
constexpr JourneyColour kServicePage{0, 150, 220};
constexpr JourneyColour kWeChatGreen{7, 193, 96};
constexpr JourneyColour kCaretBlue{0, 122, 255};
constexpr JourneyColour kFloatingButton{59, 48, 176};  // the SDK's purple, half see-through
constexpr JourneyColour kEditPanel{235, 235, 235};      // behind the journey game's edit box

// The journeys' desktop, the same for the whole program.
class JourneyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    desktop = new JourneyDesktop();
    desktop->start(&skipped);
  }
  static void TearDownTestSuite() {
    delete desktop;
    desktop = nullptr;
  }
  void SetUp() override {
    if (!skipped.empty()) return environmentMissing(skipped);
  }

  // Starts the game and waits until its window shows its first laid-out frame.
  void startGame(JourneyProgram& game, const std::string& arguments, const std::vector<std::string>& environment = {}) {
    std::string why;
    ASSERT_TRUE(game.start("--window --frames 1000000 " + arguments, &why, environment)) << why;
    ASSERT_TRUE(game.waitFor("journey: ready")) << game.log();
    ASSERT_NO_FATAL_FAILURE(findWindow(game));
  }
  // The game's window on the desktop.
  void findWindow(const JourneyProgram& game) {
    window = desktop->waitForWindow("tolvik", kJourneyWait);
    ASSERT_NE(window, 0u) << "waited " << kJourneyWait.count() << " s for the window \"tolvik\"\n" << game.log();
    client = desktop->area(window);
  }

  // The fake publisher started (asking for the real-name step as `realName`
  // says, none when empty), then the game with the SDK pointed at it.
  void startGameWithPublisher(JourneyProgram& game, JourneyPublisher& publisher, const std::string& folder,
                              const std::string& realName) {
    std::string why;
    ASSERT_TRUE(publisher.start(folder, realName, &why)) << why;
    sdkGame = &game;
    ASSERT_NO_FATAL_FAILURE(
        startGame(game, "--settings " TOLVIK_SETTINGS " --publisher-sdk " + publisher.settingsFile()));
  }

  // The screen now, kept as "<name>.png" in JOURNEY_SHOTS when that is set.
  ScreenPicture shot(const std::string& name) {
    ScreenPicture picture = desktop->grab();
    keep(name, picture);
    return picture;
  }
  static void keep(const std::string& name, const ScreenPicture& picture) {
    if (const char* folder = std::getenv("JOURNEY_SHOTS"); folder && *folder) {
      std::filesystem::create_directories(folder);
      picture.savePng(std::string(folder) + "/" + name + ".png");
    }
  }

  // A square of the SDK's points (centre, half side) on the screen, as laid
  // out for its 568 × 320 points and kept in the middle of a window of another
  // shape.
  ScreenRect sdkArea(double x, double y, double half = 4) const {
    return {client.x + static_cast<int>(sdkShiftX + (x - half) * sdkScale),
            client.y + static_cast<int>(sdkShiftY + (y - half) * sdkScale), static_cast<int>(2 * half * sdkScale),
            static_cast<int>(2 * half * sdkScale)};
  }
  // The window's inside after it took this size, and the SDK's points in it;
  // with the SDK running, once its screens are at rest at that size.
  ::testing::AssertionResult resizeTo(int width, int height) {
    desktop->resize(window, width, height);
    ::testing::AssertionResult done = waitUntil(
        "the window at " + std::to_string(width) + "x" + std::to_string(height), [&] {
          const ScreenRect now = desktop->area(window);
          return now.width == width && now.height == height;
        });
    // Where the window manager has put the window once it is done with it (it
    // may move a window it resized).
    if (done && !desktop->syncWindowManager(kJourneyWait)) done = ::testing::AssertionFailure() << "the window manager";
    client = desktop->area(window);
    sdkScale = std::min(client.width / kSdkWidth, client.height / kSdkHeight);
    sdkShiftX = (client.width - kSdkWidth * sdkScale) / 2;
    sdkShiftY = (client.height - kSdkHeight * sdkScale) / 2;
    if (done) done = waitForSdkRest();
    return done;
  }
  // Whether most of that square has the colour.
  static bool mostly(const ScreenPicture& picture, const ScreenRect& area, JourneyColour c, int tolerance = 24) {
    return picture.count(area, c.r, c.g, c.b, tolerance) * 2 > area.width * area.height;
  }
  // The SDK's screens at rest at the window's present size (at once without
  // the SDK): the number of the overlay's state lines then, 0 while not.
  size_t sdkRest() const {
    if (!sdkGame) return 1;
    return sdkGame->sdkSettledAt(client.width, client.height);
  }
  ::testing::AssertionResult waitForSdkRest() {
    return waitUntil("the SDK's screens at rest at " + std::to_string(client.width) + "x" +
                         std::to_string(client.height),
                     [&] { return sdkRest() > 0; });
  }
  // Waits until the screen shows it (with the SDK, at rest: at rest before the
  // picture was taken and still, with no change of state, after); the screen
  // last looked at is kept as `name`.
  ::testing::AssertionResult waitForScreen(const std::string& name,
                                           const std::function<bool(const ScreenPicture&)>& shown) {
    const auto end = Clock::now() + kJourneyWait;
    for (;;) {
      const size_t rest = sdkRest();
      const ScreenPicture picture = desktop->grab();
      const bool seen = shown(picture);
      const bool done = seen && rest > 0 && sdkRest() == rest;
      if (done || Clock::now() > end) {
        keep(name, picture);
        if (done) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "waited " << kJourneyWait.count() << " s for the screen " << name
                                             << (seen ? " with the SDK's screens at rest" : "");
      }
      std::this_thread::sleep_for(100ms);
    }
  }
  // Waits until the condition holds, looking every 50 ms.
  static ::testing::AssertionResult waitUntil(const std::string& what, const std::function<bool()>& done) {
    const auto end = Clock::now() + kJourneyWait;
    while (!done()) {
      if (Clock::now() > end) {
        return ::testing::AssertionFailure() << "waited " << kJourneyWait.count() << " s for " << what;
      }
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult waitForSdkColour(const std::string& name, double x, double y, JourneyColour c) {
    return waitForScreen(name, [&](const ScreenPicture& p) { return mostly(p, sdkArea(x, y), c); });
  }
  // The sub-account chooser after the notice. Its add button sits where the
  // notice's close button was: its top edge, above the notice's, tells that it
  // has taken the notice's place.
  ::testing::AssertionResult waitForChooser(const std::string& name) {
    return waitForScreen(name, [&](const ScreenPicture& p) {
      return mostly(p, sdkArea(283, 283), kSdkPurple) && mostly(p, sdkArea(284, 10, 3), kSdkWhite);
    });
  }
  // Taps a text field at the point and waits for its caret at the field's left
  // edge (it blinks: a screen with it comes within a blink), so the typing that
  // follows goes into it.
  ::testing::AssertionResult focusField(const std::string& name, double x, double y) {
    tapSdk(x, y);
    return waitForScreen(name, [&](const ScreenPicture& p) {
      return p.count(sdkArea(155, y, 6), kCaretBlue.r, kCaretBlue.g, kCaretBlue.b, 60) > 4;
    });
  }
  // A click at a point of the window once the SDK's screens are at rest.
  void clickAtRest(int x, int y) {
    EXPECT_TRUE(waitForSdkRest()) << "before a click at " << x << "," << y;
    desktop->click(x, y);
  }
  void tapSdk(double x, double y) {
    clickAtRest(client.x + static_cast<int>(sdkShiftX + x * sdkScale),
                client.y + static_cast<int>(sdkShiftY + y * sdkScale));
  }
  // Keys pressed once the SDK's screens are at rest.
  void keysAtRest(const std::vector<std::string>& keysymNames) {
    EXPECT_TRUE(waitForSdkRest()) << "before the key " << keysymNames.back();
    desktop->keys(keysymNames);
  }
  // The login's sub-account chooser: its first row ("大号"), tapped once the
  // list is in.
  void pickFirstSubAccount(const std::string& name) {
    ASSERT_TRUE(waitForScreen(
        name, [&](const ScreenPicture& p) { return p.count(sdkArea(160, 92, 12), 51, 51, 51, 60) > 10; }));
    tapSdk(166, 92);
  }
  // Clicks one of the journey game's buttons.
  void tapButton(const JourneyProgram& game, const std::string& name) {
    int x = 0, y = 0;
    ASSERT_TRUE(game.buttonAt(name, &x, &y)) << game.log();
    clickAtRest(client.x + x, client.y + y);
  }
  // Closes the window as a player does; the application hears it will end.
  void closeWindow(JourneyProgram& game) {
    desktop->keys({"Alt_L", "F4"});
    EXPECT_EQ(game.waitForExit(), 0) << game.log();
    const std::string log = game.log();
    EXPECT_NE(log.find("tolvik: the window closed"), std::string::npos) << log;
    EXPECT_NE(log.find("AppController: applicationWillTerminate"), std::string::npos) << log;
  }

  static inline JourneyDesktop* desktop = nullptr;
  static inline std::string skipped;
  // The game with the SDK running, whose state lines tell when its screens rest.
  JourneyProgram* sdkGame = nullptr;
  unsigned long window = 0;
  ScreenRect client;
  double sdkScale = 2, sdkShiftX = 0, sdkShiftY = 0;
};


}  // namespace gx::test
