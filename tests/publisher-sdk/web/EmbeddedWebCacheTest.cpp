// WebKit's own disk cache: beside the shared URL cache's folder, as small as
// WebKit keeps it, and cleared at start once it grew past its cap. The web
// engine takes its folder once per process: this program's "alone" run.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "LoginScreenTestSupport.h"
#include "WebTestDisplay.h"
#include "publisher-sdk/platform/UrlCache.h"
#include "publisher-sdk/platform/kit/EmbeddedWebView.h"
#include "publisher-sdk/platform/kit/WebViewCacheFolder.h"
#include "support/EnvironmentMissing.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using EmbeddedWebCache = LoginScreenTest;

TEST_F(EmbeddedWebCache, WebKitCachesBesideTheUrlCacheAsLittleAsItCanAndStartsClearedPastItsCap) {
  if (!webTestDisplayReady()) return gx::test::environmentMissing("no virtual display for the web engine");
  const std::string urlFolder = Host::get().cacheFolder() + "/nsurlcache";
  // What earlier runs left: WebKit's cache inside the URL cache's folder, and one
  // beside it past the cap.
  fs::create_directories(urlFolder + "/WebKit/NetworkCache");
  std::ofstream(urlFolder + "/WebKit/NetworkCache/old", std::ios::binary) << std::string(1 << 20, 'o');
  auto cache = std::make_shared<UrlCache>(4194304, 33554432, urlFolder, *clock);
  Host::get().setSharedUrlCache(cache);
  EXPECT_FALSE(fs::exists(urlFolder + "/WebKit"));
  const std::string webFolder = cache->webViewFolder();
  fs::create_directories(webFolder);
  std::ofstream(webFolder + "/junk", std::ios::binary) << std::string(kit::kWebViewCacheCap + 1, 'j');

  // A page with a large resource it may keep for an hour.
  const std::string big(8u << 20, 'x');
  fake->route("/page", [](const FakeRequest&) {
    return FakeReply::bytes("<html><body><script src='/big.js'></script><p>page</p></body></html>",
                            "text/html; charset=utf-8");
  });
  fake->route("/big.js", [big](const FakeRequest&) {
    FakeReply r = FakeReply::bytes("//" + big, "text/javascript");
    r.fields = {"Cache-Control: max-age=3600"};
    return r;
  });
  useSettings(transportSettings(fake->origin()));
  SdkWebPolicy::setWebViewMaker([](kit::Rect frame) { return SdkWebPolicy::makeEmbeddedWebView(frame); });
  auto web = std::dynamic_pointer_cast<kit::EmbeddedWebView>(SdkWebPolicy::makeWebView(kit::Rect(0, 0, 200, 150)));
  ASSERT_TRUE(web);
  game().addSubview(web);
  int finished = 0;
  web->delegate.shouldStartLoad = [](kit::WebView&, const kit::UrlRequest&, kit::WebNavigationType) { return true; };
  web->delegate.didFinishLoad = [&finished](kit::WebView&) { ++finished; };
  for (int load = 0; load < 2; ++load) {
    kit::UrlRequest request;
    request.url = fake->origin() + "/page";
    web->loadRequest(request);
    ASSERT_TRUE(pumpWebUntil([&] { return finished == load + 1; })) << "load " << load;
  }
  // Not kept by WebKit: the second load asked for it again.
  std::size_t asked = 0;
  for (const FakeRequest& r : fake->requests()) asked += r.path == "/big.js";
  EXPECT_EQ(asked, 2u);
  web->removeFromSuperview();
  web.reset();
  pumpWebUntil([] { return false; }, 200ms);

  EXPECT_FALSE(fs::exists(webFolder + "/junk"));
  const std::uint64_t kept = kit::folderBytesUpTo(webFolder, UINT64_MAX);
  std::cout << "WebKit's folder after two loads of a page with an 8 MiB script: " << kept << " bytes\n";
  EXPECT_LT(kept, big.size() / 8);
  // Nothing of WebKit's in the URL cache's own folder.
  EXPECT_FALSE(fs::exists(urlFolder + "/WebKit"));

  // The cap alone: a folder at it stays, one a byte past it goes; links count as nothing.
  const std::string capped = dir.path() + "capped";
  fs::create_directories(capped + "/deep");
  std::ofstream(capped + "/deep/at-cap", std::ios::binary) << std::string(kit::kWebViewCacheCap, 'c');
  fs::create_symlink(urlFolder, capped + "/link");
  EXPECT_FALSE(kit::clearWebViewCacheFolderIfLarge(capped));
  std::ofstream(capped + "/one-more", std::ios::binary) << "c";
  EXPECT_TRUE(kit::clearWebViewCacheFolderIfLarge(capped));
  EXPECT_FALSE(fs::exists(capped));
  EXPECT_TRUE(fs::exists(urlFolder));
}

}  // namespace
}  // namespace vx::test
