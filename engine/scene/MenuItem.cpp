/*
 * Implements the items a menu can highlight and activate. The menu calls selected and unselected
 * as the finger moves, then activate on release, which runs the callback and after it a script
 * event. Image items react by changing which of up to three child nodes is visible. Toggles keep a
 * retained list of sub-items, of which only the shown one is added as a child, and step to the
 * next before the callback runs. The create functions return autoreleased objects, or null when
 * allocation or init fails.
 */
#include "scene/MenuItem.h"

#include <new>
#include <utility>

#include "base/Log.h"
#include "base/ScriptEngineManager.h"
#include "base/ScriptEngineProtocol.h"
#include "scene/Sprite.h"

namespace gx {

namespace {

constexpr int kMenuItemScriptLua = 1;

// Shared by the create functions: init is called on the new item and returns whether it succeeded.
// An item that fails is deleted here, before anyone else has seen it.
template <typename T, typename Init>
T* makeMenuItem(Init init) {
  auto* item = new (std::nothrow) T();
  if (item && init(item)) {
    item->autorelease();
    return item;
  }
  delete item;
  return nullptr;
}

}  // namespace

// ---- MenuItem ----

MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(const MenuItemCallback& callback) {
  return makeMenuItem<MenuItem>([&](MenuItem* i) { return i->initWithCallback(callback); });
}

bool MenuItem::initWithCallback(const MenuItemCallback& callback) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  callback_ = callback;
  // The field starts out false, so an item that was built but not initialised ignores activate.
  enabled_ = true;
  selected_ = false;
  return true;
}

void MenuItem::activate() {
  if (!enabled_) return;
  // The callback may drop the menu that holds the last reference.
  retain();
  if (callback_) callback_(this);
  if (scriptKind_ == kMenuItemScriptLua) {
    if (ScriptEngineProtocol* engine = ScriptEngineManager::currentEngine()) {
      // The record and the event live on the stack, so they are valid only while the dispatch call
      // runs.
      MenuItemScriptEventData record{this, tag_};
      ScriptEvent event{ScriptEventKind::MenuItem, &record};
      engine->dispatchScriptEvent(&event);
    }
  }
  release();
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }
void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const {
  // The anchor is a fraction of the size: position (100, 50), size 40 by 20 and anchor (0.5, 0.5)
  // give an origin of (80, 40).
  return Rect(position_.x - contentSize_.width * anchorPoint_.x, position_.y - contentSize_.height * anchorPoint_.y,
              contentSize_.width, contentSize_.height);
}

std::string MenuItem::getDescription() const { return "<MenuItem | tag = " + std::to_string(tag_) + ">"; }

// ---- MenuItemSprite ----

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const MenuItemCallback& callback) {
  return makeMenuItem<MenuItemSprite>([&](MenuItemSprite* i) {
    return i->initWithNormalSprite(normalImage, selectedImage, disabledImage, callback);
  });
}

bool MenuItemSprite::initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                          const MenuItemCallback& callback) {
  // The base init comes first because it sets enabled_, which the image setters use to decide what
  // is visible. The normal image precedes the others, which are compared with it.
  initWithCallback(callback);
  setNormalImage(normalImage);
  setSelectedImage(selectedImage);
  setDisabledImage(disabledImage);
  if (normalImage_) setContentSize(normalImage_->getContentSize());
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

// Takes the field by reference so that one routine serves all three images. A null image just
// empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (image) {
    addChild(image);
    // With its anchor at the lower left corner, an image at position (0, 0) lines up with the
    // item's own box.
    image->setAnchorPoint(Vec2(0, 0));
  }
  if (slot) removeChild(slot, true);
  slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
  if (image == normalImage_) return;
  replaceImage(normalImage_, image);
  // The item takes the size of its normal image, and that size is what the menu hit-tests; the
  // other two images do not affect it.
  if (image) setContentSize(image->getContentSize());
  updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
  if (image == normalImage_) return;  // the normal look stands for itself
  replaceImage(selectedImage_, image);
  updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
  if (image == normalImage_) return;
  replaceImage(disabledImage_, image);
  updateImagesVisibility();
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  if (!normalImage_) return;
  if (disabledImage_) disabledImage_->setVisible(false);
  // Without a selected image the normal one stays visible, so the item does not vanish while it is
  // pressed.
  if (selectedImage_) {
    normalImage_->setVisible(false);
    selectedImage_->setVisible(true);
  } else {
    normalImage_->setVisible(true);
  }
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
  // A disabled item without a disabled image keeps showing the normal one. The selected image is
  // hidden in either case; selected() is what brings it up.
  const bool showDisabled = !enabled_ && disabledImage_;
  if (normalImage_) normalImage_->setVisible(!showDisabled);
  if (selectedImage_) selectedImage_->setVisible(false);
  if (disabledImage_) disabledImage_->setVisible(showDisabled);
}

// ---- MenuItemImage ----

MenuItemImage* MenuItemImage::create() {
  return makeMenuItem<MenuItemImage>([](MenuItemImage* i) { return i->init(); });
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage) {
  return create(normalImage, selectedImage, "", nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const MenuItemCallback& callback) {
  return makeMenuItem<MenuItemImage>([&](MenuItemImage* i) {
    return i->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
  });
}

bool MenuItemImage::init() { return initWithNormalImage("", "", "", nullptr); }

bool MenuItemImage::initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& disabledImage, const MenuItemCallback& callback) {
  // A null from here means that look is absent, which the image setters accept.
  auto load = [](const std::string& name) -> Node* { return name.empty() ? nullptr : Sprite::create(name); };
  return initWithNormalSprite(load(normalImage), load(selectedImage), load(disabledImage), callback);
}

// The frame is wrapped in a new sprite, which replaces the current image node instead of changing
// it.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(Sprite::createWithSpriteFrame(frame)); }
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
  setSelectedImage(Sprite::createWithSpriteFrame(frame));
}
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
  setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

// ---- MenuItemToggle ----

MenuItemToggle* MenuItemToggle::create() {
  return makeMenuItem<MenuItemToggle>([](MenuItemToggle* i) { return i->initWithItem(nullptr); });
}

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuItemCallback& callback,
                                                   const std::vector<MenuItem*>& items) {
  return makeMenuItem<MenuItemToggle>([&](MenuItemToggle* i) { return i->initWithCallback(callback, items); });
}

MenuItemToggle::~MenuItemToggle() {
  // Balances the retain taken for each entry by addSubItem or setSubItems.
  for (MenuItem* item : subItems_) item->release();
}

// Stores the item without showing it: nothing becomes a child until setSelectedIndex or activate
// runs.
bool MenuItemToggle::initWithItem(MenuItem* item) {
  MenuItem::initWithCallback(nullptr);
  if (item) addSubItem(item);
  selectedIndex_ = UINT_MAX;  // so that selecting 0 takes effect
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

bool MenuItemToggle::initWithCallback(const MenuItemCallback& callback, const std::vector<MenuItem*>& items) {
  MenuItem::initWithCallback(callback);
  for (MenuItem* item : items) {
    if (item) addSubItem(item);
  }
  selectedIndex_ = UINT_MAX;
  // The index was just reset, so this is not taken for a repeat and the first item gets shown.
  // With an empty list the call returns early and the index stays at UINT_MAX.
  setSelectedIndex(0);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
  if (!item) return;
  item->retain();
  subItems_.push_back(item);
}

void MenuItemToggle::setSubItems(const std::vector<MenuItem*>& items) {
  // Retain the new list first: it may share items with the old one.
  std::vector<MenuItem*> kept;
  kept.reserve(items.size());
  for (MenuItem* item : items) {
    if (!item) continue;
    item->retain();
    kept.push_back(item);
  }
  for (MenuItem* item : subItems_) item->release();
  subItems_ = std::move(kept);
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
  // A repeat of the current index returns early, so the shown child is not removed and added
  // again.
  if (index == selectedIndex_ || subItems_.empty()) return;
  if (index >= subItems_.size()) {
    gx::log("MenuItemToggle::setSelectedIndex: %u is past the %zu sub-items", index, subItems_.size());
    return;
  }
  selectedIndex_ = index;
  // No cleanup, because the item stays in subItems_ and may be shown again later.
  if (selectedItem_) selectedItem_->removeFromParentAndCleanup(false);
  selectedItem_ = subItems_[index];
  addChild(selectedItem_);
  const Size size = selectedItem_->getContentSize();
  setContentSize(size);
  // Centres the sub-item, whose anchor initWithCallback puts in the middle: a size of 80 by 30
  // gives (40, 15).
  selectedItem_->setPosition(size.width / 2, size.height / 2);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
  // An index of UINT_MAX, meaning nothing chosen yet, also fails this test and gives null.
  return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_] : nullptr;
}

void MenuItemToggle::activate() {
  // The base class checks enabled_ as well, but the index must not move while the toggle is
  // disabled. Stepping first lets the callback read the new index.
  if (enabled_ && !subItems_.empty()) {
    // Wraps at the end: with three sub-items, index 2 leads to (2 + 1) % 3 = 0.
    const size_t next = selectedIndex_ == UINT_MAX ? 0 : (selectedIndex_ + 1) % subItems_.size();
    setSelectedIndex(static_cast<unsigned int>(next));
  }
  MenuItem::activate();
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  // The highlight is passed on, since the sub-item is what the user sees.
  if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  MenuItem::setEnabled(enabled);
  // Hidden sub-items are updated too, so that each has the right state when its turn comes.
  for (MenuItem* item : subItems_) item->setEnabled(enabled);
}

void MenuItemToggle::cleanup() {
  // Sub-items that are not shown are not children, so a walk over the node tree would miss them.
  for (MenuItem* item : subItems_) item->cleanup();
  MenuItem::cleanup();
}

}  // namespace gx
