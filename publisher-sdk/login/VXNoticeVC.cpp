#include "publisher-sdk/login/VXNoticeVC.h"

#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/TextView.h"

namespace vx {

void VXNoticeVC::loadView() {
  kit::ViewController::loadView();
  kit::View& root = view();
  textView = std::make_shared<kit::TextView>(kit::Rect(root.width() / 2 - 150, root.height() / 2 - 120, 300, 200));
  textView->setAccessibilityIdentifier("textView");
  root.addSubview(textView);
  loginNibButton(root, "doCloseBtnClick", kit::Rect(root.width() / 2 - 60, root.height() / 2 + 90, 120, 36), "关闭",
                 [this](kit::Button&) { doCloseBtnClick(); });
}

void VXNoticeVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  textView->setEditable(false);
}

void VXNoticeVC::doCloseBtnClick() {
  if (auto block = noticeHiddenBlock) block(*this);
}

std::optional<std::string> VXNoticeVC::noticeToShow(const GetNotice& notice,
                                                    const std::optional<std::string>& shownId) {
  const bool everyLogin = notice.status && integerReading(JsonValue(*notice.status)) == 1;
  const bool due = everyLogin || textReading(notice.noticeId) != shownId;
  if (!due || notice.contentIsNull) return std::nullopt;
  return textReading(notice.content).value_or("");
}

}  // namespace vx
