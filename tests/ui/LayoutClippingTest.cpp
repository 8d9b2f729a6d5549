// Layout clipping on the real GL: stencil and scissor passes clip a child
// sprite, nested scissor rectangles, switching the type, a clipping parent that
// moves away and dies, and the refused type.
#include "../scene/PixelTestSupport.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "ui/Layout.h"

namespace gx::test {
namespace {

using ui::Layout;

// Draws clipped layouts into a small pixel target and reads single pixels back, so clipping is
// judged by what reaches the target, apart from one test that compares computed rectangles. A
// shared builder makes a layout whose sprite spills over on every side, and a shared check clears,
// renders and probes both sides of the clip border. The tests then change one thing at a time,
// such as type, size or parent, and probe again. Clearing before each render matters, because red
// left by an earlier pass would hide a clip that cuts too much.
class LayoutClippingTest : public PixelTest {
 protected:
  // A clipping layout over 4..12 x 4..12 holding a red sprite over the whole target.
  Layout* clippedSprite(Layout::ClippingType type) {
    Layout* layout = Layout::create();
    layout->setContentSize(Size(8, 8));
    layout->setPosition(Vec2(4, 4));
    layout->setClippingType(type);
    layout->setClippingEnabled(true);
    Sprite* sprite = Sprite::createWithTexture(makeTexture("red", 16, 16, std::vector<Rgba>(256, kPixRed)));
    sprite->setAnchorPoint(Vec2::ZERO);
    // The offset cancels the layout's own position, so the 16 x 16 sprite starts at 0,0 in the
    // target and shows outside the layout wherever clipping fails.
    sprite->setPosition(Vec2(-4, -4));
    layout->addChild(sprite);
    return layout;
  }
  void expectClippedToTheMiddle(Layout* layout) {
    clearTarget();
    render(layout);
    EXPECT_EQ(context.pixel(2, 2), kPixBlack);
    EXPECT_EQ(context.pixel(14, 14), kPixBlack);
    EXPECT_EQ(context.pixel(4, 4), kPixRed);
    EXPECT_EQ(context.pixel(11, 11), kPixRed);
    // The clip is half open: 4 + 8 = 12 is the first column outside, while 11 is still red.
    EXPECT_EQ(context.pixel(12, 8), kPixBlack);
  }
  static void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
    EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
    EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
    EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
  }
};

TEST_F(LayoutClippingTest, StencilAndScissorClipAChildSprite) {
  for (Layout::ClippingType type : {Layout::ClippingType::STENCIL, Layout::ClippingType::SCISSOR}) {
    SCOPED_TRACE(static_cast<int>(type));
    Layout* layout = clippedSprite(type);
    expectClippedToTheMiddle(layout);
    // The same pixel turning red with clipping off proves that the sprite does reach it, so the
    // black seen before came from the clip.
    layout->setClippingEnabled(false);
    clearTarget();
    render(layout);
    EXPECT_EQ(context.pixel(2, 2), kPixRed) << "unclipped";
  }
}

TEST_F(LayoutClippingTest, SwitchingTypesReleasesAndRemakesTheStencil) {
  Layout* layout = clippedSprite(Layout::ClippingType::STENCIL);
  DrawNode* stencil = layout->getClippingStencil();
  ASSERT_NE(stencil, nullptr);
  // This extra reference keeps the stencil alive after the layout drops it, so its count can still
  // be read. The count is taken after the retain and so includes it.
  stencil->retain();
  const unsigned held = stencil->getReferenceCount();
  layout->setClippingType(Layout::ClippingType::SCISSOR);
  EXPECT_EQ(layout->getClippingStencil(), nullptr);
  EXPECT_EQ(stencil->getReferenceCount(), held - 1) << "the layout let go of its stencil";
  stencil->release();
  EXPECT_TRUE(layout->isClippingEnabled());
  expectClippedToTheMiddle(layout);

  // Clipping is still enabled here, so changing the type alone has to produce a new stencil.
  layout->setClippingType(Layout::ClippingType::STENCIL);
  ASSERT_NE(layout->getClippingStencil(), nullptr);
  expectClippedToTheMiddle(layout);
  // The layout now covers 4..8, which puts pixel 7 inside and pixel 9 outside.
  layout->setContentSize(Size(4, 4));
  clearTarget();
  render(layout);
  EXPECT_EQ(context.pixel(7, 7), kPixRed);
  EXPECT_EQ(context.pixel(9, 9), kPixBlack) << "the stencil follows the size";

  // Only stencil and scissor clip: other values are refused and nothing changes.
  layout->setClippingType(static_cast<Layout::ClippingType>(2));
  EXPECT_EQ(layout->getClippingType(), Layout::ClippingType::STENCIL);
  EXPECT_NE(layout->getClippingStencil(), nullptr);
}

TEST_F(LayoutClippingTest, NestedScissorRectanglesIntersect) {
  // The parent covers 10..60 on both axes. A child at -5 spans 5..35 and is cut to 10..35, 25
  // wide; one at 40 spans 50..80 and keeps 10. At x 80 it starts at 90, beyond the parent, so its
  // width is 0 while its origin stays at 90.
  Layout* parent = Layout::create();
  parent->setContentSize(Size(50, 50));
  parent->setPosition(Vec2(10, 10));
  parent->setClippingType(Layout::ClippingType::SCISSOR);
  parent->setClippingEnabled(true);
  struct Case {
    Vec2 position;
    Rect expected;
  };
  const Case cases[] = {
      {Vec2(-5, -5), Rect(10, 10, 25, 25)},  // past the left and bottom edges: starts at them
      {Vec2(40, 40), Rect(50, 50, 10, 10)},  // past the right and top edges
      {Vec2(5, 5), Rect(15, 15, 30, 30)},    // inside
      {Vec2(80, 0), Rect(90, 10, 0, 30)},    // wholly outside: empty
  };
  // A new child per case means no rectangle worked out for an earlier position can carry over. It
  // has to be added before the query, since the parent's clip is part of the result.
  for (const Case& c : cases) {
    Layout* child = Layout::create();
    child->setContentSize(Size(30, 30));
    child->setPosition(c.position);
    child->setClippingType(Layout::ClippingType::SCISSOR);
    child->setClippingEnabled(true);
    parent->addChild(child);
    expectRect(child->getClippingRect(), c.expected);
    parent->removeChild(child);
  }
  expectRect(parent->getClippingRect(), Rect(10, 10, 50, 50));
}

TEST_F(LayoutClippingTest, ClippingParentMovedAwayThenDestroyed) {
  auto* holder = Node::create();
  holder->retain();
  Layout* parent = Layout::create();
  parent->retain();
  parent->setContentSize(Size(8, 8));
  parent->setClippingType(Layout::ClippingType::SCISSOR);
  parent->setClippingEnabled(true);
  Layout* child = clippedSprite(Layout::ClippingType::SCISSOR);
  // Removing the child from its parent drops that parent's reference, so the test holds its own
  // until the holder has taken over.
  child->retain();
  parent->addChild(child);
  clearTarget();
  // The parent covers 0..8 and the child 4..12, so only 4..8 stays visible: 6 is inside both, 10
  // only inside the child.
  render(parent);
  EXPECT_EQ(context.pixel(6, 6), kPixRed);
  EXPECT_EQ(context.pixel(10, 10), kPixBlack) << "cut by the parent";

  child->removeFromParent();
  holder->addChild(child);
  parent->release();  // the old clipping parent dies
  child->setContentSize(Size(8, 8));  // the rectangle is computed again
  clearTarget();
  // The holder sits at the origin and does not clip, so the child's own 4..12 is the only limit
  // left.
  render(holder);
  EXPECT_EQ(context.pixel(10, 10), kPixRed) << "no longer cut by the old parent";
  child->release();
  holder->release();
}

}  // namespace
}  // namespace gx::test
