#pragma once

#include <functional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ResponseModels.h"

namespace vx {

// The payment half of the server API. Like the account half it keeps no state:
// each call builds one request from its arguments and the session store's
// values at the moment of the call, posts it over the scrambled transport and
// holds the caller's blocks until the reply arrives on the main queue. An empty
// block is simply not called. Amounts, ids and flags travel as the texts the
// cash desk gives.
namespace VXPayAPI {

using AlipayInfoSuccess = std::function<void(const AlipayInfo&)>;
using NotifySuccess = std::function<void(const NotifyServer&)>;
using PtbPaySuccess = std::function<void(const PtbPay&)>;
using DiscountPaySuccess = std::function<void(const DiscountPayWay&)>;
using PtbBalanceSuccess = std::function<void(const GetMyPtbResult&)>;
using DiscountBalanceSuccess = std::function<void(const GetMyDiscountResult&)>;
using RecordsSuccess = std::function<void(const OrderRecords&)>;
// A reply value handed on as it came (null when the key was missing).
using ValueSuccess = std::function<void(const JsonValue&)>;
using MessageBlock = std::function<void(const std::string& message)>;
// The code is the reply's "z" as text ("" when the reply did not decode), or
// "501" when the server could not be reached.
using MessageCodeBlock = std::function<void(const std::string& message, const std::string& code)>;

// The order fields the cash desk fills in.
struct PayOrder {
  std::string money;        // the order's amount
  std::string realMoney;    // the amount due after the discount
  std::string cid;          // the chosen coupon's id
  std::string sb;           // "1" or "0": the billion option
  std::string orderNumber;  // made by the client
  std::string discount;
  std::string roleId;
  std::string serverId;
  std::string productName;
  std::string productDesc;
  std::string cpExtend;     // the game's own pass-through text
};

// Platform-coin purchases.
void doBuyPtbByAlipayWithMoney(const std::string& money, AlipayInfoSuccess success, MessageBlock failed);
void doBuyPtbByWxWithMoney(const std::string& money, NotifySuccess success, MessageBlock failed);

// Cash-desk orders. The Alipay app and WeChat web calls post to `url`, the path
// of the pay style; the three of them report status 11 as the failure "11".
void doAlipayAppPayWithMoney(const PayOrder& order, const std::string& url, AlipayInfoSuccess success,
                             MessageBlock failed);
void doWxPayWithMoney(const PayOrder& order, const std::string& url, NotifySuccess success, MessageBlock failed);
// `payType` goes as "z"; `sb` is not sent.
void doH5PayWithMoney(const PayOrder& order, const std::string& payType, NotifySuccess success,
                      MessageBlock failed);
// The balance payments. The platform-coin call takes an order number but does
// not send it; the voucher and star-coin calls send none either.
void doPtbPayWithMoney(const PayOrder& order, PtbPaySuccess success, MessageCodeBlock failed);
void doDjqPayWithMoney(const PayOrder& order, DiscountPaySuccess success, MessageCodeBlock failed);
void doStarsPayWithMoney(const PayOrder& order, DiscountPaySuccess success, MessageCodeBlock failed);

// The SDK's settings at launch ("Service/getkefu"): `success` gets the reply's
// "data"; a status other than 1 fails with the reply's "msg" (or "服务器错误").
void doGetSdkInfo(ValueSuccess success, MessageBlock failed);

// Queries no screen uses. Success needs the status as the text "1"; a missing
// identity value is sent as "".
void GetMyPtbMoneyWithsuccess(PtbBalanceSuccess success, MessageBlock failed);
void GetMyDiscountMoneyWithsuccess(DiscountBalanceSuccess success, MessageBlock failed);
void payRecordsWithStatus(const std::string& status, const std::string& page, RecordsSuccess success,
                          MessageBlock failed);
// Posts to the API base URL with "d" appended; its endpoint is not settled.
void getGameDetailInfosuccess(ValueSuccess success, MessageBlock failed);
// `success` gets the "d" of the first pay way whose "z" reads 2; with none,
// `failed` gets "服务器错误".
void GetPayWayssuccess(ValueSuccess success, MessageBlock failed);
// Kept for callers of the old interface: they send nothing and fail with
// "unsupported method" from the main queue.
void getGiffCodeForInfoid(const std::string& infoId, ValueSuccess success, MessageBlock failed);
void GetGamePresentHtmlsuccess(ValueSuccess success, MessageBlock failed);

}  // namespace VXPayAPI
}  // namespace vx
