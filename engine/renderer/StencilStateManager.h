#pragma once
// Gives each nested clipping node one bit of the stencil buffer. The clipping
// node runs the three steps as custom commands around its stencil and content.
#include <GLES2/gl2.h>

namespace gx {

class StencilStateManager {
 public:
  StencilStateManager() = default;

  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  // Before the stencil is drawn: take the next layer's bit and clear (or, inverted, set) it.
  void onBeforeVisit();
  // Between stencil and content: draw only where this layer and all enclosing ones are set.
  void onAfterDrawStencil();
  // After the content: restore the saved stencil state and give the layer back.
  void onAfterVisit();
  void drawFullScreenQuadClearStencil();

  // The innermost active layer, -1 when no clipping is active.
  static int getCurrentLayer() { return layer_; }
  // Layers beyond the stencil bits clip nothing themselves (their content is
  // still clipped by the enclosing layers).
  static int maxLayers();

 private:
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;

  GLboolean currentStencilEnabled_ = GL_FALSE;
  GLuint currentStencilWriteMask_ = ~0u;
  GLenum currentStencilFunc_ = GL_ALWAYS;
  GLint currentStencilRef_ = 0;
  GLuint currentStencilValueMask_ = ~0u;
  GLenum currentStencilFail_ = GL_KEEP;
  GLenum currentStencilPassDepthFail_ = GL_KEEP;
  GLenum currentStencilPassDepthPass_ = GL_KEEP;
  GLboolean currentDepthWriteMask_ = GL_TRUE;
  GLint mask_layer_le_ = 0;
  bool overflowed_ = false;
  GLboolean currentColorMask_[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};

  static int layer_;
};

}  // namespace gx
