/*
 * Logs GL calls in two layers. The base class generates an override for each entry of
 * GX_GL_FUNCTIONS that appends to `calls` and returns a zero value; the derived class calls that
 * override first and then supplies the answer that a caller needs to carry on. Its constructor
 * makes it the current API and its destructor sets that back to null, so it must outlive the code
 * that draws through it.
 */
#pragma once
// A recording stand-in for OpenGL ES 2: every call through gx::gl::api() is
// logged with its scalar arguments, and the few calls that hand out names or
// report status answer like a healthy driver. Installed for its lifetime.
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "renderer/GLApi.h"

namespace gx::test {

struct GLCall {
  std::string name;          // GL function name, e.g. "glBindTexture"
  std::vector<double> args;  // scalars as numbers, pointers as addresses
};

class RecordingGLBase : public gl::Api {
 public:
  std::vector<GLCall> calls;

  void clear() { calls.clear(); }
  size_t count(const std::string& name) const {
    size_t n = 0;
    for (const GLCall& c : calls) n += c.name == name;
    return n;
  }
  // Every call with this name, in order.
  std::vector<GLCall> callsTo(const std::string& name) const {
    std::vector<GLCall> out;
    for (const GLCall& c : calls)
      if (c.name == name) out.push_back(c);
    return out;
  }

 protected:
  // Pointers need their own branch because they do not convert to double directly. They are logged
  // for comparison only; a double holds integers exactly up to 2^53.
  template <class T>
  static double arg(T v) {
    if constexpr (std::is_pointer_v<T>)
      return static_cast<double>(reinterpret_cast<uintptr_t>(v));
    else
      return static_cast<double>(v);
  }
  template <class... T>
  static std::vector<double> args(T... v) {
    return {arg(v)...};
  }
  // Lets one macro body serve void and non-void functions: for void the return statement drops
  // out, otherwise the result is a zero value.
  template <class R>
  static R none() {
    if constexpr (!std::is_void_v<R>) return R{};
  }

 public:
// The argList parameter carries its own parentheses, so with (target, texture) the text `args
// argList` becomes the call args(target, texture).
#define GX_GL_RECORD(ret, method, glName, params, argList) \
  ret method params override {                           \
    calls.push_back({#glName, args argList});            \
    return none<ret>();                                  \
  }
  GX_GL_FUNCTIONS(GX_GL_RECORD)
#undef GX_GL_RECORD
};

class RecordingGL : public RecordingGLBase {
 public:
  // Locations getUniformLocation answers by name; others are -1.
  std::map<std::string, GLint> uniformLocations;

  RecordingGL() { gl::setApi(this); }
  ~RecordingGL() override { gl::setApi(nullptr); }

  // All kinds of object draw from one counter, so no two share a name and 0, GL's "no object", is
  // not handed out first. After createProgram() returns 1, generating two textures gives 2 and 3.
  // clear() empties the log but does not restart the count.
  GLuint createProgram() override {
    RecordingGLBase::createProgram();
    return ++nextName_;
  }
  GLuint createShader(GLenum type) override {
    RecordingGLBase::createShader(type);
    return ++nextName_;
  }
  void genTextures(GLsizei n, GLuint* textures) override {
    RecordingGLBase::genTextures(n, textures);
    for (GLsizei i = 0; i < n; ++i) textures[i] = ++nextName_;
  }
  void genBuffers(GLsizei n, GLuint* buffers) override {
    RecordingGLBase::genBuffers(n, buffers);
    for (GLsizei i = 0; i < n; ++i) buffers[i] = ++nextName_;
  }
  void genVertexArrays(GLsizei n, GLuint* arrays) override {
    RecordingGLBase::genVertexArrays(n, arrays);
    for (GLsizei i = 0; i < n; ++i) arrays[i] = ++nextName_;
  }
  // Only the compile status reads as 1. Other queries, such as the info log length, read as 0, so
  // there is no log to fetch.
  void getShaderiv(GLuint shader, GLenum pname, GLint* params) override {
    RecordingGLBase::getShaderiv(shader, pname, params);
    *params = pname == GL_COMPILE_STATUS ? 1 : 0;
  }
  void getProgramiv(GLuint program, GLenum pname, GLint* params) override {
    RecordingGLBase::getProgramiv(program, pname, params);
    *params = pname == GL_LINK_STATUS ? 1 : 0;
  }
  void getIntegerv(GLenum pname, GLint* data) override {
    RecordingGLBase::getIntegerv(pname, data);
    *data = 0;
  }
  GLint getUniformLocation(GLuint program, const GLchar* name) override {
    RecordingGLBase::getUniformLocation(program, name);
    auto it = uniformLocations.find(name);
    return it == uniformLocations.end() ? -1 : it->second;
  }
  // The value GL itself gives for a name that is not an active attribute.
  GLint getAttribLocation(GLuint program, const GLchar* name) override {
    RecordingGLBase::getAttribLocation(program, name);
    return -1;
  }
  GLenum checkFramebufferStatus(GLenum target) override {
    RecordingGLBase::checkFramebufferStatus(target);
    return GL_FRAMEBUFFER_COMPLETE;
  }

 private:
  GLuint nextName_ = 0;
};

}  // namespace gx::test
