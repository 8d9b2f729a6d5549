#include "publisher-sdk/pay/VXSuPtbVC.h"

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
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

kit::Color ptbChosenBorder() { return colorWithHexString("#6137E7"); }

kit::Color ptbGreyBorder() { return kit::Color{220 / 255.0, 220 / 255.0, 220 / 255.0, 1}; }

}  // namespace

void VXSuPtbVC::loadView() {
  VXBaseVC::loadView();
  kit::View& root = view();
  iconView = std::make_shared<kit::ImageView>(kit::Rect(15, 10, 50, 50));
  iconView->setAccessibilityIdentifier("iconView");
  root.addSubview(iconView);
  nameL = loginNibLabel(root, "nameL", kit::Rect(75, 10, 200, 20), "");
  ptbL = loginNibLabel(root, "ptbL", kit::Rect(75, 35, 200, 20), "");
  priceView = std::make_shared<kit::View>(kit::Rect(15, 70, 330, 100));
  priceView->setAccessibilityIdentifier("priceView");
  root.addSubview(priceView);
  const char* titles[] = {"10元", "30元", "50元", "100元", "500元", "1000元"};
  for (int i = 0; i < 6; ++i) {
    auto button = loginNibButton(*priceView, "doSelectedPriceBtn:" + std::to_string(10 + i),
                                 kit::Rect(110.0 * (i % 3), 50.0 * (i / 3), 100, 40), titles[i],
                                 [this](kit::Button& b) { doSelectedPriceBtn(b); });
    button->setTag(10 + i);
  }
  priceF = loginNibField(root, "priceF", kit::Rect(15, 180, 330, 40), "请输入金额", false);
  alipayBtn = loginNibButton(root, "payTypeBtnClick:alipay", kit::Rect(15, 230, 330, 40), "支付宝",
                             [this](kit::Button& b) { payTypeBtnClick(b); });
  wxBtn = loginNibButton(root, "payTypeBtnClick:wx", kit::Rect(15, 275, 330, 40), "微信",
                         [this](kit::Button& b) { payTypeBtnClick(b); });
  alipayIcon = std::make_shared<kit::ImageView>(kit::Rect(320, 240, 20, 20));
  wxIcon = std::make_shared<kit::ImageView>(kit::Rect(320, 285, 20, 20));
  root.addSubview(alipayIcon);
  root.addSubview(wxIcon);
  loginNibButton(root, "doPay", kit::Rect(15, 330, 330, 44), "立即支付", [this](kit::Button&) { doPay(); });
}

void VXSuPtbVC::viewWillAppear(bool animated) {
  VXBaseVC::viewWillAppear(animated);
  VXBaseVC::setTitle(kit::ViewController::title());
}

void VXSuPtbVC::viewDidLoad() {
  VXBaseVC::viewDidLoad();
  kit::ViewController::setTitle("平台币充值");
  adoptTextField(*priceF);
  priceF->delegate.didBeginEditing = [this](kit::TextField&) { textFieldDidBeginEditing(); };
  initUI();
}

void VXSuPtbVC::initUI() {
  for (const auto& child : priceView->subviews()) {
    bool first = child->tag() == 10;
    setLayerBorderWidth(*child, 1, first ? ptbChosenBorder() : ptbGreyBorder());
    if (first) priceBtn = dynamic_cast<kit::Button*>(child.get());
  }
  std::string avatar = dataDic.isObject() ? textOrEmpty(replyValue(dataDic, "avatar")) : "";
  setGameIconWithUrlStr(*iconView, avatar, "vx_noPic.png");
  nameL->setText(ShareVale::sharedInstance().userName().value_or(""));
  ptbL->setText(dataDic.isObject() ? textReading(replyValue(dataDic, "money")).value_or("(null)") : "(null)");
  nowBtn = alipayBtn.get();
  alipayBtn->setSelected(true);
  pricesArr = {"10", "30", "50", "100", "500", "1000"};
  money = "10";
  doCheckPtb();
}

void VXSuPtbVC::doSelectedPriceBtn(kit::Button& button) {
  priceF->endEditing(true);
  priceF->setText("");
  if (&button == priceBtn) return;
  setLayerBorderWidth(button, 1, ptbChosenBorder());
  if (priceBtn) setLayerBorderWidth(*priceBtn, 1, ptbGreyBorder());
  priceBtn = &button;
  std::size_t index = static_cast<std::size_t>(button.tag() - 10);
  if (index < pricesArr.size()) money = pricesArr[index];
}

void VXSuPtbVC::textFieldDidBeginEditing() {
  if (priceBtn) setLayerBorderWidth(*priceBtn, 1, ptbGreyBorder());
  priceBtn = nullptr;
}

void VXSuPtbVC::payTypeBtnClick(kit::Button& button) {
  if (&button == nowBtn) return;
  button.setSelected(true);
  if (nowBtn) nowBtn->setSelected(false);
  bool alipay = &button == alipayBtn.get();
  alipayIcon->setImage(sdkImageNamed(alipay ? "vel_pay_btnSelectedBg.png" : "vel_pay_btnNormalBg.png"));
  wxIcon->setImage(sdkImageNamed(alipay ? "vel_pay_btnNormalBg.png" : "vel_pay_btnSelectedBg.png"));
  nowBtn = &button;
}

void VXSuPtbVC::doPay() {
  view().endEditing(true);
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
    money = PayMoney::oneDecimal(typed);
  }
  kit::ProgressHud::show(view(), true);
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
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
          plug.payWay = VXPayPlug::kPayWayAlipay;
          plug.alipayInfo = info;
          plug.doPay([page](std::uint64_t, const std::string& status, const std::optional<PayError>&) {
            auto owner = page();
            if (!owner) return;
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
        web->webViewCallBack = [page](VXWebPayVC& left) {
          auto owner = page();
          if (!owner) return;
          kit::NavigationController* nav = owner->navigationController();
          if (nav && nav->topViewController() == &left) nav->pop(true);
          owner->paySuccess();
        };
        if (kit::NavigationController* nav = self->navigationController()) nav->push(web, true);
      },
      failed);
}

void VXSuPtbVC::paySuccess() {
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  Host::get().mainQueue().post([weak] {
    if (auto self = std::static_pointer_cast<VXSuPtbVC>(weak.lock())) self->doCheckPtb();
  });
}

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
        if (!self || !reply || integerReading(replyValue(*reply, "z")) != 1) return;
        std::string balance = textOrEmpty(replyValue(*reply, "b"));
        self->ptbL->setText(balance);
        if (self->doRefreshBlock) self->doRefreshBlock(balance);
      },
      [](const NetError&) {});
}

}  // namespace vx
