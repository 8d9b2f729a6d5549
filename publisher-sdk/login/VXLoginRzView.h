#pragma once

#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/View.h"

namespace vx::kit {
class Button;
class TextField;
}  // namespace vx::kit

namespace vx {

struct LoginResult;
struct rzResult;

// The message for a real-name form with a field left empty; null when both are filled.
const char* realNameFormMissing(const std::string& name, const std::string& idNumber);
// Keeps an accepted real-name submission: the session's status and, when there is
// one, the login reply's real-name fields.
void keepRealNameResult(const rzResult& result, LoginResult* loginData);

// The real-name form: legal name and ID-card number for the anti-addiction
// rules. The number is personal data: it goes to the server and nowhere else.
class VXLoginRzView : public kit::View {
 public:
  static constexpr const char* kNib = "VXLoginRzView";
  // Leading distance of the submit button: in the close button's place when
  // the step is mandatory, beside it otherwise.
  static constexpr double kSubmitLeadingAlone = 15;
  static constexpr double kSubmitLeadingBeside = 157.5;
  static std::shared_ptr<VXLoginRzView> fromNib();

  using kit::View::View;

  // Keeps the login reply (shared with the login screen, which reads the new
  // status after a submission) and lays the buttons out.
  void setLoginData(std::shared_ptr<LoginResult> data);
  const std::shared_ptr<LoginResult>& loginData() const { return loginData_; }
  double rzBtnLeft() const { return rzBtnLeft_; }

  bool isOK();
  void doCommit();
  void doClose();
  void showDetail();
  void doReceive();
  bool textFieldShouldReturn(kit::TextField& field);
  void touchesBegan(const kit::Touch& touch) override;

  std::shared_ptr<kit::TextField> nameF;
  std::shared_ptr<kit::TextField> codeF;
  std::shared_ptr<kit::Button> closeBtn;
  std::shared_ptr<kit::Button> rzBtn;
  std::function<void()> rzBlock;
  std::function<void()> goToDetail;
  bool isShowCover = false;

 private:
  void setRzBtnLeft(double constant);
  void leave();

  std::shared_ptr<LoginResult> loginData_;
  double rzBtnLeft_ = kSubmitLeadingBeside;
};

}  // namespace vx
