#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/PublisherFakeServer.h"

namespace vx::test {

// The coupon, gift, activity, server-opening and welfare routes of the
// publisher's server on the fake. Every route wants the bearer token.
class FakeUserCentreServer {
 public:
  static constexpr const char* kToken = "uc-token-1";
  enum class CouponState { kClaimable, kClaimed, kUsed, kExpired };

  explicit FakeUserCentreServer(PublisherFakeServer& fake);

  void addCoupon(const std::string& sub, int cid, const std::string& money, const std::string& pay,
                 CouponState state, const std::string& game = "X");
  // Sub-accounts the claim panel lists, with their claim state.
  void addSubAccount(const std::string& id, const std::string& nickname, const std::string& status);
  void addGift(int kind, int id, const std::string& name, const std::string& code, bool claimed);
  // `count` records served `perPage` a page.
  void setActivities(int count, int perPage);
  void setServers(int count, int perPage, bool dynamic);
  void setMyCouponPageSize(int perPage);
  void setWelfare(const std::string& fanli, int vipRecords, const std::string& box);
  // Holds each "my coupons" reply of the state for `millis` before answering.
  void delayMyCoupons(const std::string& status, int millis);
  struct HeldCoupon {
    int cid;
    std::string money, pay;
  };
  // The coupons `sub` has claimed and not used; every sub-account's when `sub` is empty.
  std::vector<HeldCoupon> claimed(const std::string& sub) const;
  // A paid order used the claimed coupon `cid` of `sub` (of any sub-account when
  // `sub` is empty): it is listed as used from now on. False when none was held.
  bool useCoupon(const std::string& sub, int cid);

 private:
  struct Coupon {
    std::string sub;
    int cid;
    std::string money, pay, game;
    CouponState state;
  };
  struct Gift {
    int kind, id;
    std::string name, code;
    bool claimed;
  };
  struct State {
    std::mutex mutex;
    std::vector<Coupon> coupons;
    JsonValue subs = JsonValue::array();
    std::vector<Gift> gifts;
    int activities = 0, activitiesPerPage = 10;
    int servers = 0, serversPerPage = 10;
    bool dynamic = false;
    int myCouponsPerPage = 20;
    JsonValue welfare;
    std::map<std::string, int> delays;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vx::test
