#pragma once

#include <memory>
#include <string>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"

namespace vx::kit {
class ImageView;
class Label;
}  // namespace vx::kit

namespace vx {

// One guide card: title, publishing date and picture.
class VXStrategyCell : public kit::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "VXStrategyCell";
  VXStrategyCell();
  void setDic(const JsonValue& dic);
  void layoutSubviews() override;
  const JsonValue& dic() const { return dic_; }

  std::shared_ptr<kit::View> bgView;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> timeL;
  std::shared_ptr<kit::ImageView> picView;

 private:
  JsonValue dic_ = JsonValue::object();
};

// The current game's guides, page by page; a tap opens the guide's page.
class VXStrategyVC : public VXRefreshViewController {
 public:
  static constexpr const char* kPath = "Sdkdetail/gonglue";
  static constexpr const char* kEmptyText = "此游戏暂无攻略，敬请期待哦~";

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillLayoutSubviews() override { layoutPage(); }
  // The table fills the view; the placeholder sits on its centre.
  void layoutPage();

  int numberOfRows(int section) override;
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;
  void tableViewDidTriggerHeaderRefresh() override;
  void tableViewDidTriggerFooterRefresh() override;
  void didSelectRow(const kit::IndexPath& path);

  kit::View& tempView();

 private:
  void load(bool first);

  std::shared_ptr<kit::View> tempView_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vx
