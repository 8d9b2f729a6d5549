/*
 * Plays the payment side of the server from one mutex-guarded state that the route handlers share
 * with the object. Orders paid outside are noted when requested and become paid through markPaid,
 * which the status poll then reports. Balance payments settle at once: the amount is checked,
 * taken from coins, vouchers or stars, passed to the paid hook and added to the records. Setters
 * take effect from the next request on. The check and the hook run with the mutex held, so they
 * must not call back into the same FakePayServer.
 */
#include "FakePayServer.h"

#include <cstdlib>

namespace vx::test {
namespace {

// The amount due of a balance payment; -1 when it is not a whole number.
std::int64_t fakePayAmount(const std::string& text) {
  // strtoll stops at the first character it can't use, so "12.5" leaves `end` on the point and
  // gives -1. Empty text needs its own test because `end` then already sits on the terminator. "0"
  // is accepted; a number too big for the type comes back as the largest long long.
  char* end = nullptr;
  long long amount = std::strtoll(text.c_str(), &end, 10);
  return text.empty() || *end != '\0' || amount < 0 ? -1 : amount;
}

}  // namespace

FakePayServer::FakePayServer(PublisherFakeServer& fake) {
  std::shared_ptr<State> state = state_;

  state->deskReply = deskReply(JsonValue::array());
  {
    // The ways a desk request gets until setDeskReply replaces the whole reply.
    JsonValue ways = JsonValue::array();
    ways.push(payWay(1, "平台币", true));
    ways.push(payWay(4, "代金券", false));
    ways.push(payWay(10, "星币", true));
    ways.push(payWay(5, "支付宝", true));
    ways.push(payWay(6, "微信支付", true));
    state->deskReply = deskReply(ways);
  }
  // A signed order: what the Alipay app would be handed.
  auto recordOutside = [state](const FakeRequest& r) {
    // Leaves out "Alipay/alipay", which shares its handler with the recorded Alipay paths. If an
    // order number is sent twice, it is listed twice, but the map keeps the later request for
    // markPaid. The lock ends with this lambda, which lets callers go on to wxPageUrl; that locks
    // the same non-recursive mutex.
    std::lock_guard<std::mutex> lock(state->mutex);
    if (r.path == "Alipay/alipay" || r.path == "Wxh5ptb/wxpay") return;
    state->outsideOrders.push_back(r.param("x"));
    state->outsideRequests[r.param("x")] = r;
  };
  // Puts the requested amount into the order text unchecked, so "b" = "6" yields "total_amount=6"
  // and a test can read it back.
  auto alipayOrder = [recordOutside](const FakeRequest& r) {
    recordOutside(r);
    std::string amount = r.param("b");
    return FakeReply::scrambled(
        fakeObject({{"z", 1}, {"b", "ok"}, {"c", "app_id=fake&total_amount=" + amount + "&sign=fake-sign"}}));
  };
  fake.route("Alipay/alipay", alipayOrder);
  fake.route("AlipayappBillion/apppay", alipayOrder);
  fake.route("AlipayappotherBillion/apppay", alipayOrder);
  // Read per request, not at registration, so setWxPage also works after the routes are installed.
  auto wxPageUrl = [state] {
    std::lock_guard<std::mutex> lock(state->mutex);
    return state->wxPage;
  };
  // Carries the amount in "m" and records no order, while the page links below carry the order
  // number in "o".
  fake.route("Wxh5ptb/wxpay", [wxPageUrl](const FakeRequest& r) {
    return FakeReply::scrambled(fakeObject({{"z", 1}, {"b", "ok"}, {"c", wxPageUrl() + "?m=" + r.param("b")}}));
  });
  auto wxPage = [recordOutside, wxPageUrl](const FakeRequest& r) {
    recordOutside(r);
    return FakeReply::scrambled(fakeObject({{"code", 1}, {"msg", "ok"}, {"data", wxPageUrl() + "?o=" + r.param("x")}}));
  };
  fake.route("Wxh5Billion/h5pay", wxPage);
  fake.route("Wxh5otherBillion/h5pay", wxPage);
  // Touches no state: these orders stay out of outsideOrders(), and markPaid finds no request to
  // run the hook with.
  fake.route("H5pay/pay", [](const FakeRequest& r) {
    return FakeReply::scrambled(
        fakeObject({{"z", 1}, {"b", "ok"}, {"c", std::string(kH5Page) + "?o=" + r.param("x")}}));
  });

  // Balance payments take the amount due from the balance they name.
  auto balancePay = [state](std::int64_t State::*balance, const char* shortage) {
    // The member pointer picks the balance, so coins, vouchers and stars share one set of rules.
    // The lock covers everything from the check to the record, which keeps two payments at once
    // from spending the same balance.
    return [state, balance, shortage](const FakeRequest& r) {
      std::lock_guard<std::mutex> lock(state->mutex);
      std::int64_t due = fakePayAmount(r.param("b"));
      // The custom check sees just requests whose amount parsed; with none set, every such amount
      // passes.
      if (due < 0 || (state->amountCheck && !state->amountCheck(r)))
        return FakeReply::scrambled(fakeObject({{"z", 0}, {"c", "金额错误"}}));
      // A payment equal to the balance goes through: 1000 due from 1000 coins leaves 0, while 1001
      // answers "z" 2 with nothing charged, hooked or recorded.
      if (due > (*state).*balance) return FakeReply::scrambled(fakeObject({{"z", 2}, {"c", shortage}}));
      (*state).*balance -= due;
      // Runs after the charge but before the order number is assigned, so the hook gets the
      // request alone.
      if (state->paidHook) state->paidHook(r);
      // Numbers run across all three balances, starting with "order-1".
      std::string order = "order-" + std::to_string(++state->orderSerial);
      state->records.push(fakeObject({{"z", order},
                                         {"b", r.param("b")},
                                         {"paytype", r.param("z")},
                                         {"create_time", "1700000000"},
                                         {"d", "2026-12-14"}}));
      return FakeReply::scrambled(fakeObject({{"z", 1}, {"b", order}, {"c", "支付成功"}}));
    };
  };
  fake.route("TtbpayBillion/ttbnew", balancePay(&State::coins, "平台币不足"));
  fake.route("TtbpayBillion/djqpay", balancePay(&State::vouchers, "代金券不足"));
  fake.route("TtbpayBillion/starcoinpay", balancePay(&State::stars, "星币不足"));

  fake.route("Service/getkefu", [](const FakeRequest&) {
    JsonValue data = fakeObject({{"qq", "10000"}, {"tel", "400-000"}, {"url", ""}});
    return FakeReply::scrambled(fakeObject({{"code", 1}, {"msg", "ok"}, {"data", data}}));
  });
  fake.route("Ttbpay/getTTB", [state](const FakeRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    return FakeReply::scrambled(fakeObject({{"z", "1"}, {"b", std::to_string(state->coins)}, {"c", "ok"}}));
  });
  fake.route("Ttbpay/getDJQ", [state](const FakeRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    return FakeReply::scrambled(fakeObject({{"z", "1"}, {"b", std::to_string(state->vouchers)}, {"c", "ok"}}));
  });
  // Lists balance payments alone; marking an outside order paid adds no record.
  fake.route("pay/payRecords", [state](const FakeRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    return FakeReply::scrambled(fakeObject({{"code", "1"}, {"msg", "ok"}, {"data", state->records}}));
  });
  fake.route("d", [](const FakeRequest&) {
    JsonValue data = fakeObject({{"z", "https://img.example/icon.png"}, {"b", "游戏"}, {"f", "Tolvik"}});
    return FakeReply::scrambled(fakeObject({{"code", "1"}, {"msg", "ok"}, {"data", data}}));
  });
  fake.route("payxiao/getcoupons", [state](const FakeRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    return FakeReply::scrambled(fakeObject({{"code", 1}, {"msg", "ok"}, {"data", state->coupons}}));
  });
  // Confirms only the order the poll names.
  fake.route("Pay/getUserSuccess", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    bool paid = state->paid.count(r.param("x")) != 0;
    return FakeReply::scrambled(fakeObject({{"z", paid ? 1 : 0}, {"b", paid ? "支付成功" : "未支付"}}));
  });
  // "zz" in the parameters selects the cash desk's reply; without it a short fixed list of ways is
  // returned.
  fake.route("PayBillion/getPayWayios", [state](const FakeRequest& r) {
    if (r.params && r.params->find("zz")) {
      std::lock_guard<std::mutex> lock(state->mutex);
      JsonValue reply = state->deskReply;
      // A test may install a reply that isn't an object, which is sent unchanged. Otherwise the
      // held balances replace the sample ones: with the defaults "ttb" turns from 120 into 1000
      // and "djq" from "50" into "100", each keeping its number or string type.
      if (state->deskShowsBalances && reply.isObject()) {
        reply.set("ttb", state->coins);
        reply.set("djq", std::to_string(state->vouchers));
        reply.set("starcoin", std::to_string(state->stars));
      }
      return FakeReply::scrambled(reply);
    }
    JsonValue ways = JsonValue::array();
    ways.push(fakeObject({{"z", 1}, {"d", "platform-coin"}}));
    ways.push(fakeObject({{"z", 2}, {"d", kAlipayWay}}));
    ways.push(fakeObject({{"z", 2}, {"d", "second-alipay"}}));
    return FakeReply::scrambled(fakeObject({{"code", "1"}, {"msg", "ok"}, {"data", ways}}));
  });
}

void FakePayServer::setBalances(std::int64_t coins, std::int64_t vouchers, std::int64_t stars) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->coins = coins;
  state_->vouchers = vouchers;
  state_->stars = stars;
}

// The balances and discounts are fixed samples, unrelated to the held state; the ways become
// "data".
JsonValue FakePayServer::deskReply(JsonValue ways) {
  return fakeObject({{"code", 1},
                        {"msg", "ok"},
                        {"data", std::move(ways)},
                        {"djq", "50"},
                        {"ttb", 120},
                        {"starcoin", "30"},
                        {"discount", "0.95"},
                        {"b_discount", 0.9},
                        {"billion", false},
                        {"coupon", true}});
}

JsonValue FakePayServer::payWay(int style, const char* name, bool billion) {
  return fakeObject({{"z", style}, {"b", name}, {"c", billion ? 1 : 0}});
}

// Replaces the complete reply, not just the ways; build it with deskReply() to keep the other
// fields.
void FakePayServer::setDeskReply(JsonValue reply) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->deskReply = std::move(reply);
}

void FakePayServer::setDeskShowsBalances(bool on) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->deskShowsBalances = on;
}

void FakePayServer::setCoupons(JsonValue coupons) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->coupons = std::move(coupons);
}

std::vector<std::string> FakePayServer::outsideOrders() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->outsideOrders;
}

void FakePayServer::setWxPage(const std::string& url) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->wxPage = url;
}

// A repeated call returns early, so the hook runs at most once per order number. Marking a number
// before its order is made confirms polls but runs no hook, and the later request doesn't trigger
// it either.
void FakePayServer::markPaid(const std::string& orderNumber) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  if (!state_->paid.insert(orderNumber).second) return;
  auto order = state_->outsideRequests.find(orderNumber);
  if (order != state_->outsideRequests.end() && state_->paidHook) state_->paidHook(order->second);
}

// An empty function switches the hook off, as both callers test it first.
void FakePayServer::setPaidHook(std::function<void(const FakeRequest&)> paid) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->paidHook = std::move(paid);
}

void FakePayServer::setAmountCheck(std::function<bool(const FakeRequest&)> check) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->amountCheck = std::move(check);
}

// Locks like the handlers do, so it reads a settled balance during requests but must not be called
// from the paid hook or the amount check.
std::int64_t FakePayServer::coins() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->coins;
}

}  // namespace vx::test

namespace vx::test {

std::int64_t FakePayServer::vouchers() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->vouchers;
}

std::int64_t FakePayServer::stars() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->stars;
}

}  // namespace vx::test
