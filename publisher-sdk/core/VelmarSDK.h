/*
 * Declares a facade of static methods over the SDK's singletons: plain strings and blocks go in,
 * texts and number codes come back. didFinishLaunching() must precede the first login, because the
 * login screens are built from what it registers. The class holds constants but no data, so
 * nothing has to be created or released.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vx {

// The one entry the channel adapter calls. Everything runs on the main thread
// and returns at once; outcomes arrive later through the blocks.
class VelmarSDK {
 public:
  using LoginSuccess = std::function<void(const std::string& loginTime, const std::string& userName,
                                          const std::string& sign, const std::string& realNameStatus)>;
  using LoginFailed = std::function<void(std::int64_t code, const std::string& message)>;
  using PaySuccess = std::function<void(const std::string& message, const std::string& money)>;
  using PayFailed = std::function<void(const std::string& message, std::int64_t code, const std::string& money)>;
  using RoleBlock = std::function<void(std::int64_t result)>;

  // The first two tell how the role request ended. kRoleFieldEmpty means that no request was sent
  // because a required field was empty.
  static constexpr std::int64_t kRoleReported = 1;
  static constexpr std::int64_t kRoleFailed = 0;
  static constexpr std::int64_t kRoleFieldEmpty = 2;
  // Reaches LoginFailed when the update gate refuses a login. Other codes there are read from
  // text, and 0 may also mean that the text held no number.
  static constexpr std::int64_t kUpdateRequiredCode = -10;
  // These are bit masks: portrait 2 and landscape 24 share no bit, so both together are 2 | 24 =
  // 26.
  static constexpr std::uint64_t kOrientationPortrait = 2;
  static constexpr std::uint64_t kOrientationLandscape = 24;
  static constexpr std::uint64_t kOrientationAll = 26;

  static void didFinishLaunching();
  static void loadLoginViewResultSuccess(LoginSuccess success, LoginFailed failed);
  static void LoginOut();
  static void SetUserInfoDataWithRoleId(const std::string& roleId, const std::string& roleName,
                                        const std::string& roleLevel, const std::string& zoneId,
                                        const std::string& zoneName, const std::string& attach, RoleBlock block);
  static void loadToPayVCWithroleid(const std::string& roleid, const std::string& money, const std::string& serverid,
                                    const std::string& productName, const std::string& productDesc,
                                    const std::string& attach, PaySuccess success, PayFailed faild);
  // The three URL callbacks; only the URL is read.
  static void handleOpenURL(const std::string& url);
  // Both forward at once and nothing here remembers a URL, so the same URL passed through two
  // callbacks is handled twice.
  static void openURLSourceApplication(const std::string& url) { handleOpenURL(url); }
  static void openURLOptions(const std::string& url) { handleOpenURL(url); }
  static std::uint64_t supportedInterfaceOrientationsForWindow();
};

}  // namespace vx
