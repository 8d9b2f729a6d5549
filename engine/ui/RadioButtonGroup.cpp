// The radio button group: membership, the one selected button and its events.
#include <algorithm>
#include <new>

#include "ui/RadioButton.h"

namespace gx {
namespace ui {

RadioButtonGroup::RadioButtonGroup() = default;

RadioButtonGroup::~RadioButtonGroup() {
  radioButtonGroupCallback_ = nullptr;
  selectedRadioButton_ = nullptr;
  for (RadioButton* button : radioButtons_) {
    // A clone of a group lists buttons whose link names the model.
    if (button->group_ == this) button->group_ = nullptr;
    button->release();
  }
  radioButtons_.clear();
}

RadioButtonGroup* RadioButtonGroup::create() {
  auto* group = new (std::nothrow) RadioButtonGroup();
  if (group && group->init()) {
    group->autorelease();
    return group;
  }
  delete group;
  return nullptr;
}

std::string RadioButtonGroup::getDescription() const { return "RadioButtonGroup"; }

int RadioButtonGroup::indexOf(const RadioButton* radioButton) const {
  auto it = std::find(radioButtons_.begin(), radioButtons_.end(), radioButton);
  return it == radioButtons_.end() ? -1 : static_cast<int>(it - radioButtons_.begin());
}

RadioButton* RadioButtonGroup::getRadioButtonByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(radioButtons_.size())) return nullptr;
  return radioButtons_[static_cast<size_t>(index)];
}

int RadioButtonGroup::getSelectedButtonIndex() const {
  return selectedRadioButton_ ? indexOf(selectedRadioButton_) : -1;
}

// Sends the button's own UNSELECTED event as well, on the paths named WithoutEvent too.
void RadioButtonGroup::deselect(RadioButton* radioButton) {
  radioButton->setSelected(false);
  radioButton->sendSelectChanged(false);
}

// Reached from a button that was just selected, or from setSelectedButton() with the selection
// already recorded. In the second case the first block is skipped and just the group's listeners
// are called.
void RadioButtonGroup::handleButtonSelected(RadioButton* radioButton) {
  if (radioButton != selectedRadioButton_) {
    // The old button is deselected before the new one is recorded, so its listeners still see the
    // old index in the group.
    if (selectedRadioButton_) deselect(selectedRadioButton_);
    selectedRadioButton_ = radioButton;
  }
  holdUntilFrameEnd();
  if (radioButtonGroupCallback_) {
    radioButtonGroupCallback_(selectedRadioButton_, getSelectedButtonIndex(), EventType::SELECT_CHANGED);
  }
  if (eventCallback_) eventCallback_(this, 0);
}

void RadioButtonGroup::setSelectedButton(int index) {
  if (RadioButton* button = getRadioButtonByIndex(index)) setSelectedButton(button);
}

void RadioButtonGroup::setSelectedButton(RadioButton* radioButton) {
  setSelectedButtonWithoutEvent(radioButton);
  // Passes the recorded selection and not the argument, so a button that was refused is never
  // reported. After clearing the selection, listeners get a null button and index -1.
  handleButtonSelected(selectedRadioButton_);
}

void RadioButtonGroup::setSelectedButtonWithoutEvent(int index) {
  if (RadioButton* button = getRadioButtonByIndex(index)) setSelectedButtonWithoutEvent(button);
}

void RadioButtonGroup::setSelectedButtonWithoutEvent(RadioButton* radioButton) {
  if (!allowedNoSelection_ && !radioButton) return;
  if (radioButton == selectedRadioButton_) return;
  if (!radioButton) {
    RadioButton* previous = selectedRadioButton_;
    // Cleared before deselect(), so listeners of the old button already read index -1.
    selectedRadioButton_ = nullptr;
    if (previous) deselect(previous);
    return;
  }
  if (indexOf(radioButton) < 0) return;
  if (selectedRadioButton_) deselect(selectedRadioButton_);
  selectedRadioButton_ = radioButton;
  // No sendSelectChanged(true) follows, as it would lead into handleButtonSelected() and send the
  // group event.
  radioButton->setSelected(true);
}

// Lists and retains the button but does not make it a child; placing it in the scene is up to the
// caller.
void RadioButtonGroup::addRadioButton(RadioButton* radioButton) {
  if (!radioButton) return;
  radioButton->group_ = this;
  radioButtons_.push_back(radioButton);
  radioButton->retain();
  // The first button added becomes the selection, without a group event, unless an empty selection
  // is allowed.
  if (!allowedNoSelection_ && !selectedRadioButton_) setSelectedButtonWithoutEvent(radioButton);
}

void RadioButtonGroup::removeRadioButton(RadioButton* radioButton) {
  const int index = radioButton ? indexOf(radioButton) : -1;
  if (index < 0) return;
  if (radioButton->group_ == this) radioButton->group_ = nullptr;
  if (radioButton == selectedRadioButton_) {
    // Both links are cut before the UNSELECTED event goes out, so a listener finds the button
    // without this group and the group without a selection. The list's reference is still held at
    // this point.
    selectedRadioButton_ = nullptr;
    deselect(radioButton);
  }
  // A listener may have changed the list meanwhile: look the button up again.
  const int now = indexOf(radioButton);
  if (now >= 0) {
    radioButtons_.erase(radioButtons_.begin() + now);
    radioButton->release();
  }
  // The literal 0 picks the index form. Removing the selected first of three buttons selects the
  // one that was second.
  if (!allowedNoSelection_ && !selectedRadioButton_ && !radioButtons_.empty()) setSelectedButtonWithoutEvent(0);
}

// Looks at the list anew in each round, because removal runs listeners that may change it. When
// the front button is selected and a selection is required, it passes to the next button before
// that one is removed.
void RadioButtonGroup::removeAllRadioButtons() {
  while (!radioButtons_.empty()) removeRadioButton(radioButtons_.front());
}

void RadioButtonGroup::setAllowedNoSelection(bool allowedNoSelection) {
  allowedNoSelection_ = allowedNoSelection;
  if (!allowedNoSelection_ && !selectedRadioButton_ && !radioButtons_.empty()) {
    // Unlike addRadioButton(), this uses the form that sends SELECT_CHANGED.
    setSelectedButton(radioButtons_.front());
  }
}

Widget* RadioButtonGroup::newCloneInstance() { return create(); }

// The clone lists the model's own buttons, not copies, and retains them. Their group_ still names
// the model, so touches on them are reported there.
void RadioButtonGroup::copyOwnProperties(Widget* model) {
  auto* group = dynamic_cast<RadioButtonGroup*>(model);
  if (!group) return;
  radioButtonGroupCallback_ = group->radioButtonGroupCallback_;
  eventCallback_ = group->eventCallback_;
  selectedRadioButton_ = group->selectedRadioButton_;
  allowedNoSelection_ = group->allowedNoSelection_;
  for (RadioButton* button : radioButtons_) {
    // A link to another group is left alone, since that group still relies on it.
    if (button->group_ == this) button->group_ = nullptr;
    button->release();
  }
  radioButtons_.clear();
  for (RadioButton* button : group->radioButtons_) {
    radioButtons_.push_back(button);
    button->retain();
  }
}

}  // namespace ui
}  // namespace gx
