/*
 * Lists the player's messages, opens a chosen one in a web page and reports it as read. Both
 * refresh triggers go through loadPage, whose callback turns the reply's records into models in
 * messages; cells then take their model from there by row. The models are shared, so when a read
 * report succeeds, the status written to the captured model also shows in the list. That row is
 * then reloaded and refreshBlock is told.
 */
#include "publisher-sdk/usercentre/VXUserMsgVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/BuilderRegistry.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXNavigationController.h"
#include "publisher-sdk/usercentre/UserCentrePaging.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXSuWebVC.h"

namespace vx {
VXUserMsgModel VXUserMsgModel::modelWithDic(const JsonValue& entry) {
  VXUserMsgModel m;
  // The id stays a JSON value instead of becoming text, so readNewsWithModel can send it back in
  // the form it arrived.
  m.msgId = replyValue(entry, "id");
  m.status = textOrEmpty(replyValue(entry, "status"));
  m.title = textOrEmpty(replyValue(entry, "title"));
  m.content = textOrEmpty(replyValue(entry, "content"));
  m.addtime = textOrEmpty(replyValue(entry, "addtime"));
  m.url = textOrEmpty(replyValue(entry, "url"));
  return m;
}

// A null or non-array list gives no models, and entries that are not objects are skipped: an
// object, a number and an object yield two.
std::vector<std::shared_ptr<VXUserMsgModel>> VXUserMsgModel::modelsOf(const JsonValue* list) {
  std::vector<std::shared_ptr<VXUserMsgModel>> out;
  if (!list || !list->isArray()) return out;
  for (const JsonValue& entry : list->items())
    if (entry.isObject()) out.push_back(std::make_shared<VXUserMsgModel>(modelWithDic(entry)));
  return out;
}

// readNewsWithModel writes "1" into status, and that text must read as true here for the dot to
// disappear.
bool VXUserMsgModel::isRead() const { return booleanReading(JsonValue(status)); }

std::shared_ptr<VXUserMsgCell> VXUserMsgCell::fromNib() {
  // The 320 width is only a starting size; layoutSubviews refits the icon, dot and labels to the
  // real row.
  auto cell = std::make_shared<VXUserMsgCell>(kit::Rect(0, 0, 320, VXUserMsgVC::kRowHeight));
  cell->iconView = std::make_shared<kit::ImageView>(kit::Rect(16, 16, 40, 40));
  cell->iconView->setImage(sdkImageNamed("vx_user_msg.png"));
  cell->addSubview(cell->iconView);
  cell->pointView = std::make_shared<kit::View>(kit::Rect(50, 14, 8, 8));
  cell->pointView->setBackgroundColor(colorWithHexString("#FF3B30"));
  setLayerCornerRadius(*cell->pointView, 4);
  cell->addSubview(cell->pointView);
  cell->nameL = ucLabel(*cell, "nameL", kit::Rect(68, 14, 150, 20), 15);
  cell->timeL = ucLabel(*cell, "timeL", kit::Rect(220, 14, 90, 20), 11);
  cell->timeL->setAlignment(kit::TextAlignment::kRight);
  cell->showL = ucLabel(*cell, "showL", kit::Rect(68, 40, 240, 30), 12);
  cell->layoutSubviews();
  return cell;
}

void VXUserMsgCell::layoutSubviews() {
  // The row spans the screen: the icon and texts keep out of the side bands
  // of a home-indicator device held sideways, the time at the row's right end.
  const double side = safeSideMargin(16);
  // The icon's 40 plus a gap of 12. With a side of 16 the texts start at 68, as in fromNib.
  const double left = side + 52;
  iconView->setX(side);
  pointView->setX(side + 34);
  // Placed before nameL, whose width depends on it. In a 375-wide row with a side of 16, the time
  // starts at 375 - 16 - 90 = 269 and the name gets 269 - 8 - 68 = 193. The max calls keep a
  // narrow row from producing negative widths.
  timeL->setX(std::max(left, width() - side - timeL->width()));
  nameL->setFrame(kit::Rect(left, nameL->y(), std::max(0.0, timeL->x() - 8 - left), nameL->height()));
  showL->setFrame(kit::Rect(left, showL->y(), std::max(0.0, width() - side - left), showL->height()));
}

void VXUserMsgCell::setModel(std::shared_ptr<VXUserMsgModel> model) {
  model_ = std::move(model);
  // A null model is stored, but the labels keep their current text.
  if (!model_) return;
  nameL->setText(model_->title);
  timeL->setText(model_->addtime);
  showL->setText(model_->content);
  // Set both ways, because a reused cell may still carry the dot state of another message.
  pointView->setHidden(model_->isRead());
  setNeedsLayout();
}

void VXUserMsgVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  _initUI();
}

void VXUserMsgVC::_initUI() {
  setNavTitle("消息中心");
  const double top = navigationBarAllowance();
  tableView().setFrame(kit::Rect(0, top, view().width(), view().height() - top));
  tableView().setAutoresizingMask(kit::kFlexibleSize);
  tableView().registerCell(VXUserMsgCell::kNib, [] { return VXUserMsgCell::fromNib(); });
  tableView().setRowHeight(kRowHeight);
  tableView().delegate.didSelectRow = [this](kit::TableView&, kit::IndexPath p) { didSelectRow(p); };
  // The first load takes the same path as a pull to refresh, after the cell type and row height
  // are in place.
  tableViewDidTriggerHeaderRefresh();
}

void VXUserMsgVC::loadPage(bool first) {
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("username", userCentreShareText(share.userName()));
  params.set("channel", userCentreShareText(share.chanelid()));
  static constexpr UserCentrePageKeys kKeys{"a", nullptr, "c", "nowpage", "allnum"};
  requestUserCentrePage(*this, path::kMynewsListnews, std::move(params), first, kKeys,
                        [](VXRefreshViewController& screen, const JsonValue* records, bool first) {
                          auto& self = static_cast<VXUserMsgVC&>(screen);
                          // Old rows are dropped only when this callback runs for a first page,
                          // not when the request is sent. Later pages are appended.
                          if (first) self.messages.clear();
                          for (auto& m : VXUserMsgModel::modelsOf(records)) self.messages.push_back(std::move(m));
                        });
}

void VXUserMsgVC::tableViewDidTriggerHeaderRefresh() { loadPage(true); }
void VXUserMsgVC::tableViewDidTriggerFooterRefresh() { loadPage(false); }

std::shared_ptr<kit::TableViewCell> VXUserMsgVC::cellForRow(const kit::IndexPath& path) {
  auto cell = std::static_pointer_cast<VXUserMsgCell>(tableView().dequeueReusableCell(VXUserMsgCell::kNib));
  // A row outside messages leaves the cell without a new model instead of reading past the end.
  if (cell && path.row >= 0 && path.row < static_cast<int>(messages.size())) cell->setModel(messages[path.row]);
  return cell;
}

void VXUserMsgVC::didSelectRow(const kit::IndexPath& path) {
  if (path.row < 0 || path.row >= static_cast<int>(messages.size())) return;
  // A copy of the pointer, so the message outlives a refresh that clears the list while the read
  // report is under way.
  std::shared_ptr<VXUserMsgModel> message = messages[path.row];
  auto page = kit::UiHost::get().builders().instantiateSceneAs<VXSuWebVC>(VXSuWebVC::kStoryboard, VXSuWebVC::kScene);
  // Used when the scene yields no page of this type, so the message still opens.
  if (!page) page = std::make_shared<VXSuWebVC>();
  // Filled in before the push, since the page reads its name and url as its view loads.
  // isShowSuperVc makes back return to this list instead of closing the user centre.
  page->name = message->title;
  page->url = message->url;
  page->isShowSuperVc = true;
  vxPushViewController(navigationController(), page, true);
  // Messages already marked read send no second report.
  if (!message->isRead()) readNewsWithModel(message, path);
}

void VXUserMsgVC::readNewsWithModel(const std::shared_ptr<VXUserMsgModel>& model, const kit::IndexPath& path) {
  JsonValue params = JsonValue::object();
  // A message that came without an id is reported with an empty one.
  params.set("id", model->msgId.value_or(JsonValue("")));
  params.set("username", userCentreShareText(ShareVale::sharedInstance().userName()));
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // A refusal or failure is silent: the message is marked again when next opened.
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path::kMynewsNews, params,
      [weak, model, path](const JsonValue& reply) {
        // Any answer other than 1 leaves the message unread.
        if (integerReading(replyValue(reply, "a")) != 1) return;
        // Written before the page is looked up: the callback holds the model itself, so the status
        // is updated even if the page has gone.
        model->status = "1";
        auto self = std::static_pointer_cast<VXUserMsgVC>(weak.lock());
        if (!self) return;
        self->tableView().reloadRows({path});
        // Runs a copy, so the function being called survives if it replaces or clears
        // refreshBlock.
        if (auto block = self->refreshBlock) block();
      },
      [](const NetError&) {});
}

}  // namespace vx
