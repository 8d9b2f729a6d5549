/*
 * Shows the ledger of one balance as a paged table under a strip with two tabs and, for some
 * balances, a dropdown. Constants picked by isPtb and isStars supply titles, request paths and
 * options, so both flags must be set before viewDidLoad runs. The tabs and the dropdown change
 * url, flag and menuArr and then trigger the header refresh, which loads the first page. Rows take
 * their sign from the tab that is current when the cell is filled.
 */
#include "publisher-sdk/usercentre/VXSuBillVC.h"

#include <algorithm>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ServerPaths.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/DropdownMenu.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/usercentre/UserCentrePaging.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"

namespace vx {
namespace {

// The wording and paths of one balance. Empty incomeOptions mean that _initUI builds no dropdown;
// spendingMenu says whether the dropdown also serves the spending tab.
struct BillKind {
  const char* title;
  const char* currency;
  const char* incomePath;
  const char* spendingPath;
  std::vector<std::string> incomeOptions;
  std::vector<std::string> spendingOptions;
  bool spendingMenu;
};

// isPtb wins when both flags are set, and vouchers are the answer when neither is. The entries are
// function statics, so the returned reference stays valid after the call.
const BillKind& billKindOf(bool isPtb, bool isStars) {
  static const BillKind ptb{"平台币明细", "平台币", path::kUserexpandGetptblog, path::kUserexpandPayptblog, {}, {}, false};
  static const BillKind vouchers{"代金券明细",
                                 "代金券",
                                 path::kSdkhomeGetdjqlog,
                                 path::kSdkhomePaydjqlog,
                                 {"后台代充", "金币兑换", "渠道代充"},
                                 {"游戏充值", "代理撤回"},
                                 true};
  static const BillKind stars{
      "星币明细", "星币", path::kSdkhomeGetstarcoinlog, path::kSdkhomePaystarcoinlog, {"后台发放", "金币兑换"}, {}, false};
  if (isPtb) return ptb;
  return isStars ? stars : vouchers;
}

const kit::Color kBillSeparator{240 / 255.0, 240 / 255.0, 240 / 255.0, 1};
const kit::Color kBillDarkGray{1 / 3.0, 1 / 3.0, 1 / 3.0, 1};

}  // namespace

std::string billAmountText(const JsonValue& record, bool income) {
  return std::string(income ? "+" : "-") + textOrEmpty(replyValue(record, "money"));
}

std::shared_ptr<VXSuBillCell> VXSuBillCell::fromNib() {
  auto cell = std::make_shared<VXSuBillCell>(kit::Rect(0, 0, 300, VXSuBillVC::kRowHeight));
  cell->timeL = ucLabel(*cell, "timeL", kit::Rect(10, 5, 180, 16), 12);
  cell->extL = ucLabel(*cell, "extL", kit::Rect(10, 24, 180, 16), 11);
  cell->numL = ucLabel(*cell, "numL", kit::Rect(190, 12, 100, 20), 14);
  cell->layoutSubviews();
  cell->numL->setAlignment(kit::TextAlignment::kRight);
  return cell;
}

// Only the part of the margin beyond the table's own 16 points is added. If safeSideMargin(16)
// gives 44 in a row 780 wide, inset is 28: the left texts start at 38 and the amount at 780 - 110
// - 28 = 642. In a narrow row the amount stops at the right edge of timeL.
void VXSuBillCell::layoutSubviews() {
  // The table spans the screen less 16 points a side: the texts keep out of a side band wider than that.
  const double inset = std::max(0.0, safeSideMargin(16) - 16);
  timeL->setX(10 + inset);
  extL->setX(10 + inset);
  numL->setX(std::max(timeL->right(), width() - 110 - inset));
}

void VXSuBillCell::setDic(JsonValue record) {
  dic_ = std::move(record);
  timeL->setText(textOrEmpty(replyValue(dic_, "time")));
  extL->setText(textOrEmpty(replyValue(dic_, "remark")));
}

void VXSuBillCell::setIsGet(bool income) {
  isGet_ = income;
  numL->setText(billAmountText(dic_, income));
}

VXSuBillVC::~VXSuBillVC() {
  // The menu outlives nothing of ours: its blocks hold this screen by plain pointer.
  if (menu_) {
    menu_->close();
    menu_->dataSource = {};
    menu_->delegate = {};
  }
}

// The strip and its children come first because _initUI reads their frames, fills their texts and
// ends by starting the first request.
void VXSuBillVC::viewDidLoad() {
  VXRefreshViewController::viewDidLoad();
  kit::View& root = view();
  bgView = std::make_shared<kit::View>(kit::Rect(0, navigationBarAllowance(), root.width(), 44));
  bgView->setAutoresizingMask(kit::kFlexibleWidth);
  root.addSubview(bgView);
  auto tab = [this](const char* id, const char* title, double x) {
    auto button = std::make_shared<kit::Button>(kit::Rect(x, 0, 60, 40));
    button->setAccessibilityIdentifier(id);
    button->setTitle(title);
    button->setTitleColor(kBillDarkGray);
    button->addTarget(kit::ControlEvent::kTouchUpInside,
                      [this](kit::Control& c) { doTypeBtnClick(static_cast<kit::Button&>(c)); });
    bgView->addSubview(button);
    return button;
  };
  // The strip keeps out of the side bands of a home-indicator device held sideways.
  const double side = safeSideMargin(16);
  oneBtn = tab("oneBtn", "收入", side);
  twoBtn = tab("twoBtn", "支出", side + 70);
  indicator = std::make_shared<kit::View>(kit::Rect(0, 40, 20, 2));
  indicator->setBackgroundColor(kit::Color{0.38, 0.22, 0.91, 1});
  bgView->addSubview(indicator);
  showL = ucLabel(*bgView, "showL", kit::Rect(root.width() - side - 60, 10, 60, 20), 12);
  showL->setAutoresizingMask(kit::kFlexibleLeftMargin);
  _initUI();
}

// Builds the dropdown on first use. _initUI asks for it only when there are options, and
// doTypeBtnClick tests menu_ instead, so that a tab change does not create one.
kit::DropdownMenu& VXSuBillVC::menu() {
  if (!menu_) {
    menu_ = std::make_shared<kit::DropdownMenu>(kit::Rect(0, 0, 100, 30));
    menu_->setAccessibilityIdentifier("menu");
    menu_->setBackgroundColor(kit::Color::clear());
    menu_->setTitle("后台代充");
    menu_->titleLabel().setFont(kit::Font::bold(12));
    menu_->titleLabel().setTextColor(kBillDarkGray);
    menu_->titleLabel().setAlignment(kit::TextAlignment::kLeft);
    menu_->setTitleLeftInset(15);
    menu_->setArrowImage(sdkImageNamed("vx_tab_autoArrow.png"), kit::Size{15, 15});
    menu_->optionFont = kit::Font::system(12);
    menu_->optionTextColor = kBillDarkGray;
    menu_->optionBackgroundColor = kit::Color::white();
    menu_->separatorColor = kBillSeparator;
    menu_->optionIconSize = kit::Size{1, 1};
    // Plain pointers: the menu is cut loose when this screen goes.
    menu_->dataSource.numberOfOptions = [this](kit::DropdownMenu&) { return numberOfOptions(); };
    menu_->dataSource.heightForOption = [](kit::DropdownMenu&, int) { return kOptionHeight; };
    menu_->dataSource.titleForOption = [this](kit::DropdownMenu&, int i) { return titleForOption(i); };
    menu_->delegate.didSelectOption = [this](kit::DropdownMenu&, int i) { didSelectOption(i); };
  }
  return *menu_;
}

namespace {
constexpr double kMenuGap = 8;
}  // namespace

// Starts on the income tab. flag is not touched here, so the first request sends what it holds, 0
// by default.
void VXSuBillVC::_initUI() {
  view().setBackgroundColor(kit::Color{250 / 255.0, 250 / 255.0, 250 / 255.0, 1});
  const BillKind& kind = billKindOf(isPtb, isStars);
  showL->setText(kind.currency);
  setNavTitle(kind.title);
  url = kind.incomePath;
  menuArr = kind.incomeOptions;
  nowBtn = oneBtn.get();
  placeIndicatorUnder(*oneBtn);
  if (!menuArr.empty()) {
    menu().setTitle(menuArr.front());
    // The menu ends a gap before the currency label.
    menu().setX(showL->x() - kMenuGap - menu().width());
    menu().setY(5);
    menu().setAutoresizingMask(kit::kFlexibleLeftMargin);
    bgView->addSubview(menu_);
  }
  tableView().registerCell(VXSuBillCell::kNib, [] { return VXSuBillCell::fromNib(); });
  tableView().setBackgroundColor(kit::Color::clear());
  tableView().setRowHeight(kRowHeight);
  const double top = bgView->bottom() + 5;
  // The 16 points left on each side are the ones the cell's layoutSubviews subtracts; change both
  // together.
  tableView().setFrame(kit::Rect(16, top, view().width() - 32, view().height() - top));
  tableView().setAutoresizingMask(kit::kFlexibleSize);
  tableViewDidTriggerHeaderRefresh();
}

// Only x changes. A 60-wide tab at 16 has its centre at 46, so the 20-wide indicator moves to 36.
void VXSuBillVC::placeIndicatorUnder(const kit::Button& button) { setCenterX(*indicator, centerX(button)); }

// Switches the ledger between income and spending. A tap on the current tab returns at once, so it
// neither resets the chosen option nor reloads.
void VXSuBillVC::doTypeBtnClick(kit::Button& button) {
  if (&button == nowBtn) return;
  placeIndicatorUnder(button);
  nowBtn = &button;
  const BillKind& kind = billKindOf(isPtb, isStars);
  const bool income = nowBtn == oneBtn.get();
  const bool showMenu = income ? !kind.incomeOptions.empty() : kind.spendingMenu;
  if (menu_) menu_->setHidden(!showMenu);
  url = income ? kind.incomePath : kind.spendingPath;
  // A balance without a spending dropdown keeps its income options in menuArr: star coins hide the
  // menu on the spending tab while the two options stay in place.
  if (income || kind.spendingMenu) menuArr = income ? kind.incomeOptions : kind.spendingOptions;
  if (!menuArr.empty() && menu_) menu_->setTitle(menuArr.front());
  // 1 is the first option, the one the menu title was just set to; a choice made on the previous
  // tab must not carry over.
  flag = 1;
  tableViewDidTriggerHeaderRefresh();
}

std::string VXSuBillVC::titleForOption(int index) const {
  return index >= 0 && index < numberOfOptions() ? menuArr[index] : std::string();
}

// Options count from zero but flag from one: the third option, index 2, is requested as 3.
void VXSuBillVC::didSelectOption(int index) {
  flag = index + 1;
  tableViewDidTriggerHeaderRefresh();
}

// The callback gets the screen as an argument and captures nothing. On a first page it empties the
// rows before looking at the records, so missing records leave an empty table; a later page only
// appends. Entries that are not objects are dropped.
void VXSuBillVC::loadPage(bool first) {
  ShareVale& share = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  params.set("username", userCentreShareText(share.userName()));
  params.set("appid", userCentreShareText(share.appID()));
  params.set("type", JsonValue("ios"));
  params.set("screen", JsonValue(flag));
  static constexpr UserCentrePageKeys kKeys{"a", "c", "lists", "now_page", "total_page"};
  requestUserCentrePage(*this, url, std::move(params), first, kKeys,
                        [](VXRefreshViewController& screen, const JsonValue* records, bool first) {
                          JsonValue& rows = screen.dataSource();
                          if (first) rows = JsonValue::array();
                          if (!records || !records->isArray()) return;
                          for (const JsonValue& record : records->items())
                            if (record.isObject()) rows.push(record);
                        });
}

void VXSuBillVC::tableViewDidTriggerHeaderRefresh() { loadPage(true); }
void VXSuBillVC::tableViewDidTriggerFooterRefresh() { loadPage(false); }

// An index outside the rows gets the dequeued cell back unfilled. The static cast relies on
// _initUI having registered kNib with VXSuBillCell::fromNib.
std::shared_ptr<kit::TableViewCell> VXSuBillVC::cellForRow(const kit::IndexPath& path) {
  auto cell = std::static_pointer_cast<VXSuBillCell>(tableView().dequeueReusableCell(VXSuBillCell::kNib));
  if (!cell || path.row < 0 || path.row >= numberOfRows(0)) return cell;
  cell->setDic(dataSource().at(static_cast<std::size_t>(path.row)));
  cell->setIsGet(nowBtn == oneBtn.get());
  return cell;
}

}  // namespace vx
