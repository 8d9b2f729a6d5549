/*
 * Turns the adapter's calls into work for the login, payment and launch classes and translates
 * their answers back. It keeps no state of its own: game ID, login style and token sit in
 * ShareVale, and the update address in VXSdkInitUtil. didFinishLaunching() comes first, since it
 * registers the screens and starts the settings request behind the update gate. Login and payment
 * outcomes return through wrappers that skip empty blocks and turn text codes into numbers.
 * Payment results from Alipay come in by URL instead and go on to VXPayPlug.
 */
#include "publisher-sdk/core/VelmarSDK.h"

#include "publisher-sdk/core/SdkBuilders.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/VXSdkInitUtil.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/pay/VXPayPlug.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"

namespace vx {

namespace {

// Leading digits with an optional sign, else 0.
std::int64_t velmarCode(const std::string& code) { return integerReading(JsonValue(code)); }

// Puts the game ID in place of the first "%@": with the default format and game ID 12 the result
// is "VelmarAliPayScheme12", and without a game ID it ends in "(null)". A format without the mark
// is used unchanged.
std::string velmarExpectedScheme() {
  std::string scheme = Host::get().settings().text(setting::kAliPaySchemeFormat).value_or("VelmarAliPayScheme%@");
  std::string gameId = ShareVale::sharedInstance().gameID().value_or("(null)");
  auto mark = scheme.find("%@");
  if (mark != std::string::npos) scheme.replace(mark, 2, gameId);
  return scheme;
}

// Scheme and host of "scheme://host/…"; false when there is no "://".
bool velmarSplitUrl(const std::string& url, std::string* scheme, std::string* host) {
  auto mark = url.find("://");
  if (mark == std::string::npos) return false;
  *scheme = url.substr(0, mark);
  std::string rest = url.substr(mark + 3);
  *host = rest.substr(0, rest.find_first_of("/?#"));
  return true;
}

}  // namespace

void VelmarSDK::didFinishLaunching() {
  // The screens come from builders by name; they must be known before the first login.
  if (kit::UiHost::installed()) registerSdkBuilders(kit::UiHost::get().builders());
  VXSdkInitUtil::sharedInstance().initDidFinishLaunchingWithOptions();
}

// The gate is checked on each call, so a login made before the settings reply arrives passes. A
// refused login reports its failure before it shows the update view, and each refused attempt asks
// for that view again.
void VelmarSDK::loadLoginViewResultSuccess(LoginSuccess success, LoginFailed failed) {
  auto& init = VXSdkInitUtil::sharedInstance();
  if (init.updateRequired()) {
    if (failed) failed(kUpdateRequiredCode, "SDK需要更新");
    init.showAlterView();
    return;
  }
  // The login screen reports message then code, both as text; the adapter's block takes the number
  // first. A code without leading digits reaches it as 0.
  VXLoginVC::loadAlterLoginVCResultSuccess(
      [success](const std::string& time, const std::string& user, const std::string& sign, const std::string& rz) {
        if (success) success(time, user, sign, rz);
      },
      [failed](const std::string& message, const std::string& code) {
        if (failed) failed(velmarCode(code), message);
      });
}

// The outcome of the logout request is not looked at here, so the local token goes even if the
// server never answers.
void VelmarSDK::LoginOut() {
  ZQTHelperBtn::hide();
  ZQTHelperBtn::shared()->stopTimer();
  VXLoginAPI::LonginOutSendToService();
  auto& share = ShareVale::sharedInstance();
  share.setLoginStyle(2);
  // The request above has taken the token as its bearer; an explicit logout
  // must not leave it for the next run's auto-login.
  share.setLoginToken(std::nullopt);
}

void VelmarSDK::SetUserInfoDataWithRoleId(const std::string& roleId, const std::string& roleName,
                                          const std::string& roleLevel, const std::string& zoneId,
                                          const std::string& zoneName, const std::string& attach, RoleBlock block) {
  // Only attach may be empty; it is sent as "ext" either way. With any other field empty no
  // request is made and the block runs before this method returns.
  if (roleId.empty() || roleName.empty() || roleLevel.empty() || zoneId.empty() || zoneName.empty()) {
    if (block) block(kRoleFieldEmpty);
    return;
  }
  JsonValue info = JsonValue::object();
  info.set("roleId", roleId);
  info.set("roleName", roleName);
  info.set("roleLevel", roleLevel);
  info.set("zoneId", zoneId);
  info.set("zoneName", zoneName);
  info.set("ext", attach);
  VXLoginAPI::SetRoleInfoWithInfoDic(
      info, [block] { if (block) block(kRoleReported); },
      [block](const std::string&) { if (block) block(kRoleFailed); });
}

void VelmarSDK::loadToPayVCWithroleid(const std::string& roleid, const std::string& money,
                                      const std::string& serverid, const std::string& productName,
                                      const std::string& productDesc, const std::string& attach, PaySuccess success,
                                      PayFailed faild) {
  // VXPayVC takes its arguments in another order: serverid comes before money, and attach before
  // the product texts. All of them are strings, so the compiler would not notice a swap.
  VXPayVC::loadToPayVCWithroleid(
      roleid, serverid, money, attach, productName, productDesc,
      [success](const std::string& message, const std::string& amount) {
        if (success) success(message, amount);
      },
      [faild](const std::string& message, const std::string& code, const std::string& amount) {
        if (faild) faild(message, velmarCode(code), amount);
      });
}

void VelmarSDK::handleOpenURL(const std::string& url) {
  std::string scheme, host;
  // The expected scheme is worked out anew for each URL because the game ID may have changed. The
  // comparison is exact, including upper and lower case, and a URL of another scheme is dropped
  // without a log line.
  if (!velmarSplitUrl(url, &scheme, &host) || scheme != velmarExpectedScheme()) return;
  // The host must equal "safepay" exactly. The URL goes to the Alipay kit whole, and the result it
  // reads out is handed to the payment singleton.
  if (host == "safepay") {
    Host::get().alipay().processOrderWithPaymentResult(
        url, [](const AlipayResult& result) { VXPayPlug::sharedInstance().setAlipayResultDic(result); });
    return;
  }
  // Any local application can open this scheme: a quick login that would store
  // a name and a password from it is refused, and nothing of it is logged.
  if (host.find("VEL_QUICK") != std::string::npos) logLine("a quick-login URL was refused");
}

// Searches each entry for a piece of its name, so "LandscapeLeft" counts as landscape and
// "PortraitUpsideDown" as portrait. Entries for both give 26. A missing list, or one without a
// known piece, falls through to landscape.
std::uint64_t VelmarSDK::supportedInterfaceOrientationsForWindow() {
  bool portrait = false, landscape = false;
  if (auto list = Host::get().settings().list(setting::kOrientations)) {
    for (const auto& entry : *list) {
      if (entry.find("Portrait") != std::string::npos) portrait = true;
      if (entry.find("Left") != std::string::npos || entry.find("Right") != std::string::npos) landscape = true;
    }
  }
  if (portrait && landscape) return kOrientationAll;
  if (portrait) return kOrientationPortrait;
  return kOrientationLandscape;
}

}  // namespace vx
