/*
 * Lays out and runs the user centre's first page: account card, coupons, shortcuts, security rows,
 * switches and logout. loadView builds the views, _initUI fills in what is known locally and
 * requests the rest, and a good reply is stored in dic, from which setUpUI and several actions
 * read. Taps either push another page onto the navigation stack or show a form on a dimmed cover
 * that is built on first use. The forms report success through blocks that update the binding and
 * verification state, and with it the rows. Logout leaves through logoutBlock, while goBack
 * dismisses the navigation controller.
 */
#include "publisher-sdk/usercentre/VXSuUserVC.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/core/URLEncodeLayout.h"
#include "publisher-sdk/login/VXLoginRzView.h"
#include "publisher-sdk/login/VXLoginWebView.h"
#include "publisher-sdk/login/VXSuForgetView.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/ui/ButtonLayout.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/VXSuBillVC.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXSuCouponVC.h"
#include "publisher-sdk/usercentre/VXSuOrderVC.h"
#include "publisher-sdk/usercentre/VXSuSecurityForms.h"
#include "publisher-sdk/usercentre/VXSuSubNameVC.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"
#include "publisher-sdk/usercentre/VXUserMsgVC.h"

namespace vx {
namespace {

// A picture that reports taps, standing in for a tap gesture recogniser.
class UserPageTapImage : public kit::ImageView {
 public:
  using kit::ImageView::ImageView;
  void touchesEnded(const kit::Touch&) override {
    // The handler is set later, in _initUI, so a tap before that is ignored.
    if (onTap) onTap();
  }
  std::function<void()> onTap;
};

const kit::Color kUserPageGrey = {0.333, 0.333, 0.333, 1};  // dark grey
const kit::Color kUserPageAccent = {0x61 / 255.0, 0x37 / 255.0, 0xE7 / 255.0, 1};

std::shared_ptr<kit::View> userPageCard(kit::View& parent, kit::Rect frame) {
  auto card = std::make_shared<kit::View>(frame);
  card->setBackgroundColor(kit::Color::white());
  parent.addSubview(card);
  return card;
}

// A button on the page's white cards: its title in the accent colour.
std::shared_ptr<kit::Button> userPageButton(kit::View& parent, const char* id, kit::Rect frame, const char* title) {
  auto button = std::make_shared<kit::Button>(frame);
  button->setAccessibilityIdentifier(id);
  // A null title leaves a button with no text; the page uses such buttons for icons, switches and
  // as tap areas laid over labels.
  if (title) button->setTitle(title);
  button->setTitleColor(kUserPageAccent);
  parent.addSubview(button);
  return button;
}

// A third of a card stays a third of it as the card's width follows the screen's.
constexpr unsigned kUserPageThird = kit::kFlexibleLeftMargin | kit::kFlexibleWidth | kit::kFlexibleRightMargin;

// A balance over its caption, in a third of the account card.
std::shared_ptr<kit::Label> userPageBalance(kit::View& card, const char* id, const char* caption, double x,
                                            double width) {
  // The amount and its caption share x and width and stack at 112 and 132, so together they span
  // 112 to 148. That is exactly the area of the tap button loadView lays over each third.
  auto amount = ucLabel(card, id, kit::Rect(x, 112, width, 20), 16);
  amount->setAlignment(kit::TextAlignment::kCenter);
  amount->setAutoresizingMask(kUserPageThird);
  auto title = ucLabel(card, std::string(id) + "Title", kit::Rect(x, 132, width, 16), 12);
  title->setAutoresizingMask(kUserPageThird);
  title->setText(caption);
  title->setAlignment(kit::TextAlignment::kCenter);
  title->setTextColor(kit::Color{0.4, 0.4, 0.4, 1});
  return amount;
}

// "%@" of a reply value: an absent one prints "(null)".
std::string userPageText(const JsonValue* object, const char* key) {
  return object ? textReading(replyValue(*object, key)).value_or("(null)") : "(null)";
}

// Request parameters send an absent value as an empty string, unlike userPageText, whose "(null)"
// is meant for display.
JsonValue userPageParam(const ShareVale::Text& text) { return JsonValue(text.value_or("")); }

template <typename T>
std::shared_ptr<T> userPageScene(const char* scene) {
  // A scene that is not registered, or no installed UI host, still yields a usable controller, so
  // callers need no null check.
  std::shared_ptr<T> vc;
  if (kit::UiHost::installed()) vc = kit::UiHost::get().builders().instantiateSceneAs<T>(VXSuUserVC::kStoryboard, scene);
  return vc ? vc : std::make_shared<T>();
}

std::shared_ptr<VXSuWebVC> userPageWeb(const std::string& name, const std::string& url) {
  auto web = userPageScene<VXSuWebVC>(VXSuWebVC::kScene);
  web->name = name;
  web->url = url;
  web->isShowSuperVc = true;
  return web;
}

}  // namespace

void VXSuUserVC::loadView() {
  kit::ViewController::loadView();
  kit::View& root = view();
  root.setBackgroundColor(colorWithHexString("#F5F5F5"));
  const double w = root.width();
  // The cards keep out of the side bands of a home-indicator device held sideways.
  const double side = safeSideMargin(15);
  const double cardW = w - 2 * side;
  scrollView = std::make_shared<kit::ScrollView>(root.bounds());
  root.addSubview(scrollView);
  kit::View& page = *scrollView;

  // Both pictures take the same place at the top, with twoPic added later and so above onePic. The
  // account card starts at y 60 and overlaps their lower part.
  onePic = std::make_shared<kit::ImageView>(kit::Rect(0, 0, w, 150));
  page.addSubview(onePic);
  twoPic = std::make_shared<kit::ImageView>(kit::Rect(0, 0, w, 150));
  page.addSubview(twoPic);
  auto close = userPageButton(page, "goBack", kit::Rect(w - side - 30, 25, 30, 30), nullptr);
  close->setImage(sdkImageNamed("vx_su_close.png"));
  addAction(*close, &VXSuUserVC::goBack);

  userView = userPageCard(page, kit::Rect(side, 60, cardW, 150));
  iconView = std::make_shared<kit::ImageView>(kit::Rect(15, 15, 50, 50));
  userView->addSubview(iconView);
  nickL = ucLabel(*userView, "nickL", kit::Rect(75, 15, 120, 20), 15);
  vipPic = std::make_shared<kit::ImageView>(kit::Rect(75, 40, 50, 18));
  userView->addSubview(vipPic);
  // The title badge leads from the VIP badge's place.
  auto pay = std::make_shared<UserPageTapImage>(kit::Rect(75 + payPicLeft, 40, 50, 18));
  pay->setAccessibilityIdentifier("goToWebVc");
  payPic = pay;
  userView->addSubview(payPic);
  nameL = ucLabel(*userView, "nameL", kit::Rect(15, 72, cardW - 90, 18), 13);
  xiaohao_nickL = ucLabel(*userView, "xiaohao_nickL", kit::Rect(15, 92, cardW - 90, 18), 13);
  auto copy = userPageButton(*userView, "doCopy", kit::Rect(cardW - 70, 72, 55, 24), "复制");
  addAction(*copy, &VXSuUserVC::doCopy);
  auto subNames = userPageButton(*userView, "goToSubNameVC", kit::Rect(cardW - 90, 15, 75, 24), "小号管理");
  addAction(*subNames, &VXSuUserVC::goToSubNameVC);
  const double third = cardW / 3;
  ptbL = userPageBalance(*userView, "ptbL", "平台币", 0, third);
  djqL = userPageBalance(*userView, "djqL", "代金券", third, third);
  xinL = userPageBalance(*userView, "xinL", "星币", 2 * third, third);
  // The two arrays run in parallel: the name at an index is the identifier of the button that
  // opens the ledger at the same index. Keep both in the order of the balances above, or a tap
  // opens the wrong ledger.
  const char* const ledgers[] = {"goToPtbVc", "goToBillVc", "goToStarsVc"};
  void (VXSuUserVC::*const openLedger[])() = {&VXSuUserVC::goToPtbVc, &VXSuUserVC::goToBillVc,
                                              &VXSuUserVC::goToStarsVc};
  for (int i = 0; i < 3; ++i) {
    // Added after the balance labels, so the untitled button lies over them and takes the tap.
    // With a card 330 wide a third is 110, and the last button covers x 220 to 330.
    auto ledger = userPageButton(*userView, ledgers[i], kit::Rect(i * third, 112, third, 36), nullptr);
    ledger->setAutoresizingMask(kUserPageThird);
    addAction(*ledger, openLedger[i]);
  }

  couponView = userPageCard(page, kit::Rect(side, 220, cardW, 60));
  couponMoneyL = ucLabel(*couponView, "couponMoneyL", kit::Rect(15, 10, 120, 24), 20);
  couponNumL = ucLabel(*couponView, "couponNumL", kit::Rect(15, 36, 120, 16), 12);
  auto couponCentre = userPageButton(*couponView, "goToCouponVc", kit::Rect(cardW - 95, 15, 80, 30), "领券中心");
  addAction(*couponCentre, &VXSuUserVC::goToCouponVc);

  btnsView = userPageCard(page, kit::Rect(side, 290, cardW, 80));
  const char* const entries[] = {"盒子", "消息", "智能客服", "预约"};
  const char* const icons[] = {"vx_su_box.png", "vx_su_msg.png", "vx_su_kefu.png", "vx_su_order.png"};
  for (int i = 0; i < 4; ++i) {
    auto entry = userPageButton(*btnsView, entries[i], kit::Rect(i * cardW / 4, 5, cardW / 4, 70), entries[i]);
    entry->setTitleColor(kUserPageGrey);
    // The tags 10 to 13 tie these buttons to their actions: viewDidLayoutSubviews finds them by
    // tag and goToOtherVC chooses the page by tag. Reordering the entries means changing that
    // switch as well.
    entry->setTag(10 + i);
    entry->setImage(sdkImageNamed(icons[i]));
    entry->setAutoresizingMask(kUserPageThird);
  }
  // The badge starts 8 points right of the second entry's centre: with a card 320 wide, 80 + 40 +
  // 8 = 128. It stays hidden until a reply brings an unread count of at least 1.
  msgNumL = ucLabel(*btnsView, "msgNumL", kit::Rect(cardW / 4 + cardW / 8 + 8, 5, 20, 16), 10);
  msgNumL->setAutoresizingMask(kit::kFlexibleLeftMargin | kit::kFlexibleRightMargin);
  msgNumL->setHidden(true);

  infoView = userPageCard(page, kit::Rect(side, 380, cardW, 132));
  mobileTitleL = ucLabel(*infoView, "mobileTitleL", kit::Rect(15, 10, 120, 24), 14);
  mobileL = ucLabel(*infoView, "mobileL", kit::Rect(cardW - 160, 10, 145, 24), 13);
  mobileL->setAlignment(kit::TextAlignment::kRight);
  // The untitled button fills the whole 44-point row and is added after the row's labels, so a tap
  // anywhere on the row reaches it. The two rows below are made the same way.
  auto bang = userPageButton(*infoView, "showBangView", kit::Rect(0, 0, cardW, 44), nullptr);
  addAction(*bang, &VXSuUserVC::showBangView);
  ucLabel(*infoView, "rzTitleL", kit::Rect(15, 54, 120, 24), 14)->setText("实名认证");
  rzL = ucLabel(*infoView, "rzL", kit::Rect(cardW - 160, 54, 145, 24), 13);
  rzL->setAlignment(kit::TextAlignment::kRight);
  auto rz = userPageButton(*infoView, "goToRz", kit::Rect(0, 44, cardW, 44), nullptr);
  addAction(*rz, &VXSuUserVC::goToRz);
  ucLabel(*infoView, "pwdTitleL", kit::Rect(15, 98, 120, 24), 14)->setText("修改密码");
  auto forget = userPageButton(*infoView, "showForgetView", kit::Rect(0, 88, cardW, 44), nullptr);
  addAction(*forget, &VXSuUserVC::showForgetView);

  setView = userPageCard(page, kit::Rect(side, 522, cardW, 132));
  ucLabel(*setView, "autoLoginTitleL", kit::Rect(15, 10, 120, 24), 14)->setText("自动登录");
  autoLoginBtn = userPageButton(*setView, "doAutoLoginBtnClick:", kit::Rect(cardW - 65, 10, 50, 24), nullptr);
  // The switches need the button itself as an argument, so they are wired by hand instead of
  // through addAction. The plain pointer rests on the same ownership.
  autoLoginBtn->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control& c) {
    doAutoLoginBtnClick(static_cast<kit::Button&>(c));
  });
  ucLabel(*setView, "suspendTitleL", kit::Rect(15, 54, 120, 24), 14)->setText("悬浮窗");
  suspendStatusBtn = userPageButton(*setView, "doShowOrHideSuspenBtn:", kit::Rect(cardW - 65, 54, 50, 24), nullptr);
  // The floating button is on screen whenever the user centre opens.
  suspendStatusBtn->setSelected(true);
  suspendStatusBtn->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control& c) {
    doShowOrHideSuspenBtn(static_cast<kit::Button&>(c));
  });
  // The picture follows the selected state, so the handlers only flip that state and need not
  // touch the image.
  for (auto* b : {autoLoginBtn.get(), suspendStatusBtn.get()}) {
    b->setImage(sdkImageNamed("vx_su_switchOff.png"));
    b->setImage(sdkImageNamed("vx_su_switchOn.png"), kit::kStateSelected);
  }
  ucLabel(*setView, "versionTitleL", kit::Rect(15, 98, 120, 24), 14)->setText("SDK版本");
  versionL = ucLabel(*setView, "versionL", kit::Rect(cardW - 160, 98, 145, 24), 13);
  versionL->setAlignment(kit::TextAlignment::kRight);
  versionL->setTextColor(kUserPageGrey);
  auto logout = userPageButton(page, "doLogout", kit::Rect(side, 664, cardW, 44), "退出登录");
  logout->setBackgroundColorForState(kit::Color::white(), kit::kStateNormal);
  logout->setTitleColor(colorWithHexString("#E64340"));
  setLayerCornerRadius(*logout, 10);
  addAction(*logout, &VXSuUserVC::doLogout);
  // The page runs under the tab bar (no automatic insets): the logout button
  // must scroll clear of it.
  const double bar = kit::UiHost::installed() ? kit::UiHost::get().profile().tabBarAllowance() : 49;
  // The logout button ends at 664 + 44 = 708 and 16 points of space follow, which makes 724. With
  // the fallback bar of 49 the content is 773 high.
  scrollView->setContentSize(kit::Size{w, 724 + bar});

  // The page follows the screen's size: the cards and rows take its width, what
  // sits at their right edges stays there.
  scrollView->setAutoresizingMask(kit::kFlexibleSize);
  // These masks act on later size changes only; the frames above were computed for the present
  // width. A new row has to join one of the two lists, or it keeps its old width or position when
  // the screen changes.
  const std::initializer_list<kit::View*> wide = {onePic.get(),   twoPic.get(),  userView.get(), couponView.get(),
                                                   btnsView.get(), infoView.get(), setView.get(),  logout.get(),
                                                   nameL.get(),    xiaohao_nickL.get(), bang.get(), rz.get(),
                                                   forget.get()};
  for (kit::View* v : wide) v->setAutoresizingMask(kit::kFlexibleWidth);
  const std::initializer_list<kit::View*> atRight = {close.get(),        copy.get(),         subNames.get(),
                                                      couponCentre.get(), mobileL.get(),      rzL.get(),
                                                      autoLoginBtn.get(), suspendStatusBtn.get(), versionL.get()};
  for (kit::View* v : atRight) v->setAutoresizingMask(kit::kFlexibleLeftMargin);
}

void VXSuUserVC::addAction(kit::Button& button, void (VXSuUserVC::*action)()) {
  // Plain pointer: the buttons live in this controller's view.
  button.addTarget(kit::ControlEvent::kTouchUpInside, [this, action](kit::Control&) { (this->*action)(); });
}

void VXSuUserVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  _initUI();
}

// _initUI has already requested the data by the first appearance, so the flag holds back a second
// request. Once it is true, each return to the page reloads, which picks up changes made on pushed
// pages.
void VXSuUserVC::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  // This page draws its own header, so the bar is hidden here and brought back in
  // viewWillDisappear for the pages pushed from it.
  if (kit::NavigationController* nav = navigationController()) nav->setNavigationBarHidden(true, animated);
  if (isFirst) {
    loadData();
  } else {
    isFirst = true;
  }
  // Runs the one-time styling even if no layout pass has come yet; isLayout turns any repeat into
  // a no-op.
  viewDidLayoutSubviews();
}

void VXSuUserVC::viewWillDisappear(bool animated) {
  kit::ViewController::viewWillDisappear(animated);
  if (kit::NavigationController* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void VXSuUserVC::_initUI() {
  // The scroll view lays out under the status bar: no automatic insets (its
  // content leaves the tab bar's room itself).
  scrollView->setContentInsetAdjustmentBehavior(kit::ScrollView::InsetAdjustment::kNever);
  scrollView->setContentInset(kit::EdgeInsets{});
  versionL->setText(Host::get().settings().text(setting::kSdkVersion).value_or("(null)"));
  onePic->setImage(kit::imageWithColor(colorWithHexString("#6036E7")));
  // The stored value is the negative, "not auto login", while the switch shows the positive, hence
  // the inversion here and again in doAutoLoginBtnClick.
  autoLoginBtn->setSelected(!ShareVale::sharedInstance().isNotAutoLogin());
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // The cast holds because loadView puts a UserPageTapImage into payPic; another kind of picture
  // there would make it undefined behaviour.
  static_cast<UserPageTapImage&>(*payPic).onTap = [weak] {
    if (auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock())) self->goToWebVc();
  };
  loadData();
}

void VXSuUserVC::viewDidLayoutSubviews() {
  // Layout passes repeat, and without this guard the shortcut buttons would be given their tap
  // handler again on each one.
  if (isLayout) return;
  setShadowWithCornerRadius(*userView, 10, 3, kit::Size{0, 2});
  for (auto* card : {couponView.get(), btnsView.get(), infoView.get(), setView.get()}) setShadowWithRadius(*card, 10);
  for (int tag = 10; tag <= 13; ++tag) {
    auto* button = dynamic_cast<kit::Button*>(btnsView->viewWithTag(tag));
    if (!button) continue;
    button->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control& c) {
      goToOtherVC(static_cast<kit::Button&>(c));
    });
    layoutButtonWithEdgeInsetsStyle(*button, 0, 4);
  }
  isLayout = true;
}

// Requests the account, coupon and unread data. Only a reply whose "a" reads as 1 replaces dic and
// redraws; after any other reply or a network error the page keeps what it shows and a message
// appears.
void VXSuUserVC::loadData() {
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("username", userPageParam(share.userName()));
  params.set("appid", userPageParam(share.appID()));
  params.set("gid", userPageParam(share.gameID()));
  // The id goes out as text, so 42 becomes "42", and as an empty string when no sub-account is
  // set.
  params.set("xiaohao_id", share.xiaohao_id ? JsonValue(std::to_string(*share.xiaohao_id)) : JsonValue(""));
  params.set("cpsId", userPageParam(share.chanelid()));
  // The reply can arrive after the page has closed, so both handlers hold it weakly and then do
  // nothing.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kSdkhomexiaoIndex, params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock());
        if (!self) return;
        const JsonValue r = reply ? *reply : JsonValue::object();
        if (integerReading(replyValue(r, "a")) == 1) {
          const JsonValue* c = r.isObject() ? r.find("c") : nullptr;
          // A success without a dictionary in "c" leaves an empty object, so setUpUI always starts
          // from an object and falls back to its defaults.
          self->dic = c && c->isObject() ? *c : JsonValue::object();
          self->setUpUI();
          return;
        }
        ZQTMessage::showMessage(textReading(replyValue(r, "b")), &self->view());
      },
      [weak](const NetError&) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(std::string("服务器错误"), &self->view());
      });
}

// Redraws the page from dic, which must be set beforehand. Missing parts are tolerated: without
// "uinfo" the fields read from an empty object, so balances show "(null)" and the nickname its
// placeholder.
void VXSuUserVC::setUpUI() {
  const JsonValue* u = replyDictionary(dic, "uinfo");
  const JsonValue none = JsonValue::object();
  const JsonValue& info = u ? *u : none;
  setGameIconWithUrlStr(*iconView, textOrEmpty(replyValue(info, "avatar")), "vx_noPic.png");
  const std::string vip = textOrEmpty(replyValue(info, "vippic"));
  // Without a VIP picture the title badge moves left into the free place. The offset must be
  // chosen before payPic is positioned below.
  if (!vip.empty()) {
    vipPic->setHidden(false);
    payPicLeft = kPayPicLeftWithVip;
    setGameIconWithUrlStr(*vipPic, vip, "");
  } else {
    vipPic->setHidden(true);
    payPicLeft = kPayPicLeftAlone;
  }
  payPic->setX(vipPic->x() + payPicLeft);
  setGameIconWithUrlStr(*payPic, textOrEmpty(replyValue(info, "paypic")), "");
  // The sub-account name comes from the shared state and not from the reply, so it is right only
  // as long as that state is kept up to date.
  xiaohao_nickL->setText("小号名：" + ShareVale::sharedInstance().xiaohao_nickName.value_or("(null)"));
  const std::string nick = textOrEmpty(replyValue(info, "nicename"));
  nickL->setText(nick.empty() ? "昵称" : nick);
  nameL->setText("账号：" + userPageText(&info, "user_login"));
  ptbL->setText(userPageText(&info, "money"));
  djqL->setText(userPageText(&info, "djq"));
  xinL->setText(userPageText(&info, "starcoin"));
  // setIsBang reads the phone number out of dic itself, so it depends on the new reply having been
  // stored already.
  setIsBang(booleanReading(replyValue(info, "ismobile")));
  setIsRz(booleanReading(replyValue(info, "id_card")));
  // This may be null; userPageText accepts that and the texts become "￥(null)" and "共(null)张".
  const JsonValue* coupon = replyDictionary(dic, "coupon");
  couponMoneyL->setAttributedText(URLEncode::getPriceAttribute(
      "￥" + userPageText(coupon, "money"), kit::Font::ofWeight(14, kit::FontWeight::kMedium)));
  couponNumL->setText("共" + userPageText(coupon, "count") + "张");
  // The number decides whether the badge shows, while its text is taken from the reply's own
  // value.
  const std::int64_t unread = integerReading(replyValue(info, "weidu"));
  if (unread < 1) {
    msgNumL->setHidden(true);
  } else {
    msgNumL->setHidden(false);
    msgNumL->setText(userPageText(&info, "weidu"));
  }
}

// Stores the binding state and rewrites the row to match. showBangView uses the flag to pick the
// form, and showForgetView recognises the unbound state by the label text set here, so flag and
// text have to change together.
void VXSuUserVC::setIsBang(bool on) {
  isBang_ = on;
  if (on) {
    mobileTitleL->setText("更换手机号");
    const JsonValue* u = replyDictionary(dic, "uinfo");
    mobileL->setText(u ? textOrEmpty(replyValue(*u, "mobile")) : "");
    mobileL->setTextColor(kUserPageGrey);
  } else {
    mobileTitleL->setText("手机绑定");
    mobileL->setText("去绑定");
    mobileL->setTextColor(colorWithHexString("#999999"));
  }
}

// The stored flag also closes the way to the form: goToRz does nothing once it is true.
void VXSuUserVC::setIsRz(bool on) {
  isRz_ = on;
  rzL->setText(on ? "已认证" : "未认证");
  rzL->setTextColor(on ? kUserPageGrey : colorWithHexString("#999999"));
}

void VXSuUserVC::pushPage(const std::shared_ptr<kit::ViewController>& page) {
  vxPushViewController(navigationController(), page, true);
}

void VXSuUserVC::goToWebVc() {
  pushPage(userPageWeb("用户头衔等级说明", Host::get().settings().apiUrl().value_or("") + "Agreement/tx"));
}

std::optional<std::string> VXSuUserVC::chatPageUrl() {
  const Settings& settings = Host::get().settings();
  auto base = settings.text(setting::kChatBaseUrl);
  auto sysNum = settings.text(setting::kSysNum);
  auto sourceId = settings.text(setting::kSourceId);
  // The base address must be non-empty, whereas the two ids need only be present. Giving nothing
  // back makes goToOtherVC skip the push.
  if (!base || base->empty() || !sysNum || !sourceId) {
    logLine("VXSuUserVC: the smart customer service needs chatBaseUrl, sysNum and sourceId");
    return std::nullopt;
  }
  using URLEncode::percentEncodeUtf8;
  return *base + "/webchatbot/h5chat.html?sysNum=" + percentEncodeUtf8(*sysNum) +
         "&sourceId=" + percentEncodeUtf8(*sourceId) + "&lang=zh_CN";
}

// The tag assigned in loadView selects the target: 10 opens an outside address, 11 the messages,
// 12 the chat page, and the remaining shortcut, 13, falls to the default.
void VXSuUserVC::goToOtherVC(kit::Button& button) {
  switch (button.tag()) {
    case 10: {
      const auto& box = ShareVale::sharedInstance().iosWapBoxUrl;
      if (box && kit::UiHost::installed()) kit::UiHost::get().urlOpener().open(*box);
      return;
    }
    case 11: {
      auto messages = std::make_shared<VXUserMsgVC>();
      std::weak_ptr<kit::ViewController> weak = weak_from_this();
      // Counts the badge down by one without a new request, using the label's text as the counter:
      // "3" becomes "2", and "1" becomes "0" and hides the badge. The text must therefore stay a
      // plain number.
      messages->refreshBlock = [weak] {
        auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock());
        if (!self) return;
        const std::int64_t n = integerReading(JsonValue(self->msgNumL->text()));
        self->msgNumL->setText(std::to_string(n - 1));
        if (n == 1) self->msgNumL->setHidden(true);
      };
      pushPage(messages);
      return;
    }
    case 12:
      if (auto url = chatPageUrl()) pushPage(userPageWeb("智能客服", *url));
      return;
    default:
      pushPage(std::make_shared<VXSuOrderVC>());
  }
}

void VXSuUserVC::goToPtbVc() {
  auto bill = userPageScene<VXSuBillVC>(VXSuBillVC::kScene);
  bill->isPtb = true;
  pushPage(bill);
}

// The same page serves all three ledgers; here neither isPtb nor isStars is set, which leaves the
// controller at its defaults.
void VXSuUserVC::goToBillVc() { pushPage(userPageScene<VXSuBillVC>(VXSuBillVC::kScene)); }

void VXSuUserVC::goToStarsVc() {
  auto bill = userPageScene<VXSuBillVC>(VXSuBillVC::kScene);
  bill->isStars = true;
  pushPage(bill);
}

void VXSuUserVC::goToCouponVc() { pushPage(userPageScene<VXSuCouponVC>(VXSuCouponVC::kScene)); }

void VXSuUserVC::goToSubNameVC() {
  auto subs = userPageScene<VXSuSubNameVC>(VXSuSubNameVC::kScene);
  const JsonValue* u = replyDictionary(dic, "uinfo");
  // The list page gets the avatar address from the last good reply, or an empty one if none has
  // arrived.
  subs->iconUrl = u ? textOrEmpty(replyValue(*u, "avatar")) : "";
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // Passes a logout on the sub-account page on to this page's own block, looked up when it fires,
  // so a block assigned later is still the one that runs.
  subs->logoutBlock = [weak] {
    auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock());
    if (self && self->logoutBlock) self->logoutBlock();
  };
  pushPage(subs);
}

kit::View& VXSuUserVC::coverHost() {
  // Over the tab bar too: a landscape screen is shorter than a form and the
  // bar, and a form's buttons must not lie under the bar.
  if (kit::TabBarController* tabs = tabBarController()) return tabs->view();
  return view();
}

// Creates the dimming view on first use and keeps it for all forms. It is not put on screen here;
// showOnCover does that.
const std::shared_ptr<kit::View>& VXSuUserVC::coverView() {
  if (!coverView_) {
    coverView_ = std::make_shared<kit::View>(coverHost().bounds());
    coverView_->setAutoresizingMask(kit::kFlexibleSize);
    coverView_->setAccessibilityIdentifier("coverView");
    coverView_->setBackgroundColor(kit::Color{0, 0, 0, 0.2});
  }
  return coverView_;
}

namespace {

// The form from its nib, centred in the cover; null (the registry logs) without one.
template <typename T>
std::shared_ptr<T> userPageForm(const char* nib, kit::View& cover) {
  // The cast also gives null when the nib's view is of another type, so callers check before
  // wiring any block.
  auto form = std::dynamic_pointer_cast<T>(ViewFromXib(nib));
  if (!form) return form;
  form->setCenter(kit::Point{cover.width() / 2, cover.height() / 2});
  form->setAutoresizingMask(kit::kFlexibleMargins);
  return form;
}

}  // namespace

// Builds the form once and reuses it. If the nib gives nothing, the member stays null and the next
// call tries again. The controller owns the form, so the form's blocks refer back weakly; the
// other form getters follow the same pattern.
const std::shared_ptr<VXLoginRzView>& VXSuUserVC::rzView() {
  if (!rzView_) {
    rzView_ = userPageForm<VXLoginRzView>(VXLoginRzView::kNib, *coverView());
    if (rzView_) {
      rzView_->isShowCover = true;
      std::weak_ptr<kit::ViewController> weak = weak_from_this();
      rzView_->rzBlock = [weak] {
        auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock());
        if (!self) return;
        ZQTMessage::showMessage(std::string("认证成功"), &self->view());
        // Updates the row at once, without waiting for a reload, and thereby stops goToRz from
        // offering the form again.
        self->setIsRz(true);
      };
      rzView_->goToDetail = [weak] {
        if (auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock())) self->goToDetailWebVc();
      };
    }
  }
  return rzView_;
}

const std::shared_ptr<VXSuForgetView>& VXSuUserVC::forgetView() {
  if (!forgetView_) {
    forgetView_ = userPageForm<VXSuForgetView>(VXSuForgetView::kNib, *coverView());
    if (forgetView_) forgetView_->setIsShowCover(true);
  }
  return forgetView_;
}

const std::shared_ptr<VXSuBangView>& VXSuUserVC::bangView() {
  if (!bangView_) {
    bangView_ = userPageForm<VXSuBangView>(VXSuBangView::kNib, *coverView());
    if (bangView_) {
      std::weak_ptr<kit::ViewController> weak = weak_from_this();
      bangView_->backBlock = [weak](const std::string& masked) {
        auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock());
        if (!self) return;
        ZQTMessage::showMessage(std::string("绑定成功"), &self->view());
        // The order matters: setIsBang(true) fills the label with the number from the last reply,
        // which may be empty or out of date, and the next line replaces it with the one just
        // bound.
        self->setIsBang(true);
        self->mobileL->setText(masked);
      };
    }
  }
  return bangView_;
}

const std::shared_ptr<VXSuJieView>& VXSuUserVC::jieView() {
  if (!jieView_) {
    jieView_ = userPageForm<VXSuJieView>(VXSuJieView::kNib, *coverView());
    if (jieView_) {
      std::weak_ptr<kit::ViewController> weak = weak_from_this();
      jieView_->backBlock = [weak] {
        auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock());
        if (!self) return;
        ZQTMessage::showMessage(std::string("解绑成功"), &self->view());
        // Puts the row back to its unbound texts, so the next tap on it opens the binding form.
        self->setIsBang(false);
      };
    }
  }
  return jieView_;
}

const std::shared_ptr<VXLoginWebView>& VXSuUserVC::webView() {
  // Unlike the forms, this view is neither centred nor tied to the cover, because goToDetailWebVc
  // places it inside the verification form.
  if (!webView_) webView_ = std::dynamic_pointer_cast<VXLoginWebView>(ViewFromXib(VXLoginWebView::kNib));
  return webView_;
}

void VXSuUserVC::showOnCover(const std::shared_ptr<kit::View>& form) {
  // A form whose nib did not load arrives as null; stopping here keeps an empty cover from
  // blocking the page.
  if (!form) return;
  // The window may have changed its size since the cover last showed.
  kit::View& cover = *coverView();
  // The cover takes the host's present size first, since the form's centre is computed from it: a
  // cover of 800 by 400 puts the form at 400, 200. Adding the cover to the host last brings the
  // finished form on screen.
  cover.setFrame(coverHost().bounds());
  form->setCenter(kit::Point{cover.width() / 2, cover.height() / 2});
  cover.addSubview(form);
  coverHost().addSubview(coverView());
}

// The row serves both directions: a bound account gets the unbinding form, an unbound one the
// binding form.
void VXSuUserVC::showBangView() {
  if (isBang_) {
    showOnCover(jieView());
  } else {
    showOnCover(bangView());
  }
}

void VXSuUserVC::goToRz() {
  if (isRz_) return;
  showOnCover(rzView());
}

void VXSuUserVC::showForgetView() {
  // The label's text stands for the binding state here, so this literal must match the one
  // setIsBang writes.
  if (mobileL->text() == "去绑定") {
    ZQTMessage::showMessage(std::string("请先绑定手机号"), &view());
    return;
  }
  showOnCover(forgetView());
}

void VXSuUserVC::goToDetailWebVc() {
  auto& web = webView();
  // The details lie inside the verification form, so that form must exist already. The member is
  // read directly because calling rzView() would create it.
  if (!web || !rzView_) return;
  web->setName("防沉迷系统详情");
  web->setUrl(Host::get().settings().apiUrl().value_or("") + "Agreement/Information2");
  web->setIsShowMore(false);
  rzView_->addSubview(web);
}

void VXSuUserVC::doCopy() {
  const JsonValue* u = replyDictionary(dic, "uinfo");
  // Copies two lines, such as "账号：ann" and then the sub-account's name; a missing value is copied
  // as "(null)".
  const std::string text =
      "账号：" + userPageText(u, "user_login") + "\n" + ShareVale::sharedInstance().xiaohao_nickName.value_or("(null)");
  if (kit::UiHost::installed()) kit::UiHost::get().pasteboard().setString(text);
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // The message follows a tenth of a second later, and the weak reference drops it if the page is
  // gone by then.
  Host::get().mainQueue().postAfter(0.1, [weak] {
    if (auto self = weak.lock()) ZQTMessage::showMessage(std::string("账号复制成功"), &self->view());
  });
}

void VXSuUserVC::doAutoLoginBtnClick(kit::Button& button) {
  // The switch flips first, and the stored value is the opposite of its new state: switching on
  // stores false for "not auto login".
  button.setSelected(!button.isSelected());
  ShareVale::sharedInstance().setIsNotAutoLogin(!button.isSelected());
}

void VXSuUserVC::doShowOrHideSuspenBtn(kit::Button& button) {
  // A switch that is on stays on while the alert is open; only confirming turns it off, so
  // cancelling has nothing to undo.
  if (button.isSelected()) {
    doShowAlterWarnUser();
    return;
  }
  // Switching back on changes nothing for this run: the alert said so.
  button.setSelected(true);
}

void VXSuUserVC::doShowAlterWarnUser() {
  auto alert = std::make_shared<kit::AlertController>("温馨提示", "确定关闭悬浮窗？关闭后需要重新启动游戏才能显示悬浮窗",
                                                      kit::AlertStyle::kAlert);
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  alert->addAction({"确定", kit::AlertActionStyle::kDefault, [weak](const kit::AlertAction&) {
                      auto self = std::static_pointer_cast<VXSuUserVC>(weak.lock());
                      if (!self) return;
                      self->suspendStatusBtn->setSelected(false);
                      // The switch is already off at this point, so this stores true. goBack reads
                      // the value and then leaves the floating button hidden.
                      ShareVale::sharedInstance().isHideSuspend = !self->suspendStatusBtn->isSelected();
                    }});
  alert->addAction({"取消", kit::AlertActionStyle::kCancel, nullptr});
  present(alert, true);
}

void VXSuUserVC::doLogout() {
  // The block may close the user centre and release this page, so a local copy keeps the callable
  // alive until it returns.
  if (auto block = logoutBlock) block();
}

void VXSuUserVC::goBack() {
  kit::NavigationController* nav = navigationController();
  // Inside the tab frame the dismissal must go to the navigation controller, because the frame's
  // own dismiss refuses unless it presents something or the player has logged out. Without a
  // navigation controller the page dismisses itself.
  kit::ViewController& leaving = nav ? static_cast<kit::ViewController&>(*nav) : *this;
  // The completion captures nothing of the page, so it can run after the page is gone. It brings
  // the floating button back unless the player has switched it off.
  leaving.dismiss(true, [] {
    if (!ShareVale::sharedInstance().isHideSuspend) ZQTHelperBtn::show();
  });
}

}  // namespace vx
