// Hit testing in the headless UI kit's view tree against a plain recursion over
// a vector mirror of the same rectangles, in the same binary.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "publisher-sdk/platform/kit/View.h"

namespace {

using vx::kit::Point;
using vx::kit::Rect;
using vx::kit::View;

// With a fan-out of 10 and a depth of 4, the mirror ends up with 1 + 10 + 100 + 1,000 + 10,000 =
// 11,111 nodes. The 2-point inset limits the depth: widths run 4000, 798, 157.6, 29.52, 3.904, and
// a fifth level would come out negative.
constexpr int kKitFanOut = 10;
constexpr int kKitDepth = 4;  // 10 + 100 + 1,000 + 10,000 views under the root
constexpr int kKitPoints = 100000;

// Children fill their parent in a 5 × 2 grid, inset by a point so gaps exist.
Rect kitChildFrame(const Rect& parent, int i) {
  // The frame is in the parent's own coordinates, so only the parent's size counts. In a 4000 ×
  // 4000 parent, child 7 is column 2, row 1: origin (1601, 2001), size 798 × 1998.
  double w = parent.size.width / 5;
  double h = parent.size.height / 2;
  return Rect((i % 5) * w + 1, (i / 5) * h + 1, w - 2, h - 2);
}

struct KitMirrorNode {
  Rect frame;
  // Indexes into the mirror vector, which stay valid when the vector grows during the build;
  // pointers would not.
  std::vector<int> children;
};

void kitBuild(View& view, std::vector<KitMirrorNode>& mirror, int index, int depth) {
  if (depth == kKitDepth) return;
  for (int i = 0; i < kKitFanOut; ++i) {
    Rect f = kitChildFrame(view.bounds(), i);
    auto child = std::make_shared<View>(f);
    view.addSubview(child);
    mirror.push_back(KitMirrorNode{f, {}});
    // The index is taken right after the push, before the recursion appends the child's own
    // descendants. The parent is looked up again by index because the push may have moved the
    // nodes.
    int childIndex = static_cast<int>(mirror.size()) - 1;
    mirror[index].children.push_back(childIndex);
    kitBuild(*child, mirror, childIndex, depth + 1);
  }
}

struct KitBenchTree {
  std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 4000, 4000));
  // Node 0 is the root and must be there before kitBuild runs, which starts at index 0 and appends
  // the rest.
  std::vector<KitMirrorNode> mirror{KitMirrorNode{Rect(0, 0, 4000, 4000), {}}};
  std::vector<Point> points;
  KitBenchTree() {
    kitBuild(*root, mirror, 0, 0);
    // The fixed seed gives both benchmarks, and repeated runs of one binary, the same points.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(0, 4000);
    for (int i = 0; i < kKitPoints; ++i) points.push_back(Point{d(rng), d(rng)});
  }
};

const KitBenchTree& kitTree() {
  // Built on the first call and then shared. Both benchmarks call this before their timing loop,
  // so the build is not timed.
  static const KitBenchTree tree;
  return tree;
}

int kitMirrorHit(const std::vector<KitMirrorNode>& nodes, int index, Point p) {
  const KitMirrorNode& n = nodes[index];
  // The point is in this node's own coordinates and the right and bottom edges are outside, so a
  // point on a shared border cannot fall in two neighbours.
  if (!(p.x >= 0 && p.y >= 0 && p.x < n.frame.size.width && p.y < n.frame.size.height)) return -1;
  // Last child first, so a later sibling would win an overlap.
  for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) {
    const Rect& f = nodes[*it].frame;
    // Moves the point into the child's coordinates: (1700, 2100) in the root becomes (99, 99) in
    // child 7.
    int hit = kitMirrorHit(nodes, *it, Point{p.x - f.origin.x, p.y - f.origin.y});
    if (hit >= 0) return hit;
  }
  // No child took the point, as in a gap between children, so the node itself is the hit.
  return index;
}

void BM_KitHitTest100kPoints(benchmark::State& state) {
  const KitBenchTree& t = kitTree();
  for (auto _ : state) {
    for (const Point& p : t.points) benchmark::DoNotOptimize(t.root->hitTest(p));
  }
  state.SetItemsProcessed(state.iterations() * kKitPoints);
}
BENCHMARK(BM_KitHitTest100kPoints)->Unit(benchmark::kMillisecond);

void BM_VectorMirrorHitTestBaseline(benchmark::State& state) {
  const KitBenchTree& t = kitTree();
  for (auto _ : state) {
    for (const Point& p : t.points) benchmark::DoNotOptimize(kitMirrorHit(t.mirror, 0, p));
  }
  state.SetItemsProcessed(state.iterations() * kKitPoints);
}
BENCHMARK(BM_VectorMirrorHitTestBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
