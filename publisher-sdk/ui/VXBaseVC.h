#pragma once

#include <memory>
#include <string>

#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/TextInput.h"
#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {
class Label;
class TextField;
}  // namespace vx::kit

namespace vx {

// The base of the full screens with a navigation bar: a title label made anew
// at every appearance, a back item, and text fields whose return key closes
// the keyboard.
class VXBaseVC : public kit::ViewController {
 public:
  static constexpr int kTitleViewTag = 10001;
  static constexpr double kTitleWidth = 95;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void hiddenNavBar(bool hidden);
  // A 120 × 30 title view (tag 10001): a 20-point image left of the title.
  void SetBarTitleViewWithTitle(const std::string& title, kit::ImageRef image);
  // Shows the text in the title label; before the first appearance there is
  // no label and the text is not shown.
  void setTitle(const std::string& title);
  const std::shared_ptr<kit::Label>& titlelable() const { return titlelable_; }

  void createLeftItem();
  void hiddenLeftBtn();
  // Back: dismisses the navigation controller from its root page, pops deeper.
  virtual void popAction();
  // A page slid off by the edge swipe goes back as its back item does.
  bool popByEdgeSwipe() override;

  // Makes the controller the field's delegate: a lone line feed ends editing
  // instead of being inserted.
  void adoptTextField(kit::TextField& field);
  bool textFieldShouldChangeCharacters(kit::TextField& field, kit::TextRange range, const std::string& replacement);
  bool textFieldShouldBeginEditing(kit::TextField& field) { return true; }

 protected:
  virtual void updateViewConstraints() {}

 private:
  void redrawNavigationBar();

  std::shared_ptr<kit::Label> titlelable_;
};

}  // namespace vx
