// Text as a desktop player types it, through the real `tolvik` with real X
// input at every window shape: the login's phone field typed past its width
// and back and pasted into; the game's edit boxes with a long line and six
// lines, and a paste; the welfare page scrolled under its switch; the comment
// bar through resizes and its emoji keyboard.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>

#include "JourneyGameBoxFixture.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

class JourneyTextTest : public JourneyGameBoxTest {
 protected:
  // The middle of a toast's box in the picture: the runs of one grey at
  // least 60 pixels long (its black margins, faded over the page; no glyph
  // is that long) in the window.
  bool toastMiddle(const ScreenPicture& p, int* middle) const {
    int lo = -1, hi = -1;
    for (int y = client.y; y < client.y + client.height; ++y) {
      int run = 0;
      for (int x = client.x; x < client.x + client.width; ++x) {
        const unsigned char* c = p.at(x, y);
        const unsigned char* left = p.at(std::max(client.x, x - 1), y);
        const bool grey = c[0] < 190 && std::abs(c[0] - c[1]) <= 3 && std::abs(c[0] - c[2]) <= 3;
        run = grey && std::abs(c[0] - left[0]) <= 3 ? run + 1 : 0;
        if (run < 60) continue;
        lo = lo < 0 ? x - run + 1 : std::min(lo, x - run + 1);
        hi = std::max(hi, x);
      }
    }
    if (lo < 0) return false;
    *middle = (lo + hi) / 2;
    return true;
  }
  // A full-screen page's toast shows; the window is resized to w × h while it
  // does: the first picture drawn at the new size (the tab bar's chosen
  // "攻略" across it) with the toast still there has it in the middle. A toast
  // gone before that picture (a slow machine) is not judged: the page then
  // shows none at rest. False when a toast was seen off the middle.
  ::testing::AssertionResult toastFollowsAResize(int w, int h, const std::string& name) {
    int middle = 0;
    EXPECT_TRUE(waitUntil("a toast", [&] { return toastMiddle(desktop->grab(), &middle); }));
    desktop->resize(window, w, h);
    const auto end = Clock::now() + kJourneyWait;
    for (; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
      const ScreenRect now = desktop->area(window);
      if (now.width != w || now.height != h) continue;
      client = now;
      sdkScale = std::min(client.width / kSdkWidth, client.height / kSdkHeight);
      sdkShiftX = (client.width - kSdkWidth * sdkScale) / 2;
      sdkShiftY = (client.height - kSdkHeight * sdkScale) / 2;
      const ScreenPicture p = desktop->grab();
      const double pageH = client.height / sdkScale;
      const bool newSize = p.count(pageArea(pageWidth() * 0.7, pageH - 30, 5), kTabBlue.r, kTabBlue.g, kTabBlue.b,
                                   40) > 5;
      if (!newSize) continue;
      keep(name, p);
      if (!toastMiddle(p, &middle)) return ::testing::AssertionSuccess() << "the toast was gone first";
      const int want = client.x + client.width / 2;
      if (std::abs(middle - want) <= 4) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "the toast's middle at " << middle << ", the page's at " << want;
    }
    return ::testing::AssertionFailure() << "waited " << kJourneyWait.count() << " s for the window at " << w << "x"
                                         << h;
  }
  // Blue caret pixels in a square of the SDK's points.
  int caretPixels(const ScreenPicture& p, double x, double y, double half) const {
    return p.count(sdkArea(x, y, half), kCaretBlue.r, kCaretBlue.g, kCaretBlue.b, 60);
  }
};

// The login's phone field at every window shape: typed past its width its
// caret stays at its right end with the last digits before it, Backspace
// takes them back one by one until it shows from its start; a phone number
// pasted from the desktop (with its dashes) goes in as digits; the last one
// pasted logs in.
TEST_F(JourneyTextTest, ThePhoneFieldScrollsWithItsCaretAndTakesAPaste) {
  TempDir folder;
  JourneyPublisher publisher;
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGameWithPublisher(game, publisher, folder.path(), ""));
  ASSERT_TRUE(waitForSdkColour("field-1-login", 284, 236, kSdkPurple)) << game.log();
  std::string digits;
  while (digits.size() < 43) digits += "1380013800";
  digits.resize(43);
  constexpr JourneyColour kFieldText{51, 51, 51};
  ASSERT_NO_FATAL_FAILURE(copyToDesktop("138-0013-8000"));
  for (const auto& shape : kTextShapes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(shape.first, shape.second)) << game.log();
    ASSERT_TRUE(focusField("field-2-focused-" + size, 250, 115)) << game.log();
    desktop->type(digits);
    // The caret at the field's right end, the last digits right before it.
    EXPECT_TRUE(waitForScreen("field-3-typed-past-its-width-" + size, [&](const ScreenPicture& p) {
      return caretPixels(p, 410, 115, 5) > 4 && p.count(sdkArea(396, 115, 6), kFieldText.r, kFieldText.g,
                                                         kFieldText.b, 60) > 6;
    })) << game.log();
    // Each Backspace shows: after a few the end has moved and the caret stays.
    for (int i = 0; i < 3; ++i) desktop->keys({"BackSpace"});
    EXPECT_TRUE(waitForScreen("field-4-three-taken-back-" + size, [&](const ScreenPicture& p) {
      return caretPixels(p, 410, 115, 5) > 4;
    })) << game.log();
    for (size_t i = 3; i < digits.size(); ++i) desktop->keys({"BackSpace"});
    EXPECT_TRUE(waitForScreen("field-5-back-to-empty-" + size, [&](const ScreenPicture& p) {
      return caretPixels(p, 155, 115, 6) > 4 && p.count(sdkArea(300, 115, 40), kFieldText.r, kFieldText.g,
                                                         kFieldText.b, 60) == 0;
    })) << game.log();
    // Pasted with its dashes, the number goes in as its eleven digits (the
    // field's middle shows them, its right end is still empty).
    keysAtRest({"Control_L", "v"});
    EXPECT_TRUE(waitForScreen("field-6-pasted-" + size, [&](const ScreenPicture& p) {
      return p.count(sdkArea(200, 115, 40), kFieldText.r, kFieldText.g, kFieldText.b, 60) > 40 &&
             p.count(sdkArea(380, 115, 10), kFieldText.r, kFieldText.g, kFieldText.b, 60) == 0;
    })) << game.log();
    if (&shape == &kTextShapes[std::size(kTextShapes) - 1]) break;
    for (int i = 0; i < 11; ++i) desktop->keys({"BackSpace"});
    EXPECT_TRUE(waitForScreen("field-6-pasted-taken-back-" + size, [&](const ScreenPicture& p) {
      return p.count(sdkArea(300, 115, 40), kFieldText.r, kFieldText.g, kFieldText.b, 60) == 0;
    })) << game.log();
  }

  // The code asked for the pasted number and the login with it lists the
  // player's sub-account.
  tapSdk(368, 165);
  ASSERT_TRUE(waitUntil("the code asked for",
                        [&] { return publisher.requests().find("Sdkhome/yzm") != std::string::npos; }));
  ASSERT_TRUE(focusField("field-7-code", 220, 165)) << game.log();
  desktop->type("6061");
  tapSdk(284, 236);
  ASSERT_TRUE(waitForSdkColour("field-8-notice", 283, 270, kSdkPurple)) << game.log();
  tapSdk(283, 270);
  ASSERT_NO_FATAL_FAILURE(pickFirstSubAccount("field-9-chooser"));
  EXPECT_TRUE(game.waitFor("journey: login callback")) << game.log();
  closeWindow(game);
}

// The game's edit boxes at every window shape: a paste from the desktop goes
// into the single-line box on one line, and 98 characters typed after it
// scroll inside the box; six lines in the multi-line box wrap and scroll inside
// it (no text on the game's backdrop around them).
TEST_F(JourneyTextTest, TheEditBoxesKeepTheirTextInsideThemAndTakeAPaste) {
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGame(game, "--settings " TOLVIK_SETTINGS));
  std::string line;
  while (line.size() < 98) line += "journey ";
  line.resize(98);
  // What the multi-line box holds: its typing goes on after it at every shape.
  std::string editText;
  int lineCount = 0, editCount = 0;
  ASSERT_NO_FATAL_FAILURE(copyToDesktop("粘贴的\n文字"));
  const std::string pasted = "粘贴的 文字";
  for (const auto& shape : kTextShapes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_NO_FATAL_FAILURE(resizeGame(game, shape.first, shape.second));
    const ScreenRect window{client.x, client.y, client.width, client.height};
    ScreenPicture rest;
    ASSERT_TRUE(waitForStillScreen("edit-0-at-rest-" + size, [&](const ScreenPicture& p) {
      rest = p;
      return !slidUp(p);
    }));

    ASSERT_NO_FATAL_FAILURE(clickGameBox(game, "Line"));
    ASSERT_TRUE(game.waitForCount("journey: line began", ++lineCount)) << game.log();
    desktop->keys({"Control_L", "v"});
    ASSERT_TRUE(game.waitForCount("journey: line changed " + pasted + "\n", lineCount)) << game.log();
    desktop->type(line);
    ASSERT_TRUE(game.waitForCount("journey: line changed " + pasted + line + "\n", lineCount)) << game.log();
    // The line shows in the box (much more text than at rest), none of it outside.
    EXPECT_TRUE(waitForStillScreen("edit-1-long-line-" + size, [&](const ScreenPicture& p) {
      return slidUp(p) && textIn(p, window) > textIn(rest, window) + 400 && textOnTheBackdrop(p, window) == 0;
    })) << game.log();
    desktop->keys({"Return"});
    ASSERT_TRUE(game.waitForCount("journey: line return " + pasted + line + "\n", lineCount)) << game.log();

    ASSERT_NO_FATAL_FAILURE(clickGameBox(game, "Edit"));
    ASSERT_TRUE(game.waitForCount("journey: edit began", ++editCount)) << game.log();
    for (const char* word : {"one", "two", "three", "four", "five", "six"}) {
      desktop->keys({"Return"});
      desktop->type(word);
    }
    editText += "|one|two|three|four|five|six";
    ASSERT_TRUE(game.waitFor("journey: edit changed " + editText + "\n")) << game.log();
    EXPECT_TRUE(waitForStillScreen("edit-2-six-lines-" + size, [&](const ScreenPicture& p) {
      return slidUp(p) && textIn(p, window) > 100 && textOnTheBackdrop(p, window) == 0;
    })) << game.log();
    // A click on the game ends it.
    desktop->click(client.x + client.width * 3 / 10, client.y + client.height / 4);
    ASSERT_TRUE(game.waitForCount("journey: edit return", editCount)) << game.log();
  }

  ASSERT_NO_FATAL_FAILURE(resizeGame(game, 1136, 640));
  closeWindow(game);
}

// The user centre at every window shape: 福利 scrolled up under its switch
// leaves the switch as it was drawn, and a tap on 活动 opens that page; the
// comment bar, typed in, rides on the keyboard through resizes both ways with
// the comments above it, and sends; the list refreshed shows the old comment
// and the new; the emoji button shows the sticker keyboard in the keyboard's
// place, whose face and send key send an emoji.
TEST_F(JourneyTextTest, TheWelfarePageStaysUnderItsSwitchAndTheCommentBarRidesOnTheKeyboard) {
  TempDir folder;
  JourneyPublisher publisher;
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startLoggedIn(game, publisher, folder.path(), "centre"));
  ASSERT_NO_FATAL_FAILURE(openUserCentre(game, "centre-5-open"));
  tapSdk(170, 300);
  ASSERT_TRUE(waitForSdkColour("welfare-1", 65, 95, kSdkPurple)) << game.log();

  // The switch's place and its buttons' middles, in the page's points.
  auto switchArea = [&] {
    return ScreenRect{client.x + static_cast<int>(32 * sdkScale), client.y + static_cast<int>(85 * sdkScale),
                      static_cast<int>((pageWidth() - 64) * sdkScale), static_cast<int>(36 * sdkScale)};
  };
  auto segment = [&](int i) { return 32 + (pageWidth() - 64) * (2 * i + 1) / 8; };
  // Beside a segment's title: its colour alone.
  auto segmentColour = [&](int i) { return pageArea(segment(i) - 35, 103, 3); };
  auto samePixels = [](const ScreenPicture& a, const ScreenPicture& b, const ScreenRect& area) {
    int differ = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
      for (int x = area.x; x < area.x + area.width; ++x)
        for (int c = 0; c < 3; ++c) differ += std::abs(a.at(x, y)[c] - b.at(x, y)[c]) > 24;
    return differ;
  };
  auto dragPage = [&](double x, double fromY, double toY) {
    EXPECT_TRUE(waitForSdkRest()) << "before a drag";
    desktop->drag(client.x + static_cast<int>(x * sdkScale), client.y + static_cast<int>(fromY * sdkScale),
                  client.x + static_cast<int>(x * sdkScale), client.y + static_cast<int>(toY * sdkScale));
  };
  for (const auto& shape : kTextShapes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(shape.first, shape.second)) << game.log();
    const double pageH = client.height / sdkScale;
    ScreenPicture before;
    ASSERT_TRUE(waitForScreen("welfare-2-" + size, [&](const ScreenPicture& p) {
      before = p;
      return mostly(p, segmentColour(0), kSdkPurple);
    })) << game.log();
    // Dragged up about 180 points from low on the page.
    dragPage(pageWidth() / 2, pageH - 70, pageH - 250);
    int changed = -1;
    EXPECT_TRUE(waitForScreen("welfare-3-scrolled-" + size, [&](const ScreenPicture& p) {
      changed = samePixels(p, before, switchArea());
      return changed == 0;
    })) << changed << " of the switch's pixels changed\n" << game.log();
    // A tap on 活动 opens its page: the switch's colour moves there.
    tapPage(segment(1), 103);
    EXPECT_TRUE(waitForScreen("welfare-4-activities-" + size, [&](const ScreenPicture& p) {
      return mostly(p, segmentColour(1), kSdkPurple) && !mostly(p, segmentColour(0), kSdkPurple);
    })) << game.log();
    tapPage(segment(0), 103);
    ASSERT_TRUE(waitForScreen("welfare-5-back-" + size, [&](const ScreenPicture& p) {
      return mostly(p, segmentColour(0), kSdkPurple);
    })) << game.log();
    dragPage(pageWidth() / 2, pageH - 250, pageH - 70);
  }
  ASSERT_TRUE(waitForScreen("welfare-6-down-again", [&](const ScreenPicture& p) {
    return mostly(p, segmentColour(0), kSdkPurple);
  })) << game.log();

  // The guides tab's comment page: the idle bar at the page's bottom.
  ASSERT_NO_FATAL_FAILURE(openCommentPage(game, "comment-1"));
  // The bar's top while typing: on the keyboard, inside the page (which starts
  // under the switch and ends over the tab bar).
  auto riding = [&] {
    const double pageH = client.height / sdkScale, inner = pageH - 142 - 49;
    return 142 + std::clamp(inner - 162 - 44 + 49, 0.0, inner - 44);
  };
  auto sendTitle = [&](const ScreenPicture& p, double barTop) {
    return p.count(pageArea(pageWidth() - 30, barTop + 22, 6), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 40) > 6;
  };
  tapPage(100, client.height / sdkScale - 49 - 22);
  ASSERT_TRUE(waitForScreen("comment-3-typing", [&](const ScreenPicture& p) { return sendTitle(p, riding()); }))
      << game.log();
  desktop->type("新评论");
  // Resized both ways while typing: the bar and what it holds stay on the
  // keyboard; where there is room, the comment above it.
  constexpr JourneyColour kTyped{0x3B, 0x3B, 0x3B};
  const std::pair<int, int> resizes[] = {{1800, 600}, {700, 1000}, {800, 450}, {1136, 640}, {700, 1000}};
  for (const auto& shape : resizes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(shape.first, shape.second)) << game.log();
    const double top = riding();
    const bool tall = client.height / sdkScale > 500;
    EXPECT_TRUE(waitForScreen("comment-4-riding-" + size, [&](const ScreenPicture& p) {
      const bool typed = p.count(pageArea(60, top + 22, 10), kTyped.r, kTyped.g, kTyped.b, 50) > 6;
      // The comment's text (grey) in the list above the bar.
      const bool listed = !tall || p.count(pageArea(50, 314, 10), 0x66, 0x66, 0x66, 50) > 20;
      return sendTitle(p, top) && typed && listed;
    })) << game.log();
    // The sticker keyboard in the keyboard's place, and the system one back.
    tapPage(pageWidth() - 72, top + 22);
    EXPECT_TRUE(waitForScreen("comment-5-stickers-" + size, [&](const ScreenPicture& p) {
      return mostly(p, pageArea(pageWidth() - 40, client.height / sdkScale - 18, 3), kSdkPurple) &&
             sendTitle(p, top);
    })) << game.log();
    tapPage(pageWidth() - 72, top + 22);
    EXPECT_TRUE(waitForScreen("comment-6-keyboard-again-" + size, [&](const ScreenPicture& p) {
      return !mostly(p, pageArea(pageWidth() - 40, client.height / sdkScale - 18, 3), kSdkPurple) &&
             sendTitle(p, top);
    })) << game.log();
  }
  // Sent with Return: the bar idle at the page's bottom, the list above it;
  // pulled down, the list shows the old comment and the new.
  keysAtRest({"Return"});
  ASSERT_TRUE(waitUntil("the comment sent",
                        [&] { return publisher.requests().find("content=新评论") != std::string::npos; }))
      << publisher.requests();
  // Its answer's toast, while it shows, is in the middle of the page as the
  // window widens under it.
  EXPECT_TRUE(toastFollowsAResize(1800, 600, "comment-7-toast-widened")) << game.log();
  ASSERT_TRUE(resizeTo(700, 1000));
  const double pageH = client.height / sdkScale;
  EXPECT_TRUE(waitForScreen("comment-7-sent", [&](const ScreenPicture& p) {
    return sendTitle(p, pageH - 49 - 44) && p.count(pageArea(pageWidth() / 2, 400, 150), 0x33, 0x33, 0x33, 50) > 20;
  })) << game.log();
  const auto listed = [&] {
    const std::string all = publisher.requests();
    size_t n = 0;
    for (size_t at = all.find("Sdkcomments/get"); at != std::string::npos; at = all.find("Sdkcomments/get", at + 1)) ++n;
    return n;
  };
  const size_t asked = listed();
  dragPage(pageWidth() / 2, 300, 500);
  ASSERT_TRUE(waitUntil("the list asked for again", [&] { return listed() > asked; })) << publisher.requests();
  // The old comment's card and, under it, the new one's (the list goes by likes).
  EXPECT_TRUE(waitForScreen("comment-8-old-and-new", [&](const ScreenPicture& p) {
    return p.count(pageArea(50, 314, 10), 0x66, 0x66, 0x66, 50) > 20 &&
           p.count(pageArea(50, 462, 10), 0x66, 0x66, 0x66, 50) > 20;
  })) << game.log();

  // An emoji from the sticker keyboard, sent with its send key.
  tapPage(100, pageH - 49 - 22);
  ASSERT_TRUE(waitForScreen("comment-9-typing-again", [&](const ScreenPicture& p) { return sendTitle(p, riding()); }))
      << game.log();
  tapPage(pageWidth() - 72, riding() + 22);
  ASSERT_TRUE(waitForScreen("comment-10-stickers", [&](const ScreenPicture& p) {
    return mostly(p, pageArea(pageWidth() - 40, pageH - 18, 3), kSdkPurple);
  })) << game.log();
  // The first face: the board's top-left key (the board takes the keyboard's
  // 162 points, three rows of keys over a strip of 36).
  tapPage(pageWidth() / 14, pageH - 162 + 21);
  EXPECT_TRUE(waitForScreen("comment-11-face-entered", [&](const ScreenPicture& p) {
    return p.count(pageArea(40, riding() + 22, 16), kTyped.r, kTyped.g, kTyped.b, 60) > 6;
  })) << game.log();
  tapPage(pageWidth() - 40, pageH - 18);
  EXPECT_TRUE(waitUntil("the emoji sent", [&] {
    return publisher.requests().find("content=\xF0\x9F\x98\xA0") != std::string::npos;
  })) << publisher.requests();
  // Its toast follows the window back to its first shape.
  EXPECT_TRUE(toastFollowsAResize(1136, 640, "comment-12-toast-narrowed")) << game.log();
  closeWindow(game);
}

}  // namespace
}  // namespace gx::test
