#pragma once
// A tab control's header: a check button with a title label, selected by a tap
// and reporting the selection to the control that owns it.
#include <cstdint>
#include <functional>
#include <string>

#include "base/Color.h"
#include "ui/AbstractCheckButton.h"

namespace gx {

class Label;

namespace ui {

class TabControl;

class TabHeader : public AbstractCheckButton {
 public:
  enum class EventType : int32_t { SELECTED = 0, UNSELECTED = 1 };
  enum class FontType : int32_t { SYSTEM = 0, TTF = 1, BMFONT = 2 };

  static TabHeader* create();
  static TabHeader* create(const std::string& titleStr, const std::string& backGround, const std::string& cross,
                           TextureResType texType = TextureResType::LOCAL);
  static TabHeader* create(const std::string& titleStr, const std::string& backGround,
                           const std::string& backGroundSelected, const std::string& cross,
                           const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                           TextureResType texType = TextureResType::LOCAL);
  ~TabHeader() override;

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleColor(const Color4B& color);
  Color4B getTitleColor() const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const { return tabLabelFontSize_; }
  void setTitleFontName(const std::string& fontName);
  std::string getTitleFontName() const;
  Label* getTitleRenderer() const { return tabLabelRender_; }
  FontType getFontType() const { return fontType_; }
  // The position of this header in its tab control, -1 without one.
  int getIndexInTabControl() const;

 protected:
  friend class TabControl;
  using TabSelectedEvent = std::function<void(int tabIndex, EventType)>;

  TabHeader();
  void createRenderers() override;
  void handleSizeChanged() override;
  void finishTouch() override;
  void dispatchSelectionChange(bool selected) override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

  // Refits the five images at once instead of at the next visit.
  void refitRenderers();
  void resetToCustomSize();
  void centreTitle();

  Label* tabLabelRender_ = nullptr;
  float tabLabelFontSize_ = 12.0f;
  TabControl* tabView_ = nullptr;  // not retained: the control clears it when it lets go
  TabSelectedEvent tabSelectedEvent_;
  FontType fontType_ = FontType::SYSTEM;
};

}  // namespace ui
}  // namespace gx
