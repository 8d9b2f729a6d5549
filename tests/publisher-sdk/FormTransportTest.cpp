/*
 * Checks the two network tools against a local fake server: what the form tool sends and accepts,
 * how it reports failures, and how the older tool decodes gzip bodies. A test scripts or routes a
 * reply, starts a request and pumps until a callback has run, then compares the outcome, the
 * requests the fake saw and the log. Callbacks write into locals of the test, so a test must wait
 * for them before it returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TransportTestSupport.h"
#include "publisher-sdk/net/GzipUtility.h"
#include "publisher-sdk/net/ZQTNetTool.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx::test {
namespace {

// Counts calls instead of keeping a flag, so a callback that runs twice, or a success followed by
// a failure, shows up in the numbers.
struct FormOutcome {
  int successes = 0;
  int failures = 0;
  JsonValue reply;
  NetError error;
  bool done() const { return successes + failures > 0; }
};

// The block keeps the bare pointer, so the outcome must live until the request has finished.
ZQTSdpNetTool::Success formSuccess(FormOutcome* out) {
  return [out](const JsonValue& reply) {
    ++out->successes;
    out->reply = reply;
  };
}

NetFailure formFailure(FormOutcome* out) {
  return [out](const NetError& error) {
    ++out->failures;
    out->error = error;
  };
}

JsonValue formStatus(int a) {
  JsonValue v = JsonValue::object();
  v.set("a", a);
  return v;
}

TEST_F(TransportTest, FormFieldsArriveIntactAndTheJsonReplyIsParsed) {
  JsonValue params = JsonValue::object();
  params.set("username", "张三");
  // The characters &, =, + and space have a meaning of their own in a form body, so a missing
  // escape would split or change this value.
  params.set("pwd", "a&b=c+d e");
  params.set("page", 2);
  fake->script("Sdkhome/yzm", FakeReply::plainJson(formStatus(1), "application/json; charset=utf-8"));
  FormOutcome out;
  ZQTSdpNetTool::sharedTool().PostWithURLString("Sdkhome/yzm", params, formSuccess(&out), formFailure(&out));
  ASSERT_TRUE(pumpUntil([&] { return out.done(); }));
  EXPECT_EQ(out.successes, 1);
  EXPECT_EQ(out.reply, formStatus(1));
  auto seen = fake->requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  JsonValue expected = JsonValue::object();
  expected.set("username", "张三");
  expected.set("pwd", "a&b=c+d e");
  // Form fields carry text only, so the number 2 arrives as "2".
  expected.set("page", "2");
  EXPECT_EQ(seen[0].params, expected);
}

TEST_F(TransportTest, FormRepliesThatAreNotAcceptedFailAfterTheErrorLine) {
  struct Case {
    const char* name;
    FakeReply reply;
  };
  // The first two bodies are valid JSON, so status and content type must each be enough to fail a
  // request. The third has a text type, which leaves its body as the reason.
  std::vector<Case> cases = {
      {"404 status", FakeReply::plainJson(formStatus(1), "application/json", 404)},
      {"image content type", FakeReply::bytes("{\"a\":1}", "image/png")},
      {"body not JSON", FakeReply::bytes("<html>busy</html>", "text/html")},
      {"closed connection", FakeReply::closed()},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the last line checked below cannot come from the case before.
    log.clear();
    fake->script("Mynews/listnews", c.reply);
    FormOutcome out;
    ZQTSdpNetTool::sharedTool().requestWithURLString(*Host::get().settings().apiUrl() + "Mynews/listnews",
                                                      JsonValue::object(), 0, formSuccess(&out),
                                                      formFailure(&out));
    ASSERT_TRUE(pumpUntil([&] { return out.done(); }));
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.failures, 1);
    auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 matches at the start only, which makes this a "starts with" test.
    EXPECT_EQ(lines.back().rfind("error = ", 0), 0u) << lines.back();
  }
}

TEST_F(TransportTest, FormMethodOneSendsAGetAndOtherMethodsFailWithoutSending) {
  fake->route("Server/lists2", [](const FakeRequest&) { return FakeReply::plainJson(formStatus(1)); });
  JsonValue params = JsonValue::object();
  params.set("pagecode", "1");
  params.set("q", "服 &");
  FormOutcome get;
  std::string url = *Host::get().settings().apiUrl() + "Server/lists2";
  ZQTSdpNetTool::sharedTool().requestWithURLString(url, params, 1, formSuccess(&get), formFailure(&get));
  ASSERT_TRUE(pumpUntil([&] { return get.done(); }));
  EXPECT_EQ(get.successes, 1);
  ASSERT_EQ(fake->requestCount(), 1u);
  EXPECT_EQ(fake->requests()[0].method, "GET");
  EXPECT_EQ(fake->requests()[0].params, params);

  for (std::int64_t method : {2, -1}) {
    log.clear();
    FormOutcome none;
    // The query added here must turn up neither in the error's address nor in the log.
    ZQTSdpNetTool::sharedTool().requestWithURLString(url + "?k=secret", params, method, formSuccess(&none),
                                                      formFailure(&none));
    EXPECT_FALSE(none.done()) << "failures come from the main queue";
    ASSERT_TRUE(pumpUntil([&] { return none.done(); }));
    // The extra wait gives a second callback time to arrive, which the counts below would then
    // show.
    pumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(none.successes, 0);
    EXPECT_EQ(none.failures, 1);
    EXPECT_EQ(none.error.code, NetError::kUnsupportedMethod);
    EXPECT_EQ(none.error.url, url) << "the error keeps the address, without its query";
    // Its log line names the address by scheme and host only.
    EXPECT_EQ(none.error.description(), "unsupported method http://127.0.0.1");
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines().back(), "error = unsupported method http://127.0.0.1");
    EXPECT_EQ(log.joined().find("lists2"), std::string::npos) << log.joined();
  }
  // Still the single GET from above: neither unsupported method reached the server.
  EXPECT_EQ(fake->requestCount(), 1u);
}

// A gzip body of plain JSON, as the older transport reads it.
std::string olderTransportBody(const JsonValue& value) {
  std::string json, error;
  // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and need a void
  // function.
  EXPECT_TRUE(writeJson(value, &json, &error));
  return zqtLFCGzipUtillity::gzipData(json).value_or("");
}

TEST_F(TransportTest, OlderTransportDecodesTheWholeBodyOncePerRequest) {
  JsonValue big = JsonValue::object();
  big.set("z", 1);
  big.set("b", std::string(4000, 'q'));
  // The body arrives in two parts, so a tool that decoded or reported per part would fail or call
  // back more than once. The further 100 ms of pumping below leave room for such a second call.
  fake->script("old", FakeReply::inTwoChunks(olderTransportBody(big)));
  std::string url = fake->origin() + "/sdkapicoupon2/old";
  std::vector<std::optional<JsonValue>> whole;
  ZQTNetTool::sharedInstance().POST(
      url, JsonValue::object(), [&](std::optional<JsonValue> v) { whole.push_back(std::move(v)); },
      [](const NetError&) { ADD_FAILURE(); });
  ASSERT_TRUE(pumpUntil([&] { return !whole.empty(); }));
  pumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0], big);
  EXPECT_NE(log.joined().find("*********************请求开始*********************"), std::string::npos);

  // Two requests in flight at once: each block pair gets its own reply.
  fake->route("echo", [](const FakeRequest& r) {
    JsonValue v = JsonValue::object();
    // Echoes the caller's own number, which ties a reply to its request; without one it sends a
    // default JsonValue.
    v.set("n", r.params && r.params->find("n") ? *r.params->find("n") : JsonValue());
    return FakeReply::bytes(olderTransportBody(v), "text/html");
  });
  std::optional<JsonValue> first, second;
  JsonValue p1 = JsonValue::object(), p2 = JsonValue::object();
  p1.set("n", 1);
  p2.set("n", 2);
  ZQTNetTool::sharedInstance().POST(
      fake->origin() + "/sdkapicoupon2/echo", p1, [&](std::optional<JsonValue> v) { first = v; }, nullptr);
  ZQTNetTool::sharedInstance().POST(
      fake->origin() + "/sdkapicoupon2/echo", p2, [&](std::optional<JsonValue> v) { second = v; }, nullptr);
  // Were the blocks shared between requests, one of the two would stay empty or hold the other's
  // number.
  ASSERT_TRUE(pumpUntil([&] { return first && second; }));
  EXPECT_EQ(first->find("n")->asInt(), 1);
  EXPECT_EQ(second->find("n")->asInt(), 2);
}

}  // namespace
}  // namespace vx::test
