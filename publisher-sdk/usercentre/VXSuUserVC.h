#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace vx::kit

namespace vx {

class VXLoginRzView;
class VXLoginWebView;
class VXSuBangView;
class VXSuForgetView;
class VXSuJieView;

// The user centre's first tab: the account, balances, coupons, unread
// messages, phone and real-name states, the switches and the version. It opens
// the other user-centre pages, shows the account forms over one shared cover,
// logs out through the tab bar and closes the user centre.
class VXSuUserVC : public kit::ViewController {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXSuUserVC";
  // The title badge's leading distance with and without the VIP badge.
  static constexpr double kPayPicLeftWithVip = 60;
  static constexpr double kPayPicLeftAlone = 5;

  // The scene: its views and the actions they send.
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void _initUI();
  // Lays the cards out once, the first time the page is on screen.
  void viewDidLayoutSubviews();
  void loadData();
  void setUpUI();
  bool isBang() const { return isBang_; }
  void setIsBang(bool on);
  bool isRz() const { return isRz_; }
  void setIsRz(bool on);

  // Actions.
  void goToWebVc();
  void goToOtherVC(kit::Button& button);
  void goToPtbVc();
  void goToBillVc();
  void goToStarsVc();
  void goToCouponVc();
  void goToSubNameVC();
  void showBangView();
  void goToRz();
  void showForgetView();
  void doCopy();
  void doAutoLoginBtnClick(kit::Button& button);
  void doShowOrHideSuspenBtn(kit::Button& button);
  void doShowAlterWarnUser();
  void doLogout();
  void goBack();
  void goToDetailWebVc();

  // The overlays, each made on first use and kept.
  const std::shared_ptr<kit::View>& coverView();
  // Where the cover goes: the user centre's whole screen, its tab bar included.
  kit::View& coverHost();
  const std::shared_ptr<VXLoginRzView>& rzView();
  const std::shared_ptr<VXSuForgetView>& forgetView();
  const std::shared_ptr<VXSuBangView>& bangView();
  const std::shared_ptr<VXSuJieView>& jieView();
  const std::shared_ptr<VXLoginWebView>& webView();

  // Outlets.
  std::shared_ptr<kit::ScrollView> scrollView;
  std::shared_ptr<kit::ImageView> onePic;
  std::shared_ptr<kit::ImageView> twoPic;
  std::shared_ptr<kit::View> userView;
  std::shared_ptr<kit::ImageView> iconView;
  std::shared_ptr<kit::Label> nickL;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> xiaohao_nickL;
  std::shared_ptr<kit::ImageView> vipPic;
  std::shared_ptr<kit::ImageView> payPic;
  double payPicLeft = kPayPicLeftWithVip;
  std::shared_ptr<kit::Label> ptbL;
  std::shared_ptr<kit::Label> djqL;
  std::shared_ptr<kit::Label> xinL;
  std::shared_ptr<kit::View> couponView;
  std::shared_ptr<kit::Label> couponMoneyL;
  std::shared_ptr<kit::Label> couponNumL;
  std::shared_ptr<kit::View> btnsView;
  std::shared_ptr<kit::Label> msgNumL;
  std::shared_ptr<kit::View> infoView;
  std::shared_ptr<kit::Label> mobileTitleL;
  std::shared_ptr<kit::Label> mobileL;
  std::shared_ptr<kit::Label> rzL;
  std::shared_ptr<kit::View> setView;
  std::shared_ptr<kit::Button> autoLoginBtn;
  std::shared_ptr<kit::Button> suspendStatusBtn;
  std::shared_ptr<kit::Label> versionL;

  // The data object of the last good reply.
  JsonValue dic = JsonValue::object();
  bool isLayout = false;
  bool isFirst = false;
  // Set by the tab bar: logs the player out and closes the user centre.
  std::function<void()> logoutBlock;

 private:
  // The smart customer-service page; nothing (and a log line) without its settings.
  static std::optional<std::string> chatPageUrl();
  // Pushes onto the page's own navigation controller.
  void pushPage(const std::shared_ptr<kit::ViewController>& page);
  // Puts `form` on the cover and the cover over everything.
  void showOnCover(const std::shared_ptr<kit::View>& form);
  void addAction(kit::Button& button, void (VXSuUserVC::*action)());

  bool isBang_ = false;
  bool isRz_ = false;
  std::shared_ptr<kit::View> coverView_;
  std::shared_ptr<VXLoginRzView> rzView_;
  std::shared_ptr<VXSuForgetView> forgetView_;
  std::shared_ptr<VXSuBangView> bangView_;
  std::shared_ptr<VXSuJieView> jieView_;
  std::shared_ptr<VXLoginWebView> webView_;
};

}  // namespace vx
