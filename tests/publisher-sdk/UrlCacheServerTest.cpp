// The URL cache against a loopback server that lies in its fields: validators with
// control bytes or of great length, floods of them, and chains of redirects.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TransportTestSupport.h"
#include "UrlCacheTestSupport.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/UrlCache.h"
#include "support/TestCertificates.h"

namespace vx::test {
namespace {


// Puts a fresh shared cache behind the host for each test, so every fetch here goes the way the
// game's own requests go. The tests then judge the cache from outside, by the body that comes back
// and by how many requests reached the server.
class UrlCacheServerTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    // The cache reads the fixture's clock, so a test ages kept replies by moving that clock
    // instead of waiting.
    cache = std::make_shared<UrlCache>(kUrlCacheTestMemory, kUrlCacheTestDisk, folder(), *clock);
    Host::get().setSharedUrlCache(cache);
  }
  void TearDown() override {
    // The host's share goes first, then the test's own, both before the base class takes down what
    // the cache was built on.
    Host::get().setSharedUrlCache(nullptr);
    cache.reset();
    TransportTest::TearDown();
  }
  std::string folder() const { return Host::get().cacheFolder() + "/nsurlcache"; }

  HttpResponse fetch(const std::string& address, const std::string& caFile = "") {
    HttpRequest request;
    request.url = address;
    request.caFile = caFile;
    // The callback owns a share of the slot, so an answer that comes after the wait has given up
    // still writes to live memory.
    auto got = std::make_shared<std::optional<HttpResponse>>();
    Host::get().fetch(std::move(request), [got](HttpResponse r) { *got = std::move(r); });
    EXPECT_TRUE(pumpUntil([&] { return got->has_value(); }, std::chrono::seconds(30)));
    // On a timeout the caller gets a default reply beside the failed expectation, and never reads
    // an empty optional.
    return got->value_or(HttpResponse{});
  }
  // The path is compared without the "/sdkapicoupon2/" prefix, in the same form that was given to
  // route().
  static std::size_t requestsTo(const PublisherFakeServer& server, const std::string& path) {
    std::size_t n = 0;
    for (const FakeRequest& r : server.requests()) n += r.path == path;
    return n;
  }

  std::shared_ptr<UrlCache> cache;
};

// The no-cache field makes the second fetch go back to the server, and the headers of that request
// show which validators the cache was willing to repeat.
TEST_F(UrlCacheServerTest, AValidatorWithAControlByteNeverGoesBackOut) {
  struct Case {
    const char* name;
    std::string etag;
    bool sentBack;
  };
  // The literals are split after the hex escapes because such an escape takes in every hex digit
  // that follows: "\x7fb" would be read as one escape, not as a delete byte and a "b".
  const Case cases[] = {
      {"plain", "\"v1\"", true},
      {"bare CR", "\"a\rb\"", false},
      {"start of heading", std::string("\"a\x01") + "b\"", false},
      {"delete", "\"a\x7f" "b\"", false},
      {"tab", "\"a\tb\"", false},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "img/validator-" + std::to_string(index++);
    // The route ignores validators and sends the full body each time, so both fetches see "body"
    // whether or not a validator went out.
    fake->route(path, [etag = c.etag](const FakeRequest&) {
      return urlCacheServerReply("body", {"ETag: " + etag, "Last-Modified: Tue, 15 Nov 1994 12:45:26 GMT\x01",
                                  "Cache-Control: no-cache"});
    });
    const std::string url = fake->origin() + "/sdkapicoupon2/" + path;
    EXPECT_EQ(fetch(url).body, "body");
    EXPECT_EQ(fetch(url).body, "body");
    // Fatal, because the next line takes the last request on record to be the second fetch.
    ASSERT_EQ(requestsTo(*fake, path), 2u);
    const FakeRequest second = fake->requests().back();
    EXPECT_EQ(second.header("if-none-match"), c.sentBack ? c.etag : "");
    // The date carries a control byte too: never sent.
    EXPECT_EQ(second.header("if-modified-since"), "");
  }
}

// The bodies come to only 300 x 1024 = 307,200 bytes, far below the disk capacity, so it is the
// index that is under pressure. Escaped, one backslash ETag takes about 120,000 bytes there, and
// 150 of them about 18 MB.
TEST_F(UrlCacheServerTest, FloodsOfLongValidatorsStayInsideTheFolderAndSurviveARestart) {
  // 60 KB ETags: of control bytes (dropped), and of backslashes (kept, each taking
  // two bytes in the index): 150 replies of each.
  struct Flood {
    const char* name;
    std::string etag;
  };
  const Flood floods[] = {{"control", "\"" + std::string(60000, '\x01') + "\""},
                          {"backslash", "\"" + std::string(60000, '\\') + "\""}};
  for (const Flood& f : floods) {
    SCOPED_TRACE(f.name);
    fake->route(std::string("img/") + f.name, [etag = f.etag](const FakeRequest&) {
      return urlCacheServerReply(std::string(1024, 'b'), {"ETag: " + etag, "Cache-Control: max-age=600"});
    });
    for (int i = 0; i < 150; ++i) {
      // The route is found by path alone while the cache goes by the whole address, so each query
      // makes an entry of its own.
      fetch(fake->origin() + "/sdkapicoupon2/img/" + f.name + "?n=" + std::to_string(i));
    }
    // The index is written in the background; without the flush the folder could lag behind the
    // counts compared below.
    ASSERT_TRUE(cache->flush());
    const std::uint64_t bytes = urlCacheFolderBytes(folder());
    std::cout << "folder after the " << f.name << " ETag flood: " << bytes << " bytes (index "
              << cache->currentIndexSize() << ")\n";
    EXPECT_EQ(bytes, cache->currentDiskUsage());
    EXPECT_LE(bytes, kUrlCacheTestDisk);
    EXPECT_LE(cache->currentIndexSize(), UrlCache::kIndexCap);
  }
  // A later run reads back all that was kept, the last reply too.
  const auto keptOf = [&](UrlCache& c) {
    // Control replies come first and backslash replies second, so the last element belongs to the
    // backslash flood. That is why back() must be 149, the newest reply of all.
    std::vector<int> kept;
    for (const Flood& f : floods) {
      for (int i = 0; i < 150; ++i) {
        if (c.lookup(fake->origin() + "/sdkapicoupon2/img/" + f.name + "?n=" + std::to_string(i))) kept.push_back(i);
      }
    }
    return kept;
  };
  const std::vector<int> before = keptOf(*cache);
  EXPECT_GT(before.size(), 100u);
  EXPECT_EQ(before.back(), 149);
  // Both shares are dropped before a second cache opens the same folder, so that what it finds
  // comes from disk and not from the first one's memory.
  Host::get().setSharedUrlCache(nullptr);
  cache.reset();
  UrlCache again(kUrlCacheTestMemory, kUrlCacheTestDisk, folder(), *clock);
  EXPECT_EQ(keptOf(again), before);
}

// A redirected reply is only as keepable as the weakest step on its way. For img/chain the first
// step allows 600 seconds, but it leads through img/found, a plain 302 with no lifetime, so
// nothing is kept. For img/chain-fresh the 308 may be kept by default and the next step allows 30
// seconds, so the reply is kept but is stale after 60.
TEST_F(UrlCacheServerTest, ARedirectedReplyIsKeptForTheFirstAddressOnlyWhileEveryRedirectMayBe) {
  // Redirects are followed to https only: a server of its own with a trusted CA.
  auto certs = gx::test::makeTestCertificates(dir.path());
  PublisherFakeServer secure(secureTransportOptions(certs));
  const std::string base = secure.origin() + "/sdkapicoupon2/";
  std::atomic<int> version{1};
  secure.route("img/target", [&version](const FakeRequest&) {
    return urlCacheServerReply("target-v" + std::to_string(version.load()), {"Cache-Control: max-age=600"});
  });
  auto redirect = [&](const std::string& path, int status, const std::string& to, std::vector<std::string> fields) {
    // The handler runs long after this call has returned, so it holds copies of the target and the
    // fields.
    secure.route(path, [status, to = base + to, fields](const FakeRequest&) {
      FakeReply r = urlCacheServerReply("", fields, status);
      r.location = to;
      return r;
    });
  };
  redirect("img/found", 302, "img/target", {});
  redirect("img/found-fresh", 302, "img/target", {"Cache-Control: max-age=30"});
  redirect("img/moved", 301, "img/target", {});
  redirect("img/moved-no-store", 301, "img/target", {"Cache-Control: no-store"});
  redirect("img/chain", 302, "img/found", {"Cache-Control: max-age=600"});
  redirect("img/chain-fresh", 308, "img/found-fresh", {});

  struct Case {
    const char* path;
    bool keptForIt;  // a second fetch is answered from the cache
    bool stillAfter60s;
  };
  const Case cases[] = {
      {"img/found", false, false},       {"img/found-fresh", true, false}, {"img/moved", true, true},
      {"img/moved-no-store", false, false}, {"img/chain", false, false},     {"img/chain-fresh", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string url = base + c.path;
    ASSERT_EQ(fetch(url, certs.caFile).body, "target-v" + std::to_string(version));
    const std::size_t asked = requestsTo(secure, c.path);
    // The target changed on the server: only a reply kept for the first address hides it.
    ++version;
    const HttpResponse second = fetch(url, certs.caFile);
    // For img/found the first fetch gives target-v1 and the second target-v2, though the target
    // has its own fresh entry by then: a followed redirect is not answered from it. For a kept
    // address the second body is still the older version.
    EXPECT_EQ(second.body, "target-v" + std::to_string(c.keptForIt ? version - 1 : version.load()));
    EXPECT_EQ(requestsTo(secure, c.path), asked + (c.keptForIt ? 0 : 1));
    // The target itself was kept under its own address, as last fetched.
    const std::size_t targetAsked = requestsTo(secure, "img/target");
    EXPECT_EQ(fetch(base + "img/target", certs.caFile).body, second.body);
    EXPECT_EQ(requestsTo(secure, "img/target"), targetAsked);

    // Sixty seconds outlast the 30 of img/found-fresh but not the 600 of the target, so only the
    // redirect's own lifetime can make the difference.
    clock->setWallSeconds(clock->wallSeconds() + 60);
    ++version;
    const std::size_t before = requestsTo(secure, c.path);
    fetch(url, certs.caFile);
    EXPECT_EQ(requestsTo(secure, c.path), before + (c.stillAfter60s ? 0 : 1));
    // Each case starts from nothing kept.
    cache->remove(url);
    cache->remove(base + "img/target");
  }
  // The target's handler refers to version, which is declared after the server and so destroyed
  // before it; the reset comes while both are alive.
  secure.reset();
}

}  // namespace
}  // namespace vx::test
