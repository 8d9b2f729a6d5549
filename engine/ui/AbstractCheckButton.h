/*
 * Holds what a toggling button needs, whatever its subclass does with the toggle. For each of the
 * five sprites it keeps a pointer, a file name, a source type and a flag saying that the sprite
 * must be fitted again. The load methods take the images, the three show hooks and
 * adaptRenderers() override the steps by which Widget drives its look, and setSelected() changes
 * the selection. Reporting a change is left to the pure virtual dispatchSelectionChange(), so a
 * subclass has to supply it before an object can exist.
 */
#pragma once
// The base of the check box and the radio button: five stacked sprites
// (background, background pressed, cross, background disabled, cross disabled),
// a selected flag that shows the cross, a press zoom and a grey disabled look.
#include <string>

#include "ui/RenderResource.h"
#include "ui/Widget.h"

namespace gx {

// Forward declarations are enough for the pointers below; code that calls into a returned sprite
// must include the sprite's own header.
class Sprite;
class SpriteFrame;

namespace ui {

class AbstractCheckButton : public Widget {
 public:
  ~AbstractCheckButton() override;

  bool init() override;
  // Shares its name with the init() above, so a subclass that declares just one of the two hides
  // the other from callers using the subclass type.
  virtual bool init(const std::string& backGround, const std::string& backGroundSelected,
                    const std::string& cross, const std::string& backGroundDisabled,
                    const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);

  void loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                    const std::string& cross, const std::string& backGroundDisabled,
                    const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
  void loadTextureBackGround(const std::string& backGround, TextureResType texType = TextureResType::LOCAL);
  // Takes a ready frame, so unlike the string overload it receives neither a name nor a source
  // type.
  void loadTextureBackGround(SpriteFrame* frame);
  void loadTextureBackGroundSelected(const std::string& backGroundSelected,
                                     TextureResType texType = TextureResType::LOCAL);
  void loadTextureFrontCross(const std::string& cross, TextureResType texType = TextureResType::LOCAL);
  void loadTextureBackGroundDisabled(const std::string& backGroundDisabled,
                                     TextureResType texType = TextureResType::LOCAL);
  void loadTextureFrontCrossDisabled(const std::string& frontCrossDisabled,
                                     TextureResType texType = TextureResType::LOCAL);

  // Shows or hides the cross (the disabled cross while disabled); sends nothing.
  virtual void setSelected(bool selected);
  bool isSelected() const { return isSelected_; }
  // Stores the number as given, with no clamping and no effect on a zoom already running.
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  // These five getters hand out the stored pointers unchecked; they give null as long as no sprite
  // has been assigned.
  Sprite* getRendererBackground() const { return backGroundBoxRenderer_; }
  Sprite* getRendererBackgroundSelected() const { return backGroundSelectedBoxRenderer_; }
  Sprite* getRendererFrontCross() const { return frontCrossRenderer_; }
  Sprite* getRendererBackgroundDisabled() const { return backGroundBoxDisabledRenderer_; }
  Sprite* getRendererFrontCrossDisabled() const { return frontCrossDisabledRenderer_; }

  RenderResource getBackNormalFile() const;
  RenderResource getBackPressedFile() const;
  RenderResource getBackDisabledFile() const;
  RenderResource getCrossNormalFile() const;
  RenderResource getCrossDisabledFile() const;

  Node* getVirtualRenderer() override;
  Size getVirtualRendererSize() const override;

 protected:
  AbstractCheckButton();

  void createRenderers() override;
  void showNormalState() override;
  void showPressedState() override;
  void showDisabledState() override;
  void handleSizeChanged() override;
  void adaptRenderers() override;
  void copyOwnProperties(Widget* model) override;
  // Tells the subclass's listeners that the selection changed.
  virtual void dispatchSelectionChange(bool selected) = 0;

  void fitRenderer(Sprite* renderer, bool background);

  Sprite* backGroundBoxRenderer_ = nullptr;
  Sprite* backGroundSelectedBoxRenderer_ = nullptr;
  Sprite* frontCrossRenderer_ = nullptr;
  Sprite* backGroundBoxDisabledRenderer_ = nullptr;
  Sprite* frontCrossDisabledRenderer_ = nullptr;
  // A new object starts with the flag set, not cleared, unless construction or init changes it.
  bool isSelected_ = true;
  // Loaded flags exist for the pressed and the two disabled images; the plain background and the
  // plain cross have none.
  bool isBackgroundSelectedTextureLoaded_ = false;
  bool isBackgroundDisabledTextureLoaded_ = false;
  bool isFrontCrossDisabledTextureLoaded_ = false;
  TextureResType backGroundTexType_ = TextureResType::LOCAL;
  TextureResType backGroundSelectedTexType_ = TextureResType::LOCAL;
  TextureResType frontCrossTexType_ = TextureResType::LOCAL;
  TextureResType backGroundDisabledTexType_ = TextureResType::LOCAL;
  TextureResType frontCrossDisabledTexType_ = TextureResType::LOCAL;
  float zoomScale_ = 0.1f;
  float backgroundTextureScaleX_ = 1.0f;
  float backgroundTextureScaleY_ = 1.0f;
  // The fit flags start true, so the first fitting pass finds work for all five sprites.
  bool backGroundBoxRendererAdaptDirty_ = true;
  bool backGroundSelectedBoxRendererAdaptDirty_ = true;
  bool frontCrossRendererAdaptDirty_ = true;
  bool backGroundBoxDisabledRendererAdaptDirty_ = true;
  bool frontCrossDisabledRendererAdaptDirty_ = true;
  std::string backGroundFileName_;
  std::string backGroundSelectedFileName_;
  std::string frontCrossFileName_;
  std::string backGroundDisabledFileName_;
  std::string frontCrossDisabledFileName_;
};

}  // namespace ui
}  // namespace gx
