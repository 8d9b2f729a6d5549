// The publisher SDK's main queue and virtual timers against plain containers
// doing the same work in the same binary.
#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <random>
#include <thread>
#include <vector>

#include <openssl/evp.h>
#include <stdlib.h>

#include <charconv>
#include <cstdio>
#include <filesystem>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/net/Base64.h"
#include "publisher-sdk/net/DecodeGzipBase64.h"
#include "publisher-sdk/net/GzipUtility.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Timer.h"

namespace {

// Measures publisher SDK services beside simpler code for comparable work: the main queue against
// a locked deque, virtual timers against a heap, the scrambled JSON codec against base64 with
// gzip, decimal money strings against 128-bit integers, and the signed page query against a lone
// MD5. Shared helpers build the 16 KiB body, the key table and the amount pairs before timing
// starts, so both sides of a comparison get equal input. Only the page query needs an installed
// host, which BenchSignHost sets up and takes down.
constexpr int kCrossThreadTasks = 100000;
constexpr int kVirtualTimers = 10000;

// 100,000 tasks posted from a second thread while the main thread drains them.
void BM_MainQueueCrossThread(benchmark::State& state) {
  vx::SystemClock clock;
  vx::MainQueue queue(clock);
  for (auto _ : state) {
    // A plain int is enough although two threads are at work: the poster only queues the
    // increments, and they run on the draining thread, which also tests the count.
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
// Wall time is reported because the work is spread over two threads, and CPU time of the main
// thread would leave out the poster.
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
      // The lock is held just for the swap. The tasks then run from the local batch, so the poster
      // can go on adding while they execute.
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
  // Clock, queue and timers are built anew in each iteration, so the time covers scheduling as
  // well as firing.
  for (auto _ : state) {
    vx::VirtualClock clock;
    auto queue = std::make_shared<vx::MainQueue>(clock);
    int fired = 0;
    for (int i = 0; i < kVirtualTimers; ++i) {
      // 7919 shares no factor with 10,000, so the products modulo 10,000 hit every value once in
      // scattered order: 0, 7919, 5838 and so on, or 0 s, 7.919 s, 5.838 s. The longest delay is
      // 9.999 s, which the advance by 10 covers.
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
  // std::priority_queue keeps the largest item on top, so the comparison is reversed to bring up
  // the earliest time.
  struct Later {
    bool operator()(const Item& a, const Item& b) const { return a.first > b.first; }
  };
  for (auto _ : state) {
    std::priority_queue<Item, std::vector<Item>, Later> heap;
    int fired = 0;
    for (int i = 0; i < kVirtualTimers; ++i) {
      // The same delays in whole nanoseconds: 5838 becomes 5,838,000,000, which no longer fits 32
      // bits, so the cast comes before the multiplication.
      heap.emplace(static_cast<std::int64_t>(i * 7919 % kVirtualTimers) * 1000000, [&fired] { ++fired; });
    }
    while (!heap.empty()) {
      // top() gives a const reference that pop() would invalidate, so the item is copied before it
      // is removed and run.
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
  // The reference points at the array inside body, so rows pushed below land in the document
  // directly.
  vx::JsonValue& rows = body.set("lists", vx::JsonValue::array());
  std::string text;
  for (int i = 0;; ++i) {
    vx::JsonValue row = vx::JsonValue::object();
    row.set("id", 100000 + i);
    row.set("title", "礼包 " + std::to_string(i * 7919));
    row.set("money", std::to_string(i % 97) + ".50");
    rows.push(std::move(row));
    std::string error;
    // Writes the whole body out after every row to learn its length, and stops once the text
    // reaches 16,384 bytes. That repeated work is why callers build the body ahead of their timed
    // loops.
    vx::writeJson(body, &text, &error);
    if (text.size() >= 16 * 1024) break;
  }
  return body;
}

std::u16string benchKeyTable() {
  const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Widens the 64 characters to UTF-16. The end pointer leaves out the terminating zero, the 65th
  // element of the array.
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
  // Uncompressing a finished message recovers the text the encoder had deflated, so the timed call
  // compresses the same input without the JSON and scrambling work.
  std::string framed = *vx::zqtLFCGzipUtillity::uncompressZippedData(wire, 16u << 20);
  for (auto _ : state) benchmark::DoNotOptimize(vx::zqtLFCGzipUtillity::gzipData(framed));
}
BENCHMARK(BM_DeflateFramedTextOnly);

void BM_Base64GzipEncodeBaseline(benchmark::State& state) {
  vx::JsonValue body = benchSixteenKiBBody();
  for (auto _ : state) {
    std::string json, error;
    // The JSON is written inside the loop because codingJSON also starts from the value and not
    // from ready text.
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
    // Undoes the encoder's steps in reverse: uncompress, base64 decode, then parse into a new
    // value each time.
    auto text = vx::zqtLFCGzipUtillity::uncompressZippedData(wire, 16u << 20);
    auto bytes = vx::base64Decode(*text);
    vx::JsonValue value;
    vx::readJson(*bytes, &value, &error);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_Base64GzipDecodeBaseline);

// 10,000 amount pairs with up to four decimals.
std::vector<std::pair<std::string, std::string>> benchAmountPairs() {
  std::vector<std::pair<std::string, std::string>> pairs;
  // The fixed seed gives both money benchmarks the same pairs.
  std::mt19937 gen(12345);
  auto amount = [&gen] {
    unsigned whole = gen() % 100000;
    unsigned decimals = gen() % 5;
    std::string text = std::to_string(whole);
    if (decimals) {
      // Adding 10,000 forces five digits and substr drops the leading 1, which keeps the zeros: 42
      // becomes 10042, and with three decimals \"004\".
      std::string frac = std::to_string(gen() % 10000 + 10000).substr(1, decimals);
      text += "." + frac;
    }
    return text;
  };
  for (int i = 0; i < 10000; ++i) pairs.emplace_back(amount(), amount());
  return pairs;
}

void BM_CalculateMoney(benchmark::State& state) {
  auto pairs = benchAmountPairs();
  for (auto _ : state) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      // Odd pairs are multiplied and even ones subtracted; the integer baseline splits them the
      // same way.
      benchmark::DoNotOptimize(vx::URLEncode::calculateMoney(pairs[i].first, pairs[i].second, i % 2 ? "*" : "-"));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}
BENCHMARK(BM_CalculateMoney);

// Integer ten-thousandths, 128-bit arithmetic, floor to cents, to_chars.
__int128 benchParseTenThousandths(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  long long whole = 0;
  auto r = std::from_chars(p, end, whole);
  // Scales the whole part to ten-thousandths: \"12.5\" gives 120,000 here and gains 5,000 from its
  // fraction, 125,000 in all.
  __int128 v = static_cast<__int128>(whole) * 10000;
  if (r.ptr != end && *r.ptr == '.') {
    const char* f = r.ptr + 1;
    long long frac = 0;
    auto r2 = std::from_chars(f, end, frac);
    // The count comes from the characters read, not from the number, so leading zeros are
    // respected: \"042\" parses as 42 with three digits and becomes 420. Fractions are padded but
    // not cut, so the input may have four decimals at most.
    for (std::ptrdiff_t digits = r2.ptr - f; digits < 4; ++digits) frac *= 10;
    v += frac;
  }
  return v;
}

std::string benchPrintCents(__int128 cents) {
  char buffer[48];
  // The sign is handled apart because -5 / 100 is 0 and would lose it; -5 prints as \"-0.05\".
  // Trailing zeros are dropped: 1250 gives \"12.5\" and 1200 gives \"12\".
  bool negative = cents < 0;
  long long a = static_cast<long long>(negative ? -cents : cents);
  char* p = buffer;
  if (negative) *p++ = '-';
  p = std::to_chars(p, buffer + sizeof buffer, a / 100).ptr;
  int frac = static_cast<int>(a % 100);
  if (frac) {
    *p++ = '.';
    *p++ = static_cast<char>('0' + frac / 10);
    if (frac % 10) *p++ = static_cast<char>('0' + frac % 10);
  }
  return std::string(buffer, p);
}

__int128 benchFloorDiv(__int128 a, __int128 b) {
  // Integer division rounds toward zero, so a negative value with a remainder goes one lower: -150
  // over 100 gives -1 and then -2. The divisor must be positive.
  __int128 q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

void BM_MoneyBaselineInt128(benchmark::State& state) {
  auto pairs = benchAmountPairs();
  for (auto _ : state) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      __int128 a = benchParseTenThousandths(pairs[i].first);
      __int128 b = benchParseTenThousandths(pairs[i].second);
      // A product of two ten-thousandths carries a scale of 10^8, so 10^6 brings it to cents: 2.5
      // * 0.5 is 25,000 * 5,000 = 125,000,000, or 125 cents. A difference keeps the scale of 10^4
      // and needs only 100.
      __int128 cents = i % 2 ? benchFloorDiv(a * b, 1000000) : benchFloorDiv(a - b, 100);
      benchmark::DoNotOptimize(benchPrintCents(cents));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}
BENCHMARK(BM_MoneyBaselineInt128);

// The signed page query against a bare MD5 of the same sign text.
class BenchSignHost {
 public:
  BenchSignHost() {
    char folder[] = "/tmp/tolvik-bench-XXXXXX";
    folder_ = mkdtemp(folder) ? folder : "/tmp";
    vx::HostConfig config;
    config.dataFolder = folder_;
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    config.settings = std::make_shared<vx::Settings>(
        *vx::Settings::parse("{\"VELMAR_GAMEID\":\"g7\",\"pageWebKey\":\"bench;key\"}"));
    // The host goes in before ShareVale is first touched, and the destructor takes them down in
    // the opposite order.
    vx::Host::install(std::move(config));
    // This user name and the pageWebKey above also appear in the text hashed by the bare MD5
    // benchmark.
    vx::ShareVale::sharedInstance().setUserName("player one");
    vx::ShareVale::sharedInstance().setSid("sid-123");
  }
  ~BenchSignHost() {
    vx::ShareVale::distroyInstance();
    vx::Host::shutdown();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::string folder_;
};

void BM_GetWebViewURLArgument(benchmark::State& state) {
  BenchSignHost host;
  for (auto _ : state) benchmark::DoNotOptimize(vx::URLEncode::getWebViewURLArgument());
}
BENCHMARK(BM_GetWebViewURLArgument);

void BM_BareMd5OfSignText(benchmark::State& state) {
  // Fixed text, with a constant login time, so building the string stays out of the measurement.
  std::string text = "username=player one&appkey=bench;key&logintime=1700000000";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  for (auto _ : state) {
    // One call sets up, feeds and finishes the hash. The buffer is sized for the largest digest
    // OpenSSL offers; MD5 fills 16 bytes of it.
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(digest);
  }
}
BENCHMARK(BM_BareMd5OfSignText);

}  // namespace
