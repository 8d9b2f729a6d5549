#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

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

 private:
  struct State {
    mutable std::mutex mutex;
    std::int64_t coins = 1000;
    std::int64_t vouchers = 100;
    std::int64_t stars = 100;
    int orderSerial = 0;
    JsonValue records = JsonValue::array();
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vx::test
