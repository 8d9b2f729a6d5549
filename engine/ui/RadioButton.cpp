// The radio button: selected by touch only, and forwarding selections to its group.
#include "ui/RadioButton.h"

#include <new>

namespace gx {
namespace ui {

RadioButton::RadioButton() = default;

RadioButton::~RadioButton() {
  radioButtonCallback_ = nullptr;
  group_ = nullptr;
}

RadioButton* RadioButton::create() {
  auto* button = new (std::nothrow) RadioButton();
  if (button && button->init()) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

RadioButton* RadioButton::create(const std::string& backGround, const std::string& backGroundSelected,
                                 const std::string& cross, const std::string& backGroundDisabled,
                                 const std::string& frontCrossDisabled, TextureResType texType) {
  auto* button = new (std::nothrow) RadioButton();
  if (button && button->init(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType)) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

RadioButton* RadioButton::create(const std::string& backGround, const std::string& cross, TextureResType texType) {
  // The empty names stand for the selected background and the two disabled pictures, which this
  // short form does not take.
  return create(backGround, "", cross, "", "", texType);
}

Ref* RadioButton::createInstance() { return create(); }

std::string RadioButton::getDescription() const { return "RadioButton"; }

// A touch on a button that is already selected stops at the check below, so touching never
// unselects. The running state is read before the base call, because listeners called there may
// take the button out of the scene, and then no selection follows.
void RadioButton::finishTouch() {
  const bool running = isRunning();
  AbstractCheckButton::finishTouch();
  if (isSelected_ || leftSceneSince(running)) return;
  // The state is set before the event, so listeners and the group find the button already
  // selected.
  setSelected(true);
  sendSelectChanged(true);
}

void RadioButton::sendSelectChanged(bool selected) {
  holdUntilFrameEnd();
  const EventType type = selected ? EventType::SELECTED : EventType::UNSELECTED;
  if (radioButtonCallback_) radioButtonCallback_(this, type);
  if (eventCallback_) eventCallback_(this, static_cast<int>(type));
  // The group hears of it after the button's own listeners, and just for selections. An UNSELECTED
  // event ends here, so the group's deselect() does not lead back into handleButtonSelected().
  if (selected && group_) group_->handleButtonSelected(this);
}

Widget* RadioButton::newCloneInstance() { return create(); }

void RadioButton::copyOwnProperties(Widget* model) {
  auto* button = dynamic_cast<RadioButton*>(model);
  if (!button) return;
  AbstractCheckButton::copyOwnProperties(model);
  radioButtonCallback_ = button->radioButtonCallback_;
  eventCallback_ = button->eventCallback_;
  // The group does not list the clone, so it could not clear a link to itself.
  group_ = nullptr;
}

}  // namespace ui
}  // namespace gx
