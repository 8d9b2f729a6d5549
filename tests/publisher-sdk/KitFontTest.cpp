/*
 * Checks that text is measured and drawn alike. The measurer and the rasteriser share one
 * FontFaces, so the widths, heights and line breaks computed by one are compared with the bitmaps
 * and layouts made by the other. The bitmaps are read back by looking for ink in the alpha channel
 * and by sampling single pixels. The tests depend on installed fonts: Chinese glyphs must be
 * available, and the fallback test also needs DejaVu Sans at the path below.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/FreeTypeMeasurer.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"
#include "publisher-sdk/platform/kit/Utf8.h"

namespace vx::test {
namespace {

using kit::Font;
using kit::TextBitmap;
using kit::TextBlock;

constexpr const char* kKitFontDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Columns [first, last] holding any ink; {-1, -1} for none.
std::pair<int, int> kitFontInkColumns(const TextBitmap& b) {
  int first = -1, last = -1;
  // Goes column by column and leaves a column at its first inked pixel, so first is set once and
  // last ends on the rightmost inked column.
  for (int x = 0; x < b.width; ++x)
    for (int y = 0; y < b.height; ++y)
      if (b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4 + 3] > 0) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

// Points at the red, green, blue and alpha bytes of one pixel. The coordinates must lie inside the
// bitmap, and the pointer lasts no longer than the bitmap's buffer.
const std::uint8_t* kitFontPixel(const TextBitmap& b, int x, int y) {
  return &b.rgba[(static_cast<std::size_t>(y) * b.width + x) * 4];
}

class KitFontTest : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in declaration order, and the two below
  // are built from it.
  std::shared_ptr<kit::FontFaces> faces = kit::FontFaces::open("", "");
  kit::FreeTypeMeasurer measurer{faces};
  kit::TextRasteriser rasteriser{faces};
};

TEST_F(KitFontTest, TheMeasuredWidthIsTheDrawnInk) {
  ASSERT_TRUE(faces->usable());
  const Font font = Font::system(17);
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    // The measurer works in points, so its width is multiplied by the scale to compare with
    // pixels.
    const double width = measurer.lineWidth("登录 Login", font) * scale;
    TextBitmap b = rasteriser.render(TextBlock::plain("登录 Login", font, kit::Color::black()), scale);
    // A part of a pixel takes a whole column: a width of 70.3 needs a bitmap 71 wide.
    EXPECT_EQ(b.width, static_cast<int>(std::ceil(width)));
    EXPECT_EQ(b.height, static_cast<int>(std::ceil(measurer.lineHeight(font) * scale)));
    auto [first, last] = kitFontInkColumns(b);
    // The ink ends where the last advance ends, less the "n"'s thin right bearing.
    EXPECT_GE(first, 0);
    // last is an index, so last + 1 is where the ink ends. The tolerance grows with the scale, 2
    // pixels at 1 and 3 at 2, as the bearing does.
    EXPECT_NEAR(last + 1, width, 1.0 + scale);
    EXPECT_LE(last + 1, std::ceil(width));
  }
  // A field's layout sums the same advances, character by character, asked
  // again from what is kept (each font its own); a line feed takes none.
  for (int round = 0; round < 2; ++round) {
    for (const Font& f : {font, Font::bold(17)}) {
      double sum = 0;
      // The text summed here has a line feed that the lineWidth text lacks, so the sums agree only
      // if it adds nothing.
      for (char32_t c : kit::utf8ToCodePoints("登录 Login\n")) sum += measurer.characterAdvance(c, f);
      EXPECT_DOUBLE_EQ(sum, measurer.lineWidth("登录 Login", f));
    }
  }
  // Empty text is nothing at all.
  EXPECT_EQ(measurer.boundingSize("", 100, font), kit::Size{});
  TextBitmap empty = rasteriser.render(TextBlock::plain("", font, kit::Color::black()), 2);
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 0);
  EXPECT_TRUE(empty.rgba.empty());
}

TEST_F(KitFontTest, WrappingGivesTheLinesTheRasteriserDraws) {
  const Font font = Font::system(14);
  const std::string text = "请输入正确的手机号 and the code\n第二行";
  for (double width : {40.0, 90.0, 200.0}) {
    SCOPED_TRACE(width);
    TextBlock block = TextBlock::plain(text, font, kit::Color::black());
    // Zero sets no cap on the lines, which the comparison with wrapLines needs, as that call is
    // given no limit.
    block.numberOfLines = 0;
    block.width = width;
    std::vector<std::string> drawn;
    for (const auto& line : rasteriser.layout(block)) {
      drawn.push_back(line.text);
      // The small margin allows for floating point rounding in the summed advances.
      EXPECT_LE(line.width, width + 1e-9);
    }
    EXPECT_EQ(drawn, measurer.wrapLines(text, width, font));
    TextBitmap b = rasteriser.render(block, 1);
    // At scale 1 points and pixels are the same, so rounding up is the only difference allowed.
    EXPECT_EQ(b.height, static_cast<int>(std::ceil(measurer.boundingHeight(text, width, font))));
  }
}

TEST_F(KitFontTest, AGlyphMissingFromTheFirstFontComesFromTheFallback) {
  Settings settings;
  settings.setText(setting::kUiFontFile, std::string(kKitFontDejaVu));
  auto latin = kit::FontFaces::fromSettings(settings);
  ASSERT_FALSE(latin->files().empty());
  EXPECT_EQ(latin->files().front(), kKitFontDejaVu);
  // DejaVu Sans has no Chinese glyphs, so the checks below need a second file to fall back on.
  ASSERT_GE(latin->files().size(), 2u) << "no Chinese font on the system (fonts-wqy-microhei)";
  const Font font = Font::system(20);
  EXPECT_GT(latin->advance(U'登', font), 0);
  kit::GlyphCoverage glyph;
  EXPECT_TRUE(latin->render(U'登', font, 1, 0, &glyph));
  // A blank glyph would also render, so the coverage must be more than 10 pixels wide at 20
  // points.
  EXPECT_GT(glyph.width, 10);
  // The first font gives the line's metrics: DejaVu Sans is (1901 + 483) / 2048 em.
  EXPECT_NEAR(latin->lineHeight(font), 20 * 2384.0 / 2048, 1e-9);
  // An unusable file is logged and skipped.
  LogCapture log;
  // The log capture has to exist before this call, because open itself logs the file it skips.
  auto broken = kit::FontFaces::open("/nonexistent/font.ttf", "");
  EXPECT_TRUE(broken->usable());
  EXPECT_NE(log.joined().find("cannot open"), std::string::npos);
}

TEST_F(KitFontTest, BoldRunsColoursStrikethroughAndAlignment) {
  const Font regular = Font::system(16);
  EXPECT_GT(measurer.lineWidth("Login", Font::bold(16)), measurer.lineWidth("Login", regular));

  TextBlock block;
  block.font = regular;
  block.color = kit::Color::black();
  kit::TextRun plain;
  plain.text = "ab";
  kit::TextRun red;
  red.text = "MM";
  // Marks the run's own colour as set; the plain run leaves it alone and is drawn in the block's
  // black.
  red.hasColor = true;
  red.color = {1, 0, 0, 1};
  red.strikethrough = true;
  block.runs = {plain, red};
  // Wider than the text, so right alignment leaves a gap on the left that the ink check can see.
  block.width = 64;
  block.alignment = kit::TextAlignment::kRight;
  TextBitmap b = rasteriser.render(block, 1);
  ASSERT_EQ(b.width, 64);
  const double textWidth = measurer.lineWidth("abMM", regular);
  auto [first, last] = kitFontInkColumns(b);
  // With a text width of 47.6 the text starts at 16.4, which is cut to 16, and one more column is
  // allowed for soft edges.
  EXPECT_GE(first, static_cast<int>(64 - textWidth) - 1);
  EXPECT_GE(last, 60);
  // The struck run is red across its whole advance; nothing red under "ab".
  const int strikeY = static_cast<int>(std::lround(faces->ascender(regular) - 16 * 0.3));
  // Rounded up to skip a partly covered column: a run starting at 36.4 is checked from 37.
  const int redStart = static_cast<int>(std::ceil(64 - measurer.lineWidth("MM", regular)));
  for (int x = redStart; x < 64; ++x) {
    const std::uint8_t* px = kitFontPixel(b, x, strikeY);
    EXPECT_EQ(px[0], 255) << x;
    EXPECT_EQ(px[1], 0) << x;
  }
  // Black ink has a red byte of 0, so a higher value here could only be the strike. The loop stops
  // one column early because the run may begin inside that column.
  for (int x = 0; x < redStart - 1; ++x) EXPECT_EQ(kitFontPixel(b, x, strikeY)[0], 0) << x;
}

}  // namespace
}  // namespace vx::test
