// The cash desk: opening, pay ways, subsidy, coupons and the price labels.
#include "publisher-sdk/pay/VXPayVC.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/pay/PayMoney.h"
#include "publisher-sdk/pay/VXCouponsVC.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/ui/ZQTWindowManager.h"

namespace vx {
namespace {

// This title doubles as a state mark: setPayViewWithPayStyle() compares the button's current title
// with it to decide whether the prompt to choose a coupon must come back.
constexpr const char* kPayDeskNoCoupon = "不可使用";
constexpr const char* kPayDeskChooseCoupon = "选择抵扣券";

// Text past 63 bytes is cut. The longest balance line fits: a value at float's limit prints 39
// digits, and the coin format adds 22 bytes of UTF-8 text, 61 in all.
std::string payDeskFormat(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A balance or discount: a number or a numeric text, read at single precision
// as the server's values always were. One past float's range is no number.
double payDeskNumber(const JsonValue& reply, const char* key) {
  // A missing key, a value that is neither number nor text, and a text without a leading number
  // all read as 0.
  const JsonValue* value = reply.find(key);
  if (!value) return 0;
  double number = 0;
  if (value->isNumber()) number = value->asDouble();
  else if (value->isString()) number = std::strtod(value->asString().c_str(), nullptr);
  // Written as a negated comparison so that NaN, for which each comparison is false, is turned
  // into 0 together with the infinities and oversized values.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return 0;
  return static_cast<float>(number);
}

// Works on the decimal text, so no precision is lost: "-5" becomes "0", while "12.50" and an empty
// text pass through unchanged.
std::string payDeskNonNegative(const std::string& amount) { return !amount.empty() && amount[0] == '-' ? "0" : amount; }

// An identity that is not known leaves its key out of the request instead of sending an empty
// text.
void payDeskSetIdentity(JsonValue& params, const char* key, const std::optional<std::string>& value) {
  if (value) params.set(key, *value);
}

}  // namespace

VXPayOrderContext& VXPayOrderContext::shared() {
  static VXPayOrderContext context;
  return context;
}

// Fills the shared order first, then checks whether a desk can be shown. Each refusal returns
// nullptr without calling either block, so the caller has to look at the returned pointer as well.
std::shared_ptr<VXPayVC> VXPayVC::loadToPayVCWithroleid(const std::string& roleid, const std::string& ServiceID,
                                                         const std::string& aliPayMoney, const std::string& cpExtend,
                                                         const std::string& productName,
                                                         const std::string& productDesc,
                                                         VXPayOrderContext::SuccessBlock success,
                                                         VXPayOrderContext::FailedBlock faild) {
  VXPayOrderContext& order = VXPayOrderContext::shared();
  order.roleId = roleid;
  order.serverId = ServiceID;
  // The three amounts start equal and part later: money stays the list price, couponMoney is that
  // less the coupon, and realMoney is couponMoney after the discount.
  order.money = order.couponMoney = order.realMoney = aliPayMoney;
  order.cpExtend = cpExtend;
  order.productName = productName;
  order.productDesc = productDesc;
  order.successBlock = std::move(success);
  order.failedBlock = std::move(faild);
  // Strict: "1.2.3" or "." would turn every price into "NaN".
  if (!PayMoney::isStrictDecimal(aliPayMoney)) {
    ZQTMessage::showMessage(std::string("金额格式异常"));
    return nullptr;
  }
  kit::Window* window = ZQTWindowManager::topWindow();
  if (!window || !window->rootViewController() || !kit::UiHost::installed()) {
    logLine("VXPayVC: no window to show the cash desk on");
    return nullptr;
  }
  auto desk = kit::UiHost::get().builders().instantiateSceneAs<VXPayVC>(kStoryboard, kScene);
  if (!desk) return nullptr;
  // Hidden only once the desk exists, so that an opening refused above leaves the helper button as
  // it was.
  ZQTHelperBtn::hide();
  auto nav = std::make_shared<VXBaseNav>(desk);
  nav->modalPresentationStyle = kit::ModalPresentationStyle::kFullScreen;
  window->rootViewController()->present(nav, true);
  return desk;
}

VXPayVC::~VXPayVC() { pause(); }

// Works only while a shared pointer owns the screen, so it is not for use in the constructor or
// destructor. Replies and the coupon chooser hold this weak form because they may outlive the
// screen.
std::weak_ptr<VXPayVC> VXPayVC::weakSelf() {
  return std::static_pointer_cast<VXPayVC>(shared_from_this());
}

void VXPayVC::loadView() {
  VXBaseVC::loadView();
  kit::View& root = view();
  // Two columns below the navigation bar on a landscape screen: the order,
  // its discounts and the pay button on the left, the pay ways on the right.
  const double top = navigationBarAllowance() + 10;
  // Both columns keep out of the side bands of a home-indicator device held sideways.
  const double side = safeSideMargin(15);
  const double left = side, column = 200;
  productNameL = loginNibLabel(root, "productNameL", kit::Rect(left, top, column, 22), "");
  productNameL->setFont(kit::Font::bold(16));
  moneyL = loginNibLabel(root, "moneyL", kit::Rect(left, top + 30, 90, 20), "");
  moneyL->setTextColor(colorWithHexString("#666666"));
  realMoneyL = loginNibLabel(root, "realMoneyL", kit::Rect(left + 95, top + 28, column - 95, 22), "");
  realMoneyL->setFont(kit::Font::bold(17));
  realMoneyL->setTextColor(loginNibAccentColor());
  discountL = loginNibLabel(root, "discountL", kit::Rect(left, top + 54, column, 20), "");
  // The button and table handlers belong to controls this screen holds; capturing a shared pointer
  // in them would form a cycle and keep the screen alive for good.
  VXPayVC* self = this;
  billionBtn = loginNibButton(root, "doBillionBtnClick:", kit::Rect(left, top + 82, 40, 24), "",
                              [self](kit::Button&) { self->doBillionBtnClick(); });
  loginNibPicture(*billionBtn, "vx_su_switchOff.png", "vx_su_switchOn.png");
  billionShowL = loginNibLabel(root, "billionShowL", kit::Rect(left + 48, top + 82, column - 48, 24), "");
  couponBtn = loginNibButton(root, "goToCoupons:", kit::Rect(left, top + 116, column, 32), kPayDeskChooseCoupon,
                             [self](kit::Button&) { self->goToCoupons(); });
  // The subsidy row's own height on the screen. The coupon button moves up here while that row is
  // hidden; with the row shown it sits 34 lower, the top + 116 it is created at.
  couponTop_ = top + 82;
  couponBtn->setTitleColor(loginNibAccentColor());
  setLayerBorderWidth(*couponBtn, 1, colorWithHexString("#E0E0E0"));
  couponBtn->layer().cornerRadius = 6;
  // The pay button keeps to the foot of the screen.
  const double payY = root.height() - kit::UiHost::get().profile().bottomGap() - 54;
  payBtn = loginNibButton(root, "doPay", kit::Rect(left, payY, column, 44), "立即支付",
                          [self](kit::Button&) { self->doPay(); });
  loginNibFill(*payBtn);
  payBtn->setAutoresizingMask(kit::kFlexibleTopMargin);
  // The list takes what the left column leaves: with side margins of 15 it starts at 230, and on a
  // root 667 wide it is 422 wide. Its foot lines up with the pay button's, and its height never
  // falls below one row of 50.
  const double tableX = left + column + 15;
  tableView = std::make_shared<kit::TableView>(
      kit::Rect(tableX, top, root.width() - tableX - side, std::max(50.0, payY + 44 - top)));
  tableView->setAccessibilityIdentifier("tableView");
  tableView->setAutoresizingMask(kit::kFlexibleSize);
  tableView->setBackgroundColor(kit::Color::white());
  tableView->layer().cornerRadius = 6;
  root.addSubview(tableView);
}

// Reads billionViewH only as shown or not, so call this after each change to it; the 34 points of
// the shift are fixed here.
void VXPayVC::placeBillionRow() {
  // The subsidy row takes its height only while the server offers it.
  const bool shown = billionViewH > 0;
  billionBtn->setHidden(!shown);
  billionShowL->setHidden(!shown);
  couponBtn->setY(couponTop_ + (shown ? 34 : 0));
}

// The table callbacks and neutral discounts are set before loadData(), so the desk shows the
// undiscounted price and an empty list until the reply fills both.
void VXPayVC::viewDidLoad() {
  VXBaseVC::viewDidLoad();
  dataSource = JsonValue::array();
  SetBarTitleViewWithTitle("充值中心", sdkImageNamed("vel_pay_titleIcon"));
  view().setBackgroundColor(kit::Color{250 / 255.0, 250 / 255.0, 250 / 255.0, 1});
  VXPayVC* self = this;
  tableView->registerCell(VXPayCell::kNib, [] { return VXPayCell::fromNib(); });
  tableView->setRowHeight(50);
  tableView->dataSource.numberOfRows = [self](kit::TableView&, int) {
    return static_cast<int>(self->dataSource.size());
  };
  tableView->dataSource.cellForRow = [self](kit::TableView& table,
                                            kit::IndexPath path) -> std::shared_ptr<kit::TableViewCell> {
    auto cell = std::dynamic_pointer_cast<VXPayCell>(table.dequeueReusableCell(VXPayCell::kNib));
    // A row outside the current data gets its cell back unfilled, which keeps the read below
    // within the array.
    if (!cell || path.row < 0 || static_cast<std::size_t>(path.row) >= self->dataSource.size()) return cell;
    const JsonValue& entry = self->dataSource.at(static_cast<std::size_t>(path.row));
    cell->setDic(entry);
    // Styles 1, 4 and 10 are paid from a balance and show ptb, djq and xin; for other styles the
    // balance text is not touched here.
    switch (VXPayWayEntry::read(entry).style) {
      case 1: cell->moneyL->setText(payDeskFormat("（余额:%.f平台币）", self->ptb)); break;
      case 4: cell->moneyL->setText(payDeskFormat("（余额:%.f元）", self->djq)); break;
      case 10: cell->moneyL->setText(payDeskFormat("（余额:%.f元）", self->xin)); break;
      default: break;
    }
    cell->line->setHidden(static_cast<std::size_t>(path.row) + 1 == self->dataSource.size());
    // Set for on and off alike, because a reused cell still carries the mark of the row it showed
    // before.
    cell->setCellSelected(path.row == self->selectedIndex);
    return cell;
  };
  tableView->delegate.didSelectRow = [self](kit::TableView&, kit::IndexPath path) {
    self->tableViewDidSelectRow(path.row);
  };
  discount = billionDiscount = finalDiscount = 1;
  placeBillionRow();
  initUI();
  loadData();
}

// Runs once before the pay ways are known, with a discount of 1, and again when they arrive. A
// discount of 0.85 shows as "（8.5折）".
void VXPayVC::initUI() {
  VXPayOrderContext& order = VXPayOrderContext::shared();
  productNameL->setText(order.productName);
  moneyL->setText(order.money + "元");
  // Starts from the list price and leaves a coupon out; the row selection that follows a filled
  // list works the price out again from couponMoney.
  order.realMoney = URLEncode::calculateMoney(order.money, PayMoney::discountText(discount), "*");
  realMoneyL->setText(order.realMoney + "元");
  discountL->setText(payDeskFormat("（%.1f折）", discount * 10));
}

// Asks for the pay ways, balances and discounts. A failed request, a code other than 1 or data
// that is no array ends in a toast and leaves the screen's current values alone.
void VXPayVC::loadData() {
  kit::ProgressHud::show(view(), true);
  ShareVale& session = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  payDeskSetIdentity(params, "zz", session.userName());
  payDeskSetIdentity(params, "z", session.appID());
  payDeskSetIdentity(params, "b", session.gameID());
  payDeskSetIdentity(params, "bb", session.chanelid());
  std::weak_ptr<VXPayVC> weak = weakSelf();
  NetWorkManager::sharedInstance().PostCouponURL(
      "PayBillion/getPayWayios", params,
      [weak](std::optional<JsonValue> reply) {
        auto self = weak.lock();
        if (!self) return;
        kit::ProgressHud::hide(self->view(), true);
        const JsonValue empty;
        // A missing reply is read as an empty value, so it takes the same path as an answer
        // without the expected code.
        const JsonValue& body = reply ? *reply : empty;
        std::int64_t code = integerReading(replyValue(body, "code"));
        // The reply carries balances: only its status is logged.
        logLine("结果 = code " + std::to_string(code));
        if (code != 1) {
          ZQTMessage::showMessage(textReading(replyValue(body, "msg")), &self->view());
          return;
        }
        const JsonValue* data = body.find("data");
        if (!data || !data->isArray()) {
          ZQTMessage::showMessage(std::string("数据格式错误"), &self->view());
          return;
        }
        // The cell callbacks read these fields, so the rows and the balances must all be in place
        // before reloadData().
        self->dataSource = *data;
        self->djq = payDeskNumber(body, "djq");
        self->ptb = payDeskNumber(body, "ttb");
        self->xin = payDeskNumber(body, "starcoin");
        self->discount = payDeskNumber(body, "discount");
        self->billionDiscount = payDeskNumber(body, "b_discount");
        bool billion = booleanReading(replyValue(body, "billion"));
        self->billionViewH = billion ? 42 : 0;
        self->placeBillionRow();
        self->isBillionSupportCoupon = booleanReading(replyValue(body, "coupon"));
        // Shows what the subsidy takes off: a b_discount of 0.7 reads "优惠30%".
        self->billionShowL->setText(payDeskFormat("优惠%.f%%", (1 - self->billionDiscount) * 100));
        self->tableView->reloadData();
        self->tableViewH = static_cast<double>(self->dataSource.size()) * 50;
        self->initUI();
        // The first selection waits for a later turn of the main queue, after this handler has
        // finished with the table and labels. The desk may be gone by then, hence the second weak
        // lock.
        Host::get().mainQueue().post([weak, billion] {
          auto desk = weak.lock();
          // An empty list selects nothing: the style stays 0 and paying does nothing.
          if (!desk || desk->dataSource.size() == 0) return;
          // More ways than the list shows: a sign that it scrolls.
          desk->tableView->flashScrollIndicators();
          // The first way unless the player tapped one as the list came in.
          if (desk->selectedIndex < 0) desk->tableViewDidSelectRow(0);
          // Must follow the selection, since the click reads the selected entry. It flips the
          // switch, which starts off, and is refused with a toast if that pay way has no subsidy.
          if (billion) desk->doBillionBtnClick();
        });
      },
      [weak](const NetError&) {
        auto self = weak.lock();
        if (!self) return;
        kit::ProgressHud::hide(self->view(), true);
        ZQTMessage::showMessage(std::string("服务器错误"), &self->view());
      });
}

// Returns nullptr while nothing is selected or the index is past the data. The pointer leads into
// dataSource, so it must not be kept across a new reply.
const JsonValue* VXPayVC::selectedEntry() const {
  if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= dataSource.size()) return nullptr;
  return &dataSource.at(static_cast<std::size_t>(selectedIndex));
}

void VXPayVC::tableViewDidSelectRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= dataSource.size()) return;
  // Set before selectedEntry() is used below; together with the range check above, this is what
  // lets its result be dereferenced without a test.
  selectedIndex = row;
  // Only the old and the new row change their check marks.
  if (checkedRow_ != row) {
    // No cell may be at hand for a row, as at first when checkedRow_ is -1; the null cast then
    // skips it, and cellForRow sets the mark when such a row is next built.
    if (auto* cell = dynamic_cast<VXPayCell*>(tableView->cellForRow(kit::IndexPath{0, checkedRow_})))
      cell->setCellSelected(false);
    checkedRow_ = row;
  }
  if (auto* cell = dynamic_cast<VXPayCell*>(tableView->cellForRow(kit::IndexPath{0, row}))) cell->setCellSelected(true);
  VXPayWayEntry way = VXPayWayEntry::read(*selectedEntry());
  setPayViewWithPayStyle(static_cast<std::uint64_t>(way.style), way.billion);
}

void VXPayVC::setPayViewWithPayStyle(std::uint64_t style, bool isSupprotBillion) {
  VXPayOrderContext& order = VXPayOrderContext::shared();
  payStyle = style;
  if (!isSupprotBillion && billionBtn->isSelected()) {
    ZQTMessage::showMessage(std::string("该支付不支持百亿补贴"), &view());
    billionBtn->setSelected(false);
  }
  if (billionBtn->isSelected()) {
    finalDiscount = billionDiscount;
    if (isBillionSupportCoupon) {
      isShowCoupon = true;
    } else {
      isShowCoupon = false;
      couponBtn->setTitle(kPayDeskNoCoupon);
      couponBtn->setTitleColor(colorWithHexString("#969696"));
      // Dropping the coupon needs both steps: cid no longer names it, and couponMoney returns to
      // the list price so that the total below leaves it out.
      order.cid.reset();
      order.couponMoney = order.money;
    }
  } else {
    isShowCoupon = true;
    finalDiscount = discount;
  }
  // Only the "unusable" title is replaced. A chosen coupon has its cid set and keeps its own title
  // when the pay way changes.
  if (!order.cid && isShowCoupon && couponBtn->currentTitle() == kPayDeskNoCoupon) {
    couponBtn->setTitle(kPayDeskChooseCoupon);
    couponBtn->setTitleColor(colorWithHexString("#6137E7"));
  }
  order.realMoney =
      payDeskNonNegative(URLEncode::calculateMoney(order.couponMoney, PayMoney::discountText(finalDiscount), "*"));
  // Style 1 is priced in coins, ten to the yuan: a list price of 100 is struck through as
  // "1000平台币".
  if (style == 1) {
    const std::string coins = URLEncode::calculateMoney(order.money, "10", "*");
    setLinePrice(payDeskFormat("%.f平台币", std::strtod(coins.c_str(), nullptr)));
    realMoneyL->setText(PayMoney::ceilCoins(order.realMoney) + "平台币");
  } else {
    setLinePrice(order.money + "元");
    // The rounding is for the label alone; order.realMoney keeps the unrounded amount.
    bool whole = style == 10 || style == 4;
    realMoneyL->setText((whole ? PayMoney::ceilWhole(order.realMoney) : order.realMoney) + "元");
  }
  discountL->setText(payDeskFormat("（%.1f折）", finalDiscount * 10));
}

void VXPayVC::setLinePrice(const std::string& text) {
  // The list price is struck through over its whole length; it changes only
  // between coins and yuan.
  if (text == linePrice_ && moneyL->attributedText()) return;
  linePrice_ = text;
  kit::AttributedText struck(text);
  struck.setStrikethrough(0, struck.length(), true);
  moneyL->setAttributedText(struck);
}

// Flips the subsidy switch if the selected pay way allows it. With nothing selected, a default
// entry is used, whose billion is false, so the tap is refused in the same way.
void VXPayVC::doBillionBtnClick() {
  const JsonValue* entry = selectedEntry();
  VXPayWayEntry way = entry ? VXPayWayEntry::read(*entry) : VXPayWayEntry();
  if (!way.billion) {
    ZQTMessage::showMessage(std::string("当前支付不支持百亿补贴"), &view());
    return;
  }
  // Flipped before the call below, which reads the switch to choose the discount.
  billionBtn->setSelected(!billionBtn->isSelected());
  setPayViewWithPayStyle(static_cast<std::uint64_t>(way.style), true);
}

void VXPayVC::goToCoupons() {
  if (!isShowCoupon) {
    ZQTMessage::showMessage(std::string("百亿补贴不支持抵扣券"), &view());
    return;
  }
  const JsonValue* entry = selectedEntry();
  bool billion = billionBtn->isSelected() && entry && VXPayWayEntry::read(*entry).billion;
  // applyCoupon() prices with finalDiscount, so it is settled here before the chooser opens;
  // without a selected entry the ordinary discount applies.
  finalDiscount = billion ? billionDiscount : discount;
  auto chooser = kit::UiHost::get().builders().instantiateSceneAs<VXCouponsVC>(VXCouponsVC::kStoryboard,
                                                                               VXCouponsVC::kScene);
  if (!chooser) return;
  // The chooser gets the list price, before coupon and discount.
  chooser->money = VXPayOrderContext::shared().money;
  std::weak_ptr<VXPayVC> weak = weakSelf();
  chooser->couponsBlock = [weak](const VXCouponsModel& coupon) {
    if (auto self = weak.lock()) self->applyCoupon(coupon);
  };
  chooser->modalPresentationStyle = kit::ModalPresentationStyle::kCustom;
  // Presented from the navigation controller when there is one, otherwise from this screen.
  kit::ViewController* host = navigationController() ? static_cast<kit::ViewController*>(navigationController()) : this;
  host->present(chooser, true);
}

// Takes the coupon off before the discount: 100 less 10 is 90, and at 0.85 that gives 76.5, where
// the other order would give 75. couponMoney is kept in the order, so a later change of pay way
// still counts the coupon.
void VXPayVC::applyCoupon(const VXCouponsModel& coupon) {
  VXPayOrderContext& order = VXPayOrderContext::shared();
  order.cid = coupon.cid;
  couponBtn->setTitle("满" + coupon.pay_money + "减" + coupon.coupon_money);
  // A coupon worth more than the purchase stops at "0" instead of a negative amount.
  order.couponMoney = payDeskNonNegative(URLEncode::calculateMoney(order.money, coupon.coupon_money, "-"));
  order.realMoney =
      payDeskNonNegative(URLEncode::calculateMoney(order.couponMoney, PayMoney::discountText(finalDiscount), "*"));
  realMoneyL->setText(payStyle == 1 ? PayMoney::ceilCoins(order.realMoney) + "平台币" : order.realMoney + "元");
}

}  // namespace vx
