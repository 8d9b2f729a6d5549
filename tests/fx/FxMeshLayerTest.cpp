// Model layers on llvmpipe: a textured effect model drawn through the effect's
// callback buffer, a nearly transparent one skipped, children hung on its bones, and
// layers moved onto a skinned character's bones and released again.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "3d/AttachNode.h"
#include "FxBatchQuadLayer.h"
#include "FxRuntimeFixture.h"
#include "SkinFixture.h"
#include "base/RefLiveSet.h"
#include "fx/SkinNode.h"

namespace gx::test {
namespace {

using fx::EmptyLayer;

class FxMeshLayerTest : public FxRuntimeTest {
 protected:
  void SetUp() override {
    FxRuntimeTest::SetUp();
    write("EffectSystem/Model/m.g3b", skin::binary(skin::model()));
    // The character gets the same skinned model as the effect, so the bone names "arm" and "root"
    // can be looked up on it.
    write("role/a01/skin", skin::binary(skin::model()));
    writePng("EffectSystem/Texture/red.png", 4, 4, 255, 0, 0, 255);
    archetype.maxKeyFrame = 10;
  }
  fx::MeshLayerArchetype& addModel(const std::string& name, float alpha = 1) {
    auto& record = addLayer<fx::MeshLayerArchetype>(archetype, name, fx::ELayerTypeModel);
    record.modelPath = "EffectSystem/Model/m.g3b";
    record.material.texture = "EffectSystem/Texture/red.png";
    record.material.uniqueKey = "red";
    record.material.alpha = alpha;
    record.material.bright = 1;
    // One and zero make the source replace the background, so the pixel shows the texture's red
    // with no blue from the clear colour mixed in.
    record.material.blendSrc = GL_ONE;
    record.material.blendDst = GL_ZERO;
    record.material.depthTest = false;
    record.material.doubleFace = true;
    return record;
  }
  // Plays one step and draws the effect alone; the centre pixel.
  Rgba drawCentre(fx::FxEffect* effect) {
    renderer.initGLView();
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    glViewport(0, 0, 64, 64);
    // Blue is the background that tells a skipped model from a drawn red one.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    effect->visit(&renderer, Mat4::IDENTITY, 0);
    // Cleared between the visit, which queues, and the render, which draws, so getDrawnBatches
    // covers this one render.
    renderer.clearDrawStats();
    renderer.render();
    return context.pixel(32, 32);
  }

  fx::EffectArchetype archetype;
};

TEST_F(FxMeshLayerTest, ATexturedModelDrawsThroughTheCallbackBuffer) {
  addModel("m");
  FxRuntimeEffect* effect = FxRuntimeEffect::make(&archetype);
  auto* layer = dynamic_cast<fx::MeshLayer*>(effect->getRootLayer()->getLayers().at(0));
  ASSERT_NE(nullptr, layer);
  fx::EffectModel* model = layer->getModel();
  ASSERT_NE(nullptr, model);
  ASSERT_TRUE(model->isLoaded());
  EXPECT_EQ(0x1 | 0x400, model->getProgramBits());  // skinned, uv repeat
  // The model shares the effect's callback buffer 0 and has reserved one place in it.
  EXPECT_EQ(model->getBuffer(), effect->getBatchRenderer()->getCallbackBuffer(0));
  EXPECT_EQ(1, model->getBuffer()->getReservedCount());

  effect->start();
  effect->update(0.05f);
  ASSERT_TRUE(layer->isActive());
  // Visits the layers without the effect itself, so the queue can be looked at before anything
  // empties it.
  effect->getRootLayer()->visit(&renderer, Mat4::IDENTITY, 0);
  EXPECT_EQ(1u, model->getBuffer()->size());  // queued, not drawn
  // drawCentre visits the tree again. The reset keeps the draw queued by hand from counting as a
  // second batch.
  effect->getBatchRenderer()->reset();

  const Rgba red = drawCentre(effect);
  EXPECT_EQ(1, renderer.getDrawnBatches());
  EXPECT_GT(red.r, 250);
  EXPECT_LT(red.b, 5);
  EXPECT_EQ(0u, model->getBuffer()->size());
}

TEST_F(FxMeshLayerTest, AnAlmostTransparentModelIsNotDrawn) {
  addModel("m", 0.005f);
  FxRuntimeEffect* effect = FxRuntimeEffect::make(&archetype);
  effect->start();
  effect->update(0.05f);
  const Rgba clear = drawCentre(effect);
  // No batch at all is stricter than the pixel check: at alpha 0.005 a drawn model could look
  // almost the same.
  EXPECT_EQ(0, renderer.getDrawnBatches());
  EXPECT_LT(clear.r, 5);
  EXPECT_GT(clear.b, 250);
}

TEST_F(FxMeshLayerTest, AQuadUserBesideAModelOfTheSameVboType) {
  addModel("m");
  FxRuntimeEffect* effect = FxRuntimeEffect::make(&archetype);
  fx::MaterialArchetype plain;
  // The key differs from the model's "red", so the two materials count as different.
  plain.uniqueKey = "plain";
  FxBatchQuadLayer* quads = FxBatchQuadLayer::make(effect, &plain, 0.5f, 1);
  // The quad layer joins after the effect was built, so its buffer and then the layer itself are
  // prepared by hand before the first update.
  effect->getBatchRenderer()->getQuadBuffer(0)->prepare();
  quads->prepare();
  effect->getRootLayer()->addLayer(quads);
  ASSERT_TRUE(quads->isUsable());
  effect->start();
  effect->update(0.05f);
  drawCentre(effect);
  // One batch for the model and one for the quads: neither user of index 0 displaces the other.
  EXPECT_EQ(2, renderer.getDrawnBatches());
  EXPECT_EQ(1, quads->getDraws());
}

TEST_F(FxMeshLayerTest, ChildrenOfAModelLayerHangOnItsBonesOrPlainly) {
  addModel("m");
  addLayer(archetype, "c1", fx::ELayerTypeHang, "m");
  addLayer(archetype, "c2", fx::ELayerTypeHang, "m").hangBoneName = "nope";
  addLayer(archetype, "c3", fx::ELayerTypeHang, "m").hangBoneName = "arm";
  FxRuntimeEffect* effect = FxRuntimeEffect::make(&archetype, 2);
  auto* layer = static_cast<fx::MeshLayer*>(effect->getRootLayer()->getLayers().at(0));
  // The list of layers and the node tree differ here. "c3" stays listed under the model layer
  // although its parent node is the bone. "c1" names no bone and "c2" an unknown one, so both hang
  // on the layer itself.
  EXPECT_EQ("c1c2c3", layerNames(layer));
  EXPECT_EQ(layer, layer->getLayers()[0]->getParent());
  EXPECT_EQ(layer, layer->getLayers()[1]->getParent());
  AttachNode* arm = layer->getModel()->getAttachNode("arm");
  ASSERT_NE(nullptr, arm);
  EXPECT_EQ(arm, layer->getLayers()[2]->getParent());
  EXPECT_EQ(Vec3(90, 0.0001f, 0.0001f), arm->getRotation3D());  // mode 2 turns the bone
}

TEST_F(FxMeshLayerTest, TempleLayersMoveOntoTheCharactersBonesAndAreReleased) {
  SkinNode* character = SkinNode::create();
  // The character, the holder and the effect are retained because the pool is cleared below;
  // without that the character and the holder would be destroyed there.
  character->retain();
  ASSERT_TRUE(character->setSource("role/a01"));
  auto& hung = addLayer(archetype, "h");
  hung.hangToTemple = true;
  hung.hangBoneName = "arm";
  // "k" hangs on "h" in the archetype but asks for a bone of its own, so attaching must move it
  // separately and not leave it under "h".
  auto& inner = addLayer(archetype, "k", fx::ELayerTypeHang, "h");
  inner.hangToTemple = true;
  inner.hangBoneName = "root";
  auto& stays = addLayer(archetype, "s");
  stays.hangToTemple = true;
  stays.hangBoneName = "nope";
  FxRuntimeEffect* effect = FxRuntimeEffect::make(&archetype);
  Node* holder = Node::create();
  holder->retain();
  holder->addChild(effect);
  effect->retain();
  // Drops the references the pool still holds, so the layers live only as long as the tree keeps
  // them and their release can be observed.
  PoolManager::getInstance()->getCurrentPool()->clear();  // as at the end of a frame
  EmptyLayer* root = effect->getRootLayer();
  EmptyLayer* h = root->getLayers().at(0);
  EmptyLayer* k = h->getLayers().at(0);
  // The live set is asked by address later on, so the check needs no access to a layer that may be
  // gone.
  RefLiveSet::add(h);
  RefLiveSet::add(k);

  // Moves the effect itself from the holder to the character, at z order 2, and the layers with a
  // matching bone onto the attach nodes.
  effect->attachToModel(character);
  EXPECT_TRUE(effect->isAttachedToModel());
  EXPECT_EQ(character, effect->getParent());
  EXPECT_EQ(2, effect->getLocalZOrder());
  EXPECT_EQ(0, holder->getChildrenCount());
  AttachNode* arm = character->getAttachNode("arm");
  EXPECT_EQ(arm, h->getParent());
  EXPECT_EQ(Vec3(90, 0.0001f, 0.0001f), arm->getRotation3D());
  EXPECT_EQ(character->getAttachNode("root"), k->getParent());
  EXPECT_EQ(root, root->getLayers().at(1)->getParent());  // "s": no such bone
  effect->start();
  effect->update(0.1f);
  effect->update(0.1f);
  EXPECT_TRUE(k->isActive());  // hung layers still play

  effect->attachToModel(character);  // already attached: nothing
  // Takes the effect off the character and destroys "h" and "k" instead of returning them to the
  // tree. The effect survives through the retain above, as it has no parent now.
  effect->detachFromModel();
  EXPECT_FALSE(effect->isAttachedToModel());
  EXPECT_EQ(nullptr, effect->getParent());
  EXPECT_EQ(nullptr, RefLiveSet::contains(h));
  EXPECT_EQ(nullptr, RefLiveSet::contains(k));
  EXPECT_EQ("s", layerNames(root));
  // Playing and drawing must work with what is left; a remaining pointer to "h" or "k" would be
  // followed here.
  effect->update(0.1f);
  effect->visit(&renderer, Mat4::IDENTITY, 0);
  renderer.render();

  effect->attachToModel(character);  // nothing left to hang; the effect still goes on
  EXPECT_EQ(character, effect->getParent());
  // The flag tells whether layers were hung, not where the effect sits: only "s" is left, and its
  // bone does not exist.
  EXPECT_FALSE(effect->isAttachedToModel());
  // Balances the retain above. The character still holds the effect as a child until its own
  // release.
  effect->release();
  holder->release();
  character->release();
}

}  // namespace
}  // namespace gx::test
