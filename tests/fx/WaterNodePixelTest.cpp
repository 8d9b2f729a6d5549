// The water node drawn on llvmpipe: with a flat normal map the reflect texture
// shows undistorted, faded into the node's colour by the shader's rate formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../scene/PixelTestSupport.h"
#include "fx/WaterNode.h"

namespace gx::test {
namespace {

class WaterNodePixelTest : public PixelTest {
 protected:
  // Node x and z in -8..8 over the whole target: x across, z up.
  static Mat4 groundView() {
    Mat4 transform;
    transform.m[0] = 1.0f / 8;
    transform.m[5] = 0;
    transform.m[9] = 1.0f / 8;
    transform.m[10] = 0;
    return transform;
  }
};

TEST_F(WaterNodePixelTest, FlatNormalMapShowsTheReflectTextureFadedByRate) {
  const Rgba green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  Bytes reflect;
  for (int x = 0; x < 16; ++x) {
    const Rgba c = x < 8 ? green : blue;
    reflect.insert(reflect.end(), {c.r, c.g, c.b, c.a});
  }
  writeFile("water/reflect.png", encodePNG(16, 1, 6, 8, reflect));
  writePNG("water/normal.png", 1, 1, Rgba{128, 128, 255, 255});  // (0, 0, 1)

  WaterNode* water = WaterNode::create();
  ASSERT_NE(nullptr, water);
  water->setWaterSize(Size(8, 8));
  water->setNormalTexture("water/normal.png");
  water->setReflectTexture("water/reflect.png");
  ASSERT_NE(nullptr, water->getNormalTexture());
  ASSERT_NE(nullptr, water->getReflectTexture());
  water->setColor(Color3B(255, 0, 0));
  clearTarget();
  water->visit(director->getRenderer(), groundView(), Node::FLAGS_TRANSFORM_DIRTY);
  director->getRenderer()->render();

  for (int y = 0; y < 16; ++y) {
    // The texture's v runs up the target; the shader's rate grows with it.
    const double v = (y + 0.5) / 16;
    const double rate = 0.12 * std::pow(v, 1.5);
    const double blend = std::min(1.0, (1.0 - 8 * rate) * 1.5);
    const double red = 255 * (1 - blend), shown = 255 * blend;
    const Rgba left = context.pixel(3, y), right = context.pixel(12, y);
    EXPECT_NEAR(red, left.r, 3) << "row " << y;
    EXPECT_NEAR(shown, left.g, 3) << "row " << y;
    EXPECT_NEAR(0, left.b, 3) << "row " << y;
    EXPECT_NEAR(red, right.r, 3) << "row " << y;
    EXPECT_NEAR(0, right.g, 3) << "row " << y;
    EXPECT_NEAR(shown, right.b, 3) << "row " << y;
  }
  // The lower half is the reflect texture alone.
  EXPECT_EQ(green, context.pixel(3, 2));
  EXPECT_EQ(blue, context.pixel(12, 2));
}

}  // namespace
}  // namespace gx::test
