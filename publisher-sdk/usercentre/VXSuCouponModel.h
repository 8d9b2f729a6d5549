#pragma once

#include <string>

#include "publisher-sdk/net/JsonValue.h"

namespace vx {

// A coupon record of the coupon centre and of "my coupons"; texts as the server sent them.
struct VXSuCouponModel {
  std::int64_t cid = 0;
  std::string gamename;
  std::string coupon_money;
  std::string pay_money;
  std::string time;
  std::string end_time;
  std::string is_get;

  // Keys equal to the field names; a record that is not a dictionary gives an empty coupon.
  static VXSuCouponModel fromJson(const JsonValue& record);
  bool isClaimed() const;
};

}  // namespace vx
