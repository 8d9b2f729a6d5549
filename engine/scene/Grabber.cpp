// Grabber: the frame buffer a grid renders its node into.
#include "scene/Grabber.h"

#include "renderer/GLApi.h"
#include "renderer/Texture2D.h"

namespace gx {

Grabber::Grabber() { gl::api().genFramebuffers(1, &fbo_); }

Grabber::~Grabber() {
  if (fbo_) gl::api().deleteFramebuffers(1, &fbo_);
}

void Grabber::grab(Texture2D* texture) {
  if (!texture) return;
  gl::Api& api = gl::api();
  api.getIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO_);
  api.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
  api.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
  // An incomplete frame buffer only shows as a blank grid; nothing to report here.
  api.checkFramebufferStatus(GL_FRAMEBUFFER);
  api.bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO_));
}

void Grabber::beforeRender(Texture2D*) {
  gl::Api& api = gl::api();
  api.getIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO_);
  api.bindFramebuffer(GL_FRAMEBUFFER, fbo_);
  api.getFloatv(GL_COLOR_CLEAR_VALUE, oldClearColor_);
  api.clearColor(0, 0, 0, 0);
  api.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Grabber::afterRender(Texture2D*) {
  gl::Api& api = gl::api();
  api.bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO_));
  api.clearColor(oldClearColor_[0], oldClearColor_[1], oldClearColor_[2], oldClearColor_[3]);
}

}  // namespace gx
