// Costs of the object model and the scheduler against the plain code they replace.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "base/Scheduler.h"

namespace {

class Object : public gx::Ref {};

constexpr int kObjects = 100000;
constexpr int kEntries = 10000;
constexpr float kStep = 1.0f / 60.0f;

// (a) 100k autoreleases and one pool clear ...
void BM_AutoreleaseThenClear(benchmark::State& state) {
  gx::AutoreleasePool* pool = gx::PoolManager::getInstance()->getCurrentPool();
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) (new Object())->autorelease();
    pool->clear();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  gx::PoolManager::destroyInstance();
}
BENCHMARK(BM_AutoreleaseThenClear)->Unit(benchmark::kMicrosecond);

// ... against the same objects created, held in a plain vector and released.
void BM_CreateHoldRelease(benchmark::State& state) {
  std::vector<gx::Ref*> held;
  held.reserve(kObjects);
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) held.push_back(new Object());
    for (gx::Ref* object : held) object->release();
    held.clear();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_CreateHoldRelease)->Unit(benchmark::kMicrosecond);

// ... and against releasing each object right after creating it.
void BM_CreateReleaseAtOnce(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) (new Object())->release();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_CreateReleaseAtOnce)->Unit(benchmark::kMicrosecond);

// (b) The like-for-like pair: one scheduler update with 10k per-frame callbacks
// and nothing else ...
void BM_SchedulerPerFrameOnly(benchmark::State& state) {
  static int targets[kEntries];
  int calls = 0;
  auto* scheduler = new gx::Scheduler();
  for (int i = 0; i < kEntries; ++i)
    scheduler->schedulePerFrame([&calls](float) { ++calls; }, &targets[i], 0, false);
  for (auto _ : state) scheduler->update(kStep);
  benchmark::DoNotOptimize(calls);
  scheduler->release();
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_SchedulerPerFrameOnly)->Unit(benchmark::kMicrosecond);

// ... against calling the same 10k callbacks from a plain vector.
void BM_PlainCallbackLoop(benchmark::State& state) {
  int calls = 0;
  std::vector<std::function<void(float)>> callbacks;
  for (int i = 0; i < kEntries; ++i) callbacks.emplace_back([&calls](float) { ++calls; });
  for (auto _ : state) {
    for (auto& callback : callbacks) callback(kStep);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_PlainCallbackLoop)->Unit(benchmark::kMicrosecond);

// (c) The scheduler with timers, which the plain loop has no counterpart for:
// 10k per-frame callbacks and 10k timers of 0.25 s to 0.75 s (a few hundred
// fire in any frame) ...
void BM_SchedulerUpdate(benchmark::State& state) {
  static int targets[kEntries];
  static int timerTargets[kEntries];
  int calls = 0;
  auto* scheduler = new gx::Scheduler();
  for (int i = 0; i < kEntries; ++i) {
    scheduler->schedulePerFrame([&calls](float) { ++calls; }, &targets[i], 0, false);
    scheduler->scheduleKeyForever([&calls](float) { ++calls; }, &timerTargets[i],
                                  0.25f + 0.5f * static_cast<float>(i % 100) / 100.0f, false,
                                  "tick");
  }
  for (auto _ : state) scheduler->update(kStep);
  benchmark::DoNotOptimize(calls);
  scheduler->release();
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_SchedulerUpdate)->Unit(benchmark::kMicrosecond);

// ... and its timers half on its own.
void BM_SchedulerTimersOnly(benchmark::State& state) {
  static int timerTargets[kEntries];
  int calls = 0;
  auto* scheduler = new gx::Scheduler();
  for (int i = 0; i < kEntries; ++i)
    scheduler->scheduleKeyForever([&calls](float) { ++calls; }, &timerTargets[i],
                                  0.25f + 0.5f * static_cast<float>(i % 100) / 100.0f, false,
                                  "tick");
  for (auto _ : state) scheduler->update(kStep);
  benchmark::DoNotOptimize(calls);
  scheduler->release();
}
BENCHMARK(BM_SchedulerTimersOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
