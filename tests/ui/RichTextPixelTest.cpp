// Rich text drawn on llvmpipe: words set as separate elements, each ending in a
// space, land where the same words set as one element do.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "LabelPixelFixture.h"
#include "ui/Label.h"
#include "ui/RichText.h"

namespace gx::test {
namespace {

bool richPixelIsWhite(Rgba p) { return p.r > 150 && p.g > 150 && p.b > 150; }
bool richPixelIsRed(Rgba p) { return p.r > 150 && p.g < 80 && p.b < 80; }

float richPixelMaxX(const std::vector<Vec2>& points) {
  float x = -1;
  for (const Vec2& p : points) x = std::max(x, p.x);
  return x;
}

float richPixelMinX(const std::vector<Vec2>& points) {
  float x = 1e9f;
  for (const Vec2& p : points) x = std::min(x, p.x);
  return x;
}

class RichTextPixelTest : public LabelPixelTest {};

TEST_F(RichTextPixelTest, ElementsEndingInASpaceDrawAsOneText) {
  const float size = 20;
  auto draw = [&](const std::vector<std::pair<std::string, Color3B>>& parts) {
    ui::RichText* rich = ui::RichText::create();
    for (const auto& part : parts) {
      rich->pushBackElement(ui::RichElementText::create(0, part.second, 255, part.first, kDejaVuSans, size, 0, ""));
    }
    rich->setAnchorPoint(Vec2::ZERO);
    rich->setPosition(4, 60);
    rich->formatText();
    render(rich);
  };
  const Color3B white(255, 255, 255), red(255, 0, 0);

  draw({{"Rich ", white}, {"red ", red}, {"text", white}});
  const std::vector<Vec2> whiteInk = pixelsWhere(richPixelIsWhite);
  const std::vector<Vec2> redInk = pixelsWhere(richPixelIsRed);
  ASSERT_GT(redInk.size(), 20u);
  std::vector<Vec2> richInk;
  std::copy_if(whiteInk.begin(), whiteInk.end(), std::back_inserter(richInk),
               [&](const Vec2& p) { return p.x < richPixelMinX(redInk); });
  ASSERT_GT(richInk.size(), 20u);
  const float splitRight = richPixelMaxX(whiteInk);

  draw({{"Rich red text", white}});
  const float wholeRight = richPixelMaxX(pixelsWhere(richPixelIsWhite));

  // Without the spaces, "red" would start where "Rich" ends and "text" a space
  // short of where the single element puts it.
  const float space = Label::createWithTTF(" ", kDejaVuSans, size)->getAdvanceWidth();
  ASSERT_GT(space, 3.0f);
  EXPECT_GE(richPixelMinX(redInk) - richPixelMaxX(richInk), space) << "the space after Rich";
  EXPECT_NEAR(splitRight, wholeRight, 1.0f);
}

}  // namespace
}  // namespace gx::test
