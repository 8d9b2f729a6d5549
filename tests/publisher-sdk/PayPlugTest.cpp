/*
 * Drives the payment singleton against a recording Alipay client and checks what the payer's block
 * receives. A test sets payWay and alipayInfo, calls doPay with a block, then feeds result maps
 * through setAlipayResultDic; the block's arguments land in events, which are compared as whole
 * values. The order matters: a result map set before any doPay is stored and calls nothing. The
 * plug is shared by the whole process, so the fixture destroys it after each test to keep blocks
 * and orders from reaching the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SdkTestSupport.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/pay/VXPayPlug.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "support/RecordingAlipayClient.h"

namespace vx::test {
namespace {

struct PayPlugEvent {
  std::uint64_t payWay;
  std::string status;
  std::optional<PayError> error;

  // The errors are compared as optionals, so an event without an error differs from one with an
  // error whatever the code is.
  bool operator==(const PayPlugEvent& other) const {
    return payWay == other.payWay && status == other.status && error == other.error;
  }
};

// GoogleTest finds this operator through the argument's namespace and uses it to print events when
// a comparison fails.
std::ostream& operator<<(std::ostream& out, const PayPlugEvent& event) {
  out << "{" << event.payWay << ", " << event.status;
  if (event.error) {
    out << ", " << event.error->domain << " " << event.error->code;
    for (const auto& [key, value] : event.error->userInfo) out << " " << key << "=" << value;
  }
  return out << "}";
}

// Builds the error shape the plug reports: the result map's memo sits in userInfo under ErrorInfo,
// as an empty text when the map has no memo.
PayError payPlugError(const char* domain, std::int64_t code, const char* memo) {
  PayError error;
  error.domain = domain;
  error.code = code;
  error.userInfo["ErrorInfo"] = memo;
  return error;
}

class PayPlugTest : public SdkHostTest {
 protected:
  void SetUp() override {
    SdkHostTest::SetUp();
    // The game id becomes the tail of the URL scheme handed to Alipay: g7 gives
    // VelmarAliPaySchemeg7.
    useSettings(R"({"VELMAR_GAMEID":"g7"})");
    Host::get().setAlipayClient(alipay);
  }
  void TearDown() override {
    // The plug keeps a block that captures this fixture, so it has to go before the fixture does.
    VXPayPlug::distroyInstance();
    ShareVale::distroyInstance();
    SdkHostTest::TearDown();
  }

  VXPayPlug& plug() { return VXPayPlug::sharedInstance(); }

  VXPayPlug::Block recorder() {
    // Appends rather than overwrites, so a block called twice for one result shows up as two
    // events.
    return [this](std::uint64_t payWay, const std::string& status, const std::optional<PayError>& error) {
      events.push_back({payWay, status, error});
    };
  }

  // AlipayInfo takes the signed order text from the reply key c.
  static AlipayInfo signedOrder(const char* sign) {
    JsonValue reply = JsonValue::object();
    reply.set("c", sign);
    return AlipayInfo::responseWithDic(reply);
  }

  std::shared_ptr<RecordingAlipayClient> alipay = std::make_shared<RecordingAlipayClient>();
  std::vector<PayPlugEvent> events;
};

TEST_F(PayPlugTest, ResultMapping) {
  struct Row {
    AlipayResult result;
    PayPlugEvent want;
  };
  // 9000 gives success without an error and 6001 the cancelled status; the other codes here give
  // failure and keep their number. A status that is no number, such as x, or a missing one becomes
  // code 0.
  const std::vector<Row> rows = {
      {{{"resultStatus", "9000"}, {"memo", ""}}, {0, "充值成功", std::nullopt}},
      {{{"resultStatus", "6001"}, {"memo", "用户中途取消"}},
       {0, "取消充值", payPlugError("支付失败,用户取消支付", 6001, "用户中途取消")}},
      {{{"resultStatus", "4000"}, {"memo", "订单支付失败"}},
       {0, "充值失败", payPlugError("支付失败", 4000, "订单支付失败")}},
      {{{"resultStatus", "x"}, {"memo", "?"}}, {0, "充值失败", payPlugError("支付失败", 0, "?")}},
      {{{"resultStatus", "8000"}}, {0, "充值失败", payPlugError("支付失败", 8000, "")}},
      {{}, {0, "充值失败", payPlugError("支付失败", 0, "")}},
  };
  plug().payWay = 0;
  plug().alipayInfo = signedOrder("order-1");
  // One doPay serves all rows, because the block stays in place after a result.
  plug().doPay(recorder());
  for (const Row& row : rows) {
    // Clearing first makes the comparison demand exactly one event for this row.
    events.clear();
    plug().setAlipayResultDic(row.result);
    EXPECT_EQ(events, std::vector<PayPlugEvent>{row.want});
    EXPECT_EQ(plug().alipayResultDic(), row.result);
  }
}

TEST_F(PayPlugTest, ResultBeforeAnyPayIsOnlyStored) {
  plug().setAlipayResultDic({{"resultStatus", "9000"}});
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(plug().alipayResultDic().has_value());
  EXPECT_EQ(plug().alipayResultDic()->at("resultStatus"), "9000");
  EXPECT_TRUE(alipay->orders.empty());
}

TEST_F(PayPlugTest, AlipayPayHandsTheOrderToTheClientAndKeepsTheBlock) {
  plug().payWay = VXPayPlug::kPayWayAlipay;
  plug().alipayInfo = signedOrder("app_id=1&sign=s");
  plug().doPay(recorder());
  ASSERT_EQ(alipay->orders.size(), 1u);
  EXPECT_EQ(alipay->orders[0].orderString, "app_id=1&sign=s");
  EXPECT_EQ(alipay->orders[0].scheme, "VelmarAliPayScheme" + std::string("g7"));

  // The pay call's own completion is only logged; results come through the result map.
  ASSERT_TRUE(alipay->deliverPayResult({{"resultStatus", "9000"}, {"memo", "done"}}));
  EXPECT_TRUE(events.empty());
  EXPECT_NE(log.joined().find("回调 = {memo = done; resultStatus = 9000}"), std::string::npos) << log.joined();

  // The block stays for every later result.
  plug().setAlipayResultDic({{"resultStatus", "6001"}, {"memo", "m"}});
  plug().setAlipayResultDic({{"resultStatus", "9000"}});
  EXPECT_EQ(events, (std::vector<PayPlugEvent>{{0, "取消充值", payPlugError("支付失败,用户取消支付", 6001, "m")},
                                               {0, "充值成功", std::nullopt}}));
}

TEST_F(PayPlugTest, OtherPayWaysOnlyStoreTheBlock) {
  // This pay way is not Alipay's, so no order goes out, yet a later result still reaches the block
  // and carries 1 as its payWay.
  plug().payWay = 1;
  plug().alipayInfo = signedOrder("order");
  plug().doPay(recorder());
  EXPECT_TRUE(alipay->orders.empty());
  plug().setAlipayResultDic({{"resultStatus", "4000"}, {"memo", "m"}});
  EXPECT_EQ(events, (std::vector<PayPlugEvent>{{1, "充值失败", payPlugError("支付失败", 4000, "m")}}));
}

TEST_F(PayPlugTest, NoSignedOrderIsRefusedWithALogLine) {
  plug().payWay = VXPayPlug::kPayWayAlipay;
  // The first try has no alipayInfo at all, the second has one built from a reply without the key
  // c.
  plug().doPay(recorder());
  plug().alipayInfo = AlipayInfo::responseWithDic(JsonValue::object());
  plug().doPay(recorder());
  EXPECT_TRUE(alipay->orders.empty());
  EXPECT_NE(log.joined().find("VXPayPlug: no signed Alipay order to pay"), std::string::npos);
}

TEST_F(PayPlugTest, WithoutAnAlipayAppThePaymentFailsThroughTheResultOnItsNextTurn) {
  Host::get().setAlipayClient(nullptr);
  log.clear();
  plug().payWay = VXPayPlug::kPayWayAlipay;
  plug().alipayInfo = signedOrder("secret-signed-order");
  // The block may take the plug away: nothing of it is touched after the call.
  plug().doPay([this](std::uint64_t payWay, const std::string& status, const std::optional<PayError>& error) {
    events.push_back({payWay, status, error});
    VXPayPlug::distroyInstance();
  });
  EXPECT_TRUE(events.empty()) << "answered after the payer's call returned";
  Host::get().mainQueue().pump();
  const PayError failed = payPlugError("支付失败", 4000, "未安装支付宝客户端，无法使用支付宝支付");
  EXPECT_EQ(events, (std::vector<PayPlugEvent>{{0, "充值失败", failed}}));
  // A second turn of the queue must add nothing: the failure is delivered once.
  Host::get().mainQueue().pump();
  EXPECT_EQ(events.size(), 1u);

  // A result URL still reaches nothing: no Alipay app sent it.
  bool delivered = false;
  Host::get().alipay().processOrderWithPaymentResult(
      "VelmarAliPaySchemeg7://safepay/?result=x", [&delivered](const AlipayResult&) { delivered = true; });
  EXPECT_FALSE(delivered);
  // The signed order text must stay out of the log, also when the payment fails.
  EXPECT_EQ(log.joined().find("secret-signed-order"), std::string::npos);
  EXPECT_NE(log.joined().find("no Alipay app is installed"), std::string::npos) << log.joined();
}

}  // namespace
}  // namespace vx::test
