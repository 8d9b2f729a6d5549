// Sequences and Spawns from long lists: the left fold nests one pair per entry,
// and starting, updating, stopping, copying and releasing such a tree take the
// steps the nested calls would, in the same order, without a native call per
// level.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionProperty.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"

namespace gx::test {
namespace {

// What a Sequence or Spawn does to its halves, written as the nested calls the
// composites are described by, over a copy of a real tree's shape. Its leaves
// write the lines the recorders write, so both logs can be compared.
class NestedModel {
 public:
  explicit NestedModel(FiniteTimeAction* action, std::vector<std::string>* log)
      : log_(log), duration_(action->getDuration()) {
    if (auto* sequence = dynamic_cast<Sequence*>(action)) {
      kind_ = Kind::kSequence;
      halves_[0] = std::make_unique<NestedModel>(sequence->getAction(0), log);
      halves_[1] = std::make_unique<NestedModel>(sequence->getAction(1), log);
    } else if (auto* spawn = dynamic_cast<Spawn*>(action)) {
      kind_ = Kind::kSpawn;
      halves_[0] = std::make_unique<NestedModel>(spawn->getOne(), log);
      halves_[1] = std::make_unique<NestedModel>(spawn->getTwo(), log);
    } else {
      kind_ = Kind::kLeaf;
      instant_ = dynamic_cast<ActionInstant*>(action) != nullptr;
      if (auto* interval = dynamic_cast<Recorder<ActionInterval>*>(action)) name_ = interval->name();
      if (auto* instant = dynamic_cast<InstantRecorder*>(action)) name_ = instant->name();
    }
  }

  void start() {
    done_ = false;
    if (kind_ == Kind::kLeaf) return note("start");
    if (kind_ == Kind::kSpawn) {
      halves_[0]->start();
      halves_[1]->start();
      return;
    }
    if (duration_ > 1.1920929e-07f) {
      const float first = halves_[0]->duration_;
      split_ = first > 1.1920929e-07f ? first / duration_ : 0;
    }
    last_ = -1;
  }

  void update(float t) {
    if (kind_ == Kind::kLeaf) {
      char text[32];
      snprintf(text, sizeof text, "update %g", t);
      note(text);
      if (instant_) done_ = true;
      return;
    }
    if (kind_ == Kind::kSpawn) {
      halves_[0]->update(t);
      halves_[1]->update(t);
      return;
    }
    int found = 0;
    float progress = 0;
    if (t < split_) {
      progress = split_ != 0 ? t / split_ : 1;
      if (last_ == 1) {
        halves_[1]->update(0);
        halves_[1]->stop();
      }
    } else {
      found = 1;
      progress = split_ == 1 ? 1 : (t - split_) / (1 - split_);
      if (last_ == -1) {
        halves_[0]->start();
        halves_[0]->update(1);
        halves_[0]->stop();
      } else if (last_ == 0) {
        halves_[0]->update(1);
        halves_[0]->stop();
      }
    }
    // Composites driven by their parent's update never set their own done flag.
    if (found == last_ && halves_[found]->done_) return;
    if (found != last_) halves_[found]->start();
    halves_[found]->update(progress);
    last_ = found;
  }

  void stop() {
    if (kind_ == Kind::kLeaf) return note("stop");
    if (kind_ == Kind::kSpawn) {
      halves_[0]->stop();
      halves_[1]->stop();
    } else if (last_ != -1) {
      halves_[last_]->stop();
    }
  }

 private:
  enum class Kind { kLeaf, kSequence, kSpawn };
  void note(const char* what) {
    if (!name_.empty()) log_->push_back(name_ + " " + what);
  }
  std::vector<std::string>* log_;
  float duration_;
  Kind kind_ = Kind::kLeaf;
  std::unique_ptr<NestedModel> halves_[2];
  std::string name_;  // empty for leaves that write nothing (the spawn's padding)
  bool instant_ = false;
  bool done_ = false;
  float split_ = 0;
  int last_ = -1;
};

class ActionLongListTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    target = Node::create();
    target->retain();
  }
  void TearDown() override {
    target->release();
    ActionTest::TearDown();
  }

  // A random tree of Sequences and Spawns over recorded leaves.
  FiniteTimeAction* randomTree(std::mt19937& random, int depth, int& names) {
    const int pick = static_cast<int>(random() % 8);
    if (depth == 0 || pick < 2) {
      const std::string name = "n" + std::to_string(names++);
      if (pick == 0) return instant(name);
      static const float kDurations[] = {0, 0.5f, 1, 2, 3};
      return interval(name, kDurations[random() % 5]);
    }
    FiniteTimeAction* first = randomTree(random, depth - 1, names);
    FiniteTimeAction* second = randomTree(random, depth - 1, names);
    if (pick < 6) return Sequence::createWithTwoActions(first, second);
    return Spawn::createWithTwoActions(first, second);
  }

  Node* target = nullptr;
};

// Random trees (and their reverses and clones), started, updated back and
// forth and stopped: the walk and the nested calls write the same lines.
TEST_F(ActionLongListTest, TheWalkTakesTheNestedCallsStepsInTheirOrder) {
  std::mt19937 random(20240611u);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    int names = 0;
    FiniteTimeAction* tree = randomTree(random, 6, names);
    if (round % 3 == 1) tree = static_cast<FiniteTimeAction*>(tree->reverse());
    if (round % 3 == 2) tree = static_cast<FiniteTimeAction*>(tree->clone());
    ASSERT_NE(tree, nullptr);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) progress.push_back(static_cast<float>(random() % 11) / 10);
    progress.push_back(1);

    std::vector<std::string> expected;
    NestedModel model(tree, &expected);
    take();
    tree->startWithTarget(target);
    model.start();
    for (float t : progress) {
      tree->update(t);
      model.update(t);
    }
    tree->stop();
    model.stop();
    ASSERT_EQ(take(), expected);
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
}

// 100,000 moves from one list (a third of what script test runs), as a
// Sequence and as a Spawn: made, reversed, cloned, run to their end by the
// action manager and released.
TEST_F(ActionLongListTest, ListsOfAHundredThousandActions) {
  constexpr int kCount = 100000;
  std::vector<FiniteTimeAction*> moves;
  moves.reserve(kCount);
  for (int i = 0; i < kCount; ++i) moves.push_back(MoveBy::create(0.001f, Vec2(1, 0)));
  Sequence* sequence = Sequence::create(moves);
  Spawn* spawn = Spawn::create(moves);
  ASSERT_TRUE(sequence && spawn);
  Sequence* reversed = sequence->reverse();
  Sequence* cloned = sequence->clone();
  Spawn* spawnReversed = spawn->reverse();
  Spawn* spawnCloned = spawn->clone();
  ASSERT_TRUE(reversed && cloned && spawnReversed && spawnCloned);
  EXPECT_NEAR(reversed->getDuration(), sequence->getDuration(), kCount * 0.001f / 100);
  EXPECT_NEAR(spawnCloned->getDuration(), 0.001f, 1e-6f);

  // Re-pointing an existing repeat looks through all of it for a loop.
  Repeat* repeat = Repeat::create(DelayTime::create(cloned->getDuration()), 1);
  repeat->setInnerAction(cloned);
  EXPECT_EQ(repeat->getInnerAction(), cloned);

  struct Run {
    FiniteTimeAction* action;
    float x;
  };
  ActionManager* manager = Director::getInstance()->getActionManager();
  for (const Run& run : {Run{sequence, kCount}, Run{reversed, -kCount}, Run{repeat, kCount}, Run{spawn, kCount},
                         Run{spawnReversed, -kCount}}) {
    target->setPosition(0, 0);
    manager->addAction(run.action, target, false);
    // Frames part-way through, then one past the end.
    for (int frame = 0; frame < 4; ++frame) manager->update(0.0001f + 8.0f * frame);
    manager->update(200);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(target), 0);
    EXPECT_NEAR(target->getPositionX(), run.x, 1);
  }
  // Releasing the last holder of each list lets go of every pair in turn.
  PoolManager::getInstance()->getCurrentPool()->clear();
}

// A call inside a long list stops every action of its node while the walk is
// in the middle of the tree, and the action manager lets go of the list: the
// walk still holds it until it ends.
TEST_F(ActionLongListTest, ACallThatStopsTheListEndsTheWalk) {
  constexpr int kCount = 100000;
  ActionManager* manager = Director::getInstance()->getActionManager();
  for (bool spawn : {false, true}) {
    SCOPED_TRACE(spawn);
    std::vector<FiniteTimeAction*> actions;
    for (int i = 0; i < kCount; ++i) actions.push_back(MoveBy::create(0.001f, Vec2(1, 0)));
    Node* node = target;
    actions[kCount / 2] = CallFunc::create([node] { node->stopAllActions(); });
    FiniteTimeAction* list = spawn ? static_cast<FiniteTimeAction*>(Spawn::create(actions)) : Sequence::create(actions);
    manager->addAction(list, target, false);
    PoolManager::getInstance()->getCurrentPool()->clear();  // the manager holds the list alone
    manager->update(0);
    manager->update(1000);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(target), 0);
  }
}

}  // namespace
}  // namespace gx::test
