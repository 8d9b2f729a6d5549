#pragma once
// An input layer whose children are menu items: it follows one touch at a time,
// highlights the item under the finger and activates the one it is lifted over;
// it also lays its items out in a column, a row or a grid.
#include <string>
#include <vector>

#include "base/Value.h"
#include "scene/Layer.h"

namespace gx {

class Camera;
class MenuItem;

class Menu : public Layer {
 public:
  enum class State { WAITING = 0, TRACKING_TOUCH = 1 };

  static Menu* create();
  // The items up to the first null.
  static Menu* createWithItems(MenuItem* item, ...);
  static Menu* createWithArray(const std::vector<MenuItem*>& items);

  bool init() override;
  bool initWithArray(const std::vector<MenuItem*>& items);

  virtual bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  // The first visible, enabled item under the touch, seen through the camera.
  virtual MenuItem* getItemForTouch(Touch* touch, const Camera* camera);

  void removeChild(Node* child, bool cleanup = true) override;
  using Layer::removeChild;
  void onExit() override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

  void setOpacityModifyRGB(bool) override {}
  bool isOpacityModifyRGB() const override { return false; }
  std::string getDescription() const override;

  void alignItemsVertically();
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally();
  void alignItemsHorizontallyWithPadding(float padding);
  // One count per row (columns) or per column (rows). Layout stops, with a log
  // line, where the counts run out before the items do.
  void alignItemsInColumnsWithArray(const ValueVector& rows);
  void alignItemsInRowsWithArray(const ValueVector& columns);

  State getState() const { return state_; }
  MenuItem* getSelectedItem() const { return selectedItem_; }

  Menu() = default;

 protected:
  bool enabled_ = false;
  State state_ = State::WAITING;
  MenuItem* selectedItem_ = nullptr;          // not retained
  const Camera* selectedWithCamera_ = nullptr;  // not retained
};

}  // namespace gx
