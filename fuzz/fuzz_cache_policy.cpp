// Reads the bytes as the header fields of a reply and of the redirects before it
// ("name: value" lines; an empty line starts the next reply, the last one being
// the final reply) and asks the URL cache's policy what they allow: lifetimes
// stay finite and within the longest the cache gives, ages are never negative,
// and no validator keeps a control character.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSeedFolder.h"
#include "publisher-sdk/platform/HttpCachePolicy.h"
#include "publisher-sdk/platform/HttpWorker.h"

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
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_cache_policy_", writeCachePolicySeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  std::vector<Fields> replies = cachePolicyReplies(std::string(reinterpret_cast<const char*>(data), size));
  vx::HttpResponse response;
  response.transferOk = true;
  response.status = 200;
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
  return 0;
}
