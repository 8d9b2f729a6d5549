// Labels drawn on llvmpipe: where TrueType ink lands, the outline and shadow
// colours around and behind the fill, bitmap-font cells from a sheet made here
// (and the sheet that arrives later), system-font text and the underline; and,
// on the recording GL, the shadow pass drawn before the text.
#include <algorithm>
#include <string>
#include <vector>

#include "LabelPixelFixture.h"
#include "base/EventDispatcher.h"
#include "base/MissingResourceReporter.h"
#include "ui/Label.h"

namespace gx::test {
namespace {

// Bounds of a set of pixels, both ends included, so a width in pixels is maxX - minX + 1. The
// limits start inside out: the first point replaces all four, and with no points minX stays above
// maxX.
struct Extent {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

Extent extentOf(const std::vector<Vec2>& points) {
  Extent e;
  for (const Vec2& p : points) {
    e.minX = std::min(e.minX, p.x);
    e.minY = std::min(e.minY, p.y);
    e.maxX = std::max(e.maxX, p.x);
    e.maxY = std::max(e.maxY, p.y);
  }
  return e;
}

// The four tests cannot overlap: white needs every channel above 200, while each colour needs two
// channels below 80. Blended edge pixels, such as a half-covered (128, 0, 0), pass none of them,
// which is why the comparisons of edges below allow some slack.
bool isWhite(Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool isRed(Rgba p) { return p.r > 150 && p.g < 80 && p.b < 80; }
bool isGreen(Rgba p) { return p.g > 150 && p.r < 80 && p.b < 80; }
bool isBlue(Rgba p) { return p.b > 150 && p.r < 80 && p.g < 80; }

TEST_F(LabelPixelTest, TrueTypeInkStaysInsideItsBox) {
  Label* label = Label::createWithTTF("Hg", kDejaVuSans, 32);
  ASSERT_NE(label, nullptr);
  label->setPosition(100, 80);
  render(label);
  const Rect box = label->getBoundingBox();
  const std::vector<Vec2> ink = inkedPixels();
  ASSERT_GT(ink.size(), 100u);
  for (const Vec2& p : ink) {
    // A pixel at x covers x to x + 1, so a box that begins at 50.5 may ink pixel 50. That is the
    // reason for the one-pixel allowance on the left and at the bottom only.
    ASSERT_TRUE(p.x >= box.getMinX() - 1 && p.x <= box.getMaxX() && p.y >= box.getMinY() - 1 &&
                p.y <= box.getMaxY())
        << "ink at " << p.x << "," << p.y;
  }
  const Extent e = extentOf(ink);
  EXPECT_LT(e.minX, (box.getMinX() + box.getMaxX()) / 2) << "H on the left";
  EXPECT_GT(e.maxX, (box.getMinX() + box.getMaxX()) / 2) << "g on the right";
}

// The outline's uniforms belong to the outline's program: switched off, the
// label draws plain white with no uniform left over from it (the GL error guard
// fails a stale one).
TEST_F(LabelPixelTest, AnOutlineSwitchedOffLeavesThePlainText) {
  Label* label = Label::createWithTTF("H", kDejaVuSans, 40);
  ASSERT_NE(label, nullptr);
  label->setPosition(100, 80);
  label->enableOutline(Color4B(255, 0, 0, 255), 3);
  render(label);
  EXPECT_GT(pixelsWhere(isRed).size(), 50u);
  // The same label is drawn again rather than a new one, so whatever its first, outlined drawing
  // set up has to be undone here.
  label->disableEffect();
  render(label);
  EXPECT_GT(pixelsWhere(isWhite).size(), 50u);
  // An empty red set alone would also pass for a blank target; the white count above rules that
  // out.
  EXPECT_TRUE(pixelsWhere(isRed).empty());
}

TEST_F(LabelPixelTest, OutlineSurroundsAndShadowFollowsTheFill) {
  Label* outlined = Label::createWithTTF("H", kDejaVuSans, 40);
  ASSERT_NE(outlined, nullptr);
  outlined->enableOutline(Color4B(255, 0, 0, 255), 3);
  outlined->setPosition(100, 80);
  render(outlined);
  const Extent fill = extentOf(pixelsWhere(isWhite));
  const std::vector<Vec2> red = pixelsWhere(isRed);
  ASSERT_GT(red.size(), 50u);
  const Extent ring = extentOf(red);
  // An outline of size 3 should reach 3 pixels past the fill on all four sides. The 1.5 covers
  // edge pixels too blended to count as red or white.
  EXPECT_NEAR(fill.minX - ring.minX, 3, 1.5);
  EXPECT_NEAR(ring.maxX - fill.maxX, 3, 1.5);
  EXPECT_NEAR(fill.minY - ring.minY, 3, 1.5);
  EXPECT_NEAR(ring.maxY - fill.maxY, 3, 1.5);

  Label* shadowed = Label::createWithTTF("H", kDejaVuSans, 40);
  ASSERT_NE(shadowed, nullptr);
  // With y counted upwards, an offset of (6, -6) moves the shadow right and down. No blur keeps
  // its edges sharp enough to measure.
  shadowed->enableShadow(Color4B(0, 0, 255, 255), Size(6, -6), 0);
  shadowed->setPosition(100, 80);
  render(shadowed);
  const Extent text = extentOf(pixelsWhere(isWhite));
  const std::vector<Vec2> blue = pixelsWhere(isBlue);
  ASSERT_GT(blue.size(), 50u);
  const Extent shadow = extentOf(blue);
  // The shadow is the same shape moved by 6: text from 80 to 100 would leave blue reaching 106 on
  // the right.
  EXPECT_NEAR(shadow.maxX - text.maxX, 6, 1.5) << "moved right";
  EXPECT_NEAR(text.minY - shadow.minY, 6, 1.5) << "moved down";
  EXPECT_GT(shadow.minX, text.minX) << "the text covers the shadow's left edge";
}

// Starts no download of its own, so the test decides when the missing sheet arrives.
struct ReporterForLabelPixels : MissingResourceReporter {
  void toDownloadRes(const std::string&) override {}
  std::string getDefaultLoadingImage() override { return ""; }
};

TEST_F(LabelPixelTest, BitmapFontDrawsItsCellsAndTheSheetThatArrivesLater) {
  // A 32 x 32 sheet: the cell of "a" (10 x 20 at the top left) green, the rest red.
  Bytes sheet;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool cell = x < 10 && y < 20;
      // Red surrounds the cell so that a letter sampling beyond its 10 x 20 box shows up as red
      // pixels.
      sheet.insert(sheet.end(), {static_cast<uint8_t>(cell ? 0 : 255), static_cast<uint8_t>(cell ? 255 : 0), 0, 255});
    }
  }
  writeFile("sheet.png", encodePNG(32, 32, 6, 8, sheet));
  // Gives the same font with a sheet name of choice. The advance of 12 is wider than the 10-pixel
  // cell, which leaves a gap of 2 between letters.
  const auto fnt = [](const std::string& sheetName) {
    return "info face=\"Cells\" size=20\ncommon lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n"
           "page id=0 file=\"" + sheetName + "\"\n"
           "char id=97 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=12 page=0\n";
  };
  bundle.write("sheet.fnt", fnt("sheet.png"));
  Label* label = Label::createWithBMFont("sheet.fnt", "aa");
  ASSERT_NE(label, nullptr);
  label->setPosition(100, 80);
  render(label);
  const std::vector<Vec2> green = pixelsWhere(isGreen);
  // Two letters of 10 x 20 make 400 pixels; 360 to 440 pass.
  EXPECT_NEAR(static_cast<double>(green.size()), 2 * 10 * 20, 40);
  EXPECT_TRUE(pixelsWhere(isRed).empty()) << "nothing outside the cell";
  const Extent cells = extentOf(green);
  // The second cell starts 12 to the right and is 10 wide, so the ink spans 22 pixels.
  EXPECT_NEAR(cells.maxX - cells.minX + 1, 22, 1) << "two cells, 12 apart";

  ReporterForLabelPixels reporter;
  // Set before the font is loaded, because late.png does not exist yet when the label is created.
  MissingResourceReporter::set(&reporter);
  bundle.write("late.fnt", fnt("late.png"));
  Label* late = Label::createWithBMFont("late.fnt", "aa");
  ASSERT_NE(late, nullptr);
  late->setPosition(100, 80);
  render(late);
  // Blue is the colour of the sheet still to come, so none of it may show yet.
  EXPECT_TRUE(pixelsWhere(isBlue).empty());

  // Repaints every pixel blue, four bytes apart, and leaves the alpha of 255 as it was.
  for (size_t i = 0; i < 32 * 32; ++i) {
    sheet[i * 4] = 0;
    sheet[i * 4 + 1] = 0;
    sheet[i * 4 + 2] = 255;
  }
  writeFile("late.png", encodePNG(32, 32, 6, 8, sheet));
  // The event carries a bare pointer to the name, so the string has to stay alive until the
  // dispatch is over.
  std::string arrived = "late.png";
  director->getEventDispatcher()->dispatchCustomEvent("missing_resource_get", arrived.data());
  // The label made before the file existed is drawn again; the event alone must have given it the
  // new sheet.
  render(late);
  EXPECT_NEAR(static_cast<double>(pixelsWhere(isBlue).size()), 2 * 10 * 20, 40) << "the arrived sheet";
  // The reporter is a local object, so the global pointer to it is cleared before the test ends.
  MissingResourceReporter::set(nullptr);
}

TEST_F(LabelPixelTest, BitmapFontDrawsTheSameWhicheverOfCommonAndPageComesFirst) {
  Bytes sheet;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool cell = x < 10 && y < 20;
      sheet.insert(sheet.end(), {static_cast<uint8_t>(cell ? 0 : 255), static_cast<uint8_t>(cell ? 255 : 0), 0, 255});
    }
  }
  writeFile("cells.png", encodePNG(32, 32, 6, 8, sheet));
  const std::string info = "info face=\"Cells\" size=20\n";
  const std::string common = "common lineHeight=20 base=16 scaleW=32 scaleH=32 pages=1\n";
  const std::string page = "page id=0 file=\"cells.png\"\n";
  const std::string chars = "chars count=1\nchar id=97 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=12 page=0\n";
  // Both files hold the same four pieces; only the common and page lines trade places. They have
  // different names, so a configuration cached for the first file cannot answer for the second.
  const struct {
    const char* name;
    std::string text;
  } orders[] = {{"common-first.fnt", info + common + page + chars}, {"page-first.fnt", info + page + common + chars}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order.name);
    bundle.write(order.name, order.text);
    Label* label = Label::createWithBMFont(order.name, "aa");
    ASSERT_NE(label, nullptr);
    label->setPosition(100, 80);
    render(label);
    const std::vector<Vec2> green = pixelsWhere(isGreen);
    EXPECT_NEAR(static_cast<double>(green.size()), 2 * 10 * 20, 40);
    EXPECT_TRUE(pixelsWhere(isRed).empty());
    const Extent cells = extentOf(green);
    EXPECT_NEAR(cells.maxX - cells.minX + 1, 22, 1);
  }
}

TEST_F(LabelPixelTest, SystemFontTextDrawsInsideItsBox) {
  // System-font text is drawn by the host's renderer, which has to be there before the label is
  // made. The fixture's TearDown removes it again.
  installHostTextRenderer();
  Label* label = Label::createWithSystemFont("Hi", "Helvetica", 32);
  ASSERT_NE(label, nullptr);
  label->setPosition(100, 80);
  render(label);
  const std::vector<Vec2> ink = pixelsWhere(isWhite);
  ASSERT_GT(ink.size(), 50u);
  const Rect box = label->getBoundingBox();
  for (const Vec2& p : ink) {
    // A pixel counts as inside when either its lower left or its upper right corner lies in the
    // box, which allows for box edges that fall within a pixel.
    ASSERT_TRUE(box.containsPoint(p) || box.containsPoint(p + Vec2(1, 1))) << p.x << "," << p.y;
  }
}

TEST_F(LabelPixelTest, TheUnderlineLiesUnderTheText) {
  // The letter "l" has no part below the baseline, and the spaces leave wide gaps, so no row of
  // the letters alone comes near the full width.
  Label* label = Label::createWithTTF("l l l", kDejaVuSans, 32);
  ASSERT_NE(label, nullptr);
  label->setPosition(100, 80);
  render(label);
  // Measured before the underline is switched on, so that the lowest row is the feet of the
  // letters and not the line.
  const Extent letters = extentOf(inkedPixels());
  ASSERT_LT(letters.minY, letters.maxY);

  label->enableUnderline();
  render(label);
  std::vector<int> inkPerRow(kTargetHeight, 0);
  for (const Vec2& p : inkedPixels()) ++inkPerRow[static_cast<size_t>(p.y)];
  const float width = letters.maxX - letters.minX + 1;
  std::vector<int> lineRows;
  for (int y = 0; y < kTargetHeight; ++y) {
    // Only a line running across the text fills 80% of its width: for a text 60 pixels wide, a row
    // needs 48 inked pixels.
    if (inkPerRow[static_cast<size_t>(y)] >= 0.8f * width) lineRows.push_back(y);
  }
  ASSERT_FALSE(lineRows.empty()) << "a line across the text";
  const Rect box = label->getBoundingBox();
  for (int y : lineRows) {
    EXPECT_LE(static_cast<float>(y), letters.minY) << "under the letters' feet";
    EXPECT_GE(static_cast<float>(y), box.getMinY() - 3) << "at the bottom of the label";
  }
}

class LabelShadowOrderTest : public FontTest {};

TEST_F(LabelShadowOrderTest, TheShadowPassIsDrawnBeforeTheTextAndAZeroChannelStaysZero) {
  // Gives the colour uniform a location of its own choosing, so that its glUniform4f calls can be
  // told from others by their first argument.
  gl.uniformLocations["u_textColor"] = 41;
  Label* label = Label::createWithTTF("Ab", kDejaVuSans, 20);
  ASSERT_NE(label, nullptr);
  label->enableShadow(Color4B(204, 102, 51, 255), Size(2, -2), 0);
  label->setColor(Color3B(0, 255, 255));  // shown red 0: the shadow's red cannot be undone
  label->setPosition(100, 80);
  Renderer* renderer = director->getRenderer();
  label->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  // The visit only queues the commands. Clearing the record between it and the render leaves just
  // the calls of the drawing itself.
  gl.clear();
  renderer->render();

  std::vector<std::string> order;
  std::vector<std::vector<double>> colours;
  for (const GLCall& call : gl.calls) {
    if (call.name == "glUniform4f" && call.args[0] == 41) {
      order.push_back("colour");
      colours.push_back({call.args[1], call.args[2], call.args[3], call.args[4]});
    } else if (call.name == "glDrawElements") {
      order.push_back("draw");
    }
  }
  // Each pass sets its colour and then draws; the first pair is the shadow, the second the text.
  ASSERT_EQ(order, (std::vector<std::string>{"colour", "draw", "colour", "draw"}));
  // The shadow's colour is divided by the colour the node shows. Green is 102 / 255 = 0.4 and blue
  // 51 / 255 = 0.2, both over 1; red would be 0.8 over 0, which must come out as 0 and not as
  // infinity.
  EXPECT_EQ(colours[0][0], 0.0) << "finite: 0 where the node shows 0";
  EXPECT_NEAR(colours[0][1], 0.4, 1e-3) << "shadow green";
  EXPECT_NEAR(colours[0][2], 0.2, 1e-3) << "shadow blue";
  EXPECT_EQ(colours[1], (std::vector<double>{1, 1, 1, 1})) << "then the text colour";
  renderer->clean();
}

}  // namespace
}  // namespace gx::test
