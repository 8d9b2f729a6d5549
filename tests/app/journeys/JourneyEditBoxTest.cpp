// The game's edit boxes as a desktop player types into them, through the real
// `tolvik` with real X input at every window shape: letters typed into the
// phone box go nowhere while its digits do; a paste of 20,000 characters shows
// its end and the key typed after it; the caret moves by keys and by a click
// and a character goes in the middle; after editing the boxes draw inside
// themselves.
#include <algorithm>
#include <string>

#include "JourneyGameBoxFixture.h"

namespace gx::test {
namespace {

class JourneyEditBoxTest : public JourneyGameBoxTest {
 protected:
  // How the game logs a box's text (a long one by its length and its end).
  static std::string told(const std::string& text) {
    if (text.size() <= 300) return text;
    return "[" + std::to_string(text.size()) + "] ..." + text.substr(text.size() - 40);
  }
  // The box's rectangle on the screen.
  ScreenRect onScreen(const JourneyProgram& game, const std::string& name) {
    ScreenRect box;
    EXPECT_TRUE(gameBox(game, name, &box)) << game.log();
    return {client.x + box.x, client.y + box.y, box.width, box.height};
  }
  // Ink of the boxes' text on their light panels.
  static int ink(const ScreenPicture& p, const ScreenRect& area) {
    int n = 0;
    for (int y = std::max(0, area.y); y < std::min(p.height, area.y + area.height); ++y)
      for (int x = std::max(0, area.x); x < std::min(p.width, area.x + area.width); ++x) {
        const unsigned char* c = p.at(x, y);
        n += c[0] < 110 && c[1] < 110 && c[2] < 110;
      }
    return n;
  }
  static int caret(const ScreenPicture& p, const ScreenRect& area) {
    return p.count(area, kCaretBlue.r, kCaretBlue.g, kCaretBlue.b, 60);
  }
  // Nothing but the game's backdrop in the strip.
  static bool backdropOnly(const ScreenPicture& p, const ScreenRect& strip) {
    return p.count(strip, kFirstRun.r, kFirstRun.g, kFirstRun.b, 24) == strip.width * strip.height;
  }
  // How far the picture is slid up out of the keyboard's way: the black rows
  // it leaves along the window's bottom (right of the statistics).
  int slideOf(const ScreenPicture& p) const {
    int rows = 0;
    for (int y = client.y + client.height - 1; y > client.y; --y, ++rows) {
      const ScreenRect row{client.x + client.width / 2, y, client.width / 2 - 4, 1};
      if (p.count(row, 0, 0, 0, 8) != row.width) break;
    }
    return rows;
  }
  // The box where the picture shows it now.
  ScreenRect shown(const ScreenPicture& p, ScreenRect box) const {
    box.y -= slideOf(p);
    return box;
  }
  // The picture at rest (not slid out of a keyboard's way) and still; then a
  // click on the box's middle opens it.
  void openBox(JourneyProgram& game, const std::string& name, const std::string& event, size_t* opened) {
    ASSERT_TRUE(waitForStillScreen("box-rest-before-" + name, [&](const ScreenPicture& p) { return !slidUp(p); }))
        << game.log();
    const ScreenRect box = onScreen(game, name);
    desktop->click(box.x + box.width / 2, box.y + box.height / 2);
    ASSERT_TRUE(game.waitForCount("journey: " + event + " began", ++*opened)) << game.log();
  }
};

// The phone box at every shape: "abc138" typed gives three changes, "1",
// "13", "138", and no letter; a paste of 20,000 characters (asterisks, then
// "8888") shows its end at the caret and the digit typed after it; once the
// editing ends the box shows the text's start and nothing of it past its right
// edge.
TEST_F(JourneyEditBoxTest, ThePhoneBoxTakesWhatItsPadTypesAndALongPasteShowsItsEnd) {
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGame(game, "--settings " TOLVIK_SETTINGS));
  const std::string pasted = std::string(19996, '*') + "8888";
  ASSERT_NO_FATAL_FAILURE(copyToDesktop(pasted));
  std::string text;
  size_t opened = 0;
  for (const auto& shape : kTextShapes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_NO_FATAL_FAILURE(resizeGame(game, shape.first, shape.second));
    ASSERT_NO_FATAL_FAILURE(openBox(game, "Phone", "phone", &opened));
    const size_t changes = journeyCount(game.log(), "journey: phone changed ");
    desktop->type("abc138");
    text += "138";
    ASSERT_TRUE(game.waitFor("journey: phone changed " + told(text) + "\n")) << game.log();
    EXPECT_EQ(journeyCount(game.log(), "journey: phone changed "), changes + 3) << "the letters changed nothing";

    keysAtRest({"Control_L", "v"});
    text += pasted;
    ASSERT_TRUE(game.waitFor("journey: phone changed " + told(text) + "\n")) << game.log();
    // The end at the caret: right of the box, digits (with ink under the
    // line's middle) up to the caret; left of it, asterisks (none there).
    const ScreenRect atRest = onScreen(game, "Phone");
    const double scale = atRest.width / 360.0;  // the box's width in the game's units
    const auto px = [scale](double points) { return static_cast<int>(points * scale); };
    // Under the line's middle, at the end before the caret and at the start.
    const auto end = [&](const ScreenRect& box) {
      return ScreenRect{box.x + box.width - px(65), box.y + box.height / 2 + px(3), px(58), px(6)};
    };
    const auto start = [&](const ScreenRect& box) {
      return ScreenRect{box.x + px(5), box.y + box.height / 2 + px(3), px(180), px(6)};
    };
    ScreenPicture before;
    EXPECT_TRUE(waitForStillScreen("phone-1-pasted-" + size, [&](const ScreenPicture& p) {
      before = p;
      const ScreenRect box = shown(p, atRest);
      return ink(p, end(box)) > 10 && ink(p, start(box)) == 0 &&
             caret(p, {box.x + box.width - px(9), box.y, px(8), box.height}) > 4;
    })) << game.log();
    // A digit typed now shows at the end.
    desktop->type("0");
    text += "0";
    ASSERT_TRUE(game.waitFor("journey: phone changed " + told(text) + "\n")) << game.log();
    EXPECT_TRUE(waitForScreen("phone-2-typed-" + size, [&](const ScreenPicture& p) {
      const ScreenRect area = end(shown(p, atRest));
      int changed = 0;
      for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
          changed += !std::equal(p.at(x, y), p.at(x, y) + 3, before.at(x, y));
      return changed > 10 && ink(p, area) > 10;
    })) << game.log();

    // Ended: the text's start at rest, inside the box.
    desktop->keys({"Return"});
    ASSERT_TRUE(game.waitForCount("journey: phone return ", opened)) << game.log();
    EXPECT_TRUE(waitForStillScreen("phone-3-at-rest-" + size, [&](const ScreenPicture& p) {
      const ScreenRect pastTheEdge{atRest.x + atRest.width + 2, atRest.y, 8, atRest.height};
      return !slidUp(p) && ink(p, {atRest.x, atRest.y, atRest.width / 2, atRest.height}) > 20 &&
             backdropOnly(p, pastTheEdge);
    })) << game.log();
  }
  ASSERT_NO_FATAL_FAILURE(resizeGame(game, 1136, 640));
  closeWindow(game);
}

// The line box at every shape: "abcdef", three Lefts and an X, Home and a Y,
// End and a Z; then a click in the middle of the text puts the caret there and
// an M goes in between. The multi-line box: Up to the line above and Down
// back, typing at each. Ended by a click on the game, the multi-line box's
// lines stay inside it.
TEST_F(JourneyEditBoxTest, TheCaretMovesByKeysAndByAClick) {
  JourneyProgram game(*desktop);
  ASSERT_NO_FATAL_FAILURE(startGame(game, "--settings " TOLVIK_SETTINGS));
  std::string editText;
  size_t lines = 0, edits = 0;
  for (const auto& shape : kTextShapes) {
    const std::string size = shapeName(shape);
    SCOPED_TRACE(size);
    ASSERT_NO_FATAL_FAILURE(resizeGame(game, shape.first, shape.second));

    ASSERT_NO_FATAL_FAILURE(openBox(game, "Line", "line", &lines));
    desktop->type("abcdef");
    ASSERT_TRUE(game.waitFor("journey: line changed abcdef\n")) << game.log();
    desktop->keys({"Left"});
    desktop->keys({"Left"});
    desktop->keys({"Left"});
    desktop->type("X");
    desktop->keys({"Home"});
    desktop->type("Y");
    desktop->keys({"End"});
    desktop->type("Z");
    ASSERT_TRUE(game.waitForCount("journey: line changed YabcXdefZ\n", lines)) << game.log();
    // A click in the middle of the text's ink: the caret comes there.
    const ScreenRect atRest = onScreen(game, "Line");
    ScreenRect box;
    int first = -1, last = -1;
    EXPECT_TRUE(waitForStillScreen("line-1-typed-" + size, [&](const ScreenPicture& p) {
      box = shown(p, atRest);
      first = last = -1;
      for (int x = box.x; x < box.x + box.width; ++x)
        if (ink(p, {x, box.y, 1, box.height}) > 0) {
          if (first < 0) first = x;
          last = x;
        }
      return first >= 0 && last - first > box.width / 8;
    })) << game.log();
    const int at = (first + last) / 2;
    desktop->click(at, box.y + box.height / 2);
    const int charWidth = box.width / 20;
    EXPECT_TRUE(waitForScreen("line-2-clicked-" + size, [&](const ScreenPicture& p) {
      const ScreenRect now = shown(p, atRest);
      return caret(p, {at - charWidth, now.y, 2 * charWidth, now.height}) > 4;
    })) << game.log();
    desktop->type("M");
    ASSERT_TRUE(game.waitForCount("journey: line changed ", 10 * lines)) << game.log();
    const std::string log = game.log();
    const size_t line = log.rfind("journey: line changed ");
    const std::string now = log.substr(line + 22, log.find('\n', line) - line - 22);
    const size_t m = now.find('M');
    ASSERT_NE(m, std::string::npos) << now;
    EXPECT_TRUE(m > 2 && m < 7) << now << ": the M near the middle";
    EXPECT_EQ(std::string(now).erase(m, 1), "YabcXdefZ") << now;
    desktop->keys({"Return"});
    ASSERT_TRUE(game.waitForCount("journey: line return ", lines)) << game.log();

    // Several lines: Up to the line above and back Down.
    ASSERT_NO_FATAL_FAILURE(openBox(game, "Edit", "edit", &edits));
    if (!editText.empty()) desktop->keys({"Return"});
    desktop->type("abc");
    desktop->keys({"Return"});
    desktop->type("abc");
    desktop->keys({"Up"});
    desktop->type("X");
    desktop->keys({"Down"});
    desktop->type("Y");
    editText += (editText.empty() ? "" : "|") + std::string("abcX|abcY");
    ASSERT_TRUE(game.waitFor("journey: edit changed " + editText + "\n")) << game.log();
    // A click on the game ends it; the lines at rest stay inside the box.
    desktop->click(client.x + client.width * 3 / 10, client.y + client.height / 4);
    ASSERT_TRUE(game.waitForCount("journey: edit return", edits)) << game.log();
    const ScreenRect edit = onScreen(game, "Edit");
    // Under the box, right of the statistics' corner (which the box reaches into).
    const int statsRight = client.x + 300 * client.width / 1136;
    const ScreenRect below{std::max(edit.x, statsRight), edit.y + edit.height + 2,
                           edit.x + edit.width - std::max(edit.x, statsRight), 8};
    EXPECT_TRUE(waitForStillScreen("edit-3-at-rest-" + size, [&](const ScreenPicture& p) {
      const ScreenRect window{client.x, client.y, client.width, client.height};
      return !slidUp(p) && ink(p, edit) > 20 && backdropOnly(p, below) && textOnTheBackdrop(p, window) == 0;
    })) << game.log();
  }
  ASSERT_NO_FATAL_FAILURE(resizeGame(game, 1136, 640));
  closeWindow(game);
}

}  // namespace
}  // namespace gx::test
