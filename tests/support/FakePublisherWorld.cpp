#include "support/FakePublisherWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vx::test {
namespace {

std::string worldParam(const FakeRequest& request, const char* key) {
  const JsonValue* value = request.params ? request.params->find(key) : nullptr;
  return value && value->isString() ? value->asString() : "";
}

JsonValue worldObject(std::initializer_list<std::pair<const char*, JsonValue>> fields) {
  JsonValue object = JsonValue::object();
  for (const auto& field : fields) object.set(field.first, field.second);
  return object;
}

}  // namespace

FakePublisherWorld::FakePublisherWorld(PublisherFakeServer& fake) : fake_(fake) {
  fake_.reset();
  accounts_ = std::make_unique<FakeAccountServer>(fake_);
  pay_ = std::make_unique<FakePayServer>(fake_);
  coupons_ = std::make_unique<FakeUserCentreServer>(fake_);
  // Last: its sub-account routes replace the account server's.
  centre_ = std::make_unique<FakeAccountCentreServer>(fake_);
  accounts_->issueFixedToken(kToken);
  accounts_->leaveOutPasswordField();
  accounts_->addAccount(kAccount, kPassword);
  phoneSub_ = accounts_->addSubAccount(kPhone, "大号");
  accountSub_ = accounts_->addSubAccount(kAccount, "大号");
  setNotice(7);
  // The server's own price: what the order's fields come to, not what the SDK says.
  pay_->setAmountCheck([shared = shared_](const FakeRequest& r) {
    return std::to_string(amountDueOf(*shared, r)) == worldParam(r, "b");
  });
}

void FakePublisherWorld::addDeskCoupon(int cid, int payMoney, int couponMoney) {
  JsonValue listed;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->couponMoney[std::to_string(cid)] = couponMoney;
    shared_->deskCoupons.push(worldObject({{"cid", cid},
                                           {"coupon_name", "满减"},
                                           {"pay_money", payMoney},
                                           {"coupon_money", couponMoney},
                                           {"av_time", "2027-01-01"},
                                           {"av", "1"},
                                           {"gid", "0"}}));
    listed = shared_->deskCoupons;
  }
  // Outside the world's lock: the pay server's own lock is held while the
  // amount check takes the world's.
  pay_->setCoupons(std::move(listed));
}

std::int64_t FakePublisherWorld::amountDue(const FakeRequest& r) const { return amountDueOf(*shared_, r); }

std::int64_t FakePublisherWorld::amountDueOf(Shared& shared, const FakeRequest& r) {
  const bool coins = worldParam(r, "z") == "ptb";
  double base = std::strtod(worldParam(r, "p").c_str(), nullptr);
  if (coins) base /= 10;
  double off = 0;
  {
    std::lock_guard<std::mutex> lock(shared.mutex);
    auto coupon = shared.couponMoney.find(worldParam(r, "cid"));
    if (coupon != shared.couponMoney.end()) off = coupon->second;
  }
  const double discount = worldParam(r, "sb") == "1" ? kSubsidyDiscount : kDiscount;
  double due = std::max(0.0, base - off) * discount * (coins ? 10 : 1);
  return static_cast<std::int64_t>(std::ceil(due - 1e-6));
}

void FakePublisherWorld::setUpdateUrl(const std::string& url) {
  fake_.route("Service/getkefu", [url](const FakeRequest&) {
    JsonValue data = worldObject({{"qq", "10000"}, {"tel", "400-000"}, {"url", url}});
    return FakeReply::scrambled(worldObject({{"code", 1}, {"msg", "ok"}, {"data", data}}));
  });
}

void FakePublisherWorld::setNotice(int id, int status) {
  fake_.route("Sdkmsg/getmsg", [id, status](const FakeRequest&) {
    JsonValue data = worldObject({{"content", "维护公告"}, {"status", status}, {"id", id}});
    return FakeReply::scrambled(worldObject({{"code", 1}, {"msg", "ok"}, {"data", data}}));
  });
}

std::vector<FakeRequest> FakePublisherWorld::requestsOn(const std::string& path) const {
  std::vector<FakeRequest> out;
  for (auto& r : fake_.requests())
    if (r.path == path) out.push_back(r);
  return out;
}

}  // namespace vx::test
