/*
 * Opens an EGL context without a window and gives it something to draw into. A pbuffer is
 * preferred; when no pbuffer config or surface is to be had, the context is made current without a
 * surface and a frame buffer object takes its place. The outcome is kept as an error string, and
 * an empty one means success, which is what ok() tests. Callers should check ok() before drawing
 * or reading pixels.
 */
#include "support/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

namespace gx::test {

struct HeadlessGL::Impl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  // Without a pbuffer the colour target is our own frame buffer object.
  GLuint fbo = 0, color = 0, depthStencil = 0;
  int width = 0, height = 0;
  std::string error;

  // Returns false so that a failing step can record its reason and leave open() in one statement.
  bool fail(const char* what) {
    error = what;
    return false;
  }

  bool open(int w, int h) {
    width = w;
    height = h;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay)
      display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Reached when the extension function is missing and also when it yields no display.
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY) return fail("no EGL display");
    if (!eglInitialize(display, nullptr, nullptr)) return fail("eglInitialize failed");
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("eglBindAPI failed");

    const EGLint pbufferConfig[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                    EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24,
                                    EGL_STENCIL_SIZE, 8, EGL_NONE};
    const EGLint anyConfig[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, so the count is checked as well.
    bool pbuffer = eglChooseConfig(display, pbufferConfig, &config, 1, &count) && count > 0;
    if (!pbuffer && !(eglChooseConfig(display, anyConfig, &config, 1, &count) && count > 0))
      return fail("no GLES2 config");

    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) return fail("eglCreateContext failed");

    if (pbuffer) {
      const EGLint surfaceAttribs[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
      // A failure here is not fatal: surface stays EGL_NO_SURFACE and the frame buffer path below
      // takes over.
      surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
    }
    // With no surface this relies on the driver accepting a surfaceless context; one that refuses
    // ends in the error.
    if (!eglMakeCurrent(display, surface, surface, context)) return fail("eglMakeCurrent failed");
    if (surface == EGL_NO_SURFACE) return makeFramebuffer();
    glViewport(0, 0, w, h);
    return true;
  }

  bool makeFramebuffer() {
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // A texture keeps 8 bits a channel, which GLES2 renderbuffers do not promise.
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has just level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      return fail("frame buffer incomplete");
    glViewport(0, 0, width, height);
    return true;
  }

  // Copes with a half-finished open(): each handle is tested before it is released. Clearing
  // display at the end turns a second call into a no-op.
  void close() {
    if (display == EGL_NO_DISPLAY) return;
    if (context != EGL_NO_CONTEXT) {
      // GL deletes act on the current context, and a test may have made another one current since.
      eglMakeCurrent(display, surface, surface, context);
      if (fbo) glDeleteFramebuffers(1, &fbo);
      if (color) glDeleteTextures(1, &color);
      if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
    }
    // Unbinding comes first because EGL postpones the destruction of a context or surface that is
    // still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    // The display stays initialised: EGL displays live for the process, and
    // terminating one unloads the driver, which hides its allocations from the
    // leak checker's suppressions.
    display = EGL_NO_DISPLAY;
  }
};

HeadlessGL::HeadlessGL(int width, int height) : impl_(new Impl) {
  // Keeps ok() from reporting success if open() ever fails without giving a reason.
  if (!impl_->open(width, height) && impl_->error.empty()) impl_->error = "unknown failure";
}

HeadlessGL::~HeadlessGL() { impl_->close(); }

bool HeadlessGL::ok() const { return impl_->error.empty(); }
const std::string& HeadlessGL::error() const { return impl_->error; }
int HeadlessGL::width() const { return impl_->width; }
int HeadlessGL::height() const { return impl_->height; }

void HeadlessGL::makeCurrent() {
  eglMakeCurrent(impl_->display, impl_->surface, impl_->surface, impl_->context);
  // The binding belongs to the context, so a test that bound another frame buffer gets the
  // offscreen target back here.
  if (impl_->fbo) glBindFramebuffer(GL_FRAMEBUFFER, impl_->fbo);
}

Rgba HeadlessGL::pixel(int x, int y) {
  glFinish();
  uint8_t p[4] = {0, 0, 0, 0};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2], p[3]};
}

std::unique_ptr<uint8_t[]> HeadlessGL::readAll() {
  glFinish();
  // The cast widens the product before it is multiplied, so a large target does not overflow int.
  // A 64 x 64 target takes 16384 bytes.
  std::unique_ptr<uint8_t[]> out(new uint8_t[size_t(impl_->width) * impl_->height * 4]);
  // Rows of 4-byte pixels already meet GL's default pack alignment of 4, so no padding appears: a
  // width of 3 gives 12-byte rows.
  glReadPixels(0, 0, impl_->width, impl_->height, GL_RGBA, GL_UNSIGNED_BYTE, out.get());
  return out;
}

}  // namespace gx::test
