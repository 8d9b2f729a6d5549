#pragma once
// The check box: a check button that toggles when tapped and tells its
// listeners whether it became selected or unselected.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/AbstractCheckButton.h"

namespace gx {
namespace ui {

class CheckBox : public AbstractCheckButton {
 public:
  enum class EventType : int32_t { SELECTED = 0, UNSELECTED = 1 };
  using Callback = std::function<void(Ref*, EventType)>;
  // The older target-and-member form of the listener.
  using SelectedStateSelector = void (Ref::*)(Ref*, EventType);

  static CheckBox* create();
  static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                          const std::string& cross, const std::string& backGroundDisabled,
                          const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
  static CheckBox* create(const std::string& backGround, const std::string& cross,
                          TextureResType texType = TextureResType::LOCAL);
  static Ref* createInstance();
  CheckBox();
  ~CheckBox() override;

  void addEventListener(const Callback& callback) { checkBoxCallback_ = callback; }
  void addEventListenerCheckBox(Ref* target, SelectedStateSelector selector);

  void onTouchEnded(Touch* touch, Event* event) override;
  std::string getDescription() const override;

 protected:
  void dispatchSelectionChange(bool selected) override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

  Ref* checkBoxEventListener_ = nullptr;
  SelectedStateSelector checkBoxEventSelector_ = nullptr;
  Callback checkBoxCallback_;
};

}  // namespace ui
}  // namespace gx
