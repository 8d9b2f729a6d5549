// Sequences, spawns, repeats, reverse time, targeted actions and the list forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionProperty.h"
#include "ActionTestSupport.h"

namespace gx::test {
namespace {

// Plays composite and wrapping actions directly, for the most part without the action manager, and
// checks the lines their recording leaves write, the node's position or the shape of the built
// tree. play() starts an action on the node made in SetUp() and steps it but does not stop it, so
// a log can end before the outer stop. take() empties the shared log, which lets a test drop the
// lines of its preparation. The last tests count visits and copies of leaves to bound the work
// done on trees that share actions.
class ActionCompositeTest : public ActionTest {
 protected:
  // Starts the action on a fresh node and steps it by each dt.
  void play(Action* action, std::initializer_list<float> dts) {
    action->startWithTarget(target);
    for (float dt : dts) action->step(dt);
  }
  void SetUp() override {
    ActionTest::SetUp();
    target = Node::create();
  }
  Node* target = nullptr;
};

TEST_F(ActionCompositeTest, OneActionSequenceGetsAnExtraAction) {
  IntervalRecorder* a = interval("a", 2);
  Sequence* sequence = Sequence::create(a, nullptr);
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->getDuration(), 2);
  // A sequence is a pair, so a lone action gets an ExtraAction as its second half, which adds no
  // time: the duration stays 2.
  EXPECT_NE(dynamic_cast<ExtraAction*>(sequence->getAction(1)), nullptr);
  EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
  // The null ends the argument list, so the leading one makes the list empty and the action after
  // it is not read.
  EXPECT_EQ(Sequence::create(nullptr, a, nullptr), nullptr);
}

TEST_F(ActionCompositeTest, SequenceOfTwoZeroDurationActionsEndsInOneStep) {
  Sequence* sequence = Sequence::create(interval("a", 0), interval("b", 0), nullptr);
  play(sequence, {0.1f});
  // With no duration the first step already reports progress 1, which lies past the first half.
  // That half is therefore started, updated to 1 and stopped before the second starts. No "b stop"
  // follows because play() leaves the sequence unstopped.
  EXPECT_EQ(take(), (std::vector<std::string>{"a start", "a update 1", "a stop", "b start", "b update 1"}));
}

TEST_F(ActionCompositeTest, InstantAfterAMoveRunsOnceWhenTheMoveEnds) {
  InstantRecorder* last = instant("i");
  Sequence* sequence = Sequence::create(MoveBy::create(1, Vec2(10, 0)), last, nullptr);
  // The move takes the whole duration, so the split between the halves lies at 1 / 1 = 1. Progress
  // 0.5 stays in the move, and the instant action is reached only when progress gets to 1.
  play(sequence, {0, 0.5f});
  EXPECT_TRUE(last->updates.empty());
  sequence->step(0.5f);
  EXPECT_EQ(last->updates, std::vector<float>{1});
  EXPECT_TRUE(sequence->isDone());
  EXPECT_EQ(target->getPosition().x, 10);
}

TEST_F(ActionCompositeTest, SequenceSteppedBackwardsRestartsTheFirst) {
  IntervalRecorder* a = interval("a", 1);
  IntervalRecorder* b = interval("b", 1);
  Sequence* sequence = Sequence::create(a, b, nullptr);
  sequence->startWithTarget(target);
  // The split is at 0.5, so this one update runs the first action whole and takes the second to
  // (0.9 - 0.5) / 0.5 = 0.8. The take() below drops those lines.
  sequence->update(0.9f);
  take();
  sequence->update(0.1f);
  // Going back over the split first rewinds the second action to 0 and stops it, then starts the
  // first again at 0.1 / 0.5 = 0.2.
  EXPECT_EQ(take(), (std::vector<std::string>{"b update 0", "b stop", "a start", "a update 0.2"}));
}

TEST_F(ActionCompositeTest, SpawnPadsTheShorterAction) {
  IntervalRecorder* shortOne = interval("s", 1);
  Spawn* spawn = Spawn::create(shortOne, interval("l", 3), nullptr);
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->getDuration(), 3);
  // Both halves of a spawn must last equally long, so the 1 second action is wrapped in a sequence
  // with a delay of 3 - 1 = 2 seconds. The longer action needs no such wrapper.
  auto* padded = dynamic_cast<Sequence*>(spawn->getOne());
  ASSERT_NE(padded, nullptr);
  EXPECT_EQ(padded->getAction(0), shortOne);
  auto* delay = dynamic_cast<DelayTime*>(padded->getAction(1));
  ASSERT_NE(delay, nullptr);
  EXPECT_EQ(delay->getDuration(), 2);
}

TEST_F(ActionCompositeTest, RepeatCatchesUpInOneLongStep) {
  IntervalRecorder* inner = interval("a", 1);
  Repeat* repeat = Repeat::create(inner, 3);
  play(repeat, {0});
  take();
  // The step runs far past the 3 second total, so progress is clamped to 1 and all three passes
  // must happen inside this one update.
  repeat->step(10);
  std::vector<std::string> lines = take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a update 1"), 3);
  // The very first start was already taken out of the log, so these three follow the three
  // finished passes. The last of them is closed by the final "a stop", which leaves the inner
  // action stopped.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a start"), 3);
  EXPECT_EQ(lines.back(), "a stop");
  EXPECT_TRUE(repeat->isDone());
}

TEST_F(ActionCompositeTest, RepeatZeroTimesIsDoneAtOnce) {
  IntervalRecorder* inner = interval("a", 1);
  Repeat* repeat = Repeat::create(inner, 0);
  repeat->startWithTarget(target);
  EXPECT_TRUE(repeat->isDone());
  repeat->update(0.5f);
  // The inner action sees 0 rather than 0.5, as half of zero repeats is no progress at all.
  EXPECT_EQ(inner->updates, std::vector<float>{0});
}

TEST_F(ActionCompositeTest, RepeatOfAnInstantActionFinishesAtTheFirstUpdate) {
  InstantRecorder* inner = instant("i");
  Repeat* repeat = Repeat::create(inner, 3);
  // The manager drives this one, to show that the repeat is also dropped in the update that runs
  // its three passes. The second update would reveal any further call.
  director()->getActionManager()->addAction(repeat, target, false);
  director()->getActionManager()->update(0.1f);
  EXPECT_EQ(inner->updates, (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActionsInTarget(target), 0);
  director()->getActionManager()->update(0.1f);
  EXPECT_EQ(inner->updates.size(), 3u);
}

TEST_F(ActionCompositeTest, RepeatForeverCarriesTheOvershoot) {
  IntervalRecorder* inner = interval("a", 1);
  RepeatForever* forever = RepeatForever::create(inner);
  play(forever, {0, 1.25f});
  EXPECT_FALSE(forever->isDone());
  // After 1.25 seconds the 1 second action has finished one pass, and the remaining 0.25 is handed
  // to the next pass instead of being lost. Without that, a looping action would fall behind by a
  // little on each pass.
  EXPECT_FLOAT_EQ(inner->getElapsed(), 0.25f);
  EXPECT_FLOAT_EQ(inner->updates.back(), 0.25f);
}

TEST_F(ActionCompositeTest, ReverseTimeRunsItsCloneBackwards) {
  target->setPosition(Vec2(0, 0));
  ReverseTime* reversed = ReverseTime::create(MoveBy::create(1, Vec2(100, 0)));
  ASSERT_NE(reversed, nullptr);
  reversed->startWithTarget(target);
  // Progress t reaches the wrapped move as 1 - t, so 0 puts the node at the move's end, x = 100,
  // and 1 brings it back to the start.
  reversed->update(0);
  EXPECT_FLOAT_EQ(target->getPosition().x, 100);
  reversed->update(1);
  EXPECT_FLOAT_EQ(target->getPosition().x, 0);
}

TEST_F(ActionCompositeTest, NullInnerActionsAreRefused) {
  EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
  EXPECT_EQ(ReverseTime::create(nullptr), nullptr);
  EXPECT_EQ(TargetedAction::create(target, nullptr), nullptr);
  EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
  // The call with a fixed pair takes null as a missing operand and fails, unlike the list form,
  // where null marks the end.
  EXPECT_EQ(Spawn::createWithTwoActions(interval("a", 1), nullptr), nullptr);
}

TEST_F(ActionCompositeTest, TargetedActionDrivesItsForcedTarget) {
  Node* other = Node::create();
  TargetedAction* targeted = TargetedAction::create(other, MoveBy::create(1, Vec2(5, 0)));
  ASSERT_NE(targeted, nullptr);
  targeted->startWithTarget(target);
  targeted->update(1);
  EXPECT_EQ(other->getPosition().x, 5);
  EXPECT_EQ(target->getPosition().x, 0);
  targeted->stop();
  // Unlike a plain action, whose stop clears the target, this one still reports the node it was
  // started on, not the one it was forced to drive.
  EXPECT_EQ(targeted->getTarget(), target);
}

// Wrapping an action around one that already runs the wrapper (itself, or deeper
// down) is refused and leaves the wrapper as it was; stepping it then still ends.
TEST_F(ActionCompositeTest, NoActionIsWrappedAroundItself) {
  MoveBy* move = MoveBy::create(1, Vec2(10, 0));
  Sequence* outer = Sequence::create(move, DelayTime::create(1), nullptr);
  Repeat* repeat = Repeat::create(outer, 2);
  RepeatForever* forever = RepeatForever::create(MoveBy::create(1, Vec2(1, 0)));
  // Made with new because the test calls initWithAction() itself, here and again below.
  // autorelease() passes the reference to the pool, so no release is needed.
  auto* ease = new EaseIn();
  ease->autorelease();
  ASSERT_TRUE(ease->initWithAction(MoveBy::create(1, Vec2(1, 0)), 2));
  Spawn* spawn = Spawn::create(MoveBy::create(1, Vec2(1, 0)), MoveBy::create(1, Vec2(0, 1)), nullptr);
  TargetedAction* targeted = TargetedAction::create(target, MoveBy::create(1, Vec2(1, 0)));
  ReverseTime* reverse = ReverseTime::create(MoveBy::create(1, Vec2(1, 0)));
  ASSERT_TRUE(outer && repeat && forever && spawn && targeted && reverse);

  EXPECT_FALSE(outer->initWithTwoActions(outer, move));
  EXPECT_FALSE(outer->initWithTwoActions(move, repeat));  // repeat runs outer
  EXPECT_FALSE(spawn->initWithTwoActions(spawn, move));
  EXPECT_FALSE(repeat->initWithAction(repeat, 3));
  // The setter returns nothing, so a refusal shows only in the getter still giving the earlier
  // inner action.
  repeat->setInnerAction(repeat);
  EXPECT_EQ(repeat->getInnerAction(), outer);
  EXPECT_FALSE(forever->initWithAction(forever));
  ActionInterval* foreverInner = forever->getInnerAction();
  // The loop is one level down here: the sequence offered as the inner action holds the repeat as
  // its first half, so comparing the two pointers alone would miss it.
  forever->setInnerAction(Sequence::create(forever, DelayTime::create(1), nullptr));
  EXPECT_EQ(forever->getInnerAction(), foreverInner);
  EXPECT_FALSE(ease->initWithAction(ease, 2));
  EXPECT_FALSE(targeted->initWithTarget(target, targeted));
  EXPECT_FALSE(reverse->initWithAction(reverse));

  // The refusals left each action runnable: it steps to its end.
  EXPECT_TRUE(outer->containsAction(move));
  EXPECT_FALSE(move->containsAction(outer));
  // One pass of outer lasts 2 seconds, the 1 second move plus the delay. The 0 starts the clock
  // and the two steps of 2 complete both passes, moving the node by 10 each time.
  play(repeat, {0, 2, 2});
  EXPECT_TRUE(repeat->isDone());
  EXPECT_FLOAT_EQ(target->getPositionX(), 20);
}

// A leaf that counts how often a cycle check looks at it.
class CycleCountingLeaf : public DelayTime {
 public:
  static CycleCountingLeaf* make() {
    auto* leaf = new CycleCountingLeaf();
    leaf->initWithDuration(1);
    leaf->autorelease();
    return leaf;
  }
  CycleCountingLeaf* clone() const override {
    ++copies;
    // The copy is a new leaf with its own counters at zero, so the count stays on the leaf that
    // was copied and tells how often the tree's copying reached it.
    return make();
  }
  CycleCountingLeaf* reverse() const override {
    ++copies;
    return make();
  }
  // Mutable because the check and the copying are const methods, yet have to be counted.
  mutable int visits = 0;
  mutable int copies = 0;

 protected:
  bool containsActionVisited(const Action* action, VisitedActions& visited) const override {
    ++visits;
    return DelayTime::containsActionVisited(action, visited);
  }
};

// a = Sequence(a, a), 40 deep: every level shares the one below twice, so a walk
// of every path would look at the leaf 2^40 times.
TEST_F(ActionCompositeTest, CycleCheckLooksAtEachSharedActionOnce) {
  CycleCountingLeaf* leaf = CycleCountingLeaf::make();
  FiniteTimeAction* chain = leaf;
  for (int depth = 0; depth < 40; ++depth) {
    leaf->visits = 0;
    chain = Sequence::create(chain, chain, nullptr);
    ASSERT_NE(chain, nullptr) << "depth " << depth;
    EXPECT_EQ(leaf->visits, 0) << "depth " << depth;  // a new composite cannot be inside its operands
  }
  leaf->visits = 0;
  EXPECT_TRUE(chain->containsAction(leaf));
  EXPECT_FALSE(chain->containsAction(MoveBy::create(1, Vec2(1, 0))));
  // One visit for each of the two searches above. The search for the unrelated move finds nothing
  // and so cannot stop early, yet it still looks at the leaf once.
  EXPECT_EQ(leaf->visits, 2);

  // A loop closed at the bottom of the shared chain is still found.
  Repeat* repeat = Repeat::create(DelayTime::create(1), 2);
  FiniteTimeAction* wrapped = Sequence::create(repeat, repeat, nullptr);
  for (int depth = 0; depth < 40; ++depth) wrapped = Sequence::create(wrapped, wrapped, nullptr);
  // Both halves at every level lead down to repeat, so accepting this would make it run itself.
  // The setter has to keep the old delay.
  repeat->setInnerAction(wrapped);
  EXPECT_NE(repeat->getInnerAction(), wrapped);
}

// A composite being made skips the cycle check; the list forms fold in one
// pass; a clone or reverse copies each shared action once, so the chain that
// shares each level twice, 40 deep, copies its leaf once.
TEST_F(ActionCompositeTest, CompositesAreMadeAndCopiedInLinearWork) {
  constexpr int kCount = 2000;
  std::vector<CycleCountingLeaf*> leaves;
  for (int i = 0; i < kCount; ++i) leaves.push_back(CycleCountingLeaf::make());
  const std::vector<FiniteTimeAction*> list(leaves.begin(), leaves.end());
  // Reads and resets the counters together, so a call reports only the visits since the one before
  // it.
  auto visits = [&leaves] {
    int total = 0;
    for (CycleCountingLeaf* leaf : leaves) total += std::exchange(leaf->visits, 0);
    return total;
  };
  Sequence* sequence = Sequence::create(list);
  Spawn* spawn = Spawn::create(list);
  ASSERT_TRUE(sequence && spawn);
  // The leaves last 1 second each: end to end they take 2000 seconds, side by side 1.
  EXPECT_EQ(sequence->getDuration(), kCount);
  EXPECT_EQ(spawn->getDuration(), 1);
  EXPECT_EQ(visits(), 0);

  // A left-deep chain made two at a time, then reversed and cloned.
  FiniteTimeAction* chain = leaves[0];
  for (int i = 1; i < kCount; ++i) chain = Sequence::create(chain, leaves[i], nullptr);
  EXPECT_EQ(visits(), 0);
  auto* reversed = static_cast<FiniteTimeAction*>(chain->reverse());
  auto* cloned = static_cast<FiniteTimeAction*>(chain->clone());
  ASSERT_TRUE(reversed && cloned);
  EXPECT_EQ(reversed->getDuration(), kCount);
  EXPECT_EQ(cloned->getDuration(), kCount);
  EXPECT_EQ(visits(), 0);
  int copies = 0;
  for (CycleCountingLeaf* leaf : leaves) copies += std::exchange(leaf->copies, 0);
  // The reverse and the clone each copy 2000 leaves once, 4000 in all. Work that grew with the
  // depth of the chain would show up as a larger count.
  EXPECT_EQ(copies, 2 * kCount);

  // Re-pointing an existing composite still walks what it would hold, once each.
  Repeat* repeat = Repeat::create(DelayTime::create(1), 2);
  repeat->setInnerAction(sequence);
  EXPECT_EQ(repeat->getInnerAction(), sequence);
  // Unlike a newly made composite, this repeat existed before the sequence was offered to it and
  // could be inside it, so the check has to reach all 2000 leaves.
  EXPECT_EQ(visits(), kCount);

  CycleCountingLeaf* leaf = CycleCountingLeaf::make();
  FiniteTimeAction* shared = leaf;
  // Every level refers three times to the one below. The sequence doubles its duration and the
  // spawn pads the shorter branch, so 1 second grows to 2^40 after 40 levels, a power of two that
  // a float holds exactly.
  for (int depth = 0; depth < 40; ++depth) shared = Spawn::create(Sequence::create(shared, shared, nullptr), shared, nullptr);
  auto* sharedClone = static_cast<FiniteTimeAction*>(shared->clone());
  auto* sharedReverse = static_cast<FiniteTimeAction*>(shared->reverse());
  ASSERT_TRUE(sharedClone && sharedReverse);
  // One copy for the clone and one for the reverse, though the leaf can be reached along an
  // enormous number of paths.
  EXPECT_EQ(leaf->copies, 2);
  EXPECT_FLOAT_EQ(sharedClone->getDuration(), std::ldexp(1.0f, 40));
  EXPECT_FLOAT_EQ(sharedReverse->getDuration(), std::ldexp(1.0f, 40));
}

}  // namespace
}  // namespace gx::test
