// The SDK's web navigation policy over 100,000 mixed URLs against a bare loop
// doing the policy's core work on the same list: splitting each URL and
// looking its host up in the host list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"

namespace {

constexpr int kWebUrls = 100000;

const std::vector<std::string>& webBenchHosts() {
  static const std::vector<std::string> hosts = {"api.velmar.example", "chat.velmar.example", "pay.velmar.example"};
  return hosts;
}

// Pages on and off the list, plain http, the box link and other schemes.
const std::vector<std::string>& webBenchUrls() {
  static const std::vector<std::string> urls = [] {
    const std::vector<std::string> shapes = {
        "https://api.velmar.example/sdkapicoupon2/Agreement/xieyi?id=",
        "https://chat.velmar.example/kefu/index.html?uid=",
        "https://news.other.example/articles/",
        "http://pay.velmar.example/h5/",
        "https://pay.velmar.example/pay/return?order=",
        "https://api.velmar.example/go?to=velmar://rw&n=",
        "javascript:void(",
        "HTTPS://API.VELMAR.EXAMPLE:443/Upper/",
    };
    std::mt19937 random(7);
    std::vector<std::string> out;
    out.reserve(kWebUrls);
    for (int i = 0; i < kWebUrls; ++i) out.push_back(shapes[random() % shapes.size()] + std::to_string(i));
    return out;
  }();
  return urls;
}

void BM_WebPolicyVerdicts(benchmark::State& state) {
  const vx::SdkWebPolicy policy(webBenchHosts(), false, {});
  const auto& urls = webBenchUrls();
  for (auto _ : state) {
    std::size_t loads = 0;
    for (const std::string& url : urls) loads += policy.verdict(url) == vx::SdkWebPolicy::Verdict::kLoad;
    benchmark::DoNotOptimize(loads);
  }
  state.SetItemsProcessed(state.iterations() * kWebUrls);
}
BENCHMARK(BM_WebPolicyVerdicts)->Unit(benchmark::kMillisecond);

// The baseline: split and look the host up, nothing else.
void BM_WebPolicySplitAndLookupBaseline(benchmark::State& state) {
  const auto& hosts = webBenchHosts();
  const auto& urls = webBenchUrls();
  for (auto _ : state) {
    std::size_t loads = 0;
    for (const std::string& url : urls) {
      auto parts = vx::splitUrl(url);
      loads += parts && std::find(hosts.begin(), hosts.end(), parts->host) != hosts.end();
    }
    benchmark::DoNotOptimize(loads);
  }
  state.SetItemsProcessed(state.iterations() * kWebUrls);
}
BENCHMARK(BM_WebPolicySplitAndLookupBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
