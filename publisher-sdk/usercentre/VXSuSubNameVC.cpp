/*
 * Lists the sub-accounts of the logged-in account and lets the player add, rename and unfold them,
 * or log out. Rows come from the server as shared models, and adding or renaming asks for a name
 * in an alert, posts it and then loads the list again instead of editing rows locally. A row's
 * open state lives in its model, because cells are reused and the table asks for heights
 * separately from the cells. A tap on the arrow writes that state and then has the row reloaded.
 * Replies hold the controller weakly and are dropped once it is gone.
 */
#include "publisher-sdk/usercentre/VXSuSubNameVC.h"

#include <algorithm>

#include "publisher-sdk/usercentre/UserCentreParts.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

JsonValue subNameShareText(const ShareVale::Text& text) { return JsonValue(text.value_or("")); }

const JsonValue& subNameReplyOrEmpty(const std::optional<JsonValue>& reply) {
  // Static, so the returned reference outlives the call. When there is a reply, the result refers
  // into it and is valid only as long as that reply.
  static const JsonValue empty = JsonValue::object();
  return reply ? *reply : empty;
}

}  // namespace

// Copies the texts of one reply entry. `isShow` is not part of the entry; it is set later by the
// row's arrow.
VXSuSubNameModel VXSuSubNameModel::modelWithDic(const JsonValue& entry) {
  VXSuSubNameModel m;
  m.rolename = textOrEmpty(replyValue(entry, "rolename"));
  m.zonename = textOrEmpty(replyValue(entry, "zonename"));
  m.rolelevel = textOrEmpty(replyValue(entry, "rolelevel"));
  m.lasttime = textOrEmpty(replyValue(entry, "lasttime"));
  m.nickname = textOrEmpty(replyValue(entry, "nickname"));
  m.username = textOrEmpty(replyValue(entry, "username"));
  return m;
}

std::vector<std::shared_ptr<VXSuSubNameModel>> VXSuSubNameModel::modelsOf(const JsonValue* list) {
  std::vector<std::shared_ptr<VXSuSubNameModel>> out;
  // A missing or non-array list gives no rows instead of an error.
  if (!list || !list->isArray()) return out;
  for (const JsonValue& entry : list->items())
    if (entry.isObject()) out.push_back(std::make_shared<VXSuSubNameModel>(modelWithDic(entry)));
  return out;
}

// Despite its name, `lasttime` is read as a yes-or-no flag here, not as a time.
bool VXSuSubNameModel::isLast() const { return booleanReading(JsonValue(lasttime)); }

std::shared_ptr<VXSuSuNameCell> VXSuSuNameCell::fromNib() {
  auto cell = std::make_shared<VXSuSuNameCell>(kit::Rect(0, 0, 320, kFoldedHeight));
  // The arrow's handler captures this plain pointer; the cell holds the button, so a shared
  // pointer would make a cycle.
  VXSuSuNameCell* self = cell.get();
  cell->bgView = std::make_shared<kit::View>(kit::Rect(10, 5, 300, kFoldedHeight - 10));
  cell->addSubview(cell->bgView);
  cell->nameL = ucLabel(*cell->bgView, "nameL", kit::Rect(10, 8, 180, 20), 14);
  cell->lastL = ucLabel(*cell->bgView, "lastL", kit::Rect(200, 8, 60, 20), 11);
  cell->lastL->setText("上次登录");
  cell->titlesView = std::make_shared<kit::View>(kit::Rect(10, 30, 280, 50));
  cell->bgView->addSubview(cell->titlesView);
  cell->roleL = ucLabel(*cell->titlesView, "roleL", kit::Rect(0, 0, 280, 16), 12);
  cell->levelL = ucLabel(*cell->titlesView, "levelL", kit::Rect(0, 17, 140, 16), 12);
  cell->serverL = ucLabel(*cell->titlesView, "serverL", kit::Rect(140, 17, 140, 16), 12);
  cell->btn = std::make_shared<kit::Button>(kit::Rect(270, 20, 20, 20));
  cell->btn->setAccessibilityIdentifier("doBtnClick:");
  cell->btn->setImage(sdkImageNamed("vx_login_subArrow.png"));
  // The selected arrow points down: the image turned a quarter turn in the nib's art.
  cell->btn->setImage(sdkImageNamed("vx_login_subArrow.png"), kit::kStateSelected);
  cell->btn->addTarget(kit::ControlEvent::kTouchUpInside,
                       [self](kit::Control& c) { self->doBtnClick(static_cast<kit::Button&>(c)); });
  cell->bgView->addSubview(cell->btn);
  setLayerBorderWidth(*cell->bgView, 1, colorWithHexString("#6137E7"));
  // Has to come after the card, the titles and the arrow are created, since it moves or hides all
  // three.
  cell->setBtnIsShow(false);
  return cell;
}

void VXSuSuNameCell::layoutSubviews() {
  // The card spans the row inside the safe area; the arrow keeps to its right end.
  const double side = safeSideMargin(10);
  // With a row 375 wide and a side of 10, the card is 355 wide, the titles 335 and the arrow sits
  // at x 325. The lower bound of 0 keeps a very narrow row from getting a negative width.
  bgView->setFrame(kit::Rect(side, 5, std::max(0.0, width() - 2 * side), bgView->height()));
  titlesView->setWidth(std::max(0.0, bgView->width() - 20));
  btn->setX(bgView->width() - 30);
}

void VXSuSuNameCell::setModel(std::shared_ptr<VXSuSubNameModel> model) {
  model_ = std::move(model);
  // A null model is stored but leaves the labels and the fold state as they are.
  if (!model_) return;
  nameL->setText(model_->nickname);
  lastL->setHidden(!model_->isLast());
  roleL->setText("角色名：" + model_->rolename);
  levelL->setText("等级：" + model_->rolelevel);
  serverL->setText("区服：" + model_->zonename);
  // The fold state comes from the model each time, because a reused cell still carries that of its
  // former row.
  setBtnIsShow(model_->isShow);
}

void VXSuSuNameCell::doBtnClick(kit::Button& button) {
  const bool show = !button.isSelected();
  setBtnIsShow(show);
  // Has to be stored before the block runs: the reload it triggers reads the height and the new
  // cell's state from the model, and would fold the row again otherwise.
  if (model_) model_->isShow = show;
  // Runs a copy, because the reload may fill this same cell again and assign a new
  // `doRefreshBlock` while the old one is still running.
  if (auto block = doRefreshBlock) block(indexPath);
}

void VXSuSuNameCell::setBtnIsShow(bool show) {
  btn->setSelected(show);
  // Gap between the arrow and the card's bottom edge; it is larger when open, so the arrow does
  // not sink to the bottom of the taller card.
  btnBottom_ = show ? 40 : 10;
  titlesView->setHidden(!show);
  const double height = show ? kOpenHeight : kFoldedHeight;
  // The card is 10 less than the row, 5 above and 5 below. It has to be resized before the arrow
  // is placed, which is measured from its bottom.
  bgView->setHeight(height - 10);
  // With an arrow 20 high, it lands at `kFoldedHeight` - 10 - 10 - 20 when folded and at
  // `kOpenHeight` - 10 - 40 - 20 when open.
  btn->setY(bgView->height() - btnBottom_ - btn->height());
}

void VXSuSubNameVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  kit::View& root = view();
  root.setBackgroundColor(kit::Color::white());
  // Everything keeps out of the side and bottom bands of a home-indicator device.
  const double side = safeSideMargin(16);
  // The buttons are 40 high, so 54 leaves a gap of 14 between them and the bottom safe area.
  const double buttonsY = root.height() - screenSafeAreaInsets().bottom - 54;
  // The account's row 16 points below the navigation bar, the list under it.
  const double top = navigationBarAllowance() + 16;
  iconView = std::make_shared<kit::ImageView>(kit::Rect(side, top, 50, 50));
  root.addSubview(iconView);
  nameL = ucLabel(root, "nameL", kit::Rect(side + 60, top + 15, 200, 20), 15);
  // The list ends 6 points above the buttons. In a view 667 high without a bottom inset,
  // `buttonsY` is 613; with `top` at 80 the list starts at 140, is 613 - 80 - 66 = 467 high and
  // ends at 607.
  tableView = std::make_shared<kit::TableView>(
      kit::Rect(0, top + 60, root.width(), std::max(0.0, buttonsY - top - 66)));
  tableView->setAutoresizingMask(kit::kFlexibleSize);
  root.addSubview(tableView);
  addBtn = std::make_shared<kit::Button>(kit::Rect(side, buttonsY, 140, 40));
  // A flexible top margin keeps the button at the bottom when the view's height changes.
  addBtn->setAutoresizingMask(kit::kFlexibleTopMargin);
  addBtn->setAccessibilityIdentifier("addSubName");
  addBtn->setTitle("添加小号");
  logoutBtn = std::make_shared<kit::Button>(kit::Rect(root.width() - side - 140, buttonsY, 140, 40));
  logoutBtn->setAccessibilityIdentifier("doLogout");
  // The flexible left margin also keeps this button at the right edge when the width changes.
  logoutBtn->setAutoresizingMask(kit::kFlexibleTopMargin | kit::kFlexibleLeftMargin);
  logoutBtn->setTitle("退出登录");
  // Plain pointers: the buttons and the table live in this controller's view.
  addBtn->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { addSubName(); });
  logoutBtn->addTarget(kit::ControlEvent::kTouchUpInside, [this](kit::Control&) { doLogout(); });
  loginNibFill(*addBtn);
  logoutBtn->setTitleColor(colorWithHexString("#E64340"));
  setLayerBorderWidth(*logoutBtn, 1, colorWithHexString("#E64340"));
  logoutBtn->layer().cornerRadius = 6;
  root.addSubview(addBtn);
  root.addSubview(logoutBtn);
  tableView->dataSource.numberOfRows = [this](kit::TableView&, int) { return numberOfRows(); };
  tableView->dataSource.cellForRow = [this](kit::TableView&, kit::IndexPath p) { return cellForRow(p); };
  tableView->delegate.heightForRow = [this](kit::TableView&, kit::IndexPath p) { return heightForRow(p); };
  tableView->delegate.didSelectRow = [this](kit::TableView&, kit::IndexPath p) { didSelectRow(p); };
  // Comes last because it fills the icon, the label and the table created above, and starts a
  // request whose reply reloads the table.
  _initUI();
}

void VXSuSubNameVC::_initUI() {
  navigationItem().title = "小号管理";
  setGameIconWithUrlStr(*iconView, iconUrl, "vx_noPic.png");
  nameL->setText(ShareVale::sharedInstance().userName().value_or(""));
  // Registered before any data is loaded, because `cellForRow()` dequeues by this name.
  tableView->registerCell(VXSuSuNameCell::kNib, [] { return VXSuSuNameCell::fromNib(); });
  loadData();
}

void VXSuSubNameVC::loadData() {
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("username", subNameShareText(share.userName()));
  params.set("gid", subNameShareText(share.gameID()));
  params.set("cpsId", subNameShareText(share.chanelid()));
  params.set("appid", subNameShareText(share.appID()));
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kSdkhomeMyxiaohao, params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuSubNameVC>(weak.lock());
        if (!self) return;
        const JsonValue& r = subNameReplyOrEmpty(reply);
        // Any other result leaves the rows already shown in place.
        if (integerReading(replyValue(r, "a")) != 1) return;
        // The whole list is replaced by new models, so the open state of the former rows is not
        // carried over.
        self->dataSource = VXSuSubNameModel::modelsOf(r.find("c"));
        self->tableView->reloadData();
      },
      [weak](const NetError&) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(std::string("服务器错误"), &self->view());
      });
}

// Shared by adding and renaming: it asks for a name, checks its length and passes it to `commit`.
// Cancelling or an invalid name means `commit` is not called.
void VXSuSubNameVC::presentNameAlert(const char* title, std::function<void(const std::string&)> commit) {
  auto alert = std::make_shared<kit::AlertController>(title, "", kit::AlertStyle::kAlert);
  alert->addTextField([](kit::TextField& field) { field.setPlaceholder(kNamePlaceholder); });
  alert->addAction({"取消", kit::AlertActionStyle::kDestructive, nullptr});
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  std::weak_ptr<kit::AlertController> weakAlert = alert;
  auto field = alert->textFields().front();
  // Captures the text field and not the alert: the alert holds its actions, so an action holding
  // the alert would keep both alive.
  alert->addAction({"确认", kit::AlertActionStyle::kDefault, [weak, field, commit](const kit::AlertAction&) {
                      auto self = weak.lock();
                      if (!self) return;
                      self->view().endEditing(true);
                      const std::string name = field->text();
                      const std::size_t units = kit::utf16Length(name);
                      // The limit is counted in UTF-16 units. Eight common Chinese characters are
                      // 8 units and pass, while five emoji of two units each make 10 and are
                      // refused.
                      if (units < 1 || units > 8) {
                        ZQTMessage::showMessage(std::string("请输入有效字符"), &self->view());
                        return;
                      }
                      commit(name);
                    }});
  present(alert, true);
}

void VXSuSubNameVC::addSubName() {
  // The callback sits in the alert until the player answers, so it holds the controller weakly and
  // does nothing if the screen is gone.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  presentNameAlert("添加新小号", [weak](const std::string& name) {
    if (auto self = std::static_pointer_cast<VXSuSubNameVC>(weak.lock())) self->addSubNameWithName(name);
  });
}

void VXSuSubNameVC::addSubNameWithName(const std::string& name) {
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  // This request uses its own one-letter keys, and its reply is read from "code" and "msg" instead
  // of the "a" and "b" of the other two requests here.
  params.set("z", subNameShareText(share.userName()));
  params.set("c", subNameShareText(share.gameID()));
  params.set("e", subNameShareText(share.chanelid()));
  params.set("f", subNameShareText(share.appID()));
  params.set("x", JsonValue(name));
  // Both the reply and the failure callback hide this again; a new way out of the request has to
  // do so too, or the indicator stays on the view.
  kit::ProgressHud::show(view(), true);
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginxiaoAddxiaohao, params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuSubNameVC>(weak.lock());
        if (!self) return;
        // Hidden before the result is looked at, so success and refusal both clear it.
        kit::ProgressHud::hide(self->view(), true);
        const JsonValue& r = subNameReplyOrEmpty(reply);
        if (integerReading(replyValue(r, "code")) == 1) {
          // Fetches the list again so that the new row shows what the server stored.
          self->loadData();
          return;
        }
        ZQTMessage::showMessage("小号" + textOrEmpty(replyValue(r, "msg")), &self->view());
      },
      [weak](const NetError&) {
        if (auto self = weak.lock()) kit::ProgressHud::hide(self->view(), true);
      });
}

void VXSuSubNameVC::showEditSubnameAlterWithModel(std::shared_ptr<VXSuSubNameModel> model) {
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  // Holds the model strongly: if the list is reloaded while the alert is open, the rename still
  // goes to the entry that was tapped.
  presentNameAlert("修改小号昵称", [weak, model](const std::string& name) {
    if (auto self = std::static_pointer_cast<VXSuSubNameVC>(weak.lock())) self->doEditSubNameWithModel(model, name);
  });
}

void VXSuSubNameVC::doEditSubNameWithModel(const std::shared_ptr<VXSuSubNameModel>& model,
                                           const std::string& nickname) {
  if (!model) return;
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("username", subNameShareText(share.userName()));
  params.set("gid", subNameShareText(share.gameID()));
  params.set("appid", subNameShareText(share.appID()));
  // The model's `username` tells the server which entry to rename, while "username" above is the
  // main account's name.
  params.set("xiaohao", JsonValue(model->username));
  params.set("nickname", JsonValue(nickname));
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kSdkhomeEditxiaohao, params,
      [weak](std::optional<JsonValue> reply) {
        auto self = std::static_pointer_cast<VXSuSubNameVC>(weak.lock());
        if (!self) return;
        const JsonValue& r = subNameReplyOrEmpty(reply);
        if (integerReading(replyValue(r, "a")) == 1) {
          self->loadData();
          return;
        }
        ZQTMessage::showMessage(textReading(replyValue(r, "b")), &self->view());
      },
      [weak](const NetError&) {
        if (auto self = weak.lock()) ZQTMessage::showMessage(std::string("服务器错误"), &self->view());
      });
}

void VXSuSubNameVC::doLogout() {
  // Logging out is left to the owner; without a block the button does nothing. The copy stays
  // valid if the block replaces `logoutBlock` or releases this controller.
  if (auto block = logoutBlock) block();
}

double VXSuSubNameVC::heightForRow(const kit::IndexPath& path) const {
  // A row outside the list gets the folded height, which avoids indexing past the end.
  if (path.row < 0 || path.row >= numberOfRows()) return VXSuSuNameCell::kFoldedHeight;
  return dataSource[path.row]->isShow ? VXSuSuNameCell::kOpenHeight : VXSuSuNameCell::kFoldedHeight;
}

std::shared_ptr<kit::TableViewCell> VXSuSubNameVC::cellForRow(const kit::IndexPath& path) {
  auto cell = std::static_pointer_cast<VXSuSuNameCell>(tableView->dequeueReusableCell(VXSuSuNameCell::kNib));
  // Returns null when nothing could be dequeued, and an unfilled cell when the row is outside the
  // list.
  if (!cell || path.row < 0 || path.row >= numberOfRows()) return cell;
  cell->setModel(dataSource[path.row]);
  // Set on every fill, because the cell passes this path back when its arrow is tapped and a
  // reused cell would name its former row.
  cell->indexPath = path;
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  cell->doRefreshBlock = [weak](const kit::IndexPath& row) {
    // Reloads just the tapped row, so the table asks `heightForRow()` and `cellForRow()` again and
    // picks up the changed `isShow`.
    if (auto self = std::static_pointer_cast<VXSuSubNameVC>(weak.lock())) self->tableView->reloadRows({row});
  };
  return cell;
}

void VXSuSubNameVC::didSelectRow(const kit::IndexPath& path) {
  if (path.row < 0 || path.row >= numberOfRows()) return;
  // Tapping the row itself starts a rename; unfolding it is done by the arrow button in the cell.
  showEditSubnameAlterWithModel(dataSource[path.row]);
}

}  // namespace vx
