#pragma once

#include <memory>
#include <vector>

#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"
#include "publisher-sdk/usercentre/VXSuCouponModel.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
}  // namespace vx::kit

namespace vx {

// One claimable coupon drawn as a ticket.
class VXSuCouponCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXSuCouponCell";
  static std::shared_ptr<VXSuCouponCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  void awakeFromNib();
  void setModel(const VXSuCouponModel& model);
  // The ticket spans the row; the texts keep their places from its ends.
  void layoutSubviews() override;
  const VXSuCouponModel& model() const { return model_; }

  std::shared_ptr<kit::ImageView> bgPic;
  std::shared_ptr<kit::Label> moneyL;
  std::shared_ptr<kit::Label> unitL;  // the amount's unit, a static text
  std::shared_ptr<kit::Label> manL;
  std::shared_ptr<kit::Label> showL;
  std::shared_ptr<kit::Label> timeL;

 private:
  VXSuCouponModel model_;
};

// The coupon centre: the coupons the current sub-account can still claim,
// claimed one by one or all at once. A claimed row keeps its model and gets no height.
class VXSuCouponVC : public VXRefreshViewController {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXSuCouponVC";
  static constexpr double kRowHeight = 110;

  void viewDidLoad() override;
  void _initUI();
  void viewWillLayoutSubviews() override;
  void tableViewDidTriggerHeaderRefresh() override;
  int numberOfRows(int section) override { return static_cast<int>(coupons.size()); }
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;
  double heightForRow(const kit::IndexPath& path) const;
  void didSelectRow(const kit::IndexPath& path);
  void getAllCoupons();
  void goToMyCouponVC();
  void goToBox();
  const std::shared_ptr<kit::Button>& navBtn();

  std::vector<VXSuCouponModel> coupons;

  // The scene's bands above and below the table: claim all, and the box app.
  std::shared_ptr<kit::View> claimBand;
  std::shared_ptr<kit::Label> claimTitleL;
  std::shared_ptr<kit::Button> claimAllButton;
  std::shared_ptr<kit::View> boxBand;
  std::shared_ptr<kit::Label> boxL;
  std::shared_ptr<kit::Button> boxButton;

 private:
  void makeSceneBands();
  std::shared_ptr<kit::Button> navBtn_;
};

}  // namespace vx
