// The cash desk's payments, result notice, result polling and closing.
#include <cstdio>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/VXPayAPI.h"
#include "publisher-sdk/pay/PayMoney.h"
#include "publisher-sdk/pay/VXPayNoticeView.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/pay/VXWebPayVC.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/Timer.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/ui/ZQTWindowManager.h"

namespace vx {
namespace {

// The error a notice carries until the server confirms the order.
PayError payDeskUnconfirmed() {
  // While this error sits in the notice, leaving it counts as a failed payment in noticeLeft; a
  // confirming poll in loadTimer clears it.
  PayError error;
  error.domain = "支付失败";
  error.code = 1;
  return error;
}

// Gathers what every way to pay sends. Amounts are copied unrounded, so the ways that need coins
// or whole amounts round them afterwards, and those that need an order number add it themselves. A
// missing cid goes out as empty text.
VXPayAPI::PayOrder payDeskOrder(const VXPayOrderContext& context, bool billion, double finalDiscount) {
  VXPayAPI::PayOrder order;
  order.money = context.money;
  order.realMoney = context.realMoney;
  order.cid = context.cid.value_or("");
  order.sb = billion ? "1" : "0";
  // Two decimals always: 0.9 becomes "0.90". snprintf cuts an overlong number to the buffer
  // instead of writing past it.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", finalDiscount);
  order.discount = text;
  order.roleId = context.roleId;
  order.serverId = context.serverId;
  order.productName = context.productName;
  order.productDesc = context.productDesc;
  order.cpExtend = context.cpExtend;
  return order;
}

}  // namespace

// The Alipay styles 5 and 31 differ only in the server path, and so do the WeChat styles 6 and 32.
// The button is disabled inside the goTo methods, so an unlisted style leaves the desk as it was.
void VXPayVC::doPay() {
  switch (payStyle) {
    case 1: goToPtbPay(); break;
    case 4: goToDjqPay(); break;
    case 10: goToXinPay(); break;
    case 5: goToAlipayAppPayWithUrl("AlipayappBillion/apppay"); break;
    case 31: goToAlipayAppPayWithUrl("AlipayappotherBillion/apppay"); break;
    case 6: goToGFWxPayWithUrl("Wxh5Billion/h5pay"); break;
    case 32: goToGFWxPayWithUrl("Wxh5otherBillion/h5pay"); break;
    default: break;
  }
}

// Ends a payment settled by the server's own reply, with no notice and no poll. Block and amount
// are copied out of the shared context first, so the call still holds its own if the game changes
// the context from inside it.
void VXPayVC::balancePaid(const std::string& message) {
  VXPayOrderContext& context = VXPayOrderContext::shared();
  auto success = context.successBlock;
  std::string money = context.money;
  if (success) success(message, money);
  popAction();
}

// The desk stays open and the button comes back, so the player can try again or choose another
// way; the game hears of each failed attempt.
void VXPayVC::balanceFailed(const std::string& message, const std::string& code) {
  ZQTMessage::showMessage(message, &view());
  payBtn->setEnabled(true);
  VXPayOrderContext& context = VXPayOrderContext::shared();
  auto failed = context.failedBlock;
  if (failed) failed(message, code, context.money);
}

void VXPayVC::goToPtbPay() {
  payBtn->setEnabled(false);
  VXPayAPI::PayOrder order = payDeskOrder(VXPayOrderContext::shared(), billionBtn->isSelected(), finalDiscount);
  // Platform coins: 10 to the yuan, rounded up on the exact amount.
  order.money = PayMoney::ceilCoins(order.money);
  // Both amounts have to be converted, or the order would mix yuan with coins.
  order.realMoney = PayMoney::ceilCoins(order.realMoney);
  // The number is not kept in orderNumber_, because the reply itself decides this payment and
  // nothing polls for it.
  order.orderNumber = URLEncode::getOrderNumber();
  // The request must not keep a closed desk alive: once the desk is gone, lock() gives null and
  // the reply is dropped.
  std::weak_ptr<VXPayVC> weak = weakSelf();
  VXPayAPI::doPtbPayWithMoney(
      order,
      [weak](const PtbPay& reply) {
        if (auto self = weak.lock()) self->balancePaid(textOrEmpty(reply.mesage));
      },
      [weak](const std::string& message, const std::string& code) {
        if (auto self = weak.lock()) self->balanceFailed(message, code);
      });
}

// Only realMoney is rounded here; money goes out as the context holds it. The reply is final, so
// it leads straight to balancePaid or balanceFailed.
void VXPayVC::goToDjqPay() {
  payBtn->setEnabled(false);
  VXPayAPI::PayOrder order = payDeskOrder(VXPayOrderContext::shared(), billionBtn->isSelected(), finalDiscount);
  order.realMoney = PayMoney::ceilWhole(order.realMoney);
  std::weak_ptr<VXPayVC> weak = weakSelf();
  VXPayAPI::doDjqPayWithMoney(
      order,
      [weak](const DiscountPayWay& reply) {
        if (auto self = weak.lock()) self->balancePaid(textOrEmpty(reply.mesage));
      },
      [weak](const std::string& message, const std::string& code) {
        if (auto self = weak.lock()) self->balanceFailed(message, code);
      });
}

// Takes the same steps and rounding as goToDjqPay and differs only in the request it sends.
void VXPayVC::goToXinPay() {
  payBtn->setEnabled(false);
  VXPayAPI::PayOrder order = payDeskOrder(VXPayOrderContext::shared(), billionBtn->isSelected(), finalDiscount);
  order.realMoney = PayMoney::ceilWhole(order.realMoney);
  std::weak_ptr<VXPayVC> weak = weakSelf();
  VXPayAPI::doStarsPayWithMoney(
      order,
      [weak](const DiscountPayWay& reply) {
        if (auto self = weak.lock()) self->balancePaid(textOrEmpty(reply.mesage));
      },
      [weak](const std::string& message, const std::string& code) {
        if (auto self = weak.lock()) self->balanceFailed(message, code);
      });
}

// Handles an order the server did not set up, for both Alipay and WeChat, so no outside payment
// has started yet. The button is enabled before the message is looked at, because both branches
// need it.
void VXPayVC::outsideFailed(const std::string& message) {
  payBtn->setEnabled(true);
  // "11": the order needs no payment.
  if (message == "11") {
    // Returns without calling failedBlock: the game gets its answer from noticeLeft when the
    // player leaves the notice.
    payWithFree();
    return;
  }
  ZQTMessage::showMessage(message, &view());
  VXPayOrderContext& context = VXPayOrderContext::shared();
  auto failed = context.failedBlock;
  // The game gets a fixed text and code "3", while the player has seen the server's own message.
  if (failed) failed("无法通知服务器", "3", context.money);
}

// Works in two steps: the server prepares the order, then the shared VXPayPlug carries out the
// payment with it. The local result only chooses the notice; a result without an error still has
// to be confirmed by polling.
void VXPayVC::goToAlipayAppPayWithUrl(const std::string& path) {
  payBtn->setEnabled(false);
  VXPayAPI::PayOrder order = payDeskOrder(VXPayOrderContext::shared(), billionBtn->isSelected(), finalDiscount);
  order.orderNumber = URLEncode::getOrderNumber();
  // loadTimer asks about this number, so it has to be stored before any result can arrive.
  orderNumber_ = order.orderNumber;
  std::weak_ptr<VXPayVC> weak = weakSelf();
  VXPayAPI::doAlipayAppPayWithMoney(
      order, path,
      [weak](const AlipayInfo& info) {
        // A desk closed in the meantime must not start a payment.
        if (!weak.lock()) return;
        VXPayPlug& plug = VXPayPlug::sharedInstance();
        // The plug is one shared object, so the order and the way to pay have to be set before
        // doPay uses them.
        plug.alipayInfo = info;
        plug.payWay = VXPayPlug::kPayWayAlipay;
        plug.doPay([weak](std::uint64_t, const std::string& status, const std::optional<PayError>& error) {
          auto self = weak.lock();
          if (!self) return;
          // Any local application can open the result URL: "9000" is only a
          // hint, the order counts once a poll confirms it.
          if (!error) {
            // The notice comes first because a poll's answer is written into noticeView and is
            // dropped while there is none.
            self->showNotice(payDeskUnconfirmed(), "支付失败", "支付中...");
            self->loadTimer();
            return;
          }
          // A local error is shown as it came and starts no poll.
          self->showNotice(error, status, status);
        });
      },
      [weak](const std::string& message) {
        if (auto self = weak.lock()) self->outsideFailed(message);
      });
}

// The payment runs in a web page that reports no result. Its call back says only that the player
// has returned, so the outcome comes from polling alone.
void VXPayVC::goToGFWxPayWithUrl(const std::string& path) {
  payBtn->setEnabled(false);
  VXPayAPI::PayOrder order = payDeskOrder(VXPayOrderContext::shared(), billionBtn->isSelected(), finalDiscount);
  order.orderNumber = URLEncode::getOrderNumber();
  orderNumber_ = order.orderNumber;
  std::weak_ptr<VXPayVC> weak = weakSelf();
  VXPayAPI::doWxPayWithMoney(
      order, path,
      [weak](const NotifyServer& reply) {
        auto self = weak.lock();
        if (!self) return;
        auto page = std::make_shared<VXWebPayVC>();
        page->url = textOrEmpty(reply.url);
        page->isGFWXH5 = true;
        page->kit::ViewController::setTitle("微信支付");
        // The page also calls this for its back item and after a weixin address, so nothing may
        // have been paid yet.
        page->webViewCallBack = [weak](VXWebPayVC& left) {
          auto desk = weak.lock();
          if (!desk) return;
          kit::NavigationController* nav = desk->navigationController();
          // Each activation calls back; only the first, while the page is shown, counts.
          if (!nav || nav->topViewController() != &left) return;
          desk->payBtn->setEnabled(true);
          nav->pop(true);
          desk->showNotice(payDeskUnconfirmed(), "支付失败", "支付中...");
          desk->loadTimer();
        };
        if (kit::NavigationController* nav = self->navigationController()) nav->push(page, true);
      },
      [weak](const std::string& message) {
        if (auto self = weak.lock()) self->outsideFailed(message);
      });
}

// Without an error, noticeLeft takes the success branch, and there is nothing to poll for.
void VXPayVC::payWithFree() { showNotice(std::nullopt, "支付成功", "支付成功"); }

// Builds the notice and its cover on first use and reuses them later. Error and status are stored
// on the notice, not just displayed, so that a poll can still change the outcome while the player
// looks at it.
void VXPayVC::showNotice(const std::optional<PayError>& error, const std::string& status, const std::string& label) {
  if (!noticeView) {
    noticeView = kit::UiHost::get().builders().viewFromNibAs<VXPayNoticeView>(VXPayNoticeView::kNib);
    if (!noticeView) return;
    kit::Rect frame = noticeView->frame();
    kit::Rect bounds = view().bounds();
    // Centres the notice: in bounds 800 wide starting at 0, a notice 300 wide gets x = 250.
    frame.origin.x = bounds.origin.x + (bounds.size.width - frame.size.width) / 2;
    frame.origin.y = bounds.origin.y + (bounds.size.height - frame.size.height) / 2;
    noticeView->setFrame(frame);
    noticeView->setAutoresizingMask(kit::kFlexibleMargins);
    // The desk owns the notice, so a strong pointer in these blocks would form a cycle and neither
    // would be freed.
    std::weak_ptr<VXPayVC> weak = weakSelf();
    noticeView->goToGameBlock = [weak](const std::optional<PayError>& e, const std::string& s) {
      if (auto self = weak.lock()) self->noticeLeft(e, s, false);
    };
    noticeView->goToApplyBlock = [weak](const std::optional<PayError>& e, const std::string& s) {
      if (auto self = weak.lock()) self->noticeLeft(e, s, true);
    };
  }
  // Overwritten on each call, so a reused notice does not carry the result of an earlier order.
  noticeView->payError = error;
  noticeView->payStatus = status;
  noticeView->statusL->setText(label);
  if (!coverView) {
    coverView = std::make_shared<kit::View>(view().frame());
    coverView->setAutoresizingMask(kit::kFlexibleSize);
    coverView->setAccessibilityIdentifier("coverView");
    coverView->setBackgroundColor(kit::Color{0, 0, 0, 0.2});
  }
  coverView->addSubview(noticeView);
  // The cover hangs on the window and not on the desk's view, so closing the desk does not remove
  // it; noticeLeft has to.
  if (kit::Window* window = ZQTWindowManager::topWindow()) window->addSubview(coverView);
}

// Closes the desk first and then tells the game, the reverse of balancePaid. This works because
// popAction leaves the callbacks and money in the context.
void VXPayVC::noticeLeft(const std::optional<PayError>& error, const std::string& status, bool rebate) {
  if (coverView) coverView->removeFromSuperview();
  popAction();
  VXPayOrderContext& context = VXPayOrderContext::shared();
  auto success = context.successBlock;
  auto failed = context.failedBlock;
  std::string money = context.money;
  if (error) {
    if (failed) failed(status, "1", money);
  } else if (success) {
    success(status, money);
  }
  // The rebate page is opened after a failed payment as well as a paid one.
  if (!rebate || !kit::UiHost::installed()) return;
  kit::UrlOpener& opener = kit::UiHost::get().urlOpener();
  const std::string rebatePage = std::string("orvoBox://") + "fanliURL";
  if (opener.canOpen(rebatePage)) {
    opener.open(rebatePage);
    return;
  }
  // Where nothing can open the rebate address, the player gets the download page with the channel
  // id as "ag"; an unset id leaves that value empty.
  std::string download = Host::get().settings().boxDownloadUrl().value_or("");
  opener.open(download + "?ag=" + ShareVale::sharedInstance().chanelid().value_or(""));
}

void VXPayVC::loadTimer() {
  // Ends an earlier poll, so a desk has at most one timer.
  pause();
  timer_ = TimerSource::create(Host::get().mainQueueHandle());
  timer_->setTimer(0, kPollInterval);
  // Counts down past zero: with kMaxPolls at 3 it starts at 2, three ticks ask the server, and the
  // fourth finds -1 and stops. An order unconfirmed by then keeps its error.
  auto counter = std::make_shared<int>(kMaxPolls - 1);
  std::weak_ptr<VXPayVC> weak = weakSelf();
  timer_->setEventHandler([weak, counter] {
    auto self = weak.lock();
    if (!self) return;
    if (*counter < 0) {
      self->pause();
      return;
    }
    --*counter;
    // The order number ties the answer to this order, not to any paid order of the player.
    const std::string order = self->orderNumber_;
    JsonValue params = JsonValue::object();
    if (auto user = ShareVale::sharedInstance().userName()) params.set("z", *user);
    params.set("x", order);
    NetWorkManager::sharedInstance().PostCouponURL(
        "Pay/getUserSuccess", params,
        [weak, order](std::optional<JsonValue> reply) {
          auto desk = weak.lock();
          // Drops a late answer to an earlier order. The empty check is needed because popAction
          // clears orderNumber_, and two empty numbers would match.
          if (!desk || order.empty() || desk->orderNumber_ != order || !reply) return;
          if (integerReading(replyValue(*reply, "z")) != 1 || !desk->noticeView) return;
          // Clearing the error is what turns noticeLeft to successBlock; the texts alone would
          // not.
          desk->noticeView->payError.reset();
          desk->noticeView->payStatus = "支付成功";
          desk->noticeView->statusL->setText("支付成功");
          desk->pause();
        },
        [](const NetError& error) { logLine("error = " + std::to_string(error.code)); });
  });
  timer_->resume();
}

// Ends the timer for good; polling again takes a new one from loadTimer. Calling it with no timer
// does nothing, so callers need not check.
void VXPayVC::pause() {
  if (!timer_) return;
  timer_->cancel();
  timer_.reset();
}

void VXPayVC::popAction() {
  hiddenLeftBtn();
  if (isViewLoaded()) kit::ProgressHud::hide(view(), false);
  if (!ShareVale::sharedInstance().isHideSuspend) ZQTHelperBtn::show();
  VXPayOrderContext& context = VXPayOrderContext::shared();
  // Clears what belongs to this order only. money and the callbacks stay, because noticeLeft reads
  // them after this call.
  context.realMoney.clear();
  context.couponMoney.clear();
  context.cid.reset();
  // A poll must not outlive the screen it reports to.
  pause();
  // With the number gone, a poll answer still under way no longer matches and is ignored.
  orderNumber_.clear();
  VXBaseVC::popAction();
}

}  // namespace vx
