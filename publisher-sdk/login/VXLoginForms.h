#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class Button;
class CountdownButton;
class TextField;
}  // namespace vx::kit

namespace vx {

class VXSuForgetView;

// What the three login forms share: two fields, the agreement tick box and
// links, the keyboard moving from the first field to the second, and the login
// action that runs the form's checks before it hands both texts on.
class VXLoginFormView : public kit::View {
 public:
  using LoginBlock = std::function<void(const std::string& first, const std::string& second)>;
  using ProtocolBlock = std::function<void(const std::string& url, const std::string& title)>;
  // The agreement link standing for the user agreement; any other tag is the privacy policy.
  static constexpr int kUserAgreementTag = 10;

  using kit::View::View;

  // Called once the nib has built the form.
  virtual void awakeFromNib() {}

  void doProtocalBtnClick(kit::Button& button);
  void goToWebVc(kit::Button& button);
  bool textFieldShouldReturn(kit::TextField& field);
  void touchesBegan(const kit::Touch& touch) override;
  // The form's checks: the first that fails toasts its message.
  virtual bool isOK() = 0;

  std::shared_ptr<kit::Button> protocolBtn;
  LoginBlock loginBlock;
  ProtocolBlock protocolBlock;

 protected:
  // The nib's common part: the two fields, the tick box (selected) and the two links.
  void buildForm(const std::string& firstId, const std::string& firstHint, const std::string& secondId,
                 const std::string& secondHint, bool secondSecure);
  // The login action of each form.
  void submit();
  bool fail(const char* message);
  bool accepted() const;

  std::shared_ptr<kit::TextField> first_;
  std::shared_ptr<kit::TextField> second_;
};

// Phone number and SMS code.
class VXPhoneLoginView : public VXLoginFormView {
 public:
  static constexpr const char* kNib = "VXPhoneLoginView";
  static std::shared_ptr<VXPhoneLoginView> fromNib();

  bool isOK() override;
  void getCode(kit::Button& button);
  void loginBtnClick(kit::Button& button) { submit(); }

  std::shared_ptr<kit::TextField> phoneF;
  std::shared_ptr<kit::TextField> codeF;
  std::shared_ptr<kit::CountdownButton> codeBtn;
};

// Account name and password, with the password-reset form one tap away.
class VXPwdLoginView : public VXLoginFormView {
 public:
  static constexpr const char* kNib = "VXPwdLoginView";
  static std::shared_ptr<VXPwdLoginView> fromNib();

  void awakeFromNib() override;
  bool isOK() override;
  void loginBtnClick(kit::Button& button) { submit(); }
  // Puts the reset form (made on first use) on top of `loginView`.
  void forgetPwd();

  std::shared_ptr<kit::TextField> nameF;
  std::shared_ptr<kit::TextField> pwdF;
  std::shared_ptr<VXSuForgetView> forgetView;
  std::weak_ptr<kit::View> loginView;
};

// The one-tap account: the server proposes a name, the player adds a password.
// The password lives in the field only.
class VXRandomLoginView : public VXLoginFormView {
 public:
  static constexpr const char* kNib = "VXRandomLoginView";
  static std::shared_ptr<VXRandomLoginView> fromNib();

  // Asks the server for a proposed name.
  void awakeFromNib() override;
  bool isOK() override;
  void doLoginBtnClick(kit::Button& button) { submit(); }
  void showOrHidePwd(kit::Button& button);

  std::shared_ptr<kit::TextField> nameF;
  std::shared_ptr<kit::TextField> pwdF;
};

// One button handing the login to the box app, or opening its download page.
class VXQuickLoginView : public kit::View {
 public:
  static constexpr const char* kNib = "VXQuickLoginView";
  static std::shared_ptr<VXQuickLoginView> fromNib();

  using kit::View::View;
  void doBtnClick();
};

}  // namespace vx
