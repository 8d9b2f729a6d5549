#pragma once

#include <cstdint>
#include <memory>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class ImageView;
class Label;
class RefreshFooter;
}  // namespace vx::kit

namespace vx {

// One server: name, opening day and hour, open or not yet.
class VXServerCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXServerCell";
  static std::shared_ptr<VXServerCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  // The point icon drawn as a template in the accent colour.
  void awakeFromNib();
  void layoutSubviews() override;
  void setDic(const JsonValue& dic);

  std::shared_ptr<kit::Label> serverL;
  std::shared_ptr<kit::Label> timeL;
  std::shared_ptr<kit::Label> statusL;
  std::shared_ptr<kit::ImageView> pointIcon;
  JsonValue dic;
};

// The game's server openings, paged with its own copy of the paging state: a
// load-more asks for page + 1 and only a delivered page moves `page`.
class VXServerVC : public kit::ViewController {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXServerVC";

  void loadView() override;
  void viewDidLoad() override;
  void _initUI();
  void tableViewDidTriggerHeaderRefresh();
  void tableViewDidTriggerFooterRefresh();
  void setShowRefreshFooter(bool on);
  bool showRefreshFooter() const { return showRefreshFooter_; }
  void tableViewDidFinishTriggerHeader(bool header, bool reload);
  kit::RefreshFooter* refreshFooter() const;
  const std::shared_ptr<kit::View>& headView();

  std::shared_ptr<kit::TableView> tableView;
  JsonValue dataSource = JsonValue::array();
  std::int32_t page = 0;
  std::int32_t totalPage = 0;
  const bool showRefreshHeader = false;

 private:
  void load(bool first);
  bool showRefreshFooter_ = false;
  std::shared_ptr<kit::View> headView_;
};

}  // namespace vx
