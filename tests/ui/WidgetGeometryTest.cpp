// Widget flipping, percent sizes and positions, boundaries, layout parameters
// and cloning.
#include "base/ObjectFactory.h"
#include "ui/Layout.h"
#include "ui/LayoutParameter.h"
#include "WidgetFixture.h"

namespace gx::test {
namespace {

// Checks the sizes, positions and scales a widget reports against what its Node base and its
// parent hold. A widget keeps an absolute and a percent form of size and position; while it runs,
// setting one updates the other, and the size or position type decides which form wins when it
// enters a parent or the parent is resized. Most expected values are therefore products or
// quotients with a 200 x 100 parent. The log is passed to probes by pointer and is read only by
// the clone test.
class WidgetGeometryTest : public WidgetTest {
 protected:
  // A running 200 x 100 plain node to put widgets in.
  Node* stagedParent() {
    // The scene already runs when the parent joins it, so a widget added to the parent enters at
    // once and can work out its percentages.
    Scene* scene = runScene();
    Node* parent = Node::create();
    parent->setContentSize(Size(200, 100));
    scene->addChild(parent);
    return parent;
  }
  std::vector<std::string> log;
};

TEST_F(WidgetGeometryTest, FlippingNegatesTheNodeScaleOnly) {
  ui::Widget* w = ui::Widget::create();
  w->setScale(2);
  w->setFlippedX(true);
  EXPECT_FLOAT_EQ(w->Node::getScaleX(), -2);
  EXPECT_FLOAT_EQ(w->getScaleX(), 2);
  w->setScaleX(3);
  EXPECT_FLOAT_EQ(w->Node::getScaleX(), -3);
  // The axes now differ, 3 across and 2 up, and getScale() answers with the x value.
  EXPECT_FLOAT_EQ(w->getScale(), 3);
  w->setFlippedY(true);
  // The y scale still comes from setScale(2), since setScaleX(3) left it alone; flipping makes it
  // -2.
  EXPECT_FLOAT_EQ(w->Node::getScaleY(), -2);
  w->setFlippedX(false);
  EXPECT_FLOAT_EQ(w->Node::getScaleX(), 3);
}

TEST_F(WidgetGeometryTest, SizePercentTakesTheParentSizeOrTheRendererSize) {
  Node* parent = stagedParent();
  ProbeWidget* w = ProbeWidget::make(&log, Size(10, 10));
  parent->addChild(w);
  w->setSizePercent(Vec2(0.5f, 0.5f));
  // Half of the 200 x 100 parent. The custom size follows, so both forms agree.
  EXPECT_EQ(w->getContentSize(), Size(100, 50));
  EXPECT_EQ(w->getCustomSize(), Size(100, 50));

  ProbeWidget* ignoring = ProbeWidget::make(&log, Size(10, 10));
  ignoring->rendererSize = Size(30, 20);
  ignoring->ignoreContentAdaptWithSize(true);
  parent->addChild(ignoring);
  ignoring->setSizePercent(Vec2(0.5f, 0.5f));
  // A widget that adapts to its content shows the renderer's 30 x 20, while the percent result of
  // 100 x 50 is kept only as the custom size.
  EXPECT_EQ(ignoring->getContentSize(), Size(30, 20));
  EXPECT_EQ(ignoring->getCustomSize(), Size(100, 50));

  // Resizing a running widget keeps the percentages in step.
  w->setContentSize(Size(50, 25));
  // Worked back from the parent: 50 / 200 and 25 / 100 both give 0.25.
  EXPECT_EQ(w->getSizePercent(), Vec2(0.25f, 0.25f));

  // The percent size type follows the parent when the widget enters.
  ProbeWidget* percent = ProbeWidget::make(&log, Size(10, 10));
  // All four settings are made before there is a parent to measure against, so they take effect on
  // addChild: 0.1 * 200 = 20 and 0.2 * 100 = 20 for the size, (100, 50) for the position.
  percent->setSizeType(ui::Widget::SizeType::PERCENT);
  percent->setSizePercent(Vec2(0.1f, 0.2f));
  percent->setPositionType(ui::Widget::PositionType::PERCENT);
  percent->setPositionPercent(Vec2(0.5f, 0.5f));
  parent->addChild(percent);
  EXPECT_EQ(percent->getContentSize(), Size(20, 20));
  EXPECT_EQ(percent->getPosition(), Vec2(100, 50));
}

TEST_F(WidgetGeometryTest, RunningWidgetWithoutParentGetsZeroPercentSizes) {
  ProbeWidget* w = ProbeWidget::make(&log, Size(10, 10));
  // Called by hand to make the widget run without a parent; the onExit below balances it. With
  // nothing to take a percentage of, the size becomes zero instead of staying 10 x 10.
  w->onEnter();
  w->setSizePercent(Vec2(0.5f, 0.5f));
  EXPECT_EQ(w->getContentSize(), Size(0, 0));
  w->onExit();
}

TEST_F(WidgetGeometryTest, PositionPercentIsKeptAgainstAWidgetParent) {
  Scene* scene = runScene();
  ProbeWidget* parent = ProbeWidget::make(&log, Size(200, 100));
  scene->addChild(parent);
  ProbeWidget* w = ProbeWidget::make(&log);
  parent->addChild(w);
  w->setPosition(Vec2(50, 25));
  // 50 / 200 and 25 / 100; the next step goes the other way, with 0.5 * 200 and 1 * 100 giving
  // (100, 100).
  EXPECT_EQ(w->getPositionPercent(), Vec2(0.25f, 0.25f));
  w->setPositionPercent(Vec2(0.5f, 1));
  EXPECT_EQ(w->getPosition(), Vec2(100, 100));

  // A resized parent carries its percent-sized children along.
  ProbeWidget* percent = ProbeWidget::make(&log, Size(10, 10));
  percent->setSizeType(ui::Widget::SizeType::PERCENT);
  percent->setSizePercent(Vec2(0.5f, 0.5f));
  parent->addChild(percent);
  EXPECT_EQ(percent->getContentSize(), Size(100, 50));
  parent->setContentSize(Size(400, 200));
  EXPECT_EQ(percent->getContentSize(), Size(200, 100));
  EXPECT_EQ(w->getPosition(), Vec2(100, 100)) << "absolute positions stay";
  // The position stayed at (100, 100) while the parent doubled, so the percentages had to change:
  // 100 / 400 = 0.25 and 100 / 200 = 0.5.
  EXPECT_EQ(w->getPositionPercent(), Vec2(0.25f, 0.5f));
}

TEST_F(WidgetGeometryTest, BoundariesUseTheBoundingBoxOrTheContentSize) {
  ProbeWidget* w = ProbeWidget::make(&log);  // 100 x 40, anchor centre
  w->setPosition(Vec2(200, 100));
  w->setScale(2);
  // Scaled by 2 the box is 200 x 80 around (200, 100), hence 100 to 300 across and 60 to 140 up.
  EXPECT_FLOAT_EQ(w->getLeftBoundary(), 100);
  EXPECT_FLOAT_EQ(w->getRightBoundary(), 300);
  EXPECT_FLOAT_EQ(w->getBottomBoundary(), 60);
  EXPECT_FLOAT_EQ(w->getTopBoundary(), 140);
  // A static switch, so it changes the answer for every widget. The scale now drops out: 100 x 40
  // around the same centre gives 150 to 250 and 80 to 120.
  ui::Widget::setContentSizeInsteadBoundingBox(true);
  EXPECT_FLOAT_EQ(w->getLeftBoundary(), 150);
  EXPECT_FLOAT_EQ(w->getRightBoundary(), 250);
  EXPECT_FLOAT_EQ(w->getBottomBoundary(), 80);
  EXPECT_FLOAT_EQ(w->getTopBoundary(), 120);
}

TEST_F(WidgetGeometryTest, LayoutParameterIsKeptPerLayoutType) {
  ui::Widget* w = ui::Widget::create();
  EXPECT_EQ(w->getLayoutParameter(), nullptr);
  w->setLayoutParameter(nullptr);
  auto* linear = ui::LinearLayoutParameter::create();
  auto* relative = ui::RelativeLayoutParameter::create();
  w->setLayoutParameter(linear);
  w->setLayoutParameter(relative);
  EXPECT_EQ(w->getLayoutParameter(), relative);
  auto* other = ui::LinearLayoutParameter::create();
  w->setLayoutParameter(other);
  EXPECT_EQ(w->getLayoutParameter(), other);
  // One reference is the widget's, the other belongs to the autorelease pool from create(); a
  // higher count would mean the parameter was retained twice.
  EXPECT_EQ(other->getReferenceCount(), 2u);
}

TEST_F(WidgetGeometryTest, CloneCopiesTheListedPropertiesAndChildWidgets) {
  ProbeWidget* model = ProbeWidget::make(&log, Size(60, 30));
  model->setTouchEnabled(true);
  model->setTag(7);
  model->setName("model");
  model->setActionTag(11);
  model->setPosition(Vec2(5, 6));
  model->setAnchorPoint(Vec2(0, 1));
  model->setScaleX(2);
  model->setFlippedX(true);
  model->setRotation(30);
  model->setColor(Color3B(10, 20, 30));
  model->setOpacity(100);
  model->setPropagateTouchEvents(false);
  model->setFocusEnabled(false);
  model->setHitFactor(Vec2(2, 2));
  model->setCallbackName("onTap");
  model->setUnifySizeEnabled(true);
  int generic = 0;
  model->addGenericEventListener([&generic](Ref*, int) { ++generic; });
  auto* margin = ui::LinearLayoutParameter::create();
  margin->setMargin(ui::Margin(1, 2, 3, 4));
  model->setLayoutParameter(margin);
  model->addChild(ui::Widget::create());
  // A plain node next to the widget child, so that the count of 1 below shows which kind is
  // skipped.
  model->addChild(Node::create());

  // The cast shows that clone() builds the model's own class, not a bare Widget.
  auto* copy = dynamic_cast<ProbeWidget*>(model->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isTouchEnabled());
  EXPECT_EQ(copy->getTag(), 7);
  EXPECT_EQ(copy->getName(), "model");
  EXPECT_EQ(copy->getActionTag(), 11);
  EXPECT_EQ(copy->getContentSize(), Size(60, 30));
  EXPECT_EQ(copy->getCustomSize(), Size(60, 30));
  EXPECT_EQ(copy->getPosition(), Vec2(5, 6));
  EXPECT_EQ(copy->getAnchorPoint(), Vec2(0, 1));
  EXPECT_FLOAT_EQ(copy->getScaleX(), 2);
  EXPECT_TRUE(copy->isFlippedX());
  // Guards against flipping twice: copying the node's -2 and then applying the flip would give +2.
  EXPECT_FLOAT_EQ(copy->Node::getScaleX(), -2);
  EXPECT_FLOAT_EQ(copy->getRotation(), 30);
  EXPECT_EQ(copy->getColor(), Color3B(10, 20, 30));
  EXPECT_EQ(copy->getOpacity(), 100);
  EXPECT_FALSE(copy->isPropagateTouchEvents());
  EXPECT_FALSE(copy->isFocusEnabled());
  EXPECT_EQ(copy->getHitFactor(), Vec2(1, 1)) << "the hit factor is not copied";
  EXPECT_EQ(copy->getCallbackName(), "");
  EXPECT_FALSE(copy->isUnifySizeEnabled());
  EXPECT_EQ(copy->getChildrenCount(), 1) << "only widget children are cloned";

  auto* clonedMargin = dynamic_cast<ui::LinearLayoutParameter*>(copy->getLayoutParameter());
  ASSERT_NE(clonedMargin, nullptr);
  // A separate object with equal margins, so a later change to the model's parameter cannot reach
  // the copy.
  EXPECT_NE(clonedMargin, margin);
  EXPECT_TRUE(clonedMargin->getMargin().equals(ui::Margin(1, 2, 3, 4)));

  log.clear();
  copy->onTouchCancelled(nullptr, nullptr);  // the touch callback came along, the generic one did not
  EXPECT_EQ(log, (std::vector<std::string>{"t3"}));
  EXPECT_EQ(generic, 0);
}

TEST_F(WidgetGeometryTest, DirectorStartRegistersWidgetClassesByName) {
  Ref* widget = ObjectFactory::getInstance()->createObject("Widget");
  Ref* layout = ObjectFactory::getInstance()->createObject("Layout");
  // These must stay assertions, since the static_cast below relies on the object being a Widget.
  ASSERT_NE(dynamic_cast<ui::Widget*>(widget), nullptr);
  ASSERT_NE(dynamic_cast<ui::Layout*>(layout), nullptr);
  EXPECT_EQ(static_cast<ui::Widget*>(widget)->getDescription(), "Widget");
}

}  // namespace
}  // namespace gx::test
