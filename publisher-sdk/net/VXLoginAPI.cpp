/*
 * Sends the account requests, from login and registration to role reports and logout, and turns
 * each answer into a call on the caller's blocks. A call fills a dictionary from its arguments and
 * from ShareVale, then posts it with one callback for a reply and one for a network failure.
 * Replies can change the shared session: logins store the token or the box address that later code
 * reads, and a logout reply clears the account name. The short keys belong to one endpoint each,
 * so the same letter can carry different values in two calls and must not be unified.
 */
#include "publisher-sdk/net/VXLoginAPI.h"

#include <optional>
#include <utility>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/HttpFields.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/DeviceFacts.h"
#include "publisher-sdk/platform/Host.h"

namespace vx {
namespace VXLoginAPI {
namespace {

// The two texts mean "server error" and "cannot connect to the server". They are handed to the
// caller's block when the request itself fails, not when the server answers with a refusal.
constexpr const char* kLoginApiServerError = "服务器错误";
constexpr const char* kLoginApiUnreachable = "无法连接服务器";
constexpr const char* kLoginApiUnreachableCode = "501";

// Keeps "absent" apart from "empty": a missing session value stays missing, while an empty string
// becomes a JSON string of no characters.
std::optional<JsonValue> loginApiText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return JsonValue(*text);
}

// Read at each call, never cached.
std::optional<JsonValue> loginApiDeviceId() { return loginApiText(advertisingIdentifier(Host::get().settings())); }

// An undecoded reply reads as an empty dictionary: status 0, no message.
const JsonValue& loginApiReply(const std::optional<JsonValue>& reply) {
  // Built once and shared by later calls, so the returned reference stays valid. In the other case
  // the reference points into the caller's optional, which must outlive its use; the reply
  // callbacks hold theirs as a parameter until they end.
  static const JsonValue kNoReply = JsonValue::object();
  return reply ? *reply : kNoReply;
}

// Success is the status 1 alone. A status of 0, 2 or -2 counts as a refusal, and so does an
// undecoded reply, which reads as 0.
bool loginApiSucceeded(const JsonValue& reply, const char* statusKey) {
  return integerReading(replyValue(reply, statusKey)) == 1;
}

// Calls a block with whatever arguments it takes, or does nothing when it is empty. Calling an
// empty std::function directly would throw, so the blocks in this namespace are run through here.
template <typename Block, typename... Args>
void loginApiCall(const Block& block, Args&&... args) {
  if (block) block(std::forward<Args>(args)...);
}

// The three login calls answer alike: success on "z" = 1 with the stores the
// caller names, else the message under "x" and the status as text.
NetWorkManager::Success loginApiLoginReply(LoginSuccess success, MessageCodeBlock failed,
                                           std::function<void(const JsonValue&)> store) {
  // The callback owns the blocks and the store function, because it runs after the login call has
  // returned.
  return [success = std::move(success), failed = std::move(failed),
          store = std::move(store)](std::optional<JsonValue> decoded) {
    const JsonValue& reply = loginApiReply(decoded);
    // A refused login returns before the store step, so the session keeps its old token and box
    // address. An undecoded reply also lands here, with "" for both message and code, which tells
    // it apart from the "501" of a network failure.
    if (!loginApiSucceeded(reply, "z")) {
      loginApiCall(failed, textOrEmpty(replyValue(reply, "x")), textOrEmpty(replyValue(reply, "z")));
      return;
    }
    // Storing comes before the success block, so a caller that starts another request from that
    // block already works with the new session values.
    store(reply);
    loginApiCall(success, LoginResult::responseWithDic(reply));
  };
}

// Drops the details of the network error and reports a fixed text with "501" in the place of a
// reply status. The message is kept as a bare pointer until the failure happens, so pass a
// constant or a literal, never the c_str() of a temporary.
NetFailure loginApiCodeFailure(MessageCodeBlock failed, const char* message) {
  return [failed = std::move(failed), message](const NetError&) {
    loginApiCall(failed, std::string(message), std::string(kLoginApiUnreachableCode));
  };
}

// The same for calls whose failure block takes no code. The pointer rule of loginApiCodeFailure
// holds here too.
NetFailure loginApiMessageFailure(MessageBlock failed, const char* message) {
  return [failed = std::move(failed), message](const NetError&) { loginApiCall(failed, std::string(message)); };
}

// Overwrites the stored token with whatever the reply holds, so call it only for a reply whose
// status was checked.
void loginApiStoreToken(const JsonValue& reply) {
  ShareVale::sharedInstance().setLoginToken(textReading(replyValue(reply, "tk")));
}

// Replaces the address from an earlier login, even when the new reply brings a different one or
// none.
void loginApiStoreBoxUrl(const JsonValue& reply) {
  ShareVale::sharedInstance().iosWapBoxUrl = textReading(replyValue(reply, "url"));
}

}  // namespace

// The phone number travels under "z", where the password login puts the account name, and the SMS
// code under "i".
void doPhoneYzmLoginWithNumber(const std::string& number, const std::string& code, LoginSuccess success,
                               MessageCodeBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(number), "z");
  setObjectForKey(params, loginApiText(vale.phoneType()), "c");
  setObjectForKey(params, loginApiText(vale.gameID()), "d");
  setObjectForKey(params, loginApiDeviceId(), "e");
  setObjectForKey(params, loginApiText(vale.chanelid()), "f");
  setObjectForKey(params, loginApiText(vale.appID()), "x");
  setObjectForKey(params, loginApiText(vale.version()), "h");
  setObjectForKey(params, JsonValue(code), "i");
  // This login refreshes both session values. The lambda captures nothing and looks up ShareVale
  // when the reply arrives, so it holds no reference to this call's locals.
  auto store = [](const JsonValue& reply) {
    loginApiStoreToken(reply);
    loginApiStoreBoxUrl(reply);
  };
  // The failure callback takes its own copy of the block here, before the block is moved into the
  // reply callback. Building both inside the argument list would not do, since C++ leaves the
  // order of evaluation open and the copy could be taken from a moved-from block.
  NetFailure failure = loginApiCodeFailure(failed, kLoginApiServerError);
  NetWorkManager::sharedInstance().PostCouponURL(path::kLoginTelregister, params,
                                                 loginApiLoginReply(std::move(success), std::move(failed), store),
                                                 std::move(failure));
}

// Needs an account name and a token stored by an earlier login. On success only the token is
// replaced; the box address stays as it was.
void doNoPwdLoginWithSuccess(LoginSuccess success, MessageCodeBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, loginApiText(vale.userName()), "z");
  // The password field is sent empty, because the token under "tk" identifies the login instead.
  setObjectForKey(params, JsonValue(""), "b");
  setObjectForKey(params, loginApiText(vale.phoneType()), "c");
  setObjectForKey(params, loginApiText(vale.gameID()), "d");
  setObjectForKey(params, loginApiDeviceId(), "e");
  setObjectForKey(params, loginApiText(vale.chanelid()), "f");
  setObjectForKey(params, loginApiText(vale.appID()), "x");
  setObjectForKey(params, loginApiText(vale.loginToken()), "tk");
  NetFailure failure = loginApiCodeFailure(failed, kLoginApiUnreachable);
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginAutoLogin, params, loginApiLoginReply(std::move(success), std::move(failed), &loginApiStoreToken),
      std::move(failure));
}

// Goes through ZQTSdpNetTool, whose callback gets a plain JsonValue and not an optional, so
// loginApiReply is not needed. The status is under "a" and the message under "b", unlike the login
// replies.
void getSdkCodeWithNumber(const std::string& number, const std::string& name, const std::string& type,
                          BaseSuccess success, MessageBlock failed) {
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(number), "sj");
  setObjectForKey(params, JsonValue(name), "username");
  setObjectForKey(params, JsonValue(type), "type");
  NetFailure failure = loginApiMessageFailure(failed, kLoginApiServerError);
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path::kSdkhomeYzm, params,
      [success = std::move(success), failed = std::move(failed)](const JsonValue& reply) {
        if (!loginApiSucceeded(reply, "a")) {
          loginApiCall(failed, textOrEmpty(replyValue(reply, "b")));
          return;
        }
        // The success value is not read from the reply: it carries a fixed text, "verification
        // code sent".
        VXBaseResponse sent;
        sent.mesage = JsonValue("验证码已发送");
        loginApiCall(success, sent);
      },
      std::move(failure));
}

// Stores the box address only. A token from an earlier phone or token login stays in ShareVale
// unchanged.
void LonginWithUsername(const std::string& name, const std::string& password, LoginSuccess success,
                        MessageCodeBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(name), "z");
  setObjectForKey(params, JsonValue(password), "b");
  setObjectForKey(params, loginApiText(vale.phoneType()), "c");
  setObjectForKey(params, loginApiText(vale.gameID()), "d");
  setObjectForKey(params, loginApiDeviceId(), "e");
  setObjectForKey(params, loginApiText(vale.chanelid()), "f");
  setObjectForKey(params, loginApiText(vale.appID()), "x");
  NetFailure failure = loginApiCodeFailure(failed, kLoginApiServerError);
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginDologin, params, loginApiLoginReply(std::move(success), std::move(failed), &loginApiStoreBoxUrl),
      std::move(failure));
}

// Registration changes nothing in the session, so a caller that wants the new account logged in
// has to do that from the success block.
void registerNewWithUsername(const std::string& name, const std::string& password, RegisterSuccess success,
                             MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(name), "z");
  setObjectForKey(params, JsonValue(password), "b");
  setObjectForKey(params, loginApiText(vale.phoneType()), "c");
  setObjectForKey(params, loginApiText(vale.gameID()), "d");
  setObjectForKey(params, loginApiDeviceId(), "e");
  setObjectForKey(params, loginApiText(vale.chanelid()), "f");
  setObjectForKey(params, loginApiText(vale.appID()), "x");
  setObjectForKey(params, loginApiText(vale.version()), "h");
  NetFailure failure = loginApiMessageFailure(failed, kLoginApiServerError);
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginRegister, params,
      [success = std::move(success), failed = std::move(failed)](std::optional<JsonValue> decoded) {
        // The refusal message is under "d" here, not under "x" as in the login replies, and the
        // status is not passed on.
        const JsonValue& reply = loginApiReply(decoded);
        if (loginApiSucceeded(reply, "z"))
          loginApiCall(success, RegisterResult::responseWithDic(reply));
        else
          loginApiCall(failed, textOrEmpty(replyValue(reply, "d")));
      },
      std::move(failure));
}

// The account checked is the one in ShareVale, sent under "i", so it must be set before the call.
// The key "id" carries the caller's number and "r" the real name.
void postRealNameToServerWithRealName(const std::string& realName, const std::string& userNumber, RzSuccess success,
                                      MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, JsonValue(userNumber), "id");
  setObjectForKey(params, JsonValue(realName), "r");
  setObjectForKey(params, loginApiText(vale.userName()), "i");
  setObjectForKey(params, loginApiText(vale.gameID()), "g");
  NetFailure failure = loginApiMessageFailure(failed, kLoginApiServerError);
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginIdcheck, params,
      [success = std::move(success), failed = std::move(failed)](std::optional<JsonValue> decoded) {
        // The status is under "z" again, but the message is under "b".
        const JsonValue& reply = loginApiReply(decoded);
        if (loginApiSucceeded(reply, "z"))
          loginApiCall(success, rzResult::responseWithDic(reply));
        else
          loginApiCall(failed, textOrEmpty(replyValue(reply, "b")));
      },
      std::move(failure));
}

// The keys shift against the login calls: "b" is the channel and "c" the game here, while a login
// sends the password under "b" and the phone type under "c".
void GetNoticeWithSuccess(NoticeSuccess success, MessageCodeBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, loginApiText(vale.userName()), "z");
  setObjectForKey(params, loginApiText(vale.chanelid()), "b");
  setObjectForKey(params, loginApiText(vale.gameID()), "c");
  NetFailure failure = loginApiCodeFailure(failed, kLoginApiServerError);
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kSdkmsgGetmsg, params,
      [success = std::move(success), failed = std::move(failed)](std::optional<JsonValue> decoded) {
        const JsonValue& reply = loginApiReply(decoded);
        // A refusal reports the fixed text "fetch failed" and the status as text; a message inside
        // the reply is not used.
        if (loginApiSucceeded(reply, "code"))
          loginApiCall(success, GetNotice::responseWithDic(reply));
        else
          loginApiCall(failed, std::string("获取失败"), textOrEmpty(replyValue(reply, "code")));
      },
      std::move(failure));
}

// Returns nothing and reports nothing to the caller. The account name is cleared in the reply
// callback without looking at the status, so it is still in place right after this call, and it
// stays when the network fails.
void LonginOutSendToService() {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, loginApiText(vale.userName()), "z");
  setObjectForKey(params, loginApiText(vale.phoneType()), "b");
  setObjectForKey(params, loginApiText(vale.gameID()), "c");
  setObjectForKey(params, loginApiDeviceId(), "d");
  setObjectForKey(params, loginApiText(vale.chanelid()), "e");
  setObjectForKey(params, loginApiText(vale.appID()), "f");
  setObjectForKey(params, loginApiText(vale.version()), "h");
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginLogout, params,
      [](std::optional<JsonValue>) { ShareVale::sharedInstance().setUserName(std::string()); }, [](const NetError&) {});
}

void SetRoleInfoWithInfoDic(const JsonValue& info, PlainSuccess success, MessageBlock failed) {
  ShareVale& vale = ShareVale::sharedInstance();
  // Looks up one role field. The lambda refers to `info` directly, which is fine because it is
  // used only while the request is being built and never by the reply callback.
  auto infoValue = [&info](const char* key) -> std::optional<JsonValue> {
    const JsonValue* value = info.isObject() ? info.find(key) : nullptr;
    // Null is treated like a missing key, and an `info` that is not a dictionary yields no fields
    // at all. Other values are copied with their type, so a numeric "roleLevel" of 12 is sent as a
    // number.
    if (!value || value->isNull()) return std::nullopt;
    return *value;
  };
  JsonValue params = JsonValue::object();
  setObjectForKey(params, loginApiText(vale.userName()), "z");
  setObjectForKey(params, loginApiText(vale.gameID()), "b");
  setObjectForKey(params, infoValue("roleId"), "c");
  setObjectForKey(params, infoValue("roleName"), "d");
  setObjectForKey(params, infoValue("roleLevel"), "e");
  setObjectForKey(params, infoValue("zoneId"), "f");
  setObjectForKey(params, infoValue("zoneName"), "x");
  setObjectForKey(params, infoValue("ext"), "h");
  setObjectForKey(params, loginApiText(vale.appID()), "i");
  setObjectForKey(params, loginApiText(vale.subUserName()), "xh");
  // Copied before the move below, as in the login calls.
  NetFailure failure = loginApiMessageFailure(failed, kLoginApiServerError);
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kUserSetRole, params,
      [success = std::move(success), failed = std::move(failed)](std::optional<JsonValue> decoded) {
        if (loginApiSucceeded(loginApiReply(decoded), "code"))
          loginApiCall(success);
        else
          loginApiCall(failed, std::string("信息错误"));
      },
      std::move(failure));
}

// Silent in nearly every case: a status of 1, an undecoded reply (status 0) and a network failure
// all leave `block` uncalled.
void doUploadUserOlineTimeBlock(MessageBlock block) {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, loginApiText(vale.userName()), "n");
  setObjectForKey(params, loginApiText(vale.gameID()), "g");
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginSetTime, params,
      [block = std::move(block)](std::optional<JsonValue> decoded) {
        const JsonValue& reply = loginApiReply(decoded);
        // The exact value -2 is tested, not "below zero", so a status of -1 would pass unnoticed.
        if (integerReading(replyValue(reply, "z")) == -2) loginApiCall(block, textOrEmpty(replyValue(reply, "b")));
      },
      [](const NetError&) {});
}

}  // namespace VXLoginAPI
}  // namespace vx
