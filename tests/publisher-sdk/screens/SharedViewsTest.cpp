/*
 * Fixes the layout and timing of small shared views: toasts, a label that measures itself, a
 * progress title with moving dots and the loading line of a web page. Time comes from the fake
 * clock, so a removal or a tick is checked just before it is due and again at the exact moment.
 * Expected toast sizes are worked out with the host's own text measurer, which ties them to the
 * layout rule and not to fixed widths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/Timer.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/ui/VXProgressDP.h"
#include "publisher-sdk/ui/VXShowLabel.h"
#include "publisher-sdk/ui/VXWebProgressLayer.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx::test {
namespace {

using kit::Rect;

class SharedViewsTest : public KitTest {};

kit::Label& sharedViewsLabelOf(kit::View& box) {
  // The label must be the box's first subview. A first subview of another type makes the cast
  // throw.
  return dynamic_cast<kit::Label&>(*box.subviews().at(0));
}

TEST_F(SharedViewsTest, ToastsCentreAndWrapAtTheViewWidthLessForty) {
  auto host = add(game(), Rect(0, 0, 300, 400));
  const kit::TextMeasurer& m = ui().measurer();
  const kit::Font bold = kit::Font::bold(16);

  auto shortBox = ZQTMessage::showMessage(std::string("密码错误"), host.get());
  ASSERT_TRUE(shortBox);
  kit::Label& one = sharedViewsLabelOf(*shortBox);
  EXPECT_EQ(one.numberOfLines(), 1);
  const double h = one.height();
  EXPECT_EQ(h, std::ceil(m.lineHeight(bold)));
  // The box is the label plus 10 on each side, centred across and two thirds of the way down the
  // free height. A label 20 high would put its top at (400 - 20 - 20) / 3 * 2 = 240.
  EXPECT_EQ(shortBox->frame(),
            Rect((300 - one.width() - 20) * 0.5, (400 - h - 20) / 3 * 2, one.width() + 20, h + 20));
  EXPECT_EQ(one.frame().origin, (kit::Point{10, 10}));
  EXPECT_EQ(one.textColor(), kit::Color::white());
  EXPECT_EQ(shortBox->layer().cornerRadius, 5);

  const std::string longText = "请输入正确的手机号码，验证码将发送到该号码，请注意查收短信";
  auto longBox = ZQTMessage::showMessage(longText, host.get());
  kit::Label& wrapped = sharedViewsLabelOf(*longBox);
  EXPECT_EQ(wrapped.numberOfLines(), 0);
  // The limit is the host's width of 300 less 40.
  const auto lines = m.wrapLines(longText, 260, bold);
  ASSERT_GT(lines.size(), 1u);
  EXPECT_LE(wrapped.width(), 260);
  // The height is rounded up once for the whole text, not line by line: two lines of 19.2 would
  // give 39, not 40.
  EXPECT_EQ(wrapped.height(), std::ceil(lines.size() * m.lineHeight(bold)));
  // Wrapped at exactly 260: the first line is as long as fits there.
  EXPECT_LE(m.lineWidth(lines[0], bold), 260);
  // One more full-width character would pass the limit, so the line was not broken too early.
  EXPECT_GT(m.lineWidth(lines[0], bold) + kit::FixedAdvanceMeasurer::advance(U'请', bold), 260);

  // No text means no toast: null comes back and nothing is added, which is why the host still has
  // just the two boxes.
  EXPECT_EQ(ZQTMessage::showMessage(std::nullopt, host.get()), nullptr);
  EXPECT_EQ(host->subviews().size(), 2u);
  // An empty string is measured as if it were "无" in the 13 point system font, so its width is not
  // zero.
  EXPECT_EQ(ZQTMessage::getWidthWithText("", 0, 0), m.lineWidth("无", kit::Font::system(13)));
}

TEST_F(SharedViewsTest, EachToastGoesTwoPointThreeSecondsAfterItsOwnStart) {
  auto first = ZQTMessage::showMessage(std::string("一"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->superview(), &game());  // the top window
  clock->advance(0.1);
  auto second = ZQTMessage::showMessage(std::string("二"));
  EXPECT_EQ(first->alpha(), 0);  // the model value; the renderer fades it
  // The clock is now at 2.29, just short of the first toast's end. At 2.30 the first goes, while
  // the second, started at 0.1, stays until 2.40.
  clock->advance(2.19);
  EXPECT_NE(first->superview(), nullptr);
  clock->advance(0.01);
  EXPECT_EQ(first->superview(), nullptr);
  EXPECT_NE(second->superview(), nullptr);
  clock->advance(0.1);
  EXPECT_EQ(second->superview(), nullptr);
  // Neither toast may leave a fade running once it is gone.
  auto specs = ui().animator().activeSpecs();
  EXPECT_TRUE(specs.empty());
}

TEST_F(SharedViewsTest, ShowLabelReportsWholeRowsAndTheRoundedHeight) {
  VXShowLabel label;
  label.setFont(kit::Font::system(17));  // lines of 20.4
  label.setFrame(Rect(12, 30, 200, 100));
  // The text wraps at w, not at the frame's width. At 200 wide, 23 letters would fit on a line and
  // the text would take two rows instead of three.
  label.w = 100;
  label.setText("abcdefghijklmnopqrstuvwxyz");  // 8.5 points a letter: 11 a line, 3 lines
  EXPECT_EQ(label.maxHeight(), 62);               // 61.2 rounded up
  EXPECT_EQ(label.rows(), 3);
  EXPECT_DOUBLE_EQ(label.measuredHeight(), 3 * 20.4);
  // Collapsed to one line.
  EXPECT_DOUBLE_EQ(label.x(), 12);
  EXPECT_DOUBLE_EQ(label.y(), 30);
  EXPECT_DOUBLE_EQ(label.width(), 200);
  EXPECT_DOUBLE_EQ(label.height(), 20.4);
  EXPECT_EQ(label.numberOfLines(), 0);
  // Changing w alone does not measure again.
  label.w = 1000;
  EXPECT_EQ(label.rows(), 3);
  label.setText("abcdefghijklmnopqrstuvwxyz");
  // All 26 letters take 221 points, so they fit on one line of 1000; its 20.4 is rounded up to 21.
  EXPECT_EQ(label.rows(), 1);
  EXPECT_EQ(label.maxHeight(), 21);
}

TEST_F(SharedViewsTest, ProgressTitleDotsCycleUntilDismissed) {
  auto dp = add<VXProgressDP>(game(), Rect(0, 0, 120, 120));
  ASSERT_EQ(dp->layer().sublayers.size(), 1u);
  EXPECT_EQ(dp->replayer()->instanceCount, 9);
  EXPECT_DOUBLE_EQ(dp->replayer()->instanceDelay, 0.07777777645323011);
  EXPECT_EQ(dp->dotLayer()->position, (kit::Point{60, 10}));
  EXPECT_EQ(dp->dotLayer()->scaleX, 0);
  dp->showWithTitle("加载中");
  ASSERT_EQ(dp->dotLayer()->animations.size(), 1u);
  EXPECT_EQ(dp->dotLayer()->animations[0].keyPath, "transform.scale");
  // The first sample is taken before any tick. The tick at 0.2 writes three dots again, then come
  // two at 0.4, one at 0.6 and three once more at 0.8.
  std::vector<std::string> seen{dp->label()->text()};
  for (int i = 0; i < 4; ++i) {
    clock->advance(0.2);
    seen.push_back(dp->label()->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"加载中...", "加载中...", "加载中..", "加载中.", "加载中..."}));
  EXPECT_EQ(dp->label()->y(), 128);
  // Held separately so the label can still be examined after dismiss() has taken it off.
  auto label = dp->label();
  dp->dismiss();
  EXPECT_EQ(dp->timer(), nullptr);
  EXPECT_TRUE(dp->layer().sublayers.empty());
  EXPECT_EQ(label->superview(), nullptr);
  EXPECT_TRUE(dp->dotLayer()->animations.empty());
  const std::string last = label->text();
  // Two seconds would be ten ticks, so unchanged text shows that the timer has really stopped.
  clock->advance(2);
  EXPECT_EQ(label->text(), last);
  // A tag other than 0, 1 or 2 is left alone.
  dp->showWithTitle("x");
  dp->label()->setTag(7);
  clock->advance(0.4);
  EXPECT_EQ(dp->label()->text(), "x...");
  dp->dismiss();
}

TEST_F(SharedViewsTest, TheWebProgressLineWaitsAtNinetySevenAndGoesAfterLoading) {
  auto page = add(game(), Rect(0, 0, 568, 320));
  auto line = VXWebProgressLayer::layerWithFrame(Rect(0, 0, 568, 4));
  line->addToView(*page);
  // The stroke runs along the middle of the layer, at half its height of 4.
  EXPECT_EQ(line->pathEnd, (kit::Point{568, 2}));
  clock->advance(1);
  EXPECT_EQ(line->strokeEnd, 0);  // paused until the load starts
  line->startLoad();
  // Ticks come every 0.03 seconds and first add 0.01, so nothing has moved at 0.029.
  clock->advance(0.029);
  EXPECT_EQ(line->strokeEnd, 0);
  clock->advance(0.001);
  EXPECT_DOUBLE_EQ(line->strokeEnd, 0.01);
  // Another 80 ticks bring the line to about 0.8, and by then the step has dropped to 0.001.
  clock->advance(2.4);
  EXPECT_GT(line->strokeEnd, 0.79);
  EXPECT_EQ(line->plusWidth(), 0.001);
  // A thousand more ticks of 0.001 would run past the end, so the line has to hold by itself. The
  // upper bound below leaves room for one step beyond 0.97.
  clock->advance(30);
  EXPECT_GE(line->strokeEnd, 0.97);
  EXPECT_LT(line->strokeEnd, 0.971 + 1e-9);
  line->finishedLoad();
  // Finishing jumps to the end and drops the timer at once, but the full line stays visible for
  // another 0.25 seconds.
  EXPECT_EQ(line->strokeEnd, 1.0);
  EXPECT_EQ(line->timer(), nullptr);
  clock->advance(0.249);
  EXPECT_TRUE(line->inSuperlayer());
  EXPECT_FALSE(line->hidden);
  clock->advance(0.001);
  EXPECT_TRUE(line->hidden);
  EXPECT_FALSE(line->inSuperlayer());
  EXPECT_TRUE(page->layer().sublayers.empty());
  // A line dropped while loading leaves no timer behind.
  auto other = VXWebProgressLayer::create();
  other->startLoad();
  // A weak pointer, so the test itself does not keep the timer alive when the line goes.
  std::weak_ptr<Timer> timer = other->timer();
  other.reset();
  EXPECT_TRUE(timer.expired() || !timer.lock()->isValid());
  // Runs whatever is still scheduled; a tick left behind would reach a line that no longer exists.
  clock->advance(1);
}

}  // namespace
}  // namespace vx::test
