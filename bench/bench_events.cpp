// Dispatch of one custom event to 1,000 scene-graph listeners: with the order
// clean (no re-sort) and with one z-order change per frame (a full re-sort).
#include <benchmark/benchmark.h>

#include <vector>

#include "base/AutoreleasePool.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "support/SceneDoubles.h"

namespace {

using gx::testing::FakeEventHost;
using gx::testing::FakeNode;
using gx::testing::FakeScene;

constexpr int kListeners = 1000;

struct World {
  World() {
    gx::EventHost::setInstance(&host);  // the director made itself the host
    dispatcher = new gx::EventDispatcher();
    dispatcher->setEnabled(true);
    scene = new FakeScene(dispatcher);
    host.scene = scene;
    // Ten layers of a hundred nodes each, every node with one listener.
    for (int layer = 0; layer < 10; ++layer) {
      auto* parent = new FakeNode(dispatcher);
      scene->addChild(parent, layer);
      parent->release();
      for (int i = 0; i < kListeners / 10; ++i) {
        auto* node = new FakeNode(dispatcher);
        parent->addChild(node, i % 7 - 3);
        node->release();
        nodes.push_back(node);
        auto* listener = gx::EventListenerCustom::create("tick", [this](gx::EventCustom*) { ++calls; });
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
      }
    }
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    dispatcher->dispatchCustomEvent("tick");  // first sort
  }
  ~World() {
    host.scene = nullptr;
    scene->release();
    dispatcher->release();
  }

  gx::testing::DirectorScope directorScope;  // nodes take its services
  FakeEventHost host;
  gx::EventDispatcher* dispatcher;
  FakeScene* scene;
  std::vector<FakeNode*> nodes;
  long calls = 0;
};

void BM_DispatchClean(benchmark::State& state) {
  World world;
  for (auto _ : state) world.dispatcher->dispatchCustomEvent("tick");
  state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_DispatchClean);

void BM_DispatchDirty(benchmark::State& state) {
  World world;
  int frame = 0;
  for (auto _ : state) {
    FakeNode* node = world.nodes[(frame * 37) % world.nodes.size()];
    ++frame;
    node->setGlobalZOrder(node->getGlobalZOrder() == 0 ? 1.0f : 0.0f);  // always a change
    world.dispatcher->dispatchCustomEvent("tick");
  }
  state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_DispatchDirty);

}  // namespace
