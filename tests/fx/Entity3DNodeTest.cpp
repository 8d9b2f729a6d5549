// The 2.5D layout nodes: the squashed, smoothly turning entity and its tilted
// matrix, the container's depth from height, and the user-matrix node.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Quaternion.h"
#include "fx/Entity3DNode.h"
#include "fx/TransformNode.h"
#include "scene/SceneTestSupport.h"

namespace gx::test {
namespace {

class Entity3DNodeTest : public SceneTest {};

// Uses a tolerance of 1e-4 because the node and the test reach the matrix by separate float
// arithmetic. The check is non-fatal, so a mismatch reports every element that is off.
void expectMatNear(const Mat4& actual, const Mat4& expected) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], 1e-4) << "element " << i;
}

TEST_F(Entity3DNodeTest, InstantRotationsAreSquashedByTheTilt) {
  // The tangent of the angle shrinks by about 0.574: tan 45 is 1, and 29.86 is the angle whose
  // tangent is 0.574. For 170, tan 10 is 0.1763, times 0.574 gives 0.1012, the tangent of 5.78, so
  // the result is 180 - 5.78 = 174.22. Angles on an axis stay put, and 405 and -315 come out like
  // 45 because whole turns are dropped.
  struct Case {
    float angle, expected;
  } cases[] = {{45, 29.86f}, {135, 150.14f}, {170, 174.22f}, {0, 0}, {90, 90}, {-90, -90},
               {405, 29.86f}, {-315, 29.86f}, {-45, -29.86f}};
  Entity3DNode* node = Entity3DNode::create();
  ASSERT_NE(node, nullptr);
  for (const Case& c : cases) {
    node->setRotation(c.angle, 0);
    EXPECT_NEAR(node->getRotation(), c.expected, 0.01) << c.angle;
    EXPECT_EQ(node->getTurnSpeed(), 0);
  }
}

TEST_F(Entity3DNodeTest, TimedTurnTakesTheShortWayThroughUpdate) {
  Entity3DNode* node = Entity3DNode::create();
  node->setRotation(170, 0);
  ASSERT_NEAR(node->getRotation(), 174.22, 0.01);
  node->setRotation(-170, 1);  // squashed to about 185.78
  // The target -174.22 is the same direction as 185.78, so the node turns 11.56 forward and not
  // 348.44 back. Over one second that is also its speed.
  EXPECT_NEAR(node->getRemainingTurn(), 11.56, 0.01);
  EXPECT_NEAR(node->getTurnSpeed(), 11.56, 0.01);
  node->update(0.5f);
  EXPECT_NEAR(node->getRotation(), 174.22 + 5.78, 0.01);
  node->update(0.4f);
  EXPECT_NEAR(node->getRotation(), 174.22 + 0.9 * 11.56, 0.01);
  // After 0.9 seconds only 1.16 degrees are left, while this step would cover 4.62. The angle ends
  // at 185.78 and is not wrapped back to -174.22.
  node->update(0.4f);  // overshooting step is clipped to what is left
  EXPECT_NEAR(node->getRotation(), 185.78, 0.01);
  EXPECT_EQ(node->getTurnSpeed(), 0);
  EXPECT_EQ(node->getRemainingTurn(), 0);
  node->update(1.f);
  EXPECT_NEAR(node->getRotation(), 185.78, 0.01);
}

TEST_F(Entity3DNodeTest, NegativeTimeTurnsAtOnce) {
  Entity3DNode* node = Entity3DNode::create();
  // A negative time is handled like zero: the squashed angle is set directly and no speed is left
  // for update to apply.
  node->setRotation(45, -2);
  EXPECT_NEAR(node->getRotation(), 29.86, 0.01);
  EXPECT_EQ(node->getTurnSpeed(), 0);
  node->update(1.f);
  EXPECT_NEAR(node->getRotation(), 29.86, 0.01);
}

TEST_F(Entity3DNodeTest, TransformIsTiltTimesTurnAboutY) {
  Entity3DNode* node = Entity3DNode::create();
  node->setPosition(10, 20);
  node->setRotation(30);
  node->setScale(2.f);
  // The tilt is about 35 degrees in radians. The matrix takes 30 as passed to the one-argument
  // setRotation, without the squash of the timed form.
  Quaternion q(Vec3(1, 0, 0), 0.61084723f);
  q.multiply(Quaternion(Vec3(0, 1, 0), 30 * 0.017453292f));
  Mat4 expected;
  Mat4::createTranslation(10, 20, 0, &expected);
  expected.rotate(q);
  expected.scale(2, 2, 2);
  expectMatNear(node->getNodeToParentTransform(), expected);

  node->setRotation(60);  // a change rebuilds the matrix
  Quaternion q2(Vec3(1, 0, 0), 0.61084723f);
  q2.multiply(Quaternion(Vec3(0, 1, 0), 60 * 0.017453292f));
  Mat4 expected2;
  Mat4::createTranslation(10, 20, 0, &expected2);
  expected2.rotate(q2);
  expected2.scale(2, 2, 2);
  expectMatNear(node->getNodeToParentTransform(), expected2);
}

TEST_F(Entity3DNodeTest, ContainerChildrenTakeDepthAndOrderFromHeight) {
  Entity3DContainer* container = Entity3DContainer::create();
  Node* high = Node::create();
  Node* low = Node::create();
  high->setPosition(0, 100);
  low->setPosition(0, 10);
  container->addChild(high);
  container->addChild(low);
  container->sortAllChildren();
  // Depth is about -1.4268 times the height. The draw order is that depth cut to an integer, not
  // rounded: -142.68 gives -142.
  EXPECT_NEAR(high->getPositionZ(), -142.68, 0.01);
  EXPECT_EQ(high->getLocalZOrder(), -142);
  EXPECT_EQ(low->getLocalZOrder(), -14);
  // The higher child is further away and drawn first.
  ASSERT_EQ(container->getChildren().size(), 2u);
  EXPECT_EQ(container->getChildren()[0], high);
  EXPECT_EQ(container->getChildren()[1], low);
}

TEST_F(Entity3DNodeTest, TransformNodePostMultipliesAndRecombines) {
  TransformNode* node = TransformNode::create();
  node->setPosition(5, 0);
  node->translate(Vec3(1, 2, 3));
  node->scale(Vec3(2, 2, 2));
  Vec3 p(1, 1, 1);
  Vec3 out;
  node->getNodeToParentTransform().transformVector(p.x, p.y, p.z, 1, &out);
  // Scale acts first (later call), then the translation, then the node's position.
  EXPECT_NEAR(out.x, 2 + 1 + 5, 1e-5);
  EXPECT_NEAR(out.y, 2 + 2, 1e-5);
  EXPECT_NEAR(out.z, 2 + 3, 1e-5);

  node->setPosition(0, 7);  // a node change recombines with the user matrix
  node->getNodeToParentTransform().transformVector(p.x, p.y, p.z, 1, &out);
  EXPECT_NEAR(out.x, 3, 1e-5);
  EXPECT_NEAR(out.y, 4 + 7, 1e-5);

  // The rotation is multiplied on last, so it acts before the earlier scale and translation.
  node->rotate(Vec3(0, 0, 1), static_cast<float>(M_PI / 2));
  node->getNodeToParentTransform().transformVector(1, 0, 0, 1, &out);
  // (1,0,0) turns to (0,1,0), scaled to (0,2,0), moved by (1,2,3) and (0,7,0).
  EXPECT_NEAR(out.x, 1, 1e-5);
  EXPECT_NEAR(out.y, 2 + 2 + 7, 1e-5);

  // Only the user matrix goes back to identity; the node's own position (0, 7) stays, so (1, 1, 1)
  // lands at y = 8.
  node->reset();
  node->getNodeToParentTransform().transformVector(p.x, p.y, p.z, 1, &out);
  EXPECT_NEAR(out.x, 1, 1e-5);
  EXPECT_NEAR(out.y, 8, 1e-5);
}

}  // namespace
}  // namespace gx::test
