/*
 * Keeps one nine-slice renderer for each visual state and, beside it, that state's file name,
 * texture type, cap insets, texture size and loaded and dirty flags, so a state can be loaded,
 * sliced and reset on its own. Overrides of Widget's hooks show a state and fit the renderers to
 * the button. The setters for title text, colour, font and alignment make a label when they need
 * one, while the getters also answer without it. Text and font changes go on to refresh the
 * content size. Font size, kind and name are kept here too, because the label can be replaced or
 * removed.
 */
#pragma once
// The push button: normal, pressed and disabled images drawn by nine-slice
// sprites (plain or sliced), an optional centred title and a zoom while held.
#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Rect.h"
#include "ui/RenderResource.h"
#include "ui/Widget.h"

namespace gx {

class Label;
// Declared with the underlying type so alignments can be passed by value without including the
// label's header; the full definitions must use int32_t as well.
enum class TextHAlignment : int32_t;
enum class TextVAlignment : int32_t;

namespace ui {

class Scale9Sprite;

class Button : public Widget {
 public:
  // Tells which of the label's font interfaces is in use. The size setter depends on it: TTF
  // rewrites the label's font configuration, SYSTEM sets a size, and BMFONT passes no size on.
  enum class FontKind : int32_t { SYSTEM = 0, TTF = 1, BMFONT = 2 };

  static Button* create();
  static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                        const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);
  static Ref* createInstance();
  Button();
  ~Button() override;

  std::string getDescription() const override;
  bool init() override;
  // A default argument comes from the static type of the call, so an override has to repeat LOCAL
  // to offer the same default.
  virtual bool init(const std::string& normalImage, const std::string& selectedImage,
                    const std::string& disableImage, TextureResType texType = TextureResType::LOCAL);

  // ---- images ----
  void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                    TextureResType texType = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& selected, TextureResType texType = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& disabled, TextureResType texType = TextureResType::LOCAL);
  void resetNormalRender();
  void resetPressedRender();
  void resetDisabledRender();
  RenderResource getNormalFile() const;
  RenderResource getPressedFile() const;
  RenderResource getDisabledFile() const;
  virtual Size getNormalTextureSize() const { return normalTextureSize_; }
  Scale9Sprite* getRendererNormal() const { return buttonNormalRenderer_; }
  Scale9Sprite* getRendererClicked() const { return buttonClickedRenderer_; }
  Scale9Sprite* getRendererDisabled() const { return buttonDisabledRenderer_; }

  // ---- slicing ----
  virtual void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets);
  void setCapInsetsNormalRenderer(const Rect& capInsets);
  void setCapInsetsPressedRenderer(const Rect& capInsets);
  void setCapInsetsDisabledRenderer(const Rect& capInsets);
  // These three getters return references into the button, so a caller that may outlive it must
  // take a copy.
  const Rect& getCapInsetsNormalRenderer() const { return capInsetsNormal_; }
  const Rect& getCapInsetsPressedRenderer() const { return capInsetsPressed_; }
  const Rect& getCapInsetsDisabledRenderer() const { return capInsetsDisabled_; }

  // ---- press zoom ----
  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  // ---- title ----
  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  void setTitleFontSize(float size);
  // The size is stored as a whole number: after setTitleFontSize(18.9f) this returns 18.
  float getTitleFontSize() const { return static_cast<float>(fontSize_); }
  void setTitleFontName(const std::string& fontName);
  std::string getTitleFontName() const;
  FontKind getTitleFontKind() const { return fontKind_; }
  void setTitleAlignment(TextHAlignment hAlignment);
  void setTitleAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
  // Replaces the title; null removes it. The button holds the title through its
  // protected children only.
  void setTitleLabel(Label* label);
  // Null while there is no title. Fetch it again after setTitleLabel, which may free the label it
  // replaces.
  Label* getTitleLabel() const { return titleRenderer_; }
  Label* getTitleRenderer() const { return titleRenderer_; }

  // ---- widget overrides ----
  void ignoreContentAdaptWithSize(bool ignore) override;
  Node* getVirtualRenderer() override;
  Size getVirtualRendererSize() const override;
  virtual Size getNormalAndTitleSize() const;

 protected:
  void handleSizeChanged() override;
  void createRenderers() override;
  void showNormalState() override;
  void showPressedState() override;
  void showDisabledState() override;
  void adaptRenderers() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

  void applyNormalTexture(bool loaded);
  void applyPressedTexture(bool loaded);
  void applyDisabledTexture(bool loaded);
  // Run first by the setters that go on to use titleRenderer_; it does nothing when a label is
  // already there.
  void ensureTitleLabel();
  void refreshContentSize();
  void centreTitle();

  Scale9Sprite* buttonNormalRenderer_ = nullptr;
  Scale9Sprite* buttonClickedRenderer_ = nullptr;
  Scale9Sprite* buttonDisabledRenderer_ = nullptr;
  // Not an owning pointer: the protected children hold the label, so removing it there and
  // changing this pointer must go together.
  Label* titleRenderer_ = nullptr;
  float zoomScale_ = 0.1f;
  bool prevIgnoreSize_ = true;
  bool scale9Enabled_ = false;
  bool pressedActionEnabled_ = false;
  Rect capInsetsNormal_;
  Rect capInsetsPressed_;
  Rect capInsetsDisabled_;
  Size normalTextureSize_;
  Size pressedTextureSize_;
  Size disabledTextureSize_;
  bool normalTextureLoaded_ = false;
  bool pressedTextureLoaded_ = false;
  bool disabledTextureLoaded_ = false;
  bool normalTextureAdaptDirty_ = true;
  bool pressedTextureAdaptDirty_ = true;
  bool disabledTextureAdaptDirty_ = true;
  std::string normalFileName_;
  std::string clickedFileName_;
  std::string disabledFileName_;
  TextureResType normalTexType_ = TextureResType::LOCAL;
  TextureResType pressedTexType_ = TextureResType::LOCAL;
  TextureResType disabledTexType_ = TextureResType::LOCAL;
  int fontSize_ = 10;
  // Set by setTitleFontName according to the branch it takes, and read there once more to learn
  // the previous kind.
  FontKind fontKind_ = FontKind::SYSTEM;
  // The answer of getTitleFontName only while there is no label; otherwise the label itself is
  // asked.
  std::string fontName_;
};

}  // namespace ui
}  // namespace gx
