#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/Control.h"
#include "publisher-sdk/platform/kit/Font.h"
#include "publisher-sdk/platform/kit/Image.h"

namespace vx::kit {

class Button;
class DropdownMenu;
class ImageView;
class Label;

struct DropdownDataSource {
  std::function<int(DropdownMenu&)> numberOfOptions;
  std::function<double(DropdownMenu&, int index)> heightForOption;  // 30 when unset
  std::function<std::string(DropdownMenu&, int index)> titleForOption;
};

struct DropdownDelegate {
  std::function<void(DropdownMenu&, int index)> didSelectOption;
};

// A title with an arrow; a tap opens the list of options below it (asked of the
// data source each time) and a tap on an option shows its title, closes the
// list and tells the delegate.
class DropdownMenu : public Control {
 public:
  explicit DropdownMenu(Rect frame);
  ~DropdownMenu() override;

  DropdownDataSource dataSource;
  DropdownDelegate delegate;

  void setTitle(const std::string& title);
  const std::string& title() const;
  Label& titleLabel() { return *titleLabel_; }
  double titleLeftInset() const { return titleInset_; }
  void setTitleLeftInset(double inset);
  void setArrowImage(ImageRef image, Size size);
  // The arrow turns over (half a turn) while the list is open.
  ImageView& arrowView() { return *arrow_; }

  // How the options look.
  Font optionFont = Font::system(12);
  Color optionTextColor = Color::black();
  Color optionBackgroundColor = Color::white();
  Color separatorColor = Color::clear();
  Size optionIconSize;

  void open();
  void close();
  bool isOpen() const { return list_ != nullptr; }
  // The option rows while open, top to bottom.
  const std::vector<std::shared_ptr<Button>>& optionButtons() const { return rows_; }
  // The injected tap on an option; false when closed or out of range.
  bool chooseOption(int index);

  void layoutSubviews() override;
  // The open list lies outside the menu (under its superview or further up):
  // it goes when the menu leaves.
  void didMoveToSuperview() override;
  void didMoveToWindow() override;

 protected:
  void boundsSizeChanged() override { layoutSubviews(); }

 private:
  static constexpr double kHalfTurn = 3.14159265358979323846;

  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<ImageView> arrow_;
  double titleInset_ = 0;
  std::shared_ptr<View> list_;
  // The menu's superview when the list opened.
  View* openedIn_ = nullptr;
  std::vector<std::shared_ptr<Button>> rows_;
};

}  // namespace vx::kit
