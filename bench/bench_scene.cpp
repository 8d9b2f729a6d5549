// The visit of a 10k-node tree (fan-out 10) in which every node moved each frame,
// against a plain recursion that rebuilds the same local matrices from the same
// inputs and multiplies them down; and the visit of the same tree unchanged.
#include <benchmark/benchmark.h>

#include <type_traits>
#include <vector>

#include "base/Mat4.h"
#include "base/Quaternion.h"
#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"
#include "scene/Node.h"
#include "support/NullGL.h"
#include "support/SceneDoubles.h"

namespace {

using namespace gx;

using SceneBenchNullGL = gx::test::SilentGL;

constexpr int kFanOut = 10;
constexpr int kLevels = 4;  // 1 + 10 + 100 + 1000 + 10000 nodes

// Holds one reference to the root, given back in the destructor. The nodes list leaves the root
// out, so it has 11,110 entries, and its pointers are not retained.
struct SceneTree {
  SceneTree() {
    root = Node::create();
    root->retain();
    grow(root, 0);
  }
  ~SceneTree() { root->release(); }
  void grow(Node* parent, int level) {
    if (level == kLevels) return;
    for (int i = 0; i < kFanOut; ++i) {
      Node* child = Node::create();
      child->setPosition(static_cast<float>(i), static_cast<float>(level));
      child->setRotation(static_cast<float>(i * 3));
      child->setScale(1.01f);
      parent->addChild(child);
      nodes.push_back(child);
      grow(child, level + 1);
    }
  }
  // Shifts x on all nodes but the root, so every local matrix below it has to be rebuilt.
  void moveAll(float step) {
    for (Node* node : nodes) node->setPosition(node->getPositionX() + step, node->getPositionY());
  }

  Node* root = nullptr;
  std::vector<Node*> nodes;
};

// The same tree as plain records: position, rotation quaternion and scale.
struct PlainNode {
  float x = 0, y = 0, scale = 1;
  Quaternion rotation;
  Mat4 local, world;
  std::vector<PlainNode> children;
};

void growPlain(PlainNode* parent, int level) {
  if (level == kLevels) return;
  // Sized once before the loop takes references into it, since a later resize could move the
  // records. Deeper calls resize only the child's own vector.
  parent->children.resize(kFanOut);
  for (int i = 0; i < kFanOut; ++i) {
    PlainNode& child = parent->children[i];
    child.x = static_cast<float>(i);
    child.y = static_cast<float>(level);
    child.scale = 1.01f;
    // Matches the scene node's rotation in degrees by a negated angle in radians: child 9 has 27
    // degrees, here about -0.471.
    child.rotation = Quaternion(Vec3(0, 0, 1), -static_cast<float>(i * 3) * 0.017453292f);
    growPlain(&child, level + 1);
  }
}

void movePlain(PlainNode* node, float step) {
  for (PlainNode& child : node->children) {
    child.x += step;
    movePlain(&child, step);
  }
}

// Builds the local matrix, multiplies it under the parent's world matrix, then recurses. The world
// matrix must be finished first because the children multiply by it.
void visitPlain(PlainNode* node, const Mat4& parent) {
  Mat4 rotation, translation;
  Mat4::createRotation(node->rotation, &rotation);
  Mat4::createTranslation(node->x, node->y, 0, &translation);
  node->local = translation * rotation;
  float* m = node->local.m;
  // Scales just the 3x3 rotation block; indices 3, 7, 11 and 12 to 15 are skipped, so the
  // translation keeps its size.
  for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) m[i] *= node->scale;
  Mat4::multiplyInto(parent, node->local, &node->world);
  for (PlainNode& child : node->children) visitPlain(&child, node->world);
}

void BM_VisitMovedTree(benchmark::State& state) {
  SceneBenchNullGL gl;
  gx::testing::DirectorScope director;
  SceneTree tree;
  float step = 0.5f;
  for (auto _ : state) {
    tree.moveAll(step);
    // Flipping the sign makes nodes swing between two places, such as x = 9 and 9.5, so each frame
    // has a real change but positions do not drift.
    step = -step;
    tree.root->visit(nullptr, Mat4::IDENTITY, 0);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.nodes.size()));
}
BENCHMARK(BM_VisitMovedTree)->Unit(benchmark::kMicrosecond);

void BM_PlainRecursionMovedTree(benchmark::State& state) {
  PlainNode root;
  growPlain(&root, 0);
  float step = 0.5f;
  for (auto _ : state) {
    movePlain(&root, step);
    step = -step;
    visitPlain(&root, Mat4::IDENTITY);
    // Makes a result of the recursion observable, so the optimizer cannot drop the matrix work.
    benchmark::DoNotOptimize(root.children[0].world.m[12]);
  }
}
BENCHMARK(BM_PlainRecursionMovedTree)->Unit(benchmark::kMicrosecond);

void BM_VisitUnchangedTree(benchmark::State& state) {
  SceneBenchNullGL gl;
  gx::testing::DirectorScope director;
  SceneTree tree;
  // This untimed visit does the first transform work, leaving the timed loop with a tree that has
  // not changed since.
  tree.root->visit(nullptr, Mat4::IDENTITY, 0);
  for (auto _ : state) tree.root->visit(nullptr, Mat4::IDENTITY, 0);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tree.nodes.size()));
}
BENCHMARK(BM_VisitUnchangedTree)->Unit(benchmark::kMicrosecond);

}  // namespace
