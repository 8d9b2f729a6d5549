#include "support/FakePublisherWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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
  pay_ = std::make_shared<FakePayServer>(fake_);
  coupons_ = std::make_shared<FakeUserCentreServer>(fake_);
  // The sub-accounts are the account server's everywhere: the login chooser's
  // list and additions and the user centre's management.
  centre_ = std::make_unique<FakeAccountCentreServer>(fake_, false);
  accounts_->serveSubAccountManagement(fake_, kToken);
  comments_ = std::make_unique<FakeCommentServer>(fake_, kToken);
  // A password login hands out no token: the player's user centre still
  // answers, as long as no other token comes.
  fake_.setBearerOptional(true);
  // The mine page shows the balances payments take from and the coupons the
  // sub-account holds; the cash desk shows the same balances.
  pay_->setDeskShowsBalances(true);
  centre_->setHomeFigures([pay = pay_, coupons = coupons_](FakeAccountCentreServer::Home& home,
                                                             const FakeRequest& r) {
    home.userLogin = worldParam(r, "username");
    home.money = std::to_string(pay->coins());
    home.djq = std::to_string(pay->vouchers());
    home.starcoin = std::to_string(pay->stars());
    double total = 0;
    const auto held = coupons->claimed(worldParam(r, "xiaohao_id"));
    for (const auto& c : held) total += std::strtod(c.money.c_str(), nullptr);
    char money[32];
    std::snprintf(money, sizeof money, "%g", total);
    home.couponMoney = money;
    home.couponCount = std::to_string(held.size());
  });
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

std::string FakePublisherWorld::coinBalanceText() const {
  return "（余额:" + std::to_string(pay_->coins()) + "平台币）";
}

void FakePublisherWorld::furnish() {
  accounts_->setSubAccountRole(phoneSub_, "剑客", "一区", "30");
  accounts_->setSubAccountRole(accountSub_, "法师", "二区", "12");
  centre_->addMessage({1, "系统维护通知", ""});
  centre_->addMessage({2, "新服开启", ""});
  centre_->addLedger("Sdkhome/getdjqlog", 0, 3, 100);
  centre_->addLedger("Sdkhome/paydjqlog", 1, 2, 95);
  centre_->addLedger("Userexpand/getptblog", 0, 4, 120);
  centre_->addLedger("Sdkhome/getstarcoinlog", 0, 3, 50);
  coupons_->setActivities(4, 10);
  coupons_->setServers(4, 10, false);
  coupons_->setWelfare("充值返利10%", 5, "每日登录领取福利");
  coupons_->addGift(1, 1, "新手礼包", "CODE-1", false);
  coupons_->addGift(1, 2, "至尊礼包", "CODE-2", true);
  comments_->addGuides(3, 10);
  JsonValue game = worldObject({{"id", 42},
                                {"gamename", "星辰大海"},
                                {"welfare", "满V"},
                                {"gamesize", "1.2G"},
                                {"downloadnum", 300},
                                {"box_discount", "0.1折"}});
  JsonValue tags = JsonValue::array();
  tags.push(JsonValue("首充"));
  tags.push(JsonValue("返利"));
  game.set("fuli", tags);
  centre_->addGame(game);
  centre_->addGame(game, true);
  FakeCommentServer::Comment comment;
  comment.author = "老玩家";
  comment.content = "这个游戏很好玩";
  comment.baseLikes = 3;
  const int thread = comments_->addComment(comment);
  // A reply, so the thread shows its rows too.
  FakeCommentServer::Comment reply;
  reply.author = "新玩家";
  reply.content = "同意，画面也很漂亮";
  reply.pid = thread;
  comments_->addComment(reply);
}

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
