// The URL cache at 1,000, 15,000 and 60,000 small replies, whose index lines are
// as long as the shared cache's image addresses make them: at 60,000 the index is
// at its 16 MiB cap, so every reply kept evicts one. Each figure stands beside a
// baseline that does the same work on a cache holding almost nothing, in this
// binary. The folders are in memory (tmpfs), so the figures are the cache's own
// work rather than the disk's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "PublisherBenchDataFolder.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/UrlCache.h"

namespace {

namespace fs = std::filesystem;

// The shared cache's capacities.
constexpr std::uint64_t kLruBenchMemory = 4194304;
constexpr std::uint64_t kLruBenchDisk = 33554432;
// Changes gather longer than any run: the index is written once, at the end.
constexpr int kLruBenchGatherMs = 3600 * 1000;

vx::HttpResponse lruBenchReply(std::size_t bytes) {
  vx::HttpResponse r;
  r.transferOk = true;
  r.status = 200;
  r.contentType = "image/png";
  r.headers = {{"cache-control", "max-age=600"}, {"etag", "\"5f2b9c1e-4000\""}};
  r.body.assign(bytes, 'p');
  return r;
}

// About 280 bytes of index line per reply: 60,000 of them fill the index.
std::string lruBenchUrl(std::int64_t i) {
  return "https://img.example.com/sdkapicoupon2/uploads/2024/06/18/product-thumbnails/large/"
         "coupon-banner-" + std::to_string(i) + ".png?w=640&h=320&fit=crop";
}

// A folder holding `count` small replies, made once per count and copied for
// each run, so every run starts from the same cache.
const std::string& lruBenchFilledFolder(std::int64_t count) {
  static std::map<std::int64_t, std::unique_ptr<PublisherBenchDataFolder>> made;
  static std::map<std::int64_t, std::string> paths;
  auto found = paths.find(count);
  if (found != paths.end()) return found->second;
  auto folder = std::make_unique<PublisherBenchDataFolder>("urlcache-lru", PublisherBenchMedium::kMemory);
  const std::string path = folder->path() + "/nsurlcache";
  {
    vx::SystemClock clock;
    vx::UrlCache cache(kLruBenchMemory, kLruBenchDisk, path, clock, kLruBenchGatherMs);
    const vx::HttpResponse reply = lruBenchReply(100);
    for (std::int64_t i = 0; i < count; ++i) cache.store(lruBenchUrl(i), reply);
    cache.flush();
  }
  made[count] = std::move(folder);
  return paths[count] = path;
}

// A fresh copy of the filled folder; its path.
std::string lruBenchCopy(PublisherBenchDataFolder& into, std::int64_t count) {
  const std::string path = into.path() + "/nsurlcache";
  fs::remove_all(path);
  if (count > 0) fs::copy(lruBenchFilledFolder(count), path, fs::copy_options::recursive);
  return path;
}

void lruBenchLabel(benchmark::State& state, vx::UrlCache& cache, const PublisherBenchDataFolder& folder) {
  state.counters["index_MiB"] = static_cast<double>(cache.currentIndexSize()) / (1 << 20);
  state.SetLabel(folder.inMemory() ? "memory" : "disk");
}

// One 16 MiB reply kept in a cache of `count` replies: the folder must make room.
void lruBenchStoreLarge(benchmark::State& state, std::int64_t count) {
  PublisherBenchDataFolder folder("urlcache-store", PublisherBenchMedium::kMemory);
  vx::SystemClock clock;
  const vx::HttpResponse large = lruBenchReply(16u << 20);
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = lruBenchCopy(folder, count);
    auto cache = std::make_unique<vx::UrlCache>(kLruBenchMemory, kLruBenchDisk, path, clock, kLruBenchGatherMs);
    state.ResumeTiming();
    benchmark::DoNotOptimize(cache->store("https://img.example.com/large.png", large));
    state.PauseTiming();
    lruBenchLabel(state, *cache, folder);
    cache.reset();
    state.ResumeTiming();
  }
  state.counters["replies"] = static_cast<double>(count);
}

void BM_UrlCacheStore16MiBAmong(benchmark::State& state) { lruBenchStoreLarge(state, state.range(0)); }
BENCHMARK(BM_UrlCacheStore16MiBAmong)
    ->Arg(1000)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_UrlCacheStore16MiBEmptyBaseline(benchmark::State& state) { lruBenchStoreLarge(state, 0); }
BENCHMARK(BM_UrlCacheStore16MiBEmptyBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Small replies kept one after another in a cache of `count`: at 60,000 each
// one evicts the least recently used.
void lruBenchStoreSmall(benchmark::State& state, std::int64_t count) {
  PublisherBenchDataFolder folder("urlcache-small", PublisherBenchMedium::kMemory);
  vx::SystemClock clock;
  const std::string path = lruBenchCopy(folder, count);
  vx::UrlCache cache(kLruBenchMemory, kLruBenchDisk, path, clock, kLruBenchGatherMs);
  const vx::HttpResponse reply = lruBenchReply(100);
  std::int64_t next = count;
  for (auto _ : state) benchmark::DoNotOptimize(cache.store(lruBenchUrl(next++), reply));
  lruBenchLabel(state, cache, folder);
}

void BM_UrlCacheStoreSmallAmong(benchmark::State& state) { lruBenchStoreSmall(state, state.range(0)); }
BENCHMARK(BM_UrlCacheStoreSmallAmong)->Arg(1000)->Arg(15000)->Arg(60000)->Unit(benchmark::kMicrosecond);

void BM_UrlCacheStoreSmallBaseline(benchmark::State& state) { lruBenchStoreSmall(state, 0); }
BENCHMARK(BM_UrlCacheStoreSmallBaseline)->Unit(benchmark::kMicrosecond);

// A lookup of a reply kept in memory: it becomes the most recently used.
void BM_UrlCacheLookupAmong(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  PublisherBenchDataFolder folder("urlcache-lookup", PublisherBenchMedium::kMemory);
  vx::SystemClock clock;
  vx::UrlCache cache(kLruBenchMemory, kLruBenchDisk, lruBenchCopy(folder, count), clock, kLruBenchGatherMs);
  std::int64_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cache.lookup(lruBenchUrl(count - 1 - (next++ % 1000))));
  lruBenchLabel(state, cache, folder);
}
BENCHMARK(BM_UrlCacheLookupAmong)->Arg(1000)->Arg(15000)->Arg(60000)->Unit(benchmark::kMicrosecond);

// The cache made on the folder of `count` replies under a disk cap of `disk`:
// the index read, every body checked, and what passes the cap evicted.
void lruBenchStart(benchmark::State& state, std::int64_t count, std::uint64_t disk) {
  PublisherBenchDataFolder folder("urlcache-start", PublisherBenchMedium::kMemory);
  vx::SystemClock clock;
  std::uint64_t index = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = lruBenchCopy(folder, count);
    state.ResumeTiming();
    auto cache = std::make_unique<vx::UrlCache>(kLruBenchMemory, disk, path, clock, kLruBenchGatherMs);
    state.PauseTiming();
    index = cache->currentIndexSize();
    cache.reset();
    state.ResumeTiming();
  }
  state.counters["index_after_MiB"] = static_cast<double>(index) / (1 << 20);
  state.SetLabel(folder.inMemory() ? "memory" : "disk");
}

// Under an 8 MiB cap: most of the replies go, in one pass.
void BM_UrlCacheStartUnder8MiB(benchmark::State& state) { lruBenchStart(state, state.range(0), 8u << 20); }
BENCHMARK(BM_UrlCacheStartUnder8MiB)
    ->Arg(1000)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Baseline: the same start under the cap the folder was made with; nothing goes.
void BM_UrlCacheStartBaseline(benchmark::State& state) { lruBenchStart(state, state.range(0), kLruBenchDisk); }
BENCHMARK(BM_UrlCacheStartBaseline)
    ->Arg(1000)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
