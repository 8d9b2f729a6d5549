// The nine-slice sprite on the real GL: cap insets into centre rectangles
// (thirds, clamping, trimmed frames, nine-patch textures), plain and sliced
// modes, copies, the grey state, drawn corners and the reset.
#include "../scene/PixelTestSupport.h"
#include "scene/SpriteFrame.h"
#include "ui/Scale9Sprite.h"

namespace gx::test {
namespace {

using ui::Scale9Sprite;

// Builds nine-slice sprites from small generated textures and image files and compares their
// insets, centre rectangle, size and drawn pixels with values worked out by hand. Cap insets go in
// as a rectangle and are read back in two forms: four distances from the edges, and the centre
// rectangle inside the frame. The last test renders a stretched sprite and reads pixels back.
class Scale9SpriteTest : public PixelTest {
 protected:
  // The frame covers the whole texture, so insets can be read directly in texture pixels. Leaving
  // insets at zero asks for thirds.
  Scale9Sprite* sliced(const std::string& key, int w, int h, const Rect& insets = Rect::ZERO) {
    Texture2D* texture = makeTexture(key, w, h);
    return Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, w, h)), insets);
  }
  // Allows 1e-4 on each number, so rounding in the computed centre does not fail a test.
  static void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-4);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-4);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-4);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-4);
  }
  // Each value is the distance from its own edge, whereas cap insets are a position and a size.
  // For a 90 x 60 image and insets (10, 10, 40, 30), right is 90 - 10 - 40 = 40 and bottom is 60 -
  // 10 - 30 = 20.
  static void expectInsets(const Scale9Sprite* s, float l, float t, float r, float b) {
    EXPECT_FLOAT_EQ(s->getInsetLeft(), l);
    EXPECT_FLOAT_EQ(s->getInsetTop(), t);
    EXPECT_FLOAT_EQ(s->getInsetRight(), r);
    EXPECT_FLOAT_EQ(s->getInsetBottom(), b);
  }
};

TEST_F(Scale9SpriteTest, InsetsBecomeTheCentreRectangle) {
  Scale9Sprite* s = sliced("ninety", 90, 60);
  ASSERT_NE(s, nullptr);
  expectInsets(s, 30, 20, 30, 20);  // zero insets give thirds
  EXPECT_EQ(s->getCapInsets(), Rect(30, 20, 30, 20));
  expectRect(s->getCenterRect(), Rect(30, 20, 30, 20));
  EXPECT_EQ(s->getRenderMode(), Sprite::RenderMode::SLICE9);
  EXPECT_EQ(s->getPreferredSize(), Size(90, 60));

  // The result is a centre of 1 x 1 at the origin, not an empty one, which leaves 90 - 0 - 1 = 89
  // on the right and 59 at the bottom.
  s->setCapInsets(Rect(100, 70, 200, 100));  // past the image
  expectInsets(s, 0, 0, 89, 59);
  EXPECT_EQ(s->getCapInsets(), Rect(0, 0, 1, 1));

  // The side setters rebuild the rectangle from the four distances: 90 - 10 - 20 leaves a width of
  // 60, while top and bottom keep the 0 and 59 from before.
  s->setInsetLeft(10);
  s->setInsetRight(20);
  EXPECT_EQ(s->getCapInsets(), Rect(10, 0, 60, 1));
  expectRect(s->getCenterRect(), Rect(10, 0, 60, 1));
}

TEST_F(Scale9SpriteTest, FilesLoadWithThirdsAndAReloadKeepsTheInsets) {
  writePNG("nine.png", 90, 60, Rgba{255, 0, 0, 255});
  writePNG("small.png", 30, 30, Rgba{0, 255, 0, 255});
  Scale9Sprite* s = Scale9Sprite::create("nine.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getContentSize(), Size(90, 60)) << "the size of its image";
  expectInsets(s, 30, 20, 30, 20);
  s->setCapInsets(Rect(5, 6, 7, 8));
  // Loading another file keeps the cap rectangle and works out right and bottom again for the new
  // size: 18 and 16 in the 30 x 30 image.
  ASSERT_TRUE(s->initWithFile("small.png"));
  expectInsets(s, 5, 6, 30 - 5 - 7, 30 - 6 - 8);

  // Insets count from the cut-out, not from the file: 45 - 5 - 10 gives 30 on the right and 30 - 5
  // - 10 gives 15 at the bottom.
  Scale9Sprite* cut = Scale9Sprite::create("nine.png", Rect(0, 0, 45, 30), Rect(5, 5, 10, 10));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->getContentSize(), Size(45, 30));
  expectInsets(cut, 5, 5, 30, 15);

  EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no such frame"), nullptr);
  EXPECT_EQ(Scale9Sprite::create(""), nullptr);
}

TEST_F(Scale9SpriteTest, TrimmedFrameShiftsAndCutsTheCentre) {
  Texture2D* texture = makeTexture("trimmed", 64, 64);
  // 60 x 40 kept of a 90 x 60 picture, its centre 5 right of and 3 below the picture's.
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 60, 40), false, Vec2(5, -3), Size(90, 60));
  Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(frame, Rect(30, 20, 30, 20));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getOriginalSize(), Size(90, 60));
  // On the left 15 + 5 = 20 points were trimmed and at the top 10 + 3 = 13, so the corner at (30,
  // 20) moves to (10, 7). The size stays, because the rectangle still fits in the kept 60 x 40.
  expectRect(s->getCenterRect(), Rect(10, 7, 30, 20));  // shifted by half the margins and the offset
  // Shifted by the same margins, this one runs from -10 to 30 and from -8 to 42, so it is cut at 0
  // on both axes and at 40 in height. The insets still count in the untrimmed 90 x 60 picture.
  s->setCapInsets(Rect(10, 5, 40, 50));
  expectRect(s->getCenterRect(), Rect(0, 0, 30, 40));  // cut to the kept rectangle
  expectInsets(s, 10, 5, 40, 5);
}

TEST_F(Scale9SpriteTest, NinePatchInsetsOfTheTextureWin) {
  Texture2D* texture = makeTexture("patch", 90, 60);
  // Registered before the sprite is made, since the sprite picks these insets up at creation in
  // place of the (1, 1, 1, 1) it is given.
  texture->addSpriteFrameCapInset(nullptr, Rect(10, 10, 20, 20));
  Scale9Sprite* s =
      Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 90, 60)), Rect(1, 1, 1, 1));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isNinePatch());
  const Rect r = s->getTextureRect();
  EXPECT_FLOAT_EQ(r.origin.x, 1.3f);
  EXPECT_FLOAT_EQ(r.origin.y, 1.3f);
  EXPECT_FLOAT_EQ(r.size.width, 88);
  EXPECT_FLOAT_EQ(r.size.height, 58);
  // Measured in the reduced 88 x 58 rectangle: 88 - 10 - 20 = 58 and 58 - 10 - 20 = 28.
  expectInsets(s, 10, 10, 58, 28);
}

TEST_F(Scale9SpriteTest, PlainModeAndBackRestoresTheCentre) {
  Scale9Sprite* s = sliced("modes", 90, 60, Rect(10, 10, 40, 30));
  const Rect centre = s->getCenterRectNormalized();
  s->setScale9Enabled(false);
  EXPECT_FALSE(s->isScale9Enabled());
  // In plain mode the whole image is the centre and a simple quad is drawn. The earlier centre has
  // to be remembered, because switching back restores it without new insets.
  EXPECT_EQ(s->getCenterRectNormalized(), Rect(0, 0, 1, 1));
  EXPECT_EQ(s->getRenderMode(), Sprite::RenderMode::QUAD);
  EXPECT_FALSE(s->isStretchEnabled());
  s->setScale9Enabled(true);
  EXPECT_EQ(s->getCenterRectNormalized(), centre);
  EXPECT_TRUE(s->isStretchEnabled());
  expectInsets(s, 10, 10, 40, 20);
}

TEST_F(Scale9SpriteTest, CopyToAndGreyState) {
  Scale9Sprite* model = sliced("model", 90, 60, Rect(10, 10, 40, 30));
  // Differs from the 90 x 60 of the image, so a copy that took its size from the texture would be
  // caught.
  model->setContentSize(Size(200, 100));
  model->setPosition(Vec2(3, 4));
  model->setColor(Color3B(1, 2, 3));
  model->setState(Scale9Sprite::State::GRAY);
  EXPECT_TRUE(model->isDiscolored());

  // Created without an image, it has no size of its own, so what it shows after copyTo came from
  // the model.
  Scale9Sprite* other = Scale9Sprite::create();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->getContentSize(), Size::ZERO);
  model->copyTo(other);
  EXPECT_EQ(other->getTexture(), model->getTexture());
  EXPECT_EQ(other->getCapInsets(), model->getCapInsets());
  expectRect(other->getCenterRect(), model->getCenterRect());
  EXPECT_EQ(other->getContentSize(), Size(200, 100));
  EXPECT_EQ(other->getPosition(), Vec2(3, 4));
  EXPECT_EQ(other->getColor(), Color3B(1, 2, 3));
  EXPECT_EQ(other->getState(), Scale9Sprite::State::GRAY);

  model->setState(Scale9Sprite::State::NORMAL);
  EXPECT_FALSE(model->isDiscolored());
}

TEST_F(Scale9SpriteTest, StretchedImageKeepsItsCornersAndResetDrawsNothing) {
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  const Rgba grey{128, 128, 128, 255};
  // Row 0 is the top: red top-left, green top-right, blue bottom-left, white bottom-right.
  Texture2D* texture = makeTexture("corners", 3, 3, {red, grey, green, grey, grey, grey, blue, grey, white});
  // Without smoothing, a corner texel keeps its exact colour; blending with the grey beside it
  // would break the exact comparisons below.
  texture->setAliasTexParameters();
  Scale9Sprite* s =
      Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 3, 3)), Rect(1, 1, 1, 1));
  ASSERT_NE(s, nullptr);
  s->setAnchorPoint(Vec2::ZERO);
  // With corners of 1 x 1, the middle texel is stretched over the 14 x 14 pixels between them.
  s->setContentSize(Size(16, 16));

  clearTarget();
  render(s);
  // Pixels count y from the bottom while the texture lists its top row first, so red, the first
  // texel, is found at y 15.
  EXPECT_EQ(context.pixel(0, 15), red);
  EXPECT_EQ(context.pixel(15, 15), green);
  EXPECT_EQ(context.pixel(0, 0), blue);
  EXPECT_EQ(context.pixel(15, 0), white);
  // Scaling the whole image would make the red corner about five pixels wide and colour this pixel
  // red.
  EXPECT_EQ(context.pixel(1, 14), grey) << "the corners keep their size";
  EXPECT_EQ(context.pixel(8, 8), grey);

  s->resetRender();
  EXPECT_EQ(s->getTexture(), nullptr);
  EXPECT_EQ(s->getContentSize(), Size::ZERO);
  EXPECT_EQ(s->getRenderingType(), Scale9Sprite::RenderingType::SLICE);
  clearTarget();
  render(s);
  for (int y : {0, 8, 15}) {
    for (int x : {0, 8, 15}) EXPECT_EQ(context.pixel(x, y), kPixBlack) << x << ", " << y;
  }
}

}  // namespace
}  // namespace gx::test
