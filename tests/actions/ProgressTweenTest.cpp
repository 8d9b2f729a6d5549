// Progress actions on a progress timer and tweens handed to a delegate.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actions/ProgressTweenActions.h"
#include "ActionTestSupport.h"
#include "scene/ProgressTimer.h"
#include "scene/Sprite.h"

namespace gx::test {
namespace {

// Drives progress actions and value tweens by hand: startWithTarget once, then update with a
// fraction of the duration, and the result is read back from the target. For the tweens the target
// is this node, which keeps each value with its key in the order of the calls. The last test gives
// the actions targets they cannot work on and expects a log line or no effect.
class TweenedNode : public Node, public ActionTweenDelegate {
 public:
  void updateTweenValue(float value, const std::string& key) override { values.emplace_back(value, key); }
  std::vector<std::pair<float, std::string>> values;
};

class ProgressTweenTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    // Only the percentage is read, so a timer around an empty sprite is enough.
    timer = ProgressTimer::create(Sprite::create());
    ASSERT_NE(timer, nullptr);
  }
  ProgressTimer* timer = nullptr;
};

TEST_F(ProgressTweenTest, ProgressToStartsFromTheTimer) {
  // Must come before the start, which takes the timer's value as its beginning: halfway is 40 +
  // (100 - 40) * 0.5 = 70.
  timer->setPercentage(40);
  ProgressTo* to = ProgressTo::create(2, 100);
  to->startWithTarget(timer);
  std::vector<float> seen;
  for (float t : {0.0f, 0.5f, 1.0f}) {
    to->update(t);
    seen.push_back(timer->getPercentage());
  }
  EXPECT_EQ(seen, (std::vector<float>{40, 70, 100}));
  EXPECT_EQ(to->reverse(), nullptr);
  EXPECT_NE(to->clone(), nullptr);
}

TEST_F(ProgressTweenTest, ProgressFromToIsClampedByTheTimer) {
  ProgressFromTo* fromTo = ProgressFromTo::create(1, 0, 150);
  fromTo->startWithTarget(timer);
  fromTo->update(0.5f);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 75);
  // Unclamped, these would be 100, 120 and 150; the timer stops at 100.
  for (float t : {2.0f / 3, 0.8f, 1.0f}) {
    fromTo->update(t);
    EXPECT_EQ(timer->getPercentage(), 100) << t;
  }
  // Runs from 150 down to 0, so the end is 0.
  ProgressFromTo* back = fromTo->reverse();
  back->startWithTarget(timer);
  back->update(1);
  EXPECT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTweenTest, TweenFeedsTheDelegate) {
  auto* target = new TweenedNode();
  target->autorelease();
  ActionTween* tween = ActionTween::create(1, "k", 200, 300);
  tween->startWithTarget(target);
  // 200 + (300 - 200) * 0.25 = 225.
  tween->update(0.25f);
  tween->update(1);
  ASSERT_EQ(target->values.size(), 2u);
  EXPECT_FLOAT_EQ(target->values[0].first, 225);
  EXPECT_EQ(target->values[0].second, "k");
  EXPECT_EQ(target->values[1].first, 300) << "exactly the end value";

  // Emptied so that the indices below count only the reversed run, from 300 to 200.
  target->values.clear();
  ActionTween* back = tween->reverse();
  back->startWithTarget(target);
  for (float t : {0.0f, 0.5f, 1.0f}) back->update(t);
  ASSERT_EQ(target->values.size(), 3u);
  EXPECT_EQ(target->values[0].first, 300);
  EXPECT_FLOAT_EQ(target->values[1].first, 250);
  EXPECT_EQ(target->values[2].first, 200);
}

TEST_F(ProgressTweenTest, OtherTargetsAreLeftAlone) {
  Node* plain = Node::create();
  ::testing::internal::CaptureStdout();
  ProgressTo* to = ProgressTo::create(1, 50);
  to->startWithTarget(plain);
  to->update(0.5f);
  ProgressFromTo* fromTo = ProgressFromTo::create(1, 0, 50);
  fromTo->startWithTarget(plain);
  fromTo->update(0.5f);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ProgressTo::startWithTarget: target is not a ProgressTimer"), std::string::npos);
  EXPECT_NE(out.find("ProgressFromTo::startWithTarget: target is not a ProgressTimer"), std::string::npos);

  ActionTween* tween = ActionTween::create(1, "k", 0, 1);
  tween->startWithTarget(plain);
  tween->update(0.5f);  // no delegate: nothing happens
  // The timer is no tween delegate either, so its percentage stays at 0.
  tween->startWithTarget(timer);
  tween->update(0.5f);
  EXPECT_EQ(timer->getPercentage(), 0);
}

}  // namespace
}  // namespace gx::test
