// The UI helper functions: widget-tree searches, UTF-8 cuts, layout refresh of
// children, boxes in screen pixels and cap-inset clamping.
#include "platform/GLView.h"
#include "ui/LayoutComponent.h"
#include "WidgetFixture.h"

namespace gx::test {
namespace {

// The inherited TearDown turns the layout system back on, which matters if a test stops while it
// has it switched off.
class UIHelperTest : public WidgetTest {};

TEST_F(UIHelperTest, SearchesWalkWidgetChildrenOnly) {
  ui::Widget* root = ui::Widget::create();
  ui::Widget* a = ui::Widget::create();
  ui::Widget* deep = ui::Widget::create();
  Node* plain = Node::create();
  ui::Widget* hidden = ui::Widget::create();
  root->addChild(a);
  a->addChild(deep);
  root->addChild(plain);
  // The hidden widget has a tag and a name of its own, so a failed search for it is due to its
  // plain parent and not to a missing match.
  plain->addChild(hidden);
  deep->setTag(5);
  deep->setName("deep");
  deep->setActionTag(9);
  hidden->setTag(6);
  hidden->setName("hidden");
  plain->setTag(7);

  EXPECT_EQ(ui::Helper::seekWidgetByTag(root, 5), deep);
  EXPECT_EQ(ui::Helper::seekWidgetByName(root, "deep"), deep);
  EXPECT_EQ(ui::Helper::seekActionWidgetByActionTag(root, 9), deep);
  EXPECT_EQ(ui::Helper::seekWidgetByTag(root, 6), nullptr) << "below a plain node";
  EXPECT_EQ(ui::Helper::seekWidgetByName(root, "hidden"), nullptr);
  EXPECT_EQ(ui::Helper::seekWidgetByTag(root, 7), nullptr) << "plain nodes never match";
  EXPECT_EQ(ui::Helper::seekWidgetByName(nullptr, "deep"), nullptr);
  // Now the root and the deep widget share tag 5. The search tests a widget before it goes down to
  // its children, so the root wins.
  root->setTag(5);
  EXPECT_EQ(ui::Helper::seekWidgetByTag(root, 5), root) << "the root first";
}

TEST_F(UIHelperTest, Utf8CutsCountCharacters) {
  const std::string text = "a\xC3\xA9z";  // three characters, the middle one two bytes
  struct Case {
    // Signed, so that the table can hold a negative start and a negative length. Both give an
    // empty string.
    long start, length;
    std::string expected;
  };
  // Positions count characters, not bytes: {1, 1} returns the two bytes of the middle character. A
  // length past the end is cut, so {1, 5} gives the last two characters. A start at the end (3) or
  // beyond it (4) gives an empty string.
  const Case cases[] = {
      {0, 1, "a"},  {1, 5, "\xC3\xA9z"}, {1, 1, "\xC3\xA9"}, {3, 1, ""}, {4, 1, ""},
      {-1, 2, ""},  {0, -1, ""},         {0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << ", " << c.length);
    EXPECT_EQ(ui::Helper::getSubStringOfUTF8String(text, c.start, c.length), c.expected);
  }
  // The first byte announces a two-byte character, but "(" cannot be its second byte. The whole
  // result is empty, with no partial text.
  EXPECT_EQ(ui::Helper::getSubStringOfUTF8String("\xC3(", 0, 1), "") << "not UTF-8";
}

TEST_F(UIHelperTest, CapInsetsNarrowerThanTheTextureCollapseToItsMiddle) {
  // Each axis is handled by itself. Width 50 exceeds 20, so x becomes 20 / 2 = 10 with width 1,
  // while y keeps 2 and 10 because 10 fits into 30. The next case does the same for the height: 30
  // / 2 = 15.
  EXPECT_EQ(ui::Helper::restrictCapInsetRect(Rect(2, 2, 50, 10), Size(20, 30)), Rect(10, 2, 1, 10));
  EXPECT_EQ(ui::Helper::restrictCapInsetRect(Rect(2, 2, 5, 40), Size(20, 30)), Rect(2, 15, 5, 1));
  // With a texture of no size the result is an empty rectangle, not one of 1 x 1.
  EXPECT_EQ(ui::Helper::restrictCapInsetRect(Rect(2, 2, 5, 5), Size(0, 0)), Rect(0, 0, 0, 0));
}

TEST_F(UIHelperTest, LayoutRefreshesChildComponentsDownTheTreeWhileActive) {
  Node* root = Node::create();
  root->setContentSize(Size(200, 100));
  Node* child = Node::create();
  Node* grandchild = Node::create();
  root->addChild(child);
  child->addChild(grandchild);
  ui::LayoutComponent* c = ui::LayoutComponent::bindLayoutComponent(child);
  c->setUsingPercentContentSize(true);
  ui::LayoutComponent* g = ui::LayoutComponent::bindLayoutComponent(grandchild);
  g->setUsingPercentContentSize(true);
  g->setPercentContentSize(Vec2(0.5f, 0.5f));  // of a 0 x 0 parent so far
  c->setPercentContentSize(Vec2(0.5f, 0.5f));
  // Back to zero, so that a size seen later must come from a layout run and not from the setters
  // above.
  child->setContentSize(Size::ZERO);

  // While off, doLayout() does nothing and a component's refresh stops at its own node.
  ui::Helper::changeLayoutSystemActiveState(false);
  ui::Helper::doLayout(root);
  EXPECT_EQ(child->getContentSize(), Size::ZERO);
  c->refreshLayout();
  EXPECT_EQ(child->getContentSize(), Size(100, 50)) << "the component itself still lays out";
  EXPECT_EQ(grandchild->getContentSize(), Size::ZERO) << "but not below it";

  ui::Helper::changeLayoutSystemActiveState(true);
  child->setContentSize(Size::ZERO);
  // One call on the root sizes the whole chain from the top: half of 200 x 100 for the child, then
  // half of that for the grandchild.
  ui::Helper::doLayout(root);
  EXPECT_EQ(child->getContentSize(), Size(100, 50));
  EXPECT_EQ(grandchild->getContentSize(), Size(50, 25));
}

TEST_F(UIHelperTest, BoundingBoxInScreenPixelsHasATopLeftOrigin) {
  Scene* scene = runScene();
  view->setFrameSize(960, 640);
  view->setDesignResolutionSize(480, 320, ResolutionPolicy::STRETCH);
  ASSERT_FLOAT_EQ(view->getScaleX(), 2);
  Node* node = Node::create();
  node->setContentSize(Size(40, 20));
  // The node's top edge, 70, decides the screen y, because y is turned over. The expected
  // rectangle works out as x = 480 - 280 = 200, y = 320 + 180 = 500, size 80 x 40.
  node->setPosition(Vec2(100, 50));  // world box 100..140 x 50..70
  scene->addChild(node);
  // Frame centre plus the scaled offset from the window centre; y from the top.
  EXPECT_EQ(ui::Helper::convertBoundingBoxToScreen(node),
            Rect(480 + 2 * (100 - 240), 320 - 2 * (70 - 160), 80, 40));
}

}  // namespace
}  // namespace gx::test
