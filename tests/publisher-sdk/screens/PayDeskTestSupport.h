/*
 * Runs the cash desk against a fake pay server on loopback and records what comes back to the
 * caller's blocks. SetUp points the settings at that server, `open` builds the desk with blocks
 * that append to `calls`, and `choose` picks a pay way through the table's own selection handler.
 * Tests then read the price label, the last toast, the poll requests or `calls`.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakePayServer.h"
#include "LoginScreenTestSupport.h"
#include "publisher-sdk/pay/PayNibs.h"
#include "publisher-sdk/pay/VXPayNoticeView.h"
#include "publisher-sdk/pay/VXPayPlug.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "support/RecordingAlipayClient.h"

namespace vx::test {

// What reached the caller's blocks.
struct PayDeskCall {
  bool success;
  std::string message, code, money;
  bool operator==(const PayDeskCall& o) const {
    return success == o.success && message == o.message && code == o.code && money == o.money;
  }
};
inline std::ostream& operator<<(std::ostream& out, const PayDeskCall& c) {
  return out << (c.success ? "success(" : "failed(") << c.message << ", " << c.code << ", " << c.money << ")";
}

// The cash desk over the game, talking to the fake pay server on loopback.
class PayDeskTest : public LoginScreenTest {
 protected:
  void SetUp() override {
    LoginScreenTest::SetUp();
    // The extra settings start with a comma because they continue a list of JSON fields. The two
    // literals join into one string, so the comma that ends the first is needed too.
    useSettings(transportSettings(
        fake->origin(),
        R"(,"VELMAR_GAMEID":"g7","VELMAR_APPID":"a3","channel":"c9","refererHost":"pay.example",)"
        R"("webHosts":["127.0.0.1","wx.example"],"boxDownloadPath":"/cdcloud/welcome/box")"));
    pay = std::make_unique<FakePayServer>(*fake);
    registerPayNibs(kit::UiHost::get().builders());
    Host::get().setAlipayClient(alipay);
    ShareVale::sharedInstance().setUserName(std::string("player1"));
  }
  void TearDown() override {
    if (desk) desk->pause();
    desk.reset();
    VXPayPlug::distroyInstance();
    // The order context is shared across tests, so a blank one is assigned to keep one test's
    // order from reaching the next.
    VXPayOrderContext::shared() = VXPayOrderContext();
    pay.reset();
    LoginScreenTest::TearDown();
  }

  // Opens the desk for `money` and waits for the pay ways (and the first choice).
  std::shared_ptr<VXPayVC> open(const std::string& money, bool waitForChoice = true) {
    desk = VXPayVC::loadToPayVCWithroleid(
        "r1", "s1", money, "ext", "宝石", "60颗宝石",
        [this](const std::string& m, const std::string& money) { calls.push_back({true, m, "", money}); },
        [this](const std::string& m, const std::string& code, const std::string& money) {
          calls.push_back({false, m, code, money});
        });
    // selectedIndex stays negative until a row is chosen. A null desk skips the wait and is
    // returned as it is, so the caller must check it.
    if (desk && waitForChoice) {
      EXPECT_TRUE(pumpUntil([this] { return desk->selectedIndex >= 0; }));
    }
    return desk;
  }
  // Chooses the row of the style.
  void choose(int style) {
    // Rows are matched on their "z" value, not their position. If none matches, nothing is
    // selected and the assertion below fails unless that style was already chosen; it ends this
    // helper only, not the calling test.
    for (std::size_t i = 0; i < desk->dataSource.size(); ++i)
      if (desk->dataSource.at(i).find("z")->asInt() == style) desk->tableViewDidSelectRow(static_cast<int>(i));
    ASSERT_EQ(desk->payStyle, static_cast<std::uint64_t>(style));
  }
  std::string price() const { return desk->realMoneyL->text(); }
  std::string deskToast() { return lastToast(desk->view()); }
  std::vector<FakeRequest> polls() const { return requestsOn("Pay/getUserSuccess"); }

  std::unique_ptr<FakePayServer> pay;
  std::shared_ptr<RecordingAlipayClient> alipay = std::make_shared<RecordingAlipayClient>();
  std::shared_ptr<VXPayVC> desk;
  std::vector<PayDeskCall> calls;
};

}  // namespace vx::test
