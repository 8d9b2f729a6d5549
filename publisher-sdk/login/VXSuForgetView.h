#pragma once

#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class Button;
class CountdownButton;
class TextField;
}  // namespace vx::kit

namespace vx {

// The password reset: phone number, SMS code and new password. None of the
// three fields is ever written to a log.
class VXSuForgetView : public kit::View {
 public:
  static constexpr const char* kNib = "VXSuForgetView";
  static std::shared_ptr<VXSuForgetView> fromNib();

  using kit::View::View;

  void doSendCode(kit::Button& button);
  void doCommit();
  void showPwdOrHide(kit::Button& button);
  // Empties the fields and leaves, with the owner's cover when there is one.
  void doClose();
  bool isOK();
  bool textFieldShouldReturn(kit::TextField& field);
  void touchesBegan(const kit::Touch& touch) override;

  bool isShowCover() const { return isShowCover_; }
  void setIsShowCover(bool on) { isShowCover_ = on; }

  std::shared_ptr<kit::TextField> numF;
  std::shared_ptr<kit::TextField> codeF;
  std::shared_ptr<kit::TextField> pwdF;
  std::shared_ptr<kit::CountdownButton> codeBtn;

 private:
  bool isShowCover_ = false;
};

}  // namespace vx
