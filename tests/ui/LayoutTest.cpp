// The layout container: backgrounds and their renderers, layout runs, auto
// size, cloning, the three managers and the boxes.
#include <cmath>

#include "../scene/PixelTestSupport.h"
#include "scene/LayerColor.h"
#include "ui/Box.h"
#include "ui/Layout.h"
#include "ui/LayoutParameter.h"
#include "ui/Scale9Sprite.h"

namespace gx::test {
namespace {

using ui::Layout;
using ui::LayoutParameter;
using ui::LinearLayoutParameter;
using ui::Margin;
using ui::RelativeLayoutParameter;
using ui::Widget;

// Content adaptation is switched off first, so the widget keeps w by h. With the default centre
// anchor its edges lie half its size to either side of its position.
Widget* sizedWidget(float w, float h, const Vec2& anchor = Vec2(0.5f, 0.5f)) {
  Widget* widget = Widget::create();
  widget->ignoreContentAdaptWithSize(false);
  widget->setContentSize(Size(w, h));
  widget->setAnchorPoint(anchor);
  return widget;
}

class LayoutTest : public PixelTest {
 protected:
  // The content-size switch is static and so shared by all widgets. It is put back here too, so
  // that a test that stops early cannot leave it on for the next one.
  void TearDown() override {
    Widget::setContentSizeInsteadBoundingBox(false);
    PixelTest::TearDown();
  }
};

TEST_F(LayoutTest, BackGroundImageRenderers) {
  writePNG("bg.png", 40, 20, kPixRed);
  Layout* layout = Layout::create();
  layout->setContentSize(Size(100, 60));
  layout->setBackGroundImage("bg.png");
  layout->setBackGroundImage("");
  EXPECT_EQ(layout->getRenderFile().file, "bg.png") << "an empty name changes nothing";
  ui::Scale9Sprite* image = layout->getBackGroundImageRenderer();
  ASSERT_NE(image, nullptr);
  // The image is at order -1 and the colour renderers, in the next test, at -2, so the image is
  // drawn over the colour and both lie behind ordinary children at order 0.
  EXPECT_EQ(image->getLocalZOrder(), -1);
  EXPECT_EQ(image->getTag(), -1);
  EXPECT_EQ(image->getContentSize(), Size(40, 20));
  EXPECT_EQ(image->getPosition(), Vec2(50, 30));
  EXPECT_EQ(layout->getBackGroundImageTextureSize(), Size(40, 20));
  EXPECT_TRUE(layout->getChildren().empty()) << "renderers are protected children";

  // The checks go on using the pointer fetched above, so the layout has to slice the renderer it
  // has rather than build a new one. From here the image takes the layout's size, where before it
  // kept the texture's 40 x 20.
  layout->setBackGroundImageScale9Enabled(true);
  EXPECT_EQ(image->getRenderingType(), ui::Scale9Sprite::RenderingType::SLICE);
  EXPECT_EQ(image->getContentSize(), Size(100, 60));
  layout->setContentSize(Size(200, 80));
  EXPECT_EQ(image->getContentSize(), Size(200, 80));
  EXPECT_EQ(image->getPosition(), Vec2(100, 40));

  const ui::RenderResource file = layout->getRenderFile();
  EXPECT_EQ(file.type, 0);
  EXPECT_EQ(file.plist, "");
  layout->removeBackGroundImage();
  EXPECT_EQ(layout->getBackGroundImageRenderer(), nullptr);
  EXPECT_EQ(layout->getRenderFile().file, "");
  EXPECT_EQ(layout->getBackGroundImageTextureSize(), Size::ZERO);

  // Scale-nine before any image: an empty renderer that a later load slices.
  Layout* early = Layout::create();
  early->setContentSize(Size(30, 30));
  early->setBackGroundImageScale9Enabled(true);
  ui::Scale9Sprite* empty = early->getBackGroundImageRenderer();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(early->getRenderFile().file, "");
  early->setBackGroundImage("bg.png");
  EXPECT_EQ(early->getBackGroundImageRenderer(), empty);
  EXPECT_EQ(empty->getRenderingType(), ui::Scale9Sprite::RenderingType::SLICE);
  EXPECT_EQ(empty->getContentSize(), Size(30, 30));
}

TEST_F(LayoutTest, ColourTypesSwapRenderersCarryingTheStoredValues) {
  Layout* layout = Layout::create();
  layout->setContentSize(Size(50, 40));
  const Color3B solid(10, 20, 30), start(200, 0, 0), end(0, 0, 200);
  // The values are given before this test picks a type, so renderers made later must read them
  // from the layout. The two overloads store separate colours: the solid renderer still gets (10,
  // 20, 30) although the gradient pair was set after it.
  layout->setBackGroundColor(solid);
  layout->setBackGroundColor(start, end);
  layout->setBackGroundColorOpacity(128);
  layout->setBackGroundColorVector(Vec2(1, 0));
  layout->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
  LayerColor* colour = layout->getColorRenderer();
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->getLocalZOrder(), -2);
  EXPECT_EQ(colour->getTag(), -1);
  EXPECT_EQ(colour->getColor(), solid);
  EXPECT_EQ(colour->getOpacity(), 128);

  // The extra reference keeps the solid renderer alive after the layout drops it, so that its
  // parent can still be read below. The release further down balances it.
  colour->retain();
  layout->setBackGroundColorType(Layout::BackGroundColorType::GRADIENT);
  EXPECT_EQ(layout->getColorRenderer(), nullptr);
  EXPECT_EQ(colour->getParent(), nullptr) << "the solid renderer is removed";
  colour->release();
  LayerGradient* gradient = layout->getGradientRenderer();
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(gradient->getStartColor(), start);
  EXPECT_EQ(gradient->getEndColor(), end);
  EXPECT_EQ(gradient->getOpacity(), 128);
  EXPECT_EQ(gradient->getVector(), Vec2(1, 0));
  EXPECT_EQ(gradient->getLocalZOrder(), -2);
  EXPECT_EQ(gradient->getContentSize(), Size(50, 40));
  layout->setContentSize(Size(70, 10));
  EXPECT_EQ(gradient->getContentSize(), Size(70, 10));

  layout->setBackGroundColorType(Layout::BackGroundColorType::NONE);
  EXPECT_EQ(layout->getGradientRenderer(), nullptr);
  EXPECT_TRUE(layout->getProtectedChildren().empty());
}

TEST_F(LayoutTest, LayoutRunsOnlyWhenDirtyAndAutoSizeAddsMargins) {
  Layout* layout = Layout::create();
  layout->setLayoutType(Layout::Type::HORIZONTAL);
  layout->setContentSize(Size(300, 100));
  layout->doLayout();
  EXPECT_FALSE(layout->isLayoutDirty());
  Widget* a = sizedWidget(10, 5);
  Widget* b = sizedWidget(20, 8);
  layout->addChild(a);
  EXPECT_TRUE(layout->isLayoutDirty());
  layout->addChild(b);
  // Adding a child to a horizontal layout gives it a linear parameter. The margins are set through
  // it, so a missing one has to stop the test here.
  ASSERT_NE(dynamic_cast<LinearLayoutParameter*>(a->getLayoutParameter()), nullptr);
  a->getLayoutParameter()->setMargin(Margin(1, 3, 2, 4));
  b->getLayoutParameter()->setMargin(Margin(1, 0, 2, 0));

  layout->setAutoSize(true);
  EXPECT_TRUE(layout->getAotoSize());
  EXPECT_EQ(layout->getAutoLayoutSize(), Size(34, 12));
  // The visit runs the pending layout. Setting the content size during that run marks the layout
  // dirty again, so the flag has to be cleared after the run, or the next visit would lay out once
  // more.
  layout->visit(director->getRenderer(), Mat4::IDENTITY, 0);
  EXPECT_FALSE(layout->isLayoutDirty()) << "cleared even though the auto size set it again";
  EXPECT_EQ(layout->getContentSize(), Size(34, 12));
  // A moved child stays until the next change: one run per change.
  a->setPosition(Vec2(-50, -50));
  // The layout is clean, so this visit leaves a at its odd position. Removing b sets the flag, and
  // the visit after that moves a back into place.
  layout->visit(director->getRenderer(), Mat4::IDENTITY, 0);
  EXPECT_EQ(a->getPosition(), Vec2(-50, -50));
  layout->removeChild(b);
  EXPECT_TRUE(layout->isLayoutDirty());
  layout->visit(director->getRenderer(), Mat4::IDENTITY, 0);
  EXPECT_NE(a->getPosition(), Vec2(-50, -50));

  // Auto size has no effect for these two types: the child is 100 x 100, yet a forced run leaves
  // the layout at 7 x 9.
  for (Layout::Type type : {Layout::Type::ABSOLUTE, Layout::Type::RELATIVE}) {
    Layout* other = Layout::create();
    other->setLayoutType(type);
    other->setContentSize(Size(7, 9));
    other->addChild(sizedWidget(100, 100));
    other->setAutoSize(true);
    other->forceDoLayout();
    EXPECT_EQ(other->getContentSize(), Size(7, 9));
  }
  // The visits above ran outside a frame, so whatever they queued in the renderer is dropped
  // before a later test.
  director->getRenderer()->clean();
}

TEST_F(LayoutTest, CloneCopiesBackGroundTypeAndClippingButNotAutoSize) {
  writePNG("bg.png", 8, 8, kPixRed);
  Layout* model = Layout::create();
  EXPECT_EQ(model->getDescription(), "Layout");
  model->setBackGroundImageScale9Enabled(true);
  model->setBackGroundImage("bg.png");
  model->setBackGroundImageCapInsets(Rect(1, 1, 2, 2));
  model->setBackGroundColorType(Layout::BackGroundColorType::GRADIENT);
  model->setBackGroundColor(Color3B(1, 2, 3), Color3B(4, 5, 6));
  model->setBackGroundColorOpacity(77);
  model->setLayoutType(Layout::Type::VERTICAL);
  // Scissor clipping needs no stencil node, which is why the copy's stencil is expected to be null
  // further down.
  model->setClippingType(Layout::ClippingType::SCISSOR);
  model->setClippingEnabled(true);
  model->setLoopFocus(true);
  model->setPassFocusToChild(false);
  model->setAutoSize(true);
  auto* copy = dynamic_cast<Layout*>(model->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isBackGroundImageScale9Enabled());
  EXPECT_EQ(copy->getRenderFile().file, "bg.png");
  EXPECT_EQ(copy->getBackGroundImageCapInsets(), Rect(1, 1, 2, 2));
  ASSERT_NE(copy->getGradientRenderer(), nullptr);
  // Read from the renderer, not from the layout's stored colour, to show that the copied values
  // also reached the copy's own gradient.
  EXPECT_EQ(copy->getGradientRenderer()->getEndColor(), Color3B(4, 5, 6));
  EXPECT_EQ(copy->getBackGroundColorOpacity(), 77);
  EXPECT_EQ(copy->getLayoutType(), Layout::Type::VERTICAL);
  EXPECT_TRUE(copy->isClippingEnabled());
  EXPECT_EQ(copy->getClippingType(), Layout::ClippingType::SCISSOR);
  EXPECT_EQ(copy->getClippingStencil(), nullptr);
  EXPECT_TRUE(copy->isLoopFocus());
  EXPECT_FALSE(copy->isPassFocusToChild());
  EXPECT_FALSE(copy->getAotoSize());
}

TEST_F(LayoutTest, LinearManagers) {
  // Horizontal: widths 100 and 50, anchor centre, margins left 10 right 5, 300 high.
  ui::HBox* row = ui::HBox::create(Size(400, 300));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getLayoutType(), Layout::Type::HORIZONTAL);
  EXPECT_EQ(row->getContentSize(), Size(400, 300));
  Widget* first = sizedWidget(100, 40);
  Widget* second = sizedWidget(50, 20);
  Node* plain = Node::create();
  plain->setPosition(Vec2(3, 3));
  row->addChild(first);
  row->addChild(plain);
  row->addChild(second);
  for (Widget* w : {first, second}) w->getLayoutParameter()->setMargin(Margin(10, 0, 5, 0));
  row->forceDoLayout();
  // The left margin 10 plus half of 100 gives x = 60, and 300 less half of 40 gives y = 280. The
  // right edge is then 110; the margins 5 and 10 add up to reach 125, and half of 50 puts second
  // at 150. The plain node between them takes no room.
  EXPECT_EQ(first->getPosition(), Vec2(60, 280));
  EXPECT_EQ(second->getPosition(), Vec2(150, 290));
  EXPECT_EQ(plain->getPosition(), Vec2(3, 3)) << "a plain node is not moved";

  // With the content-size switch a scaled child advances by its unscaled width.
  first->setScale(2.0f);
  Widget::setContentSizeInsteadBoundingBox(true);
  row->forceDoLayout();
  EXPECT_EQ(first->getPosition(), Vec2(60, 280));
  EXPECT_EQ(second->getPosition(), Vec2(150, 290));
  Widget::setContentSizeInsteadBoundingBox(false);
  row->forceDoLayout();
  // Scaled by two, first spans x = 10 to 210. The margins 5 + 10 and half of 50 then put second at
  // 250, against 150 with the unscaled width.
  EXPECT_EQ(second->getPosition(), Vec2(250, 290)) << "the bounding box is twice as wide";

  // Vertical with gravity 6 centres whatever the anchor.
  ui::VBox* column = ui::VBox::create(Size(200, 100));
  for (const Vec2& anchor : {Vec2(0, 0), Vec2(1, 1), Vec2(0.25f, 0.5f)}) {
    Widget* w = sizedWidget(40, 10, anchor);
    column->addChild(w);
    static_cast<LinearLayoutParameter*>(w->getLayoutParameter())
        ->setGravity(LinearLayoutParameter::LinearGravity::CENTER_HORIZONTAL);
    w->getLayoutParameter()->setMargin(Margin(0, 2, 0, 3));
  }
  column->forceDoLayout();
  // top holds the upper limit for the next child. The first child runs from 100 - 2 = 98 down to
  // 88, and its lower margin leaves 85, so the second starts at 83. The left edge is (200 - 40) /
  // 2 = 80 for all three anchors.
  float top = 100;
  for (Node* child : column->getChildren()) {
    auto* w = static_cast<Widget*>(child);
    EXPECT_FLOAT_EQ(w->getLeftBoundary(), 80.0f);
    EXPECT_FLOAT_EQ(w->getTopBoundary(), top - 2);
    top = w->getBottomBoundary() - 3;
  }
}

// align goes to setAlign as a number; expected is where the child's anchor point lands, not a
// corner of its box.
struct RelativeCase {
  int align;
  Vec2 expected;
};

TEST_F(LayoutTest, RelativeManagerPlacesEveryAlign) {
  // Layout 200 x 100; child 20 x 10 with anchor (0.25, 0.5); relative widget R
  // 40 x 30 with anchor (0, 0) at (100, 50): left 100, right 140, bottom 50, top 80.
  // Margins left 1, top 2, right 3, bottom 4.
  const float ax = 0.25f, ay = 0.5f, cw = 20, ch = 10, W = 200, H = 100;
  const float left = 100, right = 140, bottom = 50, top = 80, rw = 40, rh = 30;
  const float ml = 1, mt = 2, mr = 3, mb = 4;
  // Positions that centre the child's box in the layout. On x the anchor is off centre, so cx =
  // 100 - 0.25 * 20 = 95 and the box spans 90 to 110; on y it is central and cy = 50.
  const float cx = W * 0.5f - (0.5f - ax) * cw, cy = H * 0.5f - (0.5f - ay) * ch;
  // From a low edge a position is edge + anchor * size + margin, from a high edge it is edge - (1
  // - anchor) * size - margin. Align 3 gives x = 200 - 15 - 3 = 182. Align 16, to the right of R,
  // gives x = 140 + 5 + 1 = 146 and y = 80 - 5 - 2 = 73. A centred axis takes no margin. Aligns 1
  // to 9 refer to the layout and 10 to 21 to R; 0 gives the same as 1, and 22 gives (0, 0).
  const std::vector<RelativeCase> cases = {
      {0, {ax * cw + ml, H - (1 - ay) * ch - mt}},
      {1, {ax * cw + ml, H - (1 - ay) * ch - mt}},
      {2, {cx, H - (1 - ay) * ch - mt}},
      {3, {W - (1 - ax) * cw - mr, H - (1 - ay) * ch - mt}},
      {4, {ax * cw + ml, cy}},
      {5, {cx, cy}},
      {6, {W - (1 - ax) * cw - mr, cy}},
      {7, {ax * cw + ml, ay * ch + mb}},
      {8, {cx, ay * ch + mb}},
      {9, {W - (1 - ax) * cw - mr, ay * ch + mb}},
      {10, {left + ax * cw + ml, top + ay * ch + mb}},
      {11, {left + rw * 0.5f + ax * cw - cw * 0.5f, top + ay * ch + mb}},
      {12, {right - (1 - ax) * cw - mr, top + ay * ch + mb}},
      {13, {left - (1 - ax) * cw - mr, top - (1 - ay) * ch - mt}},
      {14, {left - (1 - ax) * cw - mr, bottom + rh * 0.5f + ay * ch - ch * 0.5f}},
      {15, {left - (1 - ax) * cw - mr, bottom + ay * ch + mb}},
      {16, {right + ax * cw + ml, top - (1 - ay) * ch - mt}},
      {17, {right + ax * cw + ml, bottom + rh * 0.5f + ay * ch - ch * 0.5f}},
      {18, {right + ax * cw + ml, bottom + ay * ch + mb}},
      {19, {left + ax * cw + ml, bottom - (1 - ay) * ch - mt}},
      {20, {left + rw * 0.5f + ax * cw - cw * 0.5f, bottom - (1 - ay) * ch - mt}},
      {21, {right - (1 - ax) * cw - mr, bottom - (1 - ay) * ch - mt}},
      {22, {0, 0}},
  };
  for (const RelativeCase& c : cases) {
    ui::RelativeBox* box = ui::RelativeBox::create(Size(W, H));
    // The child comes first: for aligns past 9 it is placed in the second pass.
    Widget* child = sizedWidget(cw, ch, Vec2(ax, ay));
    Widget* relative = sizedWidget(rw, rh, Vec2::ZERO);
    box->addChild(child);
    box->addChild(relative);
    auto* rp = static_cast<RelativeLayoutParameter*>(relative->getLayoutParameter());
    // Align 7 is the layout's lower left corner, so with anchor (0, 0) the margins left 100 and
    // bottom 50 are R's position itself.
    rp->setAlign(7);
    rp->setRelativeName("R");
    rp->setMargin(Margin(100, 0, 0, 50));
    auto* cp = static_cast<RelativeLayoutParameter*>(child->getLayoutParameter());
    cp->setAlign(c.align);
    cp->setRelativeToWidgetName("R");
    cp->setMargin(Margin(ml, mt, mr, mb));
    box->forceDoLayout();
    EXPECT_EQ(relative->getPosition(), Vec2(100, 50));
    EXPECT_NEAR(child->getPosition().x, c.expected.x, 1e-4) << "align " << c.align;
    EXPECT_NEAR(child->getPosition().y, c.expected.y, 1e-4) << "align " << c.align;
    EXPECT_TRUE(cp->isPut() || c.align > 21);
  }
}

TEST_F(LayoutTest, RelativeManagerMissingNamesAndCycles) {
  ui::RelativeBox* box = ui::RelativeBox::create(Size(100, 100));
  Widget* lost = sizedWidget(10, 10, Vec2::ZERO);
  box->addChild(lost);
  auto* lp = static_cast<RelativeLayoutParameter*>(lost->getLayoutParameter());
  // No widget has the name asked for, so the margin is applied to (0, 0): x = 0 + 5, y = 0 - 6.
  // The child's height of 10 is not taken off, as it would be beside a widget that was found.
  lp->setAlign(16);
  lp->setRelativeToWidgetName("nobody");
  lp->setMargin(Margin(5, 6, 0, 0));
  Widget* a = sizedWidget(10, 10);
  Widget* b = sizedWidget(10, 10);
  a->setPosition(Vec2(11, 12));
  b->setPosition(Vec2(21, 22));
  box->addChild(a);
  box->addChild(b);
  auto* ap = static_cast<RelativeLayoutParameter*>(a->getLayoutParameter());
  auto* bp = static_cast<RelativeLayoutParameter*>(b->getLayoutParameter());
  ap->setRelativeName("a");
  bp->setRelativeName("b");
  // a asks to sit above b and b above a, so neither can be placed first. The run has to end all
  // the same, leaving both where they were.
  ap->setAlign(10);
  bp->setAlign(10);
  ap->setRelativeToWidgetName("b");
  bp->setRelativeToWidgetName("a");
  // Taken before the run, so a reference the manager kept after giving up on the cycle would show
  // as a higher count.
  const unsigned before = a->getReferenceCount();
  box->forceDoLayout();
  EXPECT_EQ(lost->getPosition(), Vec2(5, -6)) << "(0, 0) plus the margin";
  EXPECT_EQ(a->getPosition(), Vec2(11, 12));
  EXPECT_EQ(b->getPosition(), Vec2(21, 22));
  EXPECT_FALSE(ap->isPut());
  EXPECT_EQ(a->getReferenceCount(), before) << "the collected widgets are released";
}

}  // namespace
}  // namespace gx::test
