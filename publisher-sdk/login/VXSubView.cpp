/*
 * Lists the sub-accounts of the logged-in account, adds new ones and logs in with the chosen one.
 * loadData and addSubNameWithName fill dataSource from server replies and reload the table, whose
 * callbacks read dataSource directly. Selecting a row goes through didSelectRow to
 * checkLoginDataWithModel, which ends in loginBlock on acceptance or in an alert leading to
 * doLogout on refusal. The owner has to set myVC for the alerts to appear and loginBlock to
 * receive the result. Requests and alert actions hold the view weakly, since it may be gone when
 * they run.
 */
#include "publisher-sdk/login/VXSubView.h"

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/HttpFields.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/DeviceFacts.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/kit/AlertController.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx {
namespace {

constexpr const char* kSubViewPlaceholder = "vx_noPic.png";
constexpr std::size_t kSubNicknameMax = 8;

// Passes a missing text on as a missing value, so that setObjectForKey can leave the key out
// instead of sending an empty string.
std::optional<JsonValue> subViewText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return JsonValue(*text);
}

// The account's fields of the list and the add requests.
JsonValue subViewAccountParams() {
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, subViewText(vale.userName()), "z");
  setObjectForKey(params, subViewText(vale.gameID()), "c");
  setObjectForKey(params, subViewText(vale.chanelid()), "e");
  setObjectForKey(params, subViewText(vale.appID()), "f");
  return params;
}

// The static cast relies on callers passing only weak pointers taken from a VXSubView.
std::shared_ptr<VXSubView> subViewLock(const std::weak_ptr<kit::View>& weak) {
  return std::static_pointer_cast<VXSubView>(weak.lock());
}

}  // namespace

std::shared_ptr<VXSubViewCell> VXSubViewCell::fromNib() {
  auto cell = std::make_shared<VXSubViewCell>(kit::Rect(0, 0, 300, VXSubView::kRowHeight));
  cell->nameL = loginNibLabel(*cell, "nameL", kit::Rect(15, 0, 180, VXSubView::kRowHeight), "");
  cell->lastL = loginNibLabel(*cell, "lastL", kit::Rect(200, 0, 85, VXSubView::kRowHeight), "上次登录");
  return cell;
}

std::shared_ptr<VXSubView> VXSubView::fromNib() {
  // Opaque over the whole panel: the login forms under it do not show.
  auto view = std::make_shared<VXSubView>(kit::Rect(0, 0, 300, 310));
  view->setBackgroundColor(kit::Color::white());
  VXSubView* self = view.get();
  view->iconView = std::make_shared<kit::ImageView>(kit::Rect(15, 10, 40, 40));
  view->iconView->setAccessibilityIdentifier("iconView");
  view->addSubview(view->iconView);
  view->nameL = loginNibLabel(*view, "nameL", kit::Rect(65, 10, 220, 40), "");
  view->tableView = std::make_shared<kit::TableView>(kit::Rect(0, 60, 300, 190));
  view->tableView->setAccessibilityIdentifier("tableView");
  view->addSubview(view->tableView);
  loginNibFill(*loginNibButton(*view, "addSub:", kit::Rect(15, 258, 270, 40), "添加小号", [self](kit::Button& b) {
    self->addSub(b);
  }));
  view->awakeFromNib();
  return view;
}

void VXSubView::awakeFromNib() {
  tableView->setBackgroundColor(kit::Color::clear());
  // If the nib lookup yields something other than a VXSubViewCell, a plain cell is returned;
  // cellForRow then fails its cast and leaves that row unfilled.
  tableView->registerCell(VXSubViewCell::kNib, [] {
    auto cell = std::dynamic_pointer_cast<VXSubViewCell>(ViewFromXib(VXSubViewCell::kNib));
    return cell ? std::static_pointer_cast<kit::TableViewCell>(cell) : std::make_shared<kit::TableViewCell>();
  });
  tableView->setRowHeight(kRowHeight);
  // These callbacks see dataSource as it is when the table asks, so each change to it has to be
  // followed by reloadData. Capturing this adds no ownership, which matters because the view owns
  // the table.
  tableView->dataSource.numberOfRows = [this](kit::TableView&, int) { return numberOfRows(); };
  tableView->dataSource.cellForRow = [this](kit::TableView& t, kit::IndexPath p) { return cellForRow(t, p); };
  tableView->delegate.didSelectRow = [this](kit::TableView&, kit::IndexPath p) { didSelectRow(p); };
}

// Puts the user name up at once, then requests the list. A network error is ignored silently,
// leaving the rows and the icon as they were.
void VXSubView::loadData() {
  nameL->setText(ShareVale::sharedInstance().userName().value_or(""));
  JsonValue params = subViewAccountParams();
  params.set("t", JsonValue("ios"));
  std::weak_ptr<kit::View> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginxiaoXiaohao, params,
      [weak](std::optional<JsonValue> reply) {
        auto self = subViewLock(weak);
        if (!self) return;
        const JsonValue empty = JsonValue::object();
        const JsonValue& r = reply ? *reply : empty;
        // The lookup of "data" is done only on an object; for other replies modelsOf gets null and
        // returns an empty list.
        auto models = VXSubViewModel::modelsOf(r.isObject() ? r.find("data") : nullptr);
        // An empty list does not clear the table: rows from an earlier load stay, and the server's
        // message is shown over them.
        if (models.empty()) {
          self->iconView->setImage(sdkImageNamed(kSubViewPlaceholder));
          ZQTMessage::showMessage(textReading(replyValue(r, "msg")), self.get());
          return;
        }
        setGameIconWithUrlStr(*self->iconView, textOrEmpty(replyValue(r, "headimage")), kSubViewPlaceholder);
        self->dataSource = std::move(models);
        self->tableView->reloadData();
      },
      [](const NetError&) {});
}

void VXSubView::addSub(kit::Button&) {
  // Without a live presenter nothing can show the alert, so the call ends here without a message.
  auto presenter = myVC.lock();
  if (!presenter) return;
  auto alert = std::make_shared<kit::AlertController>("添加新小号", "");
  alert->addTextField([](kit::TextField& field) { field.setPlaceholder("名称不能超过8个字符"); });
  alert->addAction({"取消", kit::AlertActionStyle::kDestructive, {}});
  std::weak_ptr<kit::View> weak = weak_from_this();
  // The alert owns its actions, so an action holding the alert strongly would keep both alive for
  // good.
  std::weak_ptr<kit::AlertController> weakAlert = alert;
  alert->addAction({"确认", kit::AlertActionStyle::kDefault, [weak, weakAlert](const kit::AlertAction&) {
                      auto self = subViewLock(weak);
                      auto shown = weakAlert.lock();
                      if (!self) return;
                      self->endEditing(true);
                      // A vanished alert or one without fields gives an empty name, which the
                      // length check below turns into the invalid input message.
                      std::string name =
                          shown && !shown->textFields().empty() ? shown->textFields().front()->text() : "";
                      // Counted in UTF-16 units, not in visible characters or bytes: eight Chinese
                      // characters fit, while an emoji outside the basic plane counts as two, so
                      // four of those use up the limit.
                      const std::size_t length = kit::utf16Length(name);
                      if (length >= 1 && length <= kSubNicknameMax) {
                        self->addSubNameWithName(name);
                      } else {
                        ZQTMessage::showMessage(std::string("请输入有效字符"), self.get());
                      }
                    }});
  presenter->present(alert, true);
}

// Posts the new name, with the progress indicator up until either callback takes it down. The
// length limit is enforced in addSub, not here, so other callers must check the name themselves.
void VXSubView::addSubNameWithName(const std::string& name) {
  kit::ProgressHud::show(*this, true);
  JsonValue params = subViewAccountParams();
  params.set("x", JsonValue(name));
  params.set("t", JsonValue("ios"));
  std::weak_ptr<kit::View> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      path::kLoginxiaoAddxiaohao, params,
      [weak](std::optional<JsonValue> reply) {
        auto self = subViewLock(weak);
        if (!self) return;
        kit::ProgressHud::hide(*self, true);
        const JsonValue empty = JsonValue::object();
        const JsonValue& r = reply ? *reply : empty;
        if (integerReading(replyValue(r, "code")) == 1) {
          // The reply's list replaces the present one instead of being merged into it. A success
          // reply without an array under "data" therefore leaves the table empty.
          self->dataSource = VXSubViewModel::modelsOf(r.isObject() ? r.find("data") : nullptr);
          self->tableView->reloadData();
        } else {
          ZQTMessage::showMessage(textReading(replyValue(r, "msg")));
        }
      },
      [weak](const NetError&) {
        if (auto self = subViewLock(weak)) kit::ProgressHud::hide(*self, true);
      });
}

// Asks the server to accept the login of one sub-account. The callback keeps its own copy of the
// model, because the reference passed in may no longer be valid when the reply arrives.
void VXSubView::checkLoginDataWithModel(const VXSubViewModel& model) {
  kit::ProgressHud::show(*this, true);
  ShareVale& vale = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  setObjectForKey(params, subViewText(vale.userName()), "username");
  setObjectForKey(params, subViewText(vale.chanelid()), "cpsId");
  setObjectForKey(params, subViewText(vale.gameID()), "gid");
  setObjectForKey(params, JsonValue(model.username), "xh");
  setObjectForKey(params, subViewText(vale.phoneType()), "login_device");
  setObjectForKey(params, JsonValue("4"), "version");
  // No advertising identifier on this platform: the key is left out then.
  setObjectForKey(params, subViewText(advertisingIdentifier(Host::get().settings())), "imeil");
  std::weak_ptr<kit::View> weak = weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      path::kIndexAdddllog, params,
      [weak, model](const JsonValue& reply) {
        auto self = subViewLock(weak);
        if (!self) return;
        kit::ProgressHud::hide(*self, true);
        // Any positive reading counts as accepted here, unlike the add request, which expects
        // exactly 1.
        if (integerReading(replyValue(reply, "a")) > 0) {
          // Calling a copy lets the block release this view or reset loginBlock while it is
          // running.
          if (auto block = self->loginBlock) block(model);
        } else {
          self->showAlterWithTitle(textOrEmpty(replyValue(reply, "b")));
        }
      },
      [weak](const NetError&) {
        auto self = subViewLock(weak);
        if (!self) return;
        kit::ProgressHud::hide(*self, true);
        ZQTMessage::showMessage(std::string("服务器错误"), self.get());
      });
}

// Confirming the alert is what triggers doLogout, so the user sees the reason before the chooser
// closes. If myVC has expired, the alert is not presented and the chooser stays.
void VXSubView::showAlterWithTitle(const std::string& message) {
  auto alert = std::make_shared<kit::AlertController>("提示", message);
  std::weak_ptr<kit::View> weak = weak_from_this();
  alert->addAction({"确定", kit::AlertActionStyle::kDefault, [weak](const kit::AlertAction&) {
                      if (auto self = subViewLock(weak)) self->doLogout();
                    }});
  if (auto presenter = myVC.lock()) presenter->present(alert, true);
}

void VXSubView::doLogout() {
  // Removal from the parent may drop the last reference; this one keeps the object valid until the
  // method returns.
  std::shared_ptr<kit::View> keep = shared_from_this();
  dataSource.clear();
  tableView->reloadData();
  removeFromSuperview();
}

std::shared_ptr<kit::TableViewCell> VXSubView::cellForRow(kit::TableView& table, kit::IndexPath path) {
  auto cell = table.dequeueReusableCell(VXSubViewCell::kNib);
  auto row = std::dynamic_pointer_cast<VXSubViewCell>(cell);
  // The row is checked against the present list before indexing. Both text and mark are set on
  // each pass, since a reused cell still carries the values of its former row.
  if (row && path.row >= 0 && path.row < numberOfRows()) {
    const VXSubViewModel& model = dataSource[static_cast<std::size_t>(path.row)];
    row->nameL->setText(model.nickname);
    row->lastL->setHidden(!model.isLast());
  }
  return cell;
}

void VXSubView::didSelectRow(kit::IndexPath path) {
  if (path.row < 0 || path.row >= numberOfRows()) return;
  // A copy, so the selection does not depend on dataSource, which a later reply can replace.
  VXSubViewModel model = dataSource[static_cast<std::size_t>(path.row)];
  // Stored before the request goes out, so the nickname is already in place when loginBlock runs.
  ShareVale::sharedInstance().xiaohao_nickName = model.nickname;
  checkLoginDataWithModel(model);
}

}  // namespace vx
