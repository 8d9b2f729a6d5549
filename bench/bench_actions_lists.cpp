// Long action lists: a Sequence and a Spawn made from a list of 10,000 distinct
// DelayTimes, and a 10,000-step chain made two at a time, then reversed and
// cloned; against making the same 10,000 DelayTimes alone. And the clone of the
// 40-deep chain whose every level shares the one below twice.
#include <benchmark/benchmark.h>

#include <vector>

#include "actions/ActionComposite.h"
#include "actions/ActionProperty.h"
#include "base/AutoreleasePool.h"

namespace {

constexpr int kListBenchCount = 10000;

std::vector<gx::FiniteTimeAction*> listBenchDelays() {
  std::vector<gx::FiniteTimeAction*> delays;
  delays.reserve(kListBenchCount);
  for (int i = 0; i < kListBenchCount; ++i) delays.push_back(gx::DelayTime::create(0.01f));
  return delays;
}

void BM_SequenceFromAListOf10000(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(gx::Sequence::create(listBenchDelays()));
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
}
BENCHMARK(BM_SequenceFromAListOf10000)->Unit(benchmark::kMillisecond);

void BM_SpawnFromAListOf10000(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(gx::Spawn::create(listBenchDelays()));
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
}
BENCHMARK(BM_SpawnFromAListOf10000)->Unit(benchmark::kMillisecond);

void BM_Chain10000BuiltReversedAndCloned(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<gx::FiniteTimeAction*> delays = listBenchDelays();
    gx::FiniteTimeAction* chain = delays[0];
    for (int i = 1; i < kListBenchCount; ++i) chain = gx::Sequence::create(chain, delays[i], nullptr);
    benchmark::DoNotOptimize(chain->reverse());
    benchmark::DoNotOptimize(chain->clone());
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
}
BENCHMARK(BM_Chain10000BuiltReversedAndCloned)->Unit(benchmark::kMillisecond);

// The same 10,000 DelayTimes, made and released.
void BM_BaselineTheDelaysAlone(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(listBenchDelays());
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
}
BENCHMARK(BM_BaselineTheDelaysAlone)->Unit(benchmark::kMillisecond);

void BM_CloneSharedChain40(benchmark::State& state) {
  gx::FiniteTimeAction* chain = gx::DelayTime::create(1);
  for (int i = 0; i < 40; ++i) chain = gx::Sequence::create(chain, chain, nullptr);
  chain->retain();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  for (auto _ : state) {
    benchmark::DoNotOptimize(chain->clone());
    benchmark::DoNotOptimize(chain->reverse());
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  chain->release();
}
BENCHMARK(BM_CloneSharedChain40)->Unit(benchmark::kMicrosecond);

}  // namespace
