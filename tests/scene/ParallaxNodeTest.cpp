// Parallax node: children placed by ratio from the node's absolute position.
#include "base/CArray.h"
#include "scene/ParallaxNode.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

// Checks the rule child = offset + position * ratio - position, where position is the parallax
// node's absolute position and the result is local to that node. The tests set positions, then
// call visit(), because children are placed during a visit and not by the setters. The tests that
// add and remove children read the point array beside the child list, since each child needs
// exactly one point for as long as it is held.
class ParallaxNodeTest : public SceneTest {
 protected:
  void visit(Node* root) { root->visit(nullptr, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY); }
  // Where a child of the parallax node ends up in the root's space.
  static Vec2 placed(const ParallaxNode* parallax, const Node* child) {
    // Adding the two positions is enough only while the parallax node is neither scaled nor
    // rotated and is itself the root of the visit.
    return parallax->getPosition() + child->getPosition();
  }
};

TEST_F(ParallaxNodeTest, ChildrenMoveByTheirRatio) {
  struct Case {
    Vec2 ratio;
    Vec2 expected;  // after the node moved from (0, 0) to (100, 40)
  };
  // With ratio 0.5 and offset (5, 6), a move to (100, 40) gives a root position of 5 + 50 = 55 and
  // 6 + 20 = 26; the child's local x is then -45. Ratio 0 stays put and ratio 1 follows the node
  // fully.
  const Case cases[] = {{{0, 0}, {5, 6}}, {{1, 1}, {105, 46}}, {{0.5f, 0.5f}, {55, 26}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ratio " << c.ratio.x);
    ParallaxNode* parallax = ParallaxNode::create();
    Node* child = Node::create();
    parallax->addChild(child, 0, c.ratio, Vec2(5, 6));
    visit(parallax);
    EXPECT_FLOAT_EQ(placed(parallax, child).x, 5);
    EXPECT_FLOAT_EQ(placed(parallax, child).y, 6);
    parallax->setPosition(100, 40);
    visit(parallax);
    EXPECT_FLOAT_EQ(placed(parallax, child).x, c.expected.x);
    EXPECT_FLOAT_EQ(placed(parallax, child).y, c.expected.y);
  }
}

TEST_F(ParallaxNodeTest, OnlyChildrenWithARatioAreAdded) {
  ParallaxNode* parallax = ParallaxNode::create();
  parallax->addChild(Node::create());
  parallax->addChild(Node::create(), 3);
  parallax->addChild(Node::create(), 3, 7);
  EXPECT_EQ(parallax->getChildrenCount(), 0);
  EXPECT_EQ(parallax->getParallaxArray()->count, 0);

  // A child that already has a parent is refused without leaving a point behind.
  Node* owned = Node::create();
  Node* other = Node::create();
  other->addChild(owned);
  parallax->addChild(owned, 0, Vec2(1, 1), Vec2::ZERO);
  EXPECT_EQ(owned->getParent(), other);
  EXPECT_EQ(parallax->getParallaxArray()->count, 0);
}

TEST_F(ParallaxNodeTest, MovingAnAncestorRepositionsAtTheNextVisit) {
  Node* root = Node::create();
  ParallaxNode* parallax = ParallaxNode::create();
  root->addChild(parallax);
  Node* child = Node::create();
  parallax->addChild(child, 0, Vec2(0.5f, 0), Vec2::ZERO);
  visit(root);
  root->setPosition(40, 10);
  EXPECT_FLOAT_EQ(child->getPositionX(), 0) << "nothing moves before the visit";
  visit(root);
  // The absolute position is (40, 10), so x = 40 * 0.5 - 40 = -20 and y = 10 * 0 - 10 = -10.
  EXPECT_FLOAT_EQ(child->getPositionX(), -20);
  EXPECT_FLOAT_EQ(child->getPositionY(), -10);
}

TEST_F(ParallaxNodeTest, StartingAtMinusOneHundredRepositionsNothing) {
  ParallaxNode* parallax = ParallaxNode::create();
  Node* child = Node::create();
  parallax->addChild(child, 0, Vec2(0.5f, 0.5f), Vec2::ZERO);
  // A fresh node acts as if (-100, -100) had already been handled, so this visit sees no change
  // and the position set by hand below survives.
  parallax->setPosition(-100, -100);
  child->setPosition(1, 2);
  visit(parallax);
  EXPECT_FLOAT_EQ(child->getPositionX(), 1);
  EXPECT_FLOAT_EQ(child->getPositionY(), 2);
  parallax->setPosition(-90, -100);
  visit(parallax);
  // x = -90 * 0.5 + 90 = 45.
  EXPECT_FLOAT_EQ(child->getPositionX(), 45);
}

TEST_F(ParallaxNodeTest, RemovingAChildDropsItsPoint) {
  ParallaxNode* parallax = ParallaxNode::create();
  Node* first = Node::create();
  Node* second = Node::create();
  parallax->addChild(first, 0, Vec2(0, 0), Vec2::ZERO);
  parallax->addChild(second, 0, Vec2(0.5f, 0.5f), Vec2::ZERO);
  parallax->removeChild(first, true);
  ASSERT_EQ(parallax->getParallaxArray()->count, 1);
  auto* point = static_cast<PointObject*>(parallax->getParallaxArray()->items[0]);
  EXPECT_EQ(point->getChild(), second);
  parallax->setPosition(20, 0);
  visit(parallax);
  // The remaining point still drives its own child: 20 * 0.5 - 20 = -10.
  EXPECT_FLOAT_EQ(second->getPositionX(), -10);

  // Leaving through the child's side must drop the point as well.
  second->removeFromParent();
  EXPECT_EQ(parallax->getParallaxArray()->count, 0);
  parallax->addChild(Node::create(), 0, Vec2(1, 1), Vec2::ZERO);
  parallax->removeAllChildrenWithCleanup(true);
  EXPECT_EQ(parallax->getParallaxArray()->count, 0);
  EXPECT_EQ(parallax->getChildrenCount(), 0);
}

}  // namespace
}  // namespace gx::test
