/*
 * Turns one coupon record of a server reply into plain fields and judges from the kept is_get text
 * whether the coupon was claimed.
 */
#include "publisher-sdk/usercentre/VXSuCouponModel.h"

#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"

namespace vx {

VXSuCouponModel VXSuCouponModel::fromJson(const JsonValue& record) {
  VXSuCouponModel m;
  if (!record.isObject()) return m;
  m.cid = integerReading(replyValue(record, "cid"));
  m.gamename = ucText(record, "gamename");
  m.coupon_money = ucText(record, "coupon_money");
  m.pay_money = ucText(record, "pay_money");
  m.time = ucText(record, "time");
  m.end_time = ucText(record, "end_time");
  m.is_get = ucText(record, "is_get");
  return m;
}

// Read from the text on each call, so a screen marks a coupon claimed by changing is_get.
bool VXSuCouponModel::isClaimed() const { return booleanReading(JsonValue(is_get)); }

}  // namespace vx
