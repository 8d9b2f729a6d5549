/*
 * Translates between the scripts' JSON and the channel SDK. Orders and role reports are read field
 * by field through the orderJson helpers into ChannelRole and ChannelOrder records and passed on.
 * Results return later through the onChannel methods, which update inited_ and logined_ and send
 * callback events. didFinishLaunching has to run first, since it sets the listener and starts the
 * SDK. Texts that may carry a token pass through maskTokens before they are logged.
 */
#include "user/UserSystemImpl.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"
#include "platform/LoggedUrl.h"
#include "user/UserSystemSettings.h"

namespace tolvik {

namespace {

// A dictionary for a log line, with token values hidden.
std::string describeChannelInfo(int code, const ChannelInfo& info) {
  // The " key = value;" layout is one maskTokens can read: it finds the key, skips " = " and stops
  // at ";". A user_token of abc with code 0 logs as "{error = 0; user_token = ***; }".
  std::string text = "{error = " + std::to_string(code) + ";";
  for (const auto& [key, value] : info) text += " " + key + " = " + value + ";";
  return maskTokens(text + " }");
}

std::string describeUserSystemJson(const JsonValue* value) {
  if (!value) return "(null)";
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value->Accept(writer);
  return maskTokens(std::string(buffer.GetString(), buffer.GetSize()));
}

std::string channelInfoValue(const ChannelInfo& info, const char* key) {
  auto it = info.find(key);
  return it == info.end() ? std::string() : it->second;
}

// A field of the script's order as text: strings as they are, numbers written out.
std::string orderJsonField(const JsonValue* object, const char* key) {
  // Null, a value that is no object, a missing key and a nested value all end as an empty string,
  // so callers need no checks of their own.
  if (!object || !object->IsObject()) return std::string();
  auto it = object->FindMember(key);
  if (it == object->MemberEnd()) return std::string();
  const JsonValue& v = it->value;
  if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
  // Integers are tried before IsNumber, which is true for them too; otherwise an id of 12 would
  // come out as "12.000000". A fraction such as 12.5 becomes "12.500000".
  if (v.IsInt64()) return std::to_string(v.GetInt64());
  if (v.IsNumber()) return std::to_string(v.GetDouble());
  if (v.IsBool()) return v.GetBool() ? "1" : "0";
  return std::string();
}

// Going through text lets scripts send 6 or "6" alike. strtod reads the leading number, so "12abc"
// gives 12 and "abc" gives 0.
double orderJsonNumber(const JsonValue* object, const char* key) {
  const std::string text = orderJsonField(object, key);
  return text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
}

// A count from the script's order: fractions cut, values past the int range held
// at its ends, text that is no number 0.
int orderJsonCount(const JsonValue* object, const char* key) {
  const double value = orderJsonNumber(object, key);
  // strtod accepts the text "nan", and NaN would slip through both comparisons below. All three
  // tests must come before the cast, because converting a double outside the int range is
  // undefined. So 3.9 gives 3 and 1e12 gives INT_MAX.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// Fills the fields that purchase and extraAPI share; balance, partyName and the rest are left to
// the caller. The server id is read from "uServerId".
ChannelRole roleFromJson(const JsonValue* role) {
  ChannelRole record;
  record.serverName = orderJsonField(role, "serverName");
  record.roleName = orderJsonField(role, "roleName");
  record.serverId = orderJsonField(role, "uServerId");
  record.roleId = orderJsonField(role, "roleId");
  record.vipLevel = orderJsonField(role, "vipLevel");
  record.roleLevel = orderJsonField(role, "roleLevel");
  return record;
}

}  // namespace

void UserSystemImpl::registerClass() {
  // UserSystemManager's constructor asks for the plug-in by this same string, so the two must
  // change together.
  registerUserSystemClass("UserSystemImpl", [] { return std::unique_ptr<UserSystemBase>(new UserSystemImpl()); });
}

UserSystemImpl::~UserSystemImpl() {
  ChannelAccountSdk* sdk = channelAccountSdk();
  // didFinishLaunching gave the SDK a raw `this`; clearing it keeps a late result from reaching a
  // destroyed object.
  sdk->setListener(nullptr);
}

std::string UserSystemImpl::getChannelId() {
  const std::string id = userSystemSettings().channelId;
  gx::log("ace>>>getChannelId : %s", id.c_str());
  return id;
}

void UserSystemImpl::login() {
  gx::log("ace>>>~~~~~~login~~~~~~");
  // inited_ stays false until onChannelInitResult reports code 0. The alert does not end the call:
  // the request still goes to the SDK.
  if (!inited_) showAlert("sdk not inited！");
  channelAccountSdk()->login();
}

void UserSystemImpl::logout() {
  gx::log("ace>>>~~~logout~~~");
  if (!inited_) showAlert("sdk not inited！");
  channelAccountSdk()->logout();
}

void UserSystemImpl::purchase(const JsonValue* order) {
  gx::log("ace>>>purchase:%s", describeUserSystemJson(order).c_str());
  ChannelRole role = roleFromJson(order);
  // roleFromJson leaves these two out. Here they get fixed values, while extraAPI reads them from
  // its message.
  role.balance = "0";
  role.partyName = "noparty";
  ChannelOrder record;
  record.goodsId = orderJsonField(order, "productId");
  record.productName = orderJsonField(order, "productName");
  record.gameOrderId = orderJsonField(order, "orderId");
  record.count = orderJsonCount(order, "productCount");
  record.amount = static_cast<float>(orderJsonNumber(order, "payMoney"));
  // The name of the order field that holds the notify URL is itself a setting, "notifyUrl" by
  // default.
  record.notifyUrl = orderJsonField(order, userSystemSettings().notifyUrlKey.c_str());
  channelAccountSdk()->pay(role, record);
}

void UserSystemImpl::extraAPI(int flag, const char* message) {
  gx::log("ace>>>flag:>>%d", flag);
  // Parse reads up to the terminating zero, so null must be turned away first. An empty string
  // gets past this test and fails as a parse error below.
  if (!message) {
    showAlert("extraAPI param msg error1!");
    return;
  }
  rapidjson::Document doc;
  doc.Parse(message);
  if (doc.HasParseError()) {
    showAlert("extraAPI param msg error2!");
    return;
  }
  switch (flag) {
    case 100:
    case 101:
    case 102: {
      ChannelRole role = roleFromJson(&doc);
      role.balance = orderJsonField(&doc, "remainGold");
      role.partyName = orderJsonField(&doc, "guildName");
      role.createTime = orderJsonField(&doc, "roleCreateTime");
      role.fightPower = "0";
      // Flags 100, 101 and 102 send the same role data; only 100 passes true as the second
      // argument.
      channelAccountSdk()->updateRole(role, flag == 100);
      break;
    }
    case 103:
      gx::log("ace>>>二次登陆验证:%s", describeUserSystemJson(&doc).c_str());
      // A successful SDK login does not set this flag in onChannelLoginResult; it is set once the
      // scripts report back with flag 103.
      logined_ = true;
      break;
    case 312:
      gx::log("ace>>>onTrackEvent : %s", maskTokens(orderJsonField(&doc, "event")).c_str());
      break;
    default:
      break;
  }
}

bool UserSystemImpl::didFinishLaunching() {
  ChannelAccountSdk* sdk = channelAccountSdk();
  // The listener is set before init, so that even a result delivered during the init call arrives
  // here.
  sdk->setListener(this);
  const UserSystemSettings& settings = userSystemSettings();
  sdk->init(settings.productKey, settings.productCode);
  return true;
}

void UserSystemImpl::willResignActive() { channelAccountSdk()->forward("willResignActive", ""); }
void UserSystemImpl::didBecomeActive() { channelAccountSdk()->forward("didBecomeActive", ""); }
void UserSystemImpl::willEnterForeground() { channelAccountSdk()->forward("willEnterForeground", ""); }
void UserSystemImpl::didEnterBackground() { channelAccountSdk()->forward("didEnterBackground", ""); }
void UserSystemImpl::willTerminate() { channelAccountSdk()->forward("willTerminate", ""); }

void UserSystemImpl::didRegisterForRemoteNotifications(const std::string& deviceToken) {
  channelAccountSdk()->forward("didRegisterForRemoteNotifications", deviceToken);
}

void UserSystemImpl::didFailToRegisterForRemoteNotifications(const std::string& error) {
  channelAccountSdk()->forward("didFailToRegisterForRemoteNotifications", error);
}

bool UserSystemImpl::openURL(const std::string& url, const std::string& sourceApplication) {
  gx::log("ace>>>url %s", gx::urlForLog(url).c_str());
  // The two parts are joined by one space. A well-formed URL holds no raw space, so the first one
  // marks the split.
  channelAccountSdk()->forward("openURL", url + " " + sourceApplication);
  return true;
}

bool UserSystemImpl::handleOpenURL(const std::string& url) {
  channelAccountSdk()->forward("handleOpenURL", url);
  return true;
}

bool UserSystemImpl::continueUserActivity(const std::string& activity) {
  channelAccountSdk()->forward("continueUserActivity", activity);
  return true;
}

int UserSystemImpl::supportedInterfaceOrientations() {
  ChannelAccountSdk* sdk = channelAccountSdk();
  const int type = sdk->channelType();
  const int answer = sdk->supportedOrientations();
  // Channel types 39 and 1803 use the SDK's own answer; other types get the fixed value 24.
  return type == 39 || type == 1803 ? answer : 24;
}

void UserSystemImpl::onChannelInitResult(int code, const ChannelInfo& info) {
  gx::log("ace>>>init result:%s", describeChannelInfo(code, info).c_str());
  if (code == 0) {
    gx::log("ace>>>初始化成功");
    // Set before the event goes out, so a handler that answers it with login() meets no "not
    // inited" alert. A failed init sends no event, only the alert.
    inited_ = true;
    sendCallbackEvent(kUSInitCallback);
  } else {
    gx::log("ace>>>渠道初始化失败");
    inited_ = false;
    showAlert("初始化失败，请检查手机网络，并重启游戏");
  }
}

void UserSystemImpl::onChannelLoginResult(int code, const ChannelInfo& info) {
  gx::log("ace>>>登录成功通知%s", describeChannelInfo(code, info).c_str());
  if (code != 0) return;
  const std::string userId = channelAccountSdk()->currentUserId();
  auto token = info.find("user_token");
  // Both the token and the user id are needed for the login data; if either is missing or empty,
  // the scripts get no login event.
  if (token == info.end() || token->second.empty() || userId.empty()) {
    gx::log("ace>>>login result without token or user id; nothing is passed on");
    return;
  }
  rapidjson::Document doc;
  doc.SetObject();
  auto& a = doc.GetAllocator();
  auto text = [&a](const std::string& s) {
    // Passing the allocator makes rapidjson copy the bytes into doc; the string literals below are
    // only referenced, which is fine as they live for the whole run.
    return rapidjson::Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), a);
  };
  rapidjson::Value params(rapidjson::kObjectType);
  params.AddMember("channelID", "", a);
  params.AddMember("token", text(token->second), a);
  params.AddMember("uid", text(userId), a);
  rapidjson::Value keyMap(rapidjson::kObjectType);
  keyMap.AddMember("token", "token", a);
  keyMap.AddMember("username", "user_id", a);
  doc.AddMember("us_type", "common", a);
  doc.AddMember("tokenKey", text(token->second), a);
  doc.AddMember("phpInterface", text(userSystemSettings().phpInterface), a);
  // AddMember moves the value and leaves params null, as it does with keyMap next, so both must be
  // complete by this point.
  doc.AddMember("phpReqParams", params, a);
  doc.AddMember("phpRetKeyMap", keyMap, a);
  sendCallbackEvent(kUSLoginCallback, &doc);
}

void UserSystemImpl::onChannelLogoutResult(int code, const ChannelInfo&) {
  if (code == 0) {
    gx::log("ace>>>注销成功");
    // Cleared before the event, so its handler already finds the user logged out. A failed logout
    // leaves the flag as it was and sends nothing.
    logined_ = false;
    sendCallbackEvent(kUSLogoutCallback);
  } else {
    gx::log("ace>>>注销失败");
  }
}

void UserSystemImpl::onChannelRechargeResult(int code, const ChannelInfo& info) {
  gx::log("充值结果%s", describeChannelInfo(code, info).c_str());
  const std::string orderId = channelInfoValue(info, "orderId");
  const std::string cpOrderId = channelInfoValue(info, "cpOrderId");
  // Maps SDK codes to the scripts' purchase results: 0 to 1, -400 to -1 and -401 to -2. With other
  // codes no purchase event is sent.
  switch (code) {
    case 0:
      gx::log("ace>>>充值成功数据：%s,%s", orderId.c_str(), cpOrderId.c_str());
      sendPurchaseCallbackEvent(1);
      break;
    case -400:
      gx::log("ace>>>充值失败数据%s,%s", orderId.c_str(), cpOrderId.c_str());
      sendPurchaseCallbackEvent(-1);
      break;
    case -401:
      gx::log("ace>>>充值取消");
      sendPurchaseCallbackEvent(-2);
      break;
    default:
      break;
  }
}

}  // namespace tolvik
