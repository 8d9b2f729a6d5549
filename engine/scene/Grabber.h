#pragma once
// An off-screen frame buffer with one texture as its colour target: drawing
// between beforeRender and afterRender lands in the texture. Every step binds
// back the frame buffer that was bound before it, whichever that was.
#include <GLES2/gl2.h>

#include "base/Ref.h"

namespace gx {

class Texture2D;

class Grabber : public Ref {
 public:
  Grabber();
  ~Grabber() override;

  void grab(Texture2D* texture);
  void beforeRender(Texture2D* texture);
  void afterRender(Texture2D* texture);

  GLuint getFramebuffer() const { return fbo_; }

 private:
  GLuint fbo_ = 0;
  GLint oldFBO_ = 0;
  GLfloat oldClearColor_[4] = {0, 0, 0, 0};
};

}  // namespace gx
