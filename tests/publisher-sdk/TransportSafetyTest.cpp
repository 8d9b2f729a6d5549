/*
 * Runs the coupon and Sdkhome transports against fake publisher servers and checks what callers
 * rely on when things overlap, end early or fail. Requests leave from the singletons, an HTTP
 * worker posts their blocks to the main queue, and the blocks run only while the test pumps it.
 * That is why each test pumps until its own counters move, and why those counters can be plain
 * locals captured by reference. Settings are swapped within a test to change the certificate
 * authority or a timeout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TransportTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/HttpWorker.h"
#include "publisher-sdk/platform/Settings.h"
#include "support/TestCertificates.h"

namespace vx::test {
namespace {

// Sends the request's own "n" back, so each answer can be matched to the request that caused it; a
// request without one gets a default JsonValue.
JsonValue safetyEcho(const FakeRequest& r) {
  JsonValue v = JsonValue::object();
  v.set("n", r.params && r.params->find("n") ? *r.params->find("n") : JsonValue());
  return v;
}

TEST_F(TransportTest, OverlappingRequestsAllCompleteOnThePumpingThread) {
  fake->route("echo", [](const FakeRequest& r) { return FakeReply::scrambled(safetyEcho(r)); });
  std::set<std::int64_t> answered;
  int offThread = 0;
  const std::thread::id pumping = std::this_thread::get_id();
  // Requests start from other threads too; their blocks still run where the queue is pumped.
  std::vector<std::thread> starters;
  for (int i = 0; i < 20; ++i) {
    // Copies i because the loop moves on while the threads run. The other captures are references
    // to locals that outlive the join and the pumping below.
    auto start = [&, i] {
      JsonValue p = JsonValue::object();
      p.set("n", i);
      NetWorkManager::sharedInstance().PostCouponURL(
          "echo", p,
          [&](std::optional<JsonValue> v) {
            // Neither offThread nor answered has a lock: they are touched only by these blocks,
            // which are expected to run on the pumping thread.
            if (std::this_thread::get_id() != pumping) ++offThread;
            if (v && v->find("n")) answered.insert(v->find("n")->asInt());
          },
          [&](const NetError&) { ADD_FAILURE(); });
    };
    // Odd numbers start on threads of their own and even ones here, ten of each, so both ways of
    // starting overlap.
    if (i % 2) starters.emplace_back(start);
    else start();
  }
  // Joined before the first ASSERT: that macro returns on failure, and destroying a joinable
  // std::thread ends the process.
  for (auto& t : starters) t.join();
  // A set counts distinct values, so 20 means every n from 0 to 19 came back; a reply delivered
  // twice would not make up for a lost one.
  ASSERT_TRUE(pumpUntil([&] { return answered.size() == 20u; }));
  EXPECT_EQ(offThread, 0);
}

TEST_F(TransportTest, ShutdownWithRequestsInFlightCallsNothingAfterwards) {
  fake->route("slow", [](const FakeRequest&) { return FakeReply::stall(); });
  fake->route("fast", [](const FakeRequest&) { return FakeReply::scrambled(JsonValue::object()); });
  int called = 0;
  // i = 0, 2 and 4 go to "fast", 1 and 3 to "slow": three replies can finish and two stay in
  // flight.
  for (int i = 0; i < 5; ++i) {
    NetWorkManager::sharedInstance().PostCouponURL(
        i % 2 ? "slow" : "fast", JsonValue::object(), [&](std::optional<JsonValue>) { ++called; },
        [&](const NetError&) { ++called; });
  }
  // Let the fast replies reach the queue without pumping them.
  for (int i = 0; i < 500 && Host::get().http().inFlight() > 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The wait above gives up after about 2.5 seconds (500 times 5 ms), so this confirms that
  // exactly the two stalled requests remain and the fast ones are done.
  ASSERT_EQ(Host::get().http().inFlight(), 2u);
  Host::get().http().shutdown();
  EXPECT_EQ(Host::get().http().inFlight(), 0u);
  // Gives any block still queued for the three fast replies its chance to run; without pumping,
  // the count below would be zero whatever shutdown did.
  pumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(called, 0);
  fake->releaseStalls();
}

TEST_F(TransportTest, HttpsNeedsTheServersCaAndRedirectsStayOnHttps) {
  auto certs = gx::test::makeTestCertificates(dir.path());
  PublisherFakeServer secure(secureTransportOptions(certs));
  secure.route("Service/getkefu", [](const FakeRequest&) { return FakeReply::scrambled(JsonValue::object()); });

  struct Case {
    const char* name;
    std::string caFile;
    bool success;
  };
  // Only the CA file differs between the two rounds, so the change from failure to success can
  // come from nothing else.
  for (const Case& c : {Case{"untrusted leaf", certs.untrustedCa, false}, Case{"its CA", certs.caFile, true}}) {
    SCOPED_TRACE(c.name);
    useSettings(transportSettings(secure.origin(), ",\"caFile\":\"" + c.caFile + "\""));
    int successes = 0, failures = 0;
    NetWorkManager::sharedInstance().PostCouponURL(
        "Service/getkefu", JsonValue::object(), [&](std::optional<JsonValue>) { ++successes; },
        [&](const NetError&) { ++failures; });
    ASSERT_TRUE(pumpUntil([&] { return successes + failures > 0; }));
    // Exactly one of the two blocks runs, and it runs once.
    EXPECT_EQ(successes, c.success ? 1 : 0);
    EXPECT_EQ(failures, c.success ? 0 : 1);
  }

  // A redirect from https to plain http is not followed.
  std::string plainTarget = fake->origin() + "/sdkapicoupon2/Service/getkefu";
  // The target is the plain fake server, which counts its requests and so would show a followed
  // redirect. The settings allow loopback http, so it is the step down from https that is refused.
  secure.route("moved", [plainTarget](const FakeRequest&) {
    FakeReply r = FakeReply::bytes("", "text/html", 302);
    r.location = plainTarget;
    return r;
  });
  // The settings of the last round, with the right CA, still apply: the failure is not one of
  // certificates.
  int successes = 0, failures = 0;
  NetWorkManager::sharedInstance().PostCouponURL(
      "moved", JsonValue::object(), [&](std::optional<JsonValue>) { ++successes; },
      [&](const NetError&) { ++failures; });
  ASSERT_TRUE(pumpUntil([&] { return successes + failures > 0; }));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(TransportTest, AStoredTokenTravelsOnBothTransportsAndNoSecretIsLogged) {
  fake->route("login/setTime", [](const FakeRequest&) { return FakeReply::scrambled(JsonValue::object()); });
  fake->route("Sdkhome/yzm", [](const FakeRequest&) { return FakeReply::plainJson(JsonValue::object()); });
  // Sends one request on each transport and waits for both. Either block counts, so a failing
  // request finishes the wait too, and done must not go out of scope before both have run.
  auto sendBoth = [&](const std::string& password) {
    int done = 0;
    JsonValue p = JsonValue::object();
    p.set("pwd", password);
    NetWorkManager::sharedInstance().PostCouponURL(
        "login/setTime", p, [&](std::optional<JsonValue>) { ++done; }, [&](const NetError&) { ++done; });
    ZQTSdpNetTool::sharedTool().PostWithURLString(
        "Sdkhome/yzm", p, [&](const JsonValue&) { ++done; }, [&](const NetError&) { ++done; });
    ASSERT_TRUE(pumpUntil([&] { return done == 2; }));
  };
  sendBoth("pw-one");
  ShareVale::sharedInstance().setLoginToken(std::string("tok-SECRET-1"));
  sendBoth("pw-two");
  auto seen = fake->requests();
  ASSERT_EQ(seen.size(), 4u);
  // Each pair is complete before the next starts, so the first two requests are those sent before
  // the token was stored, in whichever order the two arrived.
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].header("authorization"), i < 2 ? "" : "Bearer tok-SECRET-1") << seen[i].path;
  }

  // A route that requires the token turns the failing replies into logged errors.
  fake->requireBearer("Sdkhome/yzm", "another");
  useSettings(transportSettings(fake->origin(), ",\"scrambledTimeoutSeconds\":0.2"));
  fake->script("login/setTime", FakeReply::closed());
  sendBoth("pw-SECRET-3");
  std::string all = log.joined();
  // Shows that the failures did reach the log; otherwise the searches below would pass on an empty
  // one.
  EXPECT_NE(all.find("error = "), std::string::npos);
  // Nor a path: the failures name their address by scheme and host.
  for (const char* secret : {"pw-SECRET-3", "tok-SECRET-1", "pwd", "Sdkhome", "setTime"}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << all;
  }
}

}  // namespace
}  // namespace vx::test
