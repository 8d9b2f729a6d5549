// A two-tile SPX frame drawn on llvmpipe: its tiles in place, mirrored by the
// flip code, and under the grey and white-flash effects (expected colours
// computed from the shaders' formulas).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../scene/PixelTestSupport.h"
#include "SpxWriter.h"
#include "fx/SPXData.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"

namespace gx {
namespace {

constexpr test::Rgba kSpxPixA{200, 100, 0, 255};
constexpr test::Rgba kSpxPixB{0, 50, 250, 255};

class SPXFramePixelTest : public test::PixelTest {
 protected:
  void SetUp() override {
    test::PixelTest::SetUp();
    // An 8 x 4 image: colour A on the left half, B on the right.
    test::Bytes pixels;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) {
        const test::Rgba c = x < 4 ? kSpxPixA : kSpxPixB;
        pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
      }
    }
    writeFile("sprites/two.png", test::encodePNG(8, 4, 6, 8, pixels));
    // Tile A at x 0..4 and tile B at x 4..8, both 4 high above the origin.
    std::string bytes, error;
    ASSERT_TRUE(spxwriter::writeSpxFile(
        R"({"version": 12, "images": [{"id": 3, "name": "two.png"}],
            "tileSets": [{"type": 2, "image": 3, "rects": [[0, 0, 4, 4], [4, 0, 8, 4]]}],
            "frames": [{"bounds": [0, -4, 8, 0], "elements": [{"set": 0, "tile": 0, "x": 0, "y": -4},
                                                               {"set": 0, "tile": 1, "x": 4, "y": -4}]}],
            "actions": [{"name": "plain", "refs": [[0, 100]]},
                        {"name": "flip", "transform": 2, "refs": [[0, 100]]}]})",
        bytes, error))
        << error;
    writeFile("sprites/two.spx", test::Bytes(bytes.begin(), bytes.end()));
    sprite = SPX_Manager::createEmptySprite();
    sprite->retain();
    sprite->setSource("sprites/two.spx", false);
    ASSERT_EQ(sprite->getSource(), "sprites/two.spx");
  }
  void TearDown() override {
    sprite->release();
    for (auto& entry : SPX_Manager::cache()) delete entry.second;
    SPX_Manager::cache().clear();
    test::PixelTest::TearDown();
  }
  // The colours at x 5 and x 10 on row 8 after drawing.
  std::pair<test::Rgba, test::Rgba> draw() {
    clearTarget();
    render(sprite);
    return {context.pixel(5, 8), context.pixel(10, 8)};
  }
  static void expectNear(const test::Rgba& got, double r, double g, double b, const char* what) {
    EXPECT_NEAR(got.r, r, 2) << what;
    EXPECT_NEAR(got.g, g, 2) << what;
    EXPECT_NEAR(got.b, b, 2) << what;
  }
  static double grey(const test::Rgba& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }
  static double whiten(uint8_t channel, double rate) { return std::min(255.0, channel + rate * 255); }

  SPX_Sprite* sprite = nullptr;
};

TEST_F(SPXFramePixelTest, TilesPlainFlippedGreyAndWhite) {
  sprite->setAction("plain", 0);
  sprite->setPosition(Vec2(4, 6));  // A over x 4..8, B over 8..12
  auto [left, right] = draw();
  EXPECT_EQ(left, kSpxPixA);
  EXPECT_EQ(right, kSpxPixB);
  EXPECT_EQ(context.pixel(2, 8), test::kPixBlack);
  EXPECT_EQ(context.pixel(5, 11), test::kPixBlack);

  sprite->setAction("flip", 0);  // mirrored about the origin: A over 8..12, B over 4..8
  sprite->setPosition(Vec2(12, 6));
  std::tie(left, right) = draw();
  EXPECT_EQ(left, kSpxPixB);
  EXPECT_EQ(right, kSpxPixA);

  sprite->setAction("plain", 0);
  sprite->setPosition(Vec2(4, 6));
  sprite->setDiscolored(true);
  sprite->setFrameChanged(true);
  std::tie(left, right) = draw();
  expectNear(left, grey(kSpxPixA), grey(kSpxPixA), grey(kSpxPixA), "grey A");
  expectNear(right, grey(kSpxPixB), grey(kSpxPixB), grey(kSpxPixB), "grey B");

  sprite->setDiscolored(false);
  sprite->setFrameChanged(true);
  sprite->setShaderWhiteEnabled(true);
  sprite->setShaderWhiteRate(0.5f);
  std::tie(left, right) = draw();
  expectNear(left, whiten(kSpxPixA.r, 0.5), whiten(kSpxPixA.g, 0.5), whiten(kSpxPixA.b, 0.5), "white A");
  expectNear(right, whiten(kSpxPixB.r, 0.5), whiten(kSpxPixB.g, 0.5), whiten(kSpxPixB.b, 0.5), "white B");
}

}  // namespace
}  // namespace gx
