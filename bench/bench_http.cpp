/*
 * Times an HTTP client and a file downloader against plain libcurl transfers of the same bodies,
 * with replies served by one in-process test server. The engine-side benchmarks start requests and
 * then keep calling the scheduler's update until a callback sets a flag or counter, while the
 * baselines block inside curl_easy_perform. Warm-ups run before the timed loops, and received
 * lengths or error codes decide whether a run is reported as failed. The server is shared by all
 * the benchmarks, but the engine singletons are torn down at the end of each benchmark that uses
 * them, so the next one starts with new ones.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Director.h"
#include "base/Scheduler.h"
#include "network/Downloader.h"
#include "network/HttpClient.h"
#include "network/HttpRequest.h"
#include "network/HttpResponse.h"
#include "platform/FileUtils.h"
#include "support/HttpTestServer.h"
#include "support/MemoryProbe.h"
#include "support/TempDir.h"

namespace {

constexpr int kBenchHttpRequests = 1000;
// Untimed requests before the timed ones: the first transfers pay for the
// client's threads, connections and buffers.
constexpr int kBenchHttpWarmUpRequests = 16;
// The type is 64-bit before the shift; 256 << 20 gives 268,435,456 bytes, and later products with
// the iteration count need the room.
constexpr int64_t kBenchHttpFileBytes = int64_t{256} << 20;
// The default cap of a body held in memory.
constexpr int64_t kBenchHttpBodyBytes = int64_t{64} << 20;

// Built on the first call and never deleted, so it stays valid for every benchmark, whatever their
// order. That first call also allocates the large reply bodies, which is why callers ask for a URL
// before they measure anything.
gx::test::HttpTestServer& benchHttpServer() {
  static auto* server = [] {
    auto* s = new gx::test::HttpTestServer();
    s->on("/kib", gx::test::HttpReply{200, std::string(1024, 'k')});
    gx::test::HttpReply big;
    big.body.assign(static_cast<size_t>(kBenchHttpFileBytes), 'b');
    s->on("/big", std::move(big));
    gx::test::HttpReply body;
    body.body.assign(static_cast<size_t>(kBenchHttpBodyBytes), 'm');
    // Passed as an lvalue because the same reply is registered again below with noLength set; only
    // the last use may move it.
    s->on("/body", body);
    body.noLength = true;
    s->on("/body-unannounced", std::move(body));
    return s;
  }();
  return *server;
}

// Adds up the bytes and drops the data. libcurl aborts a transfer when the write callback returns
// anything but the size it was handed, so the full product must be returned.
size_t benchHttpCount(char*, size_t size, size_t count, void* user) {
  *static_cast<size_t*>(user) += size * count;
  return size * count;
}

// One GET through the engine's client, waited for: the body's length.
size_t benchHttpClientGet(gx::Scheduler* scheduler, const std::string& url) {
  bool answered = false;
  size_t bytes = 0;
  auto* request = new gx::network::HttpRequest();
  request->setUrl(url);
  request->setMethod(gx::network::RequestMethod::GET);
  // The callback captures locals by reference, so this function must not return before it has run;
  // the wait below makes sure of that.
  request->setResponseCallback([&](gx::network::HttpClient*, gx::network::HttpResponse* response) {
    answered = true;
    bytes = response->getResponseData().size();
  });
  gx::network::HttpClient::getInstance()->send(request);
  request->release();
  // Stands in for the frame loop: the scheduler is updated with a 16 ms step until the callback
  // has run. The short sleep keeps the wait from spinning, at the price of up to about 100
  // microseconds or more added to the measured time.
  while (!answered) {
    scheduler->update(0.016f);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return bytes;
}

// One GET through a plain libcurl transfer, its body given to `write`.
void benchCurlGet(const std::string& url, curl_write_callback write, void* data) {
  // The handle owns its connection cache, so making and cleaning one up per call means a new
  // connection for every GET.
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // curl_easy_setopt is variadic and reads this option as a long, so the enum value has to be
  // cast.
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, data);
  // The result code is not passed on; callers notice a failed transfer by comparing the number of
  // bytes received.
  curl_easy_perform(curl);
  curl_easy_cleanup(curl);
}

// Warm-ups: a GET of the 1 KiB path through either client.
bool benchHttpClientWarmUp(gx::Scheduler* scheduler) {
  return benchHttpClientGet(scheduler, benchHttpServer().url("/kib")) == 1024;
}

// Goes through the same benchCurlGet as the timed loops and succeeds only if exactly 1024 bytes
// arrive.
bool benchCurlWarmUp() {
  size_t bytes = 0;
  benchCurlGet(benchHttpServer().url("/kib"), &benchHttpCount, &bytes);
  return bytes == 1024;
}

// 1,000 queued 1 KiB GETs, from the first send to the last callback.
void BM_HttpClientQueued1k(benchmark::State& state) {
  const std::string url = benchHttpServer().url("/kib");
  gx::Director* director = gx::Director::getInstance();
  gx::Scheduler* scheduler = director->getScheduler();
  // Sends all the requests first and only then pumps the scheduler, so they queue up behind one
  // another. The callbacks refer to answered and bytes on this stack frame, so batch returns only
  // after the count is complete.
  auto batch = [&](int count) {
    int answered = 0;
    size_t bytes = 0;
    gx::network::HttpClient* client = gx::network::HttpClient::getInstance();
    for (int i = 0; i < count; ++i) {
      auto* request = new gx::network::HttpRequest();
      request->setUrl(url);
      request->setMethod(gx::network::RequestMethod::GET);
      request->setResponseCallback([&](gx::network::HttpClient*, gx::network::HttpResponse* response) {
        ++answered;
        bytes += response->getResponseData().size();
      });
      client->send(request);
      request->release();
    }
    while (answered < count) {
      scheduler->update(0.016f);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // For 1,000 requests the sum must be 1,024,000 bytes; an empty or truncated answer still
    // counts as answered but shows up here.
    return bytes == size_t{1024} * static_cast<size_t>(count);
  };
  // An error set before the loop makes the range-for below run no iterations, and the code after
  // it still cleans up.
  if (!batch(kBenchHttpWarmUpRequests)) state.SkipWithError("short responses");  // warm-up
  for (auto _ : state) {
    if (!batch(kBenchHttpRequests)) state.SkipWithError("short responses");
  }
  // The client goes before the director, whose scheduler has been driving its callbacks; the
  // scheduler pointer must not be used after this point.
  gx::network::HttpClient::destroyInstance();
  director->release();
  state.SetItemsProcessed(state.iterations() * kBenchHttpRequests);
}
// Wall time is reported since much of the work happens off this thread and the waits sleep, which
// CPU time would leave out. The iteration count is fixed because one iteration is already 1,000
// requests.
BENCHMARK(BM_HttpClientQueued1k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One queued GET of a body as large as the in-memory cap, with (argument 0) and
// without (1) a Content-Length: the peak resident memory it adds, until the
// callback has seen the body.
void BM_HttpClientBodyAtTheCapPeakMemory(benchmark::State& state) {
  const std::string url = benchHttpServer().url(state.range(0) == 0 ? "/body" : "/body-unannounced");
  gx::Director* director = gx::Director::getInstance();
  gx::Scheduler* scheduler = director->getScheduler();
  // The warm-up comes before the first reading of resident memory, so one-time costs of the client
  // do not count as growth.
  if (!benchHttpClientWarmUp(scheduler)) state.SkipWithError("warm-up failed");
  int64_t growth = 0;
  for (auto _ : state) {
    // The peak is reset before the start value is read; otherwise a higher peak from an earlier
    // iteration would be counted again.
    gxtest::resetPeakResident();
    const int64_t start = gxtest::residentBytes();
    const size_t bytes = benchHttpClientGet(scheduler, url);
    // Keeps the worst iteration: growths of 70, 66 and 68 MiB would report 70.
    growth = std::max(growth, gxtest::peakResidentBytes() - start);
    if (bytes != static_cast<size_t>(kBenchHttpBodyBytes)) state.SkipWithError("short response");
  }
  gx::network::HttpClient::destroyInstance();
  director->release();
  // The divisor is 1,048,576, so the counter is in MiB: a growth of 67,108,864 bytes shows as 64.
  state.counters["peak_growth_MB"] = static_cast<double>(growth) / (1 << 20);
  state.SetBytesProcessed(state.iterations() * kBenchHttpBodyBytes);
}
BENCHMARK(BM_HttpClientBodyAtTheCapPeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// While insert reallocates, the old and the new buffer exist together, so the peak can go well
// above the final body size.
size_t benchHttpAppend(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::vector<char>*>(user);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}

// The baseline: the same body gathered by a plain libcurl transfer into a
// growing vector.
void BM_CurlEasyBodyAtTheCapPeakMemory(benchmark::State& state) {
  const std::string url = benchHttpServer().url(state.range(0) == 0 ? "/body" : "/body-unannounced");
  if (!benchCurlWarmUp()) state.SkipWithError("warm-up failed");
  int64_t growth = 0;
  for (auto _ : state) {
    gxtest::resetPeakResident();
    const int64_t start = gxtest::residentBytes();
    // Declared inside the loop so that each iteration starts without capacity and frees its buffer
    // at the end.
    std::vector<char> body;
    benchCurlGet(url, &benchHttpAppend, &body);
    growth = std::max(growth, gxtest::peakResidentBytes() - start);
    if (body.size() != static_cast<size_t>(kBenchHttpBodyBytes)) state.SkipWithError("short response");
  }
  state.counters["peak_growth_MB"] = static_cast<double>(growth) / (1 << 20);
  state.SetBytesProcessed(state.iterations() * kBenchHttpBodyBytes);
}
BENCHMARK(BM_CurlEasyBodyAtTheCapPeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The baseline: the same GETs in a plain loop, a new easy handle each.
void BM_CurlEasyLoop1k(benchmark::State& state) {
  const std::string url = benchHttpServer().url("/kib");
  for (int i = 0; i < kBenchHttpWarmUpRequests; ++i) {
    if (!benchCurlWarmUp()) state.SkipWithError("warm-up failed");
  }
  for (auto _ : state) {
    // Summed over the whole loop and checked once, so a single short transfer makes the total
    // differ from 1,024,000.
    size_t bytes = 0;
    for (int i = 0; i < kBenchHttpRequests; ++i) benchCurlGet(url, &benchHttpCount, &bytes);
    if (bytes != size_t{1024} * kBenchHttpRequests) state.SkipWithError("short responses");
  }
  state.SetItemsProcessed(state.iterations() * kBenchHttpRequests);
}
BENCHMARK(BM_CurlEasyLoop1k)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A 256 MiB file through the downloader (header request, content request, rename).
void BM_DownloaderFile256MiB(benchmark::State& state) {
  const std::string url = benchHttpServer().url("/big");
  gx::test::TempDir dir;
  gx::Director* director = gx::Director::getInstance();
  gx::FileUtils::getInstance()->setWritablePath(dir.path());
  const std::string path = dir.path() + "big.bin";
  auto download = [&](const std::string& from) {
    bool done = false;
    int error = 0;
    {
      // The inner scope destroys the downloader before the file is removed, and before done and
      // error, which its handlers refer to, go out of scope.
      gx::network::Downloader downloader;
      downloader.fileTaskSuccessHandler = [&](const gx::network::DownloadTask&) { done = true; };
      downloader.errorHandler = [&](const gx::network::DownloadTask&, int code, int, const std::string&) {
        // The code is stored before done ends the wait below; zero is what the lambda takes as
        // success.
        error = code;
        done = true;
      };
      downloader.createDownloadFileTask(from, path, "big");
      while (!done) {
        director->getScheduler()->update(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    // Each download starts without a file left by the one before. The removal falls inside the
    // timed iteration, as it does in the libcurl baseline.
    std::remove(path.c_str());
    return error == 0;
  };
  // A 1 KiB download takes the same path once before timing starts.
  if (!download(benchHttpServer().url("/kib"))) state.SkipWithError("warm-up failed");
  for (auto _ : state) {
    if (!download(url)) state.SkipWithError("download failed");
  }
  director->release();
  gx::FileUtils::destroyInstance();
  state.SetBytesProcessed(state.iterations() * kBenchHttpFileBytes);
}
BENCHMARK(BM_DownloaderFile256MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The baseline: one easy download straight into a file.
void BM_CurlEasyFile256MiB(benchmark::State& state) {
  const std::string url = benchHttpServer().url("/big");
  gx::test::TempDir dir;
  const std::string path = dir.path() + "big.bin";
  if (!benchCurlWarmUp()) state.SkipWithError("warm-up failed");
  for (auto _ : state) {
    FILE* file = std::fopen(path.c_str(), "wb");
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // With no write function set, libcurl writes the body with fwrite to this FILE pointer.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Closing flushes what stdio still buffers, so that write is timed too, and the file is closed
    // before it is removed.
    std::fclose(file);
    if (rc != CURLE_OK) state.SkipWithError("download failed");
    std::remove(path.c_str());
  }
  state.SetBytesProcessed(state.iterations() * kBenchHttpFileBytes);
}
BENCHMARK(BM_CurlEasyFile256MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
