/*
 * Lists the coupons offered to a sub-account and claims them one at a time by a tap on a row, or
 * all at once. The header refresh fills coupons, and the table's row numbers are indexes into that
 * vector; a coupon claimed by a tap stays in it with a row of zero height, so the other indexes do
 * not shift. The table leaves fixed space above and below for two bands built in code, and
 * viewWillLayoutSubviews places all three. Requests hold the screen weakly and their replies do
 * nothing once it is gone.
 */
#include "publisher-sdk/usercentre/VXSuCouponVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXSuMyCouponVC.h"

namespace vx {

std::shared_ptr<VXSuCouponCell> VXSuCouponCell::fromNib() {
  auto cell = std::make_shared<VXSuCouponCell>(kit::Rect(0, 0, 375, VXSuCouponVC::kRowHeight));
  cell->bgPic = std::make_shared<kit::ImageView>(kit::Rect(10, 5, 355, 100));
  cell->bgPic->setAccessibilityIdentifier("bgPic");
  cell->addSubview(cell->bgPic);
  cell->moneyL = ucLabel(*cell, "moneyL", kit::Rect(20, 20, 62, 40));
  cell->moneyL->setFont(kit::Font::bold(26));
  cell->moneyL->setAlignment(kit::TextAlignment::kRight);
  cell->unitL = ucLabel(*cell, "unitL", kit::Rect(84, 32, 20, 20), 13);
  cell->unitL->setText("元");
  cell->manL = ucLabel(*cell, "manL", kit::Rect(20, 65, 80, 20), 13);
  cell->showL = ucLabel(*cell, "showL", kit::Rect(120, 20, 230, 20));
  cell->timeL = ucLabel(*cell, "timeL", kit::Rect(120, 65, 230, 20));
  cell->awakeFromNib();
  return cell;
}

// Repeats the sums behind the frames in fromNib for the real width: at 375 wide with a side of 10
// the picture is 355 wide and the texts start at 120 with 375 - 10 - 110 - 10 - 15 = 230. Heights
// stay fixed, and widths stop at zero in a very narrow row.
void VXSuCouponCell::layoutSubviews() {
  const double side = safeSideMargin(10);
  bgPic->setFrame(kit::Rect(side, 5, std::max(0.0, width() - 2 * side), 100));
  const double textWidth = std::max(0.0, width() - side - 110 - side - 15);
  moneyL->setX(side + 10);
  unitL->setX(side + 74);
  manL->setX(side + 10);
  showL->setFrame(kit::Rect(side + 110, 20, textWidth, 20));
  timeL->setFrame(kit::Rect(side + 110, 65, textWidth, 20));
}

void VXSuCouponCell::awakeFromNib() {
  // The notched stub and the right end keep their drawing; the middle stretches.
  bgPic->setImage(kit::resizableImageWithCapInsets(sdkImageNamed("vx_su_couponCellBg.png"), kit::EdgeInsets{0, 36, 0, 179}));
}

void VXSuCouponCell::setModel(const VXSuCouponModel& model) {
  model_ = model;
  moneyL->setText(model.coupon_money);
  manL->setText("满" + model.pay_money + "元可用");
  showL->setText("适用于《" + model.gamename + "》");
  timeL->setText(model.time);
}

void VXSuCouponVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  _initUI();
}

void VXSuCouponVC::_initUI() {
  setNavTitle("抵扣券领取");
  auto holder = std::make_shared<kit::View>(navBtn()->bounds());
  holder->addSubview(navBtn());
  navigationItem().rightBarItem = holder;
  tableView().setBackgroundColor(ucListGray());
  // If the lookup yields another type, a plain cell is handed out instead, and cellForRow leaves
  // it unfilled.
  tableView().registerCell(VXSuCouponCell::kNib, [] {
    auto cell = std::dynamic_pointer_cast<VXSuCouponCell>(ViewFromXib(VXSuCouponCell::kNib));
    return cell ? std::static_pointer_cast<kit::TableViewCell>(cell) : std::make_shared<kit::TableViewCell>();
  });
  tableView().delegate.heightForRow = [this](kit::TableView&, kit::IndexPath p) { return heightForRow(p); };
  tableView().delegate.didSelectRow = [this](kit::TableView&, kit::IndexPath p) { didSelectRow(p); };
  // The bands must exist before the layout call, which skips them while claimBand is null. The
  // refresh comes last, once the table can build its cells.
  makeSceneBands();
  viewWillLayoutSubviews();
  tableViewDidTriggerHeaderRefresh();
}

void VXSuCouponVC::makeSceneBands() {
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // Turns a member function into a button handler. The weak pointer keeps the buttons, which the
  // screen owns, from owning the screen in turn.
  auto act = [weak](void (VXSuCouponVC::*action)()) {
    return [weak, action](kit::Button&) {
      if (auto self = std::static_pointer_cast<VXSuCouponVC>(weak.lock())) (self.get()->*action)();
    };
  };
  auto band = [this](const char* id) {
    auto v = std::make_shared<kit::View>();
    v->setAccessibilityIdentifier(id);
    v->setBackgroundColor(kit::Color::white());
    view().addSubview(v);
    return v;
  };
  // A clear fill makes an outlined pill in the title colour, any other fill one without a border.
  // The radius of 15 is half the button height of 30 set in viewWillLayoutSubviews, which rounds
  // the ends fully; change them together.
  auto pill = [](kit::Button& button, kit::Color fill, kit::Color title) {
    button.setBackgroundColor(fill);
    button.setTitleColor(title);
    button.titleLabel().setFont(kit::Font::system(14));
    button.layer().cornerRadius = 15;
    if (fill.alpha == 0) {
      button.layer().borderWidth = 1;
      button.layer().borderColor = title;
    }
  };
  claimBand = band("claimBand");
  claimTitleL = ucLabel(*claimBand, "claimTitleL", kit::Rect(), 15);
  claimTitleL->setText("可领取的抵扣券");
  claimTitleL->setTextColor(kit::Color::black());
  claimAllButton = ucButton(*claimBand, "getAllCoupons", kit::Rect(), "一键领取", act(&VXSuCouponVC::getAllCoupons));
  pill(*claimAllButton, colorWithHexString("#6137E7"), kit::Color::white());
  boxBand = band("boxBand");
  boxL = ucLabel(*boxBand, "boxL", kit::Rect(), 13);
  boxL->setText("盒子里还有更多福利");
  boxL->setTextColor(ucDarkGray());
  boxButton = ucButton(*boxBand, "goToBox", kit::Rect(), "打开盒子", act(&VXSuCouponVC::goToBox));
  pill(*boxButton, kit::Color::clear(), colorWithHexString("#6137E7"));
}

// The table has fixed margins: in a view 812 high on a home-indicator device it runs from 155 to
// 706, in one 667 high on another device from 131 to 595.
void VXSuCouponVC::viewWillLayoutSubviews() {
  const bool inset = isHomeIndicatorDevice();
  const double top = inset ? 155 : 131;
  const double bottom = inset ? 106 : 72;
  const double w = view().width(), h = view().height();
  tableView().setFrame(kit::Rect(0, top, w, h - top - bottom));
  // A layout pass that comes before makeSceneBands sizes the table alone; without this test it
  // would dereference null bands.
  if (!claimBand) return;
  // The bands fill what the table leaves between the bars; their controls keep
  // out of the safe area's side and bottom bands.
  const double side = safeSideMargin(15);
  const double barBottom = navigationBarAllowance();
  const double buttonWidth = 96, buttonHeight = 30;
  // With the bar ending at 88 the band takes the 67 points up to 155; a bar reaching below the
  // table's top gives a height of zero, not a negative one.
  claimBand->setFrame(kit::Rect(0, barBottom, w, std::max(0.0, top - barBottom)));
  const double claimMid = claimBand->height() / 2;
  // Label and button share the width: at 375 with a side of 15 the label gets 375 - 30 - 96 - 10 =
  // 239 and ends at 254, ten points before the button at 264. The coordinates are the band's own.
  claimTitleL->setFrame(kit::Rect(side, claimMid - 10, std::max(0.0, w - 2 * side - buttonWidth - 10), 20));
  claimAllButton->setFrame(kit::Rect(w - side - buttonWidth, claimMid - buttonHeight / 2, buttonWidth, buttonHeight));
  boxBand->setFrame(kit::Rect(0, h - bottom, w, bottom));
  // The controls are centred in the part above the bottom safe area: with an inset of 34 that is
  // (106 - 34) / 2 = 36, the same as 72 / 2 without a home indicator.
  const double boxMid = (bottom - screenSafeAreaInsets().bottom) / 2;
  boxL->setFrame(kit::Rect(side, boxMid - 10, std::max(0.0, w - 2 * side - buttonWidth - 10), 20));
  boxButton->setFrame(kit::Rect(w - side - buttonWidth, boxMid - buttonHeight / 2, buttonWidth, buttonHeight));
}

const std::shared_ptr<kit::Button>& VXSuCouponVC::navBtn() {
  if (!navBtn_) {
    navBtn_ = std::make_shared<kit::Button>(kit::Rect(0, 0, 80, 25));
    navBtn_->setAccessibilityIdentifier("navBtn");
    navBtn_->setTitle("我的抵扣券");
    navBtn_->setTitleColor(ucDarkGray());
    navBtn_->titleLabel().setFont(kit::Font::system(14));
    std::weak_ptr<kit::ViewController> weak = weak_from_this();
    navBtn_->addTarget(kit::ControlEvent::kTouchUpInside, [weak](kit::Control&) {
      if (auto self = std::static_pointer_cast<VXSuCouponVC>(weak.lock())) self->goToMyCouponVC();
    });
  }
  return navBtn_;
}

// Loads the whole list in one request that carries no page number; page and totalPage are
// therefore both set to 1.
void VXSuCouponVC::tableViewDidTriggerHeaderRefresh() {
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  ucPutParam(params, "username", store.userName());
  params.set("type", "ios");
  ucPutParam(params, "cpsId", store.chanelid());
  ucPutParam(params, "gid", store.gameID());
  ucPutParam(params, "xiaohao_id", ucSubAccountId());
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      "Sdkdetailxiao/couponlists", params,
      [weak](const JsonValue& reply) {
        auto self = std::static_pointer_cast<VXSuCouponVC>(weak.lock());
        if (!self) return;
        if (integerReading(replyValue(reply, "a")) != 1) {
          ZQTMessage::showMessage(textReading(replyValue(reply, "b")), &self->view());
          return;
        }
        // Cleared only after the reply was accepted, so a refusal or a failed request keeps the
        // old list; a success without data leaves it empty.
        self->coupons.clear();
        const JsonValue* content = replyDictionary(reply, "c");
        if (const JsonValue* data = content ? ucList(*content, "data") : nullptr)
          for (const JsonValue& item : data->items()) self->coupons.push_back(VXSuCouponModel::fromJson(item));
        self->page = 1;
        self->totalPage = 1;
        self->setShowRefreshFooter(true);
        self->tableViewDidFinishTriggerHeader(true, true);
      },
      [weak](const NetError&) {
        if (auto self = std::static_pointer_cast<VXSuCouponVC>(weak.lock()))
          self->tableViewDidFinishTriggerHeader(true, false);
      });
}

std::shared_ptr<kit::TableViewCell> VXSuCouponVC::cellForRow(const kit::IndexPath& path) {
  auto cell = tableView().dequeueReusableCell(VXSuCouponCell::kNib);
  if (path.row < 0 || path.row >= static_cast<int>(coupons.size())) return cell;
  const VXSuCouponModel& coupon = coupons[static_cast<std::size_t>(path.row)];
  // A claimed coupon's row has no height; its cell keeps whatever it showed.
  cell->setHidden(coupon.isClaimed());
  if (!coupon.isClaimed())
    if (auto* ticket = dynamic_cast<VXSuCouponCell*>(cell.get())) ticket->setModel(coupon);
  return cell;
}

// Zero for a claimed coupon closes the gap its hidden cell would leave, so this must use the same
// test as cellForRow.
double VXSuCouponVC::heightForRow(const kit::IndexPath& path) const {
  if (path.row < 0 || path.row >= static_cast<int>(coupons.size())) return 0;
  return coupons[static_cast<std::size_t>(path.row)].isClaimed() ? 0 : kRowHeight;
}

void VXSuCouponVC::didSelectRow(const kit::IndexPath& path) {
  if (path.row < 0 || path.row >= static_cast<int>(coupons.size())) return;
  // A copy, because the list can be replaced while the request is under way; the callback compares
  // its cid with the coupon then at that row.
  const VXSuCouponModel coupon = coupons[static_cast<std::size_t>(path.row)];
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("cid", std::to_string(coupon.cid));
  ucPutParam(params, "username", store.userName());
  ucPutParam(params, "xiaohao_id", ucSubAccountId());
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      "Sdkdetailxiao/getcoupon", params,
      [weak, coupon, path](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuCouponVC>(weak.lock());
        if (!self) return;
        const JsonValue empty;
        const JsonValue& r = reply ? *reply : empty;
        if (integerReading(replyValue(r, "a")) != 1) {
          ZQTMessage::showMessage(textReading(replyValue(r, "b")), &self->view());
          return;
        }
        ZQTMessage::showMessage(std::string("领取成功"), &self->view());
        // The list may have been emptied meanwhile: find the coupon at its row again.
        auto row = static_cast<std::size_t>(path.row);
        // Index and cid both have to match: if a refresh put another coupon in this row, nothing
        // is marked and no row is reloaded.
        if (row < self->coupons.size() && self->coupons[row].cid == coupon.cid) {
          // isClaimed reads this text, so heightForRow answers zero for the row from here on.
          self->coupons[row].is_get = "1";
          // The kit reloads rows without animation.
          self->tableView().reloadRows({path});
        }
      },
      [weak](const NetError&) {
        if (auto self = std::static_pointer_cast<VXSuCouponVC>(weak.lock()))
          ZQTMessage::showMessage(std::string("服务器错误"), &self->view());
      });
}

void VXSuCouponVC::getAllCoupons() {
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  ucPutParam(params, "gid", store.gameID());
  ucPutParam(params, "username", store.userName());
  ucPutParam(params, "xiaohao_id", ucSubAccountId());
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      "Sdkdetailxiao/getcouponall", params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuCouponVC>(weak.lock());
        if (!self) return;
        const JsonValue empty;
        const JsonValue& r = reply ? *reply : empty;
        if (integerReading(replyValue(r, "a")) != 1) {
          ZQTMessage::showMessage(textReading(replyValue(r, "b")), &self->view());
          return;
        }
        ZQTMessage::showMessage(std::string("领取成功"), &self->view());
        // A successful claim without a cid covers the whole list, so it is emptied here without a
        // new request; a refusal or an error leaves it as it was.
        self->coupons.clear();
        self->tableView().reloadData();
      },
      [weak](const NetError&) {
        if (auto self = std::static_pointer_cast<VXSuCouponVC>(weak.lock()))
          ZQTMessage::showMessage(std::string("服务器错误"), &self->view());
      });
}

void VXSuCouponVC::goToMyCouponVC() {
  vxPushViewController(navigationController(), std::make_shared<VXSuMyCouponVC>(), true);
}

void VXSuCouponVC::goToBox() {
  const auto& box = ShareVale::sharedInstance().iosWapBoxUrl;
  // Without an address or an installed host the tap does nothing; installed() is tested before
  // get() is called.
  if (box && kit::UiHost::installed()) kit::UiHost::get().urlOpener().open(*box);
}

}  // namespace vx
