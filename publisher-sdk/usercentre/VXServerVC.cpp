/*
 * Shows a paged list of server openings, each row with a name, an opening time and a badge for
 * open or not yet open. The screen binds its table to dataSource and then asks for page 1; each
 * delivered reply adds records, stores the page numbers and posts a finish step to the main queue.
 * That step reloads the table and sets the footer by comparing page with totalPage, so both must
 * be stored before it runs. Callbacks from the network, the queue and the footer hold the screen
 * weakly and do nothing once it has gone.
 */
#include "publisher-sdk/usercentre/VXServerVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/RefreshControl.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"

namespace vx {

// Frames are for a 345 by 44 row: the 10-point icon at y 17 and the 24-point badge at y 10 are
// both centred in its height. layoutSubviews() later changes only the x positions.
std::shared_ptr<VXServerCell> VXServerCell::fromNib() {
  auto cell = std::make_shared<VXServerCell>(kit::Rect(0, 0, 345, 44));
  cell->pointIcon = std::make_shared<kit::ImageView>(kit::Rect(10, 17, 10, 10));
  cell->pointIcon->setImage(sdkImageNamed("vx_tab_point.png"));
  cell->addSubview(cell->pointIcon);
  cell->serverL = ucLabel(*cell, "serverL", kit::Rect(30, 12, 120, 20));
  cell->timeL = ucLabel(*cell, "timeL", kit::Rect(150, 12, 120, 20));
  cell->statusL = ucLabel(*cell, "statusL", kit::Rect(275, 10, 60, 24));
  cell->statusL->setAlignment(kit::TextAlignment::kCenter);
  // Has to follow the icon's set-up, because it reads the icon's image and replaces it with a
  // tinted one.
  cell->awakeFromNib();
  return cell;
}

void VXServerCell::awakeFromNib() {
  pointIcon->setImage(kit::templateImageWithTint(pointIcon->image(), colorWithHexString("#6137E7")));
}

void VXServerCell::layoutSubviews() {
  // The row spans the screen: its texts keep out of the side bands of a
  // home-indicator device held sideways, the badge to the row's right end.
  const double inset = std::max(0.0, safeSideMargin(10) - 10);
  pointIcon->setX(10 + inset);
  serverL->setX(30 + inset);
  timeL->setX(150 + inset);
  // The badge is 60 wide and ends 10 points before the right edge, less the inset. At width 375
  // and inset 0 it starts at 305 and ends at 365; at width 320 the right-hand rule would give 250,
  // so the minimum of 275 holds and keeps it clear of the time.
  statusL->setX(std::max(275.0 + inset, width() - 70 - inset));
}

// Cells are reused, so both branches set text, background and text colour; leaving one out would
// let the previous record's look show through.
void VXServerCell::setDic(const JsonValue& record) {
  dic = record;
  serverL->setText(ucText(record, "servername"));
  timeL->setText(ucText(record, "day") + " " + ucText(record, "hour"));
  if (booleanReading(replyValue(record, "status"))) {
    statusL->setText("已开服");
    statusL->setBackgroundColor(ucLightGray());
    statusL->setTextColor(kit::Color::black());
  } else {
    statusL->setText("未开服");
    statusL->setBackgroundColor(colorWithHexString("#6137E7"));
    statusL->setTextColor(kit::Color::white());
  }
}

void VXServerVC::loadView() {
  kit::ViewController::loadView();
  view().setFrame(kit::Rect(0, 0, 375, 500));
  tableView = std::make_shared<kit::TableView>(view().bounds());
  tableView->setAccessibilityIdentifier("tableView");
  // The size above is only a starting one; the flexible mask lets the table follow the page when
  // it is resized.
  tableView->setAutoresizingMask(kit::kFlexibleSize);
  view().addSubview(tableView);
}

void VXServerVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  _initUI();
}

void VXServerVC::_initUI() {
  view().setBackgroundColor(kit::Color::clear());
  // If the nib yields no VXServerCell, a plain cell takes its place. The cast in cellForRow then
  // gives null and the row stays blank instead of failing.
  tableView->registerCell(VXServerCell::kNib, [] {
    auto cell = std::dynamic_pointer_cast<VXServerCell>(ViewFromXib(VXServerCell::kNib));
    return cell ? std::static_pointer_cast<kit::TableViewCell>(cell) : std::make_shared<kit::TableViewCell>();
  });
  tableView->setBackgroundColor(kit::Color::clear());
  tableView->setRowHeight(44);
  tableView->dataSource.numberOfRows = [this](kit::TableView&, int) { return static_cast<int>(dataSource.size()); };
  tableView->dataSource.cellForRow = [this](kit::TableView& t, kit::IndexPath p) {
    auto cell = t.dequeueReusableCell(VXServerCell::kNib);
    auto* server = dynamic_cast<VXServerCell*>(cell.get());
    if (server && p.row >= 0 && static_cast<std::size_t>(p.row) < dataSource.size())
      server->setDic(dataSource.at(static_cast<std::size_t>(p.row)));
    return cell;
  };
  // Comes last, once the row callbacks are in place to show what the reply brings.
  tableViewDidTriggerHeaderRefresh();
}

// Built once and then reused across refreshes. The width is that of the page at the first call,
// and the labels' flexible width follows later changes of the header view.
const std::shared_ptr<kit::View>& VXServerVC::headView() {
  if (headView_) return headView_;
  const double w = view().width();
  headView_ = std::make_shared<kit::View>(kit::Rect(0, 0, w, 80));
  headView_->setAccessibilityIdentifier("headView");
  auto title = ucLabel(*headView_, "headTitle", kit::Rect(0, 10, w, 16));
  title->setText("开服说明：动态开服");
  title->setAutoresizingMask(kit::kFlexibleWidth);
  title->setFont(kit::Font::ofWeight(15, kit::FontWeight::kMedium));
  title->setAlignment(kit::TextAlignment::kCenter);
  auto text = ucLabel(*headView_, "headText", kit::Rect(0, 36, w, 40));
  text->setText("动态开服即上一区服玩家人数达到要求后自动开启下一区服，请以游戏内具体区服为准");
  text->setAutoresizingMask(kit::kFlexibleWidth);
  text->setFont(kit::Font::system(14));
  text->setNumberOfLines(0);
  text->setTextColor(ucDarkGray());
  text->setAlignment(kit::TextAlignment::kCenter);
  return headView_;
}

void VXServerVC::tableViewDidTriggerHeaderRefresh() { load(true); }
void VXServerVC::tableViewDidTriggerFooterRefresh() { load(false); }

void VXServerVC::load(bool first) {
  JsonValue params = JsonValue::object();
  ucPutParam(params, "gid", ShareVale::sharedInstance().gameID());
  // The page moves only when one arrives, so a failed pull asks for the same page again.
  params.set("pagecode", first ? 1 : page + 1);
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      "Server/lists2", params,
      [weak, first](const JsonValue& reply) {
        // The strong pointer keeps the screen alive until the handler ends, so the members used
        // below cannot go halfway through.
        auto self = std::static_pointer_cast<VXServerVC>(weak.lock());
        if (!self) return;
        if (first) {
          // Old records are dropped only when a first page has arrived, so a failed request leaves
          // the list as it was.
          self->dataSource = JsonValue::array();
          // Decided anew with every first page: passing null also takes off a header that an
          // earlier reply had put up.
          self->tableView->setTableHeaderView(booleanReading(replyValue(reply, "auto")) ? self->headView() : nullptr);
        }
        if (const JsonValue* lists = ucList(reply, "lists"))
          for (const JsonValue& item : lists->items()) self->dataSource.push(item);
        self->page = static_cast<std::int32_t>(integerReading(replyValue(reply, "now_page")));
        if (first) {
          // The total is read from first pages only; later pages move `page` towards it.
          self->totalPage = static_cast<std::int32_t>(integerReading(replyValue(reply, "total_page")));
          self->setShowRefreshFooter(true);
        }
        self->tableViewDidFinishTriggerHeader(first, true);
      },
      [weak, first](const NetError&) {
        if (auto self = std::static_pointer_cast<VXServerVC>(weak.lock())) self->tableViewDidFinishTriggerHeader(first, false);
      });
}

kit::RefreshFooter* VXServerVC::refreshFooter() const {
  return tableView ? dynamic_cast<kit::RefreshFooter*>(tableView->refreshFooter()) : nullptr;
}

void VXServerVC::setShowRefreshFooter(bool on) {
  // Each delivered first page asks for the footer again, and this check keeps the existing one
  // instead of building another.
  if (on == showRefreshFooter_) return;
  showRefreshFooter_ = on;
  if (!on) {
    tableView->setRefreshFooter(nullptr);
    return;
  }
  auto footer = std::make_shared<kit::RefreshFooter>();
  // The table owns the footer and the screen owns the table, so a strong pointer in the action
  // would close a circle and none of them would be freed.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  footer->setRefreshingAction([weak] {
    if (auto self = std::static_pointer_cast<VXServerVC>(weak.lock())) self->tableViewDidTriggerFooterRefresh();
  });
  footer->setTitle(kit::RefreshState::kNoMoreData, VXRefreshViewController::kNoMoreDataText);
  footer->setAccessibilityIdentifier("refresh_footer");
  tableView->setRefreshFooter(footer);
}

// The page numbers are read when the posted block runs, not when it is posted. After a first page,
// 1 of 3 makes the footer ready for more, while 1 of 1 marks the end. After a load-more, page 2 of
// 3 just ends the spinner and 3 of 3 marks the end. A failed load-more leaves `page` alone, so at
// 1 of 3 the footer can ask again.
void VXServerVC::tableViewDidFinishTriggerHeader(bool header, bool reload) {
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  Host::get().mainQueue().post([weak, header, reload] {
    auto self = std::static_pointer_cast<VXServerVC>(weak.lock());
    if (!self) return;
    if (reload) self->tableView->reloadData();
    kit::RefreshFooter* footer = self->refreshFooter();
    // Without a footer, as after a failed very first request, there is no state to settle.
    if (!footer) return;
    if (header) {
      if (!self->showRefreshFooter_) return;
      if (self->page < self->totalPage)
        footer->resetNoMoreData();
      else
        footer->endRefreshingWithNoMoreData();
      return;
    }
    if (self->page < self->totalPage)
      footer->endRefreshing();
    else
      footer->endRefreshingWithNoMoreData();
  });
}

}  // namespace vx
