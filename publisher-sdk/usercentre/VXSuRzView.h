#pragma once

#include <functional>
#include <memory>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class Button;
class TextField;
}  // namespace vx::kit

namespace vx {

struct LoginResult;

// The user centre's real-name form: name and identity-card number. The number
// goes to the server and nowhere else.
class VXSuRzView : public kit::View {
 public:
  static constexpr const char* kNib = "VXSuRzView";
  static std::shared_ptr<VXSuRzView> fromNib();

  using kit::View::View;

  // A form that completes a login cannot be closed by the player.
  void setLoginData(std::shared_ptr<LoginResult> data);
  const std::shared_ptr<LoginResult>& loginData() const { return loginData_; }

  bool isOK();
  void doCommit();
  // Without a cover the flow goes on unverified: `rzBlock` runs.
  void doClose();
  bool textFieldShouldReturn(kit::TextField& field);
  void touchesBegan(const kit::Touch& touch) override;

  std::shared_ptr<kit::TextField> nameF;
  std::shared_ptr<kit::TextField> codeF;
  std::shared_ptr<kit::Button> closeBtn;
  std::function<void()> rzBlock;
  bool isShowCover = false;

 private:
  void leave(bool verified);

  std::shared_ptr<LoginResult> loginData_;
};

}  // namespace vx
