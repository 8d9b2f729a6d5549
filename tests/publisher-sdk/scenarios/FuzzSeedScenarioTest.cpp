/*
 * Plays one scripted session, from launch through login, a role report and an Alipay payment, and
 * writes what was exchanged to disk as input for the fuzzers. The session comes first; the files
 * are then taken from what the fake server, the world, the URL opener and the Alipay client
 * recorded along the way. A step added after the writing loops therefore leaves no seed. Without
 * the environment variable the test skips before it launches anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "ScenarioTestSupport.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"

namespace vx::test {
namespace {

// The fuzzers' seeds come from what this suite really exchanges. Run with
// TOLVIK_PUBLISHER_SEEDS=<fuzz/corpus folder> and --gtest_also_run_disabled_tests
// to write them again: one reply body per route, every distinct URL.
TEST_F(PublisherScenarioTest, DISABLED_WritesTheFuzzersSeedsFromARun) {
  const char* folder = std::getenv("TOLVIK_PUBLISHER_SEEDS");
  if (!folder) GTEST_SKIP() << "TOLVIK_PUBLISHER_SEEDS is not set";
  launch();
  login();
  phoneLogin();
  reportRole("一区");
  pay("100");
  ASSERT_TRUE(driver->waitUntil([this] { return driver->find(world->coinBalanceText()) != nullptr; }));
  driver->settle();
  ASSERT_TRUE(driver->tapRow("支付宝"));
  ASSERT_TRUE(driver->tap("doPay"));
  ASSERT_TRUE(driver->waitUntil([this] { return !alipay->orders.empty(); }));
  VelmarSDK::openURLOptions("VelmarAliPaySchemeg7://safepay/?ResultStatus=9000");
  VelmarSDK::handleOpenURL("VelmarAliPaySchemeg7://VEL_QUICK&alice&s3cret-pw");
  driver->settle();

  const std::string replies = std::string(folder) + "/fuzz_publisher_reply";
  const std::string urls = std::string(folder) + "/fuzz_publisher_url";
  std::filesystem::create_directories(replies);
  std::filesystem::create_directories(urls);
  auto seedName = [](const std::string& text) {
    // The name depends on the text alone, so a second text with the same remainder would overwrite
    // the first one's file. std::hash differs between standard libraries, so another toolchain may
    // give the same seed another name.
    return std::to_string(std::hash<std::string>{}(text) % 1000000007ull);
  };
  std::set<std::string> paths;
  for (const auto& sent : server->replies()) {
    // The kind is tested before the path is inserted, so a raw reply does not use up its route: a
    // later scrambled or JSON reply on that path still becomes the seed.
    if (sent.kind == FakeReply::Body::kRaw || !paths.insert(sent.path).second) continue;
    // The fuzzer's first byte picks the road: 0 scrambled, 2 JSON text.
    const char road = sent.kind == FakeReply::Body::kScrambled ? '\0' : '2';
    std::ofstream(replies + "/" + seedName(sent.path), std::ios::binary) << road << sent.body;
  }
  std::set<std::string> seen;
  auto writeUrl = [&](const std::string& url) {
    if (seen.insert(url).second) std::ofstream(urls + "/" + seedName(url), std::ios::binary) << url;
  };
  for (const auto& r : world->requests()) writeUrl(server->origin() + "/sdkapicoupon2/" + r.path);
  for (const auto& url : opener->opened()) writeUrl(url);
  for (const auto& url : alipay->urls) writeUrl(url);
  writeUrl("VelmarAliPaySchemeg7://VEL_QUICK&alice&s3cret-pw");
  writeUrl(std::string(FakePayServer::kWxPage) + "?o=1700000000123");
  writeUrl("velmar://rw");
  // At least nine routes must have given a body, so a session that broke off early does not pass
  // for a full set.
  EXPECT_GT(paths.size(), 8u);
}

}  // namespace
}  // namespace vx::test
