// The tab control: inserting and removing tabs, selection, and placing the
// header strip and the containers for each dock.
#include "ui/TabControl.h"

#include <new>

#include "base/Log.h"
#include "ui/Layout.h"

namespace gx {
namespace ui {
namespace {

// The z-orders stack the containers lowest, then the plain headers, then the selected header, so
// that a zoomed header is drawn over the neighbours it overlaps.
constexpr int kTabContainerZ = -3;
constexpr int kTabHeaderZ = -2;
constexpr int kTabSelectedHeaderZ = -1;
constexpr int kTabRendererTag = -1;

}  // namespace

TabControl::TabControl() = default;

TabControl::~TabControl() {
  // A header a script still holds must not read this control once it is gone.
  for (auto& item : tabItems_) releaseHeader(item->header);
  // selectedItem_ points at an item owned by tabItems_, so it is cleared before the items are
  // destroyed.
  selectedItem_ = nullptr;
  tabItems_.clear();
}

TabControl* TabControl::create() {
  // The nothrow form gives null when memory runs out, which the test below catches. A control
  // whose init fails is deleted here, and a good one goes to the autorelease pool, so the caller
  // must retain it or add it to a parent to keep it.
  auto* control = new (std::nothrow) TabControl();
  if (control && control->init()) {
    control->autorelease();
    return control;
  }
  delete control;
  return nullptr;
}

bool TabControl::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2::ZERO);
  setContentSize(Size(200, 200));
  return true;
}

std::string TabControl::getDescription() const { return "TabControl"; }

void TabControl::releaseHeader(TabHeader* header) {
  // The event function captures a raw pointer to this control, so it has to go whenever the header
  // leaves the control or the control dies.
  header->tabSelectedEvent_ = nullptr;
  header->tabView_ = nullptr;
}

// ---- tabs ----

void TabControl::insertTab(int index, TabHeader* header, Layout* container) {
  // All refusals come before the first change, so a rejected call leaves the children and the tab
  // list as they were.
  if (!header || !container) {
    log("TabControl: a tab needs a header and a container");
    return;
  }
  const int count = static_cast<int>(tabItems_.size());
  // An index equal to count is allowed and appends the tab.
  if (index > count || index < 0) return;
  // A header maps to one tab only, since indexOfTabHeader returns the first match.
  if (indexOfTabHeader(header) >= 0) {
    log("TabControl: the header already has a tab");
    return;
  }
  addProtectedChild(container, kTabContainerZ, kTabRendererTag);
  addProtectedChild(header, kTabHeaderZ, kTabRendererTag);
  auto* item = new TabItem{header, container};
  // Items live on the heap behind unique_ptr, so this insertion may move the vector's storage
  // without invalidating selectedItem_ or item.
  tabItems_.insert(tabItems_.begin() + index, std::unique_ptr<TabItem>(item));
  header->tabView_ = this;
  header->tabSelectedEvent_ = [this](int tabIndex, TabHeader::EventType type) {
    dispatchSelectTabChanged(tabIndex, type);
  };
  // A sole tab is selected at once, which also runs the changed callback. A tab that joins others
  // starts unselected with its container hidden.
  if (tabItems_.size() == 1) {
    dispatchSelectTabChanged(0, TabHeader::EventType::SELECTED);
  } else {
    deactiveTabItem(item);
  }

  const Size headerSize(static_cast<float>(headerWidth_), static_cast<float>(headerHeight_));
  header->setContentSize(headerSize);
  header->setAnchorPoint(getHeaderAnchorWithDock());
  // The header's flag must be the opposite of ignoreHeaderTextureSize_, so equal values mean it is
  // out of step. With the default true, a header whose flag is also true is switched to false and
  // given the fixed 50 by 20 size again.
  if (header->isIgnoreContentAdaptWithSize() == ignoreHeaderTextureSize_) {
    header->ignoreContentAdaptWithSize(!ignoreHeaderTextureSize_);
    if (ignoreHeaderTextureSize_) header->setContentSize(headerSize);
    header->refitRenderers();
  }
  // Tabs before index keep their place; the new one and those after it move along by one slot.
  initTabHeadersPos(static_cast<size_t>(index));

  // A zero size means the container area has not been worked out yet. Once it is known, only the
  // new container needs placing.
  if (containerSize_.equals(Size::ZERO)) {
    initContainers();
  } else {
    container->setPosition(containerPosition_);
    container->setContentSize(containerSize_);
  }
}

void TabControl::removeTab(int index) {
  const int count = static_cast<int>(tabItems_.size());
  if (count == 0 || index < 0 || index >= count) return;
  TabItem* item = tabItems_[static_cast<size_t>(index)].get();
  TabHeader* header = item->header;
  Layout* container = item->container;
  // The pointer would dangle after the erase. No other tab is chosen in its place and the callback
  // is not run, so getSelectedTabIndex returns -1 until the next selection.
  if (selectedItem_ == item) selectedItem_ = nullptr;
  // The item goes first; the children keep header and container alive until removed.
  tabItems_.erase(tabItems_.begin() + index);
  // Must precede the removal, which may drop the last reference to the header.
  releaseHeader(header);
  removeProtectedChild(header, true);
  removeProtectedChild(container, true);
  initTabHeadersPos(static_cast<size_t>(index));
}

TabHeader* TabControl::getTabHeader(int index) const {
  if (index < 0 || index >= static_cast<int>(tabItems_.size())) return nullptr;
  return tabItems_[static_cast<size_t>(index)]->header;
}

Layout* TabControl::getTabContainer(int index) const {
  if (index < 0 || index >= static_cast<int>(tabItems_.size())) return nullptr;
  return tabItems_[static_cast<size_t>(index)]->container;
}

int TabControl::indexOfTabHeader(const TabHeader* header) const {
  for (size_t i = 0; i < tabItems_.size(); ++i) {
    if (tabItems_[i]->header == header) return static_cast<int>(i);
  }
  return -1;
}

int TabControl::getSelectedTabIndex() const {
  // The index is looked up on each call rather than stored, so it stays right when tabs are
  // inserted or removed before the selected one.
  return selectedItem_ ? indexOfTabHeader(selectedItem_->header) : -1;
}

// ---- selection ----

void TabControl::setSelectTab(int index) { dispatchSelectTabChanged(index, TabHeader::EventType::SELECTED); }

void TabControl::setSelectTab(TabHeader* header) {
  // Selecting the current header again does nothing, not even the callback. A header without a tab
  // gives index -1 below, which clears the selection.
  if (selectedItem_ && selectedItem_->header == header) return;
  dispatchSelectTabChanged(indexOfTabHeader(header), TabHeader::EventType::SELECTED);
}

void TabControl::activeTabItem(TabItem* item) {
  reorderProtectedChild(item->header, kTabSelectedHeaderZ);
  item->header->setScale(1.0f + currentHeaderZoom_);
  item->header->setSelected(true);
  item->container->setVisible(true);
}

void TabControl::deactiveTabItem(TabItem* item) {
  reorderProtectedChild(item->header, kTabHeaderZ);
  item->header->setScale(1.0f);
  item->header->setSelected(false);
  item->container->setVisible(false);
}

void TabControl::dispatchSelectTabChanged(int index, TabHeader::EventType eventType) {
  const bool inRange = index >= 0 && index < static_cast<int>(tabItems_.size());
  // The old tab is switched off before the new one is switched on, so reselecting the same index
  // ends with it active. An index out of range leaves nothing selected.
  if (eventType == TabHeader::EventType::SELECTED) {
    if (selectedItem_) deactiveTabItem(selectedItem_);
    if (!inRange) {
      selectedItem_ = nullptr;
    } else {
      selectedItem_ = tabItems_[static_cast<size_t>(index)].get();
      activeTabItem(selectedItem_);
    }
  } else if (inRange && tabItems_[static_cast<size_t>(index)].get() == selectedItem_) {
    deactiveTabItem(selectedItem_);
    selectedItem_ = nullptr;
  }
  // Runs last so that the listener sees the finished state, and receives -1 when nothing is
  // selected.
  if (tabChangedCallback_) tabChangedCallback_(getSelectedTabIndex(), EventType::SELECT_CHANGED);
}

// ---- geometry ----

Vec2 TabControl::getHeaderAnchorWithDock() const {
  // The anchor lies on the header edge that faces the container, so a selected header zooms away
  // from the container rather than over it.
  switch (headerDockPlace_) {
    case Dock::LEFT:
      return Vec2(1.0f, 0.5f);
    case Dock::BOTTOM:
      return Vec2(0.5f, 1.0f);
    case Dock::RIGHT:
      return Vec2(0.0f, 0.5f);
    case Dock::TOP:
      break;
  }
  return Vec2(0.5f, 0.0f);
}

void TabControl::initTabHeadersPos(size_t startIndex) {
  const float hw = static_cast<float>(headerWidth_);
  const float hh = static_cast<float>(headerHeight_);
  const Size& size = getContentSize();
  // With a 200 by 200 control, 50 by 20 headers and dock TOP, header 2 goes to x = 25 + 2 * 50 =
  // 125, y = 180. Its bottom-centre anchor makes it fill y 180 to 200.
  for (size_t i = startIndex; i < tabItems_.size(); ++i) {
    const float n = static_cast<float>(i);
    Vec2 position(hw / 2, size.height - hh);
    switch (headerDockPlace_) {
      case Dock::TOP:
        position = Vec2(hw / 2 + n * hw, size.height - hh);
        break;
      case Dock::LEFT:
        position = Vec2(hw, size.height - hh / 2 - n * hh);
        break;
      case Dock::BOTTOM:
        position = Vec2(hw / 2 + n * hw, hh);
        break;
      case Dock::RIGHT:
        position = Vec2(size.width - hw, size.height - hh / 2 - n * hh);
        break;
    }
    tabItems_[i]->header->setPosition(position);
  }
}

void TabControl::initContainers() {
  const float hw = static_cast<float>(headerWidth_);
  const float hh = static_cast<float>(headerHeight_);
  const Size& size = getContentSize();
  // The container gets what the header strip leaves: at 200 by 200 with 20-high headers, TOP gives
  // 200 by 180 at the origin, and BOTTOM the same size raised by 20.
  switch (headerDockPlace_) {
    case Dock::TOP:
      containerPosition_ = Vec2::ZERO;
      containerSize_ = Size(size.width, size.height - hh);
      break;
    case Dock::LEFT:
      containerPosition_ = Vec2(hw, 0);
      containerSize_ = Size(size.width - hw, size.height);
      break;
    case Dock::BOTTOM:
      containerPosition_ = Vec2(0, hh);
      containerSize_ = Size(size.width, size.height - hh);
      break;
    case Dock::RIGHT:
      containerPosition_ = Vec2::ZERO;
      containerSize_ = Size(size.width - hw, size.height);
      break;
  }
  for (auto& item : tabItems_) {
    item->container->setPosition(containerPosition_);
    item->container->setContentSize(containerSize_);
  }
}

void TabControl::setHeaderWidth(float width) {
  // The fraction is dropped, so 50.9 is stored as 50.
  headerWidth_ = static_cast<int>(width);
  if (headerDockPlace_ == Dock::TOP || headerDockPlace_ == Dock::BOTTOM) {
    initTabHeadersPos(0);
  } else {
    initContainers();
  }
}

void TabControl::setHeaderHeight(float height) {
  headerHeight_ = static_cast<int>(height);
  if (headerDockPlace_ == Dock::LEFT || headerDockPlace_ == Dock::RIGHT) {
    initTabHeadersPos(0);
  } else {
    initContainers();
  }
}

void TabControl::setHeaderDockPlace(Dock dock) {
  if (dock == headerDockPlace_) return;
  headerDockPlace_ = dock;
  initTabHeadersPos(0);
  initContainers();
  // Positions are computed for the dock's own anchor, so the anchors have to change along with
  // them.
  const Vec2 anchor = getHeaderAnchorWithDock();
  for (auto& item : tabItems_) item->header->setAnchorPoint(anchor);
}

void TabControl::setHeaderSelectedZoom(float zoom) {
  if (zoom == currentHeaderZoom_) return;
  currentHeaderZoom_ = zoom;
  // Only the selected header is rescaled, as the others stay at 1.
  if (selectedItem_) selectedItem_->header->setScale(1.0f + zoom);
}

void TabControl::ignoreHeadersTextureSize(bool ignore) {
  if (ignore == ignoreHeaderTextureSize_) return;
  ignoreHeaderTextureSize_ = ignore;
  const Size headerSize(static_cast<float>(headerWidth_), static_cast<float>(headerHeight_));
  for (auto& item : tabItems_) {
    // The flag is inverted: ignoring the texture size means the header keeps the size set on it,
    // which is then the common header size.
    item->header->ignoreContentAdaptWithSize(!ignore);
    if (ignore) item->header->setContentSize(headerSize);
    item->header->refitRenderers();
  }
}

void TabControl::handleSizeChanged() {
  Widget::handleSizeChanged();
  // Header positions and the container area both derive from the content size, so every tab is
  // laid out again.
  initTabHeadersPos(0);
  initContainers();
}

// ---- cloning ----

Widget* TabControl::newCloneInstance() { return create(); }

void TabControl::copyOwnProperties(Widget* model) {
  // A model of another type copies nothing. Otherwise the fields are written directly, without a
  // layout pass, and the clone reports to a copy of the same listener.
  auto* control = dynamic_cast<TabControl*>(model);
  if (!control) return;
  headerHeight_ = control->headerHeight_;
  headerWidth_ = control->headerWidth_;
  headerDockPlace_ = control->headerDockPlace_;
  currentHeaderZoom_ = control->currentHeaderZoom_;
  tabChangedCallback_ = control->tabChangedCallback_;
}

}  // namespace ui
}  // namespace gx
