#pragma once

#include <functional>
#include <memory>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/ViewController.h"
#include "publisher-sdk/ui/VXRefreshViewController.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace vx::kit

namespace vx {

// One activity card: tag, title, date and picture.
class VXActivityCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXActivityCell";
  static std::shared_ptr<VXActivityCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  // The title wraps onto as many lines as it needs; the card grows with it.
  static constexpr double kTitleWidth = 275;
  static double heightForRecord(const JsonValue& record);

  void setDic(const JsonValue& dic);
  void layoutSubviews() override;

  std::shared_ptr<kit::View> bgView;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> tagL;
  std::shared_ptr<kit::Label> timeL;
  std::shared_ptr<kit::ImageView> picView;
  JsonValue dic;
};

// The game's activities page by page; a tap opens the activity's page.
class VXActivityVC : public VXRefreshViewController {
 public:
  void viewDidLoad() override;
  void _initUI();
  void viewWillLayoutSubviews() override;
  void tableViewDidTriggerHeaderRefresh() override;
  void tableViewDidTriggerFooterRefresh() override;
  int numberOfRows(int section) override { return static_cast<int>(dataSource().size()); }
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path) override;
  void didSelectRow(const kit::IndexPath& path);
  const std::shared_ptr<kit::View>& tempView();

 private:
  void load(bool first);
  std::shared_ptr<kit::View> tempView_;
};

// One gift pack: claim it, or copy its code once claimed.
class VXGiftCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXGiftCell";
  static std::shared_ptr<VXGiftCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  void layoutSubviews() override;
  void setDic(const JsonValue& dic);
  void doBtnClick();

  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> showL;
  std::shared_ptr<kit::Label> timeL;
  std::shared_ptr<kit::Button> btn;
  JsonValue dic;
  std::function<void()> doRefrsh;
};

// The game's gift packs of one kind at a time, chosen by the kind buttons
// (tag 10 + kind).
class VXGiftVC : public kit::ViewController {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXGiftVC";
  static constexpr double kRowHeight = 120;
  static constexpr int kKinds = 3;
  // Below the card when the page is scrolled to its end.
  static constexpr double kBottomMargin = 15;

  void loadView() override;
  void viewDidLoad() override;
  void viewWillLayoutSubviews() override;
  void _initUI();
  void doBtnClick(kit::Button& button);
  void loadData();
  // Places the kinds, the card and the table for the page's width and the list's height.
  void layoutList();
  double tableViewH() const { return tableViewH_; }

  std::shared_ptr<kit::ScrollView> scrollView;
  std::shared_ptr<kit::View> giftView;
  std::shared_ptr<kit::View> btnsView;
  std::shared_ptr<kit::Button> oneBtn;
  std::shared_ptr<kit::TableView> tableView;
  kit::Button* nowBtn = nullptr;
  JsonValue dataSource = JsonValue::array();

 private:
  double tableViewH_ = 0;
};

}  // namespace vx
