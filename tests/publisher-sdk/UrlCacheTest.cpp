#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TransportTestSupport.h"
#include "UrlCacheTestSupport.h"
#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/UrlCache.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;

class UrlCacheTest : public TransportTest {
 protected:
  std::string url(const std::string& name) const { return fake->origin() + "/sdkapicoupon2/img/" + name; }

  // The reply the host's fetch hands back, waited for.
  HttpResponse fetch(const std::string& address, const std::string& method = "GET") {
    HttpRequest request;
    request.method = method;
    request.url = address;
    auto got = std::make_shared<std::optional<HttpResponse>>();
    Host::get().fetch(std::move(request), [got](HttpResponse r) { *got = std::move(r); });
    EXPECT_FALSE(got->has_value()) << "answered inside the call";
    EXPECT_TRUE(pumpUntil([&] { return got->has_value(); }));
    return got->value_or(HttpResponse{});
  }

  std::size_t requestsTo(const std::string& name) const {
    std::size_t n = 0;
    for (const FakeRequest& r : fake->requests()) n += r.path == "img/" + name;
    return n;
  }
};

TEST_F(UrlCacheTest, TheLaunchInstallsOneSharedCacheOfTheGivenSizes) {
  EXPECT_EQ(Host::get().sharedUrlCache(), nullptr);
  VXSdkInitUtil::sharedInstance().initDidFinishLaunchingWithOptions();
  auto cache = Host::get().sharedUrlCache();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->memoryCapacity(), 4194304u);
  EXPECT_EQ(cache->diskCapacity(), 33554432u);
  EXPECT_EQ(cache->diskPath(), Host::get().cacheFolder() + "/nsurlcache");
  // The web view's own cache lies beside the folder, outside what the cache counts.
  EXPECT_EQ(cache->webViewFolder(), Host::get().cacheFolder() + "/nsurlcache-webkit");
  pumpUntilAnswered();
  VXSdkInitUtil::distroyInstance();
}

TEST_F(UrlCacheTest, GetRepliesAreKeptAndAskedAgainByTheirFields) {
  Host::get().setSharedUrlCache(
      std::make_shared<UrlCache>(4194304, 33554432, Host::get().cacheFolder() + "/nsurlcache", *clock));
  fake->route("img/max-age.png", [](const FakeRequest&) { return urlCacheServerReply("A", {"Cache-Control: max-age=60"}); });
  fake->route("img/no-store.png",
              [](const FakeRequest&) { return urlCacheServerReply("B", {"Cache-Control: no-store, max-age=60"}); });
  fake->route("img/etag.png", [](const FakeRequest& r) {
    if (r.header("if-none-match") == "\"v1\"") return urlCacheServerReply("", {"ETag: \"v1\""}, 304);
    return urlCacheServerReply("C", {"ETag: \"v1\"", "Cache-Control: no-cache"});
  });
  fake->route("img/dated.png", [](const FakeRequest& r) {
    if (r.header("if-modified-since") == "Tue, 15 Nov 1994 12:45:26 GMT") return urlCacheServerReply("", {}, 304);
    return urlCacheServerReply("D", {"Last-Modified: Tue, 15 Nov 1994 12:45:26 GMT"});
  });
  fake->route("img/post.png", [](const FakeRequest&) { return urlCacheServerReply("E", {"Cache-Control: max-age=60"}); });

  struct Case {
    const char* name;
    const char* method;
    const char* body;
    std::size_t requestsAfterTwo;
    const char* validator;  // what the second request carried
  };
  const Case cases[] = {
      {"max-age.png", "GET", "A", 1, ""},  // answered from the cache
      {"no-store.png", "GET", "B", 2, ""},  // never kept
      {"etag.png", "GET", "C", 2, "if-none-match"},  // a 304 keeps the body
      {"dated.png", "GET", "D", 2, "if-modified-since"},  // the same by date
      {"post.png", "POST", "E", 2, ""},  // POST is never cached
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 2; ++i) {
      HttpResponse r = fetch(url(c.name), c.method);
      EXPECT_EQ(r.status, 200);
      EXPECT_EQ(r.body, c.body);
    }
    EXPECT_EQ(requestsTo(c.name), c.requestsAfterTwo);
    if (*c.validator) {
      EXPECT_NE(fake->requests().back().header(c.validator), "");
    }
  }
  // Past its max-age the kept reply is stale: asked for again.
  clock->setWallSeconds(clock->wallSeconds() + 61);
  EXPECT_EQ(fetch(url("max-age.png")).body, "A");
  EXPECT_EQ(requestsTo("max-age.png"), 2u);
  // A changed body on revalidation replaces the kept one.
  fake->route("img/etag.png", [](const FakeRequest&) { return urlCacheServerReply("C2", {"ETag: \"v2\""}); });
  EXPECT_EQ(fetch(url("etag.png")).body, "C2");
  fake->route("img/etag.png", [](const FakeRequest& r) {
    return r.header("if-none-match") == "\"v2\"" ? urlCacheServerReply("", {}, 304) : urlCacheServerReply("wrong", {});
  });
  EXPECT_EQ(fetch(url("etag.png")).body, "C2");
  // The kept replies are in the launch's folder.
  EXPECT_TRUE(Host::get().sharedUrlCache()->flush());
  EXPECT_TRUE(fs::exists(Host::get().cacheFolder() + "/nsurlcache/index.json"));
}

TEST_F(UrlCacheTest, TheFolderStaysInsideItsCapacityLeastRecentlyUsedFirst) {
  const std::string folder = dataFolder + "/nsurlcache";
  constexpr std::uint64_t kDisk = 33554432;
  constexpr std::uint64_t kMemory = 4194304;
  const std::string mib(1u << 20, 'x');
  auto reply = [&](char tag) {
    HttpResponse r = urlCacheResponse(mib, {{"cache-control", "max-age=600"}});
    r.body[0] = tag;
    return r;
  };
  {
    UrlCache cache(kMemory, kDisk, folder, *clock);
    for (int i = 0; i < 40; ++i) {
      ASSERT_TRUE(cache.store("https://img.test/" + std::to_string(i), reply(static_cast<char>('a' + i % 26))));
      // The first one stays in use, so it outlives younger ones.
      ASSERT_TRUE(cache.lookup("https://img.test/0"));
      EXPECT_LE(urlCacheFolderBytes(folder), kDisk);
      EXPECT_LE(cache.currentMemoryUsage(), kMemory);
    }
    EXPECT_TRUE(cache.lookup("https://img.test/0"));
    EXPECT_FALSE(cache.lookup("https://img.test/1"));
    EXPECT_TRUE(cache.lookup("https://img.test/39"));
    // A body larger than the whole folder is not kept.
    HttpResponse huge = reply('h');
    huge.body.assign(kDisk + 1, 'h');
    EXPECT_FALSE(cache.store("https://img.test/huge", huge));
    // What the cache counts is what lies in the folder, to the byte.
    ASSERT_TRUE(cache.flush());
    EXPECT_EQ(urlCacheFolderBytes(folder), cache.currentDiskUsage());
  }
  // A later run finds the kept replies; a torn body is forgotten, not served.
  {
    std::ofstream torn(folder + "/" + [&] {
      for (const auto& f : fs::directory_iterator(folder)) {
        if (f.path().filename() != UrlCache::kIndexName) return f.path().filename().string();
      }
      return std::string();
    }(), std::ios::binary | std::ios::trunc);
    torn << "short";
  }
  UrlCache again(kMemory, kDisk, folder, *clock);
  int found = 0;
  for (int i = 0; i < 40; ++i) {
    if (auto kept = again.lookup("https://img.test/" + std::to_string(i))) {
      EXPECT_EQ(kept->body->size(), mib.size());
      ++found;
    }
  }
  EXPECT_GT(found, 20);
  EXPECT_LT(found, 32);
  EXPECT_LE(urlCacheFolderBytes(folder), kDisk);
}

}  // namespace
}  // namespace vx::test
