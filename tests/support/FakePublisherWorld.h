#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/FakeAccountCentreServer.h"
#include "publisher-sdk/FakeAccountServer.h"
#include "publisher-sdk/FakeCommentServer.h"
#include "publisher-sdk/FakePayServer.h"
#include "publisher-sdk/FakeUserCentreServer.h"
#include "support/PublisherFakeServer.h"

namespace vx::test {

// One publisher behind every path the SDK calls: the account, pay, coupon and
// gift, account-centre and comment route sets of the screen tests installed together on one fake,
// sharing one player. Logins that hand out a token hand out `kToken`, the one
// every user-centre route checks, so a session flows from the login screen into
// the centre. Replies leave passwords out. Every screen tells the same story:
// the sub-accounts the login chooser lists and adds are the ones the user
// centre manages, the balances the cash desk shows are the ones the mine page
// shows and payments take from, and the mine page's coupon card counts the
// coupons the sub-account holds.
class FakePublisherWorld {
 public:
  static constexpr const char* kToken = FakeAccountCentreServer::kToken;
  static constexpr const char* kPhone = "13800138000";
  static constexpr const char* kAccount = "hank01";
  static constexpr const char* kPassword = "pw123456";

  // Resets `fake` and installs the routes; a phone account and a password
  // account exist, each with one accepted sub-account.
  explicit FakePublisherWorld(PublisherFakeServer& fake);

  FakeAccountServer& accounts() { return *accounts_; }
  FakePayServer& pay() { return *pay_; }
  FakeUserCentreServer& coupons() { return *coupons_; }
  FakeAccountCentreServer& centre() { return *centre_; }
  FakeCommentServer& comments() { return *comments_; }

  // Something on every page of the user centre, for a player to look at:
  // roles for the sub-accounts, messages, ledger records, activities, server
  // openings, welfare, gift packs, guides, a game open for reservation and a
  // commented thread.
  void furnish();

  // The cash desk's platform-coin row as it shows the balance held.
  std::string coinBalanceText() const;

  // The settings reply of "Service/getkefu": an update address or none.
  void setUpdateUrl(const std::string& url);
  // The notice "Sdkmsg/getmsg" serves; status 1 shows it at every login, else once per id.
  void setNotice(int id, int status = 0);

  // The cash desk's chooser lists the coupons the paying sub-account claimed in
  // the coupon centre (`coupons()`); balance payments naming one must have
  // taken its amount off. A paid order uses the coupon it named: the coupon
  // lists show it used, and no later order is priced with it.
  // The desk's discount without and with the subsidy (the pay-way reply's
  // "discount" and "b_discount"); balance payments are recomputed from them.
  static constexpr double kDiscount = 0.95;
  static constexpr double kSubsidyDiscount = 0.9;
  // The amount due the world computes for a balance payment's fields.
  std::int64_t amountDue(const FakeRequest& request) const;

  std::string phoneSub() const { return phoneSub_; }
  std::string accountSub() const { return accountSub_; }

  std::vector<FakeRequest> requests() const { return fake_.requests(); }
  std::vector<FakeRequest> requestsOn(const std::string& path) const;
  std::size_t count(const std::string& path) const { return requestsOn(path).size(); }

 private:
  PublisherFakeServer& fake_;
  std::unique_ptr<FakeAccountServer> accounts_;
  std::shared_ptr<FakePayServer> pay_;
  // Shared with the routes, which may outlive the world until the fake's next reset.
  std::shared_ptr<FakeUserCentreServer> coupons_;
  std::unique_ptr<FakeAccountCentreServer> centre_;
  std::unique_ptr<FakeCommentServer> comments_;
  std::string phoneSub_, accountSub_;
  static std::int64_t amountDueOf(const FakeUserCentreServer& coupons, const FakeRequest& request);
};

}  // namespace vx::test
