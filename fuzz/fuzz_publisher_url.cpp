// Feeds arbitrary bytes to the SDK's web navigation policy and to the URL
// splitter under it. Only the verdict is taken: acting on it would open URLs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"

namespace {

volatile std::size_t g_urlSink = 0;

const vx::SdkWebPolicy& urlFuzzPolicy() {
  static const vx::SdkWebPolicy policy({"pages.example", "127.0.0.1", "::1"}, true, {"plain.example"});
  return policy;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vx::setLogSink([](const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string url(reinterpret_cast<const char*>(data), size);
  g_urlSink = g_urlSink + static_cast<std::size_t>(urlFuzzPolicy().verdict(url));
  if (auto parts = vx::splitUrl(url)) {
    g_urlSink = g_urlSink + parts->scheme.size() + parts->host.size() + parts->origin.size();
    // The splitter's origin is a prefix of the URL and the host lies inside it.
    if (url.compare(0, parts->origin.size(), parts->origin) != 0) __builtin_trap();
  }
  return 0;
}
