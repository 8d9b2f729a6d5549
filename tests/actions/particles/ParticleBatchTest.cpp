// The particle batch node: the children's atlas runs kept in z order, growth,
// removal, moving systems in and out, dying particles, refused children and
// indexes from scripts, on a recording GL.
#include <gtest/gtest.h>

#include <vector>

#include "ParticleQuadSupport.h"
#include "renderer/TextureAtlas.h"

namespace gx::test {
namespace {

// Exercises a batch whose particle systems draw from one shared atlas. Each child owns a run of
// quads as long as its capacity, beginning at its atlas index, and the runs lie in child order
// without gaps, so adding, reordering or removing one child shifts the others. The tests place
// particles by hand, push them into quads with updateParticleQuads, and then read the atlas at the
// run's start plus the particle's number. The fixture's texture is common to the batch and its
// children, which joining the batch requires.
class ParticleBatchTest : public ParticleQuadTest {
 protected:
  void SetUp() override {
    ParticleQuadTest::SetUp();
    texture = makeWhiteTexture(4, 4);
    // Holds the texture for the whole test; TearDown gives this reference back before the base
    // class tears down.
    texture->retain();
  }
  void TearDown() override {
    texture->release();
    ParticleQuadTest::TearDown();
  }
  // Makes a system that the batch will accept, since it carries the batch's texture.
  QuadProbe* system(int capacity) {
    QuadProbe* s = QuadProbe::still(capacity);
    s->setTexture(texture);
    return s;
  }
  // Start indexes in child order. The unchecked cast relies on the batch refusing nodes that are
  // not particle systems.
  static std::vector<int> atlasIndexes(ParticleBatchNode* batch) {
    std::vector<int> out;
    for (Node* child : batch->getChildren()) out.push_back(static_cast<ParticleSystem*>(child)->getAtlasIndex());
    return out;
  }

  Texture2D* texture = nullptr;
};

TEST_F(ParticleBatchTest, RunsFollowZOrderAndRemoval) {
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  QuadProbe* first = system(100);
  QuadProbe* second = system(50);
  batch->addChild(first, 0);
  // The atlas began with room for 10 quads and grew to fit the 100 of the first child.
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 100);
  batch->addChild(second, -1);
  // The lower z puts the 50 quads in front, so the first run moves from 0 to 50.
  EXPECT_EQ(second->getAtlasIndex(), 0);
  EXPECT_EQ(first->getAtlasIndex(), 50);
  EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 150);
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 150);

  QuadProbe* third = system(10);
  batch->addChild(third, 0);  // equal z goes after
  EXPECT_EQ(atlasIndexes(batch), (std::vector<int>{0, 50, 150}));

  // Same z: nothing moves.
  batch->reorderChild(second, -1);
  EXPECT_EQ(batch->getChildren()[0], second);
  EXPECT_EQ(atlasIndexes(batch), (std::vector<int>{0, 50, 150}));

  batch->removeChild(second, true);
  // The gap closes: both later runs move down by 50, leaving 100 + 10 quads.
  EXPECT_EQ(first->getAtlasIndex(), 0);
  EXPECT_EQ(third->getAtlasIndex(), 100);
  EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 110);
}

TEST_F(ParticleBatchTest, ReorderMovesTheRunWithTheChild) {
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  QuadProbe* a = system(2);
  QuadProbe* b = system(3);
  batch->addChild(a, 0);
  batch->addChild(b, 1);
  // Marks the run so it can be recognised after the move: position 7 with size 2 puts the left
  // edge at 6.
  a->place(0, 7, 7, 2);
  a->updateParticleQuads();
  batch->reorderChild(a, 2);
  EXPECT_EQ(batch->getChildren()[1], a);
  EXPECT_EQ(a->getLocalZOrder(), 2);
  // The 3 quads of b now come first, so the run of a starts at 3 and its marked quad is found
  // there.
  EXPECT_EQ(atlasIndexes(batch), (std::vector<int>{0, 3}));
  EXPECT_NEAR(batch->getTextureAtlas()->getQuads()[3].bl.vertices.x, 6, 1e-4);
}

TEST_F(ParticleBatchTest, NoChildrenDrawsNothing) {
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  batch->visit(&renderer, Mat4::IDENTITY, 0);
  EXPECT_EQ(queuedCommands(), 0u);
  batch->addChild(system(2));
  batch->visit(&renderer, Mat4::IDENTITY, 0);
  // Nothing cleared the queue in between, so this one command comes from the second visit.
  EXPECT_EQ(queuedCommands(), 1u);
  renderer.clean();
}

TEST_F(ParticleBatchTest, MovingInAndOutCopiesQuadsAndRebuildsBuffers) {
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  batch->addChild(system(3));
  QuadProbe* s = system(2);
  s->place(1, 5, 6, 2);
  s->updateParticleQuads();
  // Copied by value, because joining the batch drops the system's own quad array.
  const TexturedQuad own = s->getQuads()[1];
  batch->addChild(s, 1);
  EXPECT_EQ(s->getQuads(), nullptr);
  EXPECT_EQ(s->getVertexBuffer(), 0u);
  // The run starts after the 3 quads of the first child, and particle 1 is the second quad in it.
  const TexturedQuad& copied = batch->getTextureAtlas()->getQuads()[3 + 1];
  EXPECT_EQ(copied.bl.vertices.x, own.bl.vertices.x);
  EXPECT_EQ(copied.tr.texCoords.u, own.tr.texCoords.u);

  // Keeps the system alive after the batch lets go of it, so its rebuilt buffers can be read.
  s->retain();
  // Forgets the earlier calls, so the count below covers the removal alone.
  gl.clear();
  batch->removeChild(s, true);
  ASSERT_NE(s->getQuads(), nullptr);
  EXPECT_NE(s->getVertexBuffer(), 0u);
  EXPECT_EQ(gl.count("glGenBuffers"), 1u);
  EXPECT_EQ(s->getTexture(), texture);
  EXPECT_FLOAT_EQ(s->getQuads()[1].br.texCoords.u, 1);
  // Six indexes per quad: entry 11 is the last of the second quad, whose vertices are 4 to 7.
  EXPECT_EQ(s->getIndices()[6 + 5], 5);
  s->release();
}

TEST_F(ParticleBatchTest, ADyingParticleDisablesTheLastQuadOfTheRun) {
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  batch->addChild(system(4));
  QuadProbe* s = system(3);
  batch->addChild(s, 1);
  ASSERT_EQ(s->getAtlasIndex(), 4);
  // A life of 0.05 runs out within the 0.1 update below, while the other two particles survive it.
  s->place(0, 10, 10, 2, 0, Color4F(1, 1, 1, 1), 0.05f);
  s->place(1, 20, 20, 2);
  s->place(2, 30, 30, 2);
  s->updateParticleQuads();
  s->update(0.1f);
  EXPECT_EQ(s->getParticleCount(), 2);
  const TexturedQuad* quads = batch->getTextureAtlas()->getQuads();
  EXPECT_NEAR(quads[4].bl.vertices.x, 29, 1e-4);  // the last particle moved into slot 0
  EXPECT_NEAR(quads[5].bl.vertices.x, 19, 1e-4);
  // Slot 4 + 2 was freed by the move. With its corners at one point the quad covers no area, so
  // the slot draws nothing.
  for (const TexturedVertex* v : {&quads[6].tl, &quads[6].bl, &quads[6].tr, &quads[6].br}) {
    EXPECT_EQ(v->vertices.x, 0);
    EXPECT_EQ(v->vertices.y, 0);
  }
}

TEST_F(ParticleBatchTest, RefusedChildrenLeaveTheTreeUnchanged) {
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  batch->addChild(system(5));
  QuadProbe* otherTexture = QuadProbe::still(2);
  otherTexture->setTexture(makeWhiteTexture(4, 4));
  // A system of this size can be created; it is refused because the 5 quads already present would
  // bring the total to 16389.
  QuadProbe* tooMany = system(16384);
  ASSERT_NE(tooMany, nullptr);
  // One child per reason: not a particle system, a different texture, too many quads.
  for (Node* child : std::vector<Node*>{Node::create(), otherTexture, tooMany}) {
    batch->addChild(child, 0);
    EXPECT_EQ(batch->getChildrenCount(), 1);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 5);
  }
  // The refusal comes before any handover, so the system still has its own quads.
  EXPECT_NE(otherTexture->getQuads(), nullptr);
}

TEST_F(ParticleBatchTest, IndexesOutOfRangeChangeNothing) {
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(texture, 10);
  QuadProbe* s = system(2);
  batch->addChild(s);
  s->place(0, 4, 4, 2);
  s->place(1, 6, 6, 2);
  s->updateParticleQuads();
  // A copy, not a pointer, so that a write into the atlas would show up as a difference.
  const std::vector<TexturedQuad> before(batch->getTextureAtlas()->getQuads(),
                                         batch->getTextureAtlas()->getQuads() + 2);
  // These are quad indexes, where 2 is the first one past the end; the next line takes child
  // indexes, where 1 already is.
  for (int index : {-1, 2, 1 << 30}) batch->disableParticle(index);
  for (int index : {-1, 1, 1 << 30}) batch->removeChildAtIndex(index, true);
  EXPECT_EQ(batch->getChildrenCount(), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(batch->getTextureAtlas()->getQuads()[i].bl.vertices.x, before[static_cast<size_t>(i)].bl.vertices.x);
  }
  // A valid index does remove the child, so the calls above were refused for their range.
  batch->removeChildAtIndex(0, true);
  EXPECT_EQ(batch->getChildrenCount(), 0);
  EXPECT_EQ(ParticleBatchNode::createWithTexture(nullptr, 10), nullptr);
}

}  // namespace
}  // namespace gx::test
