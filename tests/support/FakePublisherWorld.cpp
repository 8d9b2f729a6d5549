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
  coupons_ = std::make_shared<FakeUserCentreServer>(fake_);
  // Last: its sub-account routes replace the account server's.
  centre_ = std::make_unique<FakeAccountCentreServer>(fake_);
  comments_ = std::make_unique<FakeCommentServer>(fake_, kToken);
  accounts_->issueFixedToken(kToken);
  accounts_->leaveOutPasswordField();
  accounts_->addAccount(kAccount, kPassword);
  phoneSub_ = accounts_->addSubAccount(kPhone, "大号");
  accountSub_ = accounts_->addSubAccount(kAccount, "大号");
  setNotice(7);
  // The server's own price: what the order's fields come to, not what the SDK says.
  pay_->setAmountCheck([coupons = coupons_](const FakeRequest& r) {
    return std::to_string(amountDueOf(*coupons, r)) == worldParam(r, "b");
  });
  // Orders name no sub-account the coupons know: the player's coupon with that id.
  pay_->setPaidHook([coupons = coupons_](const FakeRequest& r) {
    const int cid = std::atoi(worldParam(r, "cid").c_str());
    if (cid != 0) coupons->useCoupon("", cid);
  });
  // The desk's chooser: what the sub-account claimed and has not used.
  fake_.route("payxiao/getcoupons", [coupons = coupons_](const FakeRequest& r) {
    JsonValue listed = JsonValue::array();
    for (const auto& c : coupons->claimed(worldParam(r, "xiaohao_id")))
      listed.push(worldObject({{"cid", c.cid},
                               {"coupon_name", "满减"},
                               {"pay_money", std::atoi(c.pay.c_str())},
                               {"coupon_money", std::atoi(c.money.c_str())},
                               {"av_time", "2027-01-01"},
                               {"av", "1"},
                               {"gid", "0"}}));
    return FakeReply::scrambled(worldObject({{"code", 1}, {"msg", "ok"}, {"data", listed}}));
  });
}

std::int64_t FakePublisherWorld::amountDue(const FakeRequest& r) const { return amountDueOf(*coupons_, r); }

std::int64_t FakePublisherWorld::amountDueOf(const FakeUserCentreServer& coupons, const FakeRequest& r) {
  const bool coins = worldParam(r, "z") == "ptb";
  double base = std::strtod(worldParam(r, "p").c_str(), nullptr);
  if (coins) base /= 10;
  double off = 0;
  // Balance payments do not name the sub-account: any coupon the player claimed
  // and has not used; a used one takes nothing off.
  for (const auto& c : coupons.claimed(""))
    if (std::to_string(c.cid) == worldParam(r, "cid")) off = std::strtod(c.money.c_str(), nullptr);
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
