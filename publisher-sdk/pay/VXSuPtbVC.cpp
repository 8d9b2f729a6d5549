/*
 * Builds the coin purchase screen and carries a purchase through to the new balance. loadView
 * creates the views, and initUI then fills them and sets the first choices, so the opener's data
 * has to be there before the view loads. Two pointers hold the state: priceBtn is the chosen
 * preset, or null when the typed amount counts, and nowBtn is the way to pay. doPay reads both,
 * sends the order and hands the reply to the payment plug or a web page. Afterwards paySuccess
 * queues doCheckPtb, which fetches the balance for the label and the opener.
 */
#include "publisher-sdk/pay/VXSuPtbVC.h"

#include <initializer_list>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/VXPayAPI.h"
#include "publisher-sdk/pay/PayMoney.h"
#include "publisher-sdk/pay/VXPayPlug.h"
#include "publisher-sdk/pay/VXWebPayVC.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

kit::Color ptbChosenBorder() { return colorWithHexString("#6137E7"); }

// Colour parts run from 0 to 1, so 220 becomes about 0.86. The divisor has to be 255.0, as
// whole-number division would give 0.
kit::Color ptbGreyBorder() { return kit::Color{220 / 255.0, 220 / 255.0, 220 / 255.0, 1}; }

}  // namespace

void VXSuPtbVC::loadView() {
  VXBaseVC::loadView();
  kit::View& root = view();
  root.setBackgroundColor(kit::Color::white());
  // Two columns below the navigation bar on a landscape screen: the player and
  // the amount on the left, the way to pay and the pay button on the right.
  const double top = navigationBarAllowance() + 8;
  // Both columns keep out of the side bands of a home-indicator device held sideways.
  const double left = safeSideMargin(15);
  // The right column ends as far from the edge as the left one starts: with a width of 812 and
  // left at 15, right is 360 and rightWidth 437.
  const double right = left + 345, rightWidth = root.width() - right - left;
  // The cards lie under what they hold.
  auto card = [&root](const char* id, kit::Rect frame) {
    auto view = std::make_shared<kit::View>(frame);
    view->setAccessibilityIdentifier(id);
    view->setBackgroundColor(kit::Color::white());
    root.addSubview(view);
    return view;
  };
  moneyView = card("moneyView", kit::Rect(left - 7, top + 48, 344, 148));
  aliView = card("aliView", kit::Rect(right, top, rightWidth, 40));
  wxView = card("wxView", kit::Rect(right, top + 50, rightWidth, 40));
  iconView = std::make_shared<kit::ImageView>(kit::Rect(left, top, 44, 44));
  iconView->setAccessibilityIdentifier("iconView");
  root.addSubview(iconView);
  nameL = loginNibLabel(root, "nameL", kit::Rect(left + 52, top + 2, 270, 20), "");
  ptbL = loginNibLabel(root, "ptbL", kit::Rect(left + 52, top + 24, 270, 20), "");
  priceView = std::make_shared<kit::View>(kit::Rect(left, top + 54, 330, 90));
  priceView->setAccessibilityIdentifier("priceView");
  root.addSubview(priceView);
  const char* titles[] = {"10元", "30元", "50元", "100元", "500元", "1000元"};
  // Three to a row: i = 4 lands in column 1 of row 1, at x 110 and y 50. The tag, 10 + i, is how
  // the other methods find the amount in pricesArr, so titles and pricesArr must keep the same
  // order.
  for (int i = 0; i < 6; ++i) {
    auto button = loginNibButton(*priceView, "doSelectedPriceBtn:" + std::to_string(10 + i),
                                 kit::Rect(110.0 * (i % 3), 50.0 * (i / 3), 100, 40), titles[i],
                                 [this](kit::Button& b) { doSelectedPriceBtn(b); });
    button->setTag(10 + i);
    button->layer().cornerRadius = 5;
  }
  priceF = loginNibField(root, "priceF", kit::Rect(left, top + 150, 330, 40), "请输入金额", false);
  priceF->setKeyboardType(kit::KeyboardType::kDecimalPad);
  // Each choice's card picture lies behind its button.
  alipayIcon = std::make_shared<kit::ImageView>(kit::Rect(right, top, rightWidth, 40));
  wxIcon = std::make_shared<kit::ImageView>(kit::Rect(right, top + 50, rightWidth, 40));
  root.addSubview(alipayIcon);
  root.addSubview(wxIcon);
  alipayBtn = loginNibButton(root, "payTypeBtnClick:alipay", kit::Rect(right, top, rightWidth, 40), "支付宝",
                             [this](kit::Button& b) { payTypeBtnClick(b); });
  wxBtn = loginNibButton(root, "payTypeBtnClick:wx", kit::Rect(right, top + 50, rightWidth, 40), "微信",
                         [this](kit::Button& b) { payTypeBtnClick(b); });
  auto pay = loginNibButton(root, "doPay", kit::Rect(right, top + 146, rightWidth, 44), "立即支付",
                            [this](kit::Button&) { doPay(); });
  loginNibFill(*pay);
  // The right column takes what the window's width leaves.
  for (kit::View* v : std::initializer_list<kit::View*>{aliView.get(), wxView.get(), alipayIcon.get(), wxIcon.get(),
                                                       alipayBtn.get(), wxBtn.get(), pay.get()})
    v->setAutoresizingMask(kit::kFlexibleWidth);
}

void VXSuPtbVC::viewWillAppear(bool animated) {
  VXBaseVC::viewWillAppear(animated);
  VXBaseVC::setTitle(kit::ViewController::title());
  // Called by hand so that the shadows are there when the screen appears; isLayout turns further
  // calls into no-ops.
  viewDidLayoutSubviews();
}

void VXSuPtbVC::viewDidLayoutSubviews() {
  if (isLayout) return;
  // The shadows are set once in the page's life, and a later change of size does not set them
  // again.
  isLayout = true;
  for (kit::View* card : {moneyView.get(), aliView.get(), wxView.get()}) {
    setShadowWithCornerRadius(*card, 5, 5, kit::Size{0, 0});
  }
}

void VXSuPtbVC::viewDidLoad() {
  VXBaseVC::viewDidLoad();
  // This sets the navigation title, not the base's label; viewWillAppear copies it there.
  kit::ViewController::setTitle("平台币充值");
  adoptTextField(*priceF);
  priceF->delegate.didBeginEditing = [this](kit::TextField&) { textFieldDidBeginEditing(); };
  initUI();
}

// Without an object in dataDic the balance reads "(null)" until the server's answer replaces it.
void VXSuPtbVC::initUI() {
  for (const auto& child : priceView->subviews()) {
    // Tag 10 is the first preset, 10元, which starts out chosen and has to agree with the "10" put
    // in money below.
    bool first = child->tag() == 10;
    setLayerBorderWidth(*child, 1, first ? ptbChosenBorder() : ptbGreyBorder());
    if (first) priceBtn = dynamic_cast<kit::Button*>(child.get());
  }
  std::string avatar = dataDic.isObject() ? textOrEmpty(replyValue(dataDic, "avatar")) : "";
  setGameIconWithUrlStr(*iconView, avatar, "vx_noPic.png");
  nameL->setText(ShareVale::sharedInstance().userName().value_or(""));
  ptbL->setText(dataDic.isObject() ? textReading(replyValue(dataDic, "money")).value_or("(null)") : "(null)");
  // Must be set before the player can pay, because doPay takes anything other than alipayBtn as
  // WeChat.
  nowBtn = alipayBtn.get();
  alipayBtn->setSelected(true);
  showPayChoice(true);
  pricesArr = {"10", "30", "50", "100", "500", "1000"};
  money = "10";
  // The opener's balance may be out of date, so the server is asked at once.
  doCheckPtb();
}

// The typed amount is cleared even when the chosen preset is tapped again, so field and preset
// never both seem to count.
void VXSuPtbVC::doSelectedPriceBtn(kit::Button& button) {
  priceF->endEditing(true);
  priceF->setText("");
  if (&button == priceBtn) return;
  setLayerBorderWidth(button, 1, ptbChosenBorder());
  if (priceBtn) setLayerBorderWidth(*priceBtn, 1, ptbGreyBorder());
  priceBtn = &button;
  // Tag 13 gives index 3, which is "100". A tag below 10 would wrap to a huge index, which the
  // range check rejects.
  std::size_t index = static_cast<std::size_t>(button.tag() - 10);
  if (index < pricesArr.size()) money = pricesArr[index];
}

// Starting to edit is enough to drop the preset, before anything is typed. The null pointer is
// what makes doPay read the field.
void VXSuPtbVC::textFieldDidBeginEditing() {
  if (priceBtn) setLayerBorderWidth(*priceBtn, 1, ptbGreyBorder());
  priceBtn = nullptr;
}

// A tap on the current choice changes nothing, so one way to pay stays selected. nowBtn is updated
// last because the old button is still needed to deselect it.
void VXSuPtbVC::payTypeBtnClick(kit::Button& button) {
  if (&button == nowBtn) return;
  button.setSelected(true);
  if (nowBtn) nowBtn->setSelected(false);
  showPayChoice(&button == alipayBtn.get());
  nowBtn = &button;
}

// Draws only; the choice that doPay follows is nowBtn. Both pictures are set on each call, so
// exactly one is marked.
void VXSuPtbVC::showPayChoice(bool alipay) {
  // The cards stretch to the column's width; their corners and the check mark keep their drawing.
  const kit::EdgeInsets caps{0, 6, 0, 18};
  kit::ImageRef chosen = kit::resizableImageWithCapInsets(sdkImageNamed("vel_pay_btnSelectedBg.png"), caps);
  kit::ImageRef other = kit::resizableImageWithCapInsets(sdkImageNamed("vel_pay_btnNormalBg.png"), caps);
  alipayIcon->setImage(alipay ? chosen : other);
  wxIcon->setImage(alipay ? other : chosen);
}

void VXSuPtbVC::doPay() {
  view().endEditing(true);
  // The amount is worked out again at payment time, since money still holds the last preset after
  // the player has turned to the field.
  if (priceBtn) {
    std::size_t index = static_cast<std::size_t>(priceBtn->tag() - 10);
    if (index < pricesArr.size()) money = pricesArr[index];
  } else {
    // Strict: "1.2.3" is no amount.
    const std::string typed = priceF->text();
    if (!PayMoney::isStrictDecimal(typed)) {
      ZQTMessage::showMessage(std::string("请输入有效金额"), &view());
      return;
    }
    // Runs only on text that passed the strict check, and replaces the preset left in money.
    money = PayMoney::oneDecimal(typed);
  }
  // Shown only once the amount is accepted, so the early return above leaves no spinner turning.
  // Each reply, good or bad, hides it.
  kit::ProgressHud::show(view(), true);
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // The callbacks share this lookup, which gives null once the page is gone. The cast holds
  // because the weak pointer was made from this very object.
  auto page = [weak] { return std::static_pointer_cast<VXSuPtbVC>(weak.lock()); };
  auto failed = [page](const std::string& message) {
    auto self = page();
    if (!self) return;
    kit::ProgressHud::hide(self->view(), true);
    ZQTMessage::showMessage(message, &self->view());
  };
  if (nowBtn == alipayBtn.get()) {
    VXPayAPI::doBuyPtbByAlipayWithMoney(
        money,
        [page](const AlipayInfo& info) {
          auto self = page();
          if (!self) return;
          kit::ProgressHud::hide(self->view(), true);
          VXPayPlug& plug = VXPayPlug::sharedInstance();
          // Way and order go into the shared plug before doPay, which works from them.
          plug.payWay = VXPayPlug::kPayWayAlipay;
          plug.alipayInfo = info;
          plug.doPay([page](std::uint64_t, const std::string& status, const std::optional<PayError>&) {
            auto owner = page();
            if (!owner) return;
            // The player sees any status, but only the exact text 充值成功 reloads the balance, so a
            // change to that wording in the plug has to be made here too.
            ZQTMessage::showMessage(status, &owner->view());
            // The balance shown is the server's, whatever the local result said.
            if (status == "充值成功") owner->paySuccess();
          });
        },
        failed);
    return;
  }
  VXPayAPI::doBuyPtbByWxWithMoney(
      money,
      [page](const NotifyServer& reply) {
        auto self = page();
        if (!self) return;
        kit::ProgressHud::hide(self->view(), true);
        auto web = std::make_shared<VXWebPayVC>();
        web->url = textOrEmpty(reply.url);
        web->isGFWXH5 = true;
        web->kit::ViewController::setTitle("微信支付");
        // Called on any return to the app, by the back item and after a weixin address, so it
        // proves no payment; it only leads to a new balance check.
        web->webViewCallBack = [page](VXWebPayVC& left) {
          auto owner = page();
          if (!owner) return;
          kit::NavigationController* nav = owner->navigationController();
          // The call can come more than once. Popping only while the web page is on top keeps a
          // second call from closing this screen.
          if (nav && nav->topViewController() == &left) nav->pop(true);
          owner->paySuccess();
        };
        vxPushViewController(self->navigationController(), web, true);
      },
      failed);
}

// Posting lets the running callback finish before the request starts. The page may close in
// between, hence the weak pointer.
void VXSuPtbVC::paySuccess() {
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  Host::get().mainQueue().post([weak] {
    if (auto self = std::static_pointer_cast<VXSuPtbVC>(weak.lock())) self->doCheckPtb();
  });
}

// Runs when the screen opens as well as after a payment, so the opener's doRefreshBlock can be
// called without a purchase.
void VXSuPtbVC::doCheckPtb() {
  ShareVale& session = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("z", session.appID().value_or(""));
  params.set("b", session.userName().value_or(""));
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      "Ttbpay/getTTB", params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuPtbVC>(weak.lock());
        // Anything but a reply with "z" equal to 1 leaves the shown balance alone and tells the
        // opener nothing; a network error does the same.
        if (!self || !reply || integerReading(replyValue(*reply, "z")) != 1) return;
        std::string balance = textOrEmpty(replyValue(*reply, "b"));
        self->ptbL->setText(balance);
        if (self->doRefreshBlock) self->doRefreshBlock(balance);
      },
      [](const NetError&) {});
}

}  // namespace vx
