// Sprite batch nodes and the sprites they draw: atlas growth, order, removal,
// dirty propagation, the atlas quads, and one draw call for all.
#include <random>
#include <string>
#include <vector>

#include "renderer/TextureAtlas.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatchNode.h"
#include "SpriteTestSupport.h"

namespace gx::test {
namespace {

// Holds a batch node on a 16 x 16 texture. The tests change the node tree, call settle() to do the
// ordering and transform work of a frame, and then compare the sprites with the atlas.
class SpriteBatchTest : public SpriteTest {
 protected:
  void SetUp() override {
    SpriteTest::SetUp();
    texture = makeTexture("batch", 16, 16);
    batch = SpriteBatchNode::createWithTexture(texture);
    ASSERT_NE(batch, nullptr);
  }
  Sprite* sprite() { return Sprite::createWithTexture(texture, Rect(0, 0, 4, 4)); }
  // What a frame's draw does to the quads.
  void settle() {
    // Ordering comes first so that the quads are updated for the places their sprites end up in.
    // Only direct children are called here; deeper sprites are reached through their parents.
    batch->sortAllChildren();
    for (Node* child : batch->getChildren()) child->updateTransform();
  }
  // Checks the descendant list, the index stored in each sprite and the quads in the atlas against
  // one another. Call settle() after a change, or the quads may be stale. A failed ASSERT leaves
  // only this helper, and the calling test goes on.
  void expectAtlasInOrder() {
    const auto& descendants = batch->getDescendants();
    // The loop below indexes the quads by descendant position, so the counts must agree first.
    ASSERT_EQ(static_cast<ssize_t>(descendants.size()), batch->getTextureAtlas()->getTotalQuads());
    for (size_t i = 0; i < descendants.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(descendants[i]->getAtlasIndex(), static_cast<ssize_t>(i));
      const TexturedQuad& atlasQuad = batch->getTextureAtlas()->getQuads()[i];
      EXPECT_EQ(atlasQuad.bl.vertices, descendants[i]->getQuad().bl.vertices);
      EXPECT_EQ(atlasQuad.tr.vertices, descendants[i]->getQuad().tr.vertices);
    }
  }

  Texture2D* texture = nullptr;
  SpriteBatchNode* batch = nullptr;
};

TEST_F(SpriteBatchTest, AtlasGrowsByAThirdAndInsertionGrowsPastTheIndex) {
  for (int i = 0; i < 29; ++i) batch->addChild(sprite());
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29);
  batch->addChild(sprite());
  // The 30th sprite does not fit into 29 quads; the new capacity is (29 + 1) * 4 / 3 = 40.
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 40);

  SpriteBatchNode* other = SpriteBatchNode::createWithTexture(texture);
  Sprite* s = sprite();
  // One growth step from 29 to 40 would still not reach index 50, so growth has to go on until the
  // index fits.
  other->insertQuadFromSprite(s, 50);
  EXPECT_GT(other->getTextureAtlas()->getCapacity(), 50);
  EXPECT_EQ(s->getAtlasIndex(), 50);
  EXPECT_EQ(s->getBatchNode(), other);
}

TEST_F(SpriteBatchTest, ChildrenOrderAroundTheirParentAndRemovalRenumbers) {
  Sprite* parent = sprite();
  Sprite* below = sprite();
  Sprite* above = sprite();
  parent->addChild(below, -1);
  parent->addChild(above, 1);
  // The children were added before their parent joined, so the batch has to take in the whole
  // subtree at once.
  batch->addChild(parent);
  settle();
  ASSERT_EQ(batch->getDescendants().size(), 3u);
  // Negative z sorts before the parent and positive z after it: -1, parent, 1 become 0, 1, 2.
  EXPECT_EQ(below->getAtlasIndex(), 0);
  EXPECT_EQ(parent->getAtlasIndex(), 1);
  EXPECT_EQ(above->getAtlasIndex(), 2);
  expectAtlasInOrder();

  SpriteBatchNode* flat = SpriteBatchNode::createWithTexture(texture);
  Sprite* a = sprite();
  Sprite* b = sprite();
  Sprite* c = sprite();
  flat->addChild(a);
  flat->addChild(b);
  flat->addChild(c);
  // No settle() follows: the removal itself must close the gap, moving the third sprite from index
  // 2 to 1.
  flat->removeChild(b, true);
  EXPECT_EQ(a->getAtlasIndex(), 0);
  EXPECT_EQ(c->getAtlasIndex(), 1);
  EXPECT_EQ(flat->getTextureAtlas()->getTotalQuads(), 2);
  EXPECT_EQ(b->getBatchNode(), nullptr);
  EXPECT_EQ(b->getRenderMode(), Sprite::RenderMode::QUAD);

  // Only sprites join a batch, at any depth.
  Node* plain = Node::create();
  batch->addChild(plain);
  parent->addChild(Node::create());
  EXPECT_EQ(plain->getParent(), nullptr);
  // Still the two sprites from above; the plain node was turned away.
  EXPECT_EQ(parent->getChildrenCount(), 2);
}

TEST_F(SpriteBatchTest, RandomChangesKeepDescendantsInAtlasOrder) {
  // The fixed seed repeats the same changes on each run, so a failing step can be reproduced.
  std::mt19937 random(7);
  std::vector<Sprite*> live;
  for (int step = 0; step < 300; ++step) {
    const int op = static_cast<int>(random() % 4);
    // Two of the four values add, so the tree tends to grow. With fewer than two sprites the step
    // adds as well, which keeps the modulo by live.size() below from dividing by zero.
    if (op <= 1 || live.size() < 2) {
      Sprite* s = sprite();
      s->setPosition(static_cast<float>(random() % 100), static_cast<float>(random() % 100));
      // Gives -2 to 2, so children land on both sides of their parent and equal z values are
      // common.
      const int z = static_cast<int>(random() % 5) - 2;
      if (!live.empty() && random() % 2) {
        live[random() % live.size()]->addChild(s, z);
      } else {
        batch->addChild(s, z);
      }
      live.push_back(s);
    } else if (op == 2) {
      Sprite* s = live[random() % live.size()];
      s->getParent()->reorderChild(s, static_cast<int>(random() % 5) - 2);
    } else {
      Sprite* s = live[random() % live.size()];
      // Collects the whole subtree before it is detached, because its sprites leave the batch too
      // and must not be picked again. The list grows while it is walked, hence the index loop: a
      // push_back may invalidate iterators.
      std::vector<Node*> gone{s};
      for (size_t i = 0; i < gone.size(); ++i)
        for (Node* child : gone[i]->getChildren()) gone.push_back(child);
      for (Node* node : gone) live.erase(std::find(live.begin(), live.end(), node));
      s->getParent()->removeChild(s, true);
    }
    // Checking every tenth step lets several changes pile up between two sorts. The last check
    // here is at step 290; the one after the loop covers the rest.
    if (step % 10 == 0) {
      settle();
      SCOPED_TRACE(step);
      expectAtlasInOrder();
    }
  }
  settle();
  expectAtlasInOrder();
}

TEST_F(SpriteBatchTest, DirtyFlagsAndTheAtlasQuad) {
  Sprite* parent = sprite();
  Sprite* child = sprite();
  parent->addChild(child);
  batch->addChild(parent);
  settle();
  EXPECT_FALSE(child->isDirty());
  parent->setPosition(10, 0);
  EXPECT_TRUE(child->isDirty());
  // Clearing the flag by hand while the parent is still dirty makes a second walk visible: it
  // would set the flag again.
  child->setDirty(false);
  parent->setPosition(20, 0);  // the same frame: the children are not walked again
  EXPECT_FALSE(child->isDirty());
  settle();

  // Flipped: the corners stay, the texture coordinates mirror.
  const TexturedQuad before = batch->getTextureAtlas()->getQuads()[parent->getAtlasIndex()];
  parent->setFlippedX(true);
  settle();
  const TexturedQuad after = batch->getTextureAtlas()->getQuads()[parent->getAtlasIndex()];
  EXPECT_EQ(after.bl.vertices, before.bl.vertices);
  EXPECT_EQ(after.tr.vertices, before.tr.vertices);
  // The left corner now has the u that the right corner had, and the other way round.
  EXPECT_FLOAT_EQ(after.bl.texCoords.u, before.br.texCoords.u);
  EXPECT_FLOAT_EQ(after.br.texCoords.u, before.bl.texCoords.u);

  // Invisible, and the child of an invisible sprite: all corners at the origin.
  parent->setVisible(false);
  settle();
  // Only the parent was hidden; the child's own visibility is unchanged. Both keep their atlas
  // index, and their quads shrink to nothing instead of leaving the atlas.
  for (Sprite* s : {parent, child}) {
    const TexturedQuad& q = batch->getTextureAtlas()->getQuads()[s->getAtlasIndex()];
    for (const TexturedVertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) EXPECT_EQ(v->vertices, Vec3(0, 0, 0));
  }
}

TEST_F(SpriteBatchTest, AllSpritesDrawInOneCall) {
  Renderer* renderer = director->getRenderer();
  for (int i = 0; i < 50; ++i) {
    Sprite* s = sprite();
    s->setPosition(static_cast<float>(i % 10), static_cast<float>(i / 10));
    batch->addChild(s);
  }
  // Clears the counters so that they cover this batch alone.
  renderer->clearDrawStats();
  batch->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer->render();
  EXPECT_EQ(renderer->getDrawnBatches(), 1);
  // Two triangles of three vertices for each quad: 300 in all.
  EXPECT_EQ(renderer->getDrawnVertices(), 50 * 6);

  // An empty batch submits nothing.
  SpriteBatchNode* empty = SpriteBatchNode::createWithTexture(texture);
  renderer->clearDrawStats();
  empty->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
  renderer->render();
  EXPECT_EQ(renderer->getDrawnBatches(), 0);
}

}  // namespace
}  // namespace gx::test
