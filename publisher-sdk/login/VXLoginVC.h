#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/ui/VXBaseVC.h"

namespace vx {

namespace kit {
class Button;
class ScrollView;
class Window;
}  // namespace kit

struct LoginResult;
class VXLoginRzView;
class VXLoginWebView;
class VXPhoneLoginView;
class VXPwdLoginView;
class VXRandomLoginView;
class VXSubView;
struct VXSubViewModel;

// The login screen: a panel in a window of its own above the game, three paged
// login forms, then the real-name step, the notice and the sub-account choice.
class VXLoginVC : public VXBaseVC {
 public:
  using SuccessBlockType = std::function<void(const std::string& loginTime, const std::string& userName,
                                              const std::string& sign, const std::string& realNameStatus)>;
  using FailedBlockType = std::function<void(const std::string& message, const std::string& code)>;

  static constexpr const char* kStoryboard = "VXUserShow";
  static constexpr const char* kScene = "VXLoginVC";
  static constexpr double kPanelOffset = 600;
  static constexpr double kPanelHeight = 310;
  static constexpr double kFollowUpDelay = 1;
  static constexpr int kFirstTabTag = 10;

  // Opens the screen; null when no UI host or scene is there.
  static std::shared_ptr<VXLoginVC> loadAlterLoginVCResultSuccess(SuccessBlockType success, FailedBlockType failed);

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  // Shows the bar again, so a pushed agreement page has its title and back button.
  void viewWillDisappear(bool animated) override;
  void viewDidAppear(bool animated) override;
  bool shouldAutorotate() const override { return false; }

  // Where the panel rests: in the middle of the screen.
  kit::Point panelHome();

  void doTypeBtnClick(kit::Button& button);
  void scrollViewDidEndDecelerating();

  void phoneLoginWithNumber(const std::string& number, const std::string& code);
  void pwdLoginWithName(const std::string& name, const std::string& pwd);
  void doRegisterWithName(const std::string& name, const std::string& pwd);
  // Auto-login with the stored login token; nothing without one.
  void tokenLogin();

  void goToProtocalVcWithName(const std::string& name, const std::string& url);
  void goToDetailWebVc();

  void initGameView();
  void ShowOrHideNotice();
  void goToSuNameVC();
  void callBackLoginWithModel(const VXSubViewModel& model);
  void loginSuccessLogintime(const std::string& time, const std::string& userName, const std::string& sign);
  void goBackToPreviousWindow();
  void loginFailedMessage(const std::string& message, const std::string& code);

  std::shared_ptr<kit::View> loginView;
  std::shared_ptr<kit::View> btnsView;
  std::shared_ptr<kit::Button> oneBtn;
  std::shared_ptr<kit::View> indicator;
  std::shared_ptr<kit::ScrollView> scrollView;
  kit::Button* nowBtn = nullptr;

  std::shared_ptr<VXPhoneLoginView> phoneView;
  std::shared_ptr<VXPwdLoginView> pwdView;
  std::shared_ptr<VXRandomLoginView> randomView;
  std::shared_ptr<VXLoginRzView> rzView;
  std::shared_ptr<VXSubView> subNameView;
  std::shared_ptr<VXLoginWebView> webView;

  std::shared_ptr<LoginResult> loginData;
  SuccessBlockType SuccessBlock;
  FailedBlockType FailedBlock;
  std::shared_ptr<kit::Window> keyWindow;

 private:
  std::weak_ptr<VXLoginVC> weakSelf();
  void initScrollView();
  void accepted(const LoginResult& result);
  void rejected(const std::string& message, const std::string& code);
  void registered(const std::string& name, const std::string& pwd);
  kit::Button* tabButton(int tag) const;
};

}  // namespace vx
