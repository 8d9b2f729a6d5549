// Progress timer: the radial fan's records, the bar's picture, and what
// switching type or direction leaves behind.
#include <vector>

#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"
#include "DrawnNodeTestSupport.h"

namespace gx::test {
namespace {

// Builds timers over small sprites, changes their percentage, type, direction or midpoint, and
// checks the vertex records or the rendered pixels. Vertices are rebuilt when the percentage
// actually changes, so the order of setter calls matters: type and direction come first and the
// percentage last. Pixel tests sample (4, 8) and (12, 8), one point in each half of the 16 x 16
// target.
const Rgba kBarRed{255, 0, 0, 255}, kBarGreen{0, 255, 0, 255}, kBarBlack{0, 0, 0, 255};

class ProgressTimerTest : public DrawnNodeTest {
 protected:
  // A timer over a 16 x 16 white sprite.
  ProgressTimer* whiteTimer() {
    Sprite* sprite = Sprite::createWithTexture(makeTexture("white16", 16, 16));
    return ProgressTimer::create(sprite);
  }
  // A timer over a 2 x 1 sprite, red left and green right, scaled to fill the target.
  ProgressTimer* twoColourTimer() {
    Texture2D* texture = makeTexture("redgreen", 2, 1, {kBarRed, kBarGreen});
    // Without nearest filtering the two enlarged texels would blend: pixel 4 has its centre at 4.5
    // / 8 = 0.56 of a texel, already past the red texel's middle, so an exact colour match would
    // fail.
    texture->setAliasTexParameters();
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(texture));
    // 2 x 1 times (8, 16) gives 16 x 16, so each texel covers one half of the target.
    timer->setScale(8, 16);
    timer->setPosition(8, 8);
    return timer;
  }
};

std::vector<Vec2> positionsOf(const ProgressTimer* timer) {
  std::vector<Vec2> out;
  for (int i = 0; i < timer->getVertexCount(); ++i) out.push_back(timer->getVertexData()[i].position);
  return out;
}

TEST_F(ProgressTimerTest, RadialRecordsFollowTheSweep) {
  struct Case {
    float percent;
    bool reversed;
    std::vector<Vec2> records;  // in the sprite's points (16 x 16)
  };
  // The records are the midpoint, the top middle where the sweep starts, each corner passed, and
  // the point on the edge where the sweep ends. At 0 the end equals the start, giving 3 records;
  // 25% passes one corner, giving 4; 100% passes four, giving 1 + 1 + 4 + 1 = 7. Reversing mirrors
  // the path to the left.
  const Case cases[] = {
      {0, false, {{8, 8}, {8, 16}, {8, 16}}},
      {25, false, {{8, 8}, {8, 16}, {16, 16}, {16, 8}}},
      {25, true, {{8, 8}, {8, 16}, {0, 16}, {0, 8}}},
      {100, false, {{8, 8}, {8, 16}, {16, 16}, {16, 0}, {0, 0}, {0, 16}, {8, 16}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.percent << "% reversed " << c.reversed);
    ProgressTimer* timer = whiteTimer();
    timer->setReverseDirection(c.reversed);
    timer->setPercentage(50);  // from the initial 0, so that 0 is a change
    timer->setPercentage(c.percent);
    const std::vector<Vec2> got = positionsOf(timer);
    // The sizes must match before the loop, which indexes the expected records by the count
    // actually drawn.
    ASSERT_EQ(got.size(), c.records.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.records[i].x, 1e-4) << "record " << i;
      EXPECT_NEAR(got[i].y, c.records[i].y, 1e-4) << "record " << i;
    }
  }
}

TEST_F(ProgressTimerTest, HalfBarShowsTheHalfAtItsMidpoint) {
  struct Case {
    Vec2 midpoint;
    Rgba left, right;
  };
  // The bar grows from its midpoint: x = 0 at 50% covers the left texel, and x = 1 covers the
  // right one.
  const Case cases[] = {{{0, 0.5f}, kBarRed, kBarBlack}, {{1, 0.5f}, kBarBlack, kBarGreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "midpoint x " << c.midpoint.x);
    ProgressTimer* timer = twoColourTimer();
    timer->setType(ProgressTimer::Type::BAR);
    // A rate of (1, 0) lets only the width follow the percentage; the height stays full.
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setMidpoint(c.midpoint);
    timer->setPercentage(50);
    renderNode(timer);
    EXPECT_EQ(context.pixel(4, 8), c.left);
    EXPECT_EQ(context.pixel(12, 8), c.right);
  }
}

TEST_F(ProgressTimerTest, ReversedBarShowsWhatLiesOutsideTheBar) {
  ProgressTimer* timer = twoColourTimer();
  timer->setType(ProgressTimer::Type::BAR);
  timer->setReverseDirection(true);
  timer->setBarChangeRate(Vec2(1, 0));
  timer->setPercentage(100);
  // The reversed bar is two quads of 4 vertices, one on each side of the hidden span. At 100% both
  // have no width, and at 0% together they cover the whole sprite.
  EXPECT_EQ(timer->getVertexCount(), 8);
  renderNode(timer);
  EXPECT_EQ(context.pixel(4, 8), kBarBlack);
  EXPECT_EQ(context.pixel(12, 8), kBarBlack);

  timer->setPercentage(0);
  renderNode(timer);
  EXPECT_EQ(context.pixel(4, 8), kBarRed);
  EXPECT_EQ(context.pixel(12, 8), kBarGreen);
}

TEST_F(ProgressTimerTest, SwitchingTypeOrDirectionDrawsNothingUntilThePercentageMoves) {
  ProgressTimer* timer = twoColourTimer();
  timer->setPercentage(100);
  renderNode(timer);
  EXPECT_EQ(context.pixel(4, 8), kBarRed);

  // Changing the type drops the vertices but keeps the percentage at 100, which is why setting 100
  // again below is not a change.
  timer->setType(ProgressTimer::Type::BAR);
  EXPECT_EQ(timer->getVertexCount(), 0);
  renderNode(timer);
  EXPECT_EQ(context.pixel(4, 8), kBarBlack);
  timer->setPercentage(100);  // the same value: still nothing
  EXPECT_EQ(timer->getVertexCount(), 0);
  timer->setPercentage(99);
  EXPECT_EQ(timer->getVertexCount(), 4);

  timer->setReverseDirection(true);
  EXPECT_EQ(timer->getVertexCount(), 0);
  timer->setPercentage(50);
  // Reversing dropped the 4 vertices of the plain bar; the next change builds 8.
  EXPECT_EQ(timer->getVertexCount(), 8);
}

TEST_F(ProgressTimerTest, PercentagesAndMidpointsAreClamped) {
  ProgressTimer* timer = whiteTimer();
  timer->setPercentage(150);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
  // The clamped value also drives the geometry: 7 records is the full circle, and 3 below is the
  // empty one.
  EXPECT_EQ(timer->getVertexCount(), 7);
  timer->setPercentage(-5);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
  EXPECT_EQ(timer->getVertexCount(), 3);
  timer->setMidpoint(Vec2(-1, 2));
  EXPECT_FLOAT_EQ(timer->getMidpoint().x, 0);
  EXPECT_FLOAT_EQ(timer->getMidpoint().y, 1);
}

TEST_F(ProgressTimerTest, WithoutASpriteNothingIsBuilt) {
  ProgressTimer* timer = whiteTimer();
  timer->setPercentage(40);
  // The vertices built at 40% must not be drawn once the sprite is gone.
  timer->setSprite(nullptr);
  timer->setPercentage(60);
  EXPECT_EQ(timer->getSprite(), nullptr);
  timer->setColor(Color3B(1, 2, 3));  // nothing to forward to
  renderNode(timer);
  EXPECT_EQ(context.pixel(8, 8), kBarBlack);
}

}  // namespace
}  // namespace gx::test
