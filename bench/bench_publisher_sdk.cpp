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

#include "publisher-sdk/net/Base64.h"
#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/net/GzipUtility.h"
#include "publisher-sdk/net/JsonValue.h"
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

// A 16 KiB request body of mixed records.
vx::JsonValue benchSixteenKiBBody() {
  vx::JsonValue body = vx::JsonValue::object();
  vx::JsonValue& rows = body.set("lists", vx::JsonValue::array());
  std::string text;
  for (int i = 0;; ++i) {
    vx::JsonValue row = vx::JsonValue::object();
    row.set("id", 100000 + i);
    row.set("title", "礼包 " + std::to_string(i * 7919));
    row.set("money", std::to_string(i % 97) + ".50");
    rows.push(std::move(row));
    std::string error;
    vx::writeJson(body, &text, &error);
    if (text.size() >= 16 * 1024) break;
  }
  return body;
}

std::u16string benchKeyTable() {
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  return std::u16string(alphabet, alphabet + 64);
}

void BM_ScrambleEncode16KiB(benchmark::State& state) {
  vx::JsonValue body = benchSixteenKiBBody();
  std::u16string keys = benchKeyTable();
  for (auto _ : state) benchmark::DoNotOptimize(vx::DecodeGzipBase64::codingJSON(body, keys));
}
BENCHMARK(BM_ScrambleEncode16KiB);

// The floor of the encoder: deflate alone over the framed numbers.
void BM_DeflateFramedTextOnly(benchmark::State& state) {
  std::u16string keys = benchKeyTable();
  std::string wire = *vx::DecodeGzipBase64::codingJSON(benchSixteenKiBBody(), keys);
  std::string framed = *vx::zqtLFCGzipUtillity::uncompressZippedData(wire, 16u << 20);
  for (auto _ : state) benchmark::DoNotOptimize(vx::zqtLFCGzipUtillity::gzipData(framed));
}
BENCHMARK(BM_DeflateFramedTextOnly);

void BM_Base64GzipEncodeBaseline(benchmark::State& state) {
  vx::JsonValue body = benchSixteenKiBBody();
  for (auto _ : state) {
    std::string json, error;
    vx::writeJson(body, &json, &error);
    benchmark::DoNotOptimize(vx::zqtLFCGzipUtillity::gzipData(vx::base64Encode(json)));
  }
}
BENCHMARK(BM_Base64GzipEncodeBaseline);

void BM_ScrambleDecode16KiB(benchmark::State& state) {
  std::u16string keys = benchKeyTable();
  std::string wire = *vx::DecodeGzipBase64::codingJSON(benchSixteenKiBBody(), keys);
  for (auto _ : state) benchmark::DoNotOptimize(vx::DecodeGzipBase64::decodingJSON(wire, keys));
}
BENCHMARK(BM_ScrambleDecode16KiB);

void BM_Base64GzipDecodeBaseline(benchmark::State& state) {
  std::string json, error;
  vx::writeJson(benchSixteenKiBBody(), &json, &error);
  std::string wire = *vx::zqtLFCGzipUtillity::gzipData(vx::base64Encode(json));
  for (auto _ : state) {
    auto text = vx::zqtLFCGzipUtillity::uncompressZippedData(wire, 16u << 20);
    auto bytes = vx::base64Decode(*text);
    vx::JsonValue value;
    vx::readJson(*bytes, &value, &error);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_Base64GzipDecodeBaseline);

}  // namespace
