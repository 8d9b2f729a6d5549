#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"
#include "publisher-sdk/usercentre/VXSuCouponModel.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
}  // namespace vx::kit

namespace vx {

// One held coupon drawn as a ticket; the background follows the list's state.
class VXSuMyCouponCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXSuMyCouponCell";
  static std::shared_ptr<VXSuMyCouponCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  void awakeFromNib();
  void layoutSubviews() override;
  void setModel(const VXSuCouponModel& model);
  void setStatus(const std::string& status);

  std::shared_ptr<kit::ImageView> bgPic;
  std::shared_ptr<kit::Label> moneyL;
  std::shared_ptr<kit::Label> manL;
  std::shared_ptr<kit::Label> showL;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> timeL;
  VXSuCouponModel model;
  std::string status;

 private:
  kit::ImageRef image0_;
  kit::ImageRef image1_;
};

// "My coupons": the current sub-account's coupons in three tabs by state
// (usable "1", used "2", no longer usable "0"), page by page. Each request
// carries the tab generation it was sent for; a reply of an older tab is dropped.
class VXSuMyCouponVC : public VXRefreshViewController {
 public:
  static constexpr double kStripHeight = 45;

  void viewDidLoad() override;
  void _initUI();
  void viewWillLayoutSubviews() override;
  void btnClick(kit::Button& tab);
  void tableViewDidTriggerHeaderRefresh() override;
  void tableViewDidTriggerFooterRefresh() override;
  int numberOfRows(int section) override { return static_cast<int>(coupons.size()); }
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;

  const std::shared_ptr<kit::View>& topView();
  kit::View* indicator() const { return indicator_.get(); }
  kit::Button* nowBtn() const { return nowBtn_; }

  std::string status = "1";
  std::vector<std::string> statusArr{"1", "2", "0"};
  std::vector<VXSuCouponModel> coupons;

 private:
  void load(bool first);

  std::shared_ptr<kit::View> topView_;
  std::shared_ptr<kit::View> indicator_;
  kit::Button* nowBtn_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace vx
