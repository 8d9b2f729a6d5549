/*
 * Builds the login panel's forms for phone, password, one-tap registration and the box
 * application, and checks their input. The first three share VXLoginFormView: buildForm() lays out
 * two fields and the agreement row, and submit() asks the form's isOK() and hands both texts to
 * loginBlock. Each of their fromNib() functions finishes the controls first and calls
 * awakeFromNib() last. The box form has no fields; its button leaves through the URL opener.
 */
#include "publisher-sdk/login/VXLoginForms.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/login/VXSuForgetView.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/CountdownButton.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

const kit::Rect kLoginFormFrame(0, 0, 300, 270);

// Counts UTF-16 units: a letter, a digit or a common Chinese character is one, most emoji are two
// or more.
std::size_t loginFormLength(const kit::TextField& field) { return kit::utf16Length(field.text()); }

}  // namespace

void VXLoginFormView::buildForm(const std::string& firstId, const std::string& firstHint,
                                const std::string& secondId, const std::string& secondHint, bool secondSecure) {
  setFrame(kLoginFormFrame);
  first_ = loginNibField(*this, firstId, kit::Rect(20, 50, 260, 40), firstHint, false);
  second_ = loginNibField(*this, secondId, kit::Rect(20, 100, 260, 40), secondHint, secondSecure);
  // The handlers hold a raw pointer to the form. The form owns the fields, so a shared_ptr
  // captured here would keep both alive for good.
  for (kit::TextField* field : {first_.get(), second_.get()}) {
    field->delegate.shouldReturn = [this](kit::TextField& f) { return textFieldShouldReturn(f); };
  }
  protocolBtn = loginNibButton(*this, "protocolBtn", kit::Rect(20, 230, 20, 20), "",
                               [this](kit::Button& b) { doProtocalBtnClick(b); });
  loginNibPicture(*protocolBtn, "vx_login_protocol0.png", "vx_login_protocol1.png");
  // The box starts ticked, so accepted() holds until the user taps it off.
  protocolBtn->setSelected(true);
  auto agreement = loginNibButton(*this, "goToWebVc:", kit::Rect(45, 230, 110, 20), "《用户协议》",
                                  [this](kit::Button& b) { goToWebVc(b); });
  agreement->setTag(kUserAgreementTag);
  auto privacy = loginNibButton(*this, "goToWebVc:privacy", kit::Rect(160, 230, 110, 20), "《隐私协议》",
                                [this](kit::Button& b) { goToWebVc(b); });
  // goToWebVc() compares only with kUserAgreementTag and treats any other tag as the privacy page,
  // so this number just has to differ from that one.
  privacy->setTag(11);
  for (kit::Button* link : {agreement.get(), privacy.get()}) link->setTitleColor(loginNibAccentColor());
}

void VXLoginFormView::doProtocalBtnClick(kit::Button& button) { button.setSelected(!button.isSelected()); }

void VXLoginFormView::goToWebVc(kit::Button& button) {
  const bool user = button.tag() == kUserAgreementTag;
  const std::string url = loginPageUrl(user ? path::kAgreementXieyi : path::kUserYinsi);
  // The block is called even when there is no base URL; it then receives an empty address with the
  // title.
  if (protocolBlock) protocolBlock(url, user ? "用户协议" : "隐私协议");
}

// Return in the first field moves on to the second; in the second it only closes the keyboard. It
// never submits the form.
bool VXLoginFormView::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  if (&field == first_.get()) second_->becomeFirstResponder();
  return true;
}

void VXLoginFormView::touchesBegan(const kit::Touch&) { endEditing(true); }

// Each isOK() shows its own message, so a refused form ends here without another one.
void VXLoginFormView::submit() {
  endEditing(true);
  if (!isOK()) return;
  if (loginBlock) loginBlock(first_->text(), second_->text());
}

// Returns false so that a check can show its message and refuse in one statement. The checks stop
// at the first failure, and the user sees one message at a time.
bool VXLoginFormView::fail(const char* message) {
  ZQTMessage::showMessage(std::string(message), this);
  return false;
}

bool VXLoginFormView::accepted() const { return protocolBtn && protocolBtn->isSelected(); }

std::shared_ptr<VXPhoneLoginView> VXPhoneLoginView::fromNib() {
  auto view = std::make_shared<VXPhoneLoginView>();
  view->buildForm("phoneF", "请输入手机号", "codeF", "请输入验证码", false);
  // phoneF and first_ are the same object, as are codeF and second_. The base class works on its
  // own pair, so its return key handling and submit() serve each form.
  view->phoneF = view->first_;
  view->codeF = view->second_;
  view->phoneF->setKeyboardType(kit::KeyboardType::kPhonePad);
  view->codeF->setKeyboardType(kit::KeyboardType::kNumberPad);
  VXPhoneLoginView* self = view.get();
  // The code field leaves the code button its room.
  view->codeF->setWidth(160);
  // The narrowed field runs from x 20 to 180, which leaves a gap of 10 before the button at 190.
  view->codeBtn = loginNibCodeButton(*view, "getCode:", kit::Rect(190, 100, 90, 40),
                                     [self](kit::Button& b) { self->getCode(b); });
  loginNibFill(*loginNibButton(*view, "loginBtnClick:", kit::Rect(20, 170, 260, 44), "登录",
                               [self](kit::Button& b) { self->loginBtnClick(b); }));
  view->awakeFromNib();
  return view;
}

bool VXPhoneLoginView::isOK() {
  if (!accepted()) return fail("请确认用户协议");
  // Only the length is checked, not that the characters are digits.
  if (loginFormLength(*phoneF) != 11) return fail("请检查手机号");
  if (codeF->text().empty()) return fail("输入验证码");
  return true;
}

// Checks the number alone, not isOK(), which would refuse because the code field is still empty at
// this point.
void VXPhoneLoginView::getCode(kit::Button&) {
  if (loginFormLength(*phoneF) != 11) {
    fail("请检查手机号");
    return;
  }
  requestSmsCode(*this, *codeBtn, phoneF->text(), "8");
}

std::shared_ptr<VXPwdLoginView> VXPwdLoginView::fromNib() {
  auto view = std::make_shared<VXPwdLoginView>();
  view->buildForm("nameF", "请输入账号", "pwdF", "请输入密码", true);
  view->nameF = view->first_;
  view->pwdF = view->second_;
  VXPwdLoginView* self = view.get();
  // The link fills y 145 to 165, between the second field, which ends at 140, and the main button
  // at 170.
  loginNibButton(*view, "forgetPwd", kit::Rect(200, 145, 80, 20), "忘记密码", [self](kit::Button&) {
    self->forgetPwd();
  })->setTitleColor(loginNibAccentColor());
  loginNibFill(*loginNibButton(*view, "loginBtnClick:", kit::Rect(20, 170, 260, 44), "登录",
                               [self](kit::Button& b) { self->loginBtnClick(b); }));
  // Must follow the assignments above, because awakeFromNib() writes into nameF.
  view->awakeFromNib();
  return view;
}

void VXPwdLoginView::awakeFromNib() {
  // Fills in the stored user name. Without one, or with an empty one, the field keeps showing its
  // placeholder.
  auto name = ShareVale::sharedInstance().userName();
  if (name && !name->empty()) nameF->setText(*name);
}

bool VXPwdLoginView::isOK() {
  // A name of five letters is refused and one of six passes. Here the agreement is checked last,
  // while the other two forms check it first.
  if (loginFormLength(*nameF) < 6) return fail("用户名不少于6位");
  if (pwdF->text().empty()) return fail("请输入密码");
  if (!accepted()) return fail("请确认用户协议");
  return true;
}

// Does nothing once the panel is gone. The reset form is built on the first tap and kept in
// forgetView, so later taps bring back the same view with its state.
void VXPwdLoginView::forgetPwd() {
  auto panel = loginView.lock();
  if (!panel) return;
  if (!forgetView) {
    forgetView = std::dynamic_pointer_cast<VXSuForgetView>(ViewFromXib(VXSuForgetView::kNib));
    if (!forgetView) return;
    forgetView->setFrame(kit::Rect(0, 0, 300, 310));
  }
  panel->addSubview(forgetView);
}

std::shared_ptr<VXRandomLoginView> VXRandomLoginView::fromNib() {
  auto view = std::make_shared<VXRandomLoginView>();
  view->buildForm("nameF", "请输入账号", "pwdF", "请设置密码", true);
  view->nameF = view->first_;
  view->pwdF = view->second_;
  VXRandomLoginView* self = view.get();
  // The field now ends at 20 + 225 = 245, clear of the eye button at 255.
  view->pwdF->setWidth(225);
  loginNibPicture(*loginNibButton(*view, "showOrHidePwd:", kit::Rect(255, 110, 20, 20), "",
                                  [self](kit::Button& b) { self->showOrHidePwd(b); }),
                  "vx_login_eye0.png", "vx_login_eye1.png");
  loginNibFill(*loginNibButton(*view, "doLoginBtnClick:", kit::Rect(20, 170, 260, 44), "一键注册",
                               [self](kit::Button& b) { self->doLoginBtnClick(b); }));
  view->awakeFromNib();
  return view;
}

// Asks the server for an account name as soon as the form is built. The name is filled in only
// when "z" of the reply reads as 1 and "b" as text. In every other case, a network error included,
// the field stays as it is and the user can type a name.
void VXRandomLoginView::awakeFromNib() {
  JsonValue params = JsonValue::object();
  auto appId = ShareVale::sharedInstance().appID();
  params.set("z", JsonValue(appId.value_or("")));
  // The form may be closed before the reply comes, so it is held weakly. This needs a view already
  // owned by a shared_ptr, as make_shared in fromNib() provides.
  std::weak_ptr<kit::View> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginOneRegister, params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXRandomLoginView>(weak.lock());
        if (!self || !reply || integerReading(replyValue(*reply, "z")) != 1) return;
        if (auto name = textReading(replyValue(*reply, "b"))) self->nameF->setText(*name);
      },
      [](const NetError&) {});
}

bool VXRandomLoginView::isOK() {
  if (!accepted()) return fail("请确认用户协议");
  if (loginFormLength(*nameF) < 6) return fail("用户名不少于6位");
  if (loginFormLength(*pwdF) < 6) return fail("密码不能少于6位");
  return true;
}

void VXRandomLoginView::showOrHidePwd(kit::Button& button) {
  button.setSelected(!button.isSelected());
  // Selected means that the password is readable. The field starts hidden and the button
  // unselected, so the first tap shows the text and the second hides it.
  pwdF->setSecureTextEntry(!button.isSelected());
}

// Skips buildForm(), so there are no fields and no agreement row, and awakeFromNib() is not
// called.
std::shared_ptr<VXQuickLoginView> VXQuickLoginView::fromNib() {
  auto view = std::make_shared<VXQuickLoginView>(kLoginFormFrame);
  VXQuickLoginView* self = view.get();
  loginNibFill(*loginNibButton(*view, "doBtnClick", kit::Rect(20, 110, 260, 44), "盒子一键登录",
                               [self](kit::Button&) { self->doBtnClick(); }));
  return view;
}

void VXQuickLoginView::doBtnClick() {
  ShareVale& vale = ShareVale::sharedInstance();
  const Settings& settings = Host::get().settings();
  kit::UrlOpener& opener = kit::UiHost::get().urlOpener();
  // With game ID 12 the address is the scheme text followed by "quickLogin&12"; without a game ID
  // it ends at the "&".
  const std::string box =
      settings.text(setting::kBoxScheme).value_or("orvoBox://") + "quickLogin&" + vale.gameID().value_or("");
  if (opener.canOpen(box)) {
    opener.open(box);
    return;
  }
  // Reached when nothing can open the box address. The download page opens with the channel ID as
  // "ag"; without a configured page the tap has no effect. The "?" is added as it is, so the
  // configured address must not carry a query.
  if (auto page = settings.boxDownloadUrl()) opener.open(*page + "?ag=" + vale.chanelid().value_or(""));
}

}  // namespace vx
