/*
 * Builds and runs the real-name form: it takes a name and an ID number, checks that both are
 * filled and sends them to the server. An accepted answer goes into the session and the shared
 * login reply before rzBlock runs, so whoever opened the form moves on with the new status.
 * setLoginData decides whether the player may put the step off. Both ways out empty the fields and
 * take the view off its parent.
 */
#include "publisher-sdk/login/VXLoginRzView.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {

// The handlers hold a raw pointer because the view owns the controls that store them; a shared
// pointer would form a cycle and keep the view from being freed.
std::shared_ptr<VXLoginRzView> VXLoginRzView::fromNib() {
  auto view = std::make_shared<VXLoginRzView>(kit::Rect(0, 0, 300, 310));
  view->setBackgroundColor(kit::Color::white());
  VXLoginRzView* self = view.get();
  loginNibLabel(*view, "titleL", kit::Rect(20, 15, 260, 30), "实名认证")->setFont(kit::Font::bold(17));
  view->nameF = loginNibField(*view, "nameF", kit::Rect(20, 60, 260, 40), "请输入真实姓名", false);
  view->codeF = loginNibField(*view, "codeF", kit::Rect(20, 110, 260, 40), "请输入身份证号", false);
  for (kit::TextField* field : {view->nameF.get(), view->codeF.get()}) {
    field->delegate.shouldReturn = [self](kit::TextField& f) { return self->textFieldShouldReturn(f); };
  }
  loginNibButton(*view, "showDetail", kit::Rect(20, 160, 130, 20), "防沉迷系统详情", [self](kit::Button&) {
    self->showDetail();
  })->setTitleColor(loginNibAccentColor());
  loginNibButton(*view, "doReceive", kit::Rect(160, 160, 120, 20), "领取实名奖励", [self](kit::Button&) {
    self->doReceive();
  })->setTitleColor(loginNibAccentColor());
  view->closeBtn = loginNibButton(*view, "doClose", kit::Rect(15, 240, 127.5, 44), "稍后认证",
                                  [self](kit::Button&) { self->doClose(); });
  view->closeBtn->layer().borderColor = colorWithHexString("#999999");
  view->closeBtn->layer().borderWidth = 1;
  view->closeBtn->layer().cornerRadius = 6;
  // Starts 15 past the close button's right edge (15 + 127.5 + 15 = 157.5) and ends at 285, which
  // leaves the same 15 free in the 300 width.
  view->rzBtn = loginNibButton(*view, "doCommit", kit::Rect(kSubmitLeadingBeside, 240, 127.5, 44), "提交认证",
                               [self](kit::Button&) { self->doCommit(); });
  loginNibFill(*view->rzBtn);
  return view;
}

void VXLoginRzView::setRzBtnLeft(double constant) {
  rzBtnLeft_ = constant;
  if (rzBtn) rzBtn->setX(constant);
}

// A null reply counts as not mandatory: close stays visible and submit sits at 157.5. A mandatory
// step hides close and moves submit to 15.
void VXLoginRzView::setLoginData(std::shared_ptr<LoginResult> data) {
  loginData_ = std::move(data);
  const bool mandatory = loginData_ && loginData_->isMustRZ;
  if (closeBtn) closeBtn->setHidden(mandatory);
  setRzBtnLeft(mandatory ? kSubmitLeadingAlone : kSubmitLeadingBeside);
}

const char* realNameFormMissing(const std::string& name, const std::string& idNumber) {
  if (name.empty()) return "请输入姓名";
  if (idNumber.empty()) return "请输入身份证号";
  return nullptr;
}

// The session is updated even without a login reply. The reply needs the new status too, because
// VXLoginVC sets the session's value again from loginData->rzStatus when the login ends.
void keepRealNameResult(const rzResult& result, LoginResult* loginData) {
  ShareVale::sharedInstance().setIsRz(textReading(result.rzStatus));
  if (!loginData) return;
  loginData->isMustRZ = result.isMustRZ;
  loginData->lmitTime = result.lmitTime;
  loginData->rzStatus = result.rzStatus;
}

bool VXLoginRzView::isOK() {
  const char* message = realNameFormMissing(nameF->text(), codeF->text());
  if (!message) return true;
  ZQTMessage::showMessage(std::string(message), this);
  return false;
}

// The answer may arrive after the form is gone, hence the weak references. On success the locked
// pointer keeps the view alive through rzBlock and leave.
void VXLoginRzView::doCommit() {
  if (!isOK()) return;
  std::weak_ptr<kit::View> weak = weak_from_this();
  VXLoginAPI::postRealNameToServerWithRealName(
      nameF->text(), codeF->text(),
      [weak](const rzResult& result) {
        auto self = std::static_pointer_cast<VXLoginRzView>(weak.lock());
        if (!self) return;
        keepRealNameResult(result, self->loginData_.get());
        if (auto block = self->rzBlock) block();
        self->leave();
      },
      [weak](const std::string& message) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(message, self.get());
      });
}

// `keep` holds the view while it detaches, since its parent may own the last reference. With
// isShowCover the parent is removed as well.
void VXLoginRzView::leave() {
  std::shared_ptr<kit::View> keep = shared_from_this();
  nameF->setText("");
  codeF->setText("");
  if (isShowCover) {
    if (kit::View* cover = superview()) cover->removeFromSuperview();
  }
  removeFromSuperview();
}

// Without a cover, closing still runs rzBlock, so a login waiting on this step goes on unverified;
// with one, the form and its cover just go away.
void VXLoginRzView::doClose() {
  std::shared_ptr<kit::View> keep = shared_from_this();
  nameF->setText("");
  codeF->setText("");
  if (isShowCover) {
    if (kit::View* cover = superview()) cover->removeFromSuperview();
  } else if (auto block = rzBlock) {
    block();
  }
  removeFromSuperview();
}

void VXLoginRzView::showDetail() {
  if (auto block = goToDetail) block();
}

void VXLoginRzView::doReceive() {
  const auto& box = ShareVale::sharedInstance().iosWapBoxUrl;
  if (box && !box->empty()) kit::UiHost::get().urlOpener().open(*box);
}

bool VXLoginRzView::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  if (&field == nameF.get()) codeF->becomeFirstResponder();
  return true;
}

void VXLoginRzView::touchesBegan(const kit::Touch&) { endEditing(true); }

}  // namespace vx
