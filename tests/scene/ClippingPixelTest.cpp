// Stencil and scissor clipping drawn on llvmpipe: a red layer as the content and
// draw-node or sprite stencils.
#include <functional>

#include "renderer/GLStateCache.h"
#include "renderer/StencilStateManager.h"
#include "scene/ClippingNode.h"
#include "scene/ClippingRectangleNode.h"
#include "scene/DrawNode.h"
#include "scene/LayerColor.h"
#include "scene/Sprite.h"
#include "PixelTestSupport.h"

namespace gx::test {
namespace {

// Renders a red layer through stencil and scissor clippers and reads single pixels on either side
// of the expected edges. The helpers build full-height stencils and clippers, so most tests only
// have to reason about x. Each render starts from a cleared target, which makes black mean clipped
// away. Some tests also check that the stencil or scissor test is off again, because leaked
// clipping state would affect whatever is drawn next.
class ClippingPixelTest : public PixelTest {
 protected:
  static LayerColor* redLayer() { return LayerColor::create(Color4B(255, 0, 0, 255), 16, 16); }
  static DrawNode* solidRect(float x0, float x1) {
    DrawNode* node = DrawNode::create();
    node->drawSolidRect(Vec2(x0, 0), Vec2(x1, 16), Color4F(1, 1, 1, 1));
    return node;
  }
  static ClippingNode* clipper(Node* stencil, Node* content) {
    ClippingNode* clip = ClippingNode::create(stencil);
    // With null content the clipper is returned childless, ready for a nested clipper or for the
    // empty case.
    if (content) clip->addChild(content);
    return clip;
  }
  // A blue sprite at half opacity over the whole target.
  Sprite* halfBlueSprite() {
    Sprite* sprite = Sprite::createWithTexture(makeTexture("blue", 1, 1, {{0, 0, 255, 255}}));
    sprite->setAnchorPoint(Vec2(0, 0));
    // One texel scaled by 16 from the lower left corner covers the full target.
    sprite->setScale(16);
    sprite->setOpacity(128);
    return sprite;
  }
};

TEST_F(ClippingPixelTest, CircleStencilPlainAndInverted) {
  for (bool inverted : {false, true}) {
    DrawNode* circle = DrawNode::create();
    // The circle reaches from 2 to 14 on each axis. Pixel (12, 8) is about 4.5 from the centre and
    // so inside; the two corner pixels are about 10.6 away and outside.
    circle->drawSolidCircle(Vec2(8, 8), 6, 0, 32, Color4F(1, 1, 1, 1));
    ClippingNode* clip = clipper(circle, redLayer());
    clip->setInverted(inverted);
    clearTarget();
    render(clip);
    const Rgba inside = inverted ? kPixBlack : kPixRed;
    const Rgba outside = inverted ? kPixRed : kPixBlack;
    EXPECT_EQ(context.pixel(8, 8), inside) << inverted;
    EXPECT_EQ(context.pixel(12, 8), inside) << inverted;
    EXPECT_EQ(context.pixel(0, 0), outside) << inverted;
    EXPECT_EQ(context.pixel(15, 15), outside) << inverted;
    // The layer counter must be back at -1 after rendering, or a later clipper would start as if
    // it were nested.
    EXPECT_EQ(StencilStateManager::getCurrentLayer(), -1);
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
  }
}

TEST_F(ClippingPixelTest, NestedClipsIntersectAndEmptyOnesDrawNothing) {
  // The stencils span 0 to 10 and 6 to 16, so only 6 to 10 may show: x = 8 lies in both, x = 2
  // only in the outer one and x = 13 only in the inner one.
  ClippingNode* outer = clipper(solidRect(0, 10), nullptr);
  outer->addChild(clipper(solidRect(6, 16), redLayer()));
  clearTarget();
  render(outer);
  EXPECT_EQ(context.pixel(8, 8), kPixRed);
  EXPECT_EQ(context.pixel(2, 8), kPixBlack);
  EXPECT_EQ(context.pixel(13, 8), kPixBlack);

  // Without children not even the stencil shows.
  DrawNode* visible = solidRect(0, 16);
  ClippingNode* empty = clipper(visible, nullptr);
  clearTarget();
  render(empty);
  EXPECT_EQ(context.pixel(8, 8), kPixBlack);
}

TEST_F(ClippingPixelTest, AlphaThresholdUsesOnlyTheStencilsOpaquePixels) {
  // Left texel opaque, right texel a quarter.
  Texture2D* texture = makeTexture("halves", 2, 1, {{255, 255, 255, 255}, {255, 255, 255, 64}});
  // Nearest filtering keeps a hard alpha edge at x = 8 once each texel is stretched to 8 pixels;
  // linear filtering would smear it.
  texture->setAliasTexParameters();
  Sprite* stencil = Sprite::createWithTexture(texture);
  stencil->setAnchorPoint(Vec2(0, 0));
  stencil->setScale(8, 16);
  GLProgram* own = stencil->getGLProgram();
  ClippingNode* clip = clipper(stencil, redLayer());

  // The right texel's alpha is 64 / 255, about 0.25 and below 0.5, so it leaves no mark in the
  // stencil.
  clip->setAlphaThreshold(0.5f);
  clearTarget();
  render(clip);
  EXPECT_EQ(context.pixel(4, 8), kPixRed);
  EXPECT_EQ(context.pixel(12, 8), kPixBlack);
  EXPECT_NE(stencil->getGLProgram(), own);

  // At 1 the alpha test is off: the whole quad counts as stencil, including the faint right half.
  clip->setAlphaThreshold(1);
  EXPECT_EQ(stencil->getGLProgram(), own) << "the stencil's own program is back";
  clearTarget();
  render(clip);
  EXPECT_EQ(context.pixel(4, 8), kPixRed);
  EXPECT_EQ(context.pixel(12, 8), kPixRed);
}

TEST_F(ClippingPixelTest, ScissorFollowsScaleNestedRectanglesReplaceDisabledClipsNothing) {
  Node* scaled = Node::create();
  // The scale doubles the 4 x 4 rectangle to 8 x 8 pixels, so pixel 7 is the last one inside.
  scaled->setScale(2);
  ClippingRectangleNode* rect = ClippingRectangleNode::create(Rect(0, 0, 4, 4));
  rect->addChild(redLayer());
  scaled->addChild(rect);
  clearTarget();
  render(scaled);
  EXPECT_EQ(context.pixel(7, 7), kPixRed);
  EXPECT_EQ(context.pixel(9, 9), kPixBlack);
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

  // An intersection would leave only 4 to 8. Red at x = 13 shows that the inner rectangle alone
  // decides.
  ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0, 0, 8, 16));
  ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(4, 0, 12, 16));
  inner->addChild(redLayer());
  outer->addChild(inner);
  clearTarget();
  render(outer);
  EXPECT_EQ(context.pixel(13, 8), kPixRed) << "the inner rectangle replaces the outer one";
  EXPECT_EQ(context.pixel(2, 8), kPixBlack);

  // Pixel x = 2 was outside the inner rectangle and turns red once neither node clips.
  inner->setClippingEnabled(false);
  outer->setClippingEnabled(false);
  clearTarget();
  render(outer);
  EXPECT_EQ(context.pixel(2, 8), kPixRed);
}

TEST_F(ClippingPixelTest, ASpriteDrawnAfterEachClipperStillBlends) {
  const std::function<Node*()> clippers[] = {
      [] { return clipper(solidRect(0, 8), redLayer()); },
      [] {
        auto* c = ClippingRectangleNode::create(Rect(0, 0, 8, 16));
        c->addChild(redLayer());
        return static_cast<Node*>(c);
      },
  };
  for (const auto& make : clippers) {
    Node* root = Node::create();
    root->addChild(make());
    // Added last, the sprite is drawn over the clipper's output. At opacity 128 it keeps 127 / 255
    // of what is below: red 127 and blue 128 on the left, blue alone on the right.
    root->addChild(halfBlueSprite());
    clearTarget();
    render(root);
    const Rgba left = context.pixel(4, 8), right = context.pixel(12, 8);
    EXPECT_NEAR(left.r, 127, 3);
    EXPECT_NEAR(left.b, 128, 3);
    EXPECT_EQ(right.r, 0);
    EXPECT_NEAR(right.b, 128, 3) << "the sprite is not clipped and blends over black";
  }
}

}  // namespace
}  // namespace gx::test
