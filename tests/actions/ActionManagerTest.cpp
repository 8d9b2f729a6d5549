// The manager's stepping loop under re-entrant additions and removals, its
// queries and removals, pausing, and dropping targets held only by their entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "actions/ActionProperty.h"

namespace gx::test {
namespace {

// Drives a manager of its own through update() and checks the order in which actions are stepped,
// stopped and released, above all when a callback changes the manager's lists during the loop.
// run() adds recorders that the manager alone keeps alive, so a "gone" line marks the moment it
// lets one go. Recorders call onStep from inside their step, which is where the tests add or
// remove actions. steps() empties the log and keeps just the step, stop and gone lines.
class ActionManagerTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    // A separate manager, so that no action is stepped except through the update() calls the test
    // makes.
    manager = new ActionManager();
  }
  void TearDown() override {
    manager->release();
    ActionTest::TearDown();
  }
  // A recorder only the manager holds once it runs.
  IntervalRecorder* run(const std::string& name, Node* target, float duration = 10) {
    auto* action = new IntervalRecorder(&log, name, duration);
    manager->addAction(action, target, false);
    // Leaves the manager as the only owner. The returned pointer is therefore valid only until the
    // action is removed or finishes, and must not be used after that.
    action->release();
    return action;
  }
  // Takes the whole log, so the start and update lines it filters out are lost as well and the
  // next call covers only what happens afterwards.
  std::vector<std::string> steps() {
    std::vector<std::string> out;
    for (const std::string& line : take()) {
      if (line.find(" step") != std::string::npos || line.find(" stop") != std::string::npos ||
          line.find(" gone") != std::string::npos)
        out.push_back(line);
    }
    return out;
  }

  ActionManager* manager = nullptr;
};

TEST_F(ActionManagerTest, ActionRemovingItselfFinishesItsStepAndIsReleasedUnstopped) {
  Node* node = Node::create();
  IntervalRecorder* a = run("a", node);
  run("b", node);
  // The manager has to keep the action alive until its step returns, since this callback is
  // running inside it. Removal is not completion, so no "a stop" is expected.
  a->onStep = [this, a] { manager->removeAction(a); };
  take();
  manager->update(0.1f);
  EXPECT_EQ(steps(), (std::vector<std::string>{"a step", "a gone", "b step"}));
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1);
}

TEST_F(ActionManagerTest, RemovingAllOfItsOwnTargetDuringItsStep) {
  Node* node = Node::create();
  IntervalRecorder* a = run("a", node);
  run("b", node);
  Node* other = Node::create();
  run("c", other);
  a->onStep = [this, node] { manager->removeAllActionsFromTarget(node); };
  take();
  manager->update(0.1f);
  // b goes with the removal, unstopped; a lives until its step returns.
  EXPECT_EQ(steps(), (std::vector<std::string>{"a step", "b gone", "a gone", "c step"}));
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
  EXPECT_EQ(manager->getNumberOfRunningActions(), 1);
  EXPECT_EQ(node->getReferenceCount(), 1u);  // the entry let the node go
}

TEST_F(ActionManagerTest, RemovingALowerIndexSkipsNothing) {
  Node* node = Node::create();
  IntervalRecorder* a = run("a", node);
  IntervalRecorder* b = run("b", node);
  run("c", node);
  // The flag limits the removal to the first update: the manager was the only owner of a, so the
  // captured pointer is dangling by the second.
  b->onStep = [this, a, once = true]() mutable {
    if (once) manager->removeAction(a);
    once = false;
  };
  take();
  manager->update(0.1f);
  // Removing a moves b and c down by one place while b is being stepped. If the loop did not
  // adjust its position, it would pass over c in this update.
  EXPECT_EQ(steps(), (std::vector<std::string>{"a step", "b step", "a gone", "c step"}));
  manager->update(0.1f);
  EXPECT_EQ(steps(), (std::vector<std::string>{"b step", "c step"}));
}

TEST_F(ActionManagerTest, AdditionsDuringAStepRunByTableOrder) {
  Node* first = Node::create();
  Node* current = Node::create();
  Node* fresh = Node::create();
  run("x", first);
  IntervalRecorder* y = run("y", current);
  bool added = false;
  y->onStep = [&] {
    // Without this guard y would add three more actions at every update, the second one below
    // included.
    if (added) return;
    added = true;
    run("same", current);
    run("later", fresh);
    run("earlier", first);
  };
  take();
  manager->update(0.1f);
  // The entry of x has had its turn, so an action added there waits for the next update. One added
  // to the current node, or to a node whose entry comes after it, still runs in this one.
  EXPECT_EQ(steps(), (std::vector<std::string>{"x step", "y step", "same step", "later step"}));
  manager->update(0.1f);
  EXPECT_EQ(steps(), (std::vector<std::string>{"x step", "earlier step", "y step", "same step", "later step"}));
}

TEST_F(ActionManagerTest, ListGrowingDuringItsTargetsTurnKeepsOrder) {
  Node* node = Node::create();
  IntervalRecorder* a = run("a", node);
  std::vector<IntervalRecorder*> added;
  a->onStep = [&] {
    if (!added.empty()) return;
    // Nine additions make the list grow while the manager is walking it, so the loop must not rely
    // on a length or storage address taken before the step.
    for (int i = 1; i <= 9; ++i) added.push_back(run("b" + std::to_string(i), node));
  };
  std::vector<std::string> all = {"a step"};
  for (int i = 1; i <= 9; ++i) all.push_back("b" + std::to_string(i) + " step");
  take();
  manager->update(0.1f);
  EXPECT_EQ(steps(), all);
  manager->update(0.1f);
  EXPECT_EQ(steps(), all);

  // Takes out the first, middle and last of the nine. No step is in progress, so they are released
  // at once, and the seven left must keep their order.
  for (IntervalRecorder* action : {added[0], added[4], added[8]}) manager->removeAction(action);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 7);
  EXPECT_EQ(steps(), (std::vector<std::string>{"b1 gone", "b5 gone", "b9 gone"}));
  manager->update(0.1f);
  EXPECT_EQ(steps(), (std::vector<std::string>{"a step", "b2 step", "b3 step", "b4 step", "b6 step", "b7 step",
                                               "b8 step"}));
  manager->removeAllActionsFromTarget(node);
  EXPECT_EQ(manager->getNumberOfRunningActions(), 0);
}

TEST_F(ActionManagerTest, TagAndFlagQueriesAndRemovals) {
  Node* node = Node::create();
  Node* elsewhere = Node::create();
  IntervalRecorder* moved = run("moved", node);
  moved->setTag(5);
  moved->setFlags(1);
  // The action still runs in the entry of node, but its original target is now another one. The
  // removals by tag and flags compare the original target and so pass it over, while the lookup by
  // tag does not.
  moved->setOriginalTarget(elsewhere);
  IntervalRecorder* t1 = run("t1", node);
  IntervalRecorder* t2 = run("t2", node);
  t1->setTag(9);
  t2->setTag(9);
  t2->setFlags(6);

  manager->removeActionByTag(5, node);
  manager->removeActionsByFlags(1, node);
  EXPECT_EQ(manager->getActionByTag(5, node), moved);  // found, yet not removed
  EXPECT_EQ(manager->getNumberOfRunningActionsInTargetByTag(node, 9), 2);
  // A mask of 0 shares no bit with any action, so nothing is removed.
  manager->removeActionsByFlags(0, node);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 3);
  // Both t1 and t2 carry tag 9, but this call takes only the first match. t2 stays for the flag
  // test.
  manager->removeActionByTag(9, node);
  EXPECT_EQ(manager->getActionByTag(9, node), t2);
  // One common bit is enough for a match: 6 & 4 is 4, so t2 goes and only moved is left.
  manager->removeActionsByFlags(4, node);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1);
  manager->removeAllActionsByTag(5, node);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1);
}

TEST_F(ActionManagerTest, PausingAndResuming) {
  Node* early = Node::create();
  manager->pauseTarget(early);  // no entry yet: nothing to mark
  run("early", early);
  Node* running = Node::create();
  run("running", running);
  Node* paused = Node::create();
  manager->addAction(interval("paused", 10), paused, true);
  manager->addAction(interval("ignored", 10), running, true);  // the running entry stays running
  take();
  manager->update(0.1f);
  EXPECT_EQ(steps(), (std::vector<std::string>{"early step", "running step", "ignored step"}));

  Vector<Node*> targets = manager->pauseAllRunningActions();
  // The list holds only the nodes this call paused. The one paused earlier is left out, so
  // resuming from the list does not wake it by accident.
  EXPECT_EQ(targets.size(), 2);
  EXPECT_TRUE(targets.contains(early));
  EXPECT_TRUE(targets.contains(running));
  manager->update(0.1f);
  EXPECT_TRUE(steps().empty());
  manager->resumeTargets(targets);
  manager->update(0.1f);
  EXPECT_EQ(steps(), (std::vector<std::string>{"early step", "running step", "ignored step"}));
}

TEST_F(ActionManagerTest, FinishedActionIsStoppedOnceThenLeaves) {
  Node* node = Node::create();
  run("short", node, 0.15f);
  run("long", node, 10);
  take();
  // The first update counts as time zero, so the short action stands at 0, 0.1 and 0.2 seconds. It
  // passes 0.15 in the third update, where it is stopped and released before the long one is
  // stepped.
  manager->update(0.1f);
  manager->update(0.1f);
  manager->update(0.1f);
  EXPECT_EQ(steps(), (std::vector<std::string>{"short step", "long step", "short step", "long step", "short step",
                                               "short stop", "short gone", "long step"}));
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1);
}

TEST_F(ActionManagerTest, NodeHeldOnlyByItsEntryGoesAtTheNextUpdate) {
  int deaths = 0;
  struct Mortal : Node {
    explicit Mortal(int* deaths) : deaths(deaths) {}
    ~Mortal() override { ++*deaths; }
    int* deaths;
  };
  auto* node = new Mortal(&deaths);
  run("a", node);
  manager->pauseTarget(node);
  // Drops the test's reference, so the node now lives only through the manager's entry. It is not
  // destroyed here but when the next update finds that nobody else holds it.
  node->release();
  ASSERT_EQ(deaths, 0);
  take();
  manager->update(0.1f);  // paused entries are checked too
  EXPECT_EQ(deaths, 1);
  // The action leaves with its node: it is neither stepped nor stopped first.
  EXPECT_EQ(steps(), std::vector<std::string>{"a gone"});
  EXPECT_EQ(manager->getNumberOfRunningActions(), 0);
}

// The manager reads the done flag directly for classes leaving isDone() to
// ActionInterval; a class answering on its own is still asked, even when built
// through the same create path and its flag says done.
TEST_F(ActionManagerTest, FinishingFollowsEachClassesOwnIsDone) {
  struct DoneWhenTold : ActionInterval {
    static DoneWhenTold* create() {
      auto* action = new DoneWhenTold();
      // With a duration of 0 the inherited done flag is set by the first step. Only the override
      // keeps the action running, so a manager that trusted the flag would drop it too early.
      return finishActionCreate(action, action->initWithDuration(0));
    }
    bool isDone() const override { return told; }
    bool told = false;
  };
  Node* node = Node::create();
  auto* move = MoveBy::create(0.15f, Vec2(10, 0));
  auto* told = DoneWhenTold::create();
  manager->addAction(move, node, false);
  manager->addAction(told, node, false);
  manager->update(0);
  manager->update(0.1f);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 2);
  // Brings the move to 0.2 seconds, past its 0.15, so it is stopped and its target cleared.
  // Progress is clamped, which is why the node ends at 10 and not beyond.
  manager->update(0.1f);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1);
  EXPECT_EQ(move->getTarget(), nullptr);
  EXPECT_FLOAT_EQ(node->getPosition().x, 10);
  EXPECT_EQ(told->getTarget(), node);
  told->told = true;
  manager->update(0.1f);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
  EXPECT_EQ(told->getTarget(), nullptr);
}

// A finished action whose stop removes it (or all of its target's actions) is let
// go once: nothing it held stays alive.
TEST_F(ActionManagerTest, AStopThatRemovesItsOwnActionLeaksNothing) {
  struct RemovesItselfOnStop : IntervalRecorder {
    RemovesItselfOnStop(std::vector<std::string>* log, ActionManager* manager, bool all)
        : IntervalRecorder(log, all ? "all" : "self", 0.05f), manager_(manager), all_(all) {}
    void stop() override {
      // Uses the original target because stop() clears the current one, and the removal below
      // still has to name the node.
      Node* target = getOriginalTarget();
      IntervalRecorder::stop();
      if (all_) {
        manager_->removeAllActionsFromTarget(target);
      } else {
        // Re-enters the manager while it is finishing this very action, so the removal here and
        // the manager's own must release it only once between them.
        manager_->removeAction(this);
      }
    }
    ActionManager* manager_;
    bool all_;
  };
  for (bool all : {false, true}) {
    log.clear();
    Node* node = Node::create();
    auto* action = new RemovesItselfOnStop(&log, manager, all);
    manager->addAction(action, node, false);
    action->release();
    manager->update(0);
    // The first update starts the clock, and this one passes the 0.05 second duration, so the
    // manager calls stop() from inside its loop.
    manager->update(0.1f);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0);
    ASSERT_FALSE(log.empty());
    // The manager is the only owner, so the log has to end with the release. One reference too
    // many would leave the stop as the last line.
    EXPECT_EQ(log.back(), std::string(all ? "all" : "self") + " gone") << "the action was kept alive";
  }
}

TEST_F(ActionManagerTest, AnActionAlreadyRunningIsNotAddedAgain) {
  Node* one = Node::create();
  Node* two = Node::create();
  IntervalRecorder* a = run("a", one, 0.15f);
  // Tried with another node and then with the same one: both calls are ignored, and the action
  // keeps its first target and its place.
  manager->addAction(a, two, false);
  manager->addAction(a, one, false);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(one), 1);
  EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(two), 0);
  EXPECT_EQ(a->getTarget(), one);
  take();
  for (int i = 0; i < 3; ++i) manager->update(0.1f);
  // One step per update shows that the action is listed once. It stands at 0, 0.1 and 0.2 seconds,
  // so the third update also ends it.
  EXPECT_EQ(steps(), (std::vector<std::string>{"a step", "a step", "a step", "a stop", "a gone"}));
}

}  // namespace
}  // namespace gx::test
