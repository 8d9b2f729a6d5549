/*
 * Builds a name and identity-number form and carries it from typing to the server and off the
 * screen. The commit button checks both fields, posts them, and on success stores the reply in the
 * attached login data before leaving; the close button leaves without posting. Both ways out meet
 * in one step, which decides whether `rzBlock` runs, empties the fields and removes the form, so
 * `rzBlock`, `isShowCover` and the login data have to be set before the player can finish.
 */
#include "publisher-sdk/usercentre/VXSuRzView.h"

#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/login/VXLoginRzView.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/net/VXLoginAPI.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {

std::shared_ptr<VXSuRzView> VXSuRzView::fromNib() {
  auto view = std::make_shared<VXSuRzView>(kit::Rect(0, 0, 300, 250));
  view->setBackgroundColor(kit::Color::white());
  setLayerCornerRadius(*view, 8);
  VXSuRzView* self = view.get();
  loginNibLabel(*view, "titleL", kit::Rect(20, 10, 200, 30), "实名认证")->setFont(kit::Font::bold(17));
  view->nameF = loginNibField(*view, "nameF", kit::Rect(20, 60, 260, 40), "请输入真实姓名", false);
  view->codeF = loginNibField(*view, "codeF", kit::Rect(20, 110, 260, 40), "请输入身份证号", false);
  for (kit::TextField* field : {view->nameF.get(), view->codeF.get()}) {
    // Captures a plain pointer because the form itself holds the field; a shared pointer here
    // would form a cycle and keep the form alive.
    field->delegate.shouldReturn = [self](kit::TextField& f) { return self->textFieldShouldReturn(f); };
  }
  view->closeBtn = loginNibCloseButton(*view, "doClose", kit::Rect(260, 10, 30, 30), [self](kit::Button&) {
    self->doClose();
  });
  loginNibFill(*loginNibButton(*view, "doCommit", kit::Rect(20, 175, 260, 44), "提交认证", [self](kit::Button&) {
    self->doCommit();
  }));
  return view;
}

void VXSuRzView::setLoginData(std::shared_ptr<LoginResult> data) {
  loginData_ = std::move(data);
  // Hides the button even when `data` is null, and nothing in this class shows it again.
  if (closeBtn) closeBtn->setHidden(true);
}

bool VXSuRzView::isOK() {
  const char* message = realNameFormMissing(nameF->text(), codeF->text());
  if (!message) return true;
  ZQTMessage::showMessage(std::string(message), this);
  return false;
}

void VXSuRzView::doCommit() {
  if (!isOK()) return;
  std::weak_ptr<kit::View> weak = weak_from_this();
  VXLoginAPI::postRealNameToServerWithRealName(
      nameF->text(), codeF->text(),
      [weak](const rzResult& result) {
        auto self = std::static_pointer_cast<VXSuRzView>(weak.lock());
        if (!self) return;
        // The login data pointer is null when none was attached. The result is stored before
        // leaving, so `rzBlock` already finds it there.
        keepRealNameResult(result, self->loginData_.get());
        self->leave(true);
      },
      [weak](const std::string& message) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(message, self.get());
      });
}

void VXSuRzView::leave(bool verified) {
  // Removal from the parent may drop the last owner, so this reference keeps the members valid to
  // the end.
  std::shared_ptr<kit::View> keep = shared_from_this();
  // Once per success, and once per close without a cover.
  if (verified || !isShowCover) {
    if (auto block = rzBlock) block();
  }
  nameF->setText("");
  codeF->setText("");
  if (isShowCover) {
    if (kit::View* cover = superview()) cover->removeFromSuperview();
  }
  removeFromSuperview();
}

void VXSuRzView::doClose() { leave(false); }

bool VXSuRzView::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  if (&field == nameF.get()) codeF->becomeFirstResponder();
  return true;
}

void VXSuRzView::touchesBegan(const kit::Touch&) { endEditing(true); }

}  // namespace vx
