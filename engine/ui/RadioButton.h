/*
 * Carries a selection from a button to its group and the resulting deselection back to the button
 * that lost it. A touch ends in finishTouch(), which selects the button and calls
 * sendSelectChanged(); this tells the button's listeners and then the group's
 * handleButtonSelected(). The group deselects the previous button, records the new one and sends
 * SELECT_CHANGED. Selecting from code starts at the group's setters instead, and the WithoutEvent
 * forms leave out that last event.
 */
#pragma once
// Mutually exclusive choices: the radio button, a check button that a touch can
// only select, and the group that keeps at most one of its buttons selected.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "ui/AbstractCheckButton.h"

namespace gx {
namespace ui {

class RadioButtonGroup;

class RadioButton : public AbstractCheckButton {
 public:
  enum class EventType : int32_t { SELECTED = 0, UNSELECTED = 1 };
  using RadioButtonEvent = EventType;
  using Callback = std::function<void(RadioButton*, EventType)>;

  static RadioButton* create();
  static RadioButton* create(const std::string& backGround, const std::string& backGroundSelected,
                             const std::string& cross, const std::string& backGroundDisabled,
                             const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
  static RadioButton* create(const std::string& backGround, const std::string& cross,
                             TextureResType texType = TextureResType::LOCAL);
  static Ref* createInstance();
  RadioButton();
  ~RadioButton() override;

  void addEventListener(const Callback& callback) { radioButtonCallback_ = callback; }
  RadioButtonGroup* getGroup() const { return group_; }
  std::string getDescription() const override;

 protected:
  // The group writes group_ and calls sendSelectChanged() on the buttons it deselects, both
  // protected here.
  friend class RadioButtonGroup;

  void finishTouch() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;
  void dispatchSelectionChange(bool selected) override { sendSelectChanged(selected); }
  void sendSelectChanged(bool selected);

  Callback radioButtonCallback_;
  RadioButtonGroup* group_ = nullptr;  // not retained; the group clears it
};

class RadioButtonGroup : public Widget {
 public:
  enum class EventType : int32_t { SELECT_CHANGED = 0 };
  using RadioButtonGroupEvent = EventType;
  using Callback = std::function<void(RadioButton*, int, EventType)>;

  static RadioButtonGroup* create();
  RadioButtonGroup();
  ~RadioButtonGroup() override;

  void addEventListener(const Callback& callback) { radioButtonGroupCallback_ = callback; }

  // -1 when nothing listed is selected.
  virtual int getSelectedButtonIndex() const;
  // The index forms ignore an index outside the list.
  virtual void setSelectedButton(int index);
  virtual void setSelectedButton(RadioButton* radioButton);
  virtual void setSelectedButtonWithoutEvent(int index);
  // Leaves out the group's event, but the button that loses the selection still sends UNSELECTED.
  virtual void setSelectedButtonWithoutEvent(RadioButton* radioButton);
  virtual void addRadioButton(RadioButton* radioButton);
  virtual void removeRadioButton(RadioButton* radioButton);
  virtual void removeAllRadioButtons();

  ssize_t getNumberOfRadioButtons() const { return static_cast<ssize_t>(radioButtons_.size()); }
  RadioButton* getRadioButtonByIndex(int index) const;
  void setAllowedNoSelection(bool allowedNoSelection);
  bool isAllowedNoSelection() const { return allowedNoSelection_; }
  std::string getDescription() const override;

 protected:
  friend class RadioButton;

  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;
  void handleButtonSelected(RadioButton* radioButton);
  int indexOf(const RadioButton* radioButton) const;
  void deselect(RadioButton* radioButton);

  std::vector<RadioButton*> radioButtons_;  // each retained
  Callback radioButtonGroupCallback_;
  // Not retained on its own; the reference held by radioButtons_ keeps it alive.
  RadioButton* selectedRadioButton_ = nullptr;
  // While false, adding to a group without a selection, or removing the selected button while
  // others remain, selects a listed button.
  bool allowedNoSelection_ = false;
};

}  // namespace ui
}  // namespace gx
