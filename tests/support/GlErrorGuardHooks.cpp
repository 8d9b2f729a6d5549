// Linked into every test program (tolvik_add_test), whose link wraps the calls
// that make a GL context current: whichever code makes one current (the headless
// test context, the engine's headless or window surface), the GL error guard is
// attached to it, and an error it reports fails the running test.
#include <EGL/egl.h>
#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>

#include "support/GlErrorGuard.h"

// Under the sanitizers: the stack of the call GL refused.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace {

void failTheRunningTest(const std::string& message) {
  if (__sanitizer_print_stack_trace) __sanitizer_print_stack_trace();
  ADD_FAILURE() << message
                << " (a test that provokes GL errors on purpose holds a gx::test::ExpectedGlErrors)";
}

const bool reporterInstalled = [] {
  gx::test::GlErrorGuard::setReporter(failTheRunningTest);
  return true;
}();

}  // namespace

extern "C" {

EGLBoolean __real_eglMakeCurrent(EGLDisplay display, EGLSurface draw, EGLSurface read, EGLContext context);
int __real_SDL_GL_MakeCurrent(SDL_Window* window, SDL_GLContext context);
SDL_GLContext __real_SDL_GL_CreateContext(SDL_Window* window);

EGLBoolean __wrap_eglMakeCurrent(EGLDisplay display, EGLSurface draw, EGLSurface read, EGLContext context) {
  const EGLBoolean made = __real_eglMakeCurrent(display, draw, read, context);
  if (made && context != EGL_NO_CONTEXT) gx::test::GlErrorGuard::attachToCurrentContext();
  return made;
}

int __wrap_SDL_GL_MakeCurrent(SDL_Window* window, SDL_GLContext context) {
  const int result = __real_SDL_GL_MakeCurrent(window, context);
  if (result == 0 && context) gx::test::GlErrorGuard::attachToCurrentContext();
  return result;
}

// SDL makes the new context current itself.
SDL_GLContext __wrap_SDL_GL_CreateContext(SDL_Window* window) {
  SDL_GLContext context = __real_SDL_GL_CreateContext(window);
  if (context) gx::test::GlErrorGuard::attachToCurrentContext();
  return context;
}

}  // extern "C"
