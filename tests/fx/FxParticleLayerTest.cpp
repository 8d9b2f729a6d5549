// Particle layers in an effect: activity, individual positions, the quad buffer
// reservations of full pools, and layers sharing one buffer.
#include <gtest/gtest.h>

#include <algorithm>

#include "fx/FxParticleLayer.h"
#include "fx/FxParticleModel.h"
#include "fx/FxParticleRenderer.h"
#include "FxParticleLayerFixture.h"

namespace gx::test {
namespace {

using fx::ParticleArchetype;

// Gives the quad buffer a layer draws into, or null in two cases: the renderer is not a panel (the
// cast fails), or the panel holds no buffer, as when its reservation was refused. The layer
// pointer is dereferenced unchecked, so it must not be null.
fx::QuadBatchBuffer* fxLayerBuffer(fx::ParticleLayer* layer) {
  auto* panel = dynamic_cast<fx::ParticleRendererPanel*>(layer->getRenderer());
  return panel ? panel->getBuffer() : nullptr;
}

// Warm-started particles that live long: `count` of them in the first step.
void fxLayerLongLived(ParticleArchetype& a, int count) {
  // With a period of 1 s the interval is 1/count s, so four particles get head starts of 0.75,
  // 0.5, 0.25 and 0 s. A life of 3000 frames is about 100 s, far longer than these tests run, so
  // live counts change only for the reason under test.
  a.emitType = ParticleArchetype::kEmitOnce;
  a.birthCount = static_cast<float>(count);
  a.emitPeriod = 1;
  a.life = 3000;
  a.size = 1;
}

TEST_F(FxParticleLayerTest, AnInactiveLayerDrawsNothingAndStartsEmptyWhenActiveAgain) {
  FxPinnedParticleArchetype pinned(4);
  fxLayerLongLived(pinned.a, 4);
  std::vector<bool> frames(21, true);
  // Entries 10 to 19 are off and entry 20, the last, is on again.
  std::fill(frames.begin() + 10, frames.begin() + 20, false);
  addParticles("p", pinned.a, frames);
  play();
  auto* layer = this->layer<fx::ParticleLayer>("p");
  ASSERT_NE(layer, nullptr);
  fx::QuadBatchBuffer* buffer = fxLayerBuffer(layer);
  ASSERT_NE(buffer, nullptr);
  ASSERT_TRUE(buffer->isExclusive());

  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(layer->liveParticleCount(), 4);
  EXPECT_EQ(buffer->getQuadDrawNum(), 4);
  // Kept for the comparison at the end: a simulation that merely paused would come back at least
  // this old, while a fresh warm start has run fewer steps by then and is younger.
  const float agedBefore = layer->getParticles()[0].age;

  for (int i = 0; i < 8; ++i) frame();  // frames 10 .. 12
  EXPECT_FALSE(layer->isActive());
  EXPECT_EQ(layer->liveParticleCount(), 0);
  EXPECT_EQ(buffer->getQuadDrawNum(), 0);
  const float elapsed = layer->getSimulation().elapsed();
  frame();
  EXPECT_EQ(layer->getSimulation().elapsed(), elapsed);  // no simulation while inactive

  for (int i = 0; i < 9; ++i) frame();  // frame 21: active again, warm-started anew
  ASSERT_TRUE(layer->isActive());
  EXPECT_EQ(layer->liveParticleCount(), 4);
  EXPECT_LT(layer->getParticles()[0].age, agedBefore);
}

TEST_F(FxParticleLayerTest, IndividualPositionsStayBehindWhenTheEffectMoves) {
  FxPinnedParticleArchetype loose(2), bound(2);
  fxLayerLongLived(loose.a, 2);
  fxLayerLongLived(bound.a, 2);
  loose.a.useIndividualPos = true;
  // Layers of one material share a buffer, as a later test checks. Different vboType values keep
  // these two apart, so quad 0 of each buffer is that layer's own first particle.
  addParticles("loose", loose.a).material.vboType = 1;
  addParticles("bound", bound.a).material.vboType = 2;
  play();
  Node* target = Node::create();
  target->retain();
  effect->setTarget(target);

  frame();
  // Both pointers are read again after the effect has moved, so the test relies on the second
  // frame writing into the same vertex storage.
  fx::EffectVertex* looseQuad = fxLayerBuffer(layer<fx::ParticleLayer>("loose"))->getVertexData(0);
  fx::EffectVertex* boundQuad = fxLayerBuffer(layer<fx::ParticleLayer>("bound"))->getVertexData(0);
  ASSERT_NE(looseQuad, nullptr);
  ASSERT_NE(boundQuad, nullptr);
  const float looseX = looseQuad[0].position[0], boundX = boundQuad[0].position[0];
  EXPECT_NEAR(looseX, boundX, 1e-4f);  // both born at the layer

  effect->setPosition3D(Vec3(10, 0, 0));
  frame();
  // The loose particle keeps the x it was born at, while the bound one follows the whole move of
  // 10.
  EXPECT_NEAR(looseQuad[0].position[0], looseX, 1e-4f);
  EXPECT_NEAR(boundQuad[0].position[0], boundX + 10, 1e-4f);
  target->release();
}

TEST_F(FxParticleLayerTest, AFullPoolOfCrossedParticlesFitsOneBuffer) {
  FxPinnedParticleArchetype full(fx::kMaxParticlePool), extra(1);
  ParticleArchetype& a = full.a;
  a.particleType = ParticleArchetype::kCrossedQuads;
  a.emitType = ParticleArchetype::kEmitContinuous;
  a.useTimeGrowth = true;
  // The interval is 0.001 / 100 = 0.00001 s, so a step of 1/30 s owes about 3333 births: some 6667
  // after two steps and 10000 after three, more than the pool of 8192.
  a.birthCount = 100;
  a.emitPeriod = 0.001f;  // thousands a step: full after three steps
  a.life = 3000;
  fxLayerLongLived(extra.a, 1);
  // This layer has to come before the other one: its reservation uses up the buffer, which leaves
  // no room for even the single quad of the second layer.
  addParticles("full", full.a);
  addParticles("more", extra.a);  // same buffer: past 16,384 quads, refused
  play();
  auto* layer = this->layer<fx::ParticleLayer>("full");
  fx::QuadBatchBuffer* buffer = fxLayerBuffer(layer);
  ASSERT_NE(buffer, nullptr);
  // Checked before a frame has run: the space is reserved from the pool size, 8192 particles of
  // two quads each, not from the live count.
  EXPECT_EQ(buffer->getReservedQuads(), 16384);
  EXPECT_EQ(fxLayerBuffer(this->layer<fx::ParticleLayer>("more")), nullptr);
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(layer->liveParticleCount(), 8192);
  EXPECT_EQ(buffer->getQuadDrawNum(), 16384);
}

TEST_F(FxParticleLayerTest, LayersOfOneMaterialAppendToASharedBuffer) {
  FxPinnedParticleArchetype first(3), second(2);
  fxLayerLongLived(first.a, 3);
  fxLayerLongLived(second.a, 2);
  // A different particle type does not split the buffer; just the number of quads per particle
  // changes.
  second.a.particleType = ParticleArchetype::kCrossedQuads;
  addParticles("a", first.a);
  addParticles("b", second.a);
  play();
  fx::QuadBatchBuffer* buffer = fxLayerBuffer(layer<fx::ParticleLayer>("a"));
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer, fxLayerBuffer(layer<fx::ParticleLayer>("b")));
  EXPECT_FALSE(buffer->isExclusive());
  frame();
  // Three single quads from the first layer and two crossed pairs from the second make 7.
  EXPECT_EQ(buffer->getQuadDrawNum(), 3 + 2 * 2);
}

TEST_F(FxParticleLayerTest, ModelParticlesMakeAModelPerParticleAndKeepThem) {
  const std::string path = writeBinary(
      "EffectSystem/Model/quad.g3b",
      model3d::model({model3d::mesh("PT", {{-1, -1, 1, 1}}, {"p"})}, {model3d::material("m", {})},
                     {model3d::node("n", {model3d::part("p", "m")})}));
  FxPinnedParticleArchetype pinned(5);
  fxLayerLongLived(pinned.a, 5);
  pinned.a.particleType = ParticleArchetype::kMesh;
  pinned.a.meshPath = path;
  // A table value of 0.5 gives the plain 60 frames (2 s) and 0 gives 60 - 50 = 10 frames (1/3 s).
  // Births are 0.2 s apart, so particles 3 and 4 start with 0.2 and 0 s behind them and both
  // outlive the first frame.
  pinned.a.life = 60;
  pinned.a.lifeVariation = 50;
  // The last two born (the shortest head starts) live 1/3 s; the others 2 s.
  for (int i = 0; i < 3; ++i) pinned.pin(pinned.a.lifeTable, 0.5f, i);
  pinned.pin(pinned.a.lifeTable, 0.0f, 3);
  pinned.pin(pinned.a.lifeTable, 0.0f, 4);
  addParticles("m", pinned.a);
  play();
  auto* layer = this->layer<fx::ParticleLayer>("m");
  auto* models = dynamic_cast<fx::ParticleRendererModel*>(layer->getRenderer());
  ASSERT_NE(models, nullptr);
  fx::CallbackBatchBuffer* buffer = models->getBuffer();
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->getReservedCount(), 5);

  frame();
  ASSERT_EQ(layer->liveParticleCount(), 5);
  ASSERT_EQ(models->getModels().size(), 5u);
  EXPECT_TRUE(models->getModels()[0]->isLoaded());
  EXPECT_EQ(buffer->size(), 5u);
  // The callbacks draw the models' meshes.
  effect->getBatchRenderer()->draw(director->getRenderer(), Mat4(), Vec4(1, 1, 1, 1));
  // Drawing empties the callback buffer, so the next frames start from zero entries.
  EXPECT_EQ(buffer->size(), 0u);
  director->getRenderer()->render();

  // Nothing is drawn in this loop, so the reset discards the callbacks queued by each frame. The
  // frame after the loop is not reset, which leaves exactly its own entries to count.
  for (int i = 0; i < 20; ++i) {
    frame();
    effect->getBatchRenderer()->reset();
  }
  frame();
  // After 22 frames, about 0.73 s, the two short lives are over. Particle 0 is the oldest with 0.8
  // + 0.73 s, still under its 2 s.
  EXPECT_EQ(layer->liveParticleCount(), 3);
  EXPECT_EQ(buffer->size(), 3u);
  // Models outlive their particles: two have died, yet all five models are still held.
  EXPECT_EQ(models->getModels().size(), 5u);
  // Each model sits at its particle, scaled by its size.
  const fx::Particle& p = layer->getParticles()[0];
  // Elements 12 to 14 of the column-major matrix are its translation, so these checks compare the
  // position alone.
  const Mat4& m = models->getModels()[0]->getModelMatrix();
  const Mat4& t = layer->getModelViewTransform();
  Vec3 at;
  t.transformVector(p.position.x, p.position.y, p.position.z, 1, &at);
  EXPECT_NEAR(m.m[12], at.x, 1e-4f);
  EXPECT_NEAR(m.m[13], at.y, 1e-4f);
  EXPECT_NEAR(m.m[14], at.z, 1e-4f);
}

}  // namespace
}  // namespace gx::test
