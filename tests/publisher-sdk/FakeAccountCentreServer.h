#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/PublisherFakeServer.h"

namespace vx::test {

// The user centre's paths on the fake: a bound phone, sub-accounts with their
// roles, messages with read flags, ledger records per path and "screen", and
// games open for reservation. Every path wants the bearer token; scripted
// replies on the fake still come first.
class FakeAccountCentreServer {
 public:
  static constexpr const char* kToken = "uc-token-1";
  static constexpr const char* kSmsCode = "6061";
  static constexpr int kMessagesPerPage = 10;
  static constexpr int kLedgerRowsPerPage = 20;

  // Installs the routes on `fake` (after its reset; replaces the account
  // server's add route). Without `subAccounts` the sub-account paths are left
  // to another server.
  explicit FakeAccountCentreServer(PublisherFakeServer& fake, bool subAccounts = true);

  struct Sub {
    std::string nickname, username, rolename, zonename, rolelevel, lasttime;
  };
  struct Message {
    int id;
    std::string title, url;
    bool read = false;
    bool refuseRead = false;  // "Mynews/news" answers "a" 0
  };
  void addSub(Sub sub);
  std::vector<Sub> subs() const;
  void addMessage(Message message);
  bool isRead(int id) const;
  // `count` records of "money" `money` on the path for the "screen" value.
  void addLedger(const std::string& path, int screen, int count, int money = 100);
  // A reservation game record, as the server lists it.
  void addGame(JsonValue record, bool mine = false);
  std::string boundPhone() const;
  void setBoundPhone(const std::string& phone);
  // The account as the mine page's "sdkhomexiao/index" shows it; the bound
  // phone and the unread count come from the state above.
  struct Home {
    std::string nicename = "nick", userLogin = "player1", avatar, vippic, paypic;
    std::string money = "12", djq = "3", starcoin = "7", couponMoney = "30", couponCount = "2";
    bool realName = false;
    bool omitUnread = false;  // "weidu" left out
  };
  void setHome(Home home);
  // Fills in the figures of each mine-page reply from elsewhere (the balances
  // and coupons other servers hold), given the request.
  void setHomeFigures(std::function<void(Home&, const FakeRequest&)> fill);

 private:
  struct State {
    mutable std::mutex mutex;
    std::string boundPhone;
    std::vector<Sub> subs;
    int subSerial = 0;
    std::vector<Message> messages;
    std::map<std::pair<std::string, int>, std::vector<JsonValue>> ledger;
    std::vector<JsonValue> games, myGames;
    Home home;
    std::function<void(Home&, const FakeRequest&)> homeFigures;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vx::test
