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

// Binds a phone number to the account: number, SMS code (type 4), commit.
// Neither the number nor the code is ever written to a log.
class VXSuBangView : public kit::View {
 public:
  static constexpr const char* kNib = "VXSuBangView";
  static std::shared_ptr<VXSuBangView> fromNib();

  using kit::View::View;

  void doSendCode(kit::Button& button);
  void doCommit();
  // Empties the fields and leaves with its cover.
  void doClose();
  bool isOK();
  bool textFieldShouldReturn(kit::TextField& field);
  void touchesBegan(const kit::Touch& touch) override;

  std::shared_ptr<kit::TextField> numF;
  std::shared_ptr<kit::TextField> codeF;
  std::shared_ptr<kit::CountdownButton> codeBtn;
  // Called with the masked number ("138****1234") after a binding.
  std::function<void(const std::string&)> backBlock;
};

// Unbinds the bound phone: an SMS code asked for the account (type 7), commit.
class VXSuJieView : public kit::View {
 public:
  static constexpr const char* kNib = "VXSuJieView";
  static std::shared_ptr<VXSuJieView> fromNib();

  using kit::View::View;

  void doGetCode(kit::Button& button);
  void doCommit();
  void doClose();
  bool textFieldShouldReturn(kit::TextField& field);
  void touchesBegan(const kit::Touch& touch) override;

  std::shared_ptr<kit::TextField> codeF;
  std::shared_ptr<kit::CountdownButton> codeBtn;
  std::function<void()> backBlock;
};

// "138****1234" for "13812341234": the first three characters, four stars and
// everything from the eighth character on.
std::string maskedPhoneNumber(const std::string& number);

}  // namespace vx
