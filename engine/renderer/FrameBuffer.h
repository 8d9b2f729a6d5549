#pragma once
// The view's default frame buffer, cleared each frame with its own clear values,
// and the plain viewport rectangle that cameras and the GL view use.
#include <GLES2/gl2.h>

#include <cstdint>
#include <set>

#include "base/Color.h"
#include "base/Ref.h"

namespace gx {

class GLView;

namespace experimental {

class Viewport {
 public:
  Viewport() = default;
  Viewport(float left, float bottom, float width, float height) { set(left, bottom, width, height); }
  void set(float left, float bottom, float width, float height) {
    _left = left;
    _bottom = bottom;
    _width = width;
    _height = height;
  }

  float _left = 0;
  float _bottom = 0;
  float _width = 1;
  float _height = 1;
};

class FrameBuffer : public Ref {
 public:
  // The default frame buffer; made from the bound one when a view is given.
  static FrameBuffer* getOrCreateDefaultFBO(GLView* view);
  static void clearAllFBOs();

  void applyFBO();
  void restoreFBO();
  void clearFBO();

  void setClearColor(const Color4F& color) { clearColor_ = color; }
  const Color4F& getClearColor() const { return clearColor_; }
  void setClearDepth(float depth) { clearDepth_ = depth; }
  void setClearStencil(int8_t stencil) { clearStencil_ = stencil; }
  bool isDefaultFBO() const { return isDefault_; }
  GLuint getFBO() const { return fbo_; }

 protected:
  FrameBuffer();
  ~FrameBuffer() override;

 private:
  GLuint fbo_ = 0;
  GLuint previousFBO_ = 0;
  Color4F clearColor_{0, 0, 0, 1};
  float clearDepth_ = 1.0f;
  int8_t clearStencil_ = 0;
  bool isDefault_ = false;

  static FrameBuffer* defaultFBO_;
  static std::set<FrameBuffer*>& frameBuffers();
};

}  // namespace experimental
}  // namespace gx
