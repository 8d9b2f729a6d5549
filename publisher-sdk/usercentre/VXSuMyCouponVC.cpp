/*
 * Shows the coupons held by the current sub-account as tickets under a strip of three tabs. A tab
 * tap or a header pull starts a new generation and asks for page 1; a footer pull asks for a
 * further page of the same generation. The reply fills coupons, and cellForRow dresses a reused
 * ticket from the row's model and the screen's status. status, nowBtn_ and the indicator describe
 * one chosen tab, so they have to change together.
 */
#include "publisher-sdk/usercentre/VXSuMyCouponVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncodeLayout.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"

namespace vx {

// Lays the ticket out at a nominal 375 by 100; layoutSubviews later replaces the horizontal
// places, while the labels keep the y values and heights set here. awakeFromNib is called by hand
// so that both backgrounds are loaded before the first setStatus.
std::shared_ptr<VXSuMyCouponCell> VXSuMyCouponCell::fromNib() {
  auto cell = std::make_shared<VXSuMyCouponCell>(kit::Rect(0, 0, 375, 100));
  cell->bgPic = std::make_shared<kit::ImageView>(kit::Rect(10, 5, 355, 90));
  cell->bgPic->setAccessibilityIdentifier("bgPic");
  cell->addSubview(cell->bgPic);
  cell->moneyL = ucLabel(*cell, "moneyL", kit::Rect(20, 15, 90, 35));
  cell->manL = ucLabel(*cell, "manL", kit::Rect(20, 55, 90, 20));
  cell->showL = ucLabel(*cell, "showL", kit::Rect(125, 15, 220, 20));
  cell->nameL = ucLabel(*cell, "nameL", kit::Rect(125, 40, 220, 20));
  cell->timeL = ucLabel(*cell, "timeL", kit::Rect(125, 65, 220, 20));
  cell->awakeFromNib();
  return cell;
}

void VXSuMyCouponCell::layoutSubviews() {
  // The ticket spans the row inside the safe area; the texts keep their places from its left end.
  const double side = safeSideMargin(10);
  bgPic->setFrame(kit::Rect(side, 5, std::max(0.0, width() - 2 * side), 90));
  // The texts stop 10 short of the ticket's right end: with a width of 375 and a side of 10 this
  // gives 375 - 10 - 115 - 10 - 10 = 230, so they run from 125 to 355 on a ticket ending at 365.
  // The clamp keeps a very narrow row from giving a negative width.
  const double textWidth = std::max(0.0, width() - side - 115 - side - 10);
  moneyL->setX(side + 10);
  manL->setX(side + 10);
  for (kit::Label* label : {showL.get(), nameL.get(), timeL.get()})
    label->setFrame(kit::Rect(side + 115, label->y(), textWidth, label->height()));
}

void VXSuMyCouponCell::awakeFromNib() {
  // The cap insets keep the ends of the art at their drawn size, so that the part between them
  // takes up the stretch on wider rows.
  const kit::EdgeInsets caps{0, 226, 0, 18};
  image0_ = kit::resizableImageWithCapInsets(sdkImageNamed("vx_tab_myCouponBg0.png"), caps);
  image1_ = kit::resizableImageWithCapInsets(sdkImageNamed("vx_tab_myCouponBg1.png"), caps);
}

void VXSuMyCouponCell::setModel(const VXSuCouponModel& coupon) {
  model = coupon;
  moneyL->setAttributedText(URLEncode::getPriceAttribute("¥" + coupon.coupon_money, kit::Font::system(20)));
  manL->setText("满" + coupon.pay_money + "可用");
  showL->setText("满" + coupon.pay_money + "减" + coupon.coupon_money);
  nameL->setText(coupon.gamename + "可用");
  timeL->setText(coupon.end_time + "到期");
}

// "1" picks image1_ and the other two tabs share image0_. A reused cell may still carry the other
// image, so this has to follow each dequeue.
void VXSuMyCouponCell::setStatus(const std::string& value) {
  status = value;
  bgPic->setImage(integerReading(JsonValue(value)) == 1 ? image1_ : image0_);
}

void VXSuMyCouponVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  _initUI();
}

void VXSuMyCouponVC::_initUI() {
  setNavTitle("我的抵扣券");
  status = "1";
  view().addSubview(topView());
  tableView().setBackgroundColor(ucListGray());
  // topView() has to be built by now: its top at 64 or 88 plus the strip's 45 puts the table at
  // 109 or 133, and the table takes the rest of the view.
  const double top = topView()->bottom();
  tableView().setFrame(kit::Rect(0, top, view().width(), view().height() - top));
  tableView().setAutoresizingMask(kit::kFlexibleSize);
  tableView().registerCell(VXSuMyCouponCell::kNib, [] {
    auto cell = std::dynamic_pointer_cast<VXSuMyCouponCell>(ViewFromXib(VXSuMyCouponCell::kNib));
    return cell ? std::static_pointer_cast<kit::TableViewCell>(cell) : std::make_shared<kit::TableViewCell>();
  });
  tableView().setRowHeight(100);
  tableViewDidTriggerHeaderRefresh();
}

// Built on first use and kept. nowBtn_ is a bare pointer to one of the strip's buttons, so those
// buttons must outlive its use.
const std::shared_ptr<kit::View>& VXSuMyCouponVC::topView() {
  if (topView_) return topView_;
  topView_ = std::make_shared<kit::View>(
      kit::Rect(0, isHomeIndicatorDevice() ? 88 : 64, view().width(), kStripHeight));
  topView_->setAccessibilityIdentifier("topView");
  topView_->setAutoresizingMask(kit::kFlexibleWidth);
  topView_->setBackgroundColor(kit::Color::white());
  indicator_ = std::make_shared<kit::View>(kit::Rect(0, kStripHeight - 3, 40, 3));
  indicator_->setBackgroundColor(colorWithHexString("#4958A7"));
  // Same order as the titles below. A button's tag minus 10 is the index here, so tag 11, "已使用",
  // sends "2".
  statusArr = {"1", "2", "0"};
  const char* titles[] = {"可用", "已使用", "不可用"};
  const double w = topView_->width() / 3;
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  for (int i = 0; i < 3; ++i) {
    auto button = std::make_shared<kit::Button>(kit::Rect(i * w, 0, w, kStripHeight));
    button->setTag(i + 10);
    // Thirds of the strip at any width.
    button->setAutoresizingMask(kit::kFlexibleLeftMargin | kit::kFlexibleWidth | kit::kFlexibleRightMargin);
    button->setTitle(titles[i]);
    button->setTitleColor(colorWithHexString("#959697"));
    // The chosen tab is the disabled one, so the disabled colour serves as its highlight.
    button->setTitleColor(colorWithHexString("#4958A7"), kit::kStateDisabled);
    button->titleLabel().setFont(kit::Font::system(15));
    button->titleLabel().sizeToFit();
    button->addTarget(kit::ControlEvent::kTouchUpInside, [weak](kit::Control& c) {
      if (auto self = std::static_pointer_cast<VXSuMyCouponVC>(weak.lock())) self->btnClick(static_cast<kit::Button&>(c));
    });
    topView_->addSubview(button);
    // The first tab starts chosen, in step with the "1" that _initUI puts in status. On a strip
    // 375 wide it is 125 wide, so the indicator is centred at 62.5.
    if (i == 0) {
      button->setEnabled(false);
      button->titleLabel().setFont(kit::Font::system(16));
      setCenterX(*indicator_, centerX(*button));
      nowBtn_ = button.get();
    }
  }
  topView_->addSubview(indicator_);
  return topView_;
}

void VXSuMyCouponVC::viewWillLayoutSubviews() {
  // The indicator stays under the chosen tab, which moves with the strip's width.
  if (indicator_ && nowBtn_) setCenterX(*indicator_, centerX(*nowBtn_));
}

void VXSuMyCouponVC::btnClick(kit::Button& tab) {
  if (&tab == nowBtn_) return;
  const int index = tab.tag() - 10;
  if (index < 0 || index >= static_cast<int>(statusArr.size())) return;
  tab.setEnabled(false);
  kit::Button* old = nowBtn_;
  if (old) old->setEnabled(true);
  kit::Button* tapped = &tab;
  kit::View* bar = indicator_.get();
  kit::animate(0.25, [tapped, old, bar] {
    tapped->titleLabel().setFont(kit::Font::system(16));
    if (old) old->titleLabel().setFont(kit::Font::system(15));
    setCenterX(*bar, centerX(*tapped));
  });
  nowBtn_ = tapped;
  // Has to be set before the refresh, because load reads status while it builds the request.
  status = statusArr[static_cast<std::size_t>(index)];
  tableViewDidTriggerHeaderRefresh();
}

void VXSuMyCouponVC::tableViewDidTriggerHeaderRefresh() {
  // A new first page: replies still on their way for the old tab are stale.
  ++generation_;
  load(true);
}

// Keeps the generation, so the page joins the current list, unless a header refresh overtakes it
// and its reply is dropped.
void VXSuMyCouponVC::tableViewDidTriggerFooterRefresh() { load(false); }

void VXSuMyCouponVC::load(bool first) {
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  ucPutParam(params, "username", store.userName());
  ucPutParam(params, "gid", store.gameID());
  ucPutParam(params, "cpsId", store.chanelid());
  ucPutParam(params, "appid", store.appID());
  params.set("status", status);
  ucPutParam(params, "xiaohao_id", ucSubAccountId());
  params.set("pagecode", first ? 1 : nextPage());
  // Captured by value: if a refresh raises generation_ from 4 to 5 while this request is out, its
  // reply still carries 4 and is ignored.
  const std::uint64_t sent = generation_;
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      "Sdkhomexiao/mycoupon", params,
      [weak, first, sent](const JsonValue& reply) {
        auto self = std::static_pointer_cast<VXSuMyCouponVC>(weak.lock());
        if (!self || sent != self->generation_) return;
        // The old rows go when the new first page has arrived, not when it is requested, so a
        // failed refresh leaves the list as it was.
        if (first) self->coupons.clear();
        if (const JsonValue* lists = ucList(reply, "lists"))
          for (const JsonValue& item : lists->items()) self->coupons.push_back(VXSuCouponModel::fromJson(item));
        self->page = static_cast<std::int32_t>(integerReading(replyValue(reply, "now_page")));
        if (first) {
          self->totalPage = static_cast<std::int32_t>(integerReading(replyValue(reply, "total_page")));
          self->setShowRefreshFooter(true);
        }
        self->tableViewDidFinishTriggerHeader(first, true);
      },
      [weak, first, sent](const NetError&) {
        auto self = std::static_pointer_cast<VXSuMyCouponVC>(weak.lock());
        if (self && sent == self->generation_) self->tableViewDidFinishTriggerHeader(first, false);
      });
}

std::shared_ptr<kit::TableViewCell> VXSuMyCouponVC::cellForRow(const kit::IndexPath& path) {
  auto cell = tableView().dequeueReusableCell(VXSuMyCouponCell::kNib);
  auto* ticket = dynamic_cast<VXSuMyCouponCell*>(cell.get());
  if (ticket && path.row >= 0 && path.row < static_cast<int>(coupons.size())) {
    ticket->setModel(coupons[static_cast<std::size_t>(path.row)]);
    ticket->setStatus(status);
  }
  return cell;
}

}  // namespace vx
