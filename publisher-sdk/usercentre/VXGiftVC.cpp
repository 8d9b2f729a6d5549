/*
 * Builds the gift page in code and keeps it in step with the server's replies. The page creates
 * its views in loadView, wires the table in viewDidLoad and fetches one kind of gift at a time; a
 * reply replaces the list, sets the table's height and lays the page out before the rows reload. A
 * row keeps its record and acts on it when tapped, either copying the code or posting a claim. A
 * successful claim changes nothing in the row itself: it asks the page to fetch the list again,
 * and the new record brings the new state.
 */
#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/NetWorkManager.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"
#include "publisher-sdk/usercentre/VXActivityVC.h"

namespace vx {

std::shared_ptr<VXGiftCell> VXGiftCell::fromNib() {
  auto cell = std::make_shared<VXGiftCell>(kit::Rect(0, 0, 345, VXGiftVC::kRowHeight));
  VXGiftCell* self = cell.get();
  cell->nameL = ucLabel(*cell, "nameL", kit::Rect(15, 15, 230, 20));
  cell->showL = ucLabel(*cell, "showL", kit::Rect(15, 45, 230, 20));
  cell->timeL = ucLabel(*cell, "timeL", kit::Rect(15, 75, 230, 30));
  // The handler holds a raw pointer: a shared one would close a cycle from cell to button to
  // handler, and the cell would never be freed.
  cell->btn = ucButton(*cell, "btn", kit::Rect(255, 45, 75, 30), "", [self](kit::Button&) { self->doBtnClick(); });
  return cell;
}

void VXGiftCell::layoutSubviews() {
  // The texts take the row less the button, which keeps to the row's right end.
  const double textWidth = std::max(0.0, width() - 15 - 100);
  for (kit::Label* label : {nameL.get(), showL.get(), timeL.get()}) label->setWidth(textWidth);
  // Reads nameL's right end, so the labels must be resized first. At 345 wide the text gets 230
  // and ends at 245, and the button goes to 255. At 100 wide the text gets 0 and the button stops
  // at 15 instead of 10.
  btn->setX(std::max(nameL->right(), width() - 90));
}

// Keeps the record because the tap comes later and needs its status, code and id. Cells are
// reused, so both branches set the same properties; one set in a single branch would linger from
// the row shown before.
void VXGiftCell::setDic(const JsonValue& record) {
  dic = record;
  nameL->setText(ucText(record, "name"));
  if (booleanReading(replyValue(record, "status"))) {
    btn->setTitle("复制");
    btn->setBackgroundColor(ucLightGray());
    // Dark on the light grey, to be read.
    btn->setTitleColor(colorWithHexString("#333333"));
    showL->setText("礼包码：" + ucText(record, "code"));
    timeL->setText(ucText(record, "card_context"));
  } else {
    btn->setTitle("领取");
    btn->setBackgroundColor(colorWithHexString("#6137E7"));
    btn->setTitleColor(kit::Color::white());
    timeL->setText("有效期至：" + ucText(record, "end_time"));
    showL->setText(ucText(record, "excerpt"));
  }
}

// Decides by the same status that chose the button's title, so the tap does what the title says.
void VXGiftCell::doBtnClick() {
  if (booleanReading(replyValue(dic, "status"))) {
    // The code goes to the pasteboard only; it is never logged.
    if (kit::UiHost::installed()) kit::UiHost::get().pasteboard().setString(ucText(dic, "code"));
    Host::get().mainQueue().postAfter(0.1, [] { ZQTMessage::showMessage(std::string("复制成功")); });
    return;
  }
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  ucPutParam(params, "cardid", textReading(replyValue(dic, "id")));
  ucPutParam(params, "username", store.userName());
  ucPutParam(params, "xiaohao_id", ucSubAccountId());
  // The reply may come after the cell is gone. The message shows either way; only the refresh
  // needs the cell.
  std::weak_ptr<kit::View> weak = weak_from_this();
  NetWorkManager::sharedInstance().PostCouponURL(
      "Card1/receive", params,
      [weak](std::optional<JsonValue> reply) {
        const JsonValue empty;
        const JsonValue& r = reply ? *reply : empty;
        ZQTMessage::showMessage(textReading(replyValue(r, "b")));
        auto self = std::static_pointer_cast<VXGiftCell>(weak.lock());
        // doRefrsh reloads the whole list, so it still fits when the cell has been reused for
        // another gift meanwhile.
        if (self && integerReading(replyValue(r, "a")) != 0 && self->doRefrsh) self->doRefrsh();
      },
      [](const NetError&) { ZQTMessage::showMessage(std::string("服务器错误")); });
}

void VXGiftVC::loadView() {
  kit::ViewController::loadView();
  view().setFrame(kit::Rect(0, 0, 375, 500));
  // The card grows with its rows; the page scrolls up and down inside the
  // welfare pager, so every gift can be reached on a short screen.
  scrollView = std::make_shared<kit::ScrollView>(view().bounds());
  scrollView->setAccessibilityIdentifier("giftScroll");
  scrollView->setAutoresizingMask(kit::kFlexibleSize);
  scrollView->setShowsHorizontalScrollIndicator(false);
  view().addSubview(scrollView);
  btnsView = std::make_shared<kit::View>(kit::Rect(15, 0, 345, 36));
  btnsView->setAccessibilityIdentifier("btnsView");
  scrollView->addSubview(btnsView);
  const char* titles[kKinds] = {"新手礼包", "活动礼包", "充值礼包"};
  // Each of the three kinds gets 345 / 3 = 115 points, so the buttons start at 0, 115 and 230.
  const double w = btnsView->width() / kKinds;
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  for (int i = 0; i < kKinds; ++i) {
    auto button = ucButton(*btnsView, "kind" + std::to_string(i + 1), kit::Rect(i * w, 0, w, 36), titles[i],
                           [weak](kit::Button& b) {
                             if (auto self = std::static_pointer_cast<VXGiftVC>(weak.lock())) self->doBtnClick(b);
                           });
    // Tags run from 11 to 13; loadData takes 10 off again to get the kind it sends.
    button->setTag(10 + i + 1);
    button->setTitleColor(ucDarkGray());
    button->setTitleColor(kit::Color::white(), kit::kStateSelected);
    button->layer().cornerRadius = 18;
    if (i == 0) {
      oneBtn = button;
      button->setSelected(true);
      button->setBackgroundColor(colorWithHexString("#6137E7"));
    }
  }
  // Starts 10 points below the 36-point row of kinds. layoutList keeps this top edge and sets the
  // rest, including the height.
  giftView = std::make_shared<kit::View>(kit::Rect(15, 46, 345, 0));
  giftView->setAccessibilityIdentifier("giftView");
  scrollView->addSubview(giftView);
  tableView = std::make_shared<kit::TableView>(kit::Rect(0, 0, 345, 0));
  tableView->setAccessibilityIdentifier("tableView");
  // As tall as its rows: the page scrolls, never the table.
  tableView->setScrollEnabled(false);
  giftView->addSubview(tableView);
}

void VXGiftVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  _initUI();
}

// Needs the views from loadView. nowBtn is set before loadData reads its tag, and the table has
// its callbacks before a reply reloads it.
void VXGiftVC::_initUI() {
  view().setBackgroundColor(kit::Color::clear());
  nowBtn = oneBtn.get();
  tableView->registerCell(VXGiftCell::kNib, [] {
    auto cell = std::dynamic_pointer_cast<VXGiftCell>(ViewFromXib(VXGiftCell::kNib));
    // If the nib yields no gift cell, a plain cell takes its place; cellForRow then hands it out
    // without a record.
    return cell ? std::static_pointer_cast<kit::TableViewCell>(cell) : std::make_shared<kit::TableViewCell>();
  });
  tableView->setRowHeight(kRowHeight);
  tableView->dataSource.numberOfRows = [this](kit::TableView&, int) { return static_cast<int>(dataSource.size()); };
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  tableView->dataSource.cellForRow = [this, weak](kit::TableView& t, kit::IndexPath p) {
    auto cell = t.dequeueReusableCell(VXGiftCell::kNib);
    auto* gift = dynamic_cast<VXGiftCell*>(cell.get());
    if (gift && p.row >= 0 && static_cast<std::size_t>(p.row) < dataSource.size()) {
      gift->setDic(dataSource.at(static_cast<std::size_t>(p.row)));
      // Weak, because the page owns the table and a strong pointer in its cells would keep the
      // page alive.
      gift->doRefrsh = [weak] {
        if (auto self = std::static_pointer_cast<VXGiftVC>(weak.lock())) self->loadData();
      };
    }
    return cell;
  };
  layoutList();
  loadData();
}

// Uses the height stored by the last reply, so it can run before one has come: the card is then 0
// high. Three gifts make the card 3 * 120 = 360 high, ending at 46 + 360 = 406, and the content
// 421 high.
void VXGiftVC::layoutList() {
  // The kinds and the card keep out of the side bands of a home-indicator
  // device held sideways; the card spans the page between them.
  const double side = safeSideMargin(15);
  btnsView->setX(side);
  giftView->setFrame(kit::Rect(side, giftView->y(), std::max(0.0, view().width() - 2 * side), tableViewH_));
  tableView->setFrame(kit::Rect(0, 0, giftView->width(), tableViewH_));
  setShadowWithRadius(*giftView, 10);
  scrollView->setContentSize(kit::Size{view().width(), giftView->bottom() + kBottomMargin});
}

void VXGiftVC::viewWillLayoutSubviews() { layoutList(); }

void VXGiftVC::doBtnClick(kit::Button& button) {
  if (&button == nowBtn) return;
  button.setBackgroundColor(colorWithHexString("#6137E7"));
  button.setSelected(true);
  if (nowBtn) {
    nowBtn->setBackgroundColor(kit::Color::clear());
    nowBtn->setSelected(false);
  }
  // Moves before the fetch, since loadData takes the kind from this button.
  nowBtn = &button;
  loadData();
}

// Runs on opening, on a change of kind and after a claim. The old list stays on screen until the
// reply comes, and after an error too.
void VXGiftVC::loadData() {
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  ucPutParam(params, "appid", store.appID());
  ucPutParam(params, "gid", store.gameID());
  ucPutParam(params, "username", store.userName());
  ucPutParam(params, "xiaohao_id", ucSubAccountId());
  params.set("lx", nowBtn ? nowBtn->tag() - 10 : 1);
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      "Sdkdetail1/card", params,
      [weak](const JsonValue& reply) {
        auto self = std::static_pointer_cast<VXGiftVC>(weak.lock());
        if (!self) return;
        // The reply itself is the list; anything else counts as no gifts.
        self->dataSource = reply.isArray() ? reply : JsonValue::array();
        // Set together with the list and before layoutList, which reads it: five gifts give 5 *
        // 120 = 600.
        self->tableViewH_ = static_cast<double>(self->dataSource.size()) * kRowHeight;
        self->layoutList();
        self->tableView->reloadData();
      },
      [weak](const NetError&) {
        if (auto self = std::static_pointer_cast<VXGiftVC>(weak.lock()))
          ZQTMessage::showMessage(std::string("服务器错误"), &self->view());
      });
}

}  // namespace vx
