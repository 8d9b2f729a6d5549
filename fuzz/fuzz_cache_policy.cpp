// Reads the bytes as the header fields of a reply and of the redirects before it
// ("name: value" lines; an empty line starts the next reply, the last one being
// the final reply) and asks the URL cache's policy what they allow: lifetimes
// stay finite and within the longest the cache gives, ages are never negative,
// and no validator keeps a control character. Then the URL cache itself takes
// the reply: kept only when the policy allows, given back as it came, refreshed
// by a 304 with the same fields, looked up as time passes, written to its index
// and read back by a second cache over the folder, both within their bounds.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzScratchFolder.h"
#include "FuzzSeedFolder.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/HttpCachePolicy.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/UrlCache.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

void cachePolicyCheck(bool condition) {
  if (!condition) std::abort();
}

bool cachePolicyFinite(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= vx::kHttpCacheLongest; }

bool cachePolicyClean(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

// The replies' fields, names in lower case as the worker hands them over.
std::vector<Fields> cachePolicyReplies(const std::string& text) {
  std::vector<Fields> replies(1);
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty()) {
      if (!replies.back().empty()) replies.emplace_back();
      continue;
    }
    const size_t colon = line.find(':');
    std::string name = line.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    replies.back().emplace_back(std::move(name), std::move(value));
  }
  return replies;
}

constexpr std::uint64_t kCachePolicyMemory = 1u << 12;
constexpr std::uint64_t kCachePolicyDisk = 1u << 16;
// No index write unless the target asks for one.
constexpr int kCachePolicyGather = 3600 * 1000;
constexpr double kCachePolicyArrival = 1.7e9;

volatile std::size_t g_cachePolicySink = 0;

// The reply through the URL cache over an emptied folder.
void cachePolicyThroughTheCache(const vx::HttpResponse& response, const vx::HttpCachePolicy& policy) {
  const std::string& folder = fuzzscratch::scratchFolder("fuzz_cache_policy_");
  fuzzscratch::emptyScratchFolder();
  const std::string url = "https://fuzz.example/reply?id=1";
  const std::string other = "https://fuzz.example/other";
  vx::VirtualClock clock(kCachePolicyArrival);
  bool kept = false;
  {
    vx::UrlCache cache(kCachePolicyMemory, kCachePolicyDisk, folder, clock, kCachePolicyGather);
    const std::optional<double> limit = vx::redirectReuseLimit(response, clock.wallSeconds());
    kept = cache.store(url, response, limit);
    // Forbidden or worthless to keep, or led to through a redirect that may not be kept: not kept.
    if (!policy.storable() || limit.value_or(1) <= 0) cachePolicyCheck(!kept);
    if (kept) {
      const std::optional<vx::CachedReply> got = cache.lookup(url);
      cachePolicyCheck(got && got->body && *got->body == response.body && got->status == response.status);
    }
    cache.store(other, response, limit);
    vx::HttpResponse notModified = response;
    notModified.status = 304;
    notModified.body.clear();
    notModified.redirects.clear();
    for (double later : {0.0, 30.0, 86400.0 * 400}) {
      clock.advance(later);
      cache.refresh(url, notModified, limit);
      if (const std::optional<vx::CachedReply> got = cache.lookup(url)) {
        g_cachePolicySink = g_cachePolicySink + got->body->size() + got->fresh + got->etag.size();
      }
    }
    cache.remove(other);
    cachePolicyCheck(cache.currentMemoryUsage() <= kCachePolicyMemory);
    cachePolicyCheck(cache.currentDiskUsage() <= kCachePolicyDisk && cache.currentIndexSize() <= vx::UrlCache::kIndexCap);
    cache.flush();
  }
  vx::UrlCache reread(kCachePolicyMemory, kCachePolicyDisk, folder, clock, kCachePolicyGather);
  cachePolicyCheck(reread.currentDiskUsage() <= kCachePolicyDisk);
  cachePolicyCheck(!reread.lookup(other));
  if (const std::optional<vx::CachedReply> got = reread.lookup(url)) {
    cachePolicyCheck(kept && got->body && *got->body == response.body);
  }
}

void writeCachePolicySeeds(const std::string& folder) {
  const auto seed = [&folder](const char* name, const char* text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  };
  seed("fresh", "cache-control: public, max-age=600\netag: \"5f2b-40\"\ndate: Tue, 15 Nov 1994 08:12:31 GMT\n");
  seed("expires", "date: Tue, 15 Nov 1994 08:12:31 GMT\nexpires: Thu, 01 Dec 1994 16:00:00 GMT\nage: 30\n"
                  "last-modified: Mon, 14 Nov 1994 08:00:00 GMT\n");
  seed("no_store", "cache-control: no-store, no-cache=\"set-cookie\", private\nvary: accept\n");
  seed("redirects", "location: /b\ncache-control: max-age=60\n\nlocation: /c\n\ncache-control: s-maxage=5, "
                    "max-age=99999999999999\nage: 12345678901234567890\n");
  seed("odd", "cache-control: max-age=-1, max-age=1e308, max-age\nexpires: 0\netag: \"a\x01b\"\nage: nan\n");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  vx::setLogSink([](const std::string&) {});
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_cache_policy_", writeCachePolicySeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  std::vector<Fields> replies = cachePolicyReplies(std::string(reinterpret_cast<const char*>(data), size));
  vx::HttpResponse response;
  response.transferOk = true;
  response.status = 200;
  response.body.assign(size % 3000, 'b');  // sizes past the memory cap too
  response.headers = std::move(replies.back());
  replies.pop_back();
  const long redirectStatuses[] = {301, 302, 303, 307, 308};
  for (size_t i = 0; i < replies.size() && i < vx::kHttpMaxRedirects; ++i) {
    vx::HttpRedirect redirect;
    redirect.status = redirectStatuses[(i + size) % 5];
    redirect.headers = std::move(replies[i]);
    response.redirects.push_back(std::move(redirect));
  }
  for (double now : {0.0, 1.7e9, 1e11}) {
    const vx::HttpCachePolicy policy = vx::HttpCachePolicy::of(response, now);
    if (policy.freshFor) cachePolicyCheck(cachePolicyFinite(*policy.freshFor));
    cachePolicyCheck(cachePolicyFinite(policy.age));
    cachePolicyCheck(cachePolicyClean(policy.etag) && cachePolicyClean(policy.lastModified));
    if (policy.noStore) cachePolicyCheck(!policy.storable());
    if (const auto limit = vx::redirectReuseLimit(response, now)) cachePolicyCheck(!std::isnan(*limit));
  }
  (void)vx::requestCacheDirectives(response.header("cache-control"));
  cachePolicyThroughTheCache(response, vx::HttpCachePolicy::of(response, kCachePolicyArrival));
  return 0;
}
