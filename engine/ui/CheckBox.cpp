// The check box: toggling on tap and the selection events.
#include "ui/CheckBox.h"

#include <new>

namespace gx {
namespace ui {

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() {
  checkBoxEventListener_ = nullptr;
  checkBoxEventSelector_ = nullptr;
}

CheckBox* CheckBox::create() {
  // The nothrow form returns null when memory runs out, hence the test before init; deleting null
  // below does nothing.
  auto* box = new (std::nothrow) CheckBox();
  if (box && box->init()) {
    box->autorelease();
    return box;
  }
  delete box;
  return nullptr;
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& frontCrossDisabled, TextureResType texType) {
  auto* box = new (std::nothrow) CheckBox();
  if (box && box->init(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType)) {
    box->autorelease();
    return box;
  }
  delete box;
  return nullptr;
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType texType) {
  return create(backGround, "", cross, "", "", texType);
}

Ref* CheckBox::createInstance() { return create(); }

std::string CheckBox::getDescription() const { return "CheckBox"; }

// Only the bare pointer is stored and no reference is taken, so the target must outlive the box or
// be cleared with null.
void CheckBox::addEventListenerCheckBox(Ref* target, SelectedStateSelector selector) {
  checkBoxEventListener_ = target;
  checkBoxEventSelector_ = selector;
}

// Highlight and running state are read before the base handler, which may change them. Only a
// touch that ends while highlighted toggles the box, and the new state is set before the listeners
// hear of it.
void CheckBox::onTouchEnded(Touch* touch, Event* event) {
  const bool highlighted = highlight_;
  const bool running = isRunning();
  AbstractCheckButton::onTouchEnded(touch, event);
  if (!highlighted || leftSceneSince(running)) return;
  const bool selected = !isSelected_;
  setSelected(selected);
  dispatchSelectionChange(selected);
}

void CheckBox::dispatchSelectionChange(bool selected) {
  const EventType type = selected ? EventType::SELECTED : EventType::UNSELECTED;
  // Must precede the first callback: a listener may drop the box, yet the lines after it still
  // read members.
  holdUntilFrameEnd();
  if (checkBoxCallback_) checkBoxCallback_(this, type);
  // The general callback receives the type as a number, 0 for selected and 1 for unselected.
  if (eventCallback_) eventCallback_(this, static_cast<int>(type));
  if (checkBoxEventListener_ && checkBoxEventSelector_) (checkBoxEventListener_->*checkBoxEventSelector_)(this, type);
}

Widget* CheckBox::newCloneInstance() { return create(); }

void CheckBox::copyOwnProperties(Widget* model) {
  AbstractCheckButton::copyOwnProperties(model);
  auto* box = dynamic_cast<CheckBox*>(model);
  // A model of another class passes on only what the base class copies. A clone shares the model's
  // listener target.
  if (!box) return;
  checkBoxEventListener_ = box->checkBoxEventListener_;
  checkBoxEventSelector_ = box->checkBoxEventSelector_;
  checkBoxCallback_ = box->checkBoxCallback_;
  eventCallback_ = box->eventCallback_;
}

}  // namespace ui
}  // namespace gx
