#pragma once
// The nodes a menu hit-tests, highlights and activates: the plain item with its
// callback and script event, items with normal, selected and disabled images, and
// a toggle that cycles through sub-items.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "scene/Node.h"

namespace gx {

class SpriteFrame;

using MenuItemCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
 public:
  static MenuItem* create();
  static MenuItem* create(const MenuItemCallback& callback);

  bool initWithCallback(const MenuItemCallback& callback);
  void setCallback(const MenuItemCallback& callback) { callback_ = callback; }

  // Runs the callback, then tells the script engine; nothing while disabled.
  virtual void activate();
  virtual void selected();
  virtual void unselected();
  virtual bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  virtual bool isSelected() const { return selected_; }

  // The item's rectangle in its parent's space.
  Rect rect() const;
  std::string getDescription() const override;

  MenuItem() = default;

 protected:
  bool selected_ = false;
  bool enabled_ = false;
  MenuItemCallback callback_;
};

class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage = nullptr,
                                const MenuItemCallback& callback = nullptr);

  bool initWithNormalSprite(Node* normalImage, Node* selectedImage, Node* disabledImage,
                            const MenuItemCallback& callback);

  Node* getNormalImage() const { return normalImage_; }
  void setNormalImage(Node* image);
  Node* getSelectedImage() const { return selectedImage_; }
  void setSelectedImage(Node* image);
  Node* getDisabledImage() const { return disabledImage_; }
  void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

  MenuItemSprite() = default;

 protected:
  virtual void updateImagesVisibility();
  void replaceImage(Node*& slot, Node* image);

  Node* normalImage_ = nullptr;
  Node* selectedImage_ = nullptr;
  Node* disabledImage_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create();
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage);
  static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                               const std::string& disabledImage, const MenuItemCallback& callback = nullptr);

  bool init() override;
  // An empty name gives no image.
  bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                           const std::string& disabledImage, const MenuItemCallback& callback);

  void setNormalSpriteFrame(SpriteFrame* frame);
  void setSelectedSpriteFrame(SpriteFrame* frame);
  void setDisabledSpriteFrame(SpriteFrame* frame);

  MenuItemImage() = default;
};

class MenuItemToggle : public MenuItem {
 public:
  static MenuItemToggle* create();
  // Shows the first item.
  static MenuItemToggle* createWithCallback(const MenuItemCallback& callback, const std::vector<MenuItem*>& items);

  bool initWithItem(MenuItem* item);
  bool initWithCallback(const MenuItemCallback& callback, const std::vector<MenuItem*>& items);

  void addSubItem(MenuItem* item);
  // Replaces the sub-item list; the selected index and the shown item stay as they are.
  void setSubItems(const std::vector<MenuItem*>& items);
  // Shows sub-item `index`; an index past the sub-items is refused with a log line.
  void setSelectedIndex(unsigned int index);
  unsigned int getSelectedIndex() const { return selectedIndex_; }
  MenuItem* getSelectedItem() const;
  const std::vector<MenuItem*>& getSubItems() const { return subItems_; }

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void cleanup() override;

  MenuItemToggle() = default;
  ~MenuItemToggle() override;

 protected:

  unsigned int selectedIndex_ = UINT_MAX;
  MenuItem* selectedItem_ = nullptr;  // a child; held by subItems_
  std::vector<MenuItem*> subItems_;  // each retained
};

}  // namespace gx
