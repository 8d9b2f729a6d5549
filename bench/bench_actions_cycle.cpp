// The composite cycle check on a 40-deep chain whose every level shares the one
// below twice (a = Sequence(a, a)), against the same check on a chain of the same
// depth that shares nothing (each level a fresh leaf beside the one below).
// Building the shared chain skips the check: each composite made is new.
#include <benchmark/benchmark.h>

#include "actions/ActionComposite.h"
#include "actions/ActionProperty.h"
#include "base/AutoreleasePool.h"

namespace {

constexpr int kCycleBenchDepth = 40;

gx::FiniteTimeAction* cycleBenchSharedChain() {
  gx::FiniteTimeAction* chain = gx::DelayTime::create(1);
  for (int i = 0; i < kCycleBenchDepth; ++i) chain = gx::Sequence::create(chain, chain, nullptr);
  return chain;
}

gx::FiniteTimeAction* cycleBenchPlainChain() {
  gx::FiniteTimeAction* chain = gx::DelayTime::create(1);
  for (int i = 0; i < kCycleBenchDepth; ++i) chain = gx::Sequence::create(chain, gx::DelayTime::create(1), nullptr);
  return chain;
}

void runCycleCheck(benchmark::State& state, gx::FiniteTimeAction* chain) {
  chain->retain();
  gx::Action* stranger = gx::DelayTime::create(1);
  stranger->retain();
  for (auto _ : state) benchmark::DoNotOptimize(chain->containsAction(stranger));
  stranger->release();
  chain->release();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
}

void BM_CycleCheckSharedChain40(benchmark::State& state) { runCycleCheck(state, cycleBenchSharedChain()); }
BENCHMARK(BM_CycleCheckSharedChain40)->Unit(benchmark::kMicrosecond);

void BM_CycleCheckPlainChain40(benchmark::State& state) { runCycleCheck(state, cycleBenchPlainChain()); }
BENCHMARK(BM_CycleCheckPlainChain40)->Unit(benchmark::kMicrosecond);

void BM_BuildSharedChain40(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(cycleBenchSharedChain());
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
}
BENCHMARK(BM_BuildSharedChain40)->Unit(benchmark::kMicrosecond);

}  // namespace
