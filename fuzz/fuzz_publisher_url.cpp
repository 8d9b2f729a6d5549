// Feeds arbitrary bytes to the SDK's web navigation policy and to the URL
// splitter under it. Only the verdict is taken: acting on it would open URLs.
// The same bytes go to the facade's URL callback, with an Alipay client that
// only records what reaches it.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSeedFolder.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/platform/AlipayClient.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/ui/SdkWebPolicy.h"

namespace {

volatile std::size_t g_urlSink = 0;

const vx::SdkWebPolicy& urlFuzzPolicy() {
  static const vx::SdkWebPolicy policy({"pages.example", "127.0.0.1", "::1"}, true, {"plain.example"});
  return policy;
}

class UrlFuzzAlipay : public vx::AlipayClient {
 public:
  void payOrder(const std::string&, const std::string&, ResultBlock) override {}
  void processOrderWithPaymentResult(const std::string& url, ResultBlock) override { last = url; ++calls; }
  std::string last;
  std::size_t calls = 0;
};

std::shared_ptr<UrlFuzzAlipay>& urlFuzzAlipay() {
  static std::shared_ptr<UrlFuzzAlipay> client = std::make_shared<UrlFuzzAlipay>();
  return client;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vx::setLogSink([](const std::string&) {});
  const std::string folder = fuzzseeds::temporaryFolder("fuzz_publisher_url_");
  if (folder.empty()) return 1;
  vx::HostConfig config;
  config.dataFolder = folder;
  config.settings = std::make_shared<vx::Settings>(*vx::Settings::parse(R"({"VELMAR_GAMEID":"g7"})"));
  config.secrets = std::make_unique<vx::MemorySecretStore>();
  config.alipay = urlFuzzAlipay();
  vx::Host::install(std::move(config));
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
  const std::size_t before = urlFuzzAlipay()->calls;
  vx::VelmarSDK::handleOpenURL(url);
  if (urlFuzzAlipay()->calls != before) {
    // Only a payment result of our own scheme reaches the client, unchanged.
    if (urlFuzzAlipay()->last != url || url.rfind("VelmarAliPaySchemeg7://safepay", 0) != 0) __builtin_trap();
  }
  // No URL stores a password.
  if (vx::ShareVale::sharedInstance().passWord) __builtin_trap();
  return 0;
}
