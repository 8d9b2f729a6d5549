#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class Button;
class Label;
}  // namespace vx::kit

namespace vx {

class JsonValue;

// One coupon offered for the purchase; numbers arrive as their text.
struct VXCouponsModel {
  std::string gamename, cid, coupon_name, pay_money, coupon_money, av_time, av, gid;
  static VXCouponsModel initWithDictionary(const JsonValue& dic);
};

class VXCouponsCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXCouponsCell";
  static std::shared_ptr<VXCouponsCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  void setModel(const VXCouponsModel& model);
  void btnClick();

  std::shared_ptr<kit::Label> nameL, couponsL, moneyL, timeL, showL;
  std::shared_ptr<kit::Button> btn;
  std::shared_ptr<kit::View> bgView;
  VXCouponsModel model;
  std::function<void(const VXCouponsModel&)> couponsBlock;
};

// Lists the coupons the server offers for the amount; a choice goes back to
// the cash desk through `couponsBlock`, closing calls nothing.
class VXCouponsVC : public kit::ViewController {
 public:
  static constexpr const char* kStoryboard = "VXPayVC";
  static constexpr const char* kScene = "VXCouponsVC";

  void loadView() override;
  void viewDidLoad() override;
  bool shouldAutorotate() const override { return false; }
  void loadData();
  void doCancel();
  void goToGameBox();

  std::string money;
  std::function<void(const VXCouponsModel&)> couponsBlock;
  // The panel holding the list, `left` points from the screen's edge.
  std::shared_ptr<kit::View> couponsView;
  double left = 10;
  std::shared_ptr<kit::TableView> tableView;
  std::vector<VXCouponsModel> dataSource;
};

}  // namespace vx
