/*
 * Lists a game's activities as cards and opens the chosen one in a web screen. Loading the view
 * sets up the table and starts the first request; header and footer pulls both go through load,
 * which replaces or extends the data source and then finishes the refresh. Row heights are worked
 * out from the record before a cell is filled, so heightForRecord and setDic have to agree on the
 * card's layout.
 */
#include "publisher-sdk/usercentre/VXActivityVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx {

// Positions suit a 375 by 240 row with a one-line title. Later layoutSubviews fits the widths to
// the real row, and setDic fits the heights to the record.
std::shared_ptr<VXActivityCell> VXActivityCell::fromNib() {
  auto cell = std::make_shared<VXActivityCell>(kit::Rect(0, 0, 375, 240));
  cell->bgView = std::make_shared<kit::View>(kit::Rect(15, 10, 345, 220));
  cell->bgView->setAccessibilityIdentifier("bgView");
  cell->bgView->setBackgroundColor(kit::Color::white());
  cell->addSubview(cell->bgView);
  cell->picView = std::make_shared<kit::ImageView>(kit::Rect(0, 0, 345, 150));
  cell->picView->setAccessibilityIdentifier("picView");
  cell->picView->setBackgroundColor(ucPictureFill());
  cell->bgView->addSubview(cell->picView);
  cell->tagL = ucLabel(*cell->bgView, "tagL", kit::Rect(10, 160, 40, 20));
  cell->nameL = ucLabel(*cell->bgView, "nameL", kit::Rect(60, 160, VXActivityCell::kTitleWidth, 20));
  cell->nameL->setNumberOfLines(0);
  cell->timeL = ucLabel(*cell->bgView, "timeL", kit::Rect(10, 190, 325, 20));
  return cell;
}

void VXActivityCell::layoutSubviews() {
  // The card spans the row inside the safe area; the title keeps its measured width.
  const double side = safeSideMargin(15);
  // With a side of 15, a 320 wide row gives a card of 290. The floor of 0 keeps a row narrower
  // than its margins from producing a negative width.
  const double w = std::max(0.0, width() - 2 * side);
  bgView->setFrame(kit::Rect(side, 10, w, bgView->height()));
  picView->setWidth(w);
  timeL->setWidth(std::max(0.0, w - 20));
  setShadowWithRadius(*bgView, 10);
}

namespace {
// The title's height: one line at least.
double activityTitleHeight(const std::string& title) {
  // Uses the same width and font size as the label in setDic; changing one without the other would
  // make the row and its card differ in height.
  return std::max(20.0, getLabelHeightByWidth(VXActivityCell::kTitleWidth, title, kit::Font::system(17)));
}
}  // namespace

// A title of 20 gives 240, the default row height; one of 42 gives 262.
double VXActivityCell::heightForRecord(const JsonValue& record) {
  // Picture 150, the title 10 below it, the date 10 below the title, margins of 10.
  return activityTitleHeight(ucText(record, "post_title")) + 220;
}

void VXActivityCell::setDic(const JsonValue& record) {
  dic = record;
  tagL->setText(ucText(record, "flag"));
  tagL->setBackgroundColor(colorWithHexString(ucText(record, "flag_color")));
  const std::string title = ucText(record, "post_title");
  const double titleHeight = activityTitleHeight(title);
  nameL->setFont(kit::Font::system(17));
  nameL->setText(title);
  nameL->setHeight(titleHeight);
  // The date hangs from the title and the card from the date, so the order matters. A 42 high
  // title starting at 160 ends at 202, the date goes to 212, and the card becomes 242 high, which
  // with margins of 10 above and below fills the 262 row.
  timeL->setY(nameL->bottom() + 10);
  bgView->setHeight(timeL->bottom() + 10);
  timeL->setText("发布时间：" + ucText(record, "post_date"));
  setGameIconWithUrlStr(*picView, ucText(record, "pic1"), "");
  // Applied again because the card's height has just changed; layoutSubviews does the same after a
  // change of width.
  setShadowWithRadius(*bgView, 10);
}

void VXActivityVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  _initUI();
}

void VXActivityVC::_initUI() {
  view().setBackgroundColor(kit::Color::clear());
  tableView().setBackgroundColor(kit::Color::clear());
  // If the nib gives no activity cell, the table gets a plain one, which cellForRow leaves
  // unfilled.
  tableView().registerCell(VXActivityCell::kNib, [] {
    auto cell = std::dynamic_pointer_cast<VXActivityCell>(ViewFromXib(VXActivityCell::kNib));
    return cell ? std::static_pointer_cast<kit::TableViewCell>(cell) : std::make_shared<kit::TableViewCell>();
  });
  tableView().setRowHeight(240);
  // Each row is as tall as its card with the title wrapped.
  tableView().delegate.heightForRow = [this](kit::TableView&, kit::IndexPath p) {
    // An index outside the present rows gets the default height instead of reading past the data.
    if (p.row < 0 || static_cast<std::size_t>(p.row) >= dataSource().size()) return 240.0;
    return VXActivityCell::heightForRecord(dataSource().at(static_cast<std::size_t>(p.row)));
  };
  tableView().delegate.didSelectRow = [this](kit::TableView&, kit::IndexPath p) { didSelectRow(p); };
  setShowRefreshHeader(true);
  viewWillLayoutSubviews();
  // The first load comes last, when the cell builder, the height rule and the frames are in place
  // for the rows it brings.
  tableViewDidTriggerHeaderRefresh();
}

void VXActivityVC::viewWillLayoutSubviews() {
  tableView().setFrame(kit::Rect(0, 0, view().width(), view().height()));
  // Tests the member instead of calling tempView(), which would build the empty-list view during
  // layout even if it is never needed.
  if (tempView_) tempView_->setCenter(tableView().center());
}

// Built on first use and kept, so later empty refreshes show the same view again.
const std::shared_ptr<kit::View>& VXActivityVC::tempView() {
  if (tempView_) return tempView_;
  tempView_ = std::make_shared<kit::View>(kit::Rect(0, 0, 200, 120));
  tempView_->setAccessibilityIdentifier("tempView");
  auto pic = std::make_shared<kit::ImageView>(kit::Rect(40, 0, 120, 95));
  pic->setImage(sdkImageNamed("vx_tab_noPic.png"));
  tempView_->addSubview(pic);
  auto label = ucLabel(*tempView_, "tempText", kit::Rect(0, 100, 200, 20));
  label->setText("此游戏暂无活动，敬请期待哦~");
  label->setTextColor(ucDarkGray());
  label->setAlignment(kit::TextAlignment::kCenter);
  label->setFont(kit::Font::system(14));
  tempView_->setCenter(tableView().center());
  return tempView_;
}

void VXActivityVC::tableViewDidTriggerHeaderRefresh() { load(true); }
void VXActivityVC::tableViewDidTriggerFooterRefresh() { load(false); }

void VXActivityVC::load(bool first) {
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  ucPutParam(params, "username", store.userName());
  ucPutParam(params, "gid", store.gameID());
  ucPutParam(params, "cpsId", store.chanelid());
  ucPutParam(params, "appid", store.appID());
  params.set("type", "ios");
  params.set("pagecode", first ? 1 : nextPage());
  // The request may outlast the screen, so the callbacks hold it weakly and do nothing once it is
  // gone.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      "Sdkdetail/gameActivity", params,
      [weak, first](const JsonValue& reply) {
        auto self = std::static_pointer_cast<VXActivityVC>(weak.lock());
        if (!self) return;
        // Old rows are dropped only when a reply has arrived, so a failed refresh keeps them; a
        // footer load skips this and appends.
        if (first) self->dataSource() = JsonValue::array();
        if (const JsonValue* lists = ucList(reply, "lists"))
          for (const JsonValue& item : lists->items()) self->dataSource().push(item);
        self->page = static_cast<std::int32_t>(integerReading(replyValue(reply, "now_page")));
        if (first) {
          // Only the first page decides whether the list counts as empty. The notice is taken down
          // only if it was ever built, so a list with rows does not create it.
          if (self->dataSource().size() == 0)
            self->view().addSubview(self->tempView());
          else if (self->tempView_)
            self->tempView_->removeFromSuperview();
          self->totalPage = static_cast<std::int32_t>(integerReading(replyValue(reply, "total_page")));
          // The footer is turned on after totalPage has been read, not before the first reply.
          self->setShowRefreshFooter(true);
        }
        self->tableViewDidFinishTriggerHeader(first, true);
      },
      [weak, first](const NetError&) {
        // A failure changes neither rows nor page, so a repeated footer pull asks for the same
        // page.
        if (auto self = std::static_pointer_cast<VXActivityVC>(weak.lock()))
          self->tableViewDidFinishTriggerHeader(first, false);
      });
}

std::shared_ptr<kit::TableViewCell> VXActivityVC::cellForRow(const kit::IndexPath& path) {
  auto cell = tableView().dequeueReusableCell(VXActivityCell::kNib);
  // The cast gives null for the plain fallback cell, which is then returned as it is.
  auto* card = dynamic_cast<VXActivityCell*>(cell.get());
  if (card && path.row >= 0 && static_cast<std::size_t>(path.row) < dataSource().size())
    card->setDic(dataSource().at(static_cast<std::size_t>(path.row)));
  return cell;
}

void VXActivityVC::didSelectRow(const kit::IndexPath& path) {
  if (path.row < 0 || static_cast<std::size_t>(path.row) >= dataSource().size()) return;
  auto web = kit::UiHost::get().builders().instantiateSceneAs<VXSuWebVC>(VXSuWebVC::kStoryboard, VXSuWebVC::kScene);
  // Without the web scene the tap does nothing.
  if (!web) return;
  // The fields are filled before the push, so that they are in place when the screen comes up.
  web->name = "";
  web->url = ucText(dataSource().at(static_cast<std::size_t>(path.row)), "openurl");
  web->isShowSuperVc = true;
  vxPushViewController(navigationController(), web, true);
}

}  // namespace vx
