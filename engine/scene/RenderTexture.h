#pragma once
// A node that owns an off-screen colour texture (with an optional depth or
// depth-and-stencil buffer) on its own framebuffer, and a sprite that shows it.
// Between begin and end what is visited renders into the texture; the GL work is
// queued as render commands, so it happens in render order.
#include <GLES2/gl2.h>

#include <functional>
#include <list>
#include <string>

#include "base/Color.h"
#include "base/Mat4.h"
#include "base/Rect.h"
#include "renderer/CustomCommand.h"
#include "renderer/GroupCommand.h"
#include "renderer/Image.h"
#include "renderer/PixelFormat.h"
#include "scene/Node.h"

namespace gx {

class Sprite;
class Texture2D;

class RenderTexture : public Node {
 public:
  using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;

  static RenderTexture* create(int w, int h);
  static RenderTexture* create(int w, int h, PixelFormat format);
  static RenderTexture* create(int w, int h, PixelFormat format, GLuint depthStencilFormat);

  bool initWithWidthAndHeight(int w, int h, PixelFormat format);
  bool initWithWidthAndHeight(int w, int h, PixelFormat format, GLuint depthStencilFormat);

  virtual void begin();
  virtual void beginWithClear(float r, float g, float b, float a);
  virtual void beginWithClear(float r, float g, float b, float a, float depthValue);
  virtual void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);
  virtual void end();
  void clear(float r, float g, float b, float a);
  virtual void clearDepth(float depthValue);
  // Immediate: clears the stencil of the framebuffer bound now.
  virtual void clearStencil(int stencilValue);
  virtual void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue,
                              GLbitfield flags);

  // The pixels as they are now (before this frame renders), rows top first when
  // flipped; the caller releases it. Null without a texture.
  Image* newImage(bool flipImage = true);
  // Writes the texture to a file in the writable folder once this frame renders:
  // PNG when the name holds ".png", JPEG otherwise. A name that is absolute or
  // climbs out of the folder is refused (false, nothing queued). Each call
  // queues its own save, with its own file and callback.
  bool saveToFile(const std::string& fileName, bool isRGBA = true, const SaveCallback& callback = nullptr);
  bool saveToFile(const std::string& fileName, Image::Format format, bool isRGBA = true,
                  const SaveCallback& callback = nullptr);

  void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
  void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  void setKeepMatrix(bool keepMatrix) { keepMatrix_ = keepMatrix; }
  void setVirtualViewport(const Vec2& rtBegin, const Rect& fullRect, const Rect& fullViewport);
  Sprite* getSprite() const { return sprite_; }
  void setSprite(Sprite* sprite);
  bool isAutoDraw() const { return autoDraw_; }
  void setAutoDraw(bool autoDraw) { autoDraw_ = autoDraw; }
  GLbitfield getClearFlags() const { return clearFlags_; }
  void setClearFlags(GLbitfield flags) { clearFlags_ = flags; }
  const Color4F& getClearColor() const { return clearColor_; }
  void setClearColor(const Color4F& color) { clearColor_ = color; }
  float getClearDepth() const { return clearDepth_; }
  void setClearDepth(float depth) { clearDepth_ = depth; }
  int getClearStencil() const { return clearStencil_; }
  void setClearStencil(int stencil) { clearStencil_ = stencil; }

  RenderTexture() = default;
  ~RenderTexture() override;

 protected:
  void onBegin();
  void onEnd();
  void onClear();
  void onClearDepth();
  void onSaveToFile(const std::string& path, bool isRGBA, const SaveCallback& callback);
  // The projection that fits the window's projection onto the texture.
  void applyTextureProjection();
  // With the "GL_QCOM" extension: clear through the copy texture first.
  void clearThroughCopy();

  bool keepMatrix_ = false;
  Rect rtTextureRect_;
  Rect fullRect_;
  Rect fullviewPort_;
  GLuint fbo_ = 0;
  GLuint depthRenderBuffer_ = 0;
  GLint oldFBO_ = 0;
  Texture2D* texture_ = nullptr;      // held by the sprite
  Texture2D* textureCopy_ = nullptr;  // retained
  PixelFormat pixelFormat_ = PixelFormat::RGBA8888;
  GLbitfield clearFlags_ = 0;
  Color4F clearColor_;
  float clearDepth_ = 0;
  int clearStencil_ = 0;
  bool autoDraw_ = false;
  Sprite* sprite_ = nullptr;  // retained
  GroupCommand groupCommand_;
  CustomCommand beginWithClearCommand_;
  CustomCommand clearDepthCommand_;
  CustomCommand clearCommand_;
  CustomCommand beginCommand_;
  CustomCommand endCommand_;
  // Saves queued and not yet pruned: a list, so a queued command never moves.
  struct QueuedSave {
    CustomCommand command;
    bool done = false;
  };
  std::list<QueuedSave> saves_;
  Mat4 oldTransMatrix_, oldProjMatrix_;
  Mat4 transformMatrix_, projectionMatrix_;
};

}  // namespace gx
