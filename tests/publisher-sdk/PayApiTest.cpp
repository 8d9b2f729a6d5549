/*
 * Checks the payment calls from request to callback against a fake payment server: which route and
 * parameters go out, and which block is called with what. Adapters turn each block call into a
 * list of strings, so one table can hold calls with different models. A test row takes one of the
 * shared call functions, passes it an event list, pumps the main queue until a callback has
 * arrived, and compares the events or the logged request. Account and device values come from the
 * fixture's settings and from the shared ShareVale, so they must be in place before a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakePayServer.h"
#include "TransportTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/VXPayAPI.h"

namespace vx::test {
namespace {

namespace pay = VXPayAPI;
using PayApiEvent = std::vector<std::string>;
using PayApiEvents = std::vector<PayApiEvent>;
using PayApiCall = std::function<void(PayApiEvents*)>;

JsonValue payApiObject(std::initializer_list<std::pair<const char*, JsonValue>> fields) {
  JsonValue object = JsonValue::object();
  for (const auto& field : fields) object.set(field.first, field.second);
  return object;
}

// A JSON string keeps its quotes in this form, so the text by-text appears in an event as
// "by-text" with the quotes included.
std::string payApiJson(const JsonValue& value) {
  std::string text, error;
  writeJson(value, &text, &error);
  return text;
}

// All values differ, so a field sent under the wrong key shows up: money 100 goes out as p,
// realMoney 90 as b and discount 10 as xx.
pay::PayOrder payApiOrder() {
  pay::PayOrder order;
  order.money = "100";
  order.realMoney = "90";
  order.cid = "c5";
  order.sb = "1";
  order.orderNumber = "ord-1";
  order.discount = "10";
  order.roleId = "r1";
  order.serverId = "s2";
  order.productName = "gems";
  order.productDesc = "60 gems";
  order.cpExtend = "cp";
  return order;
}

// Block adapters: each call of a block becomes one event.
pay::MessageBlock payApiFailed(PayApiEvents* out) {
  // The adapters keep the pointer, so the event list must live until the callbacks have come.
  return [out](const std::string& message) { out->push_back({"failed", message}); };
}
pay::MessageCodeBlock payApiFailedCode(PayApiEvents* out) {
  return [out](const std::string& message, const std::string& code) { out->push_back({"failed", message, code}); };
}
pay::AlipayInfoSuccess payApiAlipayInfo(PayApiEvents* out) {
  return [out](const AlipayInfo& m) { out->push_back({"success", textOrEmpty(m.signStr)}); };
}
pay::NotifySuccess payApiNotify(PayApiEvents* out) {
  return [out](const NotifyServer& m) { out->push_back({"success", textOrEmpty(m.url), textOrEmpty(m.messge)}); };
}
// PtbPay and DiscountPayWay are read through the same two fields, so one template serves the coin,
// voucher and star payments.
template <typename Model>
std::function<void(const Model&)> payApiOrderId(PayApiEvents* out) {
  return [out](const Model& m) { out->push_back({"success", textOrEmpty(m.orderID), textOrEmpty(m.mesage)}); };
}
pay::ValueSuccess payApiValue(PayApiEvents* out) {
  return [out](const JsonValue& v) { out->push_back({"success", payApiJson(v)}); };
}

// One call of each kind, against the fake's routes unless a reply is scripted.
const pay::PayOrder kPayApiOrder = payApiOrder();
// The amount 30 is passed to both purchases of coins and returns in the expected requests as b.
const PayApiCall kPayCallBuyByAlipay = [](PayApiEvents* out) {
  pay::doBuyPtbByAlipayWithMoney("30", payApiAlipayInfo(out), payApiFailed(out));
};
const PayApiCall kPayCallBuyByWx = [](PayApiEvents* out) {
  pay::doBuyPtbByWxWithMoney("30", payApiNotify(out), payApiFailed(out));
};
// The caller chooses the route for the Alipay app and WeChat web orders; the other calls here take
// none.
const PayApiCall kPayCallAlipayApp = [](PayApiEvents* out) {
  pay::doAlipayAppPayWithMoney(kPayApiOrder, "AlipayappBillion/apppay", payApiAlipayInfo(out), payApiFailed(out));
};
const PayApiCall kPayCallWxWeb = [](PayApiEvents* out) {
  pay::doWxPayWithMoney(kPayApiOrder, "Wxh5Billion/h5pay", payApiNotify(out), payApiFailed(out));
};
// The "7" is sent as z, the key where other orders carry a fixed word such as zfb or wx.
const PayApiCall kPayCallH5 = [](PayApiEvents* out) {
  pay::doH5PayWithMoney(kPayApiOrder, "7", payApiNotify(out), payApiFailed(out));
};
// Coin, voucher and star payments report a failure with a code as well, so their failed events
// have three parts.
const PayApiCall kPayCallCoins = [](PayApiEvents* out) {
  pay::doPtbPayWithMoney(kPayApiOrder, payApiOrderId<PtbPay>(out), payApiFailedCode(out));
};
const PayApiCall kPayCallVouchers = [](PayApiEvents* out) {
  pay::doDjqPayWithMoney(kPayApiOrder, payApiOrderId<DiscountPayWay>(out), payApiFailedCode(out));
};
const PayApiCall kPayCallStars = [](PayApiEvents* out) {
  pay::doStarsPayWithMoney(kPayApiOrder, payApiOrderId<DiscountPayWay>(out), payApiFailedCode(out));
};
const PayApiCall kPayCallSdkInfo = [](PayApiEvents* out) { pay::doGetSdkInfo(payApiValue(out), payApiFailed(out)); };
const PayApiCall kPayCallCoinBalance = [](PayApiEvents* out) {
  pay::GetMyPtbMoneyWithsuccess([out](const GetMyPtbResult& m) { out->push_back({"success", textOrEmpty(m.ptb)}); },
                                payApiFailed(out));
};
const PayApiCall kPayCallVoucherBalance = [](PayApiEvents* out) {
  pay::GetMyDiscountMoneyWithsuccess(
      [out](const GetMyDiscountResult& m) { out->push_back({"success", textOrEmpty(m.discountNum)}); },
      payApiFailed(out));
};
// The two texts go out as c and d; only the number of records is kept, so an empty list gives "0".
const PayApiCall kPayCallRecords = [](PayApiEvents* out) {
  pay::payRecordsWithStatus(
      "0", "2",
      [out](const OrderRecords& m) { out->push_back({"success", std::to_string(m.dataArray.size())}); },
      payApiFailed(out));
};
const PayApiCall kPayCallGameDetail = [](PayApiEvents* out) {
  pay::getGameDetailInfosuccess(payApiValue(out), payApiFailed(out));
};
const PayApiCall kPayCallPayWays = [](PayApiEvents* out) { pay::GetPayWayssuccess(payApiValue(out), payApiFailed(out)); };

class PayApiTest : public TransportTest {
 protected:
  void SetUp() override {
    TransportTest::SetUp();
    // MissingIdentityValues changes some of these, so they are given again before each test: the
    // account, sub-account and stored identifier end up in the requests as alice, alice-1 and
    // stored-id.
    useIdentity(true);
    vale().setUserName(std::string("alice"));
    vale().setSubUserName(std::string("alice-1"));
    vale().setIdfaStr(std::string("stored-id"));
    server = std::make_unique<FakePayServer>(*fake);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the server was built on `fake`, so it goes before the base class
    // tears down.
    server.reset();
    TransportTest::TearDown();
  }

  void useIdentity(bool withAdvertisingId) {
    // The extra settings are JSON members with a leading comma. Without the last one there is no
    // live identifier; when present, ad-id-1 is sent as AD-ID-1, in capitals.
    useSettings(transportSettings(fake->origin(),
                                  std::string(R"(,"VELMAR_GAMEID":"g7","VELMAR_APPID":"app9","channel":"ch3")") +
                                      (withAdvertisingId ? R"(,"advertisingId":"ad-id-1")" : "")));
  }

  ShareVale& vale() { return ShareVale::sharedInstance(); }

  // Runs `call`, waits for its events (or, when none are wanted, for its
  // request and a while more) and checks them.
  void expectEvents(const PayApiCall& call, const PayApiEvents& want) {
    PayApiEvents events;
    call(&events);
    if (want.empty()) {
      ASSERT_TRUE(pumpUntil([&] { return fake->requestCount() > 0; }));
      pumpFor(std::chrono::milliseconds(100));
    } else {
      // Waits for the wanted number, then pumps 5 ms more so that a surplus callback is caught by
      // the comparison.
      ASSERT_TRUE(pumpUntil([&] { return events.size() >= want.size(); }));
      pumpFor(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(events, want);
  }

  // The route and parameters of the one request logged since the last reset.
  std::pair<std::string, JsonValue> onlyRequest() {
    auto seen = fake->requests();
    // A function that returns a value can't use ASSERT, so the count is only expected, and the
    // empty pair is returned when there is nothing to read.
    EXPECT_EQ(seen.size(), 1u);
    if (seen.empty() || !seen[0].params) return {"", JsonValue()};
    return {seen[0].path, *seen[0].params};
  }

  std::unique_ptr<FakePayServer> server;
};

struct PayApiParamRow {
  const char* name;
  PayApiCall call;
  const char* path;
  JsonValue want;
};

TEST_F(PayApiTest, EachCallSendsItsParameters) {
  // The key letters mean different things per family of calls: here c is the account and h the
  // stored identifier, while in the coin order below f is the account, c the stored identifier and
  // h the server.
  const JsonValue appOrder = payApiObject({{"z", "zfb"},  {"sb", "1"},     {"p", "100"},     {"xx", "10"},
                                           {"b", "90"},   {"cid", "c5"},   {"c", "alice"},   {"d", "r1"},
                                           {"e", "s2"},   {"f", "g7"},     {"x", "ord-1"},   {"y", "60 gems"},
                                           {"j", "app9"}, {"k", "ch3"},    {"tr", "alice-1"}, {"h", "stored-id"},
                                           {"l", "gems"}, {"n", "cp"},     {"os", "ios"}});
  // Same keys as the Alipay app order; only z differs and h, which carries the live identifier in
  // capitals instead of the stored one.
  JsonValue wxOrder = appOrder;
  wxOrder.set("z", "wx");
  wxOrder.set("h", "AD-ID-1");
  // Unlike the two orders above, this one has no sb.
  const JsonValue h5Order = payApiObject({{"z", "7"},    {"p", "100"},    {"xx", "10"},      {"b", "90"},
                                          {"cid", "c5"}, {"c", "alice"},  {"d", "r1"},       {"e", "s2"},
                                          {"f", "g7"},   {"x", "ord-1"},  {"y", "60 gems"},  {"j", "app9"},
                                          {"k", "ch3"},  {"tr", "alice-1"}, {"h", "AD-ID-1"}, {"l", "gems"},
                                          {"n", "cp"},   {"os", "ios"}});
  const JsonValue coinOrder = payApiObject({{"z", "ptb"},     {"p", "100"},  {"xx", "10"},      {"b", "90"},
                                            {"cid", "c5"},    {"sb", "1"},   {"c", "stored-id"}, {"d", "app9"},
                                            {"e", "ch3"},     {"f", "alice"}, {"x", "r1"},       {"y", "cp"},
                                            {"j", "g7"},      {"k", "gems"}, {"tr", "alice-1"},  {"h", "s2"},
                                            {"l", "60 gems"}, {"os", "ios"}});
  // Holds the same keys and values as the coin order apart from z, but lists them in another
  // order, and the comparison is of written text.
  const JsonValue voucherOrder = payApiObject({{"z", "djq"},     {"p", "100"},  {"b", "90"},        {"cid", "c5"},
                                               {"xx", "10"},     {"sb", "1"},   {"c", "stored-id"}, {"d", "app9"},
                                               {"e", "ch3"},     {"f", "alice"}, {"x", "r1"},       {"h", "s2"},
                                               {"j", "g7"},      {"tr", "alice-1"}, {"k", "gems"},   {"l", "60 gems"},
                                               {"y", "cp"},      {"os", "ios"}});
  JsonValue starOrder = voucherOrder;
  starOrder.set("z", "xb");
  auto purchase = [](const char* z) {
    return payApiObject({{"z", z}, {"b", "30"}, {"c", "alice"}, {"os", "ios"}, {"h", "AD-ID-1"}, {"j", "g7"},
                         {"k", "ch3"}});
  };
  const std::vector<PayApiParamRow> rows = {
      {"coins by Alipay", kPayCallBuyByAlipay, "Alipay/alipay", purchase("zfb")},
      {"coins by WeChat", kPayCallBuyByWx, "Wxh5ptb/wxpay", purchase("wx")},
      {"Alipay app", kPayCallAlipayApp, "AlipayappBillion/apppay", appOrder},
      {"WeChat web", kPayCallWxWeb, "Wxh5Billion/h5pay", wxOrder},
      {"H5", kPayCallH5, "H5pay/pay", h5Order},
      {"platform coins", kPayCallCoins, "TtbpayBillion/ttbnew", coinOrder},
      {"vouchers", kPayCallVouchers, "TtbpayBillion/djqpay", voucherOrder},
      {"star coins", kPayCallStars, "TtbpayBillion/starcoinpay", starOrder},
      {"SDK information", kPayCallSdkInfo, "Service/getkefu",
       payApiObject({{"z", "app9"}, {"x", "ios"}, {"v", "4"}, {"g", "g7"}, {"f", "ch3"}})},
      {"coin balance", kPayCallCoinBalance, "Ttbpay/getTTB", payApiObject({{"z", "app9"}, {"b", "alice"}})},
      {"voucher balance", kPayCallVoucherBalance, "Ttbpay/getDJQ",
       payApiObject({{"z", "app9"}, {"b", "alice"}, {"c", "g7"}})},
      {"records", kPayCallRecords, "pay/payRecords", payApiObject({{"z", "alice"}, {"b", "app9"}, {"c", "0"}, {"d", "2"}})},
      {"game detail", kPayCallGameDetail, "d", payApiObject({{"z", "app9"}, {"b", "g7"}})},
      {"pay ways", kPayCallPayWays, "PayBillion/getPayWayios",
       payApiObject({{"z", "app9"}, {"b", "g7"}, {"h", "AD-ID-1"}, {"os", "ios"}})},
  };
  for (const PayApiParamRow& row : rows) {
    SCOPED_TRACE(row.name);
    fake->reset();
    server = std::make_unique<FakePayServer>(*fake);
    PayApiEvents events;
    row.call(&events);
    // An event means the reply has come back, so the request is in the log by then.
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    auto [path, params] = onlyRequest();
    EXPECT_EQ(path, row.path);
    // Comparing the written text also tells a number from a text: 1 and "1" are written
    // differently.
    EXPECT_EQ(payApiJson(params), payApiJson(row.want));
  }
}

TEST_F(PayApiTest, MissingIdentityValues) {
  // No account, no sub-account and no advertising identifier: the order calls
  // leave the keys out, the queries send "".
  useIdentity(false);
  // The stored identifier from SetUp is left in place, which is why the Alipay app order below
  // still sends h.
  vale().setUserName(std::nullopt);
  vale().setSubUserName(std::nullopt);
  const std::vector<PayApiParamRow> rows = {
      {"coins by WeChat", kPayCallBuyByWx, "Wxh5ptb/wxpay",
       payApiObject({{"z", "wx"}, {"b", "30"}, {"os", "ios"}, {"j", "g7"}, {"k", "ch3"}})},
      {"coin balance", kPayCallCoinBalance, "Ttbpay/getTTB", payApiObject({{"z", "app9"}, {"b", ""}})},
      {"records", kPayCallRecords, "pay/payRecords", payApiObject({{"z", ""}, {"b", "app9"}, {"c", "0"}, {"d", "2"}})},
      {"pay ways", kPayCallPayWays, "PayBillion/getPayWayios",
       payApiObject({{"z", "app9"}, {"b", "g7"}, {"h", ""}, {"os", "ios"}})},
  };
  for (const PayApiParamRow& row : rows) {
    SCOPED_TRACE(row.name);
    fake->reset();
    server = std::make_unique<FakePayServer>(*fake);
    PayApiEvents events;
    row.call(&events);
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    EXPECT_EQ(payApiJson(onlyRequest().second), payApiJson(row.want));
  }
  // The order calls leave the account, sub-account and live identifier out.
  struct KeysRow {
    const char* name;
    PayApiCall call;
    // No value means that the key must be absent; a key sent with an empty text would not match.
    std::optional<std::string> h;
  };
  for (const KeysRow& row : {KeysRow{"WeChat web", kPayCallWxWeb, std::nullopt}, KeysRow{"H5", kPayCallH5, std::nullopt},
                             KeysRow{"Alipay app", kPayCallAlipayApp, std::string("stored-id")}}) {
    SCOPED_TRACE(row.name);
    fake->reset();
    server = std::make_unique<FakePayServer>(*fake);
    PayApiEvents events;
    row.call(&events);
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    JsonValue params = onlyRequest().second;
    EXPECT_EQ(params.find("c"), nullptr);
    EXPECT_EQ(params.find("tr"), nullptr);
    // The pointer refers into params, hence the named local above rather than a temporary.
    const JsonValue* h = params.find("h");
    EXPECT_EQ(h ? std::optional<std::string>(h->asString()) : std::nullopt, row.h);
  }
}

struct PayApiReplyRow {
  const char* name;
  PayApiCall call;
  // Used only to place a scripted reply; rows that keep the server's own route never read it.
  const char* path;
  std::optional<FakeReply> scripted;  // the fake's own route when none
  PayApiEvents want;
};

TEST_F(PayApiTest, Replies) {
  // The amount tells the two apart: 30 is the purchase of coins, 90 the order's realMoney, so an
  // order built from money would show 100.
  const std::string signedOrder = "app_id=fake&total_amount=30&sign=fake-sign";
  const std::string dueOrder = "app_id=fake&total_amount=90&sign=fake-sign";
  auto scrambled = [](std::initializer_list<std::pair<const char*, JsonValue>> fields) {
    return FakeReply::scrambled(payApiObject(fields));
  };
  // Each message field has its own text, so a row shows which one is read: coins by Alipay takes
  // b, the coin, voucher and star payments take c, and the Alipay app, WeChat web and H5 orders
  // report the status 11 itself.
  auto refused = [&](const char* key) { return scrambled({{key, 11}, {"b", "b11"}, {"c", "c11"}, {"msg", "m11"}}); };
  // Neither entry matches: the number 1 and the text 3 are not the wanted 2, so the reply has
  // status 1 and still ends as a failure.
  JsonValue noAlipay = JsonValue::array();
  noAlipay.push(payApiObject({{"z", 1}, {"d", "coins"}}));
  noAlipay.push(payApiObject({{"z", "3"}, {"d", "other"}}));
  // Here z is the text 2, and d of the matching entry becomes the result.
  JsonValue textTwo = JsonValue::array();
  textTwo.push(payApiObject({{"z", "2"}, {"d", "by-text"}}));
  const FakeReply closed = FakeReply::closed();
  // This reply arrives but can't be decoded, unlike the closed connection above. WeChat web then
  // falls back to its general error text, while the Alipay app and coin calls report empty
  // strings.
  const FakeReply undecodable = FakeReply::bytes("%%not a scrambled body%%", "text/html");
  const std::string wxPage = std::string(FakePayServer::kWxPage);
  // The general text 服务器错误 means server error and 无法连接服务器 means the server can't be reached. On a
  // closed connection the payment calls and SDK information use the first and the remaining
  // queries the second; coin, voucher and star payments add the code 501.
  const std::vector<PayApiReplyRow> rows = {
      // Status 1.
      {"coins by Alipay", kPayCallBuyByAlipay, "Alipay/alipay", std::nullopt, {{"success", signedOrder}}},
      {"coins by WeChat", kPayCallBuyByWx, "Wxh5ptb/wxpay", std::nullopt, {{"success", wxPage + "?m=30", "ok"}}},
      {"Alipay app", kPayCallAlipayApp, "AlipayappBillion/apppay", std::nullopt, {{"success", dueOrder}}},
      {"WeChat web", kPayCallWxWeb, "Wxh5Billion/h5pay", std::nullopt, {{"success", wxPage + "?o=ord-1", ""}}},
      {"H5", kPayCallH5, "H5pay/pay", std::nullopt,
       {{"success", std::string(FakePayServer::kH5Page) + "?o=ord-1", "ok"}}},
      {"platform coins", kPayCallCoins, "TtbpayBillion/ttbnew", std::nullopt, {{"success", "order-1", "支付成功"}}},
      {"vouchers", kPayCallVouchers, "TtbpayBillion/djqpay", std::nullopt, {{"success", "order-1", "支付成功"}}},
      {"star coins", kPayCallStars, "TtbpayBillion/starcoinpay", std::nullopt, {{"success", "order-1", "支付成功"}}},
      {"SDK information", kPayCallSdkInfo, "Service/getkefu", std::nullopt,
       {{"success", R"({"qq":"10000","tel":"400-000","url":""})"}}},
      {"coin balance", kPayCallCoinBalance, "Ttbpay/getTTB", std::nullopt, {{"success", "1000"}}},
      {"voucher balance", kPayCallVoucherBalance, "Ttbpay/getDJQ", std::nullopt, {{"success", "100"}}},
      {"records", kPayCallRecords, "pay/payRecords", std::nullopt, {{"success", "0"}}},
      {"game detail", kPayCallGameDetail, "d", std::nullopt,
       {{"success", R"({"z":"https://img.example/icon.png","b":"游戏","f":"Tolvik"})"}}},
      {"pay ways: the first of z 2", kPayCallPayWays, "PayBillion/getPayWayios", std::nullopt,
       {{"success", std::string("\"") + FakePayServer::kAlipayWay + "\""}}},
      {"pay ways: z as the text 2", kPayCallPayWays, "PayBillion/getPayWayios",
       scrambled({{"code", "1"}, {"data", textTwo}}), {{"success", "\"by-text\""}}},
      {"pay ways: none of z 2", kPayCallPayWays, "PayBillion/getPayWayios", scrambled({{"code", "1"}, {"data", noAlipay}}),
       {{"failed", "服务器错误"}}},
      // Status 11.
      {"11: coins by Alipay", kPayCallBuyByAlipay, "Alipay/alipay", refused("z"), {{"failed", "b11"}}},
      {"11: Alipay app", kPayCallAlipayApp, "AlipayappBillion/apppay", refused("z"), {{"failed", "11"}}},
      {"11: WeChat web", kPayCallWxWeb, "Wxh5Billion/h5pay", refused("code"), {{"failed", "11"}}},
      {"11: H5", kPayCallH5, "H5pay/pay", refused("z"), {{"failed", "11"}}},
      {"11: platform coins", kPayCallCoins, "TtbpayBillion/ttbnew", refused("z"), {{"failed", "c11", "11"}}},
      {"11: vouchers", kPayCallVouchers, "TtbpayBillion/djqpay", refused("z"), {{"failed", "c11", "11"}}},
      {"11: star coins", kPayCallStars, "TtbpayBillion/starcoinpay", refused("z"), {{"failed", "c11", "11"}}},
      // Other statuses and undecodable replies.
      {"WeChat web refused", kPayCallWxWeb, "Wxh5Billion/h5pay", scrambled({{"code", 0}, {"msg", "下单失败"}, {"b", "b"}}),
       {{"failed", "下单失败"}}},
      {"WeChat web undecodable", kPayCallWxWeb, "Wxh5Billion/h5pay", undecodable, {{"failed", "服务器错误"}}},
      {"Alipay app undecodable", kPayCallAlipayApp, "AlipayappBillion/apppay", undecodable, {{"failed", ""}}},
      {"short of coins", kPayCallCoins, "TtbpayBillion/ttbnew", scrambled({{"z", 2}, {"c", "平台币不足"}}),
       {{"failed", "平台币不足", "2"}}},
      {"coins undecodable", kPayCallCoins, "TtbpayBillion/ttbnew", undecodable, {{"failed", "", ""}}},
      {"SDK information refused", kPayCallSdkInfo, "Service/getkefu", scrambled({{"code", 0}, {"data", "x"}}),
       {{"failed", "服务器错误"}}},
      {"SDK information refused with a message", kPayCallSdkInfo, "Service/getkefu",
       scrambled({{"code", 2}, {"msg", "维护中"}}), {{"failed", "维护中"}}},
      {"SDK information undecodable", kPayCallSdkInfo, "Service/getkefu", undecodable, {{"failed", "服务器错误"}}},
      // Queries want the text "1".
      {"coin balance: the number 1", kPayCallCoinBalance, "Ttbpay/getTTB", scrambled({{"z", 1}, {"b", "5"}, {"c", "no"}}),
       {{"failed", "no"}}},
      {"voucher balance: the number 1", kPayCallVoucherBalance, "Ttbpay/getDJQ",
       scrambled({{"z", 1}, {"b", "5"}, {"c", "no"}}), {{"failed", "no"}}},
      {"records: the number 1", kPayCallRecords, "pay/payRecords", scrambled({{"code", 1}, {"msg", "no"}}),
       {{"failed", "no"}}},
      {"game detail: the number 1", kPayCallGameDetail, "d", scrambled({{"code", 1}, {"msg", "no"}}), {{"failed", "no"}}},
      {"pay ways: the number 1", kPayCallPayWays, "PayBillion/getPayWayios", scrambled({{"code", 1}, {"msg", "no"}}),
       {{"failed", "no"}}},
      // Transport failures.
      {"down: coins by Alipay", kPayCallBuyByAlipay, "Alipay/alipay", closed, {{"failed", "服务器错误"}}},
      {"down: coins by WeChat", kPayCallBuyByWx, "Wxh5ptb/wxpay", closed, {{"failed", "服务器错误"}}},
      {"down: Alipay app", kPayCallAlipayApp, "AlipayappBillion/apppay", closed, {{"failed", "服务器错误"}}},
      {"down: WeChat web", kPayCallWxWeb, "Wxh5Billion/h5pay", closed, {{"failed", "服务器错误"}}},
      {"down: H5", kPayCallH5, "H5pay/pay", closed, {{"failed", "服务器错误"}}},
      {"down: platform coins", kPayCallCoins, "TtbpayBillion/ttbnew", closed, {{"failed", "服务器错误", "501"}}},
      {"down: vouchers", kPayCallVouchers, "TtbpayBillion/djqpay", closed, {{"failed", "服务器错误", "501"}}},
      {"down: star coins", kPayCallStars, "TtbpayBillion/starcoinpay", closed, {{"failed", "服务器错误", "501"}}},
      {"down: SDK information", kPayCallSdkInfo, "Service/getkefu", closed, {{"failed", "服务器错误"}}},
      {"down: coin balance", kPayCallCoinBalance, "Ttbpay/getTTB", closed, {{"failed", "无法连接服务器"}}},
      {"down: voucher balance", kPayCallVoucherBalance, "Ttbpay/getDJQ", closed, {{"failed", "无法连接服务器"}}},
      {"down: records", kPayCallRecords, "pay/payRecords", closed, {{"failed", "无法连接服务器"}}},
      {"down: game detail", kPayCallGameDetail, "d", closed, {{"failed", "无法连接服务器"}}},
      {"down: pay ways", kPayCallPayWays, "PayBillion/getPayWayios", closed, {{"failed", "无法连接服务器"}}},
  };
  for (const PayApiReplyRow& row : rows) {
    SCOPED_TRACE(row.name);
    fake->reset();
    // Payments change the server's balances, so each row gets a new one: the coin row spends 90,
    // and the balance row after it still expects 1000.
    server = std::make_unique<FakePayServer>(*fake);
    // Scripted after the reset and the new server, so that the path answers with this reply for
    // this row.
    if (row.scripted) fake->script(row.path, *row.scripted);
    expectEvents(row.call, row.want);
  }
}

TEST_F(PayApiTest, BalancePaymentsTakeFromTheBalanceAndShowInTheRecords) {
  // The server is not renewed between these calls. The first payment takes realMoney 90 from 150
  // and leaves 60, the second needs 90 again and fails with code 2, and the balance stays 60.
  server->setBalances(150, 0, 0);
  expectEvents(kPayCallCoins, {{"success", "order-1", "支付成功"}});
  expectEvents(kPayCallCoins, {{"failed", "平台币不足", "2"}});
  expectEvents(kPayCallVouchers, {{"failed", "代金券不足", "2"}});
  EXPECT_EQ(server->coins(), 60);
  expectEvents(kPayCallCoinBalance, {{"success", "60"}});
  // Only the payment that went through is recorded; the two refused ones add nothing.
  expectEvents(kPayCallRecords, {{"success", "1"}});
}

TEST_F(PayApiTest, MethodsWithoutAnEndpointSendNothingAndFailFromTheMainQueue) {
  PayApiEvents events;
  pay::getGiffCodeForInfoid("9", payApiValue(&events), payApiFailed(&events));
  pay::GetGamePresentHtmlsuccess(payApiValue(&events), payApiFailed(&events));
  // Both calls have returned and no block has run yet: a failure must come from a later pump,
  // never from inside the call.
  EXPECT_TRUE(events.empty());
  pumpFor(std::chrono::milliseconds(50));
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(events, (PayApiEvents{{"failed", "unsupported method"}, {"failed", "unsupported method"}}));
  EXPECT_EQ(fake->requestCount(), 0u);
  pay::getGiffCodeForInfoid("9", nullptr, nullptr);  // no blocks: nothing to call
  pumpFor(std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace vx::test
