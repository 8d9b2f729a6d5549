#pragma once
// The game's channel account SDK served by the publisher SDK's facade: the
// user system's init, login, logout, pay and role calls become facade calls,
// and the facade's outcomes come back as the channel's result codes (0 success).
#include <memory>
#include <string>

#include "host/ChannelAccountSdk.h"

namespace tolvik {

class VelmarChannelAdapter : public ChannelAccountSdk {
 public:
  // Result codes of the channel's pay convention.
  static constexpr int kPayFailed = -400;
  // A refusal that carries code 0 would read as success: it goes out as this.
  static constexpr int kRefusedWithoutCode = -1;
  // The code the user centre's logout reaches the login failure block with.
  static constexpr int kUserCentreLogout = -9;

  VelmarChannelAdapter();
  ~VelmarChannelAdapter() override;

  void setListener(ChannelAccountListener* listener) override { listener_ = listener; }
  void init(const std::string& productKey, const std::string& productCode) override;
  void login() override;
  void logout() override;
  void pay(const ChannelRole& role, const ChannelOrder& order) override;
  void updateRole(const ChannelRole& role, bool created) override;
  std::string currentUserId() override { return userId_; }
  int channelType() override { return 0; }
  int supportedOrientations() override;
  void forward(const std::string& call, const std::string& detail) override;

  // The amount as the cash desk reads it: two decimals.
  static std::string moneyText(float amount);

 private:
  void loginSucceeded(const std::string& loginTime, const std::string& userName, const std::string& sign,
                      const std::string& realNameStatus);
  void loginFailed(long long code, const std::string& message);
  void reportLogout();

  ChannelAccountListener* listener_ = nullptr;
  std::string userId_;
  // Blocks handed to the SDK outlive no adapter: they hold this weakly.
  std::shared_ptr<VelmarChannelAdapter*> alive_;
};

}  // namespace tolvik
