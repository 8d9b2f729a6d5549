// 100k lines appended to a draw node against a plain loop that builds the same
// 200k vertex records from the same points and colour into a std::vector.
// Counter: the bytes one frame uploads for the line array (its whole capacity).
#include <benchmark/benchmark.h>

#include <vector>

#include "base/AutoreleasePool.h"
#include "scene/DrawNode.h"
#include "support/SceneDoubles.h"

namespace {

using namespace gx;

constexpr int kDrawNodeBenchLines = 100000;

// The points of every line, made once so both sides read the same input.
const std::vector<Vec2>& benchLinePoints() {
  static const std::vector<Vec2> points = [] {
    std::vector<Vec2> p;
    p.reserve(2 * kDrawNodeBenchLines);
    for (int i = 0; i < kDrawNodeBenchLines; ++i) {
      p.emplace_back(static_cast<float>(i % 640), static_cast<float>(i % 480));
      p.emplace_back(static_cast<float>((i * 7) % 640), static_cast<float>((i * 3) % 480));
    }
    return p;
  }();
  return points;
}

// Shows the line array's capacity; built without GL, as only the client arrays
// are measured.
class BenchDrawNode : public DrawNode {
 public:
  int32_t lineCapacity() const { return lines_.capacity; }
  int32_t lineCount() const { return lines_.count; }
};

void BM_DrawNodeLines(benchmark::State& state) {
  testing::DirectorScope director;
  const std::vector<Vec2>& points = benchLinePoints();
  const Color4F colour(0.2f, 0.4f, 0.6f, 1);
  auto* node = new BenchDrawNode();
  for (auto _ : state) {
    node->clear();
    for (int i = 0; i < kDrawNodeBenchLines; ++i) node->drawLine(points[2 * i], points[2 * i + 1], colour);
    benchmark::ClobberMemory();
  }
  if (node->lineCount() != 2 * kDrawNodeBenchLines) state.SkipWithError("lines went missing");
  state.counters["uploaded_bytes_per_frame"] =
      static_cast<double>(node->lineCapacity()) * sizeof(PosColorTexVertex);
  state.SetItemsProcessed(state.iterations() * kDrawNodeBenchLines);
  node->release();
  PoolManager::destroyInstance();
}
BENCHMARK(BM_DrawNodeLines)->Unit(benchmark::kMicrosecond);

void BM_PlainVectorLines(benchmark::State& state) {
  const std::vector<Vec2>& points = benchLinePoints();
  const Color4F colour(0.2f, 0.4f, 0.6f, 1);
  std::vector<PosColorTexVertex> records;
  for (auto _ : state) {
    records.clear();
    for (int i = 0; i < kDrawNodeBenchLines; ++i) {
      const Color4B c(colour);
      PosColorTexVertex a;
      a.vertices = points[2 * i];
      a.colors = c;
      PosColorTexVertex b;
      b.vertices = points[2 * i + 1];
      b.colors = c;
      records.push_back(a);
      records.push_back(b);
    }
    benchmark::DoNotOptimize(records.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kDrawNodeBenchLines);
}
BENCHMARK(BM_PlainVectorLines)->Unit(benchmark::kMicrosecond);

}  // namespace
