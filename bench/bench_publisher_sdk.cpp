// The publisher SDK's main queue and virtual timers against plain containers
// doing the same work in the same binary.
#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Timer.h"

namespace {

constexpr int kCrossThreadTasks = 100000;
constexpr int kVirtualTimers = 10000;

// 100,000 tasks posted from a second thread while the main thread drains them.
void BM_MainQueueCrossThread(benchmark::State& state) {
  vx::SystemClock clock;
  vx::MainQueue queue(clock);
  for (auto _ : state) {
    int done = 0;
    std::thread poster([&] {
      for (int i = 0; i < kCrossThreadTasks; ++i) queue.post([&done] { ++done; });
    });
    while (done < kCrossThreadTasks) queue.pump();
    poster.join();
    benchmark::DoNotOptimize(done);
  }
  state.SetItemsProcessed(state.iterations() * kCrossThreadTasks);
}
BENCHMARK(BM_MainQueueCrossThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MutexDequeCrossThreadBaseline(benchmark::State& state) {
  std::mutex mutex;
  std::deque<std::function<void()>> tasks;
  for (auto _ : state) {
    int done = 0;
    std::thread poster([&] {
      for (int i = 0; i < kCrossThreadTasks; ++i) {
        std::lock_guard<std::mutex> lock(mutex);
        tasks.push_back([&done] { ++done; });
      }
    });
    while (done < kCrossThreadTasks) {
      std::deque<std::function<void()>> batch;
      {
        std::lock_guard<std::mutex> lock(mutex);
        batch.swap(tasks);
      }
      for (auto& task : batch) task();
    }
    poster.join();
    benchmark::DoNotOptimize(done);
  }
  state.SetItemsProcessed(state.iterations() * kCrossThreadTasks);
}
BENCHMARK(BM_MutexDequeCrossThreadBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// 10,000 one-shot timers, spread over ten seconds, fired by one virtual advance.
void BM_VirtualAdvanceOneShotTimers(benchmark::State& state) {
  for (auto _ : state) {
    vx::VirtualClock clock;
    auto queue = std::make_shared<vx::MainQueue>(clock);
    int fired = 0;
    for (int i = 0; i < kVirtualTimers; ++i) {
      vx::Timer::scheduled(queue, (i * 7919 % kVirtualTimers) * 0.001, false, [&fired](vx::Timer&) { ++fired; });
    }
    clock.advance(10);
    benchmark::DoNotOptimize(fired);
  }
  state.SetItemsProcessed(state.iterations() * kVirtualTimers);
}
BENCHMARK(BM_VirtualAdvanceOneShotTimers)->Unit(benchmark::kMillisecond);

void BM_PriorityQueueTimersBaseline(benchmark::State& state) {
  using Item = std::pair<std::int64_t, std::function<void()>>;
  struct Later {
    bool operator()(const Item& a, const Item& b) const { return a.first > b.first; }
  };
  for (auto _ : state) {
    std::priority_queue<Item, std::vector<Item>, Later> heap;
    int fired = 0;
    for (int i = 0; i < kVirtualTimers; ++i) {
      heap.emplace(static_cast<std::int64_t>(i * 7919 % kVirtualTimers) * 1000000, [&fired] { ++fired; });
    }
    while (!heap.empty()) {
      Item item = heap.top();
      heap.pop();
      item.second();
    }
    benchmark::DoNotOptimize(fired);
  }
  state.SetItemsProcessed(state.iterations() * kVirtualTimers);
}
BENCHMARK(BM_PriorityQueueTimersBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
