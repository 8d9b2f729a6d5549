// Layout parameters and the "__ui_layout" component: clones, exclusive modes,
// edge, stretch and percent placement, and widgets routing percentages through it.
#include "ui/LayoutComponent.h"
#include "ui/LayoutParameter.h"
#include "ui/PageView.h"
#include "WidgetFixture.h"

namespace gx::test {
namespace {

using HEdge = ui::LayoutComponent::HorizontalEdge;
using VEdge = ui::LayoutComponent::VerticalEdge;

// Checks layout parameters and the layout component by setting modes, margins and percentages,
// then reading back the numbers the component stores and the geometry its owner ends up with. Most
// component tests start from one small parent and child pair, so the expected values follow from a
// 100 x 100 area. Some setters move or resize the owner at once, while edge and stretch settings
// take effect in refreshLayout, so the order of calls is part of what is tested. The last two
// tests go through a widget and a page view instead of calling the component alone.
class LayoutComponentTest : public WidgetTest {
 protected:
  // A 100 x 100 parent with a 20 x 10 child (anchor centre) carrying a component.
  ui::LayoutComponent* placed(const Vec2& position = Vec2(50, 50)) {
    // At the default position the child's box spans 40..60 across and 45..55 up, because the
    // centre anchor puts half of its size on each side.
    parent = Node::create();
    parent->setContentSize(Size(100, 100));
    child = Node::create();
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setContentSize(Size(20, 10));
    child->setPosition(position);
    parent->addChild(child);
    return ui::LayoutComponent::bindLayoutComponent(child);
  }
  // Both stay null until placed() runs; the page view test fills in parent by itself and leaves
  // child unset.
  Node* parent = nullptr;
  Node* child = nullptr;
};

TEST_F(LayoutComponentTest, ParameterClonesKeepTheirClassValues) {
  auto* linear = ui::LinearLayoutParameter::create();
  linear->setGravity(ui::LinearLayoutParameter::LinearGravity::CENTER_VERTICAL);
  linear->setMargin(ui::Margin(1, 2, 3, 4));
  auto* linearCopy = dynamic_cast<ui::LinearLayoutParameter*>(linear->clone());
  ASSERT_NE(linearCopy, nullptr);
  EXPECT_EQ(linearCopy->getGravity(), ui::LinearLayoutParameter::LinearGravity::CENTER_VERTICAL);
  EXPECT_TRUE(linearCopy->getMargin().equals(ui::Margin(1, 2, 3, 4)));
  EXPECT_EQ(linearCopy->getLayoutType(), ui::LayoutParameter::Type::LINEAR);

  auto* relative = ui::RelativeLayoutParameter::create();
  relative->setAlign(9);
  relative->setRelativeName("me");
  relative->setRelativeToWidgetName("other");
  // Set to true so that the false read from the clone shows the flag was left behind and not just
  // never set.
  relative->setPut(true);
  auto* relativeCopy = dynamic_cast<ui::RelativeLayoutParameter*>(relative->clone());
  ASSERT_NE(relativeCopy, nullptr);
  EXPECT_EQ(relativeCopy->getAlign(), 9);
  EXPECT_EQ(relativeCopy->getRelativeName(), "me");
  EXPECT_EQ(relativeCopy->getRelativeToWidgetName(), "other");
  EXPECT_FALSE(relativeCopy->isPut()) << "working state of a layout pass";

  EXPECT_EQ(ui::LayoutParameter::create()->clone()->getLayoutType(), ui::LayoutParameter::Type::NONE);
  relativeCopy->copyProperties(linear);  // another class gives only its margin
  EXPECT_TRUE(relativeCopy->getMargin().equals(ui::Margin(1, 2, 3, 4)));
  EXPECT_EQ(relativeCopy->getAlign(), 9);
}

TEST_F(LayoutComponentTest, ModesThatExcludeEachOtherAreSwitchedOff) {
  ui::LayoutComponent* c = placed();
  // Percent position and an edge both decide the same coordinate, so the one set last wins. The
  // check runs in both directions, since each setter has to clear the other's mode.
  c->setPositionPercentXEnabled(true);
  c->setHorizontalEdge(HEdge::Left);
  EXPECT_FALSE(c->isPositionPercentXEnabled());
  EXPECT_EQ(c->getHorizontalEdge(), HEdge::Left);
  c->setPositionPercentXEnabled(true);
  EXPECT_EQ(c->getHorizontalEdge(), HEdge::None);

  c->setVerticalEdge(VEdge::Top);
  c->setPositionPercentYEnabled(true);
  EXPECT_EQ(c->getVerticalEdge(), VEdge::None);

  c->setPercentWidthEnabled(true);
  c->setStretchWidthEnabled(true);
  EXPECT_FALSE(c->isPercentWidthEnabled());
  // The combined flag needs both axes. Stretch has just turned percent width off, so enabling the
  // height alone leaves it false until the width is enabled again.
  c->setPercentHeightEnabled(true);
  EXPECT_FALSE(c->getUsingPercentContentSize()) << "only the height is on";
  c->setPercentWidthEnabled(true);
  EXPECT_FALSE(c->isStretchWidthEnabled());
  EXPECT_TRUE(c->getUsingPercentContentSize());
  // Only switching stretch on clears percent height; a setter that cleared it for false as well
  // would fail here.
  c->setStretchHeightEnabled(false);
  EXPECT_TRUE(c->isPercentHeightEnabled()) << "switching off changes nothing else";
}

TEST_F(LayoutComponentTest, RefreshPlacesByEdgeStretchAndPercent) {
  ui::LayoutComponent* c = placed();
  EXPECT_EQ(child->getComponent("__ui_layout"), c);
  EXPECT_EQ(ui::LayoutComponent::bindLayoutComponent(child), c) << "one component per node";

  c->setHorizontalEdge(HEdge::Center);
  c->setStretchWidthEnabled(true);
  // The margins add up to more than the parent: 100 - 30 - 80 = -10, so the width is held at 0.
  // The anchor then adds 0.5 * 0, which leaves x at the left margin, 30.
  c->setLeftMargin(30);
  c->setRightMargin(80);
  c->refreshLayout();
  EXPECT_FLOAT_EQ(child->getContentSize().width, 0);
  EXPECT_FLOAT_EQ(child->getPositionX(), 30);

  c->setHorizontalEdge(HEdge::Right);
  c->setStretchWidthEnabled(false);
  c->setRightMargin(10);
  // The stretch pass left the width at 0, so it is put back before the right edge is tested.
  // Resizing the node directly keeps the margin of 10, and x becomes 100 - (10 + 10) = 80.
  child->setContentSize(Size(20, 10));
  c->refreshLayout();
  EXPECT_FLOAT_EQ(child->getPositionX(), 100 - (10 + 0.5f * 20));

  c->setVerticalEdge(VEdge::Bottom);
  c->setPercentHeightEnabled(true);
  // The height becomes 0.4 * 100 = 40 around y 50, so the bottom margin is measured as 30. A
  // bottom margin set before this call would be overwritten, which is why the 5 is set afterwards.
  c->setPercentHeight(0.4f);
  EXPECT_FLOAT_EQ(child->getContentSize().height, 40) << "the percent setter resizes at once";
  EXPECT_FLOAT_EQ(c->getBottomMargin(), 50 - 20) << "and measures the margins again";
  c->setBottomMargin(5);
  c->refreshLayout();
  EXPECT_FLOAT_EQ(child->getPositionY(), 5 + 0.5f * 40);
}

TEST_F(LayoutComponentTest, PercentOnlyLeavesEdgedAxesAlone) {
  ui::LayoutComponent* c = placed(Vec2(50, 50));
  c->setHorizontalEdge(HEdge::Left);
  // With the edge honoured, a margin of 0 would put x at 0 + 0.5 * 20 = 10, so 50 shows that the
  // refresh left this axis alone. The vertical axis has no edge and moves to 0.25 * 100 = 25.
  c->setLeftMargin(0);
  c->setPercentOnlyEnabled(true);
  c->setStretchHeightEnabled(true);
  c->setPositionPercentYEnabled(true);
  c->setPositionPercentY(0.25f);
  c->refreshLayout();
  EXPECT_FLOAT_EQ(child->getPositionX(), 50) << "an edge other than none does nothing in percent-only mode";
  EXPECT_FLOAT_EQ(child->getPositionY(), 25);
  EXPECT_FLOAT_EQ(child->getContentSize().height, 10) << "stretch is ignored in percent-only mode";
}

TEST_F(LayoutComponentTest, SettersTrackPercentagesAndMargins) {
  ui::LayoutComponent* c = placed();
  // The box now spans 30..50 across and 25..35 up, so the margins are 30 and 100 - 50 on the
  // sides, 25 and 100 - 35 below and above.
  c->setPosition(Vec2(40, 30));
  EXPECT_FLOAT_EQ(c->getPositionPercentX(), 0.4f);
  EXPECT_FLOAT_EQ(c->getPositionPercentY(), 0.3f);
  EXPECT_FLOAT_EQ(c->getLeftMargin(), 30);
  EXPECT_FLOAT_EQ(c->getRightMargin(), 50);
  EXPECT_FLOAT_EQ(c->getBottomMargin(), 25);
  EXPECT_FLOAT_EQ(c->getTopMargin(), 65);
  // Growth is around the anchor at 40,30: half of 50 lies to the left, so the left margin is 40 -
  // 25 = 15.
  c->setSize(Size(50, 20));
  EXPECT_FLOAT_EQ(c->getPercentWidth(), 0.5f);
  EXPECT_FLOAT_EQ(c->getLeftMargin(), 15);

  // Moving the anchor to the lower left corner has to shift the position to that corner, 40 - 25 =
  // 15 and 30 - 10 = 20, or the box would jump.
  c->setAnchorPosition(Vec2(0, 0));
  EXPECT_EQ(child->getPosition(), Vec2(15, 20)) << "the box stays where it was";
}

TEST_F(LayoutComponentTest, WithoutParentNothingIsLaidOut) {
  Node* lone = Node::create();
  lone->setContentSize(Size(20, 10));
  lone->setPosition(Vec2(3, 4));
  ui::LayoutComponent* c = ui::LayoutComponent::bindLayoutComponent(lone);
  // Percentages need a parent size to work from. Without one, setting them and refreshing must
  // leave the node's size and position as they were instead of shrinking it to nothing.
  c->setUsingPercentContentSize(true);
  c->setPercentContentSize(Vec2(0.5f, 0.5f));
  c->setPositionPercentXEnabled(true);
  c->setPositionPercentX(0.5f);
  c->refreshLayout();
  EXPECT_EQ(lone->getContentSize(), Size(20, 10));
  EXPECT_EQ(lone->getPosition(), Vec2(3, 4));
  // Plain positions and sizes need no parent and reach the owner directly, but there is nothing to
  // measure a new percentage against, so the stored 0.5 stays.
  c->setPosition(Vec2(7, 8));
  c->setSize(Size(1, 2));
  EXPECT_EQ(lone->getPosition(), Vec2(7, 8));
  EXPECT_EQ(lone->getContentSize(), Size(1, 2));
  EXPECT_FLOAT_EQ(c->getPercentWidth(), 0.5f) << "only the owner moves";
}

TEST_F(LayoutComponentTest, WidgetRoutesPercentagesThroughTheComponent) {
  Scene* scene = runScene();
  Node* box = Node::create();
  box->setContentSize(Size(200, 100));
  scene->addChild(box);
  std::vector<std::string> log;
  ProbeWidget* w = ProbeWidget::make(&log, Size(10, 10));
  box->addChild(w);
  // Enabling comes before the percentages so that they pass through the component. No refresh is
  // called: 0.5 of 200 x 100 has to give 100 x 50 straight from the setter.
  w->setLayoutComponentEnabled(true);
  w->setSizePercent(Vec2(0.5f, 0.5f));
  EXPECT_EQ(w->getContentSize(), Size(100, 50));
  ASSERT_NE(w->getComponent("__ui_layout"), nullptr);
  EXPECT_EQ(w->getSizePercent(), Vec2(0.5f, 0.5f));
  w->setPositionType(ui::Widget::PositionType::PERCENT);
  // The percentages apply to each axis of the box separately: 0.25 * 200 = 50 and 0.5 * 100 = 50.
  w->setPositionPercent(Vec2(0.25f, 0.5f));
  EXPECT_EQ(w->getPosition(), Vec2(50, 50));
  EXPECT_EQ(w->getPositionPercent(), Vec2(0.25f, 0.5f));
}

// A page view's refresh resizes its pages at once and lays out what they hold; a
// subclass of the page view is laid out as any other node.
TEST_F(LayoutComponentTest, PageViewRefreshLaysOutItsPages) {
  for (bool subclass : {false, true}) {
    SCOPED_TRACE(subclass ? "subclass" : "page view");
    // The subclass adds nothing, so any difference between the two rounds comes from the object's
    // exact class alone.
    struct SubPageView : ui::PageView {};
    ui::PageView* view = nullptr;
    if (subclass) {
      // Built by hand because the inherited create() would return a plain page view. The
      // autorelease leaves the parent's reference to keep it alive.
      auto* sub = new SubPageView();
      sub->init();
      sub->autorelease();
      view = sub;
    } else {
      view = ui::PageView::create();
    }
    parent = Node::create();
    parent->setContentSize(Size(300, 200));
    view->setContentSize(Size(100, 100));
    parent->addChild(view);
    ui::Layout* page = ui::Layout::create();
    view->addPage(page);
    Node* pinned = Node::create();  // 10 from the page's right edge
    pinned->setAnchorPoint(Vec2(1, 0.5f));
    page->addChild(pinned);
    ui::LayoutComponent* pin = ui::LayoutComponent::bindLayoutComponent(pinned);
    pin->setHorizontalEdge(HEdge::Right);
    // Setting the edge and margin does not move the node yet, and the test never refreshes this
    // component itself. Its x can change only through the page view's refresh.
    pin->setRightMargin(10);

    ui::LayoutComponent* stretch = ui::LayoutComponent::bindLayoutComponent(view);
    stretch->setHorizontalEdge(HEdge::Center);
    stretch->setStretchWidthEnabled(true);
    // No margins are set, so the view fills the parent's 300. For the plain page view the page
    // follows, and the pinned node, anchored at its right side, lands at 300 - 10 = 290.
    stretch->refreshLayout();
    EXPECT_FLOAT_EQ(view->getContentSize().width, 300);
    if (subclass) {
      EXPECT_FLOAT_EQ(pinned->getPositionX(), 0) << "its pages wait for its own layout pass";
    } else {
      EXPECT_FLOAT_EQ(page->getContentSize().width, 300);
      EXPECT_FLOAT_EQ(pinned->getPositionX(), 290);
    }
  }
}

}  // namespace
}  // namespace gx::test
