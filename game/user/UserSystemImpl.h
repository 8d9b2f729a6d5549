#pragma once
// The game's user-system plug-in: account and payment calls go to the channel
// SDK, the SDK's results come back as the user system's notifications.
#include "host/ChannelAccountSdk.h"
#include "user/UserSystemBase.h"

namespace tolvik {

class UserSystemImpl : public UserSystemBase, public ChannelAccountListener {
 public:
  // Registers the class under the name "UserSystemImpl".
  static void registerClass();

  ~UserSystemImpl() override;

  std::string getChannelId() override;
  void login() override;
  void logout() override;
  void purchase(const JsonValue* order) override;
  void extraAPI(int flag, const char* message) override;

  bool didFinishLaunching() override;
  void willResignActive() override;
  void didBecomeActive() override;
  void willEnterForeground() override;
  void didEnterBackground() override;
  void willTerminate() override;
  void didRegisterForRemoteNotifications(const std::string& deviceToken) override;
  void didFailToRegisterForRemoteNotifications(const std::string& error) override;
  bool openURL(const std::string& url, const std::string& sourceApplication) override;
  bool handleOpenURL(const std::string& url) override;
  bool continueUserActivity(const std::string& activity) override;
  int supportedInterfaceOrientations() override;

  void onChannelInitResult(int code, const ChannelInfo& info) override;
  void onChannelLoginResult(int code, const ChannelInfo& info) override;
  void onChannelLogoutResult(int code, const ChannelInfo& info) override;
  void onChannelRechargeResult(int code, const ChannelInfo& info) override;
};

}  // namespace tolvik
