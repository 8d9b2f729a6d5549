/*
 * Declares a widget whose text, colour, alignment and effects live in its label, while the font
 * name, size and kind are also stored here for the getters and for later font changes. Public
 * setters reach the label at once; the protected hooks react to size and press changes. Scale and
 * position are settled later, in adaptRenderers, when labelNeedsFitting_ is set.
 */
#pragma once
// The text widget: one label (system font or TrueType file) that follows the
// widget's size rules, can be fitted into a text area and grows while pressed.
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "platform/FontDefinition.h"
#include "ui/Widget.h"

namespace gx {

class Label;
class Sprite;
// The fixed underlying type lets this enum be passed by value without its enumerators being known;
// it has to match the full definition.
enum class LabelEffect : int32_t;

namespace ui {

class Text : public Widget {
 public:
  // SYSTEM also covers a font name that was not found as a file.
  enum class Type : int32_t { SYSTEM = 0, TTF = 1 };

  static Text* create();
  static Text* create(const std::string& text, const std::string& fontName, float fontSize);
  static Ref* createInstance();

  virtual bool init(const std::string& text, const std::string& fontName, float fontSize);
  // Declared again because the three-argument overload would otherwise hide the base init() that
  // create() calls.
  bool init() override { return Widget::init(); }

  void setString(const std::string& text);
  const std::string& getString() const;
  int getStringLength();

  void setFontName(const std::string& name);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  Type getType() const { return type_; }

  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const;
  void setTextHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getTextHorizontalAlignment() const;
  void setTextVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getTextVerticalAlignment() const;
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const;

  // Stores the choice only; the label's scale changes at the next switch between normal and
  // pressed state.
  void setTouchScaleChangeEnabled(bool enabled) { touchScaleChangeEnabled_ = enabled; }
  bool isTouchScaleChangeEnabled() const { return touchScaleChangeEnabled_; }

  void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2, -2), int blurRadius = 0);
  void enableOutline(const Color4B& color, int outlineSize = 1);
  void enableGlow(const Color4B& color);
  void disableEffect();
  void disableEffect(LabelEffect effect);
  bool isShadowEnabled() const;
  Size getShadowOffset() const;
  float getShadowBlurRadius() const;
  Color4B getShadowColor() const;
  int getOutlineSize() const;
  LabelEffect getLabelEffectType() const;
  Color4B getEffectColor() const;

  // Not const, because measuring a fixed-size widget briefly changes the label's dimensions.
  virtual Size getAutoRenderSize();
  virtual Sprite* getLetter(int index);
  Label* getLabelRenderer() const { return labelRenderer_; }

  std::string getDescription() const override;
  Node* getVirtualRenderer() override;
  Size getVirtualRendererSize() const override;

 protected:
  void handleSizeChanged() override;
  void createRenderers() override;
  void showNormalState() override;
  void showPressedState() override;
  // Leaves the label as it is, so the disabled state has no look of its own here.
  void showDisabledState() override {}
  void adaptRenderers() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

 private:
  void updateSizeFromLabel();
  void fitLabel();

  bool touchScaleChangeEnabled_ = false;
  // The scales found by fitLabel. The normal state returns to them and the pressed state adds to
  // them, so they must not take in the pressed offset.
  float normalScaleX_ = 1.0f;
  float normalScaleY_ = 1.0f;
  std::string fontName_ = "Thonburi";
  float fontSize_ = 10.0f;
  float pressedScaleOffset_ = 0.5f;
  // A plain pointer, null until createRenderers has run.
  Label* labelRenderer_ = nullptr;
  // Starts true so that the first adaptRenderers fits the label without a preceding change.
  bool labelNeedsFitting_ = true;
  // Has to change together with the label's font, since setFontSize picks the label call by it.
  Type type_ = Type::SYSTEM;
};

}  // namespace ui
}  // namespace gx
