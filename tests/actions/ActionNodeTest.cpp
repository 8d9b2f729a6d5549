// Actions run through nodes and played by the director's frames.
#include <gtest/gtest.h>

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionProperty.h"
#include "ActionTestSupport.h"
#include "scene/Scene.h"

namespace gx::test {
namespace {

class ActionNodeTest : public ActionTest {};

TEST_F(ActionNodeTest, RunStopPauseAndCleanup) {
  Node* node = Node::create();
  node->onEnter();
  Action* move = node->runAction(MoveBy::create(1, Vec2(10, 0)));
  move->setTag(3);
  EXPECT_EQ(node->getActionByTag(3), move);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  ActionManager* manager = director()->getActionManager();
  manager->update(0);
  node->pause();
  manager->update(0.5f);
  EXPECT_EQ(node->getPosition().x, 0);
  node->resume();
  manager->update(0.5f);
  EXPECT_FLOAT_EQ(node->getPosition().x, 5);
  node->stopActionByTag(3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);

  node->runAction(RotateBy::create(1, 90));
  node->runAction(FadeOut::create(1));
  node->cleanup();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  node->onExit();

  Node* idle = Node::create();  // not running: its actions start paused
  idle->runAction(MoveBy::create(1, Vec2(10, 0)));
  manager->update(0);
  manager->update(0.5f);
  EXPECT_EQ(idle->getPosition().x, 0);
}

TEST_F(ActionNodeTest, SequencePlayedByTheDirectorsFrames) {
  Scene* scene = Scene::create();
  Node* node = Node::create();
  scene->addChild(node);
  director()->runWithScene(scene);
  director()->mainLoop(0);
  bool called = false;
  node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(50, 0)), FadeTo::create(0.5f, 0),
                                   CallFunc::create([&called] { called = true; }), nullptr));
  for (int frame = 0; frame < 12; ++frame) director()->mainLoop(0.1f);
  EXPECT_FLOAT_EQ(node->getPosition().x, 50);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_TRUE(called);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// A node left running an endless action when the director goes: only the
// manager's entry holds it, and it holds the manager.
class ActionTeardownTest : public SceneTest {};

TEST_F(ActionTeardownTest, DirectorTeardownFreesNodesStillRunningActions) {
  struct WatchedNode : Node {
    explicit WatchedNode(bool* gone) : gone_(gone) {}
    ~WatchedNode() override { *gone_ = true; }
    bool* gone_;
  };
  bool gone = false;
  ActionManager* manager = director()->getActionManager();
  manager->retain();  // watched past the director's end
  auto* node = new WatchedNode(&gone);
  node->runAction(RepeatForever::create(MoveBy::create(1, Vec2(10, 0))));
  node->release();  // the manager's entry is the last holder
  ASSERT_FALSE(gone);
  ASSERT_EQ(manager->getNumberOfRunningActions(), 1);

  directorScope.reset();
  EXPECT_TRUE(gone);
  EXPECT_EQ(manager->getNumberOfRunningActions(), 0);
  EXPECT_EQ(manager->getReferenceCount(), 1u);
  manager->release();
}

}  // namespace
}  // namespace gx::test
