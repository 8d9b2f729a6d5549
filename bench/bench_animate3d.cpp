// Skeletal animation: 100 sprites of a 60-bone model, each running one Animate3D
// (one manager update plus the skeleton's bone matrices a frame), against a plain
// loop evaluating the same curves (bisection, lerp, slerp) and building the same
// local and world matrices. Also quality 1 and a frame where every sprite
// cross-fades two actions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "3d/Animation3D.h"
#include "3d/Bundle3DData.h"
#include "3d/Skeleton3D.h"
#include "3d/Sprite3D.h"
#include "actions/ActionManager.h"
#include "actions/Animate3D.h"
#include "base/AutoreleasePool.h"
#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "support/SceneDoubles.h"

namespace {

using namespace gx;

constexpr int kAnimBenchSprites = 100;
constexpr int kAnimBenchBones = 60;
// Keys per curve, spread evenly over 0..1, so neighbours lie 1/29 apart.
constexpr int kAnimBenchKeys = 30;
constexpr float kAnimBenchDt = 1 / 60.0f;
// Slow enough that no action ends during a run; the curves are bisected all the same.
constexpr float kAnimBenchSpeed = 0.001f;

// The name ties a bone to its curves: it is both the node's id and the key under which the
// animation data holds that bone's keys.
std::string animBenchBoneName(int i) { return "bone" + std::to_string(i); }
// A binary tree: bone i hangs on bone (i - 1) / 2.
int animBenchParent(int i) { return i == 0 ? -1 : (i - 1) / 2; }

// A sprite given a skeleton directly: no model file, no GL.
class AnimBenchSprite : public Sprite3D {
 public:
  explicit AnimBenchSprite(Skeleton3D* skeleton) {
    // The sprite takes its own reference, because the scene creates the skeleton without retaining
    // it.
    skeleton->retain();
    _skeleton = skeleton;
  }
};

// The node tree and the single animation that all sprites of a scene share. It must outlive the
// scene, so it is declared before it.
struct AnimBenchModel {
  AnimBenchModel() {
    std::vector<NodeData*> nodes;
    for (int i = 0; i < kAnimBenchBones; ++i) {
      auto* node = new NodeData();
      node->id = animBenchBoneName(i);
      nodes.push_back(node);
      // A parent's index is lower than its child's, so the parent node already exists: bone 59
      // hangs on 29, then 14, 6, 2 and 0.
      if (i > 0) nodes[animBenchParent(i)]->children.push_back(node);
    }
    root = nodes[0];

    Animation3DData data;
    data.totalTime = 1;
    for (int b = 0; b < kAnimBenchBones; ++b) {
      const std::string name = animBenchBoneName(b);
      for (int k = 0; k < kAnimBenchKeys; ++k) {
        // Dividing by the key count less one puts the first key at 0 and the last exactly at 1.
        const float t = static_cast<float>(k) / (kAnimBenchKeys - 1);
        const float angle = 0.1f * static_cast<float>(k + b);
        data.translationKeys[name].emplace_back(t, Vec3(t, 1.0f + 0.01f * b, 0));
        // The sine and cosine of one angle make a unit quaternion, as slerp expects. Adding b to
        // the angle gives each bone a different pose at the same time.
        data.rotationKeys[name].emplace_back(t, Quaternion(0, std::sin(angle), 0, std::cos(angle)));
        data.scaleKeys[name].emplace_back(t, Vec3(1, 1 + 0.1f * t, 1));
      }
    }
    animation = new Animation3D();
    animation->init(data);
  }
  ~AnimBenchModel() {
    animation->release();
    delete root;
  }
  NodeData* root = nullptr;
  Animation3D* animation = nullptr;
};

struct AnimBenchScene {
  explicit AnimBenchScene(const AnimBenchModel& model) {
    for (int i = 0; i < kAnimBenchSprites; ++i) {
      // Each sprite gets a skeleton of its own from the shared tree, so its pose is computed
      // separately.
      Skeleton3D* skeleton = Skeleton3D::create({model.root});
      sprites.push_back(new AnimBenchSprite(skeleton));
    }
    manager = new ActionManager();
  }
  ~AnimBenchScene() {
    // The actions go first, while the sprites they target are still held by the scene.
    manager->removeAllActions();
    manager->release();
    for (Sprite3D* sprite : sprites) sprite->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  // Starts one more action on the sprite without stopping those already there, which is how the
  // cross-fade case gets its second one. Quality and speed are set before the manager receives the
  // action.
  Animate3D* run(Sprite3D* sprite, Animation3D* animation, Animate3D::Animate3DQuality quality) {
    Animate3D* action = Animate3D::create(animation);
    action->setQuality(quality);
    action->setSpeed(kAnimBenchSpeed);
    manager->addAction(action, sprite, false);
    return action;
  }
  // The order matters: the manager's update gives the bones their new values, and updateBoneMatrix
  // then turns them into matrices. Swapped, the matrices would lag a frame behind.
  void frame() {
    manager->update(kAnimBenchDt);
    for (Sprite3D* sprite : sprites) sprite->getSkeleton()->updateBoneMatrix();
  }
  std::vector<Sprite3D*> sprites;
  ActionManager* manager = nullptr;
};

void animBenchEngine(benchmark::State& state, Animate3D::Animate3DQuality quality, bool crossFade) {
  gx::testing::DirectorScope director;
  // The transition time is static and shared by all Animate3D actions, so it is saved here and put
  // back at the end; otherwise the cross-fade case would change the benchmarks run after it.
  const float transition = Animate3D::getTransitionTime();
  {
    AnimBenchModel model;
    AnimBenchScene scene(model);
    for (Sprite3D* sprite : scene.sprites) scene.run(sprite, model.animation, quality);
    if (crossFade) {
      // A fade that never ends: both actions queue values on every bone each frame.
      Animate3D::setTransitionTime(1e6f);
      for (Sprite3D* sprite : scene.sprites) scene.run(sprite, model.animation, quality);
    }
    // Untimed frames that start the actions; the plain loop begins its clock at the same three
    // steps.
    for (int i = 0; i < 3; ++i) scene.frame();
    for (auto _ : state) scene.frame();
    benchmark::DoNotOptimize(scene.sprites[0]->getSkeleton()->getBoneByIndex(kAnimBenchBones - 1)->getWorldMat());
    // An item is one sprite's frame, also in the cross-fade case, where each sprite carries two
    // actions.
    state.SetItemsProcessed(state.iterations() * kAnimBenchSprites);
  }
  Animate3D::setTransitionTime(transition);
}

void BM_Animate3DHighQuality(benchmark::State& state) {
  animBenchEngine(state, Animate3D::Animate3DQuality::QUALITY_HIGH, false);
}
BENCHMARK(BM_Animate3DHighQuality)->Unit(benchmark::kMicrosecond);

void BM_Animate3DLowQuality(benchmark::State& state) {
  animBenchEngine(state, Animate3D::Animate3DQuality::QUALITY_LOW, false);
}
BENCHMARK(BM_Animate3DLowQuality)->Unit(benchmark::kMicrosecond);

void BM_Animate3DCrossFade(benchmark::State& state) {
  animBenchEngine(state, Animate3D::Animate3DQuality::QUALITY_HIGH, true);
}
BENCHMARK(BM_Animate3DCrossFade)->Unit(benchmark::kMicrosecond);

// ---- the plain loop ----

struct PlainAnimBone {
  // One entry per key, used by index together with the translations, rotations and scales, so all
  // four lists must have the same length.
  std::vector<float> times;
  std::vector<Vec3> translations, scales;
  std::vector<Quaternion> rotations;
  int parent;
};

// Finds i with times[i] <= t <= times[i + 1] by halving the range of intervals, which is why high
// starts at size - 2. With 30 keys and t = 0.1 it tries 14, then 6, then 2, and returns 2, since
// 2/29 <= 0.1 <= 3/29. The times must ascend.
int plainAnimBisect(const std::vector<float>& times, float t) {
  int low = 0, high = static_cast<int>(times.size()) - 2;
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (times[mid] <= t && t <= times[mid + 1]) return mid;
    if (t < times[mid])
      high = mid - 1;
    else
      low = mid + 1;
  }
  return 0;
}

Vec3 plainAnimLerp(const std::vector<float>& times, const std::vector<Vec3>& keys, float t) {
  // The two end checks hold the first or last key outside the curve and leave the bisection only
  // times strictly inside it. A curve with one key also returns here; an empty one is not allowed.
  if (t <= times.front()) return keys.front();
  if (t >= times.back()) return keys.back();
  const int i = plainAnimBisect(times, t);
  // How far t lies between the two keys: t = 0.1 is 2.9 key steps, so i = 2 and the share is 0.9.
  // Two keys with equal times would divide by zero.
  const float share = (t - times[i]) / (times[i + 1] - times[i]);
  return keys[i] + (keys[i + 1] - keys[i]) * share;
}

Quaternion plainAnimSlerp(const std::vector<float>& times, const std::vector<Quaternion>& keys, float t) {
  if (t <= times.front()) return keys.front();
  if (t >= times.back()) return keys.back();
  const int i = plainAnimBisect(times, t);
  const float share = (t - times[i]) / (times[i + 1] - times[i]);
  Quaternion q;
  // Rotations are interpolated along the arc, which keeps them of unit length; a plain lerp would
  // shorten them.
  Quaternion::slerp(keys[i], keys[i + 1], share, &q);
  return q;
}

void BM_PlainLoopAnimatesBones(benchmark::State& state) {
  std::vector<PlainAnimBone> bones(kAnimBenchBones);
  for (int b = 0; b < kAnimBenchBones; ++b) {
    PlainAnimBone& bone = bones[b];
    bone.parent = animBenchParent(b);
    for (int k = 0; k < kAnimBenchKeys; ++k) {
      const float t = static_cast<float>(k) / (kAnimBenchKeys - 1);
      const float angle = 0.1f * static_cast<float>(k + b);
      bone.times.push_back(t);
      bone.translations.emplace_back(t, 1.0f + 0.01f * b, 0);
      bone.rotations.emplace_back(0, std::sin(angle), 0, std::cos(angle));
      bone.scales.emplace_back(1, 1 + 0.1f * t, 1);
    }
  }
  // The sprites read the same curves, but each has its own world matrices, so the loop writes as
  // many as the engine's skeletons hold.
  std::vector<std::vector<Mat4>> world(kAnimBenchSprites, std::vector<Mat4>(kAnimBenchBones));
  // At speed 0.001 the one-second animation lasts 1,000 s, so a frame moves the time by 1/60,000
  // and the same key interval serves about 2,000 frames in a row.
  const float duration = 1.0f / kAnimBenchSpeed;
  float elapsed = 3 * kAnimBenchDt;
  for (auto _ : state) {
    elapsed += kAnimBenchDt;
    const float time = elapsed / duration;
    for (int s = 0; s < kAnimBenchSprites; ++s) {
      std::vector<Mat4>& mats = world[s];
      for (int b = 0; b < kAnimBenchBones; ++b) {  // parents come first
        const PlainAnimBone& bone = bones[b];
        Mat4 local;
        // Translation, then rotation, then scale are multiplied on in this order, so a point is
        // scaled first and moved last.
        Mat4::createTranslationFromVec3(plainAnimLerp(bone.times, bone.translations, time), &local);
        local.rotate(plainAnimSlerp(bone.times, bone.rotations, time));
        local.scale(plainAnimLerp(bone.times, bone.scales, time));
        if (bone.parent < 0)
          mats[b] = local;
        else
          Mat4::multiplyInto(mats[bone.parent], local, &mats[b]);
      }
    }
    benchmark::DoNotOptimize(world[0][kAnimBenchBones - 1]);
  }
  state.SetItemsProcessed(state.iterations() * kAnimBenchSprites);
}
BENCHMARK(BM_PlainLoopAnimatesBones)->Unit(benchmark::kMicrosecond);

}  // namespace

