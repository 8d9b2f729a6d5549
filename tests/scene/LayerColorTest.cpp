// Colour, gradient and radial layers and the layer switcher: initial state,
// corner colours, and what the switcher shows.
#include <GLES2/gl2.h>

#include "scene/LayerColor.h"
#include "scene/LayerMultiplex.h"
#include "scene/LayerRadialGradient.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

using LayerColorTest = SceneTest;

// Reads the corner colours.
class CornerGradient : public LayerGradient {
 public:
  // The index runs from 0 to 3 and is not checked. The order, as the cases below show, is bottom
  // left, bottom right, top left, top right.
  const Color4F& corner(int i) const { return squareColors_[i]; }
};

TEST_F(LayerColorTest, PlainColourLayerDefaultsAndOpacity) {
  LayerColor* layer = LayerColor::create();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getContentSize(), Size(480, 320));
  EXPECT_EQ(layer->getColor(), Color3B(0, 0, 0));
  // A layer made without a colour is fully transparent black, so it shows nothing until an opacity
  // is set.
  EXPECT_EQ(layer->getOpacity(), 0);
  EXPECT_EQ(layer->getBlendFunc().src, static_cast<uint32_t>(GL_SRC_ALPHA));
  EXPECT_EQ(layer->getBlendFunc().dst, static_cast<uint32_t>(GL_ONE_MINUS_SRC_ALPHA));
  EXPECT_EQ(layer->getDescription(), "<LayerColor | Tag = -1>");
  LayerColor* sized = LayerColor::create(Color4B(10, 20, 30, 40), 50, 60);
  EXPECT_EQ(sized->getContentSize(), Size(50, 60));
  // Only the width changes; the height of 60 has to survive.
  sized->changeWidth(70);
  EXPECT_EQ(sized->getContentSize(), Size(70, 60));
}

TEST_F(LayerColorTest, GradientCornerFactors) {
  // Start white, end black, both opaque: each corner's red is its factor.
  const struct {
    Vec2 vector;
    bool compressed;
    float factors[4];
  } cases[] = {
      {Vec2(1, 1), true, {1, 0.5f, 0.5f, 0}},
      {Vec2(1, 0), true, {1, 0, 1, 0}},
      {Vec2(1, 0), false, {0.853553f, 0.146447f, 0.853553f, 0.146447f}},
      {Vec2(0, -1), true, {0, 0, 1, 1}},  // the start colour on top
  };
  for (const auto& c : cases) {
    auto* layer = new CornerGradient();
    // Red runs from 1 at the start colour to 0 at the end colour. For (1, 0) compressed, the left
    // corners get 1 and the right ones 0. Uncompressed, the span is stretched to the diagonal, so
    // the corners reach only 0.5 + 0.5 / sqrt 2 = 0.853553 and 0.146447.
    ASSERT_TRUE(layer->initWithColor(Color4B(255, 255, 255, 255), Color4B(0, 0, 0, 255), c.vector));
    layer->setCompressedInterpolation(c.compressed);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(layer->corner(i).r, c.factors[i], 1e-5f)
          << c.vector.x << "," << c.vector.y << (c.compressed ? " compressed" : "") << " corner " << i;
      // Both colours are opaque, so no mix of them may lower the alpha.
      EXPECT_FLOAT_EQ(layer->corner(i).a, 1);
    }
    // Created with new and not autoreleased, so the test gives back its own reference.
    layer->release();
  }

  // No direction: the plain colour everywhere, opacity from the node.
  auto* flat = new CornerGradient();
  // A zero vector has no length to divide by; the start colour fills all corners and the blue end
  // colour must not appear.
  flat->initWithColor(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255), Vec2(0, 0));
  // 51 / 255 = 0.2. The opacity is set after init, so the corner colours have to be refreshed by
  // the setter.
  flat->setOpacity(51);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(flat->corner(i).r, 1);
    EXPECT_FLOAT_EQ(flat->corner(i).b, 0);
    EXPECT_FLOAT_EQ(flat->corner(i).a, 0.2f);
  }
  flat->release();
}

TEST_F(LayerColorTest, RadialColor3BResetsOpacity) {
  LayerRadialGradient* layer = LayerRadialGradient::create();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getContentSize(), Size(480, 320));
  layer->setStartOpacity(10);
  EXPECT_EQ(layer->getStartOpacity(), 10);
  // A three-channel colour carries no alpha, so it is widened with 255 and the opacity of 10 set
  // before is lost. Set the opacity after the colour.
  layer->setStartColor(Color3B(1, 2, 3));
  EXPECT_EQ(layer->getStartColor(), Color4B(1, 2, 3, 255));
  // The four-channel setter keeps the alpha it is given, here 7.
  layer->setEndColor(Color4B(4, 5, 6, 7));
  EXPECT_EQ(layer->getEndOpacity(), 7);
  EXPECT_EQ(layer->getEndColor3B(), Color3B(4, 5, 6));
}

TEST_F(LayerColorTest, SwitcherShowsOneLayerAtATime) {
  Layer* a = Layer::create();
  Layer* b = Layer::create();
  LayerMultiplex* multiplex = LayerMultiplex::createWithArray({a, b});
  ASSERT_NE(multiplex, nullptr);
  // Reads the children afresh on each call, since every successful switch replaces them.
  auto shown = [&] { return std::vector<Node*>(multiplex->getChildren().begin(), multiplex->getChildren().end()); };
  EXPECT_EQ(shown(), std::vector<Node*>{a});
  multiplex->switchTo(1);
  EXPECT_EQ(shown(), std::vector<Node*>{b});
  // A plain switch keeps the layer it leaves in its slot, so going back works.
  multiplex->switchTo(0);
  EXPECT_EQ(shown(), std::vector<Node*>{a});

  // Caller errors change nothing.
  multiplex->switchTo(2);
  multiplex->switchTo(-1);
  multiplex->switchToAndReleaseMe(0);  // the shown one
  EXPECT_EQ(shown(), std::vector<Node*>{a});
  EXPECT_EQ(multiplex->getEnabledLayer(), 0);
  // Unlike switchTo, this empties the slot of the layer it leaves, so slot 0 can no longer be
  // shown.
  multiplex->switchToAndReleaseMe(1);
  EXPECT_EQ(shown(), std::vector<Node*>{b});
  multiplex->switchTo(0);  // slot 0 was emptied
  EXPECT_EQ(shown(), std::vector<Node*>{b});
}

}  // namespace
}  // namespace gx::test
