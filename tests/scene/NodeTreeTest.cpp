// The child list: name searches, ordering, the addChild overloads, camera masks
// handed down, the description and refused adds.
#include <map>
#include <string>
#include <vector>

#include "SceneTestSupport.h"

namespace gx::test {
namespace {

using Names = std::vector<std::string>;

class NodeTreeTest : public SceneTest {
 protected:
  // root: abc(A1) [def(D1), abc(A2) [def(D2)], a(Aa)], xyz(X) [abc(A3)]
  void SetUp() override {
    SceneTest::SetUp();
    root = Node::create();
    Node* a1 = add(root, "abc", "A1");
    add(a1, "def", "D1");
    add(add(a1, "abc", "A2"), "def", "D2");
    add(a1, "a", "Aa");
    add(add(root, "xyz", "X"), "abc", "A3");
  }

  Node* add(Node* parent, const std::string& name, const std::string& label) {
    Node* node = Node::create();
    parent->addChild(node, 0, name);
    labels[node] = label;
    return node;
  }

  Names found(const std::string& pattern, size_t stopAfter = 100) {
    Names out;
    root->enumerateChildren(pattern, [&](Node* node) {
      out.push_back(labels[node]);
      return out.size() >= stopAfter;
    });
    return out;
  }

  Node* root = nullptr;
  std::map<Node*, std::string> labels;
};

TEST_F(NodeTreeTest, EnumerateChildrenPatterns) {
  struct Case {
    std::string pattern;
    Names expected;
  };
  const Case cases[] = {
      {"//abc", {"A1", "A2", "A3"}},  // depth first, a node's own matches before its children's
      {"//def", {"D1", "D2"}},
      {"abc/def", {"D1"}},
      {"abc", {"A1"}},
      {"/..", {}},      // not a parent search
      {"a/..", {"Aa"}},  // searches [[:alnum:]]+/a
      {"[", {}},        // an invalid expression matches nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(found(c.pattern), c.expected);
  }
  EXPECT_EQ(found("//abc", 1), Names{"A1"}) << "a true result stops the walk";
}

TEST_F(NodeTreeTest, SameZKeepsArrivalOrderAndReorderMovesBehind) {
  std::vector<std::string> drawn;
  Node* parent = DrawLog::make(&drawn, "parent");
  Node* first = DrawLog::make(&drawn, "first");
  Node* second = DrawLog::make(&drawn, "second");
  parent->addChild(first);
  parent->addChild(second);
  parent->addChild(DrawLog::make(&drawn, "back", -1));
  parent->addChild(DrawLog::make(&drawn, "front", 1));
  parent->visit(nullptr, Mat4::IDENTITY, 0);
  EXPECT_EQ(drawn, (Names{"back", "parent", "first", "second", "front"}));

  drawn.clear();
  parent->reorderChild(first, 0);
  parent->visit(nullptr, Mat4::IDENTITY, 0);
  EXPECT_EQ(drawn, (Names{"back", "parent", "second", "first", "front"}));

  drawn.clear();
  second->setLocalZOrder(2);  // re-sorts the parent's list at the next visit
  parent->visit(nullptr, Mat4::IDENTITY, 0);
  EXPECT_EQ(drawn, (Names{"back", "parent", "first", "front", "second"}));
}

TEST_F(NodeTreeTest, AddChildOverloadsKeepWhatTheyDoNotSet) {
  Node* parent = Node::create();
  auto child = [](int z, int tag, const std::string& name) {
    Node* node = Node::create();
    node->setLocalZOrder(z);
    node->setTag(tag);
    node->setName(name);
    return node;
  };
  Node* plain = child(3, 7, "plain");
  parent->addChild(plain);
  EXPECT_EQ(plain->getLocalZOrder(), 3);
  EXPECT_EQ(plain->getName(), "plain");
  EXPECT_EQ(plain->getTag(), 7);

  Node* tagged = child(0, 7, "tagged");
  parent->addChild(tagged, 5, 9);
  EXPECT_EQ(tagged->getLocalZOrder(), 5);
  EXPECT_EQ(tagged->getTag(), 9);
  EXPECT_EQ(tagged->getName(), "tagged");

  Node* named = child(0, 7, "old");
  parent->addChild(named, -2, std::string("new"));
  EXPECT_EQ(named->getLocalZOrder(), -2);
  EXPECT_EQ(named->getTag(), 7);
  EXPECT_EQ(parent->getChildByName("new"), named);
  EXPECT_EQ(parent->getChildByTag(9), tagged);
  EXPECT_EQ(parent->getChildByName("old"), nullptr);
}

TEST_F(NodeTreeTest, AddedSubtreeTakesTheParentsCameraMask) {
  Node* parent = Node::create();
  parent->setCameraMask(2);
  Node* child = Node::create();
  Node* grandchild = Node::create();
  child->addChild(grandchild);
  ASSERT_EQ(child->getCameraMask(), 1);
  parent->addChild(child);
  EXPECT_EQ(child->getCameraMask(), 2);
  EXPECT_EQ(grandchild->getCameraMask(), 2);
}

TEST_F(NodeTreeTest, DescriptionAndSceneLookup) {
  Node* node = Node::create();
  node->setTag(5);
  EXPECT_EQ(node->getDescription(), "<Node | Tag = 5");
  EXPECT_EQ(node->getScene(), nullptr);
  Scene* scene = Scene::create();
  EXPECT_EQ(scene->getScene(), nullptr) << "a root scene answers null";
  scene->addChild(node);
  EXPECT_EQ(node->getScene(), scene);
}

TEST_F(NodeTreeTest, RefusedAddsChangeNothing) {
  Node* a1 = root->getChildByName("abc");
  Node* a2 = a1->getChildByName("abc");
  Node* other = Node::create();
  const uint32_t refs = a1->getReferenceCount();
  const Node::Children rootChildren = root->getChildren();
  const Node::Children a2Children = a2->getChildren();

  other->addChild(a1);        // already has a parent
  a2->addChild(root, 0, 1);   // its own ancestor: a cycle
  a2->addChild(a2);           // itself
  EXPECT_EQ(a1->getParent(), root);
  EXPECT_EQ(root->getParent(), nullptr);
  EXPECT_EQ(a2->getParent(), a1);
  EXPECT_EQ(root->getChildren(), rootChildren);
  EXPECT_EQ(a2->getChildren(), a2Children);
  EXPECT_EQ(other->getChildrenCount(), 0);
  EXPECT_EQ(a1->getReferenceCount(), refs);
  EXPECT_EQ(found("//abc"), (Names{"A1", "A2", "A3"})) << "the walk still ends";
}

TEST_F(NodeTreeTest, RemovalExitsAndCleansUp) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child, 0, 4);
  parent->onEnter();
  parent->onEnterTransitionDidFinish();
  script->events.clear();
  const uint32_t refs = child->getReferenceCount();
  parent->removeChildByTag(4, true);
  std::vector<int> codes;
  for (const auto& e : script->events) codes.push_back(e.code);
  EXPECT_EQ(codes, (std::vector<int>{3, 1, 4}));  // exit-transition, exit, cleanup
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_FALSE(child->isRunning());
  EXPECT_EQ(child->getReferenceCount(), refs - 1);
  parent->onExit();
}

// setParent with a node that does not hold the child: the pointer is kept while
// that parent lives and cleared when it goes; a loop is refused.
TEST_F(NodeTreeTest, SetParentOutsideTheChildListNeverDangles) {
  Scene* scene = Scene::create();
  Node* gone = Node::create();       // the parent that goes away
  Node* stays = Node::create();      // a parent that outlives the others
  Node* loose = Node::create();      // pointed at gone, held by nobody
  Node* held = Node::create();       // held by stays, pointed at gone
  Node* shortLived = Node::create(); // pointed at stays, ends first
  for (Node* n : {static_cast<Node*>(scene), gone, stays, loose, held, shortLived}) n->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();  // only the references above remain

  scene->addChild(gone);
  stays->addChild(held);
  loose->setParent(gone);
  held->setParent(gone);
  shortLived->setParent(stays);
  EXPECT_EQ(loose->getParent(), gone);
  EXPECT_EQ(loose->getScene(), scene);
  EXPECT_EQ(gone->getChildrenCount(), 0) << "setParent adds nothing to the child list";
  shortLived->release();  // ends while its parent lives on

  scene->removeChild(gone);
  gone->release();
  EXPECT_EQ(loose->getParent(), nullptr);
  EXPECT_EQ(loose->getScene(), nullptr);
  loose->removeFromParent();  // nothing to leave
  EXPECT_EQ(held->getParent(), nullptr);
  EXPECT_EQ(stays->getChildrenCount(), 1) << "the holder keeps its child";

  // A child pointed away from its holder keeps the new parent when the holder ends.
  held->setParent(loose);
  stays->release();
  EXPECT_EQ(held->getParent(), loose);
  held->setParent(nullptr);

  // A parent below the node, or the node itself, would make a loop: refused.
  Node* a = Node::create();
  Node* b = Node::create();
  a->addChild(b);
  a->setParent(b);
  b->setParent(b);
  ASSERT_EQ(a->getParent(), nullptr);
  ASSERT_EQ(b->getParent(), a);
  EXPECT_EQ(b->getScene(), nullptr);

  for (Node* n : {static_cast<Node*>(scene), loose, held}) n->release();
}

}  // namespace
}  // namespace gx::test
