#pragma once

#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"

namespace vx::kit {
class Button;
class DropdownMenu;
class Label;
}  // namespace vx::kit

namespace vx {

// A ledger record's amount with the tab's sign: "+100" or "-100".
std::string billAmountText(const JsonValue& record, bool income);

// One ledger row: time, amount with the tab's sign, remark.
class VXSuBillCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXSuBillCell";
  static std::shared_ptr<VXSuBillCell> fromNib();

  using kit::TableViewCell::TableViewCell;
  void layoutSubviews() override;

  // The record first, then the tab: the amount is written when the tab is set.
  void setDic(JsonValue record);
  void setIsGet(bool income);
  const JsonValue& dic() const { return dic_; }
  bool isGet() const { return isGet_; }

  std::shared_ptr<kit::Label> timeL;
  std::shared_ptr<kit::Label> numL;
  std::shared_ptr<kit::Label> extL;

 private:
  JsonValue dic_ = JsonValue::object();
  bool isGet_ = false;
};

// The statement of one balance: platform coins (isPtb), star coins (isStars)
// or vouchers (neither), with income and spending tabs and, where the balance
// has sources or uses, a dropdown narrowing the list ("screen").
class VXSuBillVC : public VXRefreshViewController {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXSuBillVC";
  static constexpr double kRowHeight = 45;
  static constexpr double kOptionHeight = 30;

  ~VXSuBillVC() override;

  void viewDidLoad() override;
  void _initUI();
  void doTypeBtnClick(kit::Button& button);
  void tableViewDidTriggerHeaderRefresh() override;
  void tableViewDidTriggerFooterRefresh() override;
  int numberOfRows(int section) override { return static_cast<int>(dataSource().size()); }
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;
  // The dropdown's answers.
  int numberOfOptions() const { return static_cast<int>(menuArr.size()); }
  std::string titleForOption(int index) const;
  void didSelectOption(int index);

  kit::DropdownMenu& menu();
  bool hasMenu() const { return menu_ != nullptr; }

  bool isPtb = false;
  bool isStars = false;
  std::shared_ptr<kit::View> bgView;
  std::shared_ptr<kit::Button> oneBtn;
  std::shared_ptr<kit::Button> twoBtn;
  std::shared_ptr<kit::View> indicator;
  kit::Button* nowBtn = nullptr;
  std::shared_ptr<kit::Label> showL;
  std::vector<std::string> menuArr;
  std::string url;
  int flag = 0;

 private:
  void loadPage(bool first);
  void placeIndicatorUnder(const kit::Button& button);

  std::shared_ptr<kit::DropdownMenu> menu_;
};

}  // namespace vx
