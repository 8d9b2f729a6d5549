// The slider: percent clamping and a maximum of zero, the ball along a fitted
// bar, the touch flow with its events, the ball's pressed look, cloning and the
// plain progress image cropped from its left edge.
#include <string>
#include <vector>

#include "../scene/PixelTestSupport.h"
#include "PressableFixture.h"
#include "ui/Scale9Sprite.h"
#include "ui/Slider.h"

namespace gx::test {
namespace {

using ui::Slider;
using SliderEvent = Slider::SliderEvent;

// Tests get their slider from staged(), drive it with setPercent or simulated touches, and read
// the result from the ball's position and the two recorded lists. Nothing here empties those
// lists, so a test clears them before a step whose events it compares exactly.
class SliderTest : public PressableTest {
 protected:
  // A 200 x 20 slider centred at (240, 160), fitted by one frame; its events
  // go to `events` and its generic events to `generic`.
  Slider* staged(const std::string& pressedBall = "") {
    writePNG("bar.png", 200, 20);
    writePNG("progress.png", 200, 20);
    writePNG("ball.png", 10, 10);
    if (!pressedBall.empty()) writePNG(pressedBall, 10, 10);
    Slider* slider = Slider::create("bar.png", "ball.png");
    slider->loadProgressBarTexture("progress.png");
    slider->loadSlidBallTextures("ball.png", pressedBall, "");
    // Centred at x 240, the 200-wide bar spans 140 to 340, so a touch at x stands for (x - 140) /
    // 200 of the range. The coordinates in the touch test depend on this.
    slider->setPosition(240, 160);
    slider->addEventListener([this](Ref*, SliderEvent type) { events.push_back(type); });
    slider->addGenericEventListener([this](Ref*, int code) { generic.push_back(code); });
    scene->addChild(slider);
    frame();
    return slider;
  }
  // Measured inside the slider, not on screen: 0 at the bar's left end and 200 at its right end,
  // wherever the slider stands.
  float ballX(Slider* slider) { return slider->getSlidBallRenderer()->getPosition().x; }

  std::vector<SliderEvent> events;
  std::vector<int> generic;
};

TEST_F(SliderTest, PercentClampsAndAZeroMaximumKeepsTheBallAtTheStart) {
  Slider* slider = staged();
  EXPECT_EQ(slider->getDescription(), "Slider");
  slider->setPercent(150);
  EXPECT_EQ(slider->getPercent(), 100);
  EXPECT_FLOAT_EQ(ballX(slider), 200.0f);
  slider->setPercent(-5);
  EXPECT_EQ(slider->getPercent(), 0);

  // setMaxPercent alone leaves the ball; the next setPercent uses it.
  slider->setPercent(50);
  EXPECT_FLOAT_EQ(ballX(slider), 100.0f);
  slider->setMaxPercent(200);
  EXPECT_FLOAT_EQ(ballX(slider), 100.0f);
  // 50 of 200 is a quarter, so the ball goes to 200 * 0.25 = 50; the same percent put it at 100
  // under the maximum of 100.
  slider->setPercent(50);
  EXPECT_FLOAT_EQ(ballX(slider), 50.0f);

  // A maximum of zero or below leaves no range to take a share of, so 30 must come back as 0, with
  // the ball at the start and no progress showing.
  for (int maximum : {0, -10}) {
    SCOPED_TRACE(maximum);
    slider->setMaxPercent(maximum);
    slider->setPercent(30);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_FLOAT_EQ(ballX(slider), 0.0f);
    EXPECT_FLOAT_EQ(slider->getProgressBarRenderer()->getTextureRect().size.width, 0.0f);
  }
  EXPECT_TRUE(events.empty()) << "setPercent sends nothing";

  Slider* bare = Slider::create();
  scene->addChild(bare);
  frame();
  bare->setPercent(80);
  EXPECT_FLOAT_EQ(ballX(bare), 0.0f) << "no bar, no length";
}

TEST_F(SliderTest, TouchFlowSendsItsEventsInOrder) {
  Slider* slider = staged();
  // (240 - 140) / 200 gives 50. The whole list is compared below, so the press must report
  // BALL_DOWN alone even though it moved the percent from 0.
  press(240, 160);
  EXPECT_EQ(slider->getPercent(), 50) << "halfway along the 200-wide bar";
  EXPECT_EQ(events, std::vector<SliderEvent>{SliderEvent::BALL_DOWN});
  events.clear();
  generic.clear();

  touch(EventTouch::EventCode::MOVED, 290, 160);
  EXPECT_EQ(slider->getPercent(), 75);
  EXPECT_EQ(events, std::vector<SliderEvent>{SliderEvent::PERCENT_CHANGED});
  // This point is off the bar in both directions, yet the drag still counts because the touch
  // began on the slider. (500 - 140) / 200 is 1.8, cut to 100.
  touch(EventTouch::EventCode::MOVED, 500, 400);
  EXPECT_EQ(slider->getPercent(), 100) << "dragging past the end clamps";
  events.clear();
  generic.clear();

  // The release repeats the last drag point, so the percent stays at 100, and PERCENT_CHANGED is
  // still sent ahead of BALL_UP.
  release(500, 400);
  EXPECT_EQ(events, (std::vector<SliderEvent>{SliderEvent::PERCENT_CHANGED, SliderEvent::BALL_UP}));
  EXPECT_EQ(generic, (std::vector<int>{0, 0}));

  events.clear();
  press(150, 160);
  EXPECT_EQ(slider->getPercent(), 5);
  // Unlike a release, a cancel sends no PERCENT_CHANGED before its closing event.
  touch(EventTouch::EventCode::CANCELLED, 150, 160);
  EXPECT_EQ(events, (std::vector<SliderEvent>{SliderEvent::BALL_DOWN, SliderEvent::BALL_CANCEL}));

  events.clear();
  // The bar is 20 high around y 160, so it ends at 170, well short of this touch.
  press(240, 250);
  EXPECT_TRUE(events.empty()) << "a touch off the bar and ball is not taken";
}

TEST_F(SliderTest, PressedBallGrowsOrSwaps) {
  Slider* plain = staged();
  press(240, 160);
  EXPECT_FLOAT_EQ(plain->getSlidBallNormalRenderer()->getScaleX(), 1.1f);
  release(240, 160);
  EXPECT_FLOAT_EQ(plain->getSlidBallNormalRenderer()->getScaleX(), 1.0f);
  // Both sliders are staged at the same place, so the first has to leave the scene or it could
  // take the next press.
  plain->removeFromParent();

  Slider* swapped = staged("ballPressed.png");
  // With a pressed picture the two renderers trade visibility and the normal one stays at scale 1;
  // growing to 1.1 is only for a ball without one.
  press(240, 160);
  EXPECT_FALSE(swapped->getSlidBallNormalRenderer()->isVisible());
  EXPECT_TRUE(swapped->getSlidBallPressedRenderer()->isVisible());
  EXPECT_FLOAT_EQ(swapped->getSlidBallNormalRenderer()->getScaleX(), 1.0f);
  release(240, 160);
  EXPECT_TRUE(swapped->getSlidBallNormalRenderer()->isVisible());
  EXPECT_FALSE(swapped->getSlidBallPressedRenderer()->isVisible());
}

TEST_F(SliderTest, CloneClampsThePercentBeforeTakingTheMaximum) {
  Slider* model = staged();
  model->setMaxPercent(200);
  model->setPercent(150);
  // The copy receives 150 while its own maximum is still 100, so it is cut to 100 before the 200
  // arrives. The copy then stands at half its range, the model at three quarters.
  auto* copy = dynamic_cast<Slider*>(model->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getPercent(), 100);
  EXPECT_EQ(copy->getMaxPercent(), 200);
  EXPECT_EQ(copy->getVirtualRendererSize(), Size(200, 20));
  EXPECT_TRUE(copy->getBackFile().file.empty()) << "file names are not copied";
}

class SliderPixelTest : public PixelTest {};

TEST_F(SliderPixelTest, PlainProgressIsCroppedFromItsLeftEdge) {
  writePNG("sliderBar.png", 16, 16, kPixBlack);
  writePNG("sliderProgress.png", 16, 16, kPixRed);
  Slider* slider = Slider::create("sliderBar.png", "");
  ASSERT_NE(slider, nullptr);
  slider->loadProgressBarTexture("sliderProgress.png");
  // With the anchor at the lower left corner, slider coordinates equal target pixels, which the
  // samples below rely on.
  slider->setAnchorPoint(Vec2::ZERO);
  slider->setPercent(25);
  clearTarget();
  render(slider);
  // 25 percent of 16 is 4, so columns 0 to 3 show the red progress and the rest the black bar.
  // Columns 3 and 5 sit on either side of that edge.
  EXPECT_EQ(context.pixel(1, 8), kPixRed);
  EXPECT_EQ(context.pixel(3, 8), kPixRed);
  EXPECT_EQ(context.pixel(5, 8), kPixBlack);
  EXPECT_EQ(context.pixel(14, 8), kPixBlack);
}

}  // namespace
}  // namespace gx::test
