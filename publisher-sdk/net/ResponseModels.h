#pragma once

#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/net/ReplyReadings.h"

namespace vx {

// The models the account and payment calls hand their success blocks. Each is
// built by its responseWithDic() from a reply dictionary; a field holds the
// reply's value as it came and stays absent when its key is missing or holds a
// value of another kind. A reply that is not a dictionary gives an empty model.

struct VXBaseResponse {
  ReplyValue code;
  ReplyValue mesage;
  // An empty model: the base reads nothing.
  static VXBaseResponse responseWithDic(const JsonValue& dic);
};

struct LoginResult : VXBaseResponse {
  ReplyValue userName, urserPwd, sign, sinceTime, rz, isCancel, sid, isck;
  bool isMustRZ = false;
  ReplyValue rzStatus, lmitTime;
  static LoginResult responseWithDic(const JsonValue& dic);
};

struct RegisterResult : VXBaseResponse {
  ReplyValue userName, userPwd;
  ReplyValue sign, sinceTime;  // never filled from a reply
  static RegisterResult responseWithDic(const JsonValue& dic);
};

struct rzResult : VXBaseResponse {
  bool isMustRZ = false;
  ReplyValue rzStatus, lmitTime;
  static rzResult responseWithDic(const JsonValue& dic);
};

struct GetMyPtbResult : VXBaseResponse {
  ReplyValue ptb;
  static GetMyPtbResult responseWithDic(const JsonValue& dic);
};

struct GetNotice : VXBaseResponse {
  ReplyValue content;
  // "content" present as JSON null: the notice is not shown. An absent or
  // unreadable content shows an empty notice.
  bool contentIsNull = false;
  std::optional<std::string> status;  // "as text"
  ReplyValue noticeId;
  static GetNotice responseWithDic(const JsonValue& dic);
};

struct LoginOut : VXBaseResponse {
  static LoginOut responseWithDic(const JsonValue& dic);
};

struct PtbPay : VXBaseResponse {
  ReplyValue orderID;
  static PtbPay responseWithDic(const JsonValue& dic);
};

struct PayWay : VXBaseResponse {
  std::vector<PayWay> data;  // one per element of the reply's "data" list, in order
  static PayWay responseWithDic(const JsonValue& dic);
};

struct HelpQQAndTel : VXBaseResponse {
  ReplyValue QQ, TEL, ttbRate, libaoShow;
  static HelpQQAndTel responseWithDic(const JsonValue& dic);
};

struct QuickPay : VXBaseResponse {
  ReplyValue url, orderID;
  static QuickPay responseWithDic(const JsonValue& dic);
};

struct OrderRecords : VXBaseResponse {
  std::vector<OrderRecords> dataArray;  // empty unless "data" is a list
  ReplyValue orderID, amount, Paytype, creatTime, creatSinceTime;
  static OrderRecords responseWithDic(const JsonValue& dic);
};

struct GameDetail : VXBaseResponse {
  ReplyValue iconURL, desc, downLoadURL, gameName;
  static GameDetail responseWithDic(const JsonValue& dic);
};

// Made empty by the payment calls, which set url and messge themselves.
struct NotifyServer : VXBaseResponse {
  ReplyValue messge, url;
  static NotifyServer responseWithDic(const JsonValue& dic);
};

struct WeiXinInfo : VXBaseResponse {
  ReplyValue appid, noncestr, package, partnerid, prepayid, sign;
  std::optional<std::string> timestamp;  // "as text"
  static WeiXinInfo responseWithDic(const JsonValue& dic);
};

struct DiscountPayWay : VXBaseResponse {
  ReplyValue orderID;
  static DiscountPayWay responseWithDic(const JsonValue& dic);
};

struct GetMyDiscountResult : VXBaseResponse {
  ReplyValue discountNum;
  static GetMyDiscountResult responseWithDic(const JsonValue& dic);
};

struct AlipayInfo : VXBaseResponse {
  ReplyValue signStr;
  static AlipayInfo responseWithDic(const JsonValue& dic);
};

}  // namespace vx
