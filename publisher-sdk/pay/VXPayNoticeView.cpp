/*
 * Builds the payment result panel in code and passes its button taps to two blocks set from
 * outside. fromNib() lays out an empty status label and wires the buttons; the handlers give
 * payError and payStatus to their block, so both must be filled before a tap. A button whose block
 * is not set does nothing.
 */
#include "publisher-sdk/pay/VXPayNoticeView.h"

#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {

std::shared_ptr<VXPayNoticeView> VXPayNoticeView::fromNib() {
  auto notice = std::make_shared<VXPayNoticeView>(kit::Rect(0, 0, 270, 150));
  notice->setBackgroundColor(kit::Color::white());
  setLayerCornerRadius(*notice, 5);
  notice->statusL = loginNibLabel(*notice, "statusL", kit::Rect(15, 30, 240, 30), "");
  // The handlers take a plain pointer: a shared one would make the notice own itself through its
  // buttons.
  VXPayNoticeView* self = notice.get();
  notice->statusL->setAlignment(kit::TextAlignment::kCenter);
  notice->statusL->setFont(kit::Font::bold(17));
  auto back = loginNibButton(*notice, "doCancel:", kit::Rect(15, 100, 115, 36), "返回游戏",
                             [self](kit::Button&) { self->doCancel(); });
  setLayerBorderWidth(*back, 1, loginNibAccentColor());
  back->layer().cornerRadius = 6;
  back->setTitleColor(loginNibAccentColor());
  loginNibFill(*loginNibButton(*notice, "doGo:", kit::Rect(140, 100, 115, 36), "领取返利",
                               [self](kit::Button&) { self->doGo(); }));
  return notice;
}

void VXPayNoticeView::doCancel() {
  if (!goToGameBlock) return;
  // The block may drop the last owner of this view: keep it alive while it runs.
  auto keep = shared_from_this();
  // Called through a copy, so the callable survives if the block replaces goToGameBlock.
  Block block = goToGameBlock;
  removeFromSuperview();
  block(payError, payStatus);
}

void VXPayNoticeView::doGo() {
  if (!goToApplyBlock) return;
  auto keep = shared_from_this();
  Block block = goToApplyBlock;
  block(payError, payStatus);
}

}  // namespace vx
