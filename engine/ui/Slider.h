/*
 * Declares a Widget that combines two Scale9Sprite images, one for the bar and one for the
 * progress, with separate ball sprites for the normal, pressed and disabled states. Each image has
 * its own file name and resource type, and the two bars also have a texture size, an original
 * rectangle and cap insets. Input arrives through the touch overrides, percentAtPosition turns a
 * point into a percent, and the outcome is reported as a SliderEvent through one stored callback.
 * The setters defined inline only store their value and redraw nothing.
 */
#pragma once
// The horizontal slider: a bar, a progress image drawn from the bar's left edge
// up to the value and a ball that follows it. The value is an integer percent
// from 0 to a maximum, set by touching or dragging along the bar.
#include <cstdint>
#include <functional>
#include <string>

#include "base/Rect.h"
#include "ui/RenderResource.h"
#include "ui/Widget.h"

namespace gx {

// This header uses the sprite classes only through pointers, so a forward declaration is enough.
// Code that calls into a Sprite must include its full definition.
class Sprite;

namespace ui {

class Scale9Sprite;

class Slider : public Widget {
 public:
  // The numbers are written out, so reordering the enumerators does not change the values that
  // callers may hold as int32_t.
  enum class SliderEvent : int32_t { PERCENT_CHANGED = 0, BALL_DOWN = 1, BALL_UP = 2, BALL_CANCEL = 3 };
  using EventType = SliderEvent;
  using Callback = std::function<void(Ref*, EventType)>;

  static Slider* create();
  static Slider* create(const std::string& barTextureName, const std::string& normalBallTextureName,
                        TextureResType resType = TextureResType::LOCAL);
  static Ref* createInstance();
  Slider();
  ~Slider() override;

  std::string getDescription() const override;
  bool init() override;

  // ---- images ----
  void loadBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
  void loadProgressBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
  // One resType covers all three names. Images from different kinds of source need the
  // single-image loaders below, as each ball image has its own type field.
  void loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                            TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTextureNormal(const std::string& normal, TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTexturePressed(const std::string& pressed, TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTextureDisabled(const std::string& disabled, TextureResType resType = TextureResType::LOCAL);
  RenderResource getBackFile() const;
  RenderResource getProgressBarFile() const;
  RenderResource getBallNormalFile() const;
  RenderResource getBallPressedFile() const;
  RenderResource getBallDisabledFile() const;

  // ---- slicing ----
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets);
  void setCapInsetsBarRenderer(const Rect& capInsets);
  void setCapInsetProgressBarRenderer(const Rect& capInsets);
  // Returns a reference to the member, so it follows later changes and is valid only while the
  // slider lives. Copy the Rect to keep it longer.
  const Rect& getCapInsetsBarRenderer() const { return capInsetsBarRenderer_; }
  const Rect& getCapInsetsProgressBarRenderer() const { return capInsetsProgressBarRenderer_; }

  // ---- value ----
  void setPercent(int percent);
  // May exceed the maximum for a while: with percent 80, setMaxPercent(50) leaves 80 here, because
  // that setter does not touch percent_.
  int getPercent() const { return percent_; }
  // Takes effect at the next setPercent.
  void setMaxPercent(int percent) { maxPercent_ = percent; }
  int getMaxPercent() const { return maxPercent_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }
  // Holds a single listener: a second call replaces the first, and passing nullptr removes it.
  void addEventListener(const Callback& callback) { sliderCallback_ = callback; }

  Sprite* getSlidBallNormalRenderer() const { return slidBallNormalRenderer_; }
  Sprite* getSlidBallPressedRenderer() const { return slidBallPressedRenderer_; }
  Sprite* getSlidBallDisabledRenderer() const { return slidBallDisabledRenderer_; }
  Node* getSlidBallRenderer() const { return slidBallRenderer_; }
  Scale9Sprite* getBarRenderer() const { return barRenderer_; }
  Scale9Sprite* getProgressBarRenderer() const { return progressBarRenderer_; }

  // ---- widget overrides ----
  bool hitTest(const Vec2& pt, const Camera* camera, Vec3* p) const override;
  using Widget::hitTest;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void ignoreContentAdaptWithSize(bool ignore) override;
  Node* getVirtualRenderer() override;
  Size getVirtualRendererSize() const override;

 protected:
  void handleSizeChanged() override;
  void createRenderers() override;
  void showNormalState() override;
  void showPressedState() override;
  void showDisabledState() override;
  void adaptRenderers() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;

  void applyBarTexture();
  void applyProgressBarTexture();
  void fitBarRenderer();
  void fitProgressBarRenderer();
  // The result is a float while setPercent takes an int, so passing 49.9 straight on would give
  // 49.
  float percentAtPosition(const Vec2& pt) const;
  void sendSliderEvent(EventType type);

  Scale9Sprite* barRenderer_ = nullptr;
  Scale9Sprite* progressBarRenderer_ = nullptr;
  Size barTextureSize_;
  Rect originalBarRect_;
  Size progressBarTextureSize_;
  Rect originalProgressBarRect_;
  Sprite* slidBallNormalRenderer_ = nullptr;
  Sprite* slidBallPressedRenderer_ = nullptr;
  Sprite* slidBallDisabledRenderer_ = nullptr;
  Node* slidBallRenderer_ = nullptr;
  // Starts at zero, and dividing by it in that state yields an infinite or NaN percent.
  float barLength_ = 0.0f;
  int percent_ = 0;
  int maxPercent_ = 100;
  bool scale9Enabled_ = false;
  bool prevIgnoreSize_ = true;
  float zoomScale_ = 0.1f;
  bool isSliderBallPressedTextureLoaded_ = false;
  bool isSliderBallDisabledTexturedLoaded_ = false;
  Rect capInsetsBarRenderer_;
  Rect capInsetsProgressBarRenderer_;
  // Empty until a listener is set. Calling an empty std::function throws, so test it first.
  Callback sliderCallback_;
  TextureResType barTexType_ = TextureResType::LOCAL;
  TextureResType progressBarTexType_ = TextureResType::LOCAL;
  TextureResType ballNTexType_ = TextureResType::LOCAL;
  TextureResType ballPTexType_ = TextureResType::LOCAL;
  TextureResType ballDTexType_ = TextureResType::LOCAL;
  bool barRendererAdaptDirty_ = true;
  bool progressBarRendererDirty_ = true;
  std::string textureFile_;
  std::string progressBarTextureFile_;
  std::string slidBallNormalTextureFile_;
  std::string slidBallPressedTextureFile_;
  std::string slidBallDisabledTextureFile_;
};

}  // namespace ui
}  // namespace gx
