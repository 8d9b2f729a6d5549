// Progress of interval and instant actions, description and clone contract.
#include <gtest/gtest.h>

#include "actions/ActionProperty.h"
#include "ActionTestSupport.h"

namespace gx::test {
namespace {

// Steps recording actions by hand, with no action manager, and compares the progress values they
// received with the expected lists. Every run begins with startWithTarget(), and for an interval
// action the first step after it counts as time zero, so the step lists hold one more entry than
// the duration needs.
class ActionBaseTest : public ActionTest {};

TEST_F(ActionBaseTest, IntervalProgressFromSteps) {
  struct Case {
    const char* name;
    float duration;
    std::vector<float> steps;
    std::vector<float> expected;
    std::vector<bool> done;
  };
  // Five steps of 0.5 over 2 seconds give 0, 0.25, 0.5, 0.75 and 1, because the first dt is not
  // counted. A zero duration reports 1 at once, a negative one reports 0, and both are done after
  // that step. A dt of 7.3 on a 1 second action is clamped to 1.
  const Case cases[] = {
      {"duration 2 by 0.5", 2, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 0.25f, 0.5f, 0.75f, 1}, {false, false, false, false, true}},
      {"duration 0", 0, {0.5f}, {1}, {true}},
      {"negative duration", -1, {0.5f}, {0}, {true}},
      {"dt past the end", 1, {0.1f, 7.3f}, {0, 1}, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntervalRecorder* action = interval("a", c.duration);
    Node* node = Node::create();
    action->startWithTarget(node);
    EXPECT_FALSE(action->isDone());
    for (size_t i = 0; i < c.steps.size(); ++i) {
      action->step(c.steps[i]);
      EXPECT_EQ(action->isDone(), c.done[i]) << "step " << i;
    }
    EXPECT_EQ(action->updates, c.expected);
  }
}

TEST_F(ActionBaseTest, RestartRunsFromZeroAndStopKeepsOriginalTarget) {
  IntervalRecorder* action = interval("a", 1);
  Node* node = Node::create();
  action->startWithTarget(node);
  action->step(0);
  action->step(2);
  ASSERT_TRUE(action->isDone());
  action->stop();
  EXPECT_EQ(action->getTarget(), nullptr);
  EXPECT_EQ(action->getOriginalTarget(), node);
  action->startWithTarget(node);
  EXPECT_FALSE(action->isDone());
  action->step(0.5f);
  // This is the second step of the new run, so it reports 0.5, and nothing is carried over from
  // the run that ended at 1.
  action->step(0.5f);
  EXPECT_EQ(action->updates, (std::vector<float>{0, 1, 0, 0.5f}));
}

TEST_F(ActionBaseTest, InstantIsDoneOnlyAfterItsStep) {
  InstantRecorder* action = instant("i");
  action->startWithTarget(Node::create());
  EXPECT_FALSE(action->isDone());
  action->step(0.25f);
  EXPECT_TRUE(action->isDone());
  EXPECT_EQ(action->updates, std::vector<float>{1});
}

TEST_F(ActionBaseTest, DescriptionAndCloneDropTagAndFlags) {
  MoveBy* action = MoveBy::create(2, Vec2(3, 4));
  action->setTag(7);
  action->setFlags(5);
  EXPECT_EQ(action->getDescription(), "<Action | Tag = 7");
  MoveBy* copy = action->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getTag(), -1);
  EXPECT_EQ(copy->getFlags(), 0u);
  EXPECT_EQ(copy->getDuration(), 2);
  Clonable* asClonable = action;
  EXPECT_NE(dynamic_cast<MoveBy*>(asClonable->clone()), nullptr);
}

}  // namespace
}  // namespace gx::test
