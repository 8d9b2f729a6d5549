#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "publisher-sdk/net/JsonValue.h"
#include "support/PublisherFakeServer.h"

namespace vx::test {

// The payment paths of the publisher's server on the fake: signed Alipay
// orders, WeChat and H5 pay pages, balance payments against platform coins,
// vouchers and star coins (each order recorded), the SDK information, the pay
// ways and the balance, record and detail queries. Scripted replies on the fake
// still come first.
class FakePayServer {
 public:
  static constexpr const char* kWxPage = "https://wx.example/pay";
  static constexpr const char* kH5Page = "https://h5.example/pay";
  static constexpr const char* kAlipayWay = "alipay-app";

  // Installs the routes on `fake` (after its reset).
  explicit FakePayServer(PublisherFakeServer& fake);

  void setBalances(std::int64_t coins, std::int64_t vouchers, std::int64_t stars);
  std::int64_t coins() const;
  std::int64_t vouchers() const;
  std::int64_t stars() const;

  // The cash desk's pay-way reply (a request with "zz"); the default offers
  // every style with balances and discounts.
  void setDeskReply(JsonValue reply);
  // The desk's reply shows the balances held ("ttb", "djq", "starcoin") instead
  // of its own, so the desk agrees with every other screen.
  void setDeskShowsBalances(bool on);
  static JsonValue deskReply(JsonValue ways);
  static JsonValue payWay(int style, const char* name, bool billion);
  // The coupons "payxiao/getcoupons" lists.
  void setCoupons(JsonValue coupons);
  // The WeChat pay page orders point at (kWxPage until set): a page the
  // fake serves itself when the SDK's real web view loads it.
  void setWxPage(const std::string& url);
  // The order numbers ("x") of the Alipay and WeChat orders made, in order.
  std::vector<std::string> outsideOrders() const;
  // The order counts as paid from now on: a poll naming it is confirmed.
  void markPaid(const std::string& orderNumber);
  // Balance payments pass this check before they are charged; a refusal
  // answers "z" 0 with "金额错误".
  void setAmountCheck(std::function<bool(const FakeRequest&)> check);
  // Runs with an order's request once the order is paid: a balance payment as
  // it is charged, an Alipay or WeChat order when it is marked paid.
  void setPaidHook(std::function<void(const FakeRequest&)> paid);

 private:
  struct State {
    mutable std::mutex mutex;
    std::int64_t coins = 1000;
    std::int64_t vouchers = 100;
    std::int64_t stars = 100;
    int orderSerial = 0;
    JsonValue records = JsonValue::array();
    JsonValue deskReply;
    bool deskShowsBalances = false;
    JsonValue coupons = JsonValue::array();
    std::vector<std::string> outsideOrders;
    std::map<std::string, FakeRequest> outsideRequests;  // by order number
    std::set<std::string> paid;
    std::string wxPage = kWxPage;
    std::function<bool(const FakeRequest&)> amountCheck;
    std::function<void(const FakeRequest&)> paidHook;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vx::test
