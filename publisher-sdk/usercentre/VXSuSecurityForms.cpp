/*
 * Runs two small account forms, one that binds a phone number and one that unbinds it. In both,
 * one button asks for an SMS code, and the commit button checks the input and posts it with the
 * account and app values from `ShareVale`. A shared reply step then either hands success back to
 * the form, which calls its `backBlock` and closes, or shows a toast and leaves the form open for
 * another try. Callbacks hold the form weakly, so a reply that arrives after it is gone does
 * nothing.
 */
#include "publisher-sdk/usercentre/VXSuSecurityForms.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/kit/CountdownButton.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

// A value that is not set goes out as empty text, so its key is still present in the request.
JsonValue securityFormText(const ShareVale::Text& text) { return JsonValue(text.value_or("")); }

// The common reply step of both forms: "a" 1 runs `done`, anything else
// toasts "b"; a transport failure toasts "服务器错误". The form is held weakly.
template <typename Form>
void postSecurityForm(Form& form, const char* path, const JsonValue& params, std::function<void(Form&)> done) {
  std::weak_ptr<kit::View> weak = form.weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path, params,
      [weak, done](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<Form>(weak.lock());
        if (!self) return;
        // Must be declared before `r`, which may refer to it: a missing reply is read like an
        // object without keys instead of being dereferenced.
        const JsonValue empty = JsonValue::object();
        const JsonValue& r = reply ? *reply : empty;
        if (integerReading(replyValue(r, "a")) == 1) {
          // `self` is a strong reference for the length of this call, so the form survives even
          // though `done` closes it.
          done(*self);
          return;
        }
        ZQTMessage::showMessage(textReading(replyValue(r, "b")), self.get());
      },
      [weak](const NetError&) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(std::string("服务器错误"), self.get());
      });
}

// Leaves the cover the owner put the form on, then the form itself.
void closeSecurityForm(kit::View& form) {
  // Removing the cover may release the form, and the second removal below still needs it.
  std::shared_ptr<kit::View> keep = form.shared_from_this();
  // The parent has to be looked up before the form is removed, because afterwards there is no link
  // to it. Whatever view directly holds the form is taken as the cover.
  if (kit::View* cover = form.superview()) cover->removeFromSuperview();
  form.removeFromSuperview();
}

}  // namespace

std::string maskedPhoneNumber(const std::string& number) {
  // The tail starts at index 7, so 11 characters leave 11 - 7 = 4 of them. With 7 or fewer the
  // count is set to 0, which keeps the subtraction from going below zero.
  return kit::utf8Substring(number, 0, 3) + "****" +
         kit::utf8Substring(number, 7, kit::utf8Length(number) > 7 ? kit::utf8Length(number) - 7 : 0);
}

std::shared_ptr<VXSuBangView> VXSuBangView::fromNib() {
  auto view = std::make_shared<VXSuBangView>(kit::Rect(0, 0, 300, 250));
  view->setBackgroundColor(kit::Color::white());
  setLayerCornerRadius(*view, 8);
  // The handlers below capture this plain pointer: they are stored in controls the form holds, and
  // a shared pointer would keep the form alive through its own children.
  VXSuBangView* self = view.get();
  loginNibLabel(*view, "titleL", kit::Rect(20, 10, 200, 30), "绑定手机")->setFont(kit::Font::bold(17));
  view->numF = loginNibField(*view, "numF", kit::Rect(20, 60, 260, 40), "请输入手机号", false);
  view->codeF = loginNibField(*view, "codeF", kit::Rect(20, 110, 160, 40), "请输入验证码", false);
  view->numF->setKeyboardType(kit::KeyboardType::kPhonePad);
  view->codeF->setKeyboardType(kit::KeyboardType::kNumberPad);
  for (kit::TextField* field : {view->numF.get(), view->codeF.get()}) {
    field->delegate.shouldReturn = [self](kit::TextField& f) { return self->textFieldShouldReturn(f); };
  }
  view->codeBtn = loginNibCodeButton(*view, "doSendCode:", kit::Rect(190, 110, 90, 40),
                                     [self](kit::Button& b) { self->doSendCode(b); });
  loginNibFill(*loginNibButton(*view, "doCommit", kit::Rect(20, 175, 260, 44), "确认绑定", [self](kit::Button&) {
    self->doCommit();
  }));
  loginNibCloseButton(*view, "doClose", kit::Rect(260, 10, 30, 30), [self](kit::Button&) { self->doClose(); });
  return view;
}

void VXSuBangView::doSendCode(kit::Button&) { requestSmsCode(*this, *codeBtn, numF->text(), "4"); }

bool VXSuBangView::isOK() {
  const char* message = nullptr;
  // The length is counted in UTF-16 units. The number is checked before the code, so with both
  // fields empty the player is asked for the number first.
  if (kit::utf16Length(numF->text()) != 11) message = "请输入正确的手机号";
  else if (codeF->text().empty()) message = "请输入验证码";
  if (!message) return true;
  ZQTMessage::showMessage(std::string(message), this);
  return false;
}

void VXSuBangView::doCommit() {
  if (!isOK()) return;
  endEditing(true);
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("username", securityFormText(share.userName()));
  params.set("tel", JsonValue(numF->text()));
  params.set("newcode", JsonValue(codeF->text()));
  params.set("cpsId", securityFormText(share.chanelid()));
  params.set("appid", securityFormText(share.appID()));
  postSecurityForm<VXSuBangView>(*this, path::kSdkhomeBdtel, params, [](VXSuBangView& form) {
    // The masked text has to be made before `doClose()`, which empties `numF`.
    std::string masked = maskedPhoneNumber(form.numF->text());
    // Runs a copy, so the callback may replace or clear `backBlock` while it is running.
    if (auto block = form.backBlock) block(masked);
    form.doClose();
  });
}

void VXSuBangView::doClose() {
  // Emptied before the form leaves, so an owner that keeps the form and shows it again starts with
  // blank fields.
  numF->setText("");
  codeF->setText("");
  closeSecurityForm(*this);
}

bool VXSuBangView::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  // Return moves from the number to the code; in the code field it just ends editing.
  if (&field == numF.get()) codeF->becomeFirstResponder();
  return true;
}

void VXSuBangView::touchesBegan(const kit::Touch&) { endEditing(true); }

std::shared_ptr<VXSuJieView> VXSuJieView::fromNib() {
  auto view = std::make_shared<VXSuJieView>(kit::Rect(0, 0, 300, 200));
  view->setBackgroundColor(kit::Color::white());
  setLayerCornerRadius(*view, 8);
  VXSuJieView* self = view.get();
  loginNibLabel(*view, "titleL", kit::Rect(20, 10, 200, 30), "解绑手机")->setFont(kit::Font::bold(17));
  view->codeF = loginNibField(*view, "codeF", kit::Rect(20, 60, 160, 40), "请输入验证码", false);
  view->codeF->setKeyboardType(kit::KeyboardType::kNumberPad);
  view->codeF->delegate.shouldReturn = [self](kit::TextField& f) { return self->textFieldShouldReturn(f); };
  view->codeBtn = loginNibCodeButton(*view, "doGetCode:", kit::Rect(190, 60, 90, 40),
                                     [self](kit::Button& b) { self->doGetCode(b); });
  loginNibFill(*loginNibButton(*view, "doCommit", kit::Rect(20, 125, 260, 44), "确认解绑", [self](kit::Button&) {
    self->doCommit();
  }));
  loginNibCloseButton(*view, "doClose", kit::Rect(260, 10, 30, 30), [self](kit::Button&) { self->doClose(); });
  return view;
}

void VXSuJieView::doGetCode(kit::Button&) {
  // This form has no number field, so the account name goes along to say whose code is wanted.
  requestSmsCode(*this, *codeBtn, "", "7", ShareVale::sharedInstance().userName().value_or(""));
}

void VXSuJieView::doCommit() {
  // The code is the sole input here, and it is checked for presence alone; the server decides
  // whether it matches.
  if (codeF->text().empty()) {
    ZQTMessage::showMessage(std::string("请输入验证码"), this);
    return;
  }
  endEditing(true);
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("code", JsonValue(codeF->text()));
  params.set("username", securityFormText(share.userName()));
  params.set("cpsId", securityFormText(share.chanelid()));
  params.set("appid", securityFormText(share.appID()));
  postSecurityForm<VXSuJieView>(*this, path::kSdkhomeJiebang, params, [](VXSuJieView& form) {
    // Unlike the binding form, this callback gets no argument. It runs before the form closes.
    if (auto block = form.backBlock) block();
    form.doClose();
  });
}

void VXSuJieView::doClose() {
  codeF->setText("");
  closeSecurityForm(*this);
}

bool VXSuJieView::textFieldShouldReturn(kit::TextField& field) {
  // With a single field there is no next one to move to, so return just ends editing.
  field.resignFirstResponder();
  return true;
}

void VXSuJieView::touchesBegan(const kit::Touch&) { endEditing(true); }

}  // namespace vx
