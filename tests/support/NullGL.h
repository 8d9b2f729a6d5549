#pragma once
// GL stand-ins for benchmarks that run the engine without drawing. Each installs
// itself for its lifetime.
#include <type_traits>

#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"

namespace gx::test {

// Every call does nothing and answers zero.
class SilentGL : public gl::Api {
 public:
  SilentGL() { gl::setApi(this); }
  ~SilentGL() override { gl::setApi(nullptr); }
  template <class R>
  static R none() {
    if constexpr (!std::is_void_v<R>) return R{};
  }
#define GX_SILENT_GL_NOOP(ret, method, glName, params, argList) \
  ret method params override { return none<ret>(); }
  GX_GL_FUNCTIONS(GX_SILENT_GL_NOOP)
#undef GX_SILENT_GL_NOOP
};

// Names handed out, compiles and links succeed, every uniform and attribute has a location.
class NullGL : public SilentGL {
 public:
  void genBuffers(GLsizei n, GLuint* buffers) override {
    for (GLsizei i = 0; i < n; ++i) buffers[i] = ++next_;
  }
  void genTextures(GLsizei n, GLuint* textures) override {
    for (GLsizei i = 0; i < n; ++i) textures[i] = ++next_;
  }
  GLuint createProgram() override { return ++next_; }
  GLuint createShader(GLenum) override { return ++next_; }
  void getShaderiv(GLuint, GLenum pname, GLint* params) override { *params = pname == GL_COMPILE_STATUS ? 1 : 0; }
  void getProgramiv(GLuint, GLenum pname, GLint* params) override { *params = pname == GL_LINK_STATUS ? 1 : 0; }
  void getIntegerv(GLenum, GLint* data) override { *data = 0; }
  GLint getUniformLocation(GLuint, const GLchar*) override { return nextLocation_++; }
  GLint getAttribLocation(GLuint, const GLchar*) override { return nextLocation_++ % 16; }

 private:
  GLuint next_ = 0;
  GLint nextLocation_ = 0;
};

}  // namespace gx::test
