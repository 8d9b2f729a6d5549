#pragma once
// The journeys through the game's own edit boxes (its multi-line box, its line
// and its phone box on light panels): where the game says its boxes lie, and
// the picture's text.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "JourneySdkFixture.h"

namespace gx::test {

class JourneyGameBoxTest : public JourneySdkTest {
 protected:
  static bool near(const unsigned char* c, JourneyColour k, int tolerance) {
    return std::abs(c[0] - k.r) <= tolerance && std::abs(c[1] - k.g) <= tolerance && std::abs(c[2] - k.b) <= tolerance;
  }
  // Dark text pixels lying on the game's backdrop: three of the four pixels
  // four away from it are the backdrop's (a glyph inside a box, even one cut
  // at the box's edge, has the box's colour on two sides at least).
  static int textOnTheBackdrop(const ScreenPicture& p, const ScreenRect& area) {
    constexpr JourneyColour kText{20, 20, 20};
    int n = 0;
    for (int y = std::max(4, area.y); y < std::min(p.height - 4, area.y + area.height); ++y)
      for (int x = std::max(4, area.x); x < std::min(p.width - 4, area.x + area.width); ++x) {
        if (!near(p.at(x, y), kText, 12)) continue;
        const int backdrop = near(p.at(x - 4, y), kFirstRun, 24) + near(p.at(x + 4, y), kFirstRun, 24) +
                             near(p.at(x, y - 4), kFirstRun, 24) + near(p.at(x, y + 4), kFirstRun, 24);
        n += backdrop >= 3;
      }
    return n;
  }
  // The boxes' text colour (not the black a slide leaves below the picture).
  static int textIn(const ScreenPicture& p, const ScreenRect& area) { return p.count(area, 20, 20, 20, 12); }
  // The game's picture slid up out of the keyboard's way: black along the
  // window's bottom, right of the statistics.
  bool slidUp(const ScreenPicture& p) const {
    const ScreenRect strip{client.x + client.width / 2, client.y + client.height - 6, client.width / 2 - 4, 4};
    return p.count(strip, 0, 0, 0, 8) == strip.width * strip.height;
  }
  // Waits until the game's picture holds still (two looks alike, the
  // statistics' corner aside) and shows it; the screen is kept as `name`.
  ::testing::AssertionResult waitForStillScreen(const std::string& name,
                                                const std::function<bool(const ScreenPicture&)>& shown) {
    const auto end = Clock::now() + kJourneyWait;
    ScreenPicture before = desktop->grab();
    for (;;) {
      std::this_thread::sleep_for(150ms);
      const ScreenPicture now = desktop->grab();
      bool still = now.width == before.width && now.height == before.height;
      // The statistics' corner (its numbers change every frame): six lines of
      // up to about 250 design units, stretched with the game.
      const int statsW = 300 * client.width / 1136, statsH = 150 * client.height / 640;
      for (int y = client.y; still && y < client.y + client.height; ++y)
        for (int x = client.x; still && x < client.x + client.width; ++x) {
          if (x < client.x + statsW && y > client.y + client.height - statsH) continue;
          still = std::equal(now.at(x, y), now.at(x, y) + 3, before.at(x, y));
        }
      const bool done = still && shown(now);
      if (done || Clock::now() > end) {
        keep(name, now);
        if (done) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "waited " << kJourneyWait.count() << " s for the screen " << name;
      }
      before = now;
    }
  }
  // The window takes the size and the game has laid itself out at it (it
  // tells where its buttons are then).
  void resizeGame(const JourneyProgram& game, int width, int height) {
    if (client.width == width && client.height == height) return;
    const std::string told = "journey: window " + std::to_string(width) + "x" + std::to_string(height) + "\n";
    const size_t before = journeyCount(game.log(), told);
    ASSERT_TRUE(resizeTo(width, height));
    ASSERT_TRUE(waitUntil("the game at " + told, [&] { return journeyCount(game.log(), told) > before; }));
  }
  static size_t journeyCount(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // Where the game last said its button is, in the window.
  static bool gameButton(const JourneyProgram& game, const std::string& name, int* x, int* y) {
    const std::string log = game.log(), key = "journey: button " + name + " at ";
    const size_t at = log.rfind(key);
    return at != std::string::npos && std::sscanf(log.c_str() + at + key.size(), "%d,%d", x, y) == 2;
  }
  // Where the game last said the box lies, in the window.
  static bool gameBox(const JourneyProgram& game, const std::string& name, ScreenRect* box) {
    const std::string log = game.log(), key = "journey: box " + name + " at ";
    const size_t at = log.rfind(key);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (at == std::string::npos ||
        std::sscanf(log.c_str() + at + key.size(), "%d,%d,%d,%d", &left, &top, &right, &bottom) != 4) {
      return false;
    }
    *box = {left, top, right - left, bottom - top};
    return true;
  }
  // Clicks one of the game's edit boxes once the picture rests with both
  // boxes in their places (no slide out of the keyboard's way, or back, under way).
  void clickGameBox(const JourneyProgram& game, const std::string& name) {
    int x = 0, y = 0, lineX = 0, lineY = 0, editX = 0, editY = 0;
    ASSERT_TRUE(gameButton(game, name, &x, &y) && gameButton(game, "Line", &lineX, &lineY) &&
                gameButton(game, "Edit", &editX, &editY))
        << game.log();
    // Right of their middles, where neither box's text reaches at rest.
    auto panel = [&](int px, int py) {
      const int dx = client.width * 150 / 1136;
      return ScreenRect{client.x + px + dx - 5, client.y + py - 5, 10, 10};
    };
    ASSERT_TRUE(waitForStillScreen("edit-rest-before-" + name, [&](const ScreenPicture& p) {
      return mostly(p, panel(lineX, lineY), kEditPanel, 8) && mostly(p, panel(editX, editY), kEditPanel, 8);
    })) << game.log();
    desktop->click(client.x + x, client.y + y);
  }
};

}  // namespace gx::test
