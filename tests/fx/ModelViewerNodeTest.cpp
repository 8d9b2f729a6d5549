// The model viewer widget: a trackball drag turns its rotation node, touches outside
// the widget's rectangle start nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Touch.h"
#include "fx/ModelViewerNode.h"
#include "scene/SceneTestSupport.h"

namespace gx::test {
namespace {

class ModelViewerNodeTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The widget hit test looks through the visiting camera.
    Camera::setVisitingCamera(Camera::create());
  }
  ModelViewerNode* viewer() {
    ModelViewerNode* v = ModelViewerNode::create();
    v->setAnchorPoint(Vec2(0, 0));
    v->setPosition(0, 0);
    v->setContentSize(Size(200, 100));
    return v;
  }
  // A touch at (x, y) in GL coordinates of the 480 x 320 view.
  Touch* touchAt(float x, float y) {
    auto* touch = new Touch();
    touch->setTouchInfo(1, x, 320 - y);
    touch->autorelease();
    return touch;
  }
};

TEST_F(ModelViewerNodeTest, HorizontalDragTurnsAboutTheVerticalAxis) {
  ModelViewerNode* v = viewer();
  Node* rot = v->getRotNode();
  ASSERT_NE(rot, nullptr);
  EXPECT_EQ(rot->getPosition(), Vec2(100, 50));
  ASSERT_TRUE(v->onTouchBegan(touchAt(100.5f, 50.5f), nullptr));
  EXPECT_TRUE(v->isDragging());
  v->onTouchMoved(touchAt(130.5f, 50.5f), nullptr);
  v->onTouchEnded(touchAt(130.5f, 50.5f), nullptr);
  const Mat4& m = rot->getNodeToParentTransform();
  // The y axis stays put, x and z turn into each other.
  EXPECT_NEAR(m.m[5], 1, 1e-5);
  EXPECT_NEAR(m.m[1], 0, 1e-5);
  EXPECT_NEAR(m.m[4], 0, 1e-5);
  EXPECT_NEAR(m.m[6], 0, 1e-5);
  EXPECT_NEAR(m.m[9], 0, 1e-5);
  EXPECT_LT(m.m[0], 0.99);
  EXPECT_GT(std::fabs(m.m[2]), 0.01);
  EXPECT_NEAR(m.m[12], 100, 1e-5);
  EXPECT_NEAR(m.m[13], 50, 1e-5);

  v->reset();
  const Mat4& back = rot->getNodeToParentTransform();
  EXPECT_NEAR(back.m[12], 100, 1e-5);
}

TEST_F(ModelViewerNodeTest, DragBetweenOppositeRimPointsKeepsTheTransformFinite) {
  ModelViewerNode* v = viewer();
  // Both far outside the ball: (-1, 0, 0) and (1, 0, 0), exactly opposite.
  ASSERT_TRUE(v->onTouchBegan(touchAt(0.5f, 50.5f), nullptr));
  v->onTouchMoved(touchAt(199.5f, 50.5f), nullptr);
  v->onTouchMoved(touchAt(150.5f, 60.5f), nullptr);
  v->onTouchEnded(touchAt(150.5f, 60.5f), nullptr);
  const Mat4& m = v->getRotNode()->getNodeToParentTransform();
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(m.m[i])) << i;
  EXPECT_NEAR(m.m[12], 100, 1e-4);
}

TEST_F(ModelViewerNodeTest, TouchesOutsideTheRectangleStartNothing) {
  // Half a pixel in, so the integer location is the one named.
  for (const Vec2& p : {Vec2(200.5f, 50.5f), Vec2(-0.5f, 50.5f), Vec2(100.5f, 100.5f), Vec2(100.5f, -0.5f),
                        Vec2(300.5f, 200.5f)}) {
    ModelViewerNode* v = viewer();
    v->onTouchBegan(touchAt(p.x, p.y), nullptr);
    EXPECT_FALSE(v->isDragging()) << p.x << "," << p.y;
  }
  ModelViewerNode* v = viewer();
  v->onTouchBegan(touchAt(199.5f, 99.5f), nullptr);
  EXPECT_TRUE(v->isDragging());

  // The rectangle is measured from the GL origin, whatever the widget's own place:
  // a widget reaching below and left of the origin takes the touch, the viewer
  // starts no drag for it. Half a pixel below 0 is pixel -1.
  struct {
    Vec2 at;
    bool drags;
  } cases[] = {{Vec2(-0.5f, 10.5f), false}, {Vec2(10.5f, -0.5f), false}, {Vec2(-30.5f, -20.5f), false},
               {Vec2(0.25f, 10.5f), true},  {Vec2(10.5f, 0.25f), true}};
  for (const auto& c : cases) {
    ModelViewerNode* shifted = viewer();
    shifted->setPosition(-50, -50);
    ASSERT_TRUE(shifted->onTouchBegan(touchAt(c.at.x, c.at.y), nullptr)) << c.at.x << "," << c.at.y;
    EXPECT_EQ(c.drags, shifted->isDragging()) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace gx::test
