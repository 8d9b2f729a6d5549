/*
 * Builds and runs the welfare page: three cards stacked in a scroll view, filled from one network
 * reply. loadView makes the views, _initUI styles them and wires the table, and loadData turns the
 * reply into table rows and label text. The collapse state lives in the buttons' selected flags
 * and in the height fields tableViewH and fuliH. Code that changes a height field then calls
 * layoutCards, which turns the fields into frames, so setting a field alone moves nothing.
 */
#include "publisher-sdk/usercentre/VXWelfareVC.h"

#include <algorithm>
#include <cmath>

#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/ScrollView.h"
#include "publisher-sdk/platform/kit/TabBarController.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/ui/HexColor.h"
#include "publisher-sdk/ui/UiHelpers.h"
#include "publisher-sdk/ui/VXShowLabel.h"
#include "publisher-sdk/ui/ZQTMessage.h"
#include "publisher-sdk/usercentre/UserCentreParts.h"

namespace vx {

// The two labels are 155 wide with a gap of 1 between them, 311 in all. Their tags 10 and 11 are
// what column looks them up by, so a changed tag leaves that column unfilled and unstyled.
std::shared_ptr<VXWelfareVipCell> VXWelfareVipCell::fromNib() {
  auto cell = std::make_shared<VXWelfareVipCell>(kit::Rect(0, 0, 311, VXWelfareVC::kVipRowHeight));
  ucLabel(*cell, "item1", kit::Rect(0, 0, 155, VXWelfareVC::kVipRowHeight))->setTag(10);
  ucLabel(*cell, "item2", kit::Rect(156, 0, 155, VXWelfareVC::kVipRowHeight))->setTag(11);
  return cell;
}

// Searches direct children and answers null when no child has the tag or the tagged child is not a
// label; setDic and setIsFirst both check for that.
kit::Label* VXWelfareVipCell::column(int tag) const {
  for (const auto& child : subviews())
    if (child->tag() == tag) return dynamic_cast<kit::Label*>(child.get());
  return nullptr;
}

void VXWelfareVipCell::setDic(const JsonValue& row) {
  dic = row;
  // Pairs tag and key by number: i = 1 fills tag 10 from "item1", i = 2 fills tag 11 from "item2".
  for (int i = 1; i <= 2; ++i)
    if (kit::Label* label = column(9 + i)) label->setText(ucText(row, ("item" + std::to_string(i)).c_str()));
}

// Sets colours and font for both cases, since a reused cell may have been the header before and
// would otherwise keep the header's look on an ordinary row.
void VXWelfareVipCell::setIsFirst(bool first) {
  isFirst = first;
  for (int tag : {10, 11}) {
    kit::Label* label = column(tag);
    if (!label) continue;
    label->setBackgroundColor(colorWithHexString(first ? "#E2EAFD" : "#F2F3F1"));
    label->setTextColor(colorWithHexString(first ? "#4816CA" : "#666666"));
    label->setFont(kit::Font::ofWeight(16, first ? kit::FontWeight::kSemibold : kit::FontWeight::kRegular));
  }
}

// The frames given here are starting values; layoutCards replaces those of the cards, the table,
// the rebate and welfare text and the buttons. Every view that _initUI touches has to be created
// here, as it uses them without null checks.
void VXWelfareVC::loadView() {
  kit::ViewController::loadView();
  view().setFrame(kit::Rect(0, 0, 375, 600));
  scrollView = std::make_shared<kit::ScrollView>(view().bounds());
  view().addSubview(scrollView);
  auto card = [this] {
    auto v = std::make_shared<kit::View>();
    v->setBackgroundColor(kit::Color::white());
    scrollView->addSubview(v);
    return v;
  };
  // The expand buttons say what a tap does; selected means expanded.
  auto expander = [](kit::Button& button) {
    button.setTitle("收起", kit::kStateSelected);
    button.setTitleColor(colorWithHexString("#6137E7"));
  };
  fanliView = card();
  fanliL = ucLabel(*fanliView, "fanliL", kit::Rect(16, 16, 220, 58));
  fanliL->setNumberOfLines(0);
  // The controller owns the buttons, so a handler that held it strongly would form a cycle and
  // keep both alive. Each tap locks the weak pointer instead and does nothing once the page is
  // gone.
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<VXWelfareVC>(weak.lock()); };
  fanliBtn = ucButton(*fanliView, "fanliBtn", kit::Rect(250, 30, 80, 30), "申请返利", [self](kit::Button&) {
    if (auto vc = self()) vc->doFanliBtnClick();
  });
  fanliBtn->setTitleColor(colorWithHexString("#4816CA"));
  fanliBtn->titleLabel().setFont(kit::Font::system(14));
  vipView = card();
  tableView = std::make_shared<kit::TableView>(kit::Rect(16, 16, 311, 0));
  tableView->setAccessibilityIdentifier("vipTable");
  vipView->addSubview(tableView);
  vipBtn = ucButton(*vipView, "vipBtn", kit::Rect(120, 0, 100, 24), "展开", [self](kit::Button& b) {
    if (auto vc = self()) vc->doVipBtnClick(b);
  });
  expander(*vipBtn);
  fuliView = card();
  fuliL = std::make_shared<VXShowLabel>();
  fuliL->setFrame(kit::Rect(16, 16, 311, 0));
  fuliL->setFont(kit::Font::system(14));
  fuliL->setAccessibilityIdentifier("fuliL");
  fuliView->addSubview(fuliL);
  fuliBtn = ucButton(*fuliView, "fuliBtn", kit::Rect(120, 0, 100, 24), "展开", [self](kit::Button& b) {
    if (auto vc = self()) vc->showFuliOrClose(b);
  });
  expander(*fuliBtn);
}

// Works from top to bottom, because each card's top is the bottom of the card above plus 16. It
// reads the height fields and the buttons' hidden flags and changes none of them, so it can be run
// again at any time after loadView.
void VXWelfareVC::layoutCards() {
  // A view 375 wide gives cards of 343 and an inner width of 311, which is 16 of margin on each
  // side, twice.
  const double w = view().width(), cardW = w - 32, inner = cardW - 32;
  scrollView->setFrame(view().bounds());
  fanliView->setFrame(kit::Rect(16, 16, cardW, 90));
  // The rebate row's text and button keep out of the side bands of a
  // home-indicator device held sideways; the cards keep their frames.
  const double inset = std::max(0.0, safeSideMargin(32) - 32);
  // With no inset and a view 375 wide, the text spans 16 to 227 and the button 247 to 327. An
  // inset moves both inward, and the text width is held at zero or more on very narrow views.
  fanliL->setFrame(kit::Rect(16 + inset, 16, std::max(0.0, inner - 100 - inset), 58));
  fanliBtn->setFrame(kit::Rect(cardW - 96 - inset, 30, 80, 30));
  // Five rows make tableViewH 220, so height is 236 here; the button then sits at 244, ends at
  // 268, and the card is 276 tall, leaving 8 below it.
  double height = 16 + tableViewH;
  tableView->setFrame(kit::Rect(16, 16, inner, tableViewH));
  if (!vipBtn->isHidden()) {
    vipBtn->setFrame(kit::Rect((cardW - 100) / 2, height + 8, 100, 24));
    height += 40;
  } else {
    // Keeps at least 16 under the table even though loadData sets tableViewBottom to 0 for a short
    // one: three rows give 16 + 132 + 16 = 164.
    height += std::max(tableViewBottom, 16.0);
  }
  vipView->setFrame(kit::Rect(16, fanliView->bottom() + 16, cardW, height));
  height = 16 + fuliH;
  fuliL->setFrame(kit::Rect(16, 16, inner, fuliH));
  if (!fuliBtn->isHidden()) {
    fuliBtn->setFrame(kit::Rect((cardW - 100) / 2, height + 8, 100, 24));
    height += 40;
  } else {
    height += fuliBottom;
  }
  fuliView->setFrame(kit::Rect(16, vipView->bottom() + 16, cardW, height));
  scrollView->setContentSize(kit::Size{w, fuliView->bottom() + 16});
}

void VXWelfareVC::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  _initUI();
}

// Lays out once before the request, while both height fields are still 0, so the page has its
// frames in place until the reply sets the real heights.
void VXWelfareVC::_initUI() {
  view().setBackgroundColor(kit::Color::clear());
  fanliBtn->layer().borderColor = colorWithHexString("#4816CA");
  fanliBtn->layer().borderWidth = 1;
  fanliBtn->layer().cornerRadius = 15;
  vipView->layer().borderColor = colorWithHexString("#F08726");
  vipView->layer().borderWidth = 1;
  tableView->registerCell(VXWelfareVipCell::kNib, [] {
    // Falls back to a plain cell when the nib does not yield the expected type, so the factory
    // still returns a cell; the row code below then skips filling it.
    auto cell = std::dynamic_pointer_cast<VXWelfareVipCell>(ViewFromXib(VXWelfareVipCell::kNib));
    return cell ? std::static_pointer_cast<kit::TableViewCell>(cell) : std::make_shared<kit::TableViewCell>();
  });
  tableView->setRowHeight(kVipRowHeight);
  tableView->dataSource.numberOfRows = [this](kit::TableView&, int) { return static_cast<int>(dataSource.size()); };
  tableView->dataSource.cellForRow = [this](kit::TableView& t, kit::IndexPath p) {
    auto cell = t.dequeueReusableCell(VXWelfareVipCell::kNib);
    auto* row = dynamic_cast<VXWelfareVipCell*>(cell.get());
    // Guards the cast as well as the index, as at() would throw for a row beyond the data. Row 0
    // is the header that loadData puts first.
    if (row && p.row >= 0 && static_cast<std::size_t>(p.row) < dataSource.size()) {
      row->setIsFirst(p.row == 0);
      row->setDic(dataSource.at(static_cast<std::size_t>(p.row)));
    }
    return cell;
  };
  setShadowWithRadius(*fanliView, 10);
  setShadowWithRadius(*fuliView, 10);
  vipView->layer().cornerRadius = 10;
  layoutCards();
  loadData();
}

double VXWelfareVC::collapsedFuliHeight() const {
  return std::ceil(kit::UiHost::get().measurer().lineHeight(fuliL->font()) * 3);
}

// Asks for the welfare data and fills the page when the reply comes. Both callbacks hold the
// controller weakly, because the page may be closed before the answer arrives.
void VXWelfareVC::loadData() {
  auto& store = ShareVale::sharedInstance();
  JsonValue params = JsonValue::object();
  ucPutParam(params, "username", store.userName());
  ucPutParam(params, "gid", store.gameID());
  ucPutParam(params, "cpsId", store.chanelid());
  ucPutParam(params, "appid", store.appID());
  std::weak_ptr<kit::ViewController> weak = weak_from_this();
  ZQTSdpNetTool::sharedTool().PostWithURLString(
      "Sdkdetail/fuli", params,
      [weak](const JsonValue& reply) {
        auto self = std::static_pointer_cast<VXWelfareVC>(weak.lock());
        if (!self) return;
        // Any code other than 1 shows the reply's "b" text and returns, leaving the page's present
        // content as it was.
        if (integerReading(replyValue(reply, "a")) != 1) {
          ZQTMessage::showMessage(textReading(replyValue(reply, "b")), &self->view());
          return;
        }
        const JsonValue* content = replyDictionary(reply, "c");
        const JsonValue none = JsonValue::object();
        // An absent "c" is replaced by an empty object, so the reads below need no null checks of
        // their own. Both objects live to the end of the callback, which keeps the reference
        // valid.
        const JsonValue& c = content ? *content : none;
        self->fanliL->setText(ucText(c, "fanli"));
        JsonValue rows = JsonValue::array();
        JsonValue header = JsonValue::object();
        header.set("item1", "等级");
        header.set("item2", "充值");
        // The header is an ordinary data row pushed first, so the row count is the number of
        // levels plus one, and a reply without "vipList" still gives one row.
        rows.push(header);
        if (const JsonValue* vips = ucList(c, "vipList"))
          for (const JsonValue& vip : vips->items()) rows.push(vip);
        self->dataSource = rows;

        // The width has to be set before the text, since the line count and height that
        // placeFuliText reads depend on it. The 64 is the same two margins that layoutCards takes
        // off.
        self->fuliL->w = self->view().width() - 64;
        self->fuliL->setText(URLEncode::trimmedWhitespaceAndNewlineString(ucText(c, "box_content")));
        // Cleared before placeFuliText, which reads the flag to choose the height; new text that
        // is long therefore starts collapsed.
        self->fuliBtn->setSelected(false);
        self->placeFuliText();

        const std::size_t count = self->dataSource.size();
        self->tableViewH = static_cast<double>(count) * kVipRowHeight;
        // The count includes the header, so two levels make 3 rows and hide the button, while
        // three levels make 4 and show it.
        if (count < 4) {
          self->tableViewBottom = 0;
          self->vipBtn->setHidden(true);
        } else {
          self->vipBtn->setHidden(false);
          // The table starts expanded: tableViewH was just set to the full height, and the
          // selected flag has to agree with it or the next tap would toggle the wrong way.
          self->vipBtn->setSelected(true);
        }
        self->layoutCards();
        self->tableView->reloadData();
      },
      [weak](const NetError&) {
        if (auto self = std::static_pointer_cast<VXWelfareVC>(weak.lock()))
          ZQTMessage::showMessage(std::string("服务器错误"), &self->view());
      });
}

void VXWelfareVC::placeFuliText() {
  // Up to three lines fit the collapsed height, so there is nothing to expand and the button goes.
  // From four lines on, the button's selected flag decides between full and collapsed height.
  if (fuliL->rows() < 4) {
    fuliH = fuliL->maxHeight();
    fuliBtn->setHidden(true);
    fuliBottom = 16;
  } else {
    fuliH = fuliBtn->isSelected() ? fuliL->maxHeight() : collapsedFuliHeight();
    fuliBtn->setHidden(false);
  }
}

void VXWelfareVC::viewWillLayoutSubviews() {
  // Another width wraps the welfare text into other lines.
  const double w = view().width() - 64;
  // Skips the work when the width is unchanged or no text has arrived yet. The selected flag is
  // left alone, so text that was expanded stays expanded after a rotation, at its new height.
  if (fuliL->w != w && !fuliL->text().empty()) {
    fuliL->w = w;
    fuliL->setText(std::string(fuliL->text()));
    placeFuliText();
  }
  layoutCards();
}

void VXWelfareVC::doFanliBtnClick() {
  // The customer-service tab of the user centre.
  if (kit::TabBarController* tabs = tabBarController()) tabs->setSelectedIndex(4);
}

void VXWelfareVC::showFuliOrClose(kit::Button& button) {
  // Flipped first, because the height on the next line is chosen from the new state.
  button.setSelected(!button.isSelected());
  fuliH = button.isSelected() ? fuliL->maxHeight() : collapsedFuliHeight();
  layoutCards();
}

void VXWelfareVC::doVipBtnClick(kit::Button& button) {
  button.setSelected(!button.isSelected());
  // Collapsed is 176, four rows of 44: the header and three levels. Six rows expanded take 264.
  // The table keeps all its rows either way; just its frame changes.
  tableViewH = button.isSelected() ? static_cast<double>(dataSource.size()) * kVipRowHeight : kVipCollapsed;
  layoutCards();
}

}  // namespace vx
