/*
 * Sends the payment, balance and shop queries and turns their replies into typed results or a
 * message for the caller. Payments build their fields from a PayOrder and ShareVale, and the reply
 * is read by an adapter chosen by its shape: one for "z" and "b" replies, one for balance
 * payments, one for queries. The WeChat payment and the SDK info call read theirs in place. No
 * state is kept between calls, and the amounts are sent as given, without arithmetic or checks.
 * Keys mean different things per endpoint, so change them one call at a time.
 */
#include "publisher-sdk/net/VXPayAPI.h"

#include <optional>
#include <utility>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/HttpFields.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/DeviceFacts.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Settings.h"

namespace vx {
namespace VXPayAPI {
namespace {

// "Server error", used for failed payment requests and for the SDK info call. The queries report
// the next text, "cannot connect to the server", for the same kind of failure.
constexpr const char* kPayApiServerError = "服务器错误";
constexpr const char* kPayApiUnreachable = "无法连接服务器";
// Fills the code argument of a balance payment's failure block when no reply came, where a refusal
// would put the reply's "z".
constexpr const char* kPayApiUnreachableCode = "501";
// Passed to the failure block in the place of a message, so callers can compare against it. It is
// the text form of kPayApiStatusRefused, and the two must change together.
constexpr const char* kPayApiOrderRefused = "11";
constexpr const char* kPayApiUnsupported = "unsupported method";
constexpr std::int64_t kPayApiStatusRefused = 11;
// Where the game-detail query posts: the path is not settled, so the base URL
// with this text appended.
constexpr const char* kPayApiGameDetailPath = "d";

// A missing session value stays missing and is not turned into an empty string.
std::optional<JsonValue> payApiText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return JsonValue(*text);
}

// The advertising identifier as the device reports it now, never cached.
std::optional<JsonValue> payApiLiveDeviceId() { return payApiText(advertisingIdentifier(Host::get().settings())); }

// An undecoded reply reads as an empty dictionary: status 0, no message.
const JsonValue& payApiReply(const std::optional<JsonValue>& reply) {
  // One shared empty dictionary, so the function can return a reference in both cases. When the
  // reply exists the reference points into the caller's optional and must not outlive it.
  static const JsonValue kNoReply = JsonValue::object();
  return reply ? *reply : kNoReply;
}

// Reads the status as a number. The queries do not use it for their status, because they test for
// the text "1".
std::int64_t payApiStatus(const JsonValue& reply, const char* key) { return integerReading(replyValue(reply, key)); }

// A missing message becomes "", so the failure block can receive an empty string.
std::string payApiMessage(const JsonValue& reply, const char* key) { return textOrEmpty(replyValue(reply, key)); }

// The reply's message, or `fallback` when it has none.
std::string payApiMessageOr(const JsonValue& reply, const char* key, const char* fallback) {
  // For example, a reply without "msg" gives "" here and the caller gets the fallback; a "msg" of
  // "busy" is returned unchanged.
  std::string message = payApiMessage(reply, key);
  return message.empty() ? std::string(fallback) : message;
}

// The failure of a call this SDK cannot make, from the main queue as any reply.
void payApiUnsupported(MessageBlock failed) {
  // With no block there is nobody to tell, so nothing is queued. This check also lets the queued
  // lambda call the block without testing it again.
  if (!failed) return;
  Host::get().mainQueue().post([failed = std::move(failed)] { failed(kPayApiUnsupported); });
}

// A field handed on as it came; null when missing.
JsonValue payApiField(const JsonValue& reply, const char* key) {
  // A key that holds null and a key that is missing both come back as null, so the caller cannot
  // tell them apart. Checking for a dictionary first keeps find away from other kinds of value.
  const JsonValue* value = reply.isObject() ? reply.find(key) : nullptr;
  return value ? *value : JsonValue();
}

// Runs a block only if it is set, since calling an empty std::function throws. Omitting a block is
// therefore allowed in the calls below.
template <typename Block, typename... Args>
void payApiCall(const Block& block, Args&&... args) {
  if (block) block(std::forward<Args>(args)...);
}

// The error's details are dropped and the caller hears the fixed text. Only the pointer is kept
// until then, so `message` must be a constant or a literal.
NetFailure payApiMessageFailure(MessageBlock failed, const char* message) {
  return [failed = std::move(failed), message](const NetError&) { payApiCall(failed, std::string(message)); };
}

// Used by the three balance payments, whose failure block also takes a code.
NetFailure payApiCodeFailure(MessageCodeBlock failed) {
  return [failed = std::move(failed)](const NetError&) {
    payApiCall(failed, std::string(kPayApiServerError), std::string(kPayApiUnreachableCode));
  };
}

// Serves the calls with a fixed path. The Alipay app and WeChat calls post to an address given by
// their caller and so use NetWorkManager directly.
void payApiPost(const char* path, const JsonValue& params, NetWorkManager::Success success, NetFailure failure) {
  NetWorkManager::sharedInstance().PostCouponURL(path, params, std::move(success), std::move(failure));
}

// The fields the Alipay app and WeChat web calls share; `z` and `h` differ.
JsonValue payApiAppOrder(const PayOrder& order, const char* z, std::optional<JsonValue> deviceId) {
  // The device identifier comes in as a parameter because the two callers take it from different
  // places: Alipay from the value stored in ShareVale, WeChat from the device at the time of the
  // call.
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(z), "z");
  setObjectForKey(params, JsonValue(order.sb), "sb");
  // Three separate amounts go out: "p" is the order's money, "xx" the discount and "b" the real
  // money. Nothing here checks that they agree.
  setObjectForKey(params, JsonValue(order.money), "p");
  setObjectForKey(params, JsonValue(order.discount), "xx");
  setObjectForKey(params, JsonValue(order.realMoney), "b");
  setObjectForKey(params, JsonValue(order.cid), "cid");
  setObjectForKey(params, payApiText(vale.userName()), "c");
  setObjectForKey(params, JsonValue(order.roleId), "d");
  setObjectForKey(params, JsonValue(order.serverId), "e");
  setObjectForKey(params, payApiText(vale.gameID()), "f");
  setObjectForKey(params, JsonValue(order.orderNumber), "x");
  setObjectForKey(params, JsonValue(order.productDesc), "y");
  setObjectForKey(params, payApiText(vale.appID()), "j");
  setObjectForKey(params, payApiText(vale.chanelid()), "k");
  setObjectForKey(params, payApiText(vale.subUserName()), "tr");
  // The parameter is not used again, so it is moved. When it is absent, "h" is left out of the
  // request.
  setObjectForKey(params, std::move(deviceId), "h");
  setObjectForKey(params, JsonValue(order.productName), "l");
  setObjectForKey(params, JsonValue(order.cpExtend), "n");
  setObjectForKey(params, JsonValue("ios"), "os");
  return params;
}

// The voucher and star-coin calls differ only in "z".
JsonValue payApiDiscountOrder(const PayOrder& order, const char* z) {
  // The order number is not sent in this layout, unlike in payApiAppOrder. The letters also
  // differ: "c" is the stored advertising identifier here and the account name there, so the two
  // builders cannot be merged.
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(z), "z");
  setObjectForKey(params, JsonValue(order.money), "p");
  setObjectForKey(params, JsonValue(order.realMoney), "b");
  setObjectForKey(params, JsonValue(order.cid), "cid");
  setObjectForKey(params, JsonValue(order.discount), "xx");
  setObjectForKey(params, JsonValue(order.sb), "sb");
  setObjectForKey(params, payApiText(vale.idfaStr()), "c");
  setObjectForKey(params, payApiText(vale.appID()), "d");
  setObjectForKey(params, payApiText(vale.chanelid()), "e");
  setObjectForKey(params, payApiText(vale.userName()), "f");
  setObjectForKey(params, JsonValue(order.roleId), "x");
  setObjectForKey(params, JsonValue(order.serverId), "h");
  setObjectForKey(params, payApiText(vale.gameID()), "j");
  setObjectForKey(params, payApiText(vale.subUserName()), "tr");
  setObjectForKey(params, JsonValue(order.productName), "k");
  setObjectForKey(params, JsonValue(order.productDesc), "l");
  setObjectForKey(params, JsonValue(order.cpExtend), "y");
  setObjectForKey(params, JsonValue("ios"), "os");
  return params;
}

// The platform-coin purchases: "z" the pay way, then the same fields.
JsonValue payApiPurchase(const char* z, const std::string& money) {
  // No PayOrder is involved: the request credits the account in ShareVale, which must be set
  // beforehand. The amount goes under "b", the key that holds the real money in the order
  // requests.
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(z), "z");
  setObjectForKey(params, JsonValue(money), "b");
  setObjectForKey(params, payApiText(vale.userName()), "c");
  setObjectForKey(params, JsonValue("ios"), "os");
  setObjectForKey(params, payApiLiveDeviceId(), "h");
  setObjectForKey(params, payApiText(vale.gameID()), "j");
  setObjectForKey(params, payApiText(vale.chanelid()), "k");
  return params;
}

// Replies of the calls that answer "z" and "b": success on 1, the failure "11"
// on 11 where the call knows it, else the message under "b".
template <typename Model>
NetWorkManager::Success payApiZbReply(std::function<void(const Model&)> success, MessageBlock failed,
                                      bool knowsRefusal, std::function<Model(const JsonValue&)> build) {
  // The model is built only after the status check, so `build` never sees a refused or undecoded
  // reply. The callback owns the blocks and the builder because it runs after the payment call has
  // returned.
  return [success = std::move(success), failed = std::move(failed), knowsRefusal,
          build = std::move(build)](std::optional<JsonValue> decoded) {
    const JsonValue& reply = payApiReply(decoded);
    std::int64_t status = payApiStatus(reply, "z");
    if (status == 1) {
      // With status 1, `build` makes the model and the success block gets it; `failed` stays
      // silent.
      payApiCall(success, build(reply));
    } else if (knowsRefusal && status == kPayApiStatusRefused) {
      // Traced for a status of 11: with knowsRefusal true the block gets "11", and with it false
      // the branch is skipped and the block gets the text under "b". An undecoded reply has status
      // 0 and ends in the last branch with an empty message.
      payApiCall(failed, std::string(kPayApiOrderRefused));
    } else {
      payApiCall(failed, payApiMessage(reply, "b"));
    }
  };
}

// On success "c" is the address and "b" the message; on a refusal the adapter above reads the same
// "b" as the failure text.
NotifyServer payApiNotify(const JsonValue& reply) {
  NotifyServer notify;
  notify.url = replyValue(reply, "c");
  notify.messge = replyValue(reply, "b");
  return notify;
}

// The balance payments: success on "z" 1, else the message under "c" with "z".
template <typename Model>
NetWorkManager::Success payApiBalanceReply(std::function<void(const Model&)> success, MessageCodeBlock failed) {
  // An undecoded reply fails with "" for both message and code, which differs from the "501" of a
  // request that got no reply. The message key is "c" here, not "b" as in payApiZbReply.
  return [success = std::move(success), failed = std::move(failed)](std::optional<JsonValue> decoded) {
    const JsonValue& reply = payApiReply(decoded);
    if (payApiStatus(reply, "z") == 1)
      payApiCall(success, Model::responseWithDic(reply));
    else
      payApiCall(failed, payApiMessage(reply, "c"), payApiMessage(reply, "z"));
  };
}

// The queries: success only on the text "1" under `statusKey`.
template <typename Result>
NetWorkManager::Success payApiQueryReply(const char* statusKey, const char* messageKey,
                                         std::function<void(const Result&)> success, MessageBlock failed,
                                         std::function<std::optional<Result>(const JsonValue&)> build) {
  // The two keys are captured as pointers and read when the reply arrives, so they must be
  // literals.
  return [statusKey, messageKey, success = std::move(success), failed = std::move(failed),
          build = std::move(build)](std::optional<JsonValue> decoded) {
    const JsonValue& reply = payApiReply(decoded);
    // Stricter than the payment adapters, which compare a number: here the value has to be the
    // text "1", and anything else takes the failure path.
    if (!isTextOne(replyValue(reply, statusKey))) {
      payApiCall(failed, payApiMessage(reply, messageKey));
      return;
    }
    // A builder that returns nothing must have told the failure block itself, because neither
    // block is called from here in that case.
    if (std::optional<Result> result = build(reply)) payApiCall(success, *result);
  };
}

// Gives the queries their network failure text. The callers pass `failed` as a copy both here and
// to payApiQueryReply, so neither argument depends on which one is evaluated first.
void payApiQuery(const char* path, const JsonValue& params, NetWorkManager::Success success, MessageBlock failed) {
  payApiPost(path, params, std::move(success), payApiMessageFailure(std::move(failed), kPayApiUnreachable));
}

}  // namespace

// A status of 11 gets no special treatment in this purchase: the caller receives the message under
// "b" as for other refusals.
void doBuyPtbByAlipayWithMoney(const std::string& money, AlipayInfoSuccess success, MessageBlock failed) {
  // Made before `failed` is moved into the reply callback below. Argument evaluation order is open
  // in C++, so copying it inside the call could pick up an already emptied block. The same order
  // of steps is kept in the other payments.
  NetFailure failure = payApiMessageFailure(failed, kPayApiServerError);
  payApiPost(path::kAlipayAlipay, payApiPurchase("zfb", money),
             payApiZbReply<AlipayInfo>(std::move(success), std::move(failed), false, &AlipayInfo::responseWithDic),
             std::move(failure));
}

// Differs from the Alipay purchase in the pay way, the path and the result, which is an address
// with a message instead of an AlipayInfo.
void doBuyPtbByWxWithMoney(const std::string& money, NotifySuccess success, MessageBlock failed) {
  NetFailure failure = payApiMessageFailure(failed, kPayApiServerError);
  payApiPost(path::kWxh5ptbWxpay, payApiPurchase("wx", money),
             payApiZbReply<NotifyServer>(std::move(success), std::move(failed), false, &payApiNotify),
             std::move(failure));
}

// Posts to the caller's `url`. A status of 11 reaches the failure block as "11", so callers must
// be ready for that text as well as for a message.
void doAlipayAppPayWithMoney(const PayOrder& order, const std::string& url, AlipayInfoSuccess success,
                             MessageBlock failed) {
  // Uses the identifier already held in ShareVale, not a fresh reading from the device.
  JsonValue params = payApiAppOrder(order, "zfb", payApiText(ShareVale::sharedInstance().idfaStr()));
  NetFailure failure = payApiMessageFailure(failed, kPayApiServerError);
  NetWorkManager::sharedInstance().PostCouponURL(
      url, params,
      payApiZbReply<AlipayInfo>(std::move(success), std::move(failed), true, &AlipayInfo::responseWithDic),
      std::move(failure));
}

// Has its own reply callback because this endpoint answers with "code", "data" and "msg" instead
// of "z", "c" and "b".
void doWxPayWithMoney(const PayOrder& order, const std::string& url, NotifySuccess success, MessageBlock failed) {
  // Reads the identifier at the time of the call, so a change in the device's settings shows in
  // the next order.
  JsonValue params = payApiAppOrder(order, "wx", payApiLiveDeviceId());
  NetFailure failure = payApiMessageFailure(failed, kPayApiServerError);
  NetWorkManager::sharedInstance().PostCouponURL(
      url, params,
      [success = std::move(success), failed = std::move(failed)](std::optional<JsonValue> decoded) {
        // An undecoded reply gets the server error text here, where payApiZbReply would pass an
        // empty message.
        if (!decoded) {
          payApiCall(failed, std::string(kPayApiServerError));
          return;
        }
        // Code 1 succeeds, 11 fails with the text "11", and another value such as 0 fails with the
        // reply's "msg".
        std::int64_t status = payApiStatus(*decoded, "code");
        if (status == 1) {
          NotifyServer notify;
          // Only the address is filled in; `messge` keeps its default, so a success block must not
          // count on it.
          notify.url = replyValue(*decoded, "data");
          payApiCall(success, notify);
        } else if (status == kPayApiStatusRefused) {
          payApiCall(failed, std::string(kPayApiOrderRefused));
        } else {
          payApiCall(failed, payApiMessage(*decoded, "msg"));
        }
      },
      std::move(failure));
}

// The pay way comes from the caller and is sent as it is under "z", without being checked against
// a list.
void doH5PayWithMoney(const PayOrder& order, const std::string& payType, NotifySuccess success,
                      MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  // These are the keys of payApiAppOrder without "sb". The list is written out separately, so a
  // field added to one does not appear in the other.
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(payType), "z");
  setObjectForKey(params, JsonValue(order.money), "p");
  setObjectForKey(params, JsonValue(order.discount), "xx");
  setObjectForKey(params, JsonValue(order.realMoney), "b");
  setObjectForKey(params, JsonValue(order.cid), "cid");
  setObjectForKey(params, payApiText(vale.userName()), "c");
  setObjectForKey(params, JsonValue(order.roleId), "d");
  setObjectForKey(params, JsonValue(order.serverId), "e");
  setObjectForKey(params, payApiText(vale.gameID()), "f");
  setObjectForKey(params, JsonValue(order.orderNumber), "x");
  setObjectForKey(params, JsonValue(order.productDesc), "y");
  setObjectForKey(params, payApiText(vale.appID()), "j");
  setObjectForKey(params, payApiText(vale.chanelid()), "k");
  setObjectForKey(params, payApiText(vale.subUserName()), "tr");
  setObjectForKey(params, payApiLiveDeviceId(), "h");
  setObjectForKey(params, JsonValue(order.productName), "l");
  setObjectForKey(params, JsonValue(order.cpExtend), "n");
  setObjectForKey(params, JsonValue("ios"), "os");
  // Copied ahead of the move in the next statement. This call also knows the refusal status, so 11
  // arrives as "11".
  NetFailure failure = payApiMessageFailure(failed, kPayApiServerError);
  payApiPost(path::kH5payPay, params,
             payApiZbReply<NotifyServer>(std::move(success), std::move(failed), true, &payApiNotify),
             std::move(failure));
}

// Pays from the balance, so the answer is a PtbPay result and no address to open. The failure
// block gets a code as well: the reply's "z", or "501" when the request failed.
void doPtbPayWithMoney(const PayOrder& order, PtbPaySuccess success, MessageCodeBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  // The keys and their values match payApiDiscountOrder with "ptb" under "z", only added in
  // another order. A change to the shared fields has to be made in both places.
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue("ptb"), "z");
  setObjectForKey(params, JsonValue(order.money), "p");
  setObjectForKey(params, JsonValue(order.discount), "xx");
  setObjectForKey(params, JsonValue(order.realMoney), "b");
  setObjectForKey(params, JsonValue(order.cid), "cid");
  setObjectForKey(params, JsonValue(order.sb), "sb");
  setObjectForKey(params, payApiText(vale.idfaStr()), "c");
  setObjectForKey(params, payApiText(vale.appID()), "d");
  setObjectForKey(params, payApiText(vale.chanelid()), "e");
  setObjectForKey(params, payApiText(vale.userName()), "f");
  setObjectForKey(params, JsonValue(order.roleId), "x");
  setObjectForKey(params, JsonValue(order.cpExtend), "y");
  setObjectForKey(params, payApiText(vale.gameID()), "j");
  setObjectForKey(params, JsonValue(order.productName), "k");
  setObjectForKey(params, payApiText(vale.subUserName()), "tr");
  setObjectForKey(params, JsonValue(order.serverId), "h");
  setObjectForKey(params, JsonValue(order.productDesc), "l");
  setObjectForKey(params, JsonValue("ios"), "os");
  NetFailure failure = payApiCodeFailure(failed);
  payApiPost(path::kTtbpayBillionTtbnew, params, payApiBalanceReply<PtbPay>(std::move(success), std::move(failed)),
             std::move(failure));
}

// Shares its fields and reply handling with doStarsPayWithMoney; the pay way "djq" and the path
// must be changed as a pair.
void doDjqPayWithMoney(const PayOrder& order, DiscountPaySuccess success, MessageCodeBlock failed) {
  NetFailure failure = payApiCodeFailure(failed);
  payApiPost(path::kTtbpayBillionDjqpay, payApiDiscountOrder(order, "djq"),
             payApiBalanceReply<DiscountPayWay>(std::move(success), std::move(failed)), std::move(failure));
}

// The pay way is "xb" here, with a path of its own. The result type is the same as for "djq", so
// the result's type alone does not tell the two apart.
void doStarsPayWithMoney(const PayOrder& order, DiscountPaySuccess success, MessageCodeBlock failed) {
  NetFailure failure = payApiCodeFailure(failed);
  payApiPost(path::kTtbpayBillionStarcoinpay, payApiDiscountOrder(order, "xb"),
             payApiBalanceReply<DiscountPayWay>(std::move(success), std::move(failed)), std::move(failure));
}

// The caller gets the reply's "data" as raw JSON, which is null when the reply has none, so check
// its kind before reading it.
void doGetSdkInfo(ValueSuccess success, MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, payApiText(vale.appID()), "z");
  setObjectForKey(params, JsonValue("ios"), "x");
  // The version comes from the settings store, not from ShareVale like its neighbours, and is left
  // out of the request when the setting is missing.
  setObjectForKey(params, payApiText(Host::get().settings().text(setting::kSdkVersion)), "v");
  setObjectForKey(params, payApiText(vale.gameID()), "g");
  setObjectForKey(params, payApiText(vale.chanelid()), "f");
  payApiPost(path::kServiceGetkefu, params,
             [success = std::move(success), failed](std::optional<JsonValue> decoded) {
               const JsonValue& reply = payApiReply(decoded);
               // The status is compared as a number, unlike in the queries below. Because of the
               // fallback, an undecoded reply or one without "msg" is reported as a server error
               // and not as an empty message.
               if (payApiStatus(reply, "code") == 1) {
                 payApiCall(success, payApiField(reply, "data"));
               } else {
                 payApiCall(failed, payApiMessageOr(reply, "msg", kPayApiServerError));
               }
             },
             payApiMessageFailure(failed, kPayApiServerError));
}

// Asks for the balance of the account in ShareVale. The reply needs the text "1" under "z";
// otherwise the failure block gets the text under "c".
void GetMyPtbMoneyWithsuccess(PtbBalanceSuccess success, MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForField(params, payApiText(vale.appID()), "z");
  setObjectForField(params, payApiText(vale.userName()), "b");
  payApiQuery(path::kTtbpayGetTTB, params,
              payApiQueryReply<GetMyPtbResult>(
                  "z", "c", std::move(success), failed,
                  [](const JsonValue& reply) { return std::optional(GetMyPtbResult::responseWithDic(reply)); }),
              failed);
}

// Sends the game as well, which the platform-coin balance query above does not. The reply keys are
// the same.
void GetMyDiscountMoneyWithsuccess(DiscountBalanceSuccess success, MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForField(params, payApiText(vale.appID()), "z");
  setObjectForField(params, payApiText(vale.userName()), "b");
  setObjectForField(params, payApiText(vale.gameID()), "c");
  payApiQuery(path::kTtbpayGetDJQ, params,
              payApiQueryReply<GetMyDiscountResult>(
                  "z", "c", std::move(success), failed,
                  [](const JsonValue& reply) { return std::optional(GetMyDiscountResult::responseWithDic(reply)); }),
              failed);
}

// Both `status` and `page` are text and are sent unchecked, so paging is up to the caller: each
// call fetches one page and nothing remembers the last one.
void payRecordsWithStatus(const std::string& status, const std::string& page, RecordsSuccess success,
                          MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForField(params, payApiText(vale.userName()), "z");
  setObjectForField(params, payApiText(vale.appID()), "b");
  setObjectForField(params, JsonValue(status), "c");
  setObjectForField(params, JsonValue(page), "d");
  // The status and message keys are "code" and "msg" here, not the "z" and "c" of the two balance
  // queries.
  payApiQuery(path::kPayPayRecords, params,
              payApiQueryReply<OrderRecords>(
                  "code", "msg", std::move(success), failed,
                  [](const JsonValue& reply) { return std::optional(OrderRecords::responseWithDic(reply)); }),
              failed);
}

// Reports the game's details as raw JSON, for the app and game held in ShareVale.
void getGameDetailInfosuccess(ValueSuccess success, MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForField(params, payApiText(vale.appID()), "z");
  setObjectForField(params, payApiText(vale.gameID()), "b");
  payApiQuery(kPayApiGameDetailPath, params,
              payApiQueryReply<JsonValue>("code", "msg", std::move(success), failed,
                                          [](const JsonValue& reply) {
                                            // The optional is filled even when "data" is missing,
                                            // because payApiField then gives null. The success
                                            // block therefore runs with null, and the failure
                                            // block is not called.
                                            return std::optional(payApiField(reply, "data"));
                                          }),
              failed);
}

// Hands the caller one entry's "d" value, not the whole list. The device identifier is read at the
// time of the call.
void GetPayWayssuccess(ValueSuccess success, MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForField(params, payApiText(vale.appID()), "z");
  setObjectForField(params, payApiText(vale.gameID()), "b");
  setObjectForField(params, payApiLiveDeviceId(), "h");
  setObjectForKey(params, JsonValue("ios"), "os");
  // A list without the pay way of "z" 2 is no answer the caller can use: a server error.
  payApiQuery(path::kPayBillionGetPayWayios, params,
              payApiQueryReply<JsonValue>("code", "msg", std::move(success), failed,
                                          [failed](const JsonValue& reply) -> std::optional<JsonValue> {
                                            // This runs only after "code" was found to be the text
                                            // "1", so the reply is a dictionary and find can be
                                            // used directly.
                                            const JsonValue* ways = reply.find("data");
                                            if (ways && ways->isArray()) {
                                              // The first match wins. With entries whose "z" is 1,
                                              // 2 and 2, the second entry's "d" is returned and
                                              // the third is not looked at.
                                              for (const JsonValue& way : ways->items()) {
                                                // A matching entry without "d" still counts as an
                                                // answer: the success block then gets null.
                                                if (payApiStatus(way, "z") == 2) return payApiField(way, "d");
                                              }
                                            }
                                            // Reached when "data" is missing, is not an array or
                                            // has no matching entry. The failure is reported here
                                            // because payApiQueryReply stays silent when the
                                            // builder returns nothing, so the caller hears it
                                            // exactly once.
                                            payApiCall(failed, std::string(kPayApiServerError));
                                            return std::nullopt;
                                          }),
              failed);
}

// Sends no request and ignores the identifier and the success block. The caller gets "unsupported
// method" through the main queue.
void getGiffCodeForInfoid(const std::string&, ValueSuccess, MessageBlock failed) {
  payApiUnsupported(std::move(failed));
}

// Behaves like getGiffCodeForInfoid: the success block is never called, so a caller has to handle
// the failure.
void GetGamePresentHtmlsuccess(ValueSuccess, MessageBlock failed) { payApiUnsupported(std::move(failed)); }

}  // namespace VXPayAPI
}  // namespace vx
