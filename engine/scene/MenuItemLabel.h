#pragma once
// Menu items that show text: a label that zooms while pressed, and its
// character-map and system-font forms.
#include <string>

#include "base/Color.h"
#include "scene/MenuItem.h"

namespace gx {

class Label;
class LabelAtlas;

class MenuItemLabel : public MenuItem {
 public:
  // The tag of the zoom a press runs on the item.
  static constexpr int kZoomActionTag = static_cast<int>(0xc0c05002);

  static MenuItemLabel* create(Node* label);
  static MenuItemLabel* create(Node* label, const MenuItemCallback& callback);
  bool initWithLabel(Node* label, const MenuItemCallback& callback);

  void setLabel(Node* label);
  Node* getLabel() const { return label_; }
  void setString(const std::string& text);
  std::string getString() const;
  const Color3B& getDisabledColor() const { return disabledColor_; }
  void setDisabledColor(const Color3B& color) { disabledColor_ = color; }

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

  // Scripts make these with "new"; init has not run.
  MenuItemLabel() = default;

 protected:

  Color3B colorBackup_{255, 255, 255};
  float baseScale_ = 1;
  Color3B disabledColor_{126, 126, 126};
  Node* label_ = nullptr;
};

class MenuItemAtlasFont : public MenuItemLabel {
 public:
  static MenuItemAtlasFont* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                   int itemHeight, char startCharMap, const MenuItemCallback& callback = nullptr);
  bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      char startCharMap, const MenuItemCallback& callback);

  // Scripts make these with "new"; init has not run.
  MenuItemAtlasFont() = default;

 protected:
};

class MenuItemFont : public MenuItemLabel {
 public:
  static MenuItemFont* create(const std::string& text = "", const MenuItemCallback& callback = nullptr);
  bool initWithString(const std::string& text, const MenuItemCallback& callback);

  // The defaults of items created afterwards.
  static void setFontSize(int size);
  static int getFontSize();
  static void setFontName(const std::string& name);
  static const std::string& getFontName();

  void setFontSizeObj(int size);
  int getFontSizeObj() const { return fontSize_; }
  void setFontNameObj(const std::string& name);
  const std::string& getFontNameObj() const { return fontName_; }

  // Scripts make these with "new"; init has not run.
  MenuItemFont() = default;

 protected:

  int fontSize_ = 0;
  std::string fontName_;
};

}  // namespace gx
