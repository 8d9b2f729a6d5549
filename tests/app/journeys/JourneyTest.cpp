// Journeys through the real `tolvik` as a player runs it: in a window on a
// virtual desktop with a window manager, driven by real X input (clicks at
// screen points, typed keys), against the fake publisher on loopback. Each
// checks the program's log and the pixels of the screen, and ends by closing
// the window the way a player does (A-F4): the application hears it will
// terminate and the program ends with status 0. JOURNEY_SHOTS=FOLDER keeps the
// screens each journey looked at.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "JourneyFixture.h"
#include "support/BigPicture.h"
#include "support/ConsoleClient.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

// (a) log in by typing a phone number and the code, the real-name step with a
// name typed in Chinese, the notice, the game's login callback; (b) the floating
// button opens the user centre, every tab shows, its close button closes it;
// (c) a purchase opens the cash desk, the WeChat page loads from the loopback
// server with its Referer, back, paid, the purchase callback; (f) closing.
TEST_F(JourneyTest, LogInOpenTheUserCentreAndPayByWeChat) {
  TempDir folder;
  JourneyPublisher publisher;
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGameWithPublisher(game, publisher, folder.path(), "mandatory"));

  // (a) The login panel over the game: the phone, the code it sends, the login.
  ASSERT_TRUE(waitForSdkColour("sdk-1-login", 284, 236, kSdkPurple)) << game.log();
  auto inked = [&](double y) {  // dark text typed into the field at that height, from its left
    return [this, y](const ScreenPicture& p) { return p.count(sdkArea(170, y, 10), 51, 51, 51, 40) > 20; };
  };
  ASSERT_TRUE(focusField("sdk-2-phone-field", 250, 115)) << game.log();
  desktop->type("13800138000");
  ASSERT_TRUE(waitForScreen("sdk-2-phone-typed", inked(115))) << game.log();
  tapSdk(368, 165);
  ASSERT_TRUE(waitUntil("the code asked for",
                        [&] { return publisher.requests().find("Sdkhome/yzm") != std::string::npos; }))
      << publisher.requests();
  ASSERT_TRUE(focusField("sdk-3-code-field", 220, 165)) << game.log();
  desktop->type("6061");
  ASSERT_TRUE(waitForScreen("sdk-3-code-typed", inked(165))) << publisher.requests() << game.log();
  tapSdk(284, 236);
  // The real-name step: a Chinese name, typed key by key, and the ID number.
  ASSERT_TRUE(waitForSdkColour("sdk-4-real-name", 212, 266, kSdkPurple)) << game.log();
  ASSERT_TRUE(focusField("sdk-5-name-field", 203, 85)) << game.log();
  desktop->type("张三");
  ASSERT_TRUE(waitForScreen("sdk-5-name-typed", inked(85))) << game.log();
  ASSERT_TRUE(focusField("sdk-6-id-field", 203, 135)) << game.log();
  desktop->type("110101199001011234");
  ASSERT_TRUE(waitForScreen("sdk-6-id-typed", inked(135))) << game.log();
  tapSdk(212, 266);
  // The notice, then the sub-account the player picks.
  ASSERT_TRUE(waitForSdkColour("sdk-7-notice", 283, 270, kSdkPurple)) << game.log();
  tapSdk(283, 270);
  ASSERT_TRUE(waitForChooser("sdk-8-chooser")) << game.log();
  ASSERT_NO_FATAL_FAILURE(pickFirstSubAccount("sdk-8-chooser-listed"));
  ASSERT_TRUE(game.waitFor("journey: login callback")) << game.log();
  EXPECT_NE(publisher.requests().find("login/idcheck"), std::string::npos) << "the name went to the publisher";

  // (b) The floating button, then each tab of the user centre.
  ASSERT_TRUE(waitForSdkColour("sdk-9-button", 550, 75, kFloatingButton)) << game.log();
  tapSdk(556, 75);
  ASSERT_TRUE(waitForSdkColour("sdk-10-centre", 30, 20, kSdkPurple))
      << "the user centre over the game\n" << game.log();
  // Each tab selected, its page under the bar: the two web pages from loopback
  // in their colours.
  const double tabs[] = {56.5, 170, 283.5, 397.5, 511};
  const JourneyColour* pages[] = {nullptr, nullptr, &kTasksPage, nullptr, &kServicePage};
  for (int i : {1, 2, 3, 4, 0}) {
    tapSdk(tabs[i], 300);
    ASSERT_TRUE(waitForScreen("sdk-11-tab" + std::to_string(i + 1),
                              [&](const ScreenPicture& p) {
                                return p.count(sdkArea(tabs[i], 290, 8), kTabBlue.r, kTabBlue.g, kTabBlue.b, 40) > 30 &&
                                       (!pages[i] || mostly(p, sdkArea(283, 150, 10), *pages[i]));
                              }))
        << "tab " << i + 1 << "\n" << publisher.requests() << game.log();
  }
  tapSdk(537.5, 40);
  ASSERT_TRUE(waitForScreen("sdk-12-centre-closed",
                            [&](const ScreenPicture& p) { return mostly(p, sdkArea(100, 100, 20), kFirstRun); }))
      << "the game again";

  // (c) The cash desk; WeChat; its page from loopback; back; paid.
  tapButton(game, "Pay");
  ASSERT_TRUE(waitForSdkColour("sdk-13-desk", 115, 288, kSdkPurple)) << game.log();
  tapSdk(525.5, 298.5);
  ASSERT_TRUE(waitForScreen("sdk-14-wechat-chosen", [&](const ScreenPicture& p) {
    return p.count(sdkArea(525.5, 298.5, 5), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 24) > 40;
  })) << game.log();
  tapSdk(115, 288);
  ASSERT_TRUE(waitForScreen("sdk-15-wechat-page",
                            [&](const ScreenPicture& p) { return mostly(p, sdkArea(100, 250, 20), kWeChatGreen); }))
      << publisher.requests() << game.log();
  EXPECT_NE(publisher.requests().find("GET journey/wxpage o="), std::string::npos) << publisher.requests();
  EXPECT_NE(publisher.requests().find("referer=pay.example://"), std::string::npos) << publisher.requests();
  tapSdk(30.5, 41.5);
  ASSERT_TRUE(waitForSdkColour("sdk-16-paid", 383, 202, kSdkPurple)) << game.log();
  tapSdk(221.5, 202.5);
  ASSERT_TRUE(game.waitFor("journey: purchase callback")) << game.log();
  EXPECT_NE(game.log().find("支付成功"), std::string::npos) << game.log();

  // A restart keeps the SDK's views over the game on the next run.
  ASSERT_TRUE(waitForScreen("sdk-17-desk-closed",
                            [&](const ScreenPicture& p) { return mostly(p, sdkArea(100, 100, 20), kFirstRun); }))
      << "the game again";
  tapButton(game, "Restart");
  ASSERT_TRUE(game.waitForCount("journey: ready", 2)) << game.log();
  // The next run logs in again with the kept token: the SDK's step over the next
  // run's colour, dimmed under it.
  EXPECT_TRUE(waitForScreen("sdk-18-restarted", [&](const ScreenPicture& p) {
    return mostly(p, sdkArea(212, 266), kSdkPurple) && mostly(p, sdkArea(40, 100, 20), kSecondRunDimmed, 12);
  })) << game.log();

  closeWindow(game);
}

// (d) minimise and restore: the loop's sound stops and comes back, the scripts
// see both; a memory warning from the desktop's low-memory monitor and a URL the
// desktop hands over (`tolvik URL` while the game runs) arrive while it is away;
// the debug console with the token from its file; (e) a restart draws in the
// same window and the old music is gone; (f) closing.
TEST_F(JourneyTest, MinimiseRestoreWarnOpenAUrlUseTheConsoleAndRestart) {
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGame(game, "--settings " TOLVIK_SETTINGS));
  ASSERT_TRUE(game.waitFor("journey: music 0")) << game.log();
  int rate = 0;
  // Waits until the sound written holds at least `seconds` more than `after`.
  auto soundPast = [&](size_t after, double seconds) {
    return waitUntil(std::to_string(seconds) + " s of sound after sample " + std::to_string(after),
                     [&] { return game.sound(&rate).size() >= after + static_cast<size_t>(seconds * kJourneyWaveRate); });
  };
  ASSERT_TRUE(soundPast(0, 1.5)) << game.log();
  const size_t beforeMinimise = game.sound(&rate).size();

  // (d) Minimised by the window manager's key.
  desktop->keys({"Super_L", "h"});
  ASSERT_TRUE(desktop->waitShown(window, false, kJourneyWait)) << "waited for the window to be minimised";
  ASSERT_TRUE(game.waitFor("journey: lifecycle 4")) << game.log();
  const size_t minimised = game.sound(&rate).size();
  ASSERT_TRUE(soundPast(minimised, 1.5));
  ASSERT_TRUE(desktop->sendLowMemoryWarning(100));
  ASSERT_TRUE(game.waitFor("journey: memory warning")) << game.log();
  std::string handOver;
  EXPECT_EQ(game.runAnother(std::string(kJourneyScheme) + "://journey/open?from=desktop", &handOver), 0) << handOver;
  EXPECT_NE(handOver.find("tolvik: the URL went to the game that runs"), std::string::npos) << handOver;
  ASSERT_TRUE(game.waitFor(std::string("AppController: openURL, scheme ") + kJourneyScheme)) << game.log();

  // Back, as a taskbar brings it.
  desktop->activate(window);
  ASSERT_TRUE(desktop->waitShown(window, true, kJourneyWait)) << "waited for the window to be shown again";
  ASSERT_TRUE(game.waitFor("journey: lifecycle 2")) << game.log();
  const size_t restored = game.sound(&rate).size();
  ASSERT_TRUE(soundPast(restored, 1.2));
  const std::vector<float> samples = game.sound(&rate);
  EXPECT_GT(toneLevel(samples, rate, beforeMinimise - rate / 2, beforeMinimise), 0.1) << "the loop played";
  EXPECT_LT(toneLevel(samples, rate, minimised + rate * 3 / 10, minimised + rate * 13 / 10), 0.01)
      << "silent while minimised";
  EXPECT_GT(toneLevel(samples, rate, restored + rate * 3 / 10, restored + rate), 0.1) << "playing again";
  const std::string log = game.log();
  const size_t resign = log.find("journey: lifecycle 1"), background = log.find("journey: lifecycle 4"),
               foreground = log.find("journey: lifecycle 3"), active = log.find("journey: lifecycle 2");
  EXPECT_TRUE(resign < background && background < foreground && foreground < active) << log;
  shot("lifecycle-1-restored");

  // The debug console: its token from the file the log names.
  tapButton(game, "Console");
  ASSERT_TRUE(game.waitFor("journey: console true")) << game.log();
  const std::string listening = "Console: listening on  127.0.0.1 : ";
  const std::string text = game.log();
  const size_t line = text.find(listening);
  ASSERT_NE(line, std::string::npos) << text;
  int port = 0;
  char path[512] = {};
  ASSERT_EQ(std::sscanf(text.c_str() + line + listening.size(), "%d, token in %511s", &port, path), 2) << text;
  std::string token;
  std::ifstream(path) >> token;
  ASSERT_FALSE(token.empty()) << path;
  EXPECT_EQ(text.find(token), std::string::npos) << "the token is never logged";
  // Connections that never send their token fill the room of those waiting:
  // the owner still gets in.
  std::vector<int> idle;
  for (int i = 0; i < 8; ++i) {
    idle.push_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(idle.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  EXPECT_NE(askConsoleVersion(port, token).find("gx-3.16\n> "), std::string::npos);
  for (int fd : idle) close(fd);

  // (e) A restart: the same window shows the next run, and the old music is gone.
  tapButton(game, "Restart");
  ASSERT_TRUE(game.waitForCount("journey: ready", 2)) << game.log();
  ASSERT_NE(game.log().find("journey: run 2"), std::string::npos);
  EXPECT_EQ(desktop->waitForWindow("tolvik", kJourneyWait), window) << "the same window";
  EXPECT_TRUE(waitForScreen("lifecycle-2-restarted", [&](const ScreenPicture& p) {
    return mostly(p, {client.x + 40, client.y + 40, 200, 200}, kSecondRun);
  })) << game.log();
  // The old game's sound ended with it: its device closed, the wave file complete.
  EXPECT_TRUE(waitUntil("the old game's sound device closed", [&] { return game.soundClosed(); }));
  EXPECT_EQ(game.log().find("program 0 failed to link"), std::string::npos) << game.log();

  closeWindow(game);
}

// A click the game has not read yet when the window takes another shape goes
// in where it was made: the game is held still while the click and the resize
// queue up, so it reads both at once.
TEST_F(JourneyTest, AClickQueuedBeforeAResizeLandsWhereItWasMade) {
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGame(game, "--settings " TOLVIK_SETTINGS));
  int x = 0, y = 0;
  ASSERT_TRUE(game.buttonAt("Console", &x, &y)) << game.log();
  ASSERT_EQ(::kill(game.pid(), SIGSTOP), 0);
  desktop->click(client.x + x, client.y + y);
  desktop->resize(window, 700, 1000);
  const bool resized = waitUntil("the window at 700x1000", [&] {
    const ScreenRect now = desktop->area(window);
    return now.width == 700 && now.height == 1000;
  });
  ASSERT_EQ(::kill(game.pid(), SIGCONT), 0);
  ASSERT_TRUE(resized);
  EXPECT_TRUE(game.waitFor("journey: window 700x1000")) << game.log();
  EXPECT_TRUE(game.waitFor("journey: console true")) << game.log();
}

// (h) A multi-line edit box (input mode 0, where Return makes a line): clicked,
// typed into, and ended by a click on the game, which the game then hears too;
// typing afterwards reaches no box. (f) Closing while the music channel streams:
// its sound device is closed before the program ends.
TEST_F(JourneyTest, AClickOnTheGameEndsAMultiLineEditBox) {
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGame(game, "--settings " TOLVIK_SETTINGS, {"JOURNEY_STREAMED_MUSIC=1"}));
  ASSERT_TRUE(game.waitFor("journey: streamed music true")) << game.log();
  int x = 0, y = 0;
  ASSERT_TRUE(game.buttonAt("Edit", &x, &y)) << game.log();
  // Where the panel lies at rest: a strip along its bottom.
  const ScreenRect rest{client.x + x - 150, client.y + y + 30, 300, 20};
  ASSERT_TRUE(waitForScreen("edit-0-at-rest", [&](const ScreenPicture& p) { return mostly(p, rest, kEditPanel, 8); }))
      << game.log();

  tapButton(game, "Edit");
  ASSERT_TRUE(game.waitFor("journey: edit began")) << game.log();
  desktop->type("hello");
  desktop->keys({"Return"});
  desktop->type("world");
  ASSERT_TRUE(game.waitFor("journey: edit changed hello|world")) << game.log();
  // The picture slides up out of the keyboard's way: the panel leaves its place.
  EXPECT_TRUE(waitForScreen("edit-1-typing", [&](const ScreenPicture& p) {
    return p.count(rest, kEditPanel.r, kEditPanel.g, kEditPanel.b, 8) == 0;
  })) << game.log();

  // A click on the game, away from the box: the editing ends first, then the
  // game hears the touch.
  const int gameX = client.x + client.width * 3 / 10, gameY = client.y + client.height / 4;
  desktop->click(gameX, gameY);
  ASSERT_TRUE(game.waitFor("journey: game touched")) << game.log();
  std::string log = game.log();
  const size_t ended = log.find("journey: edit ended hello|world"), returned = log.find("journey: edit return hello|world"),
               touched = log.find("journey: game touched");
  EXPECT_TRUE(ended < returned && returned < touched) << log;
  // Typing now reaches no box: a second click, after the keys, shows they were handled.
  desktop->type("more");
  desktop->click(gameX, gameY);
  ASSERT_TRUE(game.waitForCount("journey: game touched", 2)) << game.log();
  log = game.log();
  EXPECT_EQ(log.find("more"), std::string::npos) << log;
  EXPECT_EQ(log.find("journey: edit began", log.find("journey: edit began") + 1), std::string::npos) << log;
  // The picture back at rest, the box showing its two lines.
  EXPECT_TRUE(waitForScreen("edit-2-ended", [&](const ScreenPicture& p) {
    return mostly(p, rest, kEditPanel, 8) && p.count({client.x + x - 200, client.y + y - 50, 400, 100}, 20, 20, 20, 40) > 30;
  })) << game.log();

  closeWindow(game);
  EXPECT_TRUE(game.soundClosed()) << "the music channel's device closed";
}

// The rest of the first log line that starts with `start` ("" when none does).
std::string lineOf(const std::string& log, const std::string& start) {
  const size_t at = log.find(start);
  if (at == std::string::npos) return "";
  return log.substr(at + start.size(), log.find('\n', at) - at - start.size());
}

// (g) The photo chooser and the camera window (lavfi's test bars) stay above the
// game while the game is clicked, and the picture picked in each reaches the
// script; (f) closing.
TEST_F(JourneyTest, TheAlbumAndTheCameraStayAboveTheGameWhenItIsClicked) {
  TempDir folder;
  std::ifstream keys(TOLVIK_SETTINGS);
  std::string settings((std::istreambuf_iterator<char>(keys)), std::istreambuf_iterator<char>());
  settings.insert(settings.rfind('}'),
                  R"(,"cameraInput":"lavfi","cameraDevice":"smptebars=size=320x240:rate=10")");
  const std::string settingsFile = folder.write("settings.json", settings);
  JourneyProgram game(*desktop);
  // One picture in the player's pictures folder.
  std::string failure;
  std::filesystem::create_directories(game.home() + "Pictures");
  std::filesystem::copy_file(journeyStage(&failure).path() + "images/demo_sheet.png",
                             game.home() + "Pictures/journey.png");
  std::filesystem::create_directories(game.home() + "config");
  std::ofstream(game.home() + "config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << game.home() << "Pictures\"\n";
  ASSERT_NO_FATAL_FAILURE(startGame(game, "--settings " + settingsFile));
  // A click on a part of the game the window `over` leaves free, once the
  // window manager has handled it.
  auto clickTheGame = [&](unsigned long over) {
    const ScreenRect covered = desktop->area(over);
    int x = client.x + 10, y = client.y + 10;  // left of it or above it
    if (covered.x <= client.x + 20 && covered.y <= client.y + 20) {
      if (covered.x + covered.width < client.x + client.width - 8) {
        x = client.x + client.width - 4;  // right of it
        y = client.y + client.height / 2;
      } else {
        x = client.x + client.width / 2;  // below it
        y = client.y + client.height - 4;
      }
    }
    desktop->click(x, y);
    return desktop->syncWindowManager(kJourneyWait);
  };

  // The toolkit's window drawn: mostly its light greys and white.
  auto drawnIn = [&](unsigned long toolkitWindow) {
    return [this, toolkitWindow](const ScreenPicture& p) {
      const ScreenRect area = desktop->area(toolkitWindow);
      const ScreenRect shown{area.x, area.y, std::min(area.width, p.width - area.x), std::min(area.height, p.height - area.y)};
      return p.count(shown, 248, 248, 248, 10) * 2 > shown.width * shown.height;
    };
  };

  // The album: the chooser over the game, and the game clicked beside it.
  tapButton(game, "Album");
  const unsigned long chooser = desktop->waitForWindow("选择照片", kJourneyWait);
  ASSERT_NE(chooser, 0u) << game.log();
  ASSERT_TRUE(waitForScreen("chooser-1-shown", drawnIn(chooser))) << game.log();
  ASSERT_TRUE(clickTheGame(chooser)) << game.log();
  EXPECT_TRUE(desktop->isAbove(chooser, window)) << "the chooser stays above the game";
  EXPECT_TRUE(drawnIn(chooser)(shot("chooser-2-game-clicked"))) << "the chooser still shows";
  // The picture picked from the player's pictures folder, where the chooser
  // opens: its first row, opened with Return.
  const ScreenRect list = desktop->area(chooser);
  desktop->click(list.x + list.width / 2, list.y + 36);
  desktop->keys({"Return"});
  ASSERT_TRUE(game.waitFor("journey: picture")) << game.log();
  std::printf("picking a small picture: %s\n", lineOf(game.log(), "journey: longest frame ").c_str());

  // The camera, over the middle of the game.
  tapButton(game, "Camera");
  const unsigned long camera = desktop->waitForWindow("相机", kJourneyWait);
  ASSERT_NE(camera, 0u) << game.log();
  const ScreenRect lens = desktop->area(camera);
  ASSERT_TRUE(waitForScreen("chooser-3-camera", [&](const ScreenPicture& p) {
    // The bars' yellow in the live picture.
    return p.count(lens, 191, 191, 0, 30) > 200;
  })) << game.log();
  ASSERT_TRUE(clickTheGame(camera)) << game.log();
  EXPECT_TRUE(desktop->isAbove(camera, window)) << "the camera stays above the game";
  const ScreenPicture clicked = shot("chooser-4-camera-game-clicked");
  EXPECT_GT(clicked.count(lens, 191, 191, 0, 30), 200) << "the camera's picture still shows";
  // Its take button, the last at the bottom right.
  desktop->click(lens.x + lens.width - 30, lens.y + lens.height - 18);
  ASSERT_TRUE(game.waitForCount("journey: picture", 2)) << game.log();

  closeWindow(game);
}

// (g) A 16384 x 16384 picture picked in the album for an 800 x 600 photo: the
// game goes on drawing while it is decoded to fit, and the photo is written.
TEST_F(JourneyTest, AHugePicturePickedNeverHoldsTheGame) {
  JourneyProgram game(*desktop);
  std::filesystem::create_directories(game.home() + "Pictures");
  ASSERT_TRUE(writeTwoColourPng(game.home() + "Pictures/huge.png", 16384, 16384, {200, 30, 30}, {30, 30, 200}));
  std::filesystem::create_directories(game.home() + "config");
  std::ofstream(game.home() + "config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << game.home() << "Pictures\"\n";
  ASSERT_NO_FATAL_FAILURE(startGame(game, "--settings " TOLVIK_SETTINGS));
  tapButton(game, "Album 800");
  const unsigned long chooser = desktop->waitForWindow("选择照片", kJourneyWait);
  ASSERT_NE(chooser, 0u) << game.log();
  const ScreenRect list = desktop->area(chooser);
  desktop->click(list.x + list.width / 2, list.y + 36);
  desktop->keys({"Return"});
  ASSERT_TRUE(game.waitFor("journey: picture")) << game.log();
  const std::string log = game.log();
  const std::string longest = lineOf(log, "journey: longest frame ");
  ASSERT_FALSE(longest.empty()) << log;
  const int longestMs = std::atoi(longest.c_str());
  std::printf("picking a 16384 x 16384 picture: %s\n", longest.c_str());
  // Decoded whole on the main thread, it held one frame for 16 s. The chooser's
  // own opening and closing take a second or so under the sanitizers on a busy
  // machine, for any picture; the bound leaves room for them.
  EXPECT_LT(longestMs, 4000) << log;
  EXPECT_NE(log.find("capOK=true"), std::string::npos) << log;
  closeWindow(game);
}

}  // namespace
}  // namespace gx::test
