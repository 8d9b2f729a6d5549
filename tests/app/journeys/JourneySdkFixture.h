#pragma once
// The journeys through the SDK's screens: the fixture with what they share
// (points of a full-screen page, the caret, the login by phone, the user
// centre), over the journeys' desktop.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "JourneyFixture.h"
#include "support/RunCommand.h"

namespace gx::test {

constexpr JourneyColour kFirstRunDimmed{10, 20, 60};  // under the login's backdrop
constexpr JourneyColour kAlertBlue{0, 122, 255};      // an alert's action titles
constexpr JourneyColour kDeskBackground{250, 250, 250};

// The window's shapes a player drags it to: as opened, wider, smaller, taller.
inline const std::pair<int, int> kTextShapes[] = {{1136, 640}, {1800, 600}, {800, 450}, {700, 1000}};

inline std::string shapeName(const std::pair<int, int>& shape) {
  return std::to_string(shape.first) + "x" + std::to_string(shape.second);
}

class JourneySdkTest : public JourneyTest {
 protected:
  // Pixels in the area with a channel above `level`.
  static int brighter(const ScreenPicture& p, const ScreenRect& area, int level) {
    int n = 0;
    for (int y = std::max(0, area.y); y < std::min(p.height, area.y + area.height); ++y)
      for (int x = std::max(0, area.x); x < std::min(p.width, area.x + area.width); ++x) {
        const unsigned char* c = p.at(x, y);
        n += c[0] > level || c[1] > level || c[2] > level;
      }
    return n;
  }
  static bool white(const unsigned char* c) { return c[0] > 235 && c[1] > 235 && c[2] > 235; }
  // The window's bottom-left corner, where the statistics draw (six lines of
  // 22 pixels); and its strip left of the cash desk's column.
  ScreenRect statsCorner() const { return {client.x, client.y + client.height - 134, 135, 134}; }
  ScreenRect deskMargin() const { return {client.x, client.y + client.height - 134, 18, 134}; }
  static bool everywhere(const ScreenPicture& p, const ScreenRect& area, JourneyColour c, int tolerance) {
    return p.count(area, c.r, c.g, c.b, tolerance) == area.width * area.height;
  }

  // The login panel whole and in the middle of the window: along its middle
  // row and column the white runs from margins equal on both sides.
  bool panelCentred(const ScreenPicture& p, std::string* margins) const {
    const int row = client.y + client.height / 2, column = client.x + client.width / 2;
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = client.x; x < client.x + client.width && left < 0; ++x)
      if (white(p.at(x, row))) left = x - client.x;
    for (int x = client.x + client.width - 1; x >= client.x && right < 0; --x)
      if (white(p.at(x, row))) right = client.x + client.width - 1 - x;
    for (int y = client.y; y < client.y + client.height && top < 0; ++y)
      if (white(p.at(column, y))) top = y - client.y;
    for (int y = client.y + client.height - 1; y >= client.y && bottom < 0; --y)
      if (white(p.at(column, y))) bottom = client.y + client.height - 1 - y;
    *margins = std::to_string(left) + "," + std::to_string(right) + " " + std::to_string(top) + "," +
               std::to_string(bottom);
    return left > 0 && right > 0 && top > 0 && bottom > 0 && std::abs(left - right) <= 3 && std::abs(top - bottom) <= 3;
  }

  // Clicks the middle of the pixels of the colour in the area; false when none.
  bool clickInk(const ScreenPicture& p, const ScreenRect& area, JourneyColour c) {
    long sx = 0, sy = 0, n = 0;
    for (int y = std::max(0, area.y); y < std::min(p.height, area.y + area.height); ++y)
      for (int x = std::max(0, area.x); x < std::min(p.width, area.x + area.width); ++x) {
        const unsigned char* q = p.at(x, y);
        if (std::abs(q[0] - c.r) > 30 || std::abs(q[1] - c.g) > 30 || std::abs(q[2] - c.b) > 30) continue;
        sx += x;
        sy += y;
        ++n;
      }
    if (n < 5) return false;
    clickAtRest(static_cast<int>(sx / n), static_cast<int>(sy / n));
    return true;
  }

  // A full-screen page's points, from the window's top-left corner: such a
  // page spans the whole window at its present scale.
  ScreenRect pageArea(double x, double y, double half = 4) const {
    return {client.x + static_cast<int>((x - half) * sdkScale), client.y + static_cast<int>((y - half) * sdkScale),
            static_cast<int>(2 * half * sdkScale), static_cast<int>(2 * half * sdkScale)};
  }
  void tapPage(double x, double y) {
    clickAtRest(client.x + static_cast<int>(x * sdkScale), client.y + static_cast<int>(y * sdkScale));
  }
  // The page's width in points at the window's present size.
  double pageWidth() const { return client.width / sdkScale; }

  // The caret shows in the field at `shown` and never in the one at `left`:
  // fifteen looks at least, a tenth of a second apart (it blinks), and on
  // until the caret has been seen where it belongs.
  ::testing::AssertionResult oneCaret(const std::string& name, double shown, double left) {
    bool there = false;
    const auto end = Clock::now() + kJourneyWait;
    for (int i = 0; i < 15 || !there; ++i) {
      const ScreenPicture p = shot(name);
      there = there || p.count(sdkArea(155, shown, 6), kCaretBlue.r, kCaretBlue.g, kCaretBlue.b, 60) > 4;
      if (p.count(sdkArea(155, left, 6), kCaretBlue.r, kCaretBlue.g, kCaretBlue.b, 60) > 4) {
        return ::testing::AssertionFailure() << "a caret in the field the focus left, look " << i;
      }
      if (Clock::now() > end) {
        return ::testing::AssertionFailure() << "waited " << kJourneyWait.count() << " s for the focused field's caret";
      }
      std::this_thread::sleep_for(100ms);
    }
    return ::testing::AssertionSuccess();
  }

  // What another program (xclip) reads from the desktop's clipboard.
  std::string desktopClipboard() {
    std::string text;
    runCommand(desktop->environment() + " timeout 10 xclip -o -selection clipboard", &text);
    return text;
  }
  // Puts the text on the desktop's clipboard (xclip stays behind to serve it,
  // until another owner takes it or the display ends).
  void copyToDesktop(const std::string& text) {
    std::string quoted;
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    ASSERT_EQ(runCommand(desktop->environment() + " printf '%s' '" + quoted +
                         "' | xclip -i -selection clipboard >/dev/null"),
              0);
    EXPECT_TRUE(waitUntil("the desktop's clipboard reading the text", [&] { return desktopClipboard() == text; }));
  }

  // The floating button, once it has docked at the right edge, opens the user
  // centre (its purple header). Whole, or half see-through after a while over
  // whatever the game draws, the button's purple shows as a strong blue.
  void openUserCentre(const JourneyProgram& game, const std::string& shotName) {
    ASSERT_TRUE(waitForScreen(shotName + "-button", [&](const ScreenPicture& p) {
      const ScreenRect area = sdkArea(550, 75);
      int blue = 0;
      for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
          const unsigned char* c = p.at(x, y);
          blue += c[2] > c[0] + 40 && c[2] > c[1] + 40;
        }
      return blue * 2 > area.width * area.height;
    })) << game.log();
    tapSdk(556, 75);
    ASSERT_TRUE(waitForSdkColour(shotName, 30, 20, kSdkPurple)) << game.log();
  }

  // A drag in the SDK's points, once its screens are at rest.
  void dragSdk(double fromX, double fromY, double toX, double toY) {
    const ScreenRect from = sdkArea(fromX, fromY, 0), to = sdkArea(toX, toY, 0);
    EXPECT_TRUE(waitForSdkRest()) << "before a drag";
    desktop->drag(from.x, from.y, to.x, to.y);
  }

  // The game's button in the window as it is now: the game's design units
  // stretch over the window from its first 1136 × 640.
  void tapStretched(const JourneyProgram& game, const std::string& name) {
    int x = 0, y = 0;
    ASSERT_TRUE(game.buttonAt(name, &x, &y)) << game.log();
    clickAtRest(client.x + x * client.width / 1136, client.y + y * client.height / 640);
  }

  // The phone, the code it sends and the login, the notice: the chooser shows.
  void logInByPhone(JourneyProgram& game, JourneyPublisher& publisher, const std::string& shots) {
    ASSERT_TRUE(focusField(shots + "-1-phone-field", 250, 115)) << game.log();
    desktop->type("13800138000");
    tapSdk(368, 165);
    ASSERT_TRUE(waitUntil("the code asked for",
                          [&] { return publisher.requests().find("Sdkhome/yzm") != std::string::npos; }));
    ASSERT_TRUE(focusField(shots + "-2-code-field", 220, 165)) << game.log();
    // The phone field it left keeps no caret.
    EXPECT_TRUE(oneCaret(shots + "-2-one-caret", 165, 115)) << game.log();
    desktop->type("6061");
    tapSdk(284, 236);
    ASSERT_TRUE(waitForSdkColour(shots + "-3-notice", 283, 270, kSdkPurple)) << game.log();
    tapSdk(283, 270);
    ASSERT_TRUE(waitForChooser(shots + "-4-chooser")) << game.log();
  }

  // The login by phone finished with the first sub-account: the game hears it.
  void logInWithTheFirstSubAccount(JourneyProgram& game, JourneyPublisher& publisher, const std::string& shots) {
    ASSERT_NO_FATAL_FAILURE(logInByPhone(game, publisher, shots));
    ASSERT_NO_FATAL_FAILURE(pickFirstSubAccount(shots + "-4-chooser-listed"));
    ASSERT_TRUE(game.waitFor("journey: login callback")) << game.log();
  }
  // The game started with the fake publisher and logged in.
  void startLoggedIn(JourneyProgram& game, JourneyPublisher& publisher, const std::string& folder,
                     const std::string& shots) {
    ASSERT_NO_FATAL_FAILURE(startGameWithPublisher(game, publisher, folder, ""));
    ASSERT_TRUE(waitForSdkColour(shots + "-1-login", 284, 236, kSdkPurple)) << game.log();
    ASSERT_NO_FATAL_FAILURE(logInWithTheFirstSubAccount(game, publisher, shots));
  }
  // From the user centre: the guides tab (the fourth of five across the
  // bottom), its comment page (the right half of its 240-point switch) with
  // the idle comment bar at its bottom.
  void openCommentPage(const JourneyProgram& game, const std::string& shots) {
    const double pageH = client.height / sdkScale;
    tapPage(pageWidth() * 0.7, pageH - 25);
    ASSERT_TRUE(waitForScreen(shots + "-guides", [&](const ScreenPicture& p) {
      return mostly(p, pageArea(pageWidth() / 2 - 94, 95, 3), kSdkPurple);
    })) << game.log();
    tapPage(pageWidth() / 2 + 60, 103);
    ASSERT_TRUE(waitForScreen(shots + "-board", [&](const ScreenPicture& p) {
      return p.count(pageArea(pageWidth() - 30, pageH - 49 - 22, 6), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 40) > 6;
    })) << game.log();
  }

  // Logs in by phone and adds a sub-account at the chooser, then logs in with it.
  void logInWithANewSubAccount(JourneyProgram& game, JourneyPublisher& publisher) {
    ASSERT_NO_FATAL_FAILURE(logInByPhone(game, publisher, "subs"));
    tapSdk(283, 283);  // 添加小号
    // The alert in the middle: its field, then its confirm action at the right.
    ScreenPicture alert;
    ASSERT_TRUE(waitForScreen("subs-5-alert", [&](const ScreenPicture& p) {
      alert = p;
      return p.count(sdkArea(352, 160, 60), kAlertBlue.r, kAlertBlue.g, kAlertBlue.b, 30) > 10;
    })) << game.log();
    tapSdk(284, 157);
    ASSERT_TRUE(waitForScreen("subs-6-field", [&](const ScreenPicture& p) {
      return p.count(sdkArea(169, 157, 6), kCaretBlue.r, kCaretBlue.g, kCaretBlue.b, 60) > 4;
    })) << game.log();
    desktop->type("二号");
    ASSERT_TRUE(waitForScreen("subs-7-named", [&](const ScreenPicture& p) {
      return p.count(sdkArea(180, 157, 8), 0, 0, 0, 90) > 10;
    })) << game.log();
    ASSERT_TRUE(clickInk(alert, sdkArea(352, 160, 60), kAlertBlue));
    // The second row is the new sub-account, listed once the alert has gone
    // (its title's ink lies where the row's does): logged in with it.
    ASSERT_TRUE(waitUntil("the sub-account added",
                          [&] { return publisher.requests().find("loginxiao/addxiaohao") != std::string::npos; }));
    ASSERT_TRUE(waitForScreen("subs-8-added", [&](const ScreenPicture& p) {
      return p.count(sdkArea(352, 160, 60), kAlertBlue.r, kAlertBlue.g, kAlertBlue.b, 30) == 0 &&
             p.count(sdkArea(200, 147, 30), 51, 51, 51, 60) > 20;
    })) << game.log();
    tapSdk(166, 147);
    ASSERT_TRUE(game.waitFor("journey: login callback")) << game.log();
    EXPECT_NE(publisher.requests().find("Index/adddllog"), std::string::npos);
  }
};

}  // namespace gx::test
