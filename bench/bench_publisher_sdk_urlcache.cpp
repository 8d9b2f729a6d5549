// What keeping one reply costs the thread that receives it, with the index of a
// cache already holding 100 to 5,000 replies: the body write, the bookkeeping and
// whatever index write happens on that thread. The baseline does the same and then
// waits until the index on disk holds the reply (the whole index written and
// synced for each reply).
#include <benchmark/benchmark.h>

#include <string>

#include "PublisherBenchDataFolder.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/UrlCache.h"

namespace {

vx::HttpResponse urlCacheBenchReply() {
  vx::HttpResponse r;
  r.transferOk = true;
  r.status = 200;
  r.contentType = "image/png";
  r.headers = {{"cache-control", "max-age=600"}, {"etag", "\"5f2b9c1e-4000\""}};
  r.body.assign(4096, 'p');
  return r;
}

std::string urlCacheBenchUrl(std::int64_t i) {
  return "https://img.example.com/sdkapicoupon2/uploads/2024/06/icon-" + std::to_string(i) + ".png";
}

template <bool kWaitForTheIndex>
void urlCacheBenchStore(benchmark::State& state) {
  const std::int64_t kept = state.range(0);
  PublisherBenchDataFolder folder("urlcache", PublisherBenchMedium::kDisk);
  vx::SystemClock clock;
  const vx::HttpResponse reply = urlCacheBenchReply();
  vx::UrlCache cache(4194304, 33554432, folder.path() + "/nsurlcache", clock);
  for (std::int64_t i = 0; i < kept; ++i) cache.store(urlCacheBenchUrl(i), reply);
  std::int64_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.store(urlCacheBenchUrl(next++ % kept), reply));
    if constexpr (kWaitForTheIndex) cache.flush();
  }
  state.SetLabel(folder.inMemory() ? "memory" : "disk");
}

void BM_UrlCacheStoreOneReply(benchmark::State& state) { urlCacheBenchStore<false>(state); }
BENCHMARK(BM_UrlCacheStoreOneReply)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_UrlCacheStoreOneReplyIndexSyncedBaseline(benchmark::State& state) { urlCacheBenchStore<true>(state); }
BENCHMARK(BM_UrlCacheStoreOneReplyIndexSyncedBaseline)
    ->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
