#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/PublisherFakeServer.h"

namespace vx::test {

// The account paths of the publisher's server on the fake: accounts with
// passwords, SMS codes sent to phones, login tokens, a notice and the
// online-time status. Scripted replies on the fake still come first.
class FakeAccountServer {
 public:
  static constexpr const char* kBoxUrl = "http://box.example/home";
  static constexpr const char* kSmsCode = "6061";

  // Installs the routes on `fake` (after its reset).
  explicit FakeAccountServer(PublisherFakeServer& fake);

  void addAccount(const std::string& name, const std::string& password);
  // As if the SMS code had been sent to `phone`.
  void addSmsCode(const std::string& phone, const std::string& code);
  // Logins of the account answer as real-named ("isck" and "nrz" 1).
  void setRealNamed(const std::string& account);
  void addToken(const std::string& token, const std::string& account);
  // The status "login/setTime" answers with.
  void setOnlineStatus(int status);
  // A sub-account of `account`; "Index/adddllog" accepts or refuses its login.
  // Returns its user name.
  std::string addSubAccount(const std::string& account, const std::string& nickname, bool accepted = true,
                            bool lastUsed = false);
  // The role a sub-account plays, as the user centre lists it.
  void setSubAccountRole(const std::string& username, const std::string& role, const std::string& zone,
                         const std::string& level);
  // The user centre's sub-account management over the same sub-accounts:
  // "Sdkhome/myxiaohao" lists an account's with their roles, "Sdkhome/editxiaohao"
  // renames one; both want the bearer token.
  void serveSubAccountManagement(PublisherFakeServer& fake, const std::string& bearer);
  // The name "login/oneRegister" proposes (empty: status 0).
  void setProposedName(const std::string& name);
  std::string password(const std::string& account) const;
  // Every login that hands out a token hands out this one (the user-centre
  // fakes check a fixed token); empty: numbered tokens.
  void issueFixedToken(const std::string& token);
  // Login and register replies carry no "c" at all (by default an empty one).
  void leaveOutPasswordField();
  // The real-name fields of the login replies: "rz" 1 asks for the step, "frz"
  // makes it mandatory.
  void setRealNameStep(bool asked, bool mandatory);

 private:
  struct State {
    std::mutex mutex;
    std::map<std::string, std::string> passwords;
    std::map<std::string, std::string> smsCodes;  // phone -> code sent
    std::map<std::string, std::string> tokens;    // token -> account
    std::set<std::string> realNamed;
    int tokenSerial = 0;
    int onlineStatus = 1;
    struct Sub {
      std::string nickname{}, username{};
      bool accepted = true;
      bool lastUsed = false;
      std::string role{}, zone{}, level{};
    };
    std::map<std::string, std::vector<Sub>> subs;  // account -> its sub-accounts
    int subSerial = 0;
    std::string proposedName = "vx_auto_1001";
    std::string fixedToken;
    int rz = 0;
    std::string frz = "1";
    bool echoEmptyPassword = true;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vx::test
