// Bone blending, skeleton building and the skin's matrix palette.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "3d/Bundle3DData.h"
#include "3d/Skeleton3D.h"
#include "base/AutoreleasePool.h"

namespace gx::test {
namespace {

// Checks how weighted animation values become bone matrices, and how those reach a skin, against
// results worked out by hand. Values go into a bone's queue, a matrix update blends and empties
// it, parents and children combine into world matrices, and the skin multiplies these by its
// inverse bind poses. The skeletons come from one small node tree, and the pool is cleared after
// each test to free the autoreleased bones, skeletons and skins.
class Skeleton3DTest : public ::testing::Test {
 protected:
  void TearDown() override { PoolManager::getInstance()->getCurrentPool()->clear(); }
};

Mat4 skeletonTestLocal(const Vec3& t, const Quaternion& q, const Vec3& s) {
  Mat4 m;
  Mat4::createTranslationFromVec3(t, &m);
  m.rotate(q);
  m.scale(s);
  return m;
}

// Compares within 1e-5, since blending and normalising round differently from the expected
// matrix's own calculation.
void expectSameMat(const Mat4& want, const Mat4& got) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(want.m[i], got.m[i], 1e-5f) << "element " << i;
}

struct BlendEntry {
  float t[3], r[4], s[3], weight;
};

struct BlendCase {
  const char* name;
  std::vector<BlendEntry> entries;
  Vec3 t;
  Quaternion q;
  Vec3 s;
};

TEST_F(Skeleton3DTest, QueuedValuesBlendIntoTheLocalMatrix) {
  const float h = std::sqrt(0.5f);
  Quaternion twoBlend(0.75f * h, 0, 0, 0.25f + 0.75f * h);
  twoBlend.normalize();
  // Weights 1, 2, 1: after two entries the sum points away from the first rotation,
  // so the third (opposite the first) is added with its sign flipped.
  Quaternion threeBlend(0.3f, 0, 0, 0.1f);
  threeBlend.normalize();
  // The weights need not sum to 1: 0.3 and 0.9 become 0.25 and 0.75, so x is 4 x 0.25 = 1, y is 8
  // x 0.75 = 6 and the scale 0.25 + 3 x 0.75 = 2.5. In the flip case two entries give (0.3, 0, 0,
  // -0.15), and the flipped third adds 0.25 to w, which makes 0.1. A zero total is expected to
  // give zero translation and scale, not a division by zero.
  const std::vector<BlendCase> cases = {
      {"two weights",
       {{{4, 0, 0}, {0, 0, 0, 1}, {1, 1, 1}, 0.3f}, {{0, 8, 0}, {h, 0, 0, h}, {3, 3, 3}, 0.9f}},
       Vec3(1, 6, 0), twoBlend, Vec3(2.5f, 2.5f, 2.5f)},
      {"third entry flips",
       {{{0, 0, 0}, {0, 0, 0, 1}, {1, 1, 1}, 1}, {{0, 0, 0}, {0.6f, 0, 0, -0.8f}, {1, 1, 1}, 2},
        {{0, 0, 0}, {0, 0, 0, -1}, {1, 1, 1}, 1}},
       Vec3(0, 0, 0), threeBlend, Vec3(1, 1, 1)},
      {"one entry taken exactly",
       {{{1, 2, 3}, {0, 0, 0.6f, 0.8f}, {2, 2, 2}, 0.2f}},
       Vec3(1, 2, 3), Quaternion(0, 0, 0.6f, 0.8f), Vec3(2, 2, 2)},
      {"weights summing to zero",
       {{{1, 2, 3}, {0, 0, 0, 1}, {2, 2, 2}, 1}, {{1, 2, 3}, {0, 0, 0, 1}, {2, 2, 2}, -1}},
       Vec3(0, 0, 0), Quaternion(0, 0, 0, 0), Vec3(0, 0, 0)},
  };
  // Only the addresses count, as the key of each queue entry; a shared address would overwrite the
  // earlier entry. Three are enough for the longest case, so a case with four entries needs a
  // larger array.
  int tags[3];
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bone3D* bone = Bone3D::create("b");
    for (size_t i = 0; i < c.entries.size(); ++i) {
      const BlendEntry& e = c.entries[i];
      bone->setAnimationValue(e.t, e.r, e.s, &tags[i], e.weight);
    }
    bone->updateLocalMat();
    expectSameMat(skeletonTestLocal(c.t, c.q, c.s), bone->getLocalMat());
    // The update uses the queue up, so the next frame's values don't mix with these.
    EXPECT_EQ(0u, bone->getBlendStateCount());
  }
}

TEST_F(Skeleton3DTest, OneTagKeepsOneEntryWithTheLaterValues) {
  Bone3D* bone = Bone3D::create("b");
  int tag = 0;
  const float t1[3] = {1, 1, 1}, t2[3] = {5, 0, 0}, s[3] = {2, 2, 2};
  bone->setAnimationValue(t1, nullptr, s, &tag, 0.5f);
  // Replaces the translation instead of blending it: x ends as 5, not between 1 and 5. As the only
  // entry left, its weight of 0.7 doesn't shrink the result either.
  bone->setAnimationValue(t2, nullptr, nullptr, &tag, 0.7f);
  EXPECT_EQ(1u, bone->getBlendStateCount());
  bone->updateLocalMat();
  // Scale given only the first time is kept.
  expectSameMat(skeletonTestLocal(Vec3(5, 0, 0), Quaternion(), Vec3(2, 2, 2)), bone->getLocalMat());
  // An empty queue leaves the local matrix alone.
  bone->updateLocalMat();
  expectSameMat(skeletonTestLocal(Vec3(5, 0, 0), Quaternion(), Vec3(2, 2, 2)), bone->getLocalMat());
}

// root(a(b), c): post-order is b, a, c, root.
struct SkeletonNodes {
  std::vector<NodeData*> roots;
  SkeletonNodes() {
    auto* root = new NodeData;
    root->id = "root";
    // Root, a and b each move along a different axis, so b's world translation is (1, 1, 1) and a
    // parent left out of the chain would show as a 0 in its own component.
    Mat4::createTranslation(0, 1, 0, &root->transform);
    auto* a = new NodeData;
    a->id = "a";
    Mat4::createTranslation(1, 0, 0, &a->transform);
    auto* b = new NodeData;
    b->id = "b";
    Mat4::createTranslation(0, 0, 1, &b->transform);
    auto* c = new NodeData;
    c->id = "c";
    a->children.push_back(b);
    root->children = {a, c};
    roots.push_back(root);
  }
  ~SkeletonNodes() {
    for (NodeData* n : roots) delete n;
  }
};

TEST_F(Skeleton3DTest, SkeletonBuildsBonesInPostOrder) {
  SkeletonNodes nodes;
  Skeleton3D* skeleton = Skeleton3D::create(nodes.roots);
  ASSERT_EQ(4, skeleton->getBoneCount());
  const char* order[] = {"b", "a", "c", "root"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(order[i], skeleton->getBoneByIndex(i)->getName());
  // The cast turns -1 into the largest unsigned value, which has to fail the same range check as
  // index 4, one past the end.
  EXPECT_EQ(nullptr, skeleton->getBoneByIndex(static_cast<unsigned>(-1)));
  EXPECT_EQ(nullptr, skeleton->getBoneByIndex(4));
  // A bone is found by identity, not by name: this new "a" isn't the skeleton's own, so it has no
  // index.
  EXPECT_EQ(-1, skeleton->getBoneIndex(Bone3D::create("a")));
  EXPECT_EQ(1, skeleton->getBoneIndex(skeleton->getBoneByName("a")));
  EXPECT_EQ(nullptr, skeleton->getBoneByName("A"));
  EXPECT_EQ(1, skeleton->getRootCount());
  EXPECT_EQ(nullptr, skeleton->getRootBone(1));
  EXPECT_EQ(nullptr, skeleton->getRootBone(-1));
  EXPECT_EQ(skeleton->getBoneByName("a"), skeleton->getBoneByName("b")->getParentBone());

  skeleton->updateBoneMatrix();
  Mat4 want;
  Mat4::createTranslation(1, 1, 1, &want);
  expectSameMat(want, skeleton->getBoneByName("b")->getWorldMat());

  // Made with new and never put in the pool, so it needs the release below.
  Skeleton3D* empty = new Skeleton3D();
  empty->updateBoneMatrix();
  EXPECT_EQ(nullptr, empty->getRootBone(0));
  empty->release();
}

TEST_F(Skeleton3DTest, SkinPaletteRowsAndDirtyFlag) {
  SkeletonNodes nodes;
  Skeleton3D* skeleton = Skeleton3D::create(nodes.roots);
  Mat4 invA, invB;
  Mat4::createTranslation(-1, -1, 0, &invA);
  Mat4::createScale(2, 2, 2, &invB);
  // Unknown names are dropped but their poses are kept, which leaves two bones, three poses and 2
  // x 3 = 6 palette rows.
  MeshSkin* skin = MeshSkin::create(skeleton, {"a", "missing", "b"}, {invA, Mat4(), invB});
  EXPECT_EQ(2, skin->getBoneCount());
  EXPECT_EQ(3u, skin->getInvBindPoseCount());
  EXPECT_EQ(6, skin->getMatrixPaletteSize());
  // Skin bone 1 ("b") is paired with pose 1, the one given for the missing name.
  skeleton->updateBoneMatrix();
  const Vec4* palette = skin->getMatrixPalette();
  for (int i = 0; i < 2; ++i) {
    Bone3D* bone = skin->getBoneByIndex(i);
    const Mat4 m = bone->getWorldMat() * (i == 0 ? invA : Mat4());
    for (int row = 0; row < 3; ++row) {
      // Matrices are stored by column, so a row is picked out at steps of four. Each bone takes
      // three Vec4 rows, with the translation in w; the fourth row isn't stored.
      const Vec4& v = palette[i * 3 + row];
      EXPECT_EQ(m.m[row], v.x);
      EXPECT_EQ(m.m[4 + row], v.y);
      EXPECT_EQ(m.m[8 + row], v.z);
      EXPECT_EQ(m.m[12 + row], v.w);
    }
  }
  expectSameMat(Mat4(), skin->getInvBindPose(skeleton->getBoneByName("c")));

  // Bones move; without the dirty flag the old values stay.
  const float far[3] = {50, 0, 0};
  int tag = 0;
  skeleton->getBoneByName("root")->setAnimationValue(far, nullptr, nullptr, &tag, 1);
  skeleton->updateBoneMatrix();
  // Entry 0's w is a's x translation: 1 from its world matrix and -1 from the pose.
  EXPECT_EQ(0.0f, skin->getMatrixPalette()[0].w);
  skin->setPaletteDirty(true);
  // The animated value replaces the root's own translation, so a stands at 50 + 1 and the pose
  // takes 1 off.
  EXPECT_EQ(50.0f, skin->getMatrixPalette()[0].w);

  // A stored world matrix bypasses the queue until the bone is marked dirty again.
  Bone3D* a = skeleton->getBoneByName("a");
  Mat4 stored;
  Mat4::createTranslation(7, 0, 0, &stored);
  a->setWorldMat(stored);
  const float back[3] = {3, 0, 0};
  a->setAnimationValue(back, nullptr, nullptr, &tag, 1);
  skin->setPaletteDirty(true);
  EXPECT_EQ(6.0f, skin->getMatrixPalette()[0].w);  // 7 + (-1)
  // No skeleton update follows: asking for the palette is enough to make a dirty bone blend its
  // queue and apply its parent again.
  a->setWorldMatDirtyRecursively(true);
  skin->setPaletteDirty(true);
  EXPECT_EQ(52.0f, skin->getMatrixPalette()[0].w);  // root 50 + local 3 - 1

  MeshSkin* none = MeshSkin::create(skeleton, {}, {});
  EXPECT_EQ(0, none->getMatrixPaletteSize());
  none->getMatrixPalette();  // an empty palette is fine to ask for
}

}  // namespace
}  // namespace gx::test
