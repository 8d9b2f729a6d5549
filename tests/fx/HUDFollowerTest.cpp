// The HUD follower: placement over its target in the space node's coordinates, the
// follow switch, forgetting destroyed nodes, and the forced 2D queue under a 3D camera.
#include <gtest/gtest.h>

#include "fx/HUDFollower.h"
#include "renderer/CustomCommand.h"
#include "renderer/RenderQueue.h"
#include "renderer/Renderer.h"
#include "scene/SceneTestSupport.h"

namespace gx::test {
namespace {

// Visits a follower by hand with a renderer and reads back where the visit put it. The tests move,
// clear or destroy the nodes it refers to between visits and compare the positions before and
// after. The last test gives the follower a child that queues a command, then looks up which
// render queue that command ended in.
class HUDFollowerTest : public SceneTest {};

// Queues one plain 2D command at global z 0 each draw.
class QueueProbe : public Node {
 public:
  static QueueProbe* make() {
    auto* node = new QueueProbe();
    node->autorelease();
    return node;
  }
  void draw(Renderer* renderer, const Mat4&, uint32_t) override {
    command.init(0);
    renderer->addCommand(&command);
  }
  // Held by the node because addCommand gets its address, and the queue is still inspected after
  // draw has returned.
  CustomCommand command;
};

TEST_F(HUDFollowerTest, SitsOnItsTargetInTheSpaceNodeUntilFollowIsOff) {
  Node* root = Node::create();
  Node* world = Node::create();
  world->setPosition(100, 50);
  root->addChild(world);
  Node* target = Node::create();
  target->setPosition(10, 20);
  world->addChild(target);
  Node* space = Node::create();
  space->setPosition(30, 40);
  root->addChild(space);
  HUDFollower* follower = HUDFollower::create();
  space->addChild(follower);
  follower->setTarget(target);
  follower->setSpaceNode(space);

  Renderer renderer;
  // In the world that is 100 + 10 + 10 = 120 and 50 + 20 + 20 = 90; seen from the space node at
  // (30, 40) it becomes (90, 50).
  follower->visit(&renderer, Mat4(), 0);
  // The target's own position taken in its local space: (120, 90) in the world.
  EXPECT_NEAR(follower->getPositionX(), 90, 1e-4);
  EXPECT_NEAR(follower->getPositionY(), 50, 1e-4);

  // Without a space node the world point is used unchanged, even though the follower's parent
  // still sits at (30, 40).
  follower->setSpaceNode(nullptr);
  follower->visit(&renderer, Mat4(), 0);
  EXPECT_NEAR(follower->getPositionX(), 120, 1e-4);
  EXPECT_NEAR(follower->getPositionY(), 90, 1e-4);

  follower->setFollowEnabled(false);
  target->setPosition(0, 0);
  // Following the moved target would give x = 100, so 120 shows that the visit left the position
  // alone.
  follower->visit(&renderer, Mat4(), 0);
  EXPECT_NEAR(follower->getPositionX(), 120, 1e-4);
  renderer.clean();
}

TEST_F(HUDFollowerTest, DestroyedTargetAndSpaceNodeAreForgotten) {
  HUDFollower* follower = HUDFollower::create();
  follower->retain();
  Node* target = Node::create();
  Node* space = Node::create();
  target->retain();
  space->retain();
  target->setPosition(5, 5);
  follower->setTarget(target);
  follower->setSpaceNode(space);
  Renderer renderer;
  follower->visit(&renderer, Mat4(), 0);
  EXPECT_NEAR(follower->getPositionX(), 10, 1e-4);
  // Drops the references the pool holds from create(), so the release() calls below free both
  // nodes, while the follower lives on through its own retain().
  PoolManager::getInstance()->getCurrentPool()->clear();
  target->release();
  space->release();
  follower->visit(&renderer, Mat4(), 0);
  EXPECT_EQ(follower->getTarget(), nullptr);
  EXPECT_EQ(follower->getSpaceNode(), nullptr);
  // Still 5 + 5 from the first visit: losing the target leaves the last position in place.
  EXPECT_NEAR(follower->getPositionX(), 10, 1e-4);
  follower->release();
}

TEST_F(HUDFollowerTest, ForcedQueuePutsSpritesInTheGlobalZeroQueueUnderA3DCamera) {
  testing::FakeCamera* camera = new testing::FakeCamera(2);
  struct Case {
    bool force;
    RenderQueue::QUEUE_GROUP group;
  } cases[] = {{true, RenderQueue::GLOBALZ_ZERO}, {false, RenderQueue::TRANSPARENT_3D}};
  for (const Case& c : cases) {
    HUDFollower* follower = HUDFollower::create();
    QueueProbe* probe = QueueProbe::make();
    follower->addChild(probe);
    follower->setCameraMask(0xFFFF, true);
    follower->setForce2DQueue(c.force);
    Renderer renderer;
    Camera::setVisitingCamera(camera);
    follower->visit(&renderer, Mat4(), 0);
    Camera::setVisitingCamera(nullptr);
    const RenderQueue& queue = renderer.getRenderQueue(0);
    EXPECT_EQ(queue.getSubQueueSize(c.group), 1u) << c.force;
    EXPECT_EQ(Renderer::getCullingCounter(), 0) << "the counter is lowered again";
    renderer.clean();
  }
  camera->release();
}

}  // namespace
}  // namespace gx::test
