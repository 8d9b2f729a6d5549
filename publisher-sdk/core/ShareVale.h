#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vx {

// The one store of the SDK's configuration and of the logged-in player's state.
// Login values that survive a restart pass straight through to the user defaults
// ("VX_" keys, read at each call); the login token goes to the keychain; the
// password and the choices of the current run live in memory only.
class ShareVale {
 public:
  using Text = std::optional<std::string>;

  static ShareVale& sharedInstance();
  // Drops the instance; the next sharedInstance() starts from fresh in-memory values.
  static void distroyInstance();

  // The "VELMAR_" values of the settings that are present; absent when none are.
  std::optional<std::map<std::string, std::string>> getVXPlist() const;

  // Persisted in the user defaults.
  std::uint32_t loginStyle() const;
  void setLoginStyle(std::uint32_t style);
  Text userName() const;
  void setUserName(Text value);
  Text noticeId() const;
  void setNoticeId(Text value);
  Text ptbValue() const;
  void setPtbValue(Text value);
  Text subUserName() const;
  void setSubUserName(Text value);
  Text isRz() const;
  void setIsRz(Text value);
  Text sid() const;
  void setSid(Text value);
  std::int64_t suHomeCount() const;
  void setSuHomeCount(std::int64_t value);
  std::int64_t suGiftCount() const;
  void setSuGiftCount(std::int64_t value);
  std::int64_t suCouponCount() const;
  void setSuCouponCount(std::int64_t value);
  bool isNotAutoLogin() const;
  void setIsNotAutoLogin(bool value);
  // A credential: kept in the keychain under "VX_loginToken".
  Text loginToken() const;
  void setLoginToken(Text value);

  // Filled on first read from the settings and cached; absent results are looked up again.
  Text appID();
  Text gameID();
  Text chanelid();
  Text phoneType();
  Text version();
  Text appKey();
  Text idfaStr();
  void setAppID(Text v) { appID_ = std::move(v); }
  void setGameID(Text v) { gameID_ = std::move(v); }
  void setChanelid(Text v) { chanelid_ = std::move(v); }
  void setPhoneType(Text v) { phoneType_ = std::move(v); }
  void setVersion(Text v) { version_ = std::move(v); }
  void setAppKey(Text v) { appKey_ = std::move(v); }
  void setIdfaStr(Text v) { idfaStr_ = std::move(v); }

  // Memory only, for this run. The password is never written anywhere.
  Text passWord;
  Text userID;
  Text productName;
  Text productDesc;
  Text iosWapBoxUrl;
  std::optional<std::int64_t> xiaohao_id;
  Text xiaohao_nickName;
  bool isHideSuspend = false;

 private:
  Text computeChannel() const;

  Text appID_;
  Text gameID_;
  Text chanelid_;
  Text phoneType_;
  Text version_;
  Text appKey_;
  Text idfaStr_;
};

}  // namespace vx
