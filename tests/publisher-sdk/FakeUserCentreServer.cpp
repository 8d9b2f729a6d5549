/*
 * Answers a client's user-centre requests from one in-memory state that a test fills and inspects.
 * The constructor puts the handlers on the fake, and they share that state with the setters and
 * queries below; both sides lock its mutex, so a test may change data while requests are being
 * served. A claim request moves a coupon from claimable to claimed, useCoupon moves it on to used,
 * and later list requests show the change. Lists go out through FakeReply::plainJson, claim
 * results through FakeReply::scrambled.
 */
#include "FakeUserCentreServer.h"

#include <chrono>
#include <thread>

namespace vx::test {
namespace {

JsonValue fakeUcStatus(int a, const std::string& b) {
  JsonValue reply = JsonValue::object();
  reply.set("a", a);
  reply.set("b", b);
  return reply;
}

// Page `page` (from 1) of `count` numbered records made by `make`.
template <typename Make>
JsonValue fakeUcPage(int count, int perPage, int page, Make make) {
  JsonValue reply = JsonValue::object();
  JsonValue lists = JsonValue::array();
  // A page size of zero or less becomes 1, which keeps the division for total_page below from
  // dividing by zero.
  perPage = perPage > 0 ? perPage : 1;
  // With count 25, perPage 10 and page 3, i runs from 20 to 24. A page below 1 or past the end
  // gives an empty list, not an error.
  for (int i = (page - 1) * perPage; page > 0 && i < count && i < page * perPage; ++i) lists.push(make(i));
  reply.set("lists", lists);
  reply.set("now_page", page);
  // Rounds up, so 25 records at 10 a page make (25 + 9) / 10 = 3 pages. With no records it still
  // reports one page.
  reply.set("total_page", count == 0 ? 1 : (count + perPage - 1) / perPage);
  return reply;
}

}  // namespace

FakeUserCentreServer::FakeUserCentreServer(PublisherFakeServer& fake) {
  // The handlers capture this local pointer by value instead of `this`, so the state outlives the
  // FakeUserCentreServer for as long as a handler holds it.
  std::shared_ptr<State> state = state_;
  // The token demand is set per path and apart from the handler, so a route added below needs its
  // path in this list too.
  for (const char* path : {"Sdkdetailxiao/couponlists", "Sdkdetailxiao/getcoupon", "Sdkdetailxiao/getcouponall",
                           "Sdkdetailxiao/record", "Sdkdetailxiao/allRecord", "Sdkhomexiao/mycoupon",
                           "Sdkdetail/gameActivity", "Sdkdetail1/card", "Card1/receive", "Server/lists2",
                           "Sdkdetail/fuli"})
    fake.requireBearer(path, kToken);

  fake.route("Sdkdetailxiao/couponlists", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    JsonValue data = JsonValue::array();
    for (const Coupon& c : state->coupons) {
      if (c.sub != r.paramText("xiaohao_id")) continue;
      // Used and expired coupons drop out of this list; mycoupon is the route that shows them.
      if (c.state != CouponState::kClaimable && c.state != CouponState::kClaimed) continue;
      JsonValue row = JsonValue::object();
      row.set("cid", c.cid);
      row.set("gamename", c.game);
      row.set("coupon_money", c.money);
      row.set("pay_money", c.pay);
      row.set("time", "2026-12-31");
      row.set("is_get", c.state == CouponState::kClaimed ? "1" : "0");
      data.push(row);
    }
    JsonValue content = JsonValue::object();
    content.set("data", data);
    JsonValue reply = fakeUcStatus(1, "ok");
    reply.set("c", content);
    return FakeReply::plainJson(reply);
  });
  // Marks the claimable coupons of `sub` as claimed and returns how many changed; cid 0 matches
  // any cid. The caller must already hold the mutex, as both handlers below do: std::mutex is not
  // recursive, so locking again in here would deadlock.
  auto claim = [state](const std::string& sub, int cid) {
    int n = 0;
    for (Coupon& c : state->coupons)
      if (c.sub == sub && c.state == CouponState::kClaimable && (cid == 0 || c.cid == cid)) {
        c.state = CouponState::kClaimed;
        ++n;
      }
    return n;
  };
  fake.route("Sdkdetailxiao/getcoupon", [state, claim](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    int cid = fakeWholeNumber(r.paramText("cid"));
    // A cid of 0 has to be turned away before claim sees it, because claim would take it as "every
    // coupon". An unknown cid, another sub-account's coupon and one already claimed get the same
    // refusal.
    if (cid == 0 || claim(r.paramText("xiaohao_id"), cid) == 0)
      return FakeReply::scrambled(fakeUcStatus(0, "已领取过了"));
    return FakeReply::scrambled(fakeUcStatus(1, "领取成功"));
  });
  fake.route("Sdkdetailxiao/getcouponall", [state, claim](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    // Asking twice in a row gets the refusal the second time, since the first call left nothing
    // claimable.
    if (claim(r.paramText("xiaohao_id"), 0) == 0) return FakeReply::scrambled(fakeUcStatus(0, "没有可领的券"));
    return FakeReply::scrambled(fakeUcStatus(1, "全部领取成功"));
  });
  // One handler serves both record paths. It ignores the request and sends the whole sub-account
  // list.
  auto records = [state](const FakeRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    JsonValue reply = fakeUcStatus(1, "ok");
    reply.set("c", state->subs);
    return FakeReply::plainJson(reply);
  };
  fake.route("Sdkdetailxiao/record", records);
  fake.route("Sdkdetailxiao/allRecord", records);

  fake.route("Sdkhomexiao/mycoupon", [state](const FakeRequest& r) {
    std::string status = r.paramText("status");
    int delay = 0;
    // The matching coupons are copied out so the reply can be built without the lock.
    std::vector<Coupon> held;
    int perPage = 0;
    {
      // The lock ends with this block, before the sleep. Held through a delay, it would stall the
      // other routes and the test's own calls.
      std::lock_guard<std::mutex> lock(state->mutex);
      auto d = state->delays.find(status);
      if (d != state->delays.end()) delay = d->second;
      // Any status other than "1" or "2" lists the expired coupons.
      CouponState want = status == "1" ? CouponState::kClaimed : status == "2" ? CouponState::kUsed : CouponState::kExpired;
      for (const Coupon& c : state->coupons)
        if (c.sub == r.paramText("xiaohao_id") && c.state == want) held.push_back(c);
      perPage = state->myCouponsPerPage;
    }
    // The coupons were picked before this wait, so a delayed reply shows the state as it was when
    // the request came in, even if a coupon is claimed or used meanwhile.
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    return FakeReply::plainJson(fakeUcPage(static_cast<int>(held.size()), perPage, fakeWholeNumber(r.paramText("pagecode")), [&](int i) {
      JsonValue row = JsonValue::object();
      row.set("cid", held[static_cast<std::size_t>(i)].cid);
      row.set("coupon_money", held[static_cast<std::size_t>(i)].money);
      row.set("pay_money", held[static_cast<std::size_t>(i)].pay);
      row.set("gamename", held[static_cast<std::size_t>(i)].game);
      // The index counts across pages, so with 20 a page the second page starts at "T20" and a
      // test can tell which record it got.
      row.set("end_time", "T" + std::to_string(i));
      return row;
    }));
  });

  fake.route("Sdkdetail/gameActivity", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    return FakeReply::plainJson(fakeUcPage(state->activities, state->activitiesPerPage, fakeWholeNumber(r.paramText("pagecode")), [](int i) {
      JsonValue row = JsonValue::object();
      row.set("flag", "活动");
      row.set("flag_color", "#FF0000");
      row.set("post_title", "activity " + std::to_string(i));
      // The day cycles through 01 to 09 to stay one digit after the "0": i = 8 gives 09 and i = 9
      // gives 01 again.
      row.set("post_date", "2026-12-0" + std::to_string(i % 9 + 1));
      row.set("pic1", "http://127.0.0.1/pic" + std::to_string(i) + ".png");
      row.set("openurl", "http://127.0.0.1/act/" + std::to_string(i));
      return row;
    }));
  });

  fake.route("Sdkdetail1/card", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    JsonValue list = JsonValue::array();
    for (const Gift& g : state->gifts) {
      if (g.kind != fakeWholeNumber(r.paramText("lx"))) continue;
      JsonValue row = JsonValue::object();
      row.set("id", g.id);
      row.set("name", g.name);
      row.set("status", g.claimed);
      // The code stays blank until the gift is claimed, so a client gets it by asking for the list
      // again after Card1/receive.
      row.set("code", g.claimed ? g.code : "");
      row.set("card_context", "进游戏兑换");
      row.set("end_time", "2027-01-01");
      row.set("excerpt", "钻石x100");
      list.push(row);
    }
    // This reply is a bare array, without the "a", "b" and "c" wrapper used by the coupon lists.
    return FakeReply::plainJson(list);
  });
  fake.route("Card1/receive", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    // Takes the first unclaimed gift with this id, whatever its kind. Gifts sharing an id are
    // therefore handed out one per request, and the refusal comes when none is left.
    for (Gift& g : state->gifts)
      if (g.id == fakeWholeNumber(r.paramText("cardid")) && !g.claimed) {
        g.claimed = true;
        return FakeReply::scrambled(fakeUcStatus(1, "礼包领取成功"));
      }
    return FakeReply::scrambled(fakeUcStatus(0, "礼包已领完"));
  });

  fake.route("Server/lists2", [state](const FakeRequest& r) {
    std::lock_guard<std::mutex> lock(state->mutex);
    JsonValue reply = fakeUcPage(state->servers, state->serversPerPage, fakeWholeNumber(r.paramText("pagecode")), [](int i) {
      JsonValue row = JsonValue::object();
      row.set("servername", "S" + std::to_string(i + 1));
      row.set("day", "12-" + std::to_string(i + 1));
      row.set("hour", "10:00");
      row.set("status", i % 2 == 0 ? 1 : 0);
      return row;
    });
    // The flag sits beside the paging fields of the same reply, not inside the rows.
    reply.set("auto", state->dynamic);
    return FakeReply::plainJson(reply);
  });

  fake.route("Sdkdetail/fuli", [state](const FakeRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    JsonValue reply = fakeUcStatus(1, "ok");
    reply.set("c", state->welfare);
    return FakeReply::plainJson(reply);
  });
}

// Appends without looking for an equal cid, so a sub-account can hold the same coupon twice. Lists
// keep the order of adding.
void FakeUserCentreServer::addCoupon(const std::string& sub, int cid, const std::string& money, const std::string& pay,
                                     CouponState state, const std::string& game) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->coupons.push_back(Coupon{sub, cid, money, pay, game, state});
}

std::vector<FakeUserCentreServer::HeldCoupon> FakeUserCentreServer::claimed(const std::string& sub) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  std::vector<HeldCoupon> held;
  for (const Coupon& c : state_->coupons)
    if (c.state == CouponState::kClaimed && (sub.empty() || c.sub == sub)) held.push_back({c.cid, c.money, c.pay});
  return held;
}

// Changes the first match only. With two claimed coupons of the same cid, two calls return true
// and the third returns false.
bool FakeUserCentreServer::useCoupon(const std::string& sub, int cid) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  for (Coupon& c : state_->coupons)
    if (c.state == CouponState::kClaimed && c.cid == cid && (sub.empty() || c.sub == sub)) {
      c.state = CouponState::kUsed;
      return true;
    }
  return false;
}

void FakeUserCentreServer::addSubAccount(const std::string& id, const std::string& nickname,
                                         const std::string& status) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  JsonValue row = JsonValue::object();
  row.set("id", id);
  row.set("nickname", nickname);
  row.set("status", status);
  state_->subs.push(row);
}

void FakeUserCentreServer::addGift(int kind, int id, const std::string& name, const std::string& code, bool claimed) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->gifts.push_back(Gift{kind, id, name, code, claimed});
}

void FakeUserCentreServer::setActivities(int count, int perPage) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->activities = count;
  state_->activitiesPerPage = perPage;
}

void FakeUserCentreServer::setServers(int count, int perPage, bool dynamic) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->servers = count;
  state_->serversPerPage = perPage;
  state_->dynamic = dynamic;
}

void FakeUserCentreServer::setMyCouponPageSize(int perPage) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->myCouponsPerPage = perPage;
}

// Replaces the earlier welfare data as a whole. With vipRecords 2 the list holds VIP1 with "100"
// and VIP2 with "200"; with 0 it is an empty array.
void FakeUserCentreServer::setWelfare(const std::string& fanli, int vipRecords, const std::string& box) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  JsonValue c = JsonValue::object();
  c.set("fanli", fanli);
  JsonValue vips = JsonValue::array();
  for (int i = 1; i <= vipRecords; ++i) {
    JsonValue row = JsonValue::object();
    row.set("item1", "VIP" + std::to_string(i));
    row.set("item2", std::to_string(i * 100));
    vips.push(row);
  }
  c.set("vipList", vips);
  c.set("box_content", box);
  state_->welfare = c;
}

// The key is the status text exactly as the request sends it. A later call for the same status
// replaces its delay, and 0 ends the waiting.
void FakeUserCentreServer::delayMyCoupons(const std::string& status, int millis) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->delays[status] = millis;
}

}  // namespace vx::test
