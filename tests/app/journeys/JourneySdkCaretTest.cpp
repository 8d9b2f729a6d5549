// Text as a desktop player types and mends it, through the real `tolvik` with
// real X input at every window shape: a comment of four lines beside the
// sticker keyboard, a paste of 20,000 characters that shows its end, the
// caret moved by keys and by a click; letters typed into the phone fields of
// 忘记密码 and 手机绑定.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "JourneySdkFixture.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

constexpr JourneyColour kTyped{0x3B, 0x3B, 0x3B};      // the comment bar's text
constexpr JourneyColour kFieldText{51, 51, 51};        // the forms' fields' text
constexpr JourneyColour kBoardGrey{244, 244, 246};     // the sticker keyboard's background
constexpr double kSwitchBottom = 142;                   // the guides' pages start under their switch

class JourneyCaretTest : public JourneySdkTest {
 protected:
  double pageHeight() const { return client.height / sdkScale; }
  // A rectangle of the SDK's points (its 568 × 320 in the window's middle) on the screen.
  ScreenRect sdkRect(double x, double y, double w, double h) const {
    return {client.x + static_cast<int>(sdkShiftX + x * sdkScale), client.y + static_cast<int>(sdkShiftY + y * sdkScale),
            std::max(1, static_cast<int>(w * sdkScale)), std::max(1, static_cast<int>(h * sdkScale))};
  }
  // A rectangle of a full-screen page's points on the screen.
  ScreenRect pageRect(double x, double y, double w, double h) const {
    return {client.x + static_cast<int>(x * sdkScale), client.y + static_cast<int>(y * sdkScale),
            std::max(1, static_cast<int>(w * sdkScale)), std::max(1, static_cast<int>(h * sdkScale))};
  }
  static bool near(const unsigned char* c, JourneyColour k, int tolerance) {
    return std::abs(c[0] - k.r) <= tolerance && std::abs(c[1] - k.g) <= tolerance && std::abs(c[2] - k.b) <= tolerance;
  }
  // The rows (page points, top and bottom) of the colour's pixels in the area; false when none.
  bool inkRows(const ScreenPicture& p, const ScreenRect& area, JourneyColour c, int tolerance, double* top,
               double* bottom, double* right = nullptr) const {
    int y0 = -1, y1 = -1, x1 = -1;
    for (int y = std::max(0, area.y); y < std::min(p.height, area.y + area.height); ++y)
      for (int x = std::max(0, area.x); x < std::min(p.width, area.x + area.width); ++x) {
        if (!near(p.at(x, y), c, tolerance)) continue;
        if (y0 < 0) y0 = y;
        y1 = y;
        x1 = std::max(x1, x);
      }
    if (y0 < 0) return false;
    *top = (y0 - client.y) / sdkScale;
    *bottom = (y1 + 1 - client.y) / sdkScale;
    if (right) *right = (x1 + 1 - client.x) / sdkScale;
    return true;
  }
  // The sticker keyboard's top (page points): where its grey starts, down a
  // column between its first two columns of faces; the page's height without one.
  double boardTop(const ScreenPicture& p) const {
    const int x = client.x + static_cast<int>(pageWidth() / 7 * sdkScale);
    for (int y = client.y + static_cast<int>(kSwitchBottom * sdkScale); y < client.y + client.height - 4; ++y) {
      bool grey = true;
      for (int k = 0; k < 8 && grey; ++k) grey = near(p.at(x, y + k), kBoardGrey, 3);
      if (grey) return (y - client.y) / sdkScale;
    }
    return pageHeight();
  }
  bool boardShown(const ScreenPicture& p) const {
    return mostly(p, pageArea(pageWidth() - 40, pageHeight() - 18, 3), kSdkPurple);
  }

  // The comment bar while it is edited, everything a player needs of it on
  // screen above the sticker keyboard (or the page's bottom): its 发送 whole
  // and clear of the board, the emoji button beside it, the caret and the
  // typed text before it on the caret's line. Says what is missing.
  std::string barWhole(const ScreenPicture& p, double* sendMiddle = nullptr) const {
    const double board = boardTop(p);
    double top = 0, bottom = 0, right = 0;
    // 发送 in its column right of the emoji button, below the switch.
    if (!inkRows(p, pageRect(pageWidth() - 55, kSwitchBottom, 50, board - kSwitchBottom), kSdkPurple, 40, &top,
                 &bottom)) {
      return "no 发送 above the board at " + std::to_string(board);
    }
    if (bottom > board - 6) return "发送 reaches the board at " + std::to_string(board);
    if (bottom - top < 10) return "发送 cut: " + std::to_string(bottom - top) + " points high";
    const double middle = (top + bottom) / 2;
    if (sendMiddle) *sendMiddle = middle;
    // The emoji button (a face, or a keyboard while the stickers show): ink in its 24 points.
    const ScreenRect button = pageRect(pageWidth() - 84, middle - 12, 24, 24);
    if (button.width * button.height - p.count(button, 255, 255, 255, 40) < 20) return "no emoji button";
    // The caret in the field, its line clear of the board, and the text before it.
    const ScreenRect field = pageRect(10, kSwitchBottom, pageWidth() - 100, board - kSwitchBottom);
    if (!inkRows(p, field, kCaretBlue, 60, &top, &bottom, &right)) return "no caret";
    if (bottom > board - 2) return "the caret under the board";
    if (p.count(pageRect(10, top, std::max(0.0, right - 12), bottom - top), kTyped.r, kTyped.g, kTyped.b, 50) < 20)
      return "no text on the caret's line";
    return "";
  }
  ::testing::AssertionResult waitForBar(const std::string& name, bool board) {
    std::string missing;
    ::testing::AssertionResult shown = waitForScreen(name, [&](const ScreenPicture& p) {
      missing = board && !boardShown(p) ? "no sticker keyboard" : barWhole(p);
      return missing.empty();
    });
    if (!shown) shown << ": " << missing;
    return shown;
  }

  // The number of comments sent so far, and the text of the last.
  size_t commentsSent(const JourneyPublisher& publisher, std::string* last = nullptr) const {
    const std::string all = publisher.requests(), key = " content=";
    size_t n = 0;
    for (size_t at = all.find("Sdkcomments/commit"); at != std::string::npos;
         at = all.find("Sdkcomments/commit", at + 1)) {
      ++n;
      const size_t content = all.find(key, at);
      if (last && content != std::string::npos) *last = all.substr(content + key.size(), all.find('\n', content) - content - key.size());
    }
    return n;
  }
  // Return sends the bar's comment: what it said.
  std::string sendComment(const JourneyPublisher& publisher) {
    const size_t before = commentsSent(publisher);
    keysAtRest({"Return"});
    std::string sent;
    EXPECT_TRUE(waitUntil("the comment sent", [&] { return commentsSent(publisher, &sent) > before; }))
        << publisher.requests();
    return sent;
  }
  // Taps the idle bar at the page's bottom and waits for its caret.
  void editBar(const JourneyProgram& game, const std::string& name) {
    tapPage(100, pageHeight() - 49 - 22);
    ASSERT_TRUE(waitForScreen(name, [&](const ScreenPicture& p) {
      double top = 0, bottom = 0;
      return inkRows(p, pageRect(10, kSwitchBottom, pageWidth() - 100, pageHeight() - kSwitchBottom), kCaretBlue, 60,
                     &top, &bottom);
    })) << game.log();
  }

  // The SMS code requests so far, and the number the last asked for.
  size_t codesAsked(const JourneyPublisher& publisher, std::string* number = nullptr) const {
    const std::string all = publisher.requests(), key = " sj=";
    size_t n = 0;
    for (size_t at = all.find("Sdkhome/yzm"); at != std::string::npos; at = all.find("Sdkhome/yzm", at + 1)) {
      ++n;
      const size_t sj = all.find(key, at);
      if (number && sj != std::string::npos) *number = all.substr(sj + key.size(), all.find('\n', sj) - sj - key.size());
    }
    return n;
  }
  // A phone field with letters and digits typed at every shape: letters show
  // nothing (its placeholder stays), the digits show. `field` gives the
  // field's middle (page or SDK points) at the shape the window has, `area`
  // the rectangle of its text there.
  void typeLettersIntoAPhoneField(const std::string& name, const std::function<std::pair<double, double>()>& field,
                                  const std::function<ScreenRect()>& area, bool page) {
    for (const auto& shape : kTextShapes) {
      const std::string size = shapeName(shape);
      SCOPED_TRACE(name + " " + size);
      ASSERT_TRUE(resizeTo(shape.first, shape.second));
      const auto [x, y] = field();
      if (page) tapPage(x, y);
      else tapSdk(x, y);
      for (int i = 0; i < 12; ++i) desktop->keys({"BackSpace"});
      ASSERT_TRUE(waitForScreen(name + "-1-empty-" + size, [&](const ScreenPicture& p) {
        return p.count(area(), kCaretBlue.r, kCaretBlue.g, kCaretBlue.b, 60) > 4 &&
               p.count(area(), kFieldText.r, kFieldText.g, kFieldText.b, 40) == 0;
      }));
      desktop->type("abcXYZ");
      EXPECT_TRUE(waitForScreen(name + "-2-letters-typed-" + size, [&](const ScreenPicture& p) {
        return p.count(area(), kCaretBlue.r, kCaretBlue.g, kCaretBlue.b, 60) > 4 &&
               p.count(area(), kFieldText.r, kFieldText.g, kFieldText.b, 40) == 0;
      })) << "a letter reached the phone field";
      desktop->type("138a0013b8000");
      EXPECT_TRUE(waitForScreen(name + "-3-digits-typed-" + size, [&](const ScreenPicture& p) {
        return p.count(area(), kFieldText.r, kFieldText.g, kFieldText.b, 40) > 30;
      }));
    }
  }
};

// The comment page at every window shape: a comment of four lines with the
// sticker keyboard up shows its caret's line, the emoji button and 发送 above
// the board, resized while it shows and after each word typed and each face
// tapped; a paste of 20,000 characters shows its end at every shape and is
// sent whole; the caret moved by the arrow keys, Home, End and a click puts
// each character typed where it stands.
TEST_F(JourneyCaretTest, ACommentOfFourLinesALongPasteAndACaretThatMoves) {
  TempDir folder;
  JourneyPublisher publisher;
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startLoggedIn(game, publisher, folder.path(), "caret"));
  ASSERT_NO_FATAL_FAILURE(openUserCentre(game, "caret-5-open"));
  ASSERT_NO_FATAL_FAILURE(openCommentPage(game, "caret-6"));

  // Four lines and more at the widest page, then the sticker keyboard.
  std::string lines;
  while (lines.size() < 520) lines += "four lines of comment ";
  ASSERT_NO_FATAL_FAILURE(copyToDesktop(lines));
  ASSERT_NO_FATAL_FAILURE(editBar(game, "caret-8-editing"));
  keysAtRest({"Control_L", "v"});
  ASSERT_TRUE(waitForBar("caret-9-four-lines", false)) << game.log();
  double send = 0;
  ASSERT_TRUE(waitForScreen("caret-10-before-the-board", [&](const ScreenPicture& p) { return barWhole(p, &send).empty(); }));
  tapPage(pageWidth() - 72, send);
  EXPECT_TRUE(waitForBar("caret-11-board", true)) << game.log();
  for (const auto& shape : kTextShapes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(shape.first, shape.second)) << game.log();
    EXPECT_TRUE(waitForBar("caret-12-resized-" + size, true)) << game.log();
    desktop->type(" typed");
    EXPECT_TRUE(waitForBar("caret-13-typed-" + size, true)) << game.log();
    // The board's first face goes in at the caret.
    tapPage(pageWidth() / 14, pageHeight() - 36 - (pageHeight() - 36 - boardTop(desktop->grab())) * 5 / 6);
    EXPECT_TRUE(waitForBar("caret-14-face-" + size, true)) << game.log();
  }
  const std::string faces = "\xF0\x9F\x98\xA0\xF0\x9F\x98\xA0\xF0\x9F\x98\xA0\xF0\x9F\x98\xA0";
  std::string sent = sendComment(publisher);
  EXPECT_EQ(sent, lines + " typed\xF0\x9F\x98\xA0 typed\xF0\x9F\x98\xA0 typed\xF0\x9F\x98\xA0 typed\xF0\x9F\x98\xA0")
      << faces;

  // 20,000 characters pasted: the bar shows its end at every shape.
  std::string pasted;
  for (int i = 0; pasted.size() < 20000; ++i) pasted += i % 9 ? "pasted " : "粘贴 ";
  pasted.resize(20000);
  pasted += "END";
  ASSERT_NO_FATAL_FAILURE(copyToDesktop(pasted));
  ASSERT_NO_FATAL_FAILURE(editBar(game, "caret-15-editing"));
  keysAtRest({"Control_L", "v"});
  for (const auto& shape : kTextShapes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(shape.first, shape.second)) << game.log();
    EXPECT_TRUE(waitForBar("caret-16-pasted-" + size, false)) << game.log();
  }
  EXPECT_EQ(sendComment(publisher), pasted);

  // The caret at every shape: Left, Home and End, then a click between the
  // characters; each character typed goes in where the caret stands.
  for (const auto& shape : kTextShapes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_TRUE(resizeTo(shape.first, shape.second)) << game.log();
    ASSERT_NO_FATAL_FAILURE(editBar(game, "caret-17-keys-" + size));
    desktop->type("abcdef");
    desktop->keys({"Left"});
    desktop->keys({"Left"});
    desktop->type("X");
    desktop->keys({"Home"});
    desktop->type("Y");
    desktop->keys({"End"});
    desktop->type("Z");
    desktop->keys({"Left"});
    desktop->keys({"Right"});
    desktop->keys({"BackSpace"});
    desktop->type("W");
    EXPECT_EQ(sendComment(publisher), "YabcdXefW");

    ASSERT_NO_FATAL_FAILURE(editBar(game, "caret-18-click-" + size));
    desktop->type("1234567890");
    // A click in the middle of the digits on the caret's line.
    double top = 0, bottom = 0, right = 0;
    ASSERT_TRUE(waitForScreen("caret-19-digits-" + size, [&](const ScreenPicture& p) {
      double inkTop = 0, inkBottom = 0;
      return inkRows(p, pageRect(10, kSwitchBottom, pageWidth() - 100, pageHeight() - kSwitchBottom), kCaretBlue, 60,
                     &top, &bottom) &&
             inkRows(p, pageRect(10, top, pageWidth() - 100, bottom - top), kTyped, 50, &inkTop, &inkBottom, &right) &&
             right > 60;
    })) << game.log();
    tapPage((15 + right) / 2, (top + bottom) / 2);
    ASSERT_TRUE(waitForScreen("caret-20-clicked-" + size, [&](const ScreenPicture& p) {
      double caretTop = 0, caretBottom = 0, caretRight = 0;
      return inkRows(p, pageRect(10, kSwitchBottom, pageWidth() - 100, pageHeight() - kSwitchBottom), kCaretBlue, 60,
                     &caretTop, &caretBottom, &caretRight) &&
             caretRight < right - 10;
    })) << game.log();
    desktop->type("M");
    const std::string clicked = sendComment(publisher);
    const size_t m = clicked.find('M');
    EXPECT_TRUE(clicked.size() == 11 && m > 2 && m < 8) << clicked;
    std::string digits = clicked;
    if (m != std::string::npos) digits.erase(m, 1);
    EXPECT_EQ(digits, "1234567890");
  }
  ASSERT_TRUE(resizeTo(1136, 640));
  closeWindow(game);
}

// Letters typed into a phone field never reach it nor the request for a code:
// 忘记密码 at the login and 手机绑定 in the user centre, at every shape.
TEST_F(JourneyCaretTest, LettersTypedIntoAPhoneFieldReachNeitherItNorARequest) {
  TempDir folder;
  JourneyPublisher publisher;
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGameWithPublisher(game, publisher, folder.path(), ""));
  ASSERT_TRUE(waitForSdkColour("phone-1-login", 284, 236, kSdkPurple)) << game.log();
  // The account tab, its 忘记密码: the form to find the password again.
  tapSdk(284, 19);
  ASSERT_TRUE(waitForScreen("phone-2-password-tab", [&](const ScreenPicture& p) {
    return p.count(sdkArea(374, 199, 12), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 40) > 6;
  })) << game.log();
  tapSdk(374, 199);
  // Its phone field, 260 points wide from x 154, its text's rows around y 75.
  ASSERT_NO_FATAL_FAILURE(typeLettersIntoAPhoneField(
      "phone-3-forget", [] { return std::pair<double, double>{284, 75}; }, [&] { return sdkRect(155, 67, 250, 16); },
      false));
  const size_t asked = codesAsked(publisher);
  tapSdk(369, 125);
  std::string number;
  ASSERT_TRUE(waitUntil("the code asked for", [&] { return codesAsked(publisher, &number) > asked; }))
      << publisher.requests();
  EXPECT_EQ(number, "13800138000");
  ASSERT_TRUE(resizeTo(1136, 640));
  // Closed (忘记密码 shows again); the code login's tab again, and in.
  tapSdk(409, 30);
  ASSERT_TRUE(waitForScreen("phone-4-closed", [&](const ScreenPicture& p) {
    return p.count(sdkArea(374, 199, 12), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 40) > 6;
  })) << game.log();
  tapSdk(184, 19);
  ASSERT_TRUE(waitForScreen("phone-4-code-tab", [&](const ScreenPicture& p) {
    return p.count(sdkArea(184, 44, 8), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 30) > 4;
  })) << game.log();
  ASSERT_NO_FATAL_FAILURE(logInWithTheFirstSubAccount(game, publisher, "phone-5"));

  // 手机绑定 on the mine page, scrolled up to it: its form in the middle of the page.
  ASSERT_NO_FATAL_FAILURE(openUserCentre(game, "phone-6-centre"));
  dragSdk(104, 190, 104, 10);
  ASSERT_TRUE(waitForScreen("phone-6-scrolled", [&](const ScreenPicture& p) {
    return p.count(sdkArea(30, 12, 6), kSdkPurple.r, kSdkPurple.g, kSdkPurple.b, 30) == 0;
  })) << game.log();
  tapPage(pageWidth() / 2, 222);
  const auto bindField = [&] { return std::pair<double, double>{pageWidth() / 2, (pageHeight() - 250) / 2 + 80}; };
  ASSERT_NO_FATAL_FAILURE(typeLettersIntoAPhoneField(
      "phone-7-bind", bindField,
      [&] {
        return pageRect((pageWidth() - 300) / 2 + 20, (pageHeight() - 250) / 2 + 72, 250, 16);
      },
      true));
  const size_t before = codesAsked(publisher);
  tapPage((pageWidth() - 300) / 2 + 235, (pageHeight() - 250) / 2 + 130);
  ASSERT_TRUE(waitUntil("the code asked for", [&] { return codesAsked(publisher, &number) > before; }))
      << publisher.requests();
  EXPECT_EQ(number, "13800138000");
  ASSERT_TRUE(resizeTo(1136, 640));
  closeWindow(game);
}

}  // namespace
}  // namespace gx::test
