#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/kit/ViewController.h"

namespace vx::kit {

class Button;
class TextField;
class AlertController;

enum class AlertStyle { kAlert, kActionSheet };
enum class AlertActionStyle { kDefault, kCancel, kDestructive };

struct AlertAction {
  std::string title;
  AlertActionStyle style = AlertActionStyle::kDefault;
  // Runs after the alert has gone.
  std::function<void(const AlertAction&)> handler;
};

// A modal alert: title, message, text fields and actions. Presented over the
// presenter, which stays on screen, dimmed: a panel in the middle (a sheet at
// the bottom) with a button per action. A tap on an action dismisses the alert
// and then runs that action's handler; later taps do nothing.
class AlertController : public ViewController {
 public:
  AlertController(std::string title, std::string message, AlertStyle style = AlertStyle::kAlert);

  const std::string& alertTitle() const { return title_; }
  const std::string& message() const { return message_; }
  AlertStyle preferredStyle() const { return style_; }

  void addAction(AlertAction action);
  const std::vector<AlertAction>& actions() const { return actions_; }
  // Text fields exist only in the alert style; null in a sheet.
  std::shared_ptr<TextField> addTextField(const std::function<void(TextField&)>& configure = {});
  const std::vector<std::shared_ptr<TextField>>& textFields() const { return fields_; }

  // The panel and its action buttons, built each time the alert appears.
  View* panel() const { return panel_.get(); }
  const std::vector<std::shared_ptr<Button>>& actionButtons() const { return buttons_; }

  void viewWillAppear(bool animated) override;

  // The injected tap; false for an index out of range, a second tap or an
  // alert not held by a shared pointer.
  bool tapAction(std::size_t index);
  // The first action with the title.
  bool tapAction(const std::string& title);

 private:
  std::string title_;
  std::string message_;
  AlertStyle style_;
  std::vector<AlertAction> actions_;
  std::vector<std::shared_ptr<TextField>> fields_;
  bool tapped_ = false;
  void buildPanel();
  std::shared_ptr<View> panel_;
  std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace vx::kit
