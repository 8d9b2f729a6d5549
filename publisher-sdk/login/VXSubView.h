#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/login/VXSubViewModel.h"
#include "publisher-sdk/platform/kit/TableView.h"

namespace vx::kit {
class Button;
class ImageView;
class Label;
class ViewController;
}  // namespace vx::kit

namespace vx {

// One row of the chooser: the nickname and the last-used mark.
class VXSubViewCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNib = "VXSubViewCell";
  static std::shared_ptr<VXSubViewCell> fromNib();
  using kit::TableViewCell::TableViewCell;

  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::Label> lastL;
};

// The sub-account chooser, the last step of the login: lists the account's
// sub-accounts, adds one, and hands the chosen one on once the server has
// accepted its login.
class VXSubView : public kit::View {
 public:
  static constexpr const char* kNib = "VXSubView";
  static constexpr double kRowHeight = 55;
  static std::shared_ptr<VXSubView> fromNib();

  using LoginBlock = std::function<void(const VXSubViewModel&)>;

  using kit::View::View;

  void awakeFromNib();
  void loadData();
  void addSub(kit::Button& button);
  void addSubNameWithName(const std::string& name);
  void checkLoginDataWithModel(const VXSubViewModel& model);
  void showAlterWithTitle(const std::string& message);
  void doLogout();

  int numberOfRows() const { return static_cast<int>(dataSource.size()); }
  std::shared_ptr<kit::TableViewCell> cellForRow(kit::TableView& table, kit::IndexPath path);
  void didSelectRow(kit::IndexPath path);

  std::shared_ptr<kit::TableView> tableView;
  std::vector<VXSubViewModel> dataSource;
  std::shared_ptr<kit::Label> nameL;
  std::shared_ptr<kit::ImageView> iconView;
  std::weak_ptr<kit::ViewController> myVC;
  LoginBlock loginBlock;
};

}  // namespace vx
