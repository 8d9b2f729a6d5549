/*
 * Makes menu entries out of a label node and animates them while they are pressed. The create
 * functions lead through initWithLabel to setLabel, which makes the label a child of the item and
 * gives the item the label's size. A press runs through selected and unselected, which share one
 * action tag and the resting scale in baseScale_; activate ends that animation before it hands
 * over to the base class. Font items copy their name and size from two static defaults during
 * init, so changing the defaults later leaves existing items as they are.
 */
#include "scene/MenuItemLabel.h"

#include <new>

#include "actions/ActionProperty.h"
#include "base/Log.h"
#include "ui/Label.h"
#include "ui/LabelAtlas.h"

namespace gx {

namespace {

int& menuItemFontDefaultSize() {
  static int size = 32;
  return size;
}

// The string is built on the first call, so it is ready even for code that runs during static
// initialisation. The returned reference is what lets setFontName write to it.
std::string& menuItemFontDefaultName() {
  static std::string name = "Marker Felt";
  return name;
}

// The cast gives null both for a null label and for a node without the text interface, so callers
// need a single test.
LabelProtocol* menuItemTextOf(Node* label) { return dynamic_cast<LabelProtocol*>(label); }

}  // namespace

// ---- MenuItemLabel ----

MenuItemLabel* MenuItemLabel::create(Node* label) { return create(label, nullptr); }

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuItemCallback& callback) {
  auto* item = new (std::nothrow) MenuItemLabel();
  if (!item) return nullptr;
  item->initWithLabel(label, callback);
  item->autorelease();
  return item;
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuItemCallback& callback) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  initWithCallback(callback);
  baseScale_ = 1;
  colorBackup_ = Color3B(255, 255, 255);
  disabledColor_ = Color3B(126, 126, 126);
  setLabel(label);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

// Null takes the current label away and leaves the content size as it was. A label that has a
// parent is refused before anything changes.
void MenuItemLabel::setLabel(Node* label) {
  if (label == label_) return;  // removing it would free the label kept
  if (label && label->getParent()) {
    log("MenuItemLabel: the label already belongs to another node; the item keeps its own");
    return;
  }
  if (label) {
    label->setAnchorPoint(Vec2::ZERO);
    setContentSize(label->getContentSize());
    addChild(label);
  }
  // Removal drops the child list's reference, so the old label may be destroyed here; label_ must
  // not be used again until the next line replaces it.
  if (label_) removeChild(label_, true);
  label_ = label;
}

void MenuItemLabel::setString(const std::string& text) {
  if (LabelProtocol* textual = menuItemTextOf(label_)) textual->setString(text);
  // New text can change the label's extent, and the item would otherwise keep the size of the old
  // text.
  if (label_) setContentSize(label_->getContentSize());
}

std::string MenuItemLabel::getString() const {
  LabelProtocol* textual = menuItemTextOf(label_);
  return textual ? textual->getString() : std::string();
}

void MenuItemLabel::setEnabled(bool enabled) {
  // The colour is saved only on a real change of state. Saving again on a second setEnabled(false)
  // would store the disabled colour, and enabling would then bring that back.
  if (enabled_ != enabled) {
    if (enabled) {
      setColor(colorBackup_);
    } else {
      colorBackup_ = getColor();
      setColor(disabledColor_);
    }
  }
  MenuItem::setEnabled(enabled);
}

void MenuItemLabel::activate() {
  if (!enabled_) return;
  // The zoom has to stop first, or its next step would overwrite the scale set here.
  stopAllActions();
  setScale(baseScale_);
  MenuItem::activate();
}

void MenuItemLabel::selected() {
  if (!enabled_) return;
  MenuItem::selected();
  // While a zoom runs, getScale gives a value in between. With a resting scale of 1, a press that
  // catches the shrink at 1.1 still aims for 1.2, not 1.32.
  if (Action* running = getActionByTag(kZoomActionTag)) {
    stopAction(running);  // a second press keeps the resting scale of the first
  } else {
    baseScale_ = getScale();
  }
  Action* zoom = ScaleTo::create(0.1f, baseScale_ * 1.2f);
  zoom->setTag(kZoomActionTag);
  runAction(zoom);
}

void MenuItemLabel::unselected() {
  if (!enabled_) return;
  MenuItem::unselected();
  stopActionByTag(kZoomActionTag);
  Action* back = ScaleTo::create(0.1f, baseScale_);
  // The shrink carries the same tag as the press, which is how selected notices it.
  back->setTag(kZoomActionTag);
  runAction(back);
}

// ---- MenuItemAtlasFont ----

MenuItemAtlasFont* MenuItemAtlasFont::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                             int itemHeight, char startCharMap, const MenuItemCallback& callback) {
  auto* item = new (std::nothrow) MenuItemAtlasFont();
  if (!item) return nullptr;
  item->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap, callback);
  item->autorelease();
  return item;
}

bool MenuItemAtlasFont::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                       int itemHeight, char startCharMap, const MenuItemCallback& callback) {
  LabelAtlas* label = LabelAtlas::create();
  // A failed map does not stop the creation: the label is still attached and the caller gets an
  // item.
  if (label && !label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
    log("MenuItemAtlasFont: cannot use the character map \"%s\"; the item shows no text", charMapFile.c_str());
  }
  initWithLabel(label, callback);
  return true;
}

// ---- MenuItemFont ----

void MenuItemFont::setFontSize(int size) { menuItemFontDefaultSize() = size; }
int MenuItemFont::getFontSize() { return menuItemFontDefaultSize(); }
void MenuItemFont::setFontName(const std::string& name) { menuItemFontDefaultName() = name; }
const std::string& MenuItemFont::getFontName() { return menuItemFontDefaultName(); }

MenuItemFont* MenuItemFont::create(const std::string& text, const MenuItemCallback& callback) {
  auto* item = new (std::nothrow) MenuItemFont();
  if (!item) return nullptr;
  item->initWithString(text, callback);
  item->autorelease();
  return item;
}

bool MenuItemFont::initWithString(const std::string& text, const MenuItemCallback& callback) {
  fontName_ = menuItemFontDefaultName();
  fontSize_ = menuItemFontDefaultSize();
  Label* label = Label::createWithSystemFont(text, fontName_, static_cast<float>(fontSize_), Size::ZERO,
                                             TextHAlignment::LEFT, TextVAlignment::TOP);
  initWithLabel(label, callback);
  return true;
}

void MenuItemFont::setFontSizeObj(int size) {
  // The size is remembered even when the item holds no Label; in that case nothing is redrawn or
  // measured.
  fontSize_ = size;
  if (auto* label = dynamic_cast<Label*>(label_)) {
    label->setSystemFontSize(static_cast<float>(size));
    setContentSize(label->getContentSize());
  }
}

void MenuItemFont::setFontNameObj(const std::string& name) {
  fontName_ = name;
  if (auto* label = dynamic_cast<Label*>(label_)) {
    label->setSystemFontName(name);
    setContentSize(label->getContentSize());
  }
}

}  // namespace gx
