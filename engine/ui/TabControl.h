/*
 * Declares a control that pairs each header with a container and shows the container of the
 * selected pair. Inserting a tab adds both parts as protected children and hooks the header's
 * event, which leads to dispatchSelectTabChanged, as do the setSelectTab calls. That method
 * updates the selection and then tells the listener. Header positions and the container area are
 * derived from the dock, the header size and the content size.
 */
#pragma once
// A strip of tab headers docked on one side, and the container of the selected
// tab beside it; one tab is selected at a time, or none.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/TabHeader.h"
#include "ui/Widget.h"

namespace gx {
namespace ui {

class Layout;

class TabControl : public Widget {
 public:
  enum class Dock : int32_t { TOP = 0, LEFT = 1, BOTTOM = 2, RIGHT = 3 };
  enum class EventType : int32_t { SELECT_CHANGED = 0 };
  using TabChangedCallback = std::function<void(int tabIndex, EventType)>;

  static TabControl* create();
  ~TabControl() override;
  bool init() override;

  // Null parts are refused.
  void insertTab(int index, TabHeader* header, Layout* container);
  void removeTab(int index);
  void setSelectTab(int index);
  void setSelectTab(TabHeader* header);
  TabHeader* getTabHeader(int index) const;
  Layout* getTabContainer(int index) const;
  size_t getTabCount() const { return tabItems_.size(); }
  int getSelectedTabIndex() const;
  // Returns -1 when the header has no tab here.
  int indexOfTabHeader(const TabHeader* header) const;

  void setHeaderWidth(float width);
  float getHeaderWidth() const { return static_cast<float>(headerWidth_); }
  void setHeaderHeight(float height);
  int getHeaderHeight() const { return headerHeight_; }
  void setHeaderDockPlace(Dock dock);
  Dock getHeaderDockPlace() const { return headerDockPlace_; }
  void setHeaderSelectedZoom(float zoom);
  float getHeaderSelectedZoom() const { return currentHeaderZoom_; }
  void ignoreHeadersTextureSize(bool ignore);
  bool isIgnoreHeadersTextureSize() const { return ignoreHeaderTextureSize_; }
  void setTabChangedEventListener(const TabChangedCallback& callback) { tabChangedCallback_ = callback; }

  std::string getDescription() const override;

 protected:
  // Holds plain pointers and owns neither part; the child list keeps both alive.
  struct TabItem {
    TabHeader* header;
    Layout* container;
  };

  TabControl();
  void handleSizeChanged() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

  void dispatchSelectTabChanged(int index, TabHeader::EventType eventType);
  void activeTabItem(TabItem* item);
  void deactiveTabItem(TabItem* item);
  void initTabHeadersPos(size_t startIndex);
  void initContainers();
  Vec2 getHeaderAnchorWithDock() const;
  void releaseHeader(TabHeader* header);

  TabChangedCallback tabChangedCallback_;
  // Points into tabItems_, or is null when no tab is selected. Clear it before erasing its item.
  TabItem* selectedItem_ = nullptr;
  int headerHeight_ = 20;
  int headerWidth_ = 50;
  Dock headerDockPlace_ = Dock::TOP;
  Vec2 containerPosition_;
  // Zero until initContainers has run, which insertTab uses as its test.
  Size containerSize_;
  // Added to 1, so 0.1 draws the selected header at scale 1.1.
  float currentHeaderZoom_ = 0.1f;
  bool ignoreHeaderTextureSize_ = true;
  std::vector<std::unique_ptr<TabItem>> tabItems_;
};

}  // namespace ui
}  // namespace gx
