// Colour and opacity cascade of nodes and protected nodes, and the protected
// node's child lists.
#include <string>
#include <vector>

#include "scene/ProtectedNode.h"
#include "SceneTestSupport.h"

namespace gx::test {
namespace {

// Checks how colour, opacity, camera mask and global Z pass from a node to its children, and how a
// protected node treats its second child list. Values are set on a parent and read back as the
// children's displayed values, which combine the child's own value with the parent's when
// cascading is on. Two node classes that write to a shared log make the draw order visible, and
// the script engine's event list shows the order of entering.
class NodeColorTest : public SceneTest {};

// A list that does not hold exactly three numbers compares unequal, so the indexing stays in
// range.
bool operator==(const Color3B& a, const std::vector<int>& b) {
  return b.size() == 3 && a.r == b[0] && a.g == b[1] && a.b == b[2];
}

TEST_F(NodeColorTest, OpacityCascadesOnlyWhenEnabled) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  child->setOpacity(128);
  // With the cascade off, the parent's 128 does not reach the child.
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 64);  // 128 x 128 / 255 = 64.25, truncated

  // Turning the cascade off undoes its effect on the child, whose own 128 was kept apart from the
  // displayed 64.
  parent->setCascadeOpacityEnabled(false);
  EXPECT_EQ(parent->getDisplayedOpacity(), 128);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeColorTest, ColourCascadesAndItsDisableLeavesTheParent) {
  Node* parent = Node::create();
  parent->setCascadeColorEnabled(true);
  Node* white = Node::create();
  Node* grey = Node::create();
  grey->setColor(Color3B(128, 128, 128));
  parent->addChild(white);
  parent->addChild(grey);
  parent->setColor(Color3B(255, 0, 0));
  EXPECT_TRUE(white->getDisplayedColor() == std::vector<int>({255, 0, 0}));
  // Channel by channel, own times parent over 255: red 128 x 255 / 255 = 128, green and blue 128 x
  // 0 = 0.
  EXPECT_TRUE(grey->getDisplayedColor() == std::vector<int>({128, 0, 0}));

  Node* grandparent = Node::create();
  grandparent->setColor(Color3B(0, 0, 0));
  grandparent->addChild(parent);  // does not cascade: the parent keeps white as its parent colour
  EXPECT_TRUE(parent->getDisplayedColor() == std::vector<int>({255, 0, 0}));

  parent->setCascadeColorEnabled(false);
  EXPECT_TRUE(parent->getDisplayedColor() == std::vector<int>({255, 0, 0}));
  // The grey child is back to its own colour while the parent stays red.
  EXPECT_TRUE(grey->getDisplayedColor() == std::vector<int>({128, 128, 128}));
}

class Drawn : public Node {
 public:
  Drawn(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void draw(Renderer*, const Mat4&, uint32_t) override { log_->push_back(name_); }

 private:
  // Not owned; the log must outlive the node.
  std::vector<std::string>* log_;
  std::string name_;
};

class DrawnProtected : public ProtectedNode {
 public:
  explicit DrawnProtected(std::vector<std::string>* log) : log_(log) {}
  void draw(Renderer*, const Mat4&, uint32_t) override { log_->push_back("owner"); }

 private:
  std::vector<std::string>* log_;
};

TEST_F(NodeColorTest, ProtectedChildrenDrawBetweenTheNormalOnes) {
  std::vector<std::string> drawn;
  // Created with the test's own reference, given back by the release() at the end. The children
  // are autoreleased and held by the owner.
  auto* owner = new DrawnProtected(&drawn);
  auto make = [&](const std::string& name) {
    auto* node = new Drawn(&drawn, name);
    node->autorelease();
    return node;
  };
  // Added against the Z order on purpose, so the expected sequence depends on sorting.
  owner->addChild(make("normal 0"), 0);
  owner->addChild(make("normal -1"), -1);
  owner->addProtectedChild(make("protected 0"), 0);
  owner->addProtectedChild(make("protected -1"), -1, 7);
  // The renderer can be null because both draw overrides ignore it.
  owner->visit(nullptr, Mat4::IDENTITY, 0);
  // Negative Z draws before the owner, zero after it. The protected children sit closer to the
  // owner on both sides.
  EXPECT_EQ(drawn, (std::vector<std::string>{"normal -1", "protected -1", "owner", "protected 0",
                                             "normal 0"}));

  // Clears the normal list alone; the protected children keep their place and their parent.
  owner->removeAllChildren();
  EXPECT_EQ(owner->getChildrenCount(), 0);
  EXPECT_EQ(owner->getProtectedChildren().size(), 2u);
  ASSERT_NE(owner->getProtectedChildByTag(7), nullptr);
  EXPECT_EQ(owner->getProtectedChildByTag(7)->getParent(), owner);
  owner->release();
}

TEST_F(NodeColorTest, ProtectedChildrenGetOpacityColourMaskAndLifeCycle) {
  ProtectedNode* owner = ProtectedNode::create();
  owner->setCameraMask(2);
  Node* normal = Node::create();
  Node* guarded = Node::create();
  owner->addChild(normal);
  owner->addProtectedChild(guarded);
  // The mask set before the child was added is handed over on adding; the change to 4 below shows
  // later masks follow too.
  EXPECT_EQ(guarded->getCameraMask(), 2);
  owner->setCameraMask(4);
  EXPECT_EQ(guarded->getCameraMask(), 4);

  owner->setOpacity(128);  // no cascade: only the protected child follows
  EXPECT_EQ(guarded->getDisplayedOpacity(), 128);
  EXPECT_EQ(normal->getDisplayedOpacity(), 255);
  owner->setColor(Color3B(0, 255, 0));
  EXPECT_TRUE(guarded->getDisplayedColor() == std::vector<int>({0, 255, 0}));
  EXPECT_TRUE(normal->getDisplayedColor() == std::vector<int>({255, 255, 255}));

  owner->setGlobalZOrder(0);  // unchanged, still handed down
  // The child gets a differing value, so that repeating the owner's 0 can be seen to reach it.
  guarded->setGlobalZOrder(5);
  owner->setGlobalZOrder(0);
  EXPECT_EQ(guarded->getGlobalZOrder(), 0);

  // Drops earlier notices, leaving the three enter events to be counted.
  script->events.clear();
  owner->onEnter();
  ASSERT_EQ(script->events.size(), 3u);
  EXPECT_EQ(script->events[0].subject, normal);
  EXPECT_EQ(script->events[1].subject, owner) << "the owner's enter precedes its protected children";
  EXPECT_EQ(script->events[2].subject, guarded);
  EXPECT_TRUE(guarded->isRunning());
  owner->removeProtectedChild(guarded);
  // Removal from a running owner also takes the child out of the running state.
  EXPECT_FALSE(guarded->isRunning());
  EXPECT_TRUE(owner->getProtectedChildren().empty());
  owner->onExit();
}

}  // namespace
}  // namespace gx::test
