// The SDK's screens in a window a player resizes, drags in and leaves with
// Escape, through the real `tolvik` with real X input.
#include <cstdio>
#include <string>

#include "JourneySdkFixture.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// (h) The login panel over the game at 800 × 450 and 1600 × 900, whole and in
// the middle, its tabs tapped there, the statistics dimmed under it; a
// sub-account added at the chooser and logged in with; a drag that starts on
// the mine page's rows scrolls the page and opens nothing; Escape closes the
// user centre and, with no SDK screen up, is the game's back key; the cash
// desk at both sizes, a pay way tapped, the statistics under it.
TEST_F(JourneySdkTest, TheSdkFollowsTheWindowScrollsFromARowAndEscapeGoesBack) {
  TempDir folder;
  JourneyPublisher publisher;
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGameWithPublisher(game, publisher, folder.path(), ""));
  ASSERT_TRUE(waitForSdkColour("size-1-login", 284, 236, kSdkPurple)) << game.log();
  EXPECT_TRUE(waitForScreen("size-2-statistics-dimmed", [&](const ScreenPicture& p) {
    return mostly(p, sdkArea(40, 100, 20), kFirstRunDimmed, 12) && brighter(p, statsCorner(), 140) == 0;
  })) << "the statistics lie under the login's backdrop";

  for (const auto& [w, h] : {std::pair{800, 450}, std::pair{1600, 900}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(w, h)) << client.width << "x" << client.height << "\n" << game.log();
    std::string margins;
    EXPECT_TRUE(waitForScreen("size-3-login-" + size, [&](const ScreenPicture& p) {
      return mostly(p, sdkArea(284, 236), kSdkPurple) && panelCentred(p, &margins) &&
             mostly(p, {client.x + 4, client.y + 4, 16, 16}, kFirstRunDimmed, 12) &&
             mostly(p, {client.x + client.width - 20, client.y + client.height / 2, 16, 16}, kFirstRunDimmed, 12);
    })) << margins << "\n" << game.log();
    // Its tabs take taps where they are drawn: the indicator follows.
    tapSdk(284, 19);
    EXPECT_TRUE(waitForScreen("size-4-tab-" + size, [&](const ScreenPicture& p) {
      return p.count(sdkArea(284, 44, 8), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 30) > 4 &&
             p.count(sdkArea(184, 44, 8), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 30) == 0;
    })) << game.log();
    tapSdk(184, 19);
    EXPECT_TRUE(waitForScreen("size-5-tab-back-" + size, [&](const ScreenPicture& p) {
      return p.count(sdkArea(184, 44, 8), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 30) > 4;
    })) << game.log();
  }
  ASSERT_TRUE(resizeTo(1136, 640));
  ASSERT_TRUE(waitForSdkColour("size-6-login-again", 284, 236, kSdkPurple)) << game.log();

  ASSERT_NO_FATAL_FAILURE(logInWithANewSubAccount(game, publisher));

  // The mine page: two drags, each from a row's button, scroll it; neither opens anything.
  ASSERT_TRUE(waitForSdkColour("mine-1-button", 550, 75, kFloatingButton)) << game.log();
  tapSdk(556, 75);
  ASSERT_TRUE(waitForSdkColour("mine-2-centre", 30, 20, kSdkPurple)) << game.log();
  dragSdk(104, 190, 104, 10);  // from 平台币
  dragSdk(300, 222, 300, 60);  // then from 手机绑定
  EXPECT_TRUE(waitForScreen("mine-3-dragged-from-rows", [&](const ScreenPicture& p) {
    // The header has gone up; 实名认证's row sits clear of the tab bar, its
    // title inked, and no form covers the page.
    return p.count(sdkArea(30, 12, 6), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 30) == 0 &&
           p.count(sdkArea(60, 104, 14), 51, 51, 51, 60) > 20 && mostly(p, sdkArea(300, 104, 6), kSdkWhite, 6);
  })) << game.log();
  EXPECT_EQ(publisher.requests().find("Userexpand/getptblog"), std::string::npos) << "the coin ledger opened";

  // Escape closes the user centre; then it is the game's back key.
  keysAtRest({"Escape"});
  ASSERT_TRUE(waitForScreen("escape-1-centre-closed",
                            [&](const ScreenPicture& p) { return mostly(p, sdkArea(100, 100, 20), kFirstRun); }))
      << game.log();
  EXPECT_EQ(game.log().find("journey: back key"), std::string::npos) << "the SDK had it";
  keysAtRest({"Escape"});
  EXPECT_TRUE(game.waitFor("journey: back key")) << game.log();

  // The cash desk: the statistics under it, then at both sizes a pay way tapped.
  tapButton(game, "Pay");
  ASSERT_TRUE(waitForSdkColour("desk-1", 115, 288, kSdkPurple)) << game.log();
  EXPECT_TRUE(waitForScreen("desk-2-statistics-under", [&](const ScreenPicture& p) {
    return everywhere(p, deskMargin(), kDeskBackground, 3);
  })) << "the statistics draw over the desk";
  keysAtRest({"Escape"});
  ASSERT_TRUE(waitForScreen("desk-3-closed",
                            [&](const ScreenPicture& p) { return mostly(p, sdkArea(100, 100, 20), kFirstRun); }))
      << game.log();
  for (const auto& [w, h] : {std::pair{800, 450}, std::pair{1600, 900}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(w, h));
    ASSERT_NO_FATAL_FAILURE(tapStretched(game, "Pay"));
    // The desk with its pay ways in, the first one chosen (its mark in the
    // right column): a tap on another way now is the player's choice.
    ASSERT_TRUE(waitForScreen("desk-4-" + size, [&](const ScreenPicture& p) {
      return mostly(p, sdkArea(115, 288), kSdkPurple) && everywhere(p, deskMargin(), kDeskBackground, 3) &&
             p.count(sdkArea(525.5 + sdkShiftX / sdkScale, 99, 5), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 24) >
                 20;
    })) << game.log();
    // The WeChat way, in the right column at the window's right edge.
    tapSdk(525.5 + sdkShiftX / sdkScale, 298.5);
    EXPECT_TRUE(waitForScreen("desk-5-wechat-" + size, [&](const ScreenPicture& p) {
      return p.count(sdkArea(525.5 + sdkShiftX / sdkScale, 298.5, 5), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b,
                     24) > 20;
    })) << game.log();
    keysAtRest({"Escape"});
    ASSERT_TRUE(waitForScreen("desk-6-closed-" + size, [&](const ScreenPicture& p) {
      return mostly(p, {client.x + 40, client.y + 40, 100, 100}, kFirstRun);
    })) << game.log();
  }
  EXPECT_EQ(game.log().find("journey: purchase callback"), std::string::npos) << "nothing was paid";
  ASSERT_TRUE(resizeTo(1136, 640));
  closeWindow(game);
}

// (i) The demo as `make run WINDOW=1 SDK=1` plays it: logged in (one caret as
// the player goes from the phone field to the code field), the demo makes the
// second login check and its "Buy" opens the cash desk, which pays from the
// platform coins, and the demo hears the purchase callback; in the user centre
// the claimed gift's code, scrolled to, is copied to the desktop's clipboard at
// 1136 × 640, and Escape closes the guides tab; logged out from "退出登录", it
// shows the login panel again.
TEST_F(JourneySdkTest, TheDemoBuysOnceLoggedInAndShowsTheLoginPanelAgainAfterALogout) {
  TempDir folder;
  JourneyPublisher publisher;
  std::string why;
  ASSERT_TRUE(publisher.start(folder.path(), "", &why)) << why;
  JourneyProgram game(*desktop);
  game.playTheDemo();
  ASSERT_TRUE(game.start("--window --frames 1000000 --settings " TOLVIK_SETTINGS " --publisher-sdk " +
                             publisher.settingsFile(),
                         &why))
      << why;
  sdkGame = &game;
  ASSERT_TRUE(game.waitFor("demo: Buy at")) << game.log();
  int buyX = 0, buyY = 0;
  {
    const std::string log = game.log(), key = "demo: Buy at ";
    ASSERT_EQ(std::sscanf(log.c_str() + log.find(key) + key.size(), "%d,%d", &buyX, &buyY), 2) << log;
  }
  ASSERT_NO_FATAL_FAILURE(findWindow(game));
  ASSERT_TRUE(waitForSdkColour("demo-1-login", 284, 236, kSdkPurple)) << game.log();
  ASSERT_NO_FATAL_FAILURE(logInByPhone(game, publisher, "demo"));
  ASSERT_NO_FATAL_FAILURE(pickFirstSubAccount("demo-4-chooser-listed"));
  ASSERT_TRUE(game.waitFor("demo: login callback")) << game.log();
  ASSERT_TRUE(game.waitFor("demo: logged in true")) << game.log();

  // Buy: the cash desk, its platform coins chosen (the first way, marked at
  // the list's right end), paid; the demo hears the callback.
  // Once the login's window has gone (it fades).
  ASSERT_TRUE(waitForScreen("demo-5-game", [&](const ScreenPicture& p) {
    return !mostly(p, sdkArea(284, 236), kSdkPurple) && !mostly(p, sdkArea(283, 283), kSdkPurple);
  })) << game.log();
  clickAtRest(client.x + buyX, client.y + buyY);
  ASSERT_TRUE(game.waitFor("demo: buying")) << game.log();
  ASSERT_TRUE(waitForSdkColour("demo-5-desk", 115, 288, kSdkPurple)) << game.log();
  tapSdk(306, 99);
  ASSERT_TRUE(waitForScreen("demo-6-platform-coins", [&](const ScreenPicture& p) {
    return p.count(sdkArea(526, 99, 5), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 24) > 20;
  })) << game.log();
  tapSdk(115, 288);
  ASSERT_TRUE(game.waitFor("demo: purchase callback")) << game.log();
  EXPECT_TRUE(game.waitFor("\"result\": 1")) << "paid\n" << game.log();
  // The fake publisher writes what it answered a little after answering it.
  EXPECT_TRUE(waitUntil("the payment from platform coins asked for",
                        [&] { return publisher.requests().find("TtbpayBillion/ttbnew") != std::string::npos; }))
      << publisher.requests();
  EXPECT_EQ(game.log().find("demo: log in first"), std::string::npos) << game.log();

  // The user centre: 福利, 礼包 (each switch's choice filled beside its title);
  // the page dragged up to the claimed pack's copy button.
  ASSERT_NO_FATAL_FAILURE(openUserCentre(game, "demo-8-centre"));
  tapSdk(170, 300);
  ASSERT_TRUE(waitForSdkColour("demo-9-welfare", 65, 95, kSdkPurple)) << game.log();
  tapSdk(347, 103);
  ASSERT_TRUE(waitForSdkColour("demo-10-gifts", 307, 95, kSdkPurple)) << game.log();
  dragSdk(284, 250, 284, 150);
  dragSdk(284, 250, 284, 150);
  constexpr JourneyColour kCopyGrey{170, 170, 170};
  ScreenPicture gifts;
  ASSERT_TRUE(waitForScreen("demo-11-gift-scrolled", [&](const ScreenPicture& p) {
    gifts = p;
    return p.count(sdkArea(500, 200, 60), kCopyGrey.r, kCopyGrey.g, kCopyGrey.b, 12) > 200;
  })) << "the claimed pack's copy button shows\n" << game.log();
  ASSERT_TRUE(clickInk(gifts, sdkArea(500, 200, 60), kCopyGrey));
  EXPECT_TRUE(waitUntil("the desktop's clipboard reading CODE-2", [&] { return desktopClipboard() == "CODE-2"; }))
      << desktopClipboard();

  // The guides tab; Escape takes its back button and closes the user centre.
  tapSdk(397.5, 300);
  ASSERT_TRUE(waitForSdkColour("demo-12-guides", 190, 95, kSdkPurple)) << game.log();
  keysAtRest({"Escape"});
  ASSERT_TRUE(waitForScreen("demo-13-guides-escaped", [&](const ScreenPicture& p) {
    return p.count(sdkArea(397.5, 290, 8), kTabBlue.r, kTabBlue.g, kTabBlue.b, 40) == 0 &&
           !mostly(p, sdkArea(30, 20), kSdkPurple);
  })) << game.log();

  // The mine page, down to its end: "退出登录".
  ASSERT_NO_FATAL_FAILURE(openUserCentre(game, "demo-14-centre"));
  dragSdk(284, 250, 284, 10);
  dragSdk(284, 250, 284, 10);
  // Scrolled to its end: the logout button's red title.
  ASSERT_TRUE(waitForScreen("demo-15-centre-scrolled", [&](const ScreenPicture& p) {
    return p.count(sdkArea(284, 233, 20), 0xE6, 0x43, 0x40, 40) > 20;
  })) << game.log();
  tapSdk(284, 233);
  ASSERT_TRUE(game.waitFor("demo: logged out, logging in again")) << game.log();
  EXPECT_TRUE(waitForSdkColour("demo-16-login-again", 284, 236, kSdkPurple)) << game.log();
  closeWindow(game);
}

// (j) A ledger and the cash desk shown while the window is resized: the coin
// ledger opened wide shows its amounts at the right end of its rows once
// narrowed, the cash desk's mark of the chosen pay way stays at the right end
// of its list at every width, and Escape leaves both.
TEST_F(JourneySdkTest, ALedgerAndTheCashDeskLayOutAgainWhenTheWindowIsResizedWhileTheyShow) {
  TempDir folder;
  JourneyPublisher publisher;
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startLoggedIn(game, publisher, folder.path(), "ledger"));

  // The mine page opened, then the window widened under it; the coin ledger
  // from its balance (the account card's left third).
  ASSERT_NO_FATAL_FAILURE(openUserCentre(game, "ledger-6-centre"));
  ASSERT_TRUE(resizeTo(1800, 600));
  ASSERT_TRUE(waitForScreen("ledger-7-centre-wide", [&](const ScreenPicture& p) {
    return mostly(p, pageArea(pageWidth() - 30, 20), kSdkPurple);
  })) << game.log();
  tapPage((pageWidth() - 30) / 6 + 15, 190);
  ASSERT_TRUE(waitUntil("the coin ledger asked for",
                        [&] { return publisher.requests().find("Userexpand/getptblog") != std::string::npos; }))
      << publisher.requests();
  // The first row's amount, right-aligned to 26 points from the window's right edge.
  auto amounts = [&](const ScreenPicture& p) {
    return p.count(pageArea(pageWidth() - 41, 135, 15), 0, 0, 0, 80) > 30;
  };
  EXPECT_TRUE(waitForScreen("ledger-8-wide", amounts)) << game.log();
  ASSERT_TRUE(resizeTo(1136, 640));
  EXPECT_TRUE(waitForScreen("ledger-9-narrowed", amounts)) << game.log();
  ASSERT_TRUE(resizeTo(1800, 600));
  EXPECT_TRUE(waitForScreen("ledger-10-wide-again", amounts)) << game.log();
  keysAtRest({"Escape"});
  ASSERT_TRUE(waitForScreen("ledger-11-mine-again", [&](const ScreenPicture& p) {
    return mostly(p, pageArea(pageWidth() - 30, 20), kSdkPurple);
  })) << game.log();
  keysAtRest({"Escape"});
  ASSERT_TRUE(resizeTo(1136, 640));
  ASSERT_TRUE(waitForScreen("ledger-12-centre-closed",
                            [&](const ScreenPicture& p) { return mostly(p, sdkArea(100, 100, 20), kFirstRun); }))
      << game.log();

  // The cash desk, opened at 1136 × 640: its first pay way's mark at the list's
  // right end (15 points from the window's, 27 from the mark's middle), wider
  // and narrower.
  tapButton(game, "Pay");
  ASSERT_TRUE(waitForSdkColour("desk-1", 115, 288, kSdkPurple)) << game.log();
  for (const auto& [w, h] : {std::pair{1136, 640}, std::pair{1800, 600}, std::pair{800, 450}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(w, h));
    EXPECT_TRUE(waitForScreen("desk-2-" + size, [&](const ScreenPicture& p) {
      return p.count(pageArea(pageWidth() - 42, 99, 5), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 24) > 20 &&
             mostly(p, pageArea(115, 288), kSdkPurple);
    })) << game.log();
  }
  keysAtRest({"Escape"});
  ASSERT_TRUE(resizeTo(1136, 640));
  ASSERT_TRUE(waitForScreen("desk-3-closed",
                            [&](const ScreenPicture& p) { return mostly(p, sdkArea(100, 100, 20), kFirstRun); }))
      << game.log();
  EXPECT_EQ(game.log().find("journey: purchase callback"), std::string::npos) << "nothing was paid";
  closeWindow(game);
}

}  // namespace
}  // namespace gx::test
