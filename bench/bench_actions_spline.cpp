// 10k nodes each running a CatmullRomTo over 8 points, stepped by the action
// manager, against a plain loop doing the same per-node work (the clamped
// control-point indices, cardinalSplineAt, setting the position) on the same
// nodes; and 1,000 sprites playing a 10-frame animation, reported alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "actions/ActionComposite.h"
#include "actions/ActionManager.h"
#include "actions/Animate.h"
#include "actions/PointArray.h"
#include "actions/SplineActions.h"
#include "base/AutoreleasePool.h"
#include "scene/Animation.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"
#include "support/SceneDoubles.h"

namespace {

using namespace gx;

// Both spline benchmarks move this many nodes, and it is their item count, so their per-item times
// compare directly.
constexpr int kSplineBenchNodes = 10000;
constexpr int kSplineBenchPoints = 8;
// At 1/60 s a step, one run along the path takes about 60,000 steps.
constexpr float kSplineBenchDuration = 1e3f;
constexpr float kSplineBenchDt = 1 / 60.0f;

// Builds a zigzag: x runs 0, 40, ... 280 while y alternates between 0 and 30. The array is left to
// the autorelease pool, so a caller that works on it directly retains it.
PointArray* splineBenchPath() {
  PointArray* points = PointArray::create(kSplineBenchPoints);
  for (int i = 0; i < kSplineBenchPoints; ++i) {
    points->appendControlPoint(Vec2(static_cast<float>(i * 40), static_cast<float>((i % 2) * 30)));
  }
  return points;
}

struct SplineBenchNodes {
  SplineBenchNodes() {
    for (int i = 0; i < kSplineBenchNodes; ++i) {
      Node* node = Node::create();
      node->retain();
      nodes.push_back(node);
    }
  }
  // Releasing gives up the references taken in the constructor; clearing the pool then drops the
  // ones create() left there, along with the path and actions made during the benchmark.
  ~SplineBenchNodes() {
    for (Node* node : nodes) node->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  std::vector<Node*> nodes;
};

void BM_ManagerStepsOneCatmullRomToPerNode(benchmark::State& state) {
  // Declared outside the inner block so that it outlasts the nodes and actions made there.
  gx::testing::DirectorScope director;
  {
    SplineBenchNodes bench;
    PointArray* path = splineBenchPath();
    auto* manager = new ActionManager();
    for (Node* node : bench.nodes) manager->addAction(CatmullRomTo::create(kSplineBenchDuration, path), node, false);
    // An untimed step of zero length gets the actions' first tick over with before measuring
    // starts.
    manager->update(0);
    for (auto _ : state) manager->update(kSplineBenchDt);
    benchmark::DoNotOptimize(bench.nodes[0]->getPosition());
    state.SetItemsProcessed(state.iterations() * kSplineBenchNodes);
    manager->release();
  }
}
BENCHMARK(BM_ManagerStepsOneCatmullRomToPerNode)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopSplinesEachNode(benchmark::State& state) {
  gx::testing::DirectorScope director;
  {
    SplineBenchNodes bench;
    PointArray* path = splineBenchPath();
    path->retain();
    // The share of the run between two neighbouring points: 1/7 for 8 points. Fewer than two
    // points would divide by zero.
    const float segment = 1.0f / static_cast<float>(path->count() - 1);
    // A reference into the path, so the path must stay retained until the loop is done.
    const std::vector<Vec2>& points = path->getControlPoints();
    const ssize_t last = path->count() - 1;
    // Clamps the index to the ends, since a segment asks for a neighbour on either side: at(-1)
    // gives point 0 and at(9) gives point 7.
    auto at = [&points, last](ssize_t i) { return points[static_cast<size_t>(i < 0 ? 0 : (i > last ? last : i))]; };
    // Each node keeps its own time, as each action does.
    std::vector<float> elapsed(bench.nodes.size(), 0.0f);
    for (auto _ : state) {
      for (size_t i = 0; i < bench.nodes.size(); ++i) {
        Node* node = bench.nodes[i];
        elapsed[i] += kSplineBenchDt;
        const float t = std::min(1.0f, elapsed[i] / kSplineBenchDuration);
        ssize_t p;
        float u;
        // The end is set directly, so it does not depend on how 1 / segment rounds: p = 7 and u =
        // 1 use points 6, 7, 7, 7 and hold the node on the last point.
        if (t == 1.0f) {
          p = path->count() - 1;
          u = 1;
        } else {
          // The whole part picks the segment and the rest is the place within it: t = 0.5 gives
          // 3.5, so p = 3, u = 0.5, and the curve uses points 2 to 5.
          p = static_cast<ssize_t>(t / segment);
          u = (t - segment * static_cast<float>(p)) / segment;
        }
        node->setPosition(cardinalSplineAt(at(p - 1), at(p), at(p + 1), at(p + 2), 0.5f, u));
      }
    }
    benchmark::DoNotOptimize(elapsed.data());
    benchmark::DoNotOptimize(bench.nodes[0]->getPosition());
    state.SetItemsProcessed(state.iterations() * kSplineBenchNodes);
    path->release();
  }
}
BENCHMARK(BM_PlainLoopSplinesEachNode)->Unit(benchmark::kMicrosecond);

constexpr int kAnimateBenchSprites = 1000;
constexpr int kAnimateBenchFrames = 10;

void BM_ManagerPlaysTenFrameAnimateOnSprites(benchmark::State& state) {
  gx::testing::DirectorScope director;
  {
    Animation::Frames frames;
    for (int i = 0; i < kAnimateBenchFrames; ++i) {
      // No texture is needed, as the frames differ only in their rectangles.
      SpriteFrame* frame = SpriteFrame::createWithTexture(nullptr, Rect(static_cast<float>(i * 16), 0, 16, 16));
      frames.push_back(AnimationFrame::create(frame, 1, ValueMap()));
    }
    // Each frame lasts one delay unit of 1/60 s, the same as a step, so the sprites change frame
    // about once per update.
    Animation* animation = Animation::create(frames, kSplineBenchDt, 1);
    std::vector<Sprite*> sprites;
    auto* manager = new ActionManager();
    for (int i = 0; i < kAnimateBenchSprites; ++i) {
      Sprite* sprite = Sprite::create();
      sprite->retain();
      sprites.push_back(sprite);
      // Each sprite has its own Animate over the one shared animation; repeating forever keeps the
      // ten-frame run from ending during the measurement.
      manager->addAction(RepeatForever::create(Animate::create(animation)), sprite, false);
    }
    manager->update(0);
    for (auto _ : state) manager->update(kSplineBenchDt);
    state.SetItemsProcessed(state.iterations() * kAnimateBenchSprites);
    manager->release();
    for (Sprite* sprite : sprites) sprite->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
}
BENCHMARK(BM_ManagerPlaysTenFrameAnimateOnSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
