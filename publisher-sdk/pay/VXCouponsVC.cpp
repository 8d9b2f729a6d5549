/*
 * Shows the coupon picker: a panel with a table of coupons fetched from the server. loadView
 * builds the panel, then viewDidLoad wires the table and starts loadData, whose reply fills
 * dataSource and reloads the rows. A tap on a row's button travels from the cell's couponsBlock to
 * the controller's own couponsBlock, and the panel then closes. The request reads money while the
 * view loads, so money has to be set before that.
 */
#include "publisher-sdk/pay/VXCouponsVC.h"

#include <cstdlib>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/login/LoginNibParts.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/DeviceProfile.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"

namespace vx {
namespace {

// The field as the server sent it, a number as its text.
std::string couponsText(const JsonValue& dic, const char* key) { return textOrEmpty(replyValue(dic, key)); }

}  // namespace

// Each field stays a text, numbers included; setModel does the reading, taking gid as a number and
// comparing av with "1".
VXCouponsModel VXCouponsModel::initWithDictionary(const JsonValue& dic) {
  VXCouponsModel model;
  model.gamename = couponsText(dic, "gamename");
  model.cid = couponsText(dic, "cid");
  model.coupon_name = couponsText(dic, "coupon_name");
  model.pay_money = couponsText(dic, "pay_money");
  model.coupon_money = couponsText(dic, "coupon_money");
  model.av_time = couponsText(dic, "av_time");
  model.av = couponsText(dic, "av");
  model.gid = couponsText(dic, "gid");
  return model;
}

std::shared_ptr<VXCouponsCell> VXCouponsCell::fromNib() {
  auto cell = std::make_shared<VXCouponsCell>(kit::Rect(0, 0, 340, 100));
  cell->setBackgroundColor(kit::Color::clear());
  // The 88-high background starts at 6 in a cell of 100, which leaves 6 free above and below and
  // so a gap of 12 between neighbouring rows.
  cell->bgView = std::make_shared<kit::View>(kit::Rect(0, 6, 340, 88));
  cell->bgView->setAccessibilityIdentifier("bgView");
  cell->bgView->setBackgroundColor(colorWithHexString("#F4F1FE"));
  setLayerCornerRadius(*cell->bgView, 5);
  cell->addSubview(cell->bgView);
  cell->nameL = loginNibLabel(*cell, "nameL", kit::Rect(12, 14, 200, 20), "");
  cell->couponsL = loginNibLabel(*cell, "couponsL", kit::Rect(12, 38, 90, 22), "");
  cell->couponsL->setFont(kit::Font::bold(18));
  cell->couponsL->setTextColor(loginNibAccentColor());
  cell->moneyL = loginNibLabel(*cell, "moneyL", kit::Rect(105, 40, 150, 20), "");
  cell->timeL = loginNibLabel(*cell, "timeL", kit::Rect(12, 64, 240, 20), "");
  cell->timeL->setFont(kit::Font::system(13));
  cell->timeL->setTextColor(colorWithHexString("#666666"));
  cell->showL = loginNibLabel(*cell, "showL", kit::Rect(220, 14, 60, 20), "");
  cell->showL->setFont(kit::Font::system(13));
  // A raw pointer is enough, as the cell owns the button that keeps this block. A shared pointer
  // would make the cell own itself through the button and never be freed.
  VXCouponsCell* self = cell.get();
  cell->btn = loginNibButton(*cell, "btnClick", kit::Rect(262, 35, 68, 30), "立即使用",
                             [self](kit::Button&) { self->btnClick(); });
  cell->btn->titleLabel().setFont(kit::Font::system(14));
  // The title wraps (at character breaks, which are the word breaks of a Chinese title).
  cell->btn->titleLabel().setNumberOfLines(0);
  cell->btn->setTitleColor(kit::Color::white());
  setLayerCornerRadius(*cell->btn, 5);
  // Blue while the coupon can be used, grey while it cannot; setModel picks between them through
  // setEnabled.
  cell->btn->setBackgroundColorForState(kit::Color{48 / 255.0, 146 / 255.0, 246 / 255.0, 1}, kit::kStateNormal);
  cell->btn->setBackgroundColorForState(kit::Color{170 / 255.0, 170 / 255.0, 170 / 255.0, 1}, kit::kStateDisabled);
  return cell;
}

void VXCouponsCell::setModel(const VXCouponsModel& newModel) {
  model = newModel;
  nameL->setText(model.coupon_name);
  couponsL->setText(model.coupon_money + "元");
  moneyL->setText("满" + model.pay_money + "元可用");
  timeL->setText("有效期:" + model.av_time);
  // atoll gives 0 for "0", for "" and for a text that does not start with a number, so these read
  // as the general coupon; "1024" reads as a game-specific one.
  showL->setText(std::atoll(model.gid.c_str()) != 0 ? "专用券" : "通用券");
  // Compared as text: anything but exactly "1" disables the button, and with it the only way to
  // choose this coupon.
  btn->setEnabled(model.av == "1");
  // The button's layer colour: a view's background is its layer's, under the state's background image.
  btn->setBackgroundColor(kit::Color{40 / 255.0, 144 / 255.0, 249 / 255.0, 1});
}

// Passes on the cell's own copy of the model, so the tap does not depend on the row's index still
// being right.
void VXCouponsCell::btnClick() {
  if (couponsBlock) couponsBlock(model);
}

void VXCouponsVC::loadView() {
  kit::ViewController::loadView();
  kit::View& root = view();
  root.setBackgroundColor(kit::Color{0, 0, 0, 0.4});
  // A device with a home indicator held sideways keeps the panel clear of its rounded corner.
  const kit::Size screen = root.bounds().size;
  left = isSidewaysHomeIndicatorDevice() ? 40 : 10;
  // Leaves 10 above and below the panel. On a screen 375 high, h is 355, the table covers 42 to
  // 315 and the box button 319 to 349.
  const double h = screen.height - 20;
  couponsView = std::make_shared<kit::View>(kit::Rect(left, 10, 360, h));
  couponsView->setAccessibilityIdentifier("couponsView");
  couponsView->setAutoresizingMask(kit::kFlexibleHeight);
  couponsView->setBackgroundColor(kit::Color::white());
  setLayerCornerRadius(*couponsView, 8);
  root.addSubview(couponsView);
  loginNibLabel(*couponsView, "titleL", kit::Rect(15, 10, 200, 24), "选择抵扣券")->setFont(kit::Font::bold(16));
  loginNibCloseButton(*couponsView, "doCancel:", kit::Rect(320, 7, 30, 30), [this](kit::Button&) { doCancel(); });
  tableView = std::make_shared<kit::TableView>(kit::Rect(10, 42, 340, h - 42 - 40));
  tableView->setAccessibilityIdentifier("tableView");
  // The extra 50 at the bottom lets the last row scroll up clear of the table's lower edge.
  tableView->setContentInset(kit::EdgeInsets{0, 0, 50, 0});
  tableView->setAutoresizingMask(kit::kFlexibleHeight);
  couponsView->addSubview(tableView);
  auto box = loginNibButton(*couponsView, "goToGameBox", kit::Rect(10, h - 36, 200, 30), "去游戏盒领券",
                 [this](kit::Button&) { goToGameBox(); });
  box->setTitleColor(loginNibAccentColor());
  // The top margin stretches, so the button stays at the panel's bottom edge when the panel's
  // height changes with the screen.
  box->setAutoresizingMask(kit::kFlexibleTopMargin);
}

void VXCouponsVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  // Matches the height of 100 that VXCouponsCell::fromNib builds for; change the two together.
  tableView->setRowHeight(100);
  // The cell must be registered before the table first asks for a row, since cellForRow dequeues
  // by this name.
  tableView->registerCell(VXCouponsCell::kNib, [] { return VXCouponsCell::fromNib(); });
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  tableView->dataSource.numberOfRows = [this](kit::TableView&, int) { return static_cast<int>(dataSource.size()); };
  tableView->dataSource.cellForRow = [this, weak](kit::TableView& table,
                                                  kit::IndexPath path) -> std::shared_ptr<kit::TableViewCell> {
    auto cell = std::dynamic_pointer_cast<VXCouponsCell>(table.dequeueReusableCell(VXCouponsCell::kNib));
    // An index beyond the list returns the cell unfilled instead of reading past the end of
    // dataSource.
    if (!cell || static_cast<std::size_t>(path.row) >= dataSource.size()) return cell;
    cell->setModel(dataSource[static_cast<std::size_t>(path.row)]);
    // Set on every pass, as the table reuses cells. The weak pointer keeps a cell from holding the
    // controller alive.
    cell->couponsBlock = [weak](const VXCouponsModel& model) {
      auto self = std::static_pointer_cast<VXCouponsVC>(weak.lock());
      if (!self) return;
      // The choice is reported before the panel closes. The locked self keeps the controller alive
      // through both calls, even if the block drops the last other reference.
      if (self->couponsBlock) self->couponsBlock(model);
      self->dismiss(true);
    };
    return cell;
  };
  // Comes last, so that the row blocks are in place when the reply calls reloadData.
  loadData();
}

// Identity values missing from the session are sent as "", so the request carries the same keys
// each time. A failed request is ignored without a message and leaves the table as it was.
void VXCouponsVC::loadData() {
  ShareVale& session = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("z", session.userName().value_or(""));
  params.set("b", session.appID().value_or(""));
  params.set("e", session.gameID().value_or(""));
  params.set("f", session.chanelid().value_or(""));
  params.set("mm", money);
  params.set("xiaohao_id", session.xiaohao_id ? std::to_string(*session.xiaohao_id) : std::string());
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      "payxiao/getcoupons", params,
      [weak](std::optional<JsonValue> reply) {
        // The panel may be closed before the reply comes; the weak pointer then fails to lock and
        // the reply is dropped.
        auto self = std::static_pointer_cast<VXCouponsVC>(weak.lock());
        // Only a decoded reply with code 1 goes on; any other leaves the rows unchanged.
        if (!self || !reply || integerReading(replyValue(*reply, "code")) != 1) return;
        const JsonValue* data = reply->find("data");
        if (!data || !data->isArray()) return;
        // Rows are appended, not replaced, which fits the single call from viewDidLoad; a second
        // load would have to clear dataSource first.
        for (const JsonValue& item : data->items()) self->dataSource.push_back(VXCouponsModel::initWithDictionary(item));
        self->tableView->reloadData();
      },
      [](const NetError&) {});
}

// Closes without calling couponsBlock, so the opener is not told of a choice.
void VXCouponsVC::doCancel() { dismiss(true); }

void VXCouponsVC::goToGameBox() {
  // The address is optional, and installed() is asked before get() is used. With either one
  // missing nothing opens, but the panel still closes.
  if (auto box = ShareVale::sharedInstance().iosWapBoxUrl; box && kit::UiHost::installed())
    kit::UiHost::get().urlOpener().open(*box);
  dismiss(true);
}

}  // namespace vx
