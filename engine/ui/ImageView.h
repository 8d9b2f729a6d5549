/*
 * Wraps a single Scale9Sprite as a widget. Loading an image records its natural size, changes of
 * image, size or slicing mark the renderer as out of date, and adaptRenderers stretches and
 * centres it in the content box. Slicing makes the widget's size decide and remembers the earlier
 * ignore-size setting for later.
 */
#pragma once
// A widget showing one image from a file or a sprite frame, optionally nine-sliced.
#include <string>

#include "base/Rect.h"
#include "renderer/TextureProtocol.h"
#include "ui/RenderResource.h"
#include "ui/Widget.h"

namespace gx {
namespace ui {

class Scale9Sprite;

class ImageView : public Widget, public BlendProtocol {
 public:
  static ImageView* create();
  static ImageView* create(const std::string& imageFileName, TextureResType texType = TextureResType::LOCAL);
  static Ref* createInstance();
  ImageView();

  bool init() override;
  virtual bool init(const std::string& imageFileName, TextureResType texType = TextureResType::LOCAL);
  void loadTexture(const std::string& fileName, TextureResType texType = TextureResType::LOCAL);
  void setTextureRect(const Rect& rect);
  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets);
  const Rect& getCapInsets() const { return capInsets_; }
  RenderResource getRenderFile();

  void setBlendFunc(const BlendFunc& blendFunc) override;
  const BlendFunc& getBlendFunc() const override;
  void setGLProgram(GLProgram* program) override;
  void setGLProgramState(GLProgramState* state) override;
  void ignoreContentAdaptWithSize(bool ignore) override;
  Node* getVirtualRenderer() override;
  Size getVirtualRendererSize() const override { return imageTextureSize_; }
  std::string getDescription() const override;

 protected:
  void createRenderers() override;
  void handleSizeChanged() override;
  void adaptRenderers() override;
  Widget* newCloneInstance() override;
  void copyOwnProperties(Widget* model) override;
  void setupTexture();

  bool scale9Enabled_ = false;
  // The ignore-size setting that returns when slicing is turned off.
  bool prevIgnoreSize_ = true;
  // Kept after limiting to the image size, even while slicing is off.
  Rect capInsets_;
  Scale9Sprite* imageRenderer_ = nullptr;
  TextureResType imageTexType_ = TextureResType::LOCAL;
  // The loaded image's natural size, which may differ from the widget's content size.
  Size imageTextureSize_;
  // Starts true so that the first adaptRenderers call fits the renderer.
  bool imageRendererAdaptDirty_ = true;
  std::string textureFile_;
};

}  // namespace ui
}  // namespace gx
