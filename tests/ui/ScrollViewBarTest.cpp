// Scroll bars on the real GL (their pictures are textures): length and place
// from the content and the overshoot, the opacity and its fade, the view's
// getters without bars, and drawing: bars where computed, items clipped.
#include <cstdlib>

#include "../scene/PixelTestSupport.h"
#include "scene/Sprite.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewBar.h"

namespace gx::test {
namespace {

using ui::ScrollView;
using ui::ScrollViewBar;

// Checks scroll bars against lengths, positions and opacities worked out by hand. Most tests build
// a view with makeView, move its content and read the bar directly; the fade is driven by calling
// update with chosen times. The last two tests render and read pixels back.
class ScrollViewBarTest : public PixelTest {
 protected:
  // The view is sized before its inner container, because the container is held to at least the
  // size of the view.
  static ScrollView* makeView(const Size& size, const Size& inner, ScrollView::Direction direction) {
    ScrollView* view = ScrollView::create();
    view->setDirection(direction);
    view->setContentSize(size);
    view->setInnerContainerSize(inner);
    return view;
  }
  // The body is a picture stretched along its own y axis, so scale times picture height is the
  // drawn length without the round ends. A horizontal bar is the same bar turned by 90 degrees, so
  // this measures it too.
  static float length(ScrollViewBar* bar) {
    return bar->getBody()->getScaleY() * bar->getBody()->getTextureRect().size.height;
  }
  static bool near(const Rgba& actual, const Rgba& expected) {
    return std::abs(actual.r - expected.r) <= 2 && std::abs(actual.g - expected.g) <= 2 &&
           std::abs(actual.b - expected.b) <= 2;
  }
};

TEST_F(ScrollViewBarTest, LengthAndPlaceFollowTheContentAndTheOvershoot) {
  EXPECT_EQ(length(ScrollView::create()->getVerticalScrollBar()), 0) << "an unsized view";
  ScrollView* filled = makeView(Size(100, 100), Size(100, 100), ScrollView::Direction::VERTICAL);
  ScrollViewBar* bar = filled->getVerticalScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(filled->getHorizontalScrollBar(), nullptr);
  // 100 points of view less a margin of 20 at both ends leave a track of 60, and content that fits
  // exactly takes the whole of it.
  EXPECT_FLOAT_EQ(length(bar), 60) << "the whole track";
  EXPECT_FLOAT_EQ(bar->getPositionX(), 80);
  EXPECT_FLOAT_EQ(bar->getPositionY(), 20) << "at the margin for length";

  // 300 points of content pulled 10 past the top of a 100-point view.
  ScrollView* pulled = makeView(Size(100, 100), Size(100, 300), ScrollView::Direction::VERTICAL);
  pulled->setBounceEnabled(true);
  // At the top the container rests at 100 - 300 = -200, so -210 is 10 points past it. The matching
  // overshoot is handed to the bar directly below.
  pulled->setInnerContainerPosition(Vec2(0, -210));
  pulled->getVerticalScrollBar()->onScrolled(Vec2(0, 10));
  // Without the overshoot it would be 60 * 100 / 300 = 20. The 10 points shorten it to 12, as if
  // the content were 500 long.
  EXPECT_FLOAT_EQ(length(pulled->getVerticalScrollBar()), 12);
  // 20 + 48 = 68 is the lower end; with the length of 12 the bar ends at 80, the top of the track.
  EXPECT_FLOAT_EQ(pulled->getVerticalScrollBar()->getPositionY(), 20 + (100 - 12 - 40));

  ScrollView* wide = makeView(Size(100, 100), Size(300, 100), ScrollView::Direction::HORIZONTAL);
  ScrollViewBar* horizontal = wide->getHorizontalScrollBar();
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(wide->getVerticalScrollBar(), nullptr);
  wide->jumpToRight();
  EXPECT_FLOAT_EQ(length(horizontal), 20);
  // The same sum for a bar of 20: it starts at 60 and ends at 80, the right end of the track.
  EXPECT_FLOAT_EQ(horizontal->getPositionX(), 20 + (100 - 20 - 40));
  EXPECT_FLOAT_EQ(horizontal->getPositionY(), 20);
  EXPECT_FLOAT_EQ(horizontal->getRotation(), 90);
}

TEST_F(ScrollViewBarTest, OpacityShowsAtTheNextScrollAndFadesAfterIt) {
  ScrollView* view = makeView(Size(100, 100), Size(100, 300), ScrollView::Direction::VERTICAL);
  EXPECT_EQ(ScrollViewBar::create(view, ScrollView::Direction::VERTICAL)->getDisplayedOpacity(), 0)
      << "hidden until the first scroll";
  ScrollViewBar* bar = view->getVerticalScrollBar();
  EXPECT_EQ(bar->getDisplayedOpacity(), 102) << "sizing the container counts as a scroll";
  bar->update(0.25f);
  EXPECT_EQ(bar->getDisplayedOpacity(), 0);
  // A new opacity does not bring back a bar that has faded out; it takes effect at the jump below.
  view->setScrollBarOpacity(200);
  EXPECT_EQ(view->getScrollBarOpacity(), 200);
  EXPECT_EQ(bar->getDisplayedOpacity(), 0);
  view->jumpToBottom();
  EXPECT_EQ(bar->getDisplayedOpacity(), 200);

  view->setScrollBarOpacity(102);
  view->setScrollBarAutoHideTime(0.2f);
  view->jumpToTop();
  EXPECT_EQ(bar->getDisplayedOpacity(), 102);
  // Four steps of 0.05 s use up the 0.2 s. Three quarters of 102 is 76.5 and a quarter is 25.5;
  // both are cut to whole numbers, not rounded.
  for (int expected : {76, 51, 25, 0}) {
    bar->update(0.05f);
    EXPECT_EQ(bar->getDisplayedOpacity(), expected);
  }

  // A finger down holds the bar at full opacity; lifting it starts a full fade.
  view->jumpToBottom();
  bar->onTouchBegan();
  bar->update(0.05f);
  bar->update(0.05f);
  EXPECT_EQ(bar->getDisplayedOpacity(), 102);
  bar->onTouchEnded();
  bar->update(0.05f);
  // One step into a new fade. Had the two updates under the finger counted, this would be the
  // third step and read 25.
  EXPECT_EQ(bar->getDisplayedOpacity(), 76);
}

TEST_F(ScrollViewBarTest, SettingsReachEveryBarAndGettersWithoutBarsAnswerDefaults) {
  ScrollView* view = makeView(Size(100, 100), Size(300, 300), ScrollView::Direction::BOTH);
  EXPECT_EQ(view->getScrollBarColor(), ScrollViewBar::DEFAULT_COLOR);
  EXPECT_FLOAT_EQ(view->getScrollBarWidth(), 12);
  view->setScrollBarWidth(6);
  view->setScrollBarPositionFromCorner(Vec2(5, 9));
  EXPECT_FLOAT_EQ(view->getHorizontalScrollBar()->getWidth(), 6);
  EXPECT_EQ(view->getScrollBarPositionFromCornerForVertical(), Vec2(5, 9));
  EXPECT_EQ(view->getScrollBarPositionFromCornerForHorizontal(), Vec2(5, 9));

  // Without bars the getters return set answers, not the last settings: the width reads 0 although
  // 6 was set above.
  view->setScrollBarEnabled(false);
  EXPECT_EQ(view->getVerticalScrollBar(), nullptr);
  EXPECT_EQ(view->getScrollBarWidth(), 0);
  EXPECT_EQ(view->getScrollBarAutoHideTime(), 0);
  EXPECT_FALSE(view->isScrollBarAutoHideEnabled());
  EXPECT_EQ(view->getScrollBarOpacity(), 255);
  EXPECT_EQ(view->getScrollBarColor(), Color3B::WHITE);
  view->setScrollBarEnabled(true);
  EXPECT_NE(view->getVerticalScrollBar(), nullptr);
  EXPECT_NE(view->getHorizontalScrollBar(), nullptr);
}

TEST_F(ScrollViewBarTest, ItemsOutsideTheViewAreClipped) {
  // An 8 x 8 view at (4, 4) holding a red picture far larger than the target.
  ScrollView* view = makeView(Size(8, 8), Size(8, 16), ScrollView::Direction::VERTICAL);
  // The bars are switched off so that their pixels cannot be mistaken for clipped or unclipped
  // content.
  view->setScrollBarEnabled(false);
  view->setPosition(Vec2(4, 4));
  Sprite* sprite = Sprite::createWithTexture(makeTexture("red", 32, 32, std::vector<Rgba>(32 * 32, kPixRed)));
  sprite->setAnchorPoint(Vec2::ZERO);
  // The container sits 8 below the view's bottom, so the picture spans -4 to 28 in x and -12 to 20
  // in y. It would cover every pixel sampled below, and a black one can only come from clipping.
  sprite->setPosition(Vec2(-8, -8));
  view->addChild(sprite);
  for (auto type : {ui::Layout::ClippingType::STENCIL, ui::Layout::ClippingType::SCISSOR}) {
    SCOPED_TRACE(static_cast<int>(type));
    view->setClippingType(type);
    clearTarget();
    render(view);
    EXPECT_EQ(context.pixel(2, 2), kPixBlack);
    EXPECT_EQ(context.pixel(14, 14), kPixBlack);
    EXPECT_EQ(context.pixel(4, 4), kPixRed);
    // The view covers pixels 4 to 11, so this is its last inside corner, and x 12 below is the
    // first column outside.
    EXPECT_EQ(context.pixel(11, 11), kPixRed);
    EXPECT_EQ(context.pixel(12, 8), kPixBlack);
  }
}

TEST_F(ScrollViewBarTest, ABarDrawsWhereItWasPlaced) {
  // Track 2 to 14 high, 4 wide, 4 from the right edge: the body covers x 10 to 14
  // and y 8 to 14 with the content at the top, half discs above and below.
  ScrollView* view = makeView(Size(16, 16), Size(16, 32), ScrollView::Direction::VERTICAL);
  view->setScrollBarWidth(4);
  view->setScrollBarPositionFromCorner(Vec2(4, 2));
  // Full opacity keeps the background out of the bar's colour. It has to be set before the jump,
  // which is what makes the bar show it.
  view->setScrollBarOpacity(255);
  view->jumpToTop();
  clearTarget();
  render(view);
  const Rgba barColour{52, 65, 87, 255};
  EXPECT_TRUE(near(context.pixel(12, 11), barColour));
  EXPECT_TRUE(near(context.pixel(11, 9), barColour));
  // In the track but under the body: its length is 12 * 16 / 32 = 6, and the half disc below
  // reaches down to about 6. The next two points lie to the left and right of the bar.
  EXPECT_EQ(context.pixel(12, 4), kPixBlack);
  EXPECT_EQ(context.pixel(6, 11), kPixBlack);
  EXPECT_EQ(context.pixel(15, 11), kPixBlack);
}

}  // namespace
}  // namespace gx::test
