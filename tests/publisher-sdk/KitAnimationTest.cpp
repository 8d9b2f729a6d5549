/*
 * Checks the kit's animator, the views' revision counters and the activity indicator under a clock
 * that the tests move by hand. An animate call sets the final values on the views at once, and
 * only the running record and the completion wait for the clock. The tests therefore look just
 * before and just at the computed end, with no real waiting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <vector>

#include "KitTestSupport.h"
#include "publisher-sdk/platform/kit/ActivityIndicatorView.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/Label.h"

namespace vx::test {
namespace {

using kit::Point;
using kit::Rect;

TEST_F(KitTest, AnimationsTakeFinalValuesAtOnceAndCompleteAtDelayPlusDuration) {
  auto toast = add(game(), Rect(0, 0, 100, 30));
  std::optional<bool> finished;
  // The duration comes first and the delay second, so this one ends at 2.0 + 0.3 = 2.3 seconds.
  // The checks below look at 2.29 and 2.30.
  kit::animate(2.0, 0.3, [&] { toast->setAlpha(0); }, [&](bool f) { finished = f; });
  EXPECT_EQ(toast->alpha(), 0);
  EXPECT_TRUE(ui().animator().isAnimating(toast.get()));
  clock->advance(2.29);
  EXPECT_FALSE(finished.has_value());
  clock->advance(0.01);
  ASSERT_TRUE(finished.has_value());
  EXPECT_TRUE(*finished);
  EXPECT_FALSE(ui().animator().isAnimating(toast.get()));
  EXPECT_EQ(toast->layer().animationCount, 0);
}

TEST_F(KitTest, NestedAnimationsEachComplete) {
  auto a = add(game(), Rect(0, 0, 10, 10));
  auto b = add(game(), Rect(0, 0, 10, 10));
  std::vector<std::string> done;
  // Both animations start at the same moment: the outer ends at 0.1 and the inner at 0.5, which is
  // 0.4 after the outer. The inner neither waits for the outer nor holds it back.
  kit::animate(0.1, [&] {
    a->setCenter({100, 0});
    kit::animate(0.5, [&] { b->setCenter({0, 100}); }, [&](bool) { done.push_back("inner"); });
  }, [&](bool) { done.push_back("outer"); });
  EXPECT_EQ(a->center(), (Point{100, 0}));
  EXPECT_EQ(b->center(), (Point{0, 100}));
  // The inner block's changes belong to the inner animation only.
  clock->advance(0.1);
  EXPECT_EQ(done, (std::vector<std::string>{"outer"}));
  EXPECT_FALSE(ui().animator().isAnimating(a.get()));
  EXPECT_TRUE(ui().animator().isAnimating(b.get()));
  clock->advance(0.4);
  EXPECT_EQ(done, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(KitTest, ACancelledAnimationCompletesNotFinished) {
  auto panel = add(game(), Rect(0, 320, 568, 200));
  std::vector<bool> results;
  kit::animate(0.1, [&] { panel->setY(120); }, [&](bool f) { results.push_back(f); });
  ui().animator().cancelAnimations(panel.get());
  EXPECT_EQ(panel->y(), 120);  // the model value stays
  EXPECT_EQ(ui().animator().activeCount(), 0u);
  // Moving by zero runs what is due now, so the completion need not have run inside the cancel
  // call itself.
  clock->advance(0);
  EXPECT_EQ(results, (std::vector<bool>{false}));
  // Goes past the original end at 0.1 seconds, where a completion left scheduled would fire a
  // second time.
  clock->advance(1);
  EXPECT_EQ(results, (std::vector<bool>{false}));  // never again
}

TEST_F(KitTest, SpringsCountTheirDurationOnlyAndRecordTheirSpec) {
  auto sheet = add(game(), Rect(0, 0, 10, 10));
  bool done = false;
  // Ends at 0.5 + 0.1 = 0.6 seconds; the damping of 0.7 and the last argument add no time. The
  // checks look at 0.59 and 0.60.
  kit::animateSpring(0.5, 0.1, 0.7, 0.3, [&] { sheet->setLayerScale(1.2, 1.2); }, [&](bool) { done = true; });
  auto specs = ui().animator().activeSpecs();
  ASSERT_EQ(specs.size(), 1u);
  EXPECT_TRUE(specs[0].spring);
  EXPECT_EQ(specs[0].damping, 0.7);
  EXPECT_TRUE(sheet->layer().scaled());
  clock->advance(0.59);
  EXPECT_FALSE(done);
  clock->advance(0.01);
  EXPECT_TRUE(done);
}

TEST_F(KitTest, AnAnimatorGoneWithItsHostRunsNoCompletion) {
  bool called = false;
  auto v = add(game(), Rect(0, 0, 10, 10));
  kit::animate(1.0, [&] { v->setAlpha(0.5); }, [&](bool) { called = true; });
  kit::UiHost::install();  // replaces the screen and its animator
  // Well past the one-second end, so a completion that had survived the old animator would run
  // here.
  clock->advance(2);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

TEST_F(KitTest, RunningAnimationsGiveTheirViewsStartAndFinalValues) {
  // This view is in no window, and the animator tracks it all the same.
  auto view = std::make_shared<kit::View>(kit::Rect(0, 0, 10, 10));
  view->setAlpha(1);
  clock->advance(2.0);
  kit::animate(0.5, 0.25, [&] {
    view->setAlpha(0);
    view->setX(40);
  });
  auto running = kit::UiHost::get().animator().runningAnimations();
  ASSERT_EQ(running.size(), 1u);
  // The start is the moment of the animate call; the delay is kept apart in the spec and not added
  // in.
  EXPECT_EQ(running[0].startNanos, secondsToNanos(2.0));
  EXPECT_EQ(running[0].spec.delay, 0.25);
  // Two changed properties of one view share a single track.
  ASSERT_EQ(running[0].tracks.size(), 1u);
  EXPECT_EQ(running[0].tracks[0].view, view);
  EXPECT_EQ(running[0].tracks[0].from.alpha, 1);
  EXPECT_EQ(running[0].tracks[0].to.alpha, 0);
  // The view is 10 wide, so its centre is at 0 + 5 before the change and at 40 + 5 = 45 after it.
  EXPECT_EQ(running[0].tracks[0].from.center.x, 5);
  EXPECT_EQ(running[0].tracks[0].to.center.x, 45);
  clock->advance(0.75);
  EXPECT_TRUE(kit::UiHost::get().animator().runningAnimations().empty());
}

TEST_F(KitTest, ChangesRenewTheViewsRevisionAndItsAncestorsSubtreeRevision) {
  auto root = std::make_shared<kit::View>();
  auto left = std::make_shared<kit::View>();
  auto right = std::make_shared<kit::Label>();
  root->addSubview(left);
  root->addSubview(right);
  const auto rootBefore = root->subtreeRevision();
  const auto leftBefore = left->subtreeRevision();
  right->setText("new");
  // Comparing one view's revision with another's works only if they draw from one rising sequence.
  // A counter per view would break this check and the equality below.
  EXPECT_GT(right->revision(), rootBefore);
  EXPECT_EQ(root->subtreeRevision(), right->revision());
  EXPECT_EQ(left->subtreeRevision(), leftBefore) << "a sibling's change leaves this subtree";
  const auto afterText = root->subtreeRevision();
  left->layer().cornerRadius = 4;
  EXPECT_GT(root->subtreeRevision(), afterText) << "changing the layer counts";
  const auto afterLayer = root->subtreeRevision();
  right->removeFromSuperview();
  // Removing a subview counts as a change of the parent itself, so its own revision rises and not
  // just that of its subtree.
  EXPECT_GT(root->revision(), afterLayer) << "so do the subviews";
}

TEST_F(KitTest, AnActivityIndicatorTurnsWhileAnimatingAndHidesWhenStopped) {
  auto wheel = add<kit::ActivityIndicatorView>(game(), Rect(0, 0, 100, 100));
  EXPECT_TRUE(wheel->isHidden()) << "stopped at first";
  wheel->startAnimating();
  wheel->startAnimating();  // a second start keeps one turn going
  EXPECT_FALSE(wheel->isHidden());
  // The extra millisecond puts the clock safely past the third step. Had the second start set off
  // another turn, there would be more than three steps.
  clock->advance(kit::ActivityIndicatorView::kStepSeconds * 3 + 0.001);
  EXPECT_EQ(wheel->steps(), 3u);
  // One step turns the wheel by one spoke, so three steps make 3 / kSpokes of a full turn.
  EXPECT_NEAR(wheel->layerRotation(), 2 * M_PI * 3 / kit::ActivityIndicatorView::kSpokes, 1e-9);
  wheel->stopAnimating();
  EXPECT_TRUE(wheel->isHidden());
  clock->advance(1);
  EXPECT_EQ(wheel->steps(), 3u) << "a stopped wheel stands still";

  // Takes effect at once on a wheel that is already stopped.
  wheel->setHidesWhenStopped(false);
  EXPECT_FALSE(wheel->isHidden());
  wheel->startAnimating();
  wheel->stopAnimating();
  EXPECT_FALSE(wheel->isHidden());

  // Let go while turning: the next step finds nothing.
  wheel->startAnimating();
  wheel->removeFromSuperview();
  // Drops the test's own reference while a step is still scheduled; the advance below then runs
  // past that step.
  wheel.reset();
  clock->advance(1);
}

}  // namespace
}  // namespace vx::test
