/*
 * Separates loading an image, which records its full size and rect, from showing a percent, which
 * is worked out from those records and the bar's length. Both setPercent and the texture setup end
 * in updateProgressBar, which picks the plain or nine-sliced way. A size change just sets a flag,
 * and adaptRenderers clears it after scaling and placing the image again.
 */
#pragma once
// A progress bar from 0 to 100 percent: one image cropped (plain) or shrunk
// (nine-sliced), growing from the left or from the right.
#include <string>

#include "base/Rect.h"
#include "ui/RenderResource.h"
#include "ui/Widget.h"

namespace gx {
namespace ui {

class Scale9Sprite;

class LoadingBar : public Widget {
 public:
  enum class Direction : int32_t { LEFT = 0, RIGHT = 1 };

  static LoadingBar* create();
  static LoadingBar* create(const std::string& textureName, float percentage = 0);
  static LoadingBar* create(const std::string& textureName, TextureResType texType, float percentage = 0);
  static Ref* createInstance();
  LoadingBar();

  void setDirection(Direction direction);
  Direction getDirection() const { return direction_; }
  void loadTexture(const std::string& texture, TextureResType texType = TextureResType::LOCAL);
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets);
  const Rect& getCapInsets() const { return capInsets_; }
  RenderResource getRenderFile();

  void ignoreContentAdaptWithSize(bool ignore) override;
  Node* getVirtualRenderer() override;
  Size getVirtualRendererSize() const override { return barRendererTextureSize_; }
  std::string getDescription() const override;

 protected:
  void createRenderers() override;
  void handleSizeChanged() override;
  void adaptRenderers() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;
  void setupTexture();
  void updateProgressBar();
  void barRendererScaleChangedWithSize();

  Direction direction_ = Direction::LEFT;
  float percent_ = 100.0f;
  // Width of the bar at 100 percent. While it is 0, setPercent stores the value without drawing.
  float totalLength_ = 0.0f;
  Scale9Sprite* barRenderer_ = nullptr;
  TextureResType renderBarTexType_ = TextureResType::LOCAL;
  Size barRendererTextureSize_;
  // The uncropped texture rect, which setCapInsets puts back for nine-slicing.
  Rect originalRect_;
  bool scale9Enabled_ = false;
  // The ignore-size setting that returns when nine-slicing is turned off.
  bool prevIgnoreSize_ = true;
  Rect capInsets_;
  bool barRendererAdaptDirty_ = true;
  std::string textureFile_;
};

}  // namespace ui
}  // namespace gx
