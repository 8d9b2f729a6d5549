#include "publisher-sdk/platform/kit/AlertController.h"

#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/kit/TextField.h"

namespace vx::kit {

AlertController::AlertController(std::string title, std::string message, AlertStyle style)
    : title_(std::move(title)), message_(std::move(message)), style_(style) {
  modalPresentationStyle = ModalPresentationStyle::kCustom;
  modalTransitionStyle = ModalTransitionStyle::kCrossDissolve;
}

void AlertController::addAction(AlertAction action) { actions_.push_back(std::move(action)); }

std::shared_ptr<TextField> AlertController::addTextField(const std::function<void(TextField&)>& configure) {
  if (style_ != AlertStyle::kAlert) {
    logLine("alert: text fields belong to the alert style only");
    return nullptr;
  }
  auto field = std::make_shared<TextField>(Rect(0, 0, 240, 30));
  if (configure) configure(*field);
  fields_.push_back(field);
  view().addSubview(field);
  return field;
}

bool AlertController::tapAction(std::size_t index) {
  // The alert may go with the last reference its presenter held: keep it for the handler.
  auto self = std::static_pointer_cast<AlertController>(weak_from_this().lock());
  if (!self || tapped_ || index >= actions_.size()) return false;
  tapped_ = true;
  view().endEditing(true);
  dismiss(true, [self, index] {
    const AlertAction& action = self->actions_[index];
    if (action.handler) action.handler(action);
  });
  return true;
}

bool AlertController::tapAction(const std::string& title) {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (actions_[i].title == title) return tapAction(i);
  return false;
}

}  // namespace vx::kit
