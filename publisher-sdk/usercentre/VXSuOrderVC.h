/*
 * Declares the reservation record, the cell that draws it and the list controller behind both
 * reservation screens. The controller holds the models and does the paging; a concrete screen adds
 * its path and title, and the first one also a button leading to the second.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/net/ReplyReadings.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
}  // namespace vx::kit

namespace vx {

// One game open for reservation.
struct VXSuOrderModel {
  ReplyValue gid;  // the record's "id"
  std::string pic1;
  std::string gamename;
  std::string welfare;
  std::string gamesize;
  std::string downloadnum;
  // Welfare tags in reply order; the cell has room for three.
  std::vector<std::string> fuli;
  // Empty means no badge is shown.
  std::string box_discount;
  std::string booking;

  static VXSuOrderModel modelWithDic(const JsonValue& entry);
  static std::vector<std::shared_ptr<VXSuOrderModel>> modelsOf(const JsonValue* list);
};

// One reservation row: icon, name, a summary line, up to three welfare tags and a discount badge.
// It shares ownership of its model with the list.
class VXSuOrderCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXSuOrderCell";
  // View tag of the first welfare label; the next two follow as 11 and 12, so other subviews must
  // not use these numbers.
  static constexpr int kFirstTagView = 10;
  static constexpr double kBadgeRadius = 7;
  static std::shared_ptr<VXSuOrderCell> fromNib();

  using kit::TableViewCell::TableViewCell;
  void layoutSubviews() override;

  void setModel(std::shared_ptr<VXSuOrderModel> model);
  const std::shared_ptr<VXSuOrderModel>& model() const { return model_; }

  std::shared_ptr<kit::ImageView> iconView;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> showL;
  std::shared_ptr<kit::Label> tagL;  // the discount badge

 private:
  std::shared_ptr<VXSuOrderModel> model_;
};

// The two reservation lists; a row opens the box app's page, whatever the row.
class VXSuOrderListVC : public VXRefreshViewController {
 public:
  // Used for the table's rows and for the cell's initial frame, so the two stay in step.
  static constexpr double kRowHeight = 90;

  void viewDidLoad() override;
  void tableViewDidTriggerHeaderRefresh() override { loadPage(true); }
  void tableViewDidTriggerFooterRefresh() override { loadPage(false); }
  int numberOfRows(int section) override { return static_cast<int>(games.size()); }
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;
  void didSelectRow(const kit::IndexPath& path);

  std::vector<std::shared_ptr<VXSuOrderModel>> games;

 protected:
  // Read at each page request, while listTitle() is read once in viewDidLoad.
  virtual const char* listPath() const = 0;
  virtual const char* listTitle() const = 0;

 private:
  void loadPage(bool first);
};

// "游戏预约": every game open for reservation; "我的预约" opens the player's own.
class VXSuOrderVC : public VXSuOrderListVC {
 public:
  void viewDidLoad() override;
  kit::Button& navBtn();
  void goToMyOrderVc();

 protected:
  const char* listPath() const override;
  const char* listTitle() const override { return "游戏预约"; }

 private:
  // Null until navBtn() is first called.
  std::shared_ptr<kit::Button> navBtn_;
};

class VXSuMyOrderVC : public VXSuOrderListVC {
 protected:
  const char* listPath() const override;
  const char* listTitle() const override { return "我的预约"; }
};

}  // namespace vx
