/*
 * Shows a notice in a centred panel and decides whether a notice is due at all. loadView creates
 * textView, which viewDidLoad then locks against editing, so that order matters. Closing is left
 * to the owner: the button only calls noticeHiddenBlock.
 */
#include "publisher-sdk/login/VXNoticeVC.h"

#include <algorithm>

#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/ResponseModels.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/TextView.h"

namespace vx {

void VXNoticeVC::loadView() {
  kit::ViewController::loadView();
  kit::View& root = view();
  // The notice on a white panel of its own in the screen's middle.
  const double w = 320, h = std::min(280.0, root.height() - 20);
  // Half of the free space goes to each side: a root of 568 by 320 gives h = 280 and a panel at
  // (124, 20).
  auto panel = std::make_shared<kit::View>(kit::Rect((root.width() - w) / 2, (root.height() - h) / 2, w, h));
  panel->setAutoresizingMask(kit::kFlexibleMargins);
  root.setAutoresizingMask(kit::kFlexibleSize);
  panel->setBackgroundColor(kit::Color::white());
  panel->layer().cornerRadius = 8;
  panel->setClipsToBounds(true);
  root.addSubview(panel);
  textView = std::make_shared<kit::TextView>(kit::Rect(10, 10, w - 20, h - 66));
  textView->setAccessibilityIdentifier("textView");
  textView->setFont(kit::Font::system(14));
  textView->setTextColor(loginNibTextColor());
  panel->addSubview(textView);
  loginNibFill(*loginNibButton(*panel, "doCloseBtnClick", kit::Rect((w - 120) / 2, h - 48, 120, 36), "关闭",
                               [this](kit::Button&) { doCloseBtnClick(); }));
}

void VXNoticeVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  textView->setEditable(false);
}

void VXNoticeVC::doCloseBtnClick() {
  // Runs a copy, so the block may clear or replace noticeHiddenBlock while it is still executing.
  if (auto block = noticeHiddenBlock) block(*this);
}

std::optional<std::string> VXNoticeVC::noticeToShow(const GetNotice& notice,
                                                    const std::optional<std::string>& shownId) {
  const bool everyLogin = notice.status && integerReading(JsonValue(*notice.status)) == 1;
  // Both sides are optionals: two empty ones compare equal, so they do not make a notice due by
  // themselves.
  const bool due = everyLogin || textReading(notice.noticeId) != shownId;
  if (!due || notice.contentIsNull) return std::nullopt;
  return textReading(notice.content).value_or("");
}

}  // namespace vx
