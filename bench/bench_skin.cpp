// Posing a 60-bone skeleton (a binary tree, depth 6) with two queued values a bone
// and building its palette, against a plain loop doing the same arithmetic.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "3d/Bundle3DData.h"
#include "3d/Skeleton3D.h"
#include "base/AutoreleasePool.h"

namespace {

// Two benchmarks pose the same tree of bones from the same values, so their times can be set side
// by side. One queues the values on the engine's bones, updates the skeleton and asks the skin for
// its palette; the other blends, composes and multiplies in flat arrays. Bone i goes by its index
// in both.
constexpr int kSkinBenchBones = 60;
// Undoes the child rule of skinBenchNode (2i+1 and 2i+2): bones 1 and 2 give 0, bone 59 gives 29.
// A parent's index is below its child's.
int skinBenchParent(int i) { return i == 0 ? -1 : (i - 1) / 2; }

struct SkinBenchValue {
  float t[3], r[4], s[3], w;
};

SkinBenchValue skinBenchValue(int bone, int which) {
  const float a = 0.01f * static_cast<float>(bone + which);
  gx::Quaternion q(gx::Vec3(0, 0, 1), a);
  return {{a, 1.0f, 0.0f}, {q.x, q.y, q.z, q.w}, {1.0f, 1.0f + a, 1.0f}, which == 0 ? 0.3f : 0.9f};
}

gx::NodeData* skinBenchNode(int i) {
  auto* node = new gx::NodeData;
  node->id = "bone" + std::to_string(i);
  gx::Mat4::createTranslation(0, 1, 0, &node->transform);
  for (int c = 2 * i + 1; c <= 2 * i + 2 && c < kSkinBenchBones; ++c) node->children.push_back(skinBenchNode(c));
  return node;
}

void BM_SkinSkeleton(benchmark::State& state) {
  gx::NodeData* root = skinBenchNode(0);
  gx::Skeleton3D* skeleton = gx::Skeleton3D::create({root});
  skeleton->retain();
  std::vector<std::string> names;
  std::vector<gx::Mat4> poses(kSkinBenchBones);
  for (int i = 0; i < kSkinBenchBones; ++i) names.push_back("bone" + std::to_string(i));
  gx::MeshSkin* skin = gx::MeshSkin::create(skeleton, names, poses);
  skin->retain();
  std::vector<gx::Bone3D*> bones;
  for (int i = 0; i < kSkinBenchBones; ++i) bones.push_back(skeleton->getBoneByName(names[i]));
  std::vector<SkinBenchValue> values;
  for (int i = 0; i < kSkinBenchBones; ++i)
    for (int k = 0; k < 2; ++k) values.push_back(skinBenchValue(i, k));
  // Only the addresses are passed on, one for each k, so a bone's two values carry different tags.
  int tags[2];
  for (auto _ : state) {
    for (int i = 0; i < kSkinBenchBones; ++i)
      for (int k = 0; k < 2; ++k) {
        const SkinBenchValue& v = values[i * 2 + k];
        bones[i]->setAnimationValue(v.t, v.r, v.s, &tags[k], v.w);
      }
    skeleton->updateBoneMatrix();
    skin->setPaletteDirty(true);
    benchmark::DoNotOptimize(skin->getMatrixPalette());
  }
  skin->release();
  skeleton->release();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  delete root;
}
BENCHMARK(BM_SkinSkeleton);

// The same values blended, the same local matrices, the same multiplications and rows.
void BM_SkinPlainLoop(benchmark::State& state) {
  std::vector<SkinBenchValue> values;
  for (int i = 0; i < kSkinBenchBones; ++i)
    for (int k = 0; k < 2; ++k) values.push_back(skinBenchValue(i, k));
  std::vector<gx::Mat4> world(kSkinBenchBones), inv(kSkinBenchBones);
  std::vector<gx::Vec4> palette(kSkinBenchBones * 3);
  for (auto _ : state) {
    for (int i = 0; i < kSkinBenchBones; ++i) {
      const SkinBenchValue& a = values[i * 2];
      const SkinBenchValue& b = values[i * 2 + 1];
      const float r = 1.0f / (a.w + b.w);
      const float wa = a.w * r, wb = b.w * r;
      gx::Vec3 t(a.t[0] * wa + b.t[0] * wb, a.t[1] * wa + b.t[1] * wb, a.t[2] * wa + b.t[2] * wb);
      gx::Vec3 s(a.s[0] * wa + b.s[0] * wb, a.s[1] * wa + b.s[1] * wb, a.s[2] * wa + b.s[2] * wb);
      gx::Quaternion q(a.r[0] * wa + b.r[0] * wb, a.r[1] * wa + b.r[1] * wb, a.r[2] * wa + b.r[2] * wb,
                       a.r[3] * wa + b.r[3] * wb);
      // A weighted sum of two different unit quaternions is shorter than 1, so it is brought back
      // to unit length before it serves as a rotation.
      q.normalize();
      gx::Mat4 local;
      gx::Mat4::createTranslationFromVec3(t, &local);
      local.rotate(q);
      local.scale(s);
      // Since p < i, world[p] was already written in this pass; another order of bones could read
      // the matrix left by the pass before.
      const int p = skinBenchParent(i);
      if (p < 0)
        world[i] = local;
      else
        gx::Mat4::multiplyInto(world[p], local, &world[i]);
    }
    for (int i = 0; i < kSkinBenchBones; ++i) {
      gx::Mat4 m;
      gx::Mat4::multiplyInto(world[i], inv[i], &m);
      // Elements 0, 4, 8 and 12 make the top row of a column-major matrix. The fourth row is
      // dropped, so bone 59 fills entries 177 to 179.
      palette[i * 3 + 0] = gx::Vec4(m.m[0], m.m[4], m.m[8], m.m[12]);
      palette[i * 3 + 1] = gx::Vec4(m.m[1], m.m[5], m.m[9], m.m[13]);
      palette[i * 3 + 2] = gx::Vec4(m.m[2], m.m[6], m.m[10], m.m[14]);
    }
    benchmark::DoNotOptimize(palette.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SkinPlainLoop);

}  // namespace
