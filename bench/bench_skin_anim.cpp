// Baked skin actions: 50 characters of one 60-bone model at distinct baked frames,
// each looking its frame up and writing the bones' world matrices, against a loop
// copying the same baked matrices into the bones; and the first bake of a 2 s
// action with the memory its frames take.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "3d/Bundle3DData.h"
#include "3d/Skeleton3D.h"
#include "base/AutoreleasePool.h"
#include "fx/SkinAnimation3D.h"

namespace {

using namespace gx;

constexpr int kSkinBenchBones = 60;
constexpr int kSkinBenchCharacters = 50;
const char* const kSkinBenchModel = "role/a01";

// A root with three chains of bones under it, 60 bones in all.
Skeleton3D* skinBenchSkeleton() {
  std::vector<std::unique_ptr<NodeData>> owned;
  owned.emplace_back(new NodeData());
  owned[0]->id = "bone0";
  NodeData* tails[3] = {owned[0].get(), owned[0].get(), owned[0].get()};
  for (int i = 1; i < kSkinBenchBones; ++i) {
    owned.emplace_back(new NodeData());
    NodeData* node = owned.back().get();
    node->id = "bone" + std::to_string(i);
    Mat4::createTranslation(0.0f, 1.0f, 0.0f, &node->transform);
    tails[i % 3]->children.push_back(node);
    tails[i % 3] = node;
  }
  std::vector<NodeData*> roots{owned[0].get()};
  Skeleton3D* skeleton = Skeleton3D::create(roots);
  skeleton->retain();
  // The tree's nodes are owned here, not by their parents.
  for (auto& node : owned) node->children.clear();
  return skeleton;
}

SkinAnimation3D* skinBenchAction(float seconds) {
  Animation3DData data;
  data.totalTime = seconds;
  for (int i = 0; i < kSkinBenchBones; ++i) {
    const std::string name = "bone" + std::to_string(i);
    data.translationKeys[name] = {{0.0f, Vec3(0, 1, 0)}, {1.0f, Vec3(0.5f, 1, 0)}};
    data.rotationKeys[name] = {{0.0f, Quaternion(0, 0, 0, 1)}, {1.0f, Quaternion(0, 0, 0.0998f, 0.995f)}};
  }
  auto* action = new SkinAnimation3D();
  action->init(data);
  PoolManager::getInstance()->getCurrentPool()->clear();
  return action;
}

struct SkinBenchScene {
  SkinBenchScene() {
    action = skinBenchAction(2.0f);
    for (int c = 0; c < kSkinBenchCharacters; ++c) skeletons.push_back(skinBenchSkeleton());
    action->bakeFrames(kSkinBenchModel, skeletons[0], 1.0f);
    const SkinAnimation3D::BakedFrames* baked = action->getBakedFrames(kSkinBenchModel);
    for (int c = 0; c < kSkinBenchCharacters; ++c) {
      const int frame = (c * 7) % (baked->frameCount + 1);
      frames.push_back(frame);
      times.push_back(static_cast<float>(frame) / baked->frameCount);
    }
  }
  ~SkinBenchScene() {
    for (Skeleton3D* s : skeletons) s->release();
    action->release();
  }
  SkinAnimation3D* action = nullptr;
  std::vector<Skeleton3D*> skeletons;
  std::vector<int> frames;
  std::vector<float> times;
};

void BM_SkinAnimBakedLookup(benchmark::State& state) {
  SkinBenchScene scene;
  for (auto _ : state) {
    for (int c = 0; c < kSkinBenchCharacters; ++c) {
      const Mat4* m = scene.action->getFrameMatrices(kSkinBenchModel, false, scene.times[c]);
      Skeleton3D* skeleton = scene.skeletons[c];
      for (int b = 0; b < kSkinBenchBones; ++b) skeleton->getBoneByIndex(b)->setWorldMat(m[b]);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSkinBenchCharacters);
}
BENCHMARK(BM_SkinAnimBakedLookup);

// Baseline: the same baked matrices copied into the same bones, frame index known.
void BM_SkinAnimCopyBaseline(benchmark::State& state) {
  SkinBenchScene scene;
  const SkinAnimation3D::BakedFrames* baked = scene.action->getBakedFrames(kSkinBenchModel);
  for (auto _ : state) {
    for (int c = 0; c < kSkinBenchCharacters; ++c) {
      const Mat4* m = &baked->matrices[static_cast<size_t>(scene.frames[c]) * kSkinBenchBones];
      Skeleton3D* skeleton = scene.skeletons[c];
      for (int b = 0; b < kSkinBenchBones; ++b) skeleton->getBoneByIndex(b)->setWorldMat(m[b]);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSkinBenchCharacters);
}
BENCHMARK(BM_SkinAnimCopyBaseline);

// The first bake of a 2 s action over the whole of it, with the bytes its frames take.
void BM_SkinAnimFirstBake(benchmark::State& state) {
  Skeleton3D* skeleton = skinBenchSkeleton();
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SkinAnimation3D* action = skinBenchAction(2.0f);
    state.ResumeTiming();
    action->bakeFrames(kSkinBenchModel, skeleton, 1.0f);
    state.PauseTiming();
    bytes = action->getBakedFrames(kSkinBenchModel)->matrices.capacity() * sizeof(Mat4);
    action->release();
    state.ResumeTiming();
  }
  state.counters["frame_bytes"] = static_cast<double>(bytes);
  skeleton->release();
}
BENCHMARK(BM_SkinAnimFirstBake);

}  // namespace
