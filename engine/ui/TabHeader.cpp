// Tab headers: the title label with its fonts, and selection by tapping.
#include "ui/TabHeader.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "platform/FileUtils.h"
#include "scene/Sprite.h"
#include "ui/Label.h"
#include "ui/TabControl.h"

namespace gx {
namespace ui {
namespace {

// The title's z of -1 is above the images' -2, so the text is drawn over all five of them.
constexpr int kTabHeaderImageZ = -2;
constexpr int kTabHeaderTitleZ = -1;
constexpr int kTabHeaderRendererTag = -1;

// Matches ".fnt" anywhere in a lower-cased copy of the name, so "Title.FNT" and "a.fnt.bak" both
// count as bitmap fonts. The lambda takes an unsigned char because std::tolower is undefined for
// negative values other than EOF.
bool tabHeaderIsBitmapFont(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(".fnt") != std::string::npos;
}

// Shared last step of the two create overloads that take images; the header must already have
// passed init. The autorelease hands the only reference to the pool, so a caller who wants to keep
// the header has to retain it or add it to a parent.
TabHeader* tabHeaderFinish(TabHeader* header, const std::string& title) {
  header->getRendererFrontCross()->setVisible(false);
  header->setTitleText(title);
  header->setAnchorPoint(Vec2(0.5f, 0.0f));
  header->autorelease();
  return header;
}

}  // namespace

TabHeader::TabHeader() = default;

TabHeader::~TabHeader() {
  tabView_ = nullptr;
  tabSelectedEvent_ = nullptr;
}

TabHeader* TabHeader::create() {
  auto* header = new (std::nothrow) TabHeader();
  if (header && header->init()) {
    header->getRendererFrontCross()->setVisible(false);
    header->setAnchorPoint(Vec2(0.5f, 0.0f));
    header->autorelease();
    return header;
  }
  // Reached with a null header when the allocation failed, or with one whose init failed; deleting
  // null does nothing.
  delete header;
  return nullptr;
}

TabHeader* TabHeader::create(const std::string& titleStr, const std::string& backGround, const std::string& cross,
                             TextureResType texType) {
  auto* header = new (std::nothrow) TabHeader();
  if (header && header->init(backGround, "", cross, "", "", texType)) return tabHeaderFinish(header, titleStr);
  delete header;
  return nullptr;
}

TabHeader* TabHeader::create(const std::string& titleStr, const std::string& backGround,
                             const std::string& backGroundSelected, const std::string& cross,
                             const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                             TextureResType texType) {
  auto* header = new (std::nothrow) TabHeader();
  if (header && header->init(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType)) {
    return tabHeaderFinish(header, titleStr);
  }
  delete header;
  return nullptr;
}

void TabHeader::createRenderers() {
  // The base call has to come first, because the loop reorders the renderers it sets up.
  AbstractCheckButton::createRenderers();
  for (Sprite* renderer : {backGroundBoxRenderer_, backGroundSelectedBoxRenderer_, frontCrossRenderer_,
                           backGroundBoxDisabledRenderer_, frontCrossDisabledRenderer_}) {
    reorderProtectedChild(renderer, kTabHeaderImageZ);
  }
  tabLabelRender_ = Label::create();
  addProtectedChild(tabLabelRender_, kTabHeaderTitleZ, kTabHeaderRendererTag);
}

// ---- title ----

void TabHeader::centreTitle() {
  // Without a label this does nothing, so a size change may arrive before the title exists. A
  // header of 120 by 40 puts the label's position at (60, 20).
  if (tabLabelRender_) tabLabelRender_->setPosition(Vec2(contentSize_.width / 2.0f, contentSize_.height / 2.0f));
}

// Calls ProtectedNode's setter directly and then runs the size handling by hand, so the header
// goes back to customSize_ whatever size the title has. handleSizeChanged also centres the title
// again.
void TabHeader::resetToCustomSize() {
  ProtectedNode::setContentSize(customSize_);
  handleSizeChanged();
}

void TabHeader::setTitleText(const std::string& text) {
  // Setting the same text again skips the layout work.
  if (!tabLabelRender_ || text == tabLabelRender_->getString()) return;
  tabLabelRender_->setString(text);
  resetToCustomSize();
  centreTitle();
}

std::string TabHeader::getTitleText() const {
  return tabLabelRender_ ? tabLabelRender_->getString() : std::string();
}

void TabHeader::setTitleColor(const Color4B& color) {
  if (tabLabelRender_) tabLabelRender_->setTextColor(color);
}

Color4B TabHeader::getTitleColor() const {
  return tabLabelRender_ ? tabLabelRender_->getTextColor() : Color4B::WHITE;
}

// The size is stored before the checks, so it is kept even with no label or with a bitmap font,
// and setTitleFontName applies it when it next chooses a TTF or system font.
void TabHeader::setTitleFontSize(float size) {
  tabLabelFontSize_ = size;
  if (!tabLabelRender_) return;
  if (fontType_ == FontType::SYSTEM) {
    tabLabelRender_->setSystemFontSize(size);
  } else if (fontType_ == FontType::TTF) {
    // The config is read, changed and written back so that the font path and the other settings
    // survive.
    TTFConfig config = tabLabelRender_->getTTFConfig();
    config.fontSize = size;
    tabLabelRender_->setTTFConfig(config);
  }
  // Bitmap fonts have one size.
  if (fontType_ != FontType::BMFONT) resetToCustomSize();
}

// Chooses the font kind from the name. An existing file is a bitmap font if tabHeaderIsBitmapFont
// says so and a TTF font otherwise; a name with no such file is taken as a system font name.
void TabHeader::setTitleFontName(const std::string& fontName) {
  if (!tabLabelRender_) return;
  if (FileUtils::getInstance()->isFileExist(fontName)) {
    if (tabHeaderIsBitmapFont(fontName)) {
      tabLabelRender_->setBMFontFilePath(fontName, Vec2::ZERO);
      fontType_ = FontType::BMFONT;
    } else {
      TTFConfig config = tabLabelRender_->getTTFConfig();
      config.fontFilePath = fontName;
      // The stored size is applied again, since the label's config may still hold another one from
      // before, for instance when the size changed under a bitmap font.
      config.fontSize = tabLabelFontSize_;
      tabLabelRender_->setTTFConfig(config);
      fontType_ = FontType::TTF;
    }
  } else {
    tabLabelRender_->setSystemFontName(fontName);
    // This test needs the old font kind, so it must stay ahead of the assignment to fontType_
    // below.
    if (fontType_ == FontType::TTF) tabLabelRender_->requestSystemFontRefresh();
    tabLabelRender_->setSystemFontSize(tabLabelFontSize_);
    fontType_ = FontType::SYSTEM;
  }
  resetToCustomSize();
}

// Returns a file path for TTF and bitmap fonts but a font name for system fonts, which leave the
// switch for the last return. Either form can be given back to setTitleFontName.
std::string TabHeader::getTitleFontName() const {
  if (!tabLabelRender_) return std::string();
  switch (fontType_) {
    case FontType::TTF:
      return tabLabelRender_->getTTFConfig().fontFilePath;
    case FontType::BMFONT:
      return tabLabelRender_->getBMFontFilePath();
    case FontType::SYSTEM:
      break;
  }
  return tabLabelRender_->getSystemFontName();
}

void TabHeader::handleSizeChanged() {
  // The base handles the new size first; the title is then centred in it.
  AbstractCheckButton::handleSizeChanged();
  centreTitle();
}

void TabHeader::refitRenderers() {
  // All five flags are raised before adaptRenderers runs, so that it finds every image out of
  // date.
  backGroundBoxRendererAdaptDirty_ = true;
  backGroundSelectedBoxRendererAdaptDirty_ = true;
  frontCrossRendererAdaptDirty_ = true;
  backGroundBoxDisabledRendererAdaptDirty_ = true;
  frontCrossDisabledRendererAdaptDirty_ = true;
  adaptRenderers();
}

// ---- selection ----

int TabHeader::getIndexInTabControl() const { return tabView_ ? tabView_->indexOfTabHeader(this) : -1; }

void TabHeader::finishTouch() {
  // Read before the base call, because handlers run by that call may take the header out of the
  // scene; leftSceneSince compares against this earlier state.
  const bool running = isRunning();
  AbstractCheckButton::finishTouch();
  // A tab cannot be unselected by tapping it.
  if (isSelected_ || leftSceneSince(running)) return;
  // The state changes before the event goes out, so listeners that query the header see it
  // selected.
  setSelected(true);
  dispatchSelectionChange(true);
}

// Reports to the tab control's callback first and to the general event callback second. Without a
// control neither is called. If the control does not list this header, the index is negative and
// only the second one runs.
void TabHeader::dispatchSelectionChange(bool selected) {
  if (!tabView_) return;
  const EventType type = selected ? EventType::SELECTED : EventType::UNSELECTED;
  // A callback may drop the last outside reference to the header, and the code below still uses
  // its members, so it is kept alive until the frame ends.
  holdUntilFrameEnd();
  const int index = tabView_->indexOfTabHeader(this);
  if (tabSelectedEvent_ && index >= 0) tabSelectedEvent_(index, type);
  if (eventCallback_) eventCallback_(this, static_cast<int>(type));
}

// ---- cloning ----

Widget* TabHeader::newCloneInstance() { return create(); }

// tabView_ is left out on purpose of the copied set: a clone belongs to no control, and its
// getIndexInTabControl gives -1 until a control takes it.
void TabHeader::copyOwnProperties(Widget* model) {
  AbstractCheckButton::copyOwnProperties(model);
  auto* header = dynamic_cast<TabHeader*>(model);
  if (!header) return;
  fontType_ = header->fontType_;
  tabLabelFontSize_ = header->tabLabelFontSize_;
  tabSelectedEvent_ = header->tabSelectedEvent_;
}

}  // namespace ui
}  // namespace gx
