#pragma once
// The channel-aggregation account and payment SDK as the user system sees it,
// and a stand-in that records what it was asked. The real SDK is a client
// library outside the game; its results come back through the listener.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tolvik {

using ChannelInfo = std::map<std::string, std::string>;

struct ChannelRole {
  std::string serverName, roleName, serverId, roleId, balance, vipLevel, roleLevel, partyName;
  std::string createTime, fightPower;
};

struct ChannelOrder {
  std::string goodsId, productName, gameOrderId, notifyUrl, extraParams;
  int count = 0;
  float amount = 0;
};

// What the SDK reports back: "error" is the result code, 0 = success.
class ChannelAccountListener {
 public:
  virtual ~ChannelAccountListener() = default;
  virtual void onChannelInitResult(int code, const ChannelInfo& info) = 0;
  virtual void onChannelLoginResult(int code, const ChannelInfo& info) = 0;
  virtual void onChannelLogoutResult(int code, const ChannelInfo& info) = 0;
  virtual void onChannelRechargeResult(int code, const ChannelInfo& info) = 0;
};

class ChannelAccountSdk {
 public:
  virtual ~ChannelAccountSdk() = default;
  virtual void setListener(ChannelAccountListener* listener) = 0;
  virtual void init(const std::string& productKey, const std::string& productCode) = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void pay(const ChannelRole& role, const ChannelOrder& order) = 0;
  virtual void updateRole(const ChannelRole& role, bool created) = 0;
  virtual std::string currentUserId() = 0;
  virtual int channelType() = 0;
  virtual int supportedOrientations() = 0;
  // Application life-cycle and URL calls handed on by name ("didBecomeActive", "openURL" ...).
  virtual void forward(const std::string& call, const std::string& detail) = 0;
};

// Records each call as one line; tests deliver results through the listener.
// It stands in while no SDK is started, for as long as the game runs, and URLs
// reach it from any program of the user: it keeps only the latest calls,
// roles and orders.
class RecordingChannelAccountSdk : public ChannelAccountSdk {
 public:
  static constexpr std::size_t kKept = 32;

  void setListener(ChannelAccountListener* listener) override { listener_ = listener; }
  void init(const std::string& productKey, const std::string& productCode) override;
  void login() override { record(calls, "login"); }
  void logout() override { record(calls, "logout"); }
  void pay(const ChannelRole& role, const ChannelOrder& order) override;
  void updateRole(const ChannelRole& role, bool created) override;
  std::string currentUserId() override { return userId; }
  int channelType() override { return type; }
  int supportedOrientations() override { return orientations; }
  void forward(const std::string& call, const std::string& detail) override;

  void deliverInit(int code) {
    if (listener_) listener_->onChannelInitResult(code, {});
  }
  void deliverLogin(int code, const ChannelInfo& info) {
    if (listener_) listener_->onChannelLoginResult(code, info);
  }
  void deliverLogout(int code) {
    if (listener_) listener_->onChannelLogoutResult(code, {});
  }
  void deliverRecharge(int code, const ChannelInfo& info) {
    if (listener_) listener_->onChannelRechargeResult(code, info);
  }

  // The latest kKept of each, oldest first.
  std::vector<std::string> calls;
  std::vector<ChannelRole> roles;
  std::vector<ChannelOrder> orders;
  std::string userId = "u1";
  int type = 0;
  int orientations = 30;

 private:
  template <class T>
  static void record(std::vector<T>& list, typename std::vector<T>::value_type item) {
    if (list.size() >= kKept) list.erase(list.begin());
    list.push_back(std::move(item));
  }

  ChannelAccountListener* listener_ = nullptr;
};

// The SDK the user system talks to (a recording stand-in unless a host sets one).
ChannelAccountSdk* channelAccountSdk();
void setChannelAccountSdk(ChannelAccountSdk* sdk);

}  // namespace tolvik
