#pragma once

#include <memory>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class Button;
class Label;
class ScrollView;
}  // namespace vx::kit

namespace vx {

class VXShowLabel;

// One row of the VIP table: level (tag 10) and top-up (tag 11).
class VXWelfareVipCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXWelfareVipCell";
  static std::shared_ptr<VXWelfareVipCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  void setDic(const JsonValue& dic);
  void setIsFirst(bool first);
  kit::Label* column(int tag) const;

  bool isFirst = false;
  JsonValue dic;
};

// The welfare list: the rebate text, the VIP level table and the game's
// welfare text, the last two collapsible when long.
class VXWelfareVC : public kit::ViewController {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXWelfareVC";
  static constexpr double kVipRowHeight = 44;
  static constexpr double kVipCollapsed = 176;

  void loadView() override;
  void viewDidLoad() override;
  void _initUI();
  void viewWillLayoutSubviews() override;
  void loadData();
  void doFanliBtnClick();
  void showFuliOrClose(kit::Button& button);
  void doVipBtnClick(kit::Button& button);
  // Stacks the three cards in the page's scroll view, each as tall as what it
  // shows with its button (when shown) under its content.
  void layoutCards();
  // The welfare text's height and its expand button for the text's lines at the width.
  void placeFuliText();

  // The page scrolls: a landscape screen shows little of it at once.
  std::shared_ptr<kit::ScrollView> scrollView;
  std::shared_ptr<kit::View> fanliView;
  std::shared_ptr<kit::Label> fanliL;
  std::shared_ptr<kit::Button> fanliBtn;
  std::shared_ptr<kit::View> vipView;
  std::shared_ptr<kit::TableView> tableView;
  std::shared_ptr<kit::Button> vipBtn;
  std::shared_ptr<kit::View> fuliView;
  std::shared_ptr<VXShowLabel> fuliL;
  std::shared_ptr<kit::Button> fuliBtn;
  // The constraints the scene would hold.
  double tableViewH = 0;
  double tableViewBottom = 16;
  double fuliH = 0;
  double fuliBottom = 40;
  JsonValue dataSource = JsonValue::array();

 private:
  double collapsedFuliHeight() const;
};

}  // namespace vx
