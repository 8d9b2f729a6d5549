/*
 * Shows a paged list of guides as picture cards and opens the chosen one in a web screen. load()
 * sends the session's values with a page number, adds the delivered records to the base class's
 * dataSource() and stores the page numbers before the finish step. When a first page leaves the
 * list empty, a placeholder is put over the table; a later first page with records takes it away.
 * Reply handlers use the screen by plain pointer, so they first test a weak copy of its alive_
 * token.
 */
#include "publisher-sdk/usercentre/VXStrategyVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXPingModel.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx {

// The card starts 10 points down and is 220 high, so it ends at 230 and leaves 10 points free in
// the 240-point row that viewDidLoad() sets. A change to either height needs the other to follow.
VXStrategyCell::VXStrategyCell() {
  setBackgroundColor(kit::Color::clear());
  bgView = std::make_shared<kit::View>(kit::Rect(15, 10, 290, 220));
  bgView->setBackgroundColor(kit::Color::white());
  picView = std::make_shared<kit::ImageView>(kit::Rect(0, 0, 290, 160));
  picView->setAccessibilityIdentifier("picView");
  picView->setBackgroundColor(ucPictureFill());
  nameL = std::make_shared<kit::Label>(kit::Rect(10, 166, 270, 22));
  nameL->setFont(kit::Font::system(15));
  timeL = std::make_shared<kit::Label>(kit::Rect(10, 192, 270, 18));
  timeL->setFont(kit::Font::system(12));
  addSubview(bgView);
  bgView->addSubview(picView);
  bgView->addSubview(nameL);
  bgView->addSubview(timeL);
}

void VXStrategyCell::layoutSubviews() {
  // The card spans the row inside the safe area.
  const double side = safeSideMargin(15);
  // With a width of 375 and a side margin of 15 the card is 345 wide and its labels 325, which
  // leaves 10 points on each side of the text. The lower bound of 0 keeps a very narrow row from
  // giving negative widths.
  const double w = std::max(0.0, width() - 2 * side);
  bgView->setFrame(kit::Rect(side, 10, w, bgView->height()));
  picView->setWidth(w);
  nameL->setWidth(std::max(0.0, w - 20));
  timeL->setWidth(std::max(0.0, w - 20));
}

void VXStrategyCell::setDic(const JsonValue& dic) {
  // The raw record is kept beside the views, while the shown fields are read through
  // VXGuideRecord, the same reader didSelectRow() uses for the link.
  dic_ = dic;
  // Guide texts are shown as plain text, never interpreted.
  const VXGuideRecord guide = VXGuideRecord::fromReply(dic);
  nameL->setText(guide.post_title);
  timeL->setText("发布时间：" + guide.post_date);
  setGameIconWithUrlStr(*picView, guide.pic1, "");
}

void VXStrategyVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  view().setBackgroundColor(kit::Color::clear());
  tableView().registerCell(VXStrategyCell::kIdentifier, [] { return std::make_shared<VXStrategyCell>(); });
  tableView().setRowHeight(240);
  tableView().setBackgroundColor(kit::Color::clear());
  tableView().delegate.didSelectRow = [this](kit::TableView&, kit::IndexPath path) { didSelectRow(path); };
  // The table has its frame before the first request starts, so the rows and the placeholder have
  // a page to be placed in.
  layoutPage();
  tableViewDidTriggerHeaderRefresh();
}

void VXStrategyVC::viewDidAppear(bool animated) {
  VXRefreshViewController::viewDidAppear(animated);
  layoutPage();
}

// The placeholder is centred on the table even while it is not shown. The call to tempView()
// creates it if needed, so this can run at any point after the view exists.
void VXStrategyVC::layoutPage() {
  tableView().setFrame(kit::Rect(0, 0, view().width(), view().height()));
  tempView().setCenter(tableView().center());
}

kit::View& VXStrategyVC::tempView() {
  if (!tempView_) {
    tempView_ = std::make_shared<kit::View>(kit::Rect(0, 0, 200, 120));
    tempView_->setBackgroundColor(kit::Color::clear());
    auto image = std::make_shared<kit::ImageView>(kit::Rect(40, 0, 120, 95));
    image->setImage(sdkImageNamed("vx_tab_noPic.png"));
    auto label = std::make_shared<kit::Label>(kit::Rect(0, 100, 200, 20));
    label->setText(kEmptyText);
    label->setTextColor(kit::Color{1.0 / 3, 1.0 / 3, 1.0 / 3, 1});
    label->setAlignment(kit::TextAlignment::kCenter);
    label->setFont(kit::Font::system(14));
    tempView_->addSubview(image);
    tempView_->addSubview(label);
  }
  return *tempView_;
}

// Rows are counted straight from dataSource(), so a change to it must be followed by a reload
// before the table asks for cells again.
int VXStrategyVC::numberOfRows(int) { return static_cast<int>(dataSource().size()); }

std::shared_ptr<kit::TableViewCell> VXStrategyVC::cellForRow(const kit::IndexPath& path) {
  auto cell = std::dynamic_pointer_cast<VXStrategyCell>(tableView().dequeueReusableCell(VXStrategyCell::kIdentifier));
  if (cell && path.row >= 0 && static_cast<std::size_t>(path.row) < dataSource().size())
    cell->setDic(dataSource().at(static_cast<std::size_t>(path.row)));
  return cell;
}

void VXStrategyVC::tableViewDidTriggerHeaderRefresh() { load(true); }
void VXStrategyVC::tableViewDidTriggerFooterRefresh() { load(false); }

// Page 1 replaces the list and any other page extends it. Session values that are not set are sent
// as empty strings, so the request has the same keys each time.
void VXStrategyVC::load(bool first) {
  ShareVale& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("username", store.userName().value_or(""));
  params.set("gid", store.gameID().value_or(""));
  params.set("cpsId", store.chanelid().value_or(""));
  params.set("type", "ios");
  params.set("appid", store.appID().value_or(""));
  params.set("pagecode", first ? 1 : nextPage());
  std::weak_ptr<bool> alive = alive_;
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path::kSdkdetailGonglue, params,
      [this, alive, first](const JsonValue& reply) {
        if (alive.expired()) return;
        const JsonValue* lists = reply.isObject() ? reply.find("lists") : nullptr;
        // Waits for a delivered reply, so a failed refresh keeps the guides already shown.
        if (first) dataSource() = JsonValue::array();
        if (lists && lists->isArray())
          for (const auto& guide : lists->items()) dataSource().push(guide);
        page = static_cast<std::int32_t>(integerReading(replyValue(reply, "now_page")));
        if (first) {
          // Only a first page decides about the placeholder, because a later page can add records
          // but not remove them.
          if (dataSource().size() > 0) {
            tempView().removeFromSuperview();
          } else {
            // Called for its side effect: it makes sure tempView_ is filled before the shared
            // pointer is handed to addSubview().
            tempView();
            view().addSubview(tempView_);
            // Centres the placeholder, which was built at the origin, over the table.
            layoutPage();
          }
          totalPage = static_cast<std::int32_t>(integerReading(replyValue(reply, "total_page")));
          setShowRefreshFooter(true);
        }
        tableViewDidFinishTriggerHeader(first, true);
      },
      [this, alive, first](const NetError&) {
        if (alive.expired()) return;
        tableViewDidFinishTriggerHeader(first, false);
      });
}

void VXStrategyVC::didSelectRow(const kit::IndexPath& path) {
  if (path.row < 0 || static_cast<std::size_t>(path.row) >= dataSource().size()) return;
  const JsonValue& guide = dataSource().at(static_cast<std::size_t>(path.row));
  // This local `page` is the web screen and hides the member `page` that counts list pages; inside
  // this method the counter is reachable only as this->page.
  auto page = kit::UiHost::get().builders().instantiateSceneAs<VXSuWebVC>(VXSuWebVC::kStoryboard, VXSuWebVC::kScene);
  // Without a built scene or a navigation controller the tap does nothing.
  if (!page || !navigationController()) return;
  page->name = "";
  // The fields are filled in before the push, so the web screen already has its link when it comes
  // on stage.
  page->url = VXGuideRecord::fromReply(guide).openurl;
  page->isShowSuperVc = true;
  vxPushViewController(navigationController(), page, true);
}

}  // namespace vx
