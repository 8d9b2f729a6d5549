/*
 * Collects a phone number, an SMS code and a new password, and posts them to reset the password.
 * doCommit goes through isOK first, then sends the request; a reply whose "a" reads 1 closes the
 * view after a short delay, while other outcomes leave the form open with a message. Network
 * callbacks hold the view weakly, because the user can close it while a request is running.
 */
#include "publisher-sdk/login/VXSuForgetView.h"

#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/CountdownButton.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

constexpr double kForgetCloseDelay = 0.5;

// Returns false after showing the message, so that isOK can report and reject in a single return
// statement.
bool forgetViewFail(kit::View& view, const char* message) {
  ZQTMessage::showMessage(std::string(message), &view);
  return false;
}

}  // namespace

std::shared_ptr<VXSuForgetView> VXSuForgetView::fromNib() {
  auto view = std::make_shared<VXSuForgetView>(kit::Rect(0, 0, 300, 310));
  view->setBackgroundColor(kit::Color::white());
  // The view owns its fields and buttons, so their handlers capture a plain pointer instead of
  // adding a reference cycle.
  VXSuForgetView* self = view.get();
  loginNibLabel(*view, "titleL", kit::Rect(20, 10, 200, 30), "找回密码")->setFont(kit::Font::bold(17));
  view->numF = loginNibField(*view, "numF", kit::Rect(20, 50, 260, 40), "请输入手机号", false);
  view->codeF = loginNibField(*view, "codeF", kit::Rect(20, 100, 160, 40), "请输入验证码", false);
  view->pwdF = loginNibField(*view, "pwdF", kit::Rect(20, 150, 225, 40), "请输入新密码", true);
  view->numF->setKeyboardType(kit::KeyboardType::kPhonePad);
  view->codeF->setKeyboardType(kit::KeyboardType::kNumberPad);
  for (kit::TextField* field : {view->numF.get(), view->codeF.get(), view->pwdF.get()}) {
    field->delegate.shouldReturn = [self](kit::TextField& f) { return self->textFieldShouldReturn(f); };
  }
  view->codeBtn = loginNibCodeButton(*view, "doSendCode:", kit::Rect(190, 100, 90, 40),
                                     [self](kit::Button& b) { self->doSendCode(b); });
  loginNibPicture(*loginNibButton(*view, "showPwdOrHide:", kit::Rect(255, 160, 20, 20), "",
                                  [self](kit::Button& b) { self->showPwdOrHide(b); }),
                  "vx_login_eye0.png", "vx_login_eye1.png");
  loginNibFill(*loginNibButton(*view, "doCommit", kit::Rect(20, 210, 260, 44), "确认修改", [self](kit::Button&) {
    self->doCommit();
  }));
  loginNibCloseButton(*view, "doClose", kit::Rect(260, 10, 30, 30), [self](kit::Button&) { self->doClose(); });
  return view;
}

void VXSuForgetView::doSendCode(kit::Button&) { requestSmsCode(*this, *codeBtn, numF->text(), "5"); }

// Checks run in a fixed order and stop at the first failure, so one message is shown at a time.
// With a short phone number and an empty code, only the phone message appears.
bool VXSuForgetView::isOK() {
  // Length is the sole test here: 11 UTF-16 units of whatever kind pass.
  if (kit::utf16Length(numF->text()) != 11) return forgetViewFail(*this, "请输入正确的手机号");
  if (kit::utf16Length(pwdF->text()) < 6) return forgetViewFail(*this, "密码不少于6位");
  if (codeF->text().empty()) return forgetViewFail(*this, "请输入验证码");
  return true;
}

void VXSuForgetView::doCommit() {
  if (!isOK()) return;
  JsonValue params = JsonValue::object();
  params.set("phone", JsonValue(numF->text()));
  params.set("yzm", JsonValue(codeF->text()));
  params.set("password", JsonValue(pwdF->text()));
  std::weak_ptr<kit::View> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kSdkhomeForgetpassword, params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuForgetView>(weak.lock());
        if (!self) return;
        const JsonValue empty = JsonValue::object();
        // An absent reply is read as an empty object, so the readings below need no separate
        // branch.
        const JsonValue& r = reply ? *reply : empty;
        // Shown for success and refusal alike; the check after it only decides whether the view
        // closes.
        ZQTMessage::showMessage(textReading(replyValue(r, "b")), self.get());
        if (integerReading(replyValue(r, "a")) != 1) return;
        // The weak pointer is captured again, not the locked one, so the pending task does not
        // keep a view alive that was closed during the delay.
        Host::get().mainQueue().postAfter(kForgetCloseDelay, [weak] {
          if (auto later = std::static_pointer_cast<VXSuForgetView>(weak.lock())) later->doClose();
        });
      },
      [weak](const NetError&) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(std::string("服务器错误"), self.get());
      });
}

void VXSuForgetView::showPwdOrHide(kit::Button& button) {
  button.setSelected(!button.isSelected());
  // Selected means the password is readable, hence the inverted value.
  pwdF->setSecureTextEntry(!button.isSelected());
}

void VXSuForgetView::doClose() {
  for (kit::TextField* field : {numF.get(), codeF.get(), pwdF.get()}) field->setText("");
  // Held: leaving the tree may drop the last owner.
  std::shared_ptr<kit::View> keep = shared_from_this();
  // The cover is this view's direct parent, so removing it takes this view off the screen as well.
  if (isShowCover_) {
    if (kit::View* cover = superview()) cover->removeFromSuperview();
  }
  removeFromSuperview();
}

bool VXSuForgetView::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  // The return key leads from phone number to password to code; on the code field it just drops
  // the keyboard.
  if (&field == numF.get()) pwdF->becomeFirstResponder();
  else if (&field == pwdF.get()) codeF->becomeFirstResponder();
  return true;
}

void VXSuForgetView::touchesBegan(const kit::Touch&) { endEditing(true); }

}  // namespace vx
