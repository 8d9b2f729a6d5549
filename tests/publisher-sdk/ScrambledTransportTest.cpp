/*
 * Sends requests to the fixture's fake server and checks which block answers and with what.
 * scrambledPost counts the calls of both blocks in a ScrambledOutcome, and a test pumps until
 * done() holds before it looks. An answer with a 500 status, an empty body or an undecodable one
 * still goes to the success block. A closed connection, a time-out, a reply past the cap or a
 * refused URL goes to the failure block.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TransportTestSupport.h"
#include "publisher-sdk/net/HttpFields.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::test {
namespace {

// What the blocks of one scrambled request saw.
struct ScrambledOutcome {
  // Counters, not flags, so that a block called twice, or both blocks called, can be seen.
  int successes = 0;
  int failures = 0;
  // Also empty after a success whose body did not decode; successes tells that apart from no
  // answer yet.
  std::optional<JsonValue> reply;
  NetError error;
  bool done() const { return successes + failures > 0; }
};

// The blocks write through out later, so the outcome must outlive the request. Callers keep it on
// their stack and pump until it is done.
void scrambledPost(const std::string& path, const JsonValue& params, ScrambledOutcome* out) {
  NetWorkManager::sharedInstance().PostCouponURL(
      path, params,
      [out](std::optional<JsonValue> reply) {
        ++out->successes;
        out->reply = std::move(reply);
      },
      [out](const NetError& error) {
        ++out->failures;
        out->error = error;
      });
}

TEST_F(TransportTest, ScrambledPostCarriesTheSettersMapAndDecodesTheReply) {
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue("alice"), "z");
  // The setters differ in what a missing value becomes: setObjectForKey and setObjectForOPField
  // leave the key out, setObjectForField writes an empty text, setObjectForFKField an empty
  // JsonValue and setObjectForTMField the number 0.
  setObjectForKey(params, std::nullopt, "gone");
  setObjectForField(params, std::nullopt, "f");
  setObjectForFKField(params, std::nullopt, "fk");
  setObjectForTMField(params, std::nullopt, "tm");
  setObjectForOPField(params, std::nullopt, "op");
  setObjectForOPField(params, JsonValue(7), "kept");
  JsonValue expected = JsonValue::object();
  expected.set("z", "alice");
  expected.set("f", "");
  expected.set("fk", JsonValue());
  expected.set("tm", 0);
  expected.set("kept", 7);
  EXPECT_EQ(params, expected);

  JsonValue reply = JsonValue::object();
  reply.set("z", 1);
  reply.set("b", "登录成功");
  // The reply has to be in place before the post goes out.
  fake->script(path::kLoginDologin, FakeReply::scrambled(reply));
  ScrambledOutcome out;
  scrambledPost(path::kLoginDologin, params, &out);
  ASSERT_TRUE(pumpUntil([&] { return out.done(); }));
  EXPECT_EQ(out.successes, 1);
  EXPECT_EQ(out.reply, reply);

  auto seen = fake->requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].header("content-type"), "text/html");
  // Keys that the setters left out must be missing on the server's side as well, while the empty
  // values must arrive.
  EXPECT_EQ(seen[0].params, expected);
}

TEST_F(TransportTest, ScrambledRepliesReachSuccessWheneverABodyArrived) {
  JsonValue value = JsonValue::object();
  value.set("code", 0);
  struct Case {
    const char* name;
    FakeReply reply;
    bool success;
    std::optional<JsonValue> decoded;
  };
  std::vector<Case> cases = {
      {"500 with a body", FakeReply::scrambled(value, 500), true, value},
      {"empty body", FakeReply::bytes("", "text/html"), true, std::nullopt},
      {"undecodable body", FakeReply::bytes("not scrambled", "application/octet-stream", 200), true, std::nullopt},
      {"closed connection", FakeReply::closed(), false, std::nullopt},
      {"stall past the timeout", FakeReply::stall(), false, std::nullopt},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the stall waits for the time-out, made short; a reply that comes
    // slowly on a loaded machine still beats the usual one.
    const bool stalls = c.reply.fault == FakeReply::Fault::kStall;
    useSettings(transportSettings(fake->origin(), stalls ? ",\"scrambledTimeoutSeconds\":0.3" : ""));
    fake->script("Service/getkefu", c.reply);
    ScrambledOutcome out;
    scrambledPost("Service/getkefu", JsonValue::object(), &out);
    ASSERT_TRUE(pumpUntil([&] { return out.done(); }, std::chrono::seconds(60)));
    // Pumps on after the first answer, so that a late second call of either block would show in
    // the counts.
    pumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(out.successes, c.success ? 1 : 0);
    EXPECT_EQ(out.failures, c.success ? 0 : 1);
    EXPECT_EQ(out.reply, c.decoded);
    if (!c.success) {
      EXPECT_FALSE(out.error.text.empty());
    }
  }
  fake->releaseStalls();
}

TEST_F(TransportTest, AReplyPastTheCapIsDroppedAndReportedAsAFailure) {
  useSettings(transportSettings(fake->origin(), ",\"replyCapBytes\":4096"));
  // 100000 bytes against a cap of 4096. The body would not decode either, but below the cap that
  // would be a success without a value; the size is what makes it a failure.
  fake->script("Service/getkefu", FakeReply::bytes(std::string(100000, 'x'), "text/html"));
  ScrambledOutcome out;
  scrambledPost("Service/getkefu", JsonValue::object(), &out);
  ASSERT_TRUE(pumpUntil([&] { return out.done(); }));
  EXPECT_EQ(out.failures, 1);
  EXPECT_NE(out.error.description().find("reply cap"), std::string::npos);
}

TEST_F(TransportTest, PathsJoinTheBaseUrlAsPlainText) {
  fake->route("/x", [](const FakeRequest&) { return FakeReply::scrambled(JsonValue::object()); });
  ScrambledOutcome out;
  scrambledPost("/x", JsonValue::object(), &out);
  ASSERT_TRUE(pumpUntil([&] { return out.done(); }));
  ASSERT_EQ(fake->requestCount(), 1u);
  // "/sdkapicoupon2/" + "/x": the double slash reaches the server.
  EXPECT_EQ(fake->requests()[0].path, "/x");

  EXPECT_EQ(transportOfPath(path::kLoginDologin), ServerTransport::kScrambled);
  EXPECT_EQ(transportOfPath(path::kSdkhomeYzm), ServerTransport::kForm);
  EXPECT_EQ(transportOfPath(path::kAgreementXieyi), ServerTransport::kWebPage);
  // Pins the size of the path table: adding or removing a path means changing this number too.
  EXPECT_EQ(kServerPathCount, 65u);
}

TEST_F(TransportTest, PlainHttpToAnUnlistedHostIsRefusedBeforeSending) {
  ScrambledOutcome out;
  // POST takes a whole URL where PostCouponURL takes a path, so the host here does not come from
  // the settings.
  NetWorkManager::sharedInstance().POST(
      "http://api.example.test/sdkapicoupon2/login/dologin", JsonValue::object(),
      [&](std::optional<JsonValue>) { ++out.successes; },
      [&](const NetError& e) {
        ++out.failures;
        out.error = e;
      });
  ASSERT_TRUE(pumpUntil([&] { return out.done(); }));
  EXPECT_EQ(out.failures, 1);
  EXPECT_EQ(out.error.code, NetError::kRefusedUrl);
}

}  // namespace
}  // namespace vx::test
