// The animation trail: list sizes, shifting and pulled history, fading out, target and
// space-node changes, refused counts and textures.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "fx/AnimTrail.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderQueue.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "scene/SceneTestSupport.h"
#include "support/RecordingGL.h"

namespace gx::test {
namespace {

// Sets up a root with one target node, a real renderer and a recording GL, so tests can look at
// the trail's points, the queued commands and the GL calls. Trails are driven by calling visit
// directly, one call per frame.
class AnimTrailTest : public SceneTest {
 protected:
  void SetUp() override {
    GL::invalidateStateCache();
    SceneTest::SetUp();
    renderer.initGLView();
    root = Node::create();
    target = Node::create();
    root->addChild(target);
  }
  void TearDown() override {
    // Visits leave draw commands in the queue, so it is emptied before the scene is torn down.
    renderer.clean();
    SceneTest::TearDown();
    GL::invalidateStateCache();
  }
  // A trail under root, tracing (0..10 along x) of the target in root's space.
  AnimTrail* trail(float rate) {
    // Three is below the minimum, so every trail made here has five segments.
    AnimTrail* t = AnimTrail::create(3);
    root->addChild(t);
    t->setTarget(target, 0, 10);
    t->setSpaceNode(root);
    t->setFollowRate(rate);
    return t;
  }
  // Tip x of each pair.
  static std::vector<float> tips(const AnimTrail* t) {
    std::vector<float> out;
    // Points lie in pairs with the tip at the odd index. With the target segment from 0 to 10, a
    // target at x has its tip at x + 10.
    for (int k = 0; k < t->getSegments(); ++k) out.push_back(t->getVertices()[2 * k + 1].x);
    return out;
  }
  void visitAt(AnimTrail* t, float x) {
    target->setPositionX(x);
    t->visit(&renderer, Mat4(), 0);
  }

  RecordingGL gl;
  Renderer renderer;
  Node* root = nullptr;
  Node* target = nullptr;
};

TEST_F(AnimTrailTest, CountBelowFiveMakesFiveSegmentsAndDrawsTenVertices) {
  AnimTrail* t = trail(0);
  EXPECT_EQ(t->getSegments(), 5);
  // Two points for each of 5 + 1 pairs. Only 2 * 5 = 10 of them are drawn, as the draw call below
  // shows.
  EXPECT_EQ(t->getVertices().size(), 12u);
  ASSERT_EQ(t->getTexCoords().size(), 12u);
  // Across a pair, x runs from 0 to 1; along the trail, y is k / 4, so pair 1 has 0.25 and pair 4
  // has 1.
  EXPECT_EQ(t->getTexCoords()[8].x, 1 - 1);
  EXPECT_EQ(t->getTexCoords()[9].x, 1);
  EXPECT_FLOAT_EQ(t->getTexCoords()[9].y, 1);
  EXPECT_FLOAT_EQ(t->getTexCoords()[3].y, 0.25f);
  visitAt(t, 1);
  // Drops the calls recorded during setup, which leaves only those of the render.
  gl.clear();
  renderer.render();
  const auto draws = gl.callsTo("glDrawArrays");
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].args, (std::vector<double>{GL_TRIANGLE_STRIP, 0, 10}));
}

TEST_F(AnimTrailTest, RateZeroShiftsTheHistoryAndRateOneCollapsesIt) {
  AnimTrail* shifting = trail(0);
  for (float x : {1.f, 2.f, 3.f}) visitAt(shifting, x);
  // The first visit fills all pairs with 11. The next two push 12 and 13 in at the front and move
  // the rest back by one.
  EXPECT_EQ(tips(shifting), (std::vector<float>{13, 12, 11, 11, 11}));
  // The same target only moves the points: the history stays.
  shifting->setTarget(target, 0, 20);
  visitAt(shifting, 4);
  EXPECT_EQ(tips(shifting), (std::vector<float>{24, 13, 12, 11, 11}));

  AnimTrail* pulled = trail(1);
  for (float x : {1.f, 2.f, 3.f}) visitAt(pulled, x);
  EXPECT_EQ(tips(pulled), (std::vector<float>{13, 13, 13, 13, 13}));

  AnimTrail* half = trail(0.5f);
  visitAt(half, 0);
  visitAt(half, 8);
  // Each pair moves halfway to the pair in front of it, which has already moved: from 10 towards
  // 18 gives 14, then 12, 11 and 10.5.
  EXPECT_EQ(tips(half), (std::vector<float>{18, 14, 12, 11, 10.5f}));
  renderer.clean();
}

TEST_F(AnimTrailTest, SwitchedOffItFadesOverItsSegmentsThenIsSkipped) {
  AnimTrail* t = trail(0);
  visitAt(t, 1);
  EXPECT_EQ(t->getOpacity(), 255);
  t->setTrailEnabled(false);
  std::vector<int> opacities;
  for (int i = 0; i < 5; ++i) {
    visitAt(t, 2.f + static_cast<float>(i));
    opacities.push_back(t->getOpacity());
  }
  // Each visit takes off 255 / 5 = 51, so the trail is gone after as many visits as it has
  // segments.
  EXPECT_EQ(opacities, (std::vector<int>{204, 153, 102, 51, 0}));
  const std::vector<float> before = tips(t);
  // Empties the queue, so the count below covers only the visit after the fade.
  renderer.clean();
  visitAt(t, 50);
  EXPECT_EQ(tips(t), before);
  EXPECT_EQ(renderer.getRenderQueue(0).getSubQueueSize(RenderQueue::GLOBALZ_ZERO), 0u);
  t->setTrailEnabled(true);
  visitAt(t, 50);
  // Switching on again restores full opacity at once, with no fade in.
  EXPECT_EQ(t->getOpacity(), 255);
  EXPECT_EQ(tips(t)[0], 60);
  renderer.clean();
}

TEST_F(AnimTrailTest, SpaceNodeElsewhereDrawsInItsCoordinates) {
  Node* space = Node::create();
  space->setPosition(100, 0);
  root->addChild(space);
  AnimTrail* t = trail(0);
  t->setSpaceNode(space);
  visitAt(t, 1);
  // The target's segment in the space node's coordinates...
  EXPECT_FLOAT_EQ(t->getVertices()[1].x, 11 - 100);
  // ...and the ribbon drawn under the space node's world transform.
  EXPECT_EQ(renderer.getRenderQueue(0).getSubQueueSize(RenderQueue::GLOBALZ_ZERO), 1u);
  // Element 12 is the x translation of the column-major matrix. It adds back the 100 that was
  // taken off the points, so the ribbon appears where the target is.
  EXPECT_FLOAT_EQ(t->getModelViewTransform().m[12], 100);
  renderer.clean();
}

TEST_F(AnimTrailTest, DestroyedTargetStopsTheTrail) {
  AnimTrail* t = trail(0);
  // Created nodes belong to the autorelease pool. The trail and root need a reference of their own
  // to survive the clear below, while the target is then held only by its parent.
  t->retain();
  root->retain();
  PoolManager::getInstance()->getCurrentPool()->clear();
  visitAt(t, 1);
  renderer.clean();
  target->removeFromParent();  // the last reference: destroyed
  target = nullptr;
  // Called directly, since visitAt would move the target through a pointer that is now null.
  t->visit(&renderer, Mat4(), 0);
  EXPECT_EQ(t->getTarget(), nullptr);
  EXPECT_EQ(renderer.getRenderQueue(0).getSubQueueSize(RenderQueue::GLOBALZ_ZERO), 0u);
  t->release();
  root->release();
}

TEST_F(AnimTrailTest, UnsizableCountsAndUnloadableTexturesAreRefused) {
  EXPECT_EQ(AnimTrail::create(std::numeric_limits<int32_t>::max()), nullptr);
  // With two points for each of n + 1 pairs, this count would need 2 * 1073741824 = 2147483648
  // points, one more than int32_t can hold.
  EXPECT_EQ(AnimTrail::create(std::numeric_limits<int32_t>::max() / 2), nullptr);
  EXPECT_NE(AnimTrail::create(-4), nullptr);

  AnimTrail* t = trail(0);
  auto* blade = new Texture2D();
  blade->autorelease();
  t->setTexture(blade);
  ASSERT_EQ(t->getTexture(), blade);
  t->setTexture("missing.png");
  EXPECT_EQ(t->getTexture(), blade);
  // The cast selects the pointer overload. A null texture, like a file that cannot be loaded,
  // leaves the current one in place.
  t->setTexture(static_cast<Texture2D*>(nullptr));
  EXPECT_EQ(t->getTexture(), blade);
}

}  // namespace
}  // namespace gx::test
