/*
 * Keeps an ordered vector of item widgets next to the children of the inherited scroll view, and
 * turns the list's settings into layout parameters on those widgets. Adding a widget as a child
 * appends it to the vector, inserting puts it at an index, and both take a reference that removal
 * gives back. Gravity, item margin and padding reach an item through remedyLayoutParameter, which
 * looks at the item's index and so treats the first and last items differently. Touches on an item
 * and calls to setCurSelectedIndex both update the selected index and report through
 * selectedItemEvent.
 */
#pragma once
// A scroll view whose items stand in one column or row with a gravity, padding
// and margins; it reports the touched item, scrolls or jumps to an item, finds
// the item nearest a point and can snap an item to the centre or an edge.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/ScrollView.h"

namespace gx {
namespace ui {

class ListView : public ScrollView {
 public:
  // The values that lie across the list's direction take effect: LEFT, RIGHT and CENTER_HORIZONTAL
  // in a vertical list, TOP, BOTTOM and CENTER_VERTICAL in a horizontal one. A value meant for the
  // other direction leaves an item's linear gravity as it was.
  enum class Gravity : int32_t { LEFT = 0, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
  enum class MagneticType : int32_t { NONE = 0, CENTER, BOTH_END, LEFT, RIGHT, TOP, BOTTOM };
  // The numbers matter, because selectedItemEvent also passes them as a plain int to the general
  // widget callback.
  enum class EventType : int32_t { ON_SELECTED_ITEM_START = 0, ON_SELECTED_ITEM_END = 1 };
  using ListViewCallback = std::function<void(Ref*, EventType)>;

  static ListView* create();
  static Ref* createInstance();
  ListView();
  ~ListView() override;
  bool init() override;

  // ---- items ----
  void setItemModel(Widget* model);
  Widget* getItemModel() const { return model_; }
  void pushBackDefaultItem();
  void insertDefaultItem(ssize_t index);
  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, ssize_t index);
  void removeItem(ssize_t index);
  void removeLastItem();
  void removeAllItems();
  Widget* getItem(ssize_t index) const;
  // Refers to the list's own vector, so adding or removing items while iterating over it
  // invalidates the iterators.
  const std::vector<Widget*>& getItems() const { return items_; }
  ssize_t getIndex(Widget* item) const;

  // ---- arrangement ----
  void setGravity(Gravity gravity);
  Gravity getGravity() const { return gravity_; }
  void setItemsMargin(float margin);
  float getItemsMargin() const { return itemsMargin_; }
  void setPadding(float left, float top, float right, float bottom);
  void setLeftPadding(float padding);
  void setTopPadding(float padding);
  void setRightPadding(float padding);
  void setBottomPadding(float padding);
  float getLeftPadding() const { return leftPadding_; }
  float getTopPadding() const { return topPadding_; }
  float getRightPadding() const { return rightPadding_; }
  float getBottomPadding() const { return bottomPadding_; }
  void setScrollDuration(float seconds);
  float getScrollDuration() const { return scrollTime_; }
  void setMagneticType(MagneticType type);
  MagneticType getMagneticType() const { return magneticType_; }
  void setMagneticAllowedOutOfBoundary(bool allowed) { magneticAllowedOutOfBoundary_ = allowed; }
  bool getMagneticAllowedOutOfBoundary() const { return magneticAllowedOutOfBoundary_; }
  void setDirection(Direction direction) override;
  void requestDoLayout() override;
  void doLayout() override;

  // ---- items in view ----
  void jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
  void scrollToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
  void scrollToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint, float timeInSec);
  Widget* getClosestItemToPosition(const Vec2& targetPosition, const Vec2& itemAnchorPoint) const;
  Widget* getClosestItemToPositionInCurrentView(const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) const;
  Widget* getCenterItemInCurrentView() const;
  Widget* getLeftmostItemInCurrentView() const;
  Widget* getRightmostItemInCurrentView() const;
  Widget* getTopmostItemInCurrentView() const;
  Widget* getBottommostItemInCurrentView() const;

  // ---- selection ----
  ssize_t getCurSelectedIndex() const { return curSelectedIndex_; }
  // Reports the end event even if the index is already selected. An index with no item changes
  // nothing and reports nothing.
  void setCurSelectedIndex(int index);
  using ScrollView::addEventListener;
  // Replaces the single list callback rather than adding another. The scroll view's callback is
  // separate and is set through addScrollViewEventListener.
  void addEventListener(const ListViewCallback& callback) { listEventCallback_ = callback; }
  void addScrollViewEventListener(const ScrollViewCallback& callback) { ScrollView::addEventListener(callback); }
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

  // ---- jumps lay the items out first ----
  void jumpToBottom() override;
  void jumpToTop() override;
  void jumpToLeft() override;
  void jumpToRight() override;
  void jumpToTopLeft() override;
  void jumpToTopRight() override;
  void jumpToBottomLeft() override;
  void jumpToBottomRight() override;
  void jumpToPercentVertical(float percent) override;
  void jumpToPercentHorizontal(float percent) override;
  void jumpToPercentBothDirection(const Vec2& percent) override;

  // ---- children are items ----
  using ScrollView::addChild;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  std::string getDescription() const override;

  // Where an item's anchor point lies in the inner container.
  static Vec2 calculateItemPositionWithAnchor(const Widget* item, const Vec2& itemAnchorPoint);

 protected:
  // Runs once items_ has changed. On insertion that is before the widget joins the inner
  // container, so an override can't count on the item having a parent.
  virtual void onItemListChanged();
  // The margins depend on the item's place in items_, so an item that stops being first or last
  // needs this again.
  virtual void remedyLayoutParameter(Widget* item);

  void handleSizeChanged() override;
  Vec2 measureOutOfBoundary(const Vec2& addition = Vec2::ZERO) override;
  void startDeceleratingScroll(const Vec2& deltaMove, const Vec2& initialVelocity) override;
  void endDrag(Touch* touch) override;
  Widget* newCloneInstance() override;
  void cloneChildWidgets(Widget* model) override;
  void copyOwnProperties(Widget* model) override;

  void updateInnerContainerSize();
  void startMagneticScroll();
  Vec2 magneticAnchorPoint() const;
  void selectedItemEvent(TouchEventType event);
  // Empties items_ and gives back its references, but neither detaches the children nor resets the
  // selection.
  void forgetItems();

  // Holds one reference, taken in setItemModel. While it is null, the default item methods do
  // nothing.
  Widget* model_ = nullptr;
  // Holds one reference per entry. The order here, not the local z order, gives an item its index.
  std::vector<Widget*> items_;
  Gravity gravity_ = Gravity::CENTER_VERTICAL;
  MagneticType magneticType_ = MagneticType::NONE;
  bool magneticAllowedOutOfBoundary_ = true;
  // Goes before each item but the first, whose leading space is the padding.
  float itemsMargin_ = 0.0f;
  float leftPadding_ = 0.0f;
  float topPadding_ = 0.0f;
  float rightPadding_ = 0.0f;
  float bottomPadding_ = 0.0f;
  float scrollTime_ = 1.0f;
  // -1 means no selection. Inserting at or before the selected item, or removing an earlier one,
  // shifts the index so that it still names the same item.
  ssize_t curSelectedIndex_ = -1;
  ListViewCallback listEventCallback_;
};

}  // namespace ui
}  // namespace gx
