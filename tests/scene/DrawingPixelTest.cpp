// Nodes that draw by themselves (colour layers, the draw node) on llvmpipe
// through the renderer.
#include <GLES2/gl2.h>

#include "scene/DrawNode.h"
#include "scene/LayerColor.h"
#include "PixelTestSupport.h"

namespace gx::test {
namespace {

using DrawingPixelTest = PixelTest;

TEST_F(DrawingPixelTest, WindowSizedGradientCorners) {
  // No size is passed, so the layer takes the window's 16 x 16, and the corner reads below depend
  // on that.
  LayerGradient* layer = LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255));
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->getContentSize(), Size(16, 16));
  clearTarget();
  // draw() only queues the layer's command; the pixels appear once the renderer runs.
  layer->draw(director->getRenderer(), fullView(), 0);
  director->getRenderer()->render();
  // The start colour on top, the end colour at the bottom (GL rows count upwards).
  for (int x : {0, 15}) {
    const Rgba top = context.pixel(x, 15);
    const Rgba bottom = context.pixel(x, 0);
    EXPECT_GT(top.r, 240) << x;
    EXPECT_LT(top.b, 16) << x;
    EXPECT_LT(bottom.r, 16) << x;
    EXPECT_GT(bottom.b, 240) << x;
  }
  const Rgba middle = context.pixel(8, 8);
  // Red is 255 * 8.5 / 16, about 135.5, and blue is the remaining 119.5.
  EXPECT_NEAR(middle.r, 135, 3);  // 8.5 rows of 16 from the bottom
  EXPECT_NEAR(middle.b, 120, 3);
}

TEST_F(DrawingPixelTest, HalfTransparentColourLayerBlendsOverWhatIsThere) {
  LayerColor* layer = LayerColor::create(Color4B(0, 255, 0, 128));
  clearTarget();
  layer->draw(director->getRenderer(), fullView(), 0);
  director->getRenderer()->render();
  // The target is cleared to black first, so green ends at 255 * 128 / 255 = 128 and nothing adds
  // red.
  const Rgba p = context.pixel(8, 8);
  EXPECT_EQ(p.r, 0);
  EXPECT_NEAR(p.g, 128, 2);
}

TEST_F(DrawingPixelTest, ADotIsRound) {
  DrawNode* node = DrawNode::create();
  ASSERT_NE(node, nullptr);
  // A radius of 8 makes the dot's square fill the target exactly. Pixel (15, 8) has its centre
  // about 7.5 from the middle and is covered, while the corner pixels are about 10.6 away and must
  // stay black.
  node->drawDot(Vec2(8, 8), 8, Color4F(1, 1, 1, 1));
  clearTarget();
  node->draw(director->getRenderer(), fullView(), 0);
  director->getRenderer()->render();
  EXPECT_EQ(context.pixel(8, 8), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(context.pixel(15, 8), (Rgba{255, 255, 255, 255})) << "the edge of the circle";
  for (auto corner : {std::pair{0, 0}, std::pair{15, 15}, std::pair{0, 15}, std::pair{15, 0}}) {
    EXPECT_EQ(context.pixel(corner.first, corner.second), (Rgba{0, 0, 0, 255})) << "corner of the box";
  }
}

TEST_F(DrawingPixelTest, HalfOpacityHalvesTheDrawNodesColour) {
  DrawNode* node = DrawNode::create();
  node->drawSolidRect(Vec2(0, 0), Vec2(16, 16), Color4F(1, 0, 0, 1));
  node->setOpacity(128);
  clearTarget();
  node->draw(director->getRenderer(), fullView(), 0);
  director->getRenderer()->render();
  // Full red at opacity 128 over black leaves 255 * 128 / 255 = 128.
  EXPECT_NEAR(context.pixel(8, 8).r, 128, 2);
}

}  // namespace
}  // namespace gx::test
