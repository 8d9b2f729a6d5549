/*
 * Turns the game's channel account calls into calls on the SDK facade and the facade's callbacks
 * into listener results. Login and pay finish later through blocks that reach the adapter by a
 * weak handle, while init and logout report to the listener before they return. The user id is
 * shared state: a successful login sets it and both ways of logging out clear it through one
 * method. Results are dropped when no listener is set.
 */
#include "sdk/VelmarChannelAdapter.h"

#include <cmath>
#include <cstdio>

#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/NotificationCenter.h"

namespace tolvik {

namespace {

using AdapterHandle = std::weak_ptr<VelmarChannelAdapter*>;

// Gives null once the adapter is destroyed, so a late block does nothing. The pointer is used
// after the temporary lock has ended, which relies on the adapter not being destroyed on another
// thread meanwhile.
VelmarChannelAdapter* adapterOf(const AdapterHandle& handle) {
  auto alive = handle.lock();
  return alive ? *alive : nullptr;
}

// Narrows a 64-bit code to int without letting a failure turn into 0, which the listener reads as
// success. A plain cast would make 4294967296 a 0; here it becomes kRefusedWithoutCode, while 500
// passes unchanged.
int channelFailureCode(long long code) {
  if (code == 0) return VelmarChannelAdapter::kRefusedWithoutCode;
  if (code > 0x7fffffffLL || code < -0x7fffffffLL) return VelmarChannelAdapter::kRefusedWithoutCode;
  return static_cast<int>(code);
}

}  // namespace

// The adapter holds the one lasting strong reference, so the handles given to blocks expire with
// it.
VelmarChannelAdapter::VelmarChannelAdapter() : alive_(std::make_shared<VelmarChannelAdapter*>(this)) {}

VelmarChannelAdapter::~VelmarChannelAdapter() = default;

std::string VelmarChannelAdapter::moneyText(float amount) {
  // NaN and infinity give empty text instead of "nan" or "inf"; 6 gives "6.00". The largest float
  // has 39 digits before the point, so 64 bytes are enough.
  if (!std::isfinite(amount)) return "";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
  return text;
}

void VelmarChannelAdapter::init(const std::string&, const std::string&) {
  vx::VelmarSDK::didFinishLaunching();
  if (listener_) listener_->onChannelInitResult(0, {});
}

void VelmarChannelAdapter::login() {
  AdapterHandle handle = alive_;
  vx::VelmarSDK::loadLoginViewResultSuccess(
      [handle](const std::string& loginTime, const std::string& userName, const std::string& sign,
               const std::string& realNameStatus) {
        if (auto* self = adapterOf(handle)) self->loginSucceeded(loginTime, userName, sign, realNameStatus);
      },
      [handle](std::int64_t code, const std::string& message) {
        if (auto* self = adapterOf(handle)) self->loginFailed(code, message);
      });
}

void VelmarChannelAdapter::loginSucceeded(const std::string& loginTime, const std::string& userName,
                                          const std::string& sign, const std::string& realNameStatus) {
  // Stored before the listener is told and even when there is none, so currentUserId() already
  // answers with the new user during the callback.
  userId_ = userName;
  if (!listener_) return;
  listener_->onChannelLoginResult(0, {{"user_id", userName},
                                      {"user_token", sign},
                                      {"login_time", loginTime},
                                      {"real_name_status", realNameStatus}});
}

void VelmarChannelAdapter::loginFailed(long long code, const std::string& message) {
  // Tested ahead of the failure path: this code means the user has left, so it must clear the user
  // id and go out as a logout, not as a failed login.
  if (code == kUserCentreLogout) {
    reportLogout();
    return;
  }
  if (listener_) listener_->onChannelLoginResult(channelFailureCode(code), {{"message", message}});
}

void VelmarChannelAdapter::logout() {
  vx::VelmarSDK::LoginOut();
  reportLogout();
}

void VelmarChannelAdapter::reportLogout() {
  userId_.clear();
  if (listener_) listener_->onChannelLogoutResult(0, {});
}

void VelmarChannelAdapter::pay(const ChannelRole& role, const ChannelOrder& order) {
  AdapterHandle handle = alive_;
  // Copied into both blocks because the order is only a reference and the outcome may arrive after
  // this call has returned.
  const std::string gameOrderId = order.gameOrderId;
  vx::VelmarSDK::loadToPayVCWithroleid(
      role.roleId, moneyText(order.amount), role.serverId, order.productName, order.productName, order.extraParams,
      [handle, gameOrderId](const std::string& message, const std::string& money) {
        auto* self = adapterOf(handle);
        if (!self || !self->listener_) return;
        self->listener_->onChannelRechargeResult(0, {{"cpOrderId", gameOrderId}, {"message", message}, {"money", money}});
      },
      [handle, gameOrderId](const std::string& message, std::int64_t code, const std::string& money) {
        auto* self = adapterOf(handle);
        if (!self || !self->listener_) return;
        // The channel knows one failure code; the cash desk's own stays beside it.
        self->listener_->onChannelRechargeResult(kPayFailed, {{"cpOrderId", gameOrderId},
                                                              {"message", message},
                                                              {"code", std::to_string(code)},
                                                              {"money", money}});
      });
}

void VelmarChannelAdapter::updateRole(const ChannelRole& role, bool) {
  vx::VelmarSDK::SetUserInfoDataWithRoleId(role.roleId, role.roleName, role.roleLevel, role.serverId, role.serverName,
                                           "", [](std::int64_t) {});
}

int VelmarChannelAdapter::supportedOrientations() {
  return static_cast<int>(vx::VelmarSDK::supportedInterfaceOrientationsForWindow());
}

void VelmarChannelAdapter::forward(const std::string& call, const std::string& detail) {
  if (call == "openURL") {
    // Passes on the text before the first space; with no space, find gives npos and substr keeps
    // the whole string.
    vx::VelmarSDK::openURLSourceApplication(detail.substr(0, detail.find(' ')));
  } else if (call == "handleOpenURL") {
    vx::VelmarSDK::handleOpenURL(detail);
  } else if (call == "didBecomeActive") {
    if (vx::Host::installed()) vx::Host::get().notifications().post(vx::notification::kDidBecomeActive);
  }
}

}  // namespace tolvik
