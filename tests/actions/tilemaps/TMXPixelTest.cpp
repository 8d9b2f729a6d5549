// A 4 x 3 orthogonal map with flipped cells drawn on llvmpipe equals the picture
// tools/tmxwriter composes from the same tileset and cells (2 per channel).
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "TMXTestSupport.h"
#include "actions/tilemaps/TMXTiledMap.h"
#include "renderer/Image.h"
#include "scene/DrawnNodeTestSupport.h"

namespace gx::test {
namespace {

using TMXPixelTest = DrawnNodeTest;

TEST_F(TMXPixelTest, FlippedCellsDrawAsComposed) {
  std::ifstream file(tilemapFixtures() + "picture_expected.png", std::ios::binary);
  const std::vector<unsigned char> png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(png.empty());
  auto* expected = new Image();
  ASSERT_TRUE(expected->initWithImageData(png.data(), static_cast<ssize_t>(png.size())));
  ASSERT_EQ(expected->getWidth(), 16);

  TMXTiledMap* map = TMXTiledMap::create(tilemapFixtures() + "picture.tmx");
  ASSERT_NE(map, nullptr);
  renderNode(map);
  const auto drawn = context.readAll();  // row 0 at the bottom

  int worst = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const unsigned char* want = expected->getData() + (y * 16 + x) * 4;
      const uint8_t* got = drawn.get() + ((15 - y) * 16 + x) * 4;
      for (int ch = 0; ch < 3; ++ch) {
        const int diff = std::abs(int(want[ch]) - int(got[ch]));
        if (diff > worst) worst = diff;
        EXPECT_LE(diff, 2) << "pixel " << x << "," << y << " channel " << ch;
      }
    }
  }
  EXPECT_LE(worst, 2);
  expected->release();
}

}  // namespace
}  // namespace gx::test
