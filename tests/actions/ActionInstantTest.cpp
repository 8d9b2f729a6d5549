// Instant actions on nodes: visibility, removal inside a running sequence,
// flips, placing and call-backs with their clone rule.
#include <gtest/gtest.h>

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionProperty.h"
#include "ActionTestSupport.h"
#include "base/AutoreleasePool.h"
#include "scene/Sprite.h"

namespace gx::test {
namespace {

// Runs instant actions on nodes and sprites, alone or inside sequences, and checks what they leave
// behind: visibility, position, parent, flips and call counts. runWhole() takes an action from
// start to stop by hand on the shared node, while the removal tests also use the director's
// manager, because they check which actions it still holds. Reference counts matter in those
// tests, as a node or sequence may die in the middle of an update.
class ActionInstantTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    node = Node::create();
  }
  void runWhole(FiniteTimeAction* action) {
    action->startWithTarget(node);
    action->step(0);
    // The limit of 100 steps, 10 seconds in total, keeps an action that does not finish from
    // hanging the test. An instant action is done after step(0), so the loop does not run for it.
    for (int i = 0; i < 100 && !action->isDone(); ++i) action->step(0.1f);
    action->stop();
  }
  Node* node = nullptr;
};

TEST_F(ActionInstantTest, VisibilityActionsInSequences) {
  node->setVisible(true);
  node->setOpacity(255);
  runWhole(Sequence::create(FadeOut::create(0.2f), Hide::create(), nullptr));
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getOpacity(), 0);
  runWhole(Sequence::create(Hide::create(), Show::create(), nullptr));
  EXPECT_TRUE(node->isVisible());
  // The two toggles cancel out, so a visible node ends visible only if both ran exactly once.
  runWhole(Sequence::create(ToggleVisibility::create(), ToggleVisibility::create(), nullptr));
  EXPECT_TRUE(node->isVisible());
  runWhole(Place::create(Vec2(7, 8)));
  EXPECT_EQ(node->getPosition(), Vec2(7, 8));
}

TEST_F(ActionInstantTest, RemoveSelfWithCleanUpInsideARunningSequence) {
  int deaths = 0;
  struct Mortal : Node {
    explicit Mortal(int* deaths) : deaths(deaths) {}
    ~Mortal() override { ++*deaths; }
    int* deaths;
  };
  Node* parent = Node::create();
  // Clearing the pool below would otherwise free the parent, which the test still reads after the
  // update.
  parent->retain();
  auto* child = new Mortal(&deaths);
  parent->addChild(child);
  // Gives up the reference from new, so the child lives only through its parent and, once an
  // action is added, the manager.
  child->release();
  ActionManager* manager = director()->getActionManager();
  manager->addAction(Sequence::create(DelayTime::create(0), RemoveSelf::create(true), nullptr), child, false);
  PoolManager::getInstance()->getCurrentPool()->clear();  // the manager alone holds the sequence

  // The delay of 0 makes the sequence reach the removal in this first update. The child loses its
  // parent and its actions while its own sequence is being stepped, and must be destroyed exactly
  // once.
  manager->update(0.1f);
  EXPECT_EQ(parent->getChildrenCount(), 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(manager->getNumberOfRunningActions(), 0);
  parent->release();
}

TEST_F(ActionInstantTest, RemoveSelfWithoutCleanUpKeepsTheActions) {
  Node* parent = Node::create();
  parent->addChild(node);
  ActionManager* manager = director()->getActionManager();
  manager->addAction(MoveBy::create(5, Vec2(1, 1)), node, false);
  // The removal is driven by hand, so the only action the manager holds for the node is the move,
  // and it has to outlive the loss of the parent.
  runWhole(RemoveSelf::create(false));
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1);
}

TEST_F(ActionInstantTest, FlipsReachSpritesOnly) {
  Sprite* sprite = Sprite::create();
  ASSERT_NE(sprite, nullptr);
  FlipX* flip = FlipX::create(true);
  flip->startWithTarget(sprite);
  flip->step(0);
  EXPECT_TRUE(sprite->isFlippedX());
  // The reverse of setting the flip to true is setting it to false, not toggling it.
  FlipX* back = flip->reverse();
  back->startWithTarget(sprite);
  back->step(0);
  EXPECT_FALSE(sprite->isFlippedX());
  FlipY* flipY = FlipY::create(true);
  flipY->startWithTarget(sprite);
  flipY->step(0);
  EXPECT_TRUE(sprite->isFlippedY());

  FlipX* plain = FlipX::create(true);
  plain->startWithTarget(node);  // not a sprite: left alone
  plain->step(0);
  EXPECT_TRUE(plain->isDone());
}

class CallCounter : public Ref {
 public:
  void hit() { ++hits; }
  void hitNode(Node* node) { seen = node; }
  int hits = 0;
  Node* seen = nullptr;
};

TEST_F(ActionInstantTest, CallFuncFormsAndTheirClones) {
  auto* counter = new CallCounter();
  int calls = 0;
  CallFunc* both = CallFunc::create([&calls] { ++calls; });
  both->setTargetCallback(counter);
  both->step(0);
  EXPECT_EQ(calls, 1);  // no member callback: the function runs
  CallFunc* copy = both->clone();
  EXPECT_EQ(copy->getTargetCallback(), counter);
  copy->step(0);
  EXPECT_EQ(calls, 1);  // only the member form was kept, and it has no callback

  CallFunc* member = CallFunc::create(counter, GX_CALLFUNC_SELECTOR(CallCounter::hit));
  // Neither copy is started first: this form needs no node. One hit from the clone and one from
  // the reverse make 2.
  member->clone()->step(0);
  member->reverse()->step(0);
  EXPECT_EQ(counter->hits, 2);

  CallFuncN* withNode = CallFuncN::create(counter, GX_CALLFUNCN_SELECTOR(CallCounter::hitNode));
  CallFuncN* nodeCopy = withNode->clone();
  // The callback is handed the node the action was started on, so this start cannot be left out.
  nodeCopy->startWithTarget(node);
  nodeCopy->step(0);
  EXPECT_EQ(counter->seen, node);

  CallFunc* empty = CallFunc::create(nullptr);
  // A null function still gives a usable action, which finishes without calling anything.
  empty->startWithTarget(node);
  empty->step(0);
  EXPECT_TRUE(empty->isDone());
  counter->release();
}

}  // namespace
}  // namespace gx::test
