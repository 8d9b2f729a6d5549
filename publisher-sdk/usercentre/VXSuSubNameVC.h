#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class AlertController;
class Button;
class ImageView;
class Label;
}  // namespace vx::kit

namespace vx {

// One sub-account with the role it plays.
struct VXSuSubNameModel {
  std::string rolename;
  std::string zonename;
  std::string rolelevel;
  std::string lasttime;
  std::string nickname;
  std::string username;
  bool isShow = false;  // folded out; screen state only

  static VXSuSubNameModel modelWithDic(const JsonValue& entry);
  // The records of a list; anything but a list gives none, non-dictionaries are skipped.
  static std::vector<std::shared_ptr<VXSuSubNameModel>> modelsOf(const JsonValue* list);
  bool isLast() const;
};

// One sub-account row: name, last-used mark and an arrow folding out role,
// level and server.
class VXSuSuNameCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXSuSuNameCell";
  static constexpr double kFoldedHeight = 66;
  static constexpr double kOpenHeight = 96;
  static std::shared_ptr<VXSuSuNameCell> fromNib();
  void layoutSubviews() override;

  using kit::TableViewCell::TableViewCell;

  void setModel(std::shared_ptr<VXSuSubNameModel> model);
  const std::shared_ptr<VXSuSubNameModel>& model() const { return model_; }
  void doBtnClick(kit::Button& button);
  void setBtnIsShow(bool show);
  double btnBottom() const { return btnBottom_; }

  std::shared_ptr<kit::View> titlesView;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> lastL;
  std::shared_ptr<kit::View> bgView;
  std::shared_ptr<kit::Button> btn;
  std::shared_ptr<kit::Label> roleL;
  std::shared_ptr<kit::Label> levelL;
  std::shared_ptr<kit::Label> serverL;
  kit::IndexPath indexPath;
  std::function<void(const kit::IndexPath&)> doRefreshBlock;

 private:
  std::shared_ptr<VXSuSubNameModel> model_;
  double btnBottom_ = 10;
};

// The account's sub-accounts: add, rename, and a logout to choose another.
class VXSuSubNameVC : public kit::ViewController {
 public:
  static constexpr const char* kStoryboard = "VXSuTabBarVC";
  static constexpr const char* kScene = "VXSuSubNameVC";
  static constexpr const char* kNamePlaceholder = "名称不能超过8个字符";

  void viewDidLoad() override;
  void _initUI();
  void loadData();
  void addSubName();
  void addSubNameWithName(const std::string& name);
  void showEditSubnameAlterWithModel(std::shared_ptr<VXSuSubNameModel> model);
  void doEditSubNameWithModel(const std::shared_ptr<VXSuSubNameModel>& model, const std::string& nickname);
  void doLogout();

  int numberOfRows() const { return static_cast<int>(dataSource.size()); }
  double heightForRow(const kit::IndexPath& path) const;
  std::shared_ptr<kit::TableViewCell> cellForRow(const kit::IndexPath& path);
  void didSelectRow(const kit::IndexPath& path);

  std::shared_ptr<kit::ImageView> iconView;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::TableView> tableView;
  std::shared_ptr<kit::Button> addBtn;
  std::shared_ptr<kit::Button> logoutBtn;
  std::vector<std::shared_ptr<VXSuSubNameModel>> dataSource;
  std::function<void()> logoutBlock;
  std::string iconUrl;

 private:
  // The add and rename dialogs: one field, "取消" and "确认"; a name of 1 to 8
  // UTF-16 units goes to `commit`.
  void presentNameAlert(const char* title, std::function<void(const std::string&)> commit);
};

}  // namespace vx
