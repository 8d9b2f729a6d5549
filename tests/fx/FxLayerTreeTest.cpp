// The layer tree of an effect: attachment order and hanging, activity per frame,
// motions and their table, restarts, and the hang cycles and duplicate names of
// downloaded files.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FxRuntimeFixture.h"
#include "fx/FxMotion.h"

namespace gx::test {
namespace {

using fx::EmptyLayer;

// Records what the tree tells a layer.
class FxTreeProbeLayer : public EmptyLayer {
 public:
  // Gives the layer its record both through setLayerArchetype and as the argument of
  // initWithArchetype. The result is autoreleased, so a caller that needs it beyond the next clear
  // of the pool must retain it or add it to a parent that lives on.
  static FxTreeProbeLayer* make(const fx::LayerArchetype* record) {
    auto* layer = new FxTreeProbeLayer();
    layer->autorelease();
    layer->setLayerArchetype(record);
    layer->initWithArchetype(record);
    return layer;
  }
  // Records the call without forwarding it, so EmptyLayer's own reset does not run for a probe.
  void reset(int32_t toFrame, int32_t fromFrame) override { resets.push_back({toFrame, fromFrame}); }
  void advance(float seconds, float rate) override {
    advances.push_back(seconds);
    EXPECT_EQ(30.0f, rate);
  }
  std::vector<std::pair<int32_t, int32_t>> resets;
  std::vector<float> advances;
};

class FxLayerTreeTest : public FxRuntimeTest {
 protected:
  // Layers point back at their records (the duplicate name test compares the addresses), so the
  // archetype must outlive the use of the effect. As a fixture member it outlasts the test body.
  fx::EffectArchetype archetype;
};

TEST_F(FxLayerTreeTest, SiblingsByNameAndHangsThatFallBackToTheRoot) {
  archetype.maxKeyFrame = 5;
  addLayer(archetype, "b");
  addLayer(archetype, "a");
  addLayer(archetype, "self", fx::ELayerTypeHang, "self");
  addLayer(archetype, "lost", fx::ELayerTypeHang, "nobody");
  addLayer(archetype, "child", fx::ELayerTypeHang, "b");
  addLayer(archetype, "odd", 7);  // no such layer type: left out
  FxRuntimeEffect* effect = FxRuntimeEffect::make(&archetype);
  EmptyLayer* root = effect->getRootLayer();
  ASSERT_NE(nullptr, root);
  EXPECT_EQ(root->getParent(), effect);
  // layerNames joins the names in list order: a, b, lost, self. "b" was added before "a", so the
  // order comes from the names. "self" hangs on itself and "lost" on a name that no record has,
  // and both end up under the root.
  EXPECT_EQ("ablostself", layerNames(root));
  ASSERT_EQ(4, root->getChildrenCount());
  EXPECT_EQ(root->getLayers()[0], root->getChildren().at(0));  // attached in the same order
  EXPECT_EQ("child", layerNames(root->getLayers()[1]));
  EXPECT_EQ(root->getLayers()[1], root->getLayers()[1]->getLayers()[0]->getParent());
}

TEST_F(FxLayerTreeTest, HangCyclesAndDuplicateNamesStayInTheTree) {
  archetype.maxKeyFrame = 5;
  addLayer(archetype, "a", fx::ELayerTypeHang, "b");
  addLayer(archetype, "b", fx::ELayerTypeHang, "a");
  addLayer(archetype, "c", fx::ELayerTypeHang, "a");
  addLayer(archetype, "d", fx::ELayerTypeHang, "e");
  addLayer(archetype, "e", fx::ELayerTypeHang, "f");
  addLayer(archetype, "f", fx::ELayerTypeHang, "d");
  // The address is kept across a further addLayer and compared below, so the records must not move
  // when the archetype grows.
  const fx::LayerArchetype& first = addLayer(archetype, "dup");
  addLayer(archetype, "dup", fx::ELayerTypeHang, "a");
  ::testing::internal::CaptureStdout();
  FxRuntimeEffect* effect = FxRuntimeEffect::make(&archetype);
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(std::string::npos, log.find("dup")) << log;
  EXPECT_NE(std::string::npos, log.find("a hangs on its own chain")) << log;
  EmptyLayer* root = effect->getRootLayer();
  // Reads as a, b, d, dup, e, f. The members of both cycles, a-b and d-e-f, land directly under
  // the root, while "c" keeps its place under "a" because it hangs on a cycle without being part
  // of it.
  EXPECT_EQ("abddupef", layerNames(root));
  // Index 3 is "dup". Of two records with the same name the first one added stays, and the second,
  // which asked for "a", gets no layer.
  EXPECT_EQ(&first, root->getLayers()[3]->getLayerArchetype());
  EXPECT_EQ("c", layerNames(root->getLayers()[0]));
  // Every listed layer is in the node tree under its lister.
  std::vector<EmptyLayer*> todo{root};
  int listed = 0;
  // The walk keeps no set of visited layers, so it ends only if the lists hold no loop.
  while (!todo.empty()) {
    EmptyLayer* layer = todo.back();
    todo.pop_back();
    for (EmptyLayer* child : layer->getLayers()) {
      EXPECT_EQ(layer, child->getParent()) << child->getLayerArchetype()->name;
      todo.push_back(child);
      ++listed;
    }
  }
  // Eight records went in and seven layers come out: six under the root plus "c". A layer listed
  // twice would raise the count.
  EXPECT_EQ(7, listed);
  effect->start();
  // One second of play and a visit without expectations of their own: the calls have to return,
  // which a loop left in the tree would prevent.
  for (int i = 0; i < 10; ++i) effect->update(0.1f);
  effect->visit(&renderer, Mat4::IDENTITY, 0);
}

TEST_F(FxLayerTreeTest, ActiveFramesResetsAndAdvance) {
  fx::EffectArchetype unused;
  // The archetype only owns the three records here. The tree is put together by hand below, so the
  // hang names play no part; what matters is the last argument, one activity bit per frame.
  fx::LayerArchetype& late = addLayer(unused, "late", fx::ELayerTypeHang, "", {false, false, true});
  fx::LayerArchetype& five = addLayer(unused, "five", fx::ELayerTypeHang, "", {false, false, false, false, false, true});
  fx::LayerArchetype& none = addLayer(unused, "none", fx::ELayerTypeHang, "", {});
  EmptyLayer* root = EmptyLayer::create();
  FxTreeProbeLayer* a = FxTreeProbeLayer::make(&late);
  FxTreeProbeLayer* b = FxTreeProbeLayer::make(&five);
  FxTreeProbeLayer* c = FxTreeProbeLayer::make(&none);
  root->addLayer(a);
  root->addLayer(b);
  // "none" sits one level deeper, so updateFrames and advanceTree must pass through "late" to
  // reach it.
  a->addLayer(c);

  root->updateFrames(4, 1);  // frames 2, 3 and 4 (and beyond) use the last bit
  EXPECT_TRUE(a->isActive());
  // The range excludes the old frame 1 and includes the new frame 4. Bit 2 is set and stands in
  // for frames 3 and 4, which gives 3 active frames.
  EXPECT_EQ(3, a->getActiveFrames());
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{4, 1}}), a->resets);
  EXPECT_FALSE(c->isActive());
  root->advanceTree();
  ASSERT_EQ(1u, a->advances.size());
  // 3 active frames at 30 frames a second are 0.1 s. advanceTree uses the count up, so it is 0
  // afterwards and the next call starts afresh.
  EXPECT_NEAR(0.1f, a->advances[0], 1e-6f);
  // advance also reaches a layer that was inactive, with 0 seconds; at(0) would throw if the call
  // were left out.
  EXPECT_EQ(0.0f, c->advances.at(0));  // inactive all along
  EXPECT_EQ(0, a->getActiveFrames());

  EXPECT_TRUE(b->resets.empty());
  root->updateFrames(5, 4);
  root->updateFrames(7, 5);
  // Frame 5 switches the layer on and resets it with that call's pair. Frames 6 and 7 repeat the
  // last bit, so the layer stays on and gets no second reset.
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{5, 4}}), b->resets);  // once, on becoming active
}

TEST_F(FxLayerTreeTest, MotionTable) {
  // Frame 0 holds 0 and frame 1 holds 2; the layer starts at position, scale and
  // rotation 1 and uv scales (1, 2).
  const struct {
    int32_t type;
    // A reader may combine several values: row 6 sums three scales of 1 + 2 = 3 to 9, row 13 two
    // uv scales of 2 to 4. Position x and y and the scales add the table value to the record's (1
    // + 2 = 3), position z and the rotations subtract it (1 - 2 = -1).
    std::function<float(EmptyLayer*)> read;
    float expected;
  } cases[] = {
      {0, [](EmptyLayer* l) { return l->getPositionX(); }, 3},
      {1, [](EmptyLayer* l) { return l->getPositionY(); }, 3},
      {2, [](EmptyLayer* l) { return l->getPositionZ(); }, -1},
      {3, [](EmptyLayer* l) { return l->getRotation3D().x; }, -1},
      {4, [](EmptyLayer* l) { return l->getRotation3D().y; }, -1},
      {5, [](EmptyLayer* l) { return l->getRotation3D().z; }, -1},
      {6, [](EmptyLayer* l) { return l->getScaleX() + l->getScaleY() + l->getScaleZ(); }, 9},
      {7, [](EmptyLayer* l) { return l->getScaleX(); }, 3},
      {9, [](EmptyLayer* l) { return l->getScaleZ(); }, 3},
      {10, [](EmptyLayer* l) { return l->animatedValues().alpha; }, 2},
      {12, [](EmptyLayer* l) { return l->animatedValues().v; }, 2},
      {13, [](EmptyLayer* l) { return l->animatedValues().uvScaleX + l->animatedValues().uvScaleY; }, 4},  // 0 at start, then 2
      {14, [](EmptyLayer* l) { return l->animatedValues().uvRotation; }, 0},
      {15, [](EmptyLayer* l) { return l->animatedValues().maskU; }, -2},
      {16, [](EmptyLayer* l) { return l->animatedValues().maskV; }, -2},
      {19, [](EmptyLayer* l) { return l->animatedValues().circumference; }, 2},
      {21, [](EmptyLayer* l) { return l->animatedValues().downRadius; }, 2},
  };
  for (const auto& c : cases) {
    fx::EffectArchetype holder;
    fx::LayerArchetype& record = addLayer(holder, "m");
    for (int i = 0; i < 3; ++i) record.position[i] = record.scale[i] = record.rotation[i] = 1;
    record.motions.push_back(motion(c.type, {0, 2, 2}, 1));
    EmptyLayer* layer = EmptyLayer::create();
    layer->setLayerArchetype(&record);
    // The uv scales go in before initWithArchetype because that call already applies frame 0. Set
    // later, they would overwrite what the motion wrote.
    layer->animatedValues().uvScaleX = 1;
    layer->animatedValues().uvScaleY = 2;
    layer->initWithArchetype(&record);
    ASSERT_EQ(1u, layer->getMotions().size()) << c.type;
    layer->getMotions()[0]->update(1);
    EXPECT_FLOAT_EQ(c.expected, c.read(layer)) << c.type;
  }

  // "UVScale" equal to either scale changes nothing; the geometry values always mark.
  fx::EffectArchetype holder;
  fx::LayerArchetype& record = addLayer(holder, "m");
  record.motions.push_back(motion(13, {1, 1, 1}, 1));
  record.motions.push_back(motion(19, {1, 1, 1}, 1));
  record.motions.push_back(motion(22, {0, 0, 0}, 0));  // no such motion: dropped
  EmptyLayer* layer = EmptyLayer::create();
  // The motion's value 1 matches the x scale but not the y scale. One match is enough to skip
  // both, so y keeps its 2.
  layer->animatedValues().uvScaleX = 1;
  layer->animatedValues().uvScaleY = 2;
  layer->initWithArchetype(&record);
  ASSERT_EQ(2u, layer->getMotions().size());
  // Cleared after the initialisation, so a true value below must come from the update of motion
  // 19, although its value stays 1.
  layer->animatedValues().shapeDirty = false;
  layer->getMotions()[0]->update(1);
  layer->getMotions()[1]->update(1);
  EXPECT_EQ(1.0f, layer->animatedValues().uvScaleX);
  EXPECT_EQ(2.0f, layer->animatedValues().uvScaleY);
  // This flag is not cleared beforehand, so neither the initialisation nor the update may have
  // marked it.
  EXPECT_FALSE(layer->animatedValues().uvDirty);
  EXPECT_TRUE(layer->animatedValues().shapeDirty);
}

TEST_F(FxLayerTreeTest, MotionUpdatesAfterTheLastKeyAndRestart) {
  fx::EffectArchetype holder;
  fx::LayerArchetype& record = addLayer(holder, "m");
  record.position[0] = 1;
  std::vector<float> values;
  for (int f = 0; f <= 10; ++f) values.push_back(static_cast<float>(f));
  record.motions.push_back(motion(0, values, 10));
  record.motions.push_back(motion(1, values, 4));
  EmptyLayer* layer = EmptyLayer::create();
  layer->initWithArchetype(&record);
  // The layer owns the motions, these are plain pointers. They are used again after restart, which
  // therefore has to reset the motions in place and not rebuild the list.
  fx::Motion* x = layer->getMotions()[0].get();
  fx::Motion* y = layer->getMotions()[1].get();

  x->update(9);
  // The value is added to the record's position, not to the current one: 1 + 9 = 10 here, and 1 +
  // 7 = 8 after going back.
  EXPECT_EQ(10.0f, layer->getPositionX());
  x->update(7);  // going back applies
  EXPECT_EQ(8.0f, layer->getPositionX());
  // Both frames lie outside the table of 0 to 10. They change neither the position nor the last
  // frame, so a later update still compares against 7.
  for (int32_t frame : {-1, 11}) {
    x->update(frame);
    EXPECT_EQ(8.0f, layer->getPositionX()) << frame;
    EXPECT_EQ(7, x->getLastFrame());
  }
  // Frame 5 is past the last key 4 but still applies, because the motion comes from a frame before
  // that key. The next step starts beyond the key and is skipped, which the hand-set -3 makes
  // visible.
  y->update(5);
  EXPECT_EQ(5.0f, layer->getPositionY());
  layer->setPositionY(-3);
  y->update(6);  // past the last key, forward: nothing
  EXPECT_EQ(-3.0f, layer->getPositionY());

  // Restart brings back the frame 0 values on top of the record: x is 1 + 0 and y is 0, replacing
  // the -3.
  layer->restart();
  EXPECT_EQ(1.0f, layer->getPositionX());
  EXPECT_EQ(0.0f, layer->getPositionY());
  EXPECT_EQ(0, x->getLastFrame());
  EXPECT_FALSE(layer->isActive());
}

}  // namespace
}  // namespace gx::test
