// The headless flavour of the native view: an OpenGL ES 2 context on EGL's
// surfaceless platform (Mesa), drawing into a frame buffer object with a colour
// and a depth-stencil render buffer.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>

#include "base/Log.h"
#include "platform/host/NativeGLView.h"

namespace gx {

namespace {

// Accepts whole names only: a search for "GL_OES_rgb8" must not succeed on "GL_OES_rgb8_rgba8".
// Needs a current context; without one there is no extension string and the answer is false.
bool hasExtension(const char* name) {
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!all) return false;
  const size_t length = std::strlen(name);
  for (const char* p = std::strstr(all, name); p; p = std::strstr(p + 1, name)) {
    if ((p == all || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
  }
  return false;
}

// Owns the context, the frame buffer and the last frame's fence. Handles start at their "none"
// values, so an object whose open failed halfway can still be destroyed.
class HeadlessSurface : public NativeGLView::Surface {
 public:
  // GL deletes act on the current context, so ours is made current first, then released, since a
  // context that is still current outlives eglDestroyContext. A stored fence implies that
  // destroySync_ was loaded.
  ~HeadlessSurface() override {
    if (previousFrame_ != EGL_NO_SYNC_KHR) destroySync_(display_, previousFrame_);
    if (context_ != EGL_NO_CONTEXT) {
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
      if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
      if (colour_) glDeleteRenderbuffers(1, &colour_);
      if (depth_) glDeleteRenderbuffers(1, &depth_);
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    // The display stays initialised: EGL displays live for the process.
  }

  // The steps build on each other: display, configuration, context, then the GL objects. On
  // failure whatever was made stays in the fields for the destructor.
  bool open(const NativeGLView::Options& options) {
    width_ = options.width;
    height_ = options.height;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
      display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    // Reached without a display when the platform call is missing or finds none; the default
    // display is then tried.
    if (display_ == EGL_NO_DISPLAY) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
      gx::log("NativeGLView: no EGL display");
      return false;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;
    // The frame lives in our own frame buffer, so any surface type will do.
    const EGLint pbufferConfig[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES2_BIT, EGL_NONE};
    // The surface type has to be named even here: left out, EGL would assume window support and
    // could reject the very configurations this second try is for.
    const EGLint anyConfig[] = {EGL_SURFACE_TYPE, EGL_DONT_CARE, EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_ES2_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count is tested as well.
    if ((!eglChooseConfig(display_, pbufferConfig, &config, 1, &count) || count == 0) &&
        (!eglChooseConfig(display_, anyConfig, &config, 1, &count) || count == 0)) {
      gx::log("NativeGLView: no GL ES 2 configuration");
      return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttribs);
    // makeCurrent binds no frame buffer yet, as framebuffer_ is still 0. A driver that refuses a
    // context without a surface fails here.
    if (context_ == EGL_NO_CONTEXT || !makeCurrent()) {
      gx::log("NativeGLView: cannot create a GL ES 2 context");
      return false;
    }
    loadFenceFunctions();
    if (options.multiSampling) {
      // Frame buffer objects of GL ES 2 have no multisample storage.
      gx::log("NativeGLView: multisampling is not available headless; drawing without it");
    }
    return makeFramebuffer(options);
  }

  // Needs the context current, both for the GL calls and for hasExtension.
  bool makeFramebuffer(const NativeGLView::Options& options) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colour_);
    if (!framebuffer_ || !colour_) {
      gx::log("NativeGLView: can't create the default frame buffer");
      return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    GLenum colourFormat = options.pixelFormat == NativeGLView::kRGB565 ? GL_RGB565 : GL_RGBA8_OES;
    // GL ES 2 itself guarantees no 8-bit render buffer; without the extension the frame falls back
    // to 4 bits per channel.
    if (colourFormat == GL_RGBA8_OES && !hasExtension("GL_OES_rgb8_rgba8")) colourFormat = GL_RGBA4;
    glRenderbufferStorage(GL_RENDERBUFFER, colourFormat, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);

    if (options.depthFormat != 0) {
      glGenRenderbuffers(1, &depth_);
      glBindRenderbuffer(GL_RENDERBUFFER, depth_);
      // Any other non-zero depth format, or a driver without the extension, gets 16-bit depth and
      // no stencil. The packed buffer is attached twice below because GL ES 2 has no combined
      // depth-stencil attachment point.
      const bool packed = options.depthFormat == NativeGLView::kDepth24Stencil8 &&
                          hasExtension("GL_OES_packed_depth_stencil");
      glRenderbufferStorage(GL_RENDERBUFFER, packed ? GL_DEPTH24_STENCIL8_OES : GL_DEPTH_COMPONENT16,
                            width_, height_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
      if (packed) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
      }
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      gx::log("NativeGLView: the frame buffer is not complete");
      return false;
    }
    // A context first made current without a surface starts with an empty viewport, so nothing
    // would be drawn until this is set.
    glViewport(0, 0, width_, height_);
    return true;
  }

  int width() const override { return width_; }
  int height() const override { return height_; }
  int samples() const override { return 0; }
  bool isCurrent() const override { return eglGetCurrentContext() == context_; }
  bool makeCurrent() override {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return false;
    // Without a surface, frame buffer 0 has no storage, so our own takes its place each time the
    // context is made current.
    if (framebuffer_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  // Code returning from an off-screen target must bind this name, not 0.
  unsigned framebuffer() const override { return framebuffer_; }
  // Nothing is shown; the frame stays in the frame buffer for read-back. A
  // software driver queues every frame it has not drawn yet, each holding its
  // own command memory, so an unthrottled loop grows the heap frame after frame;
  // waiting for the frame before this one keeps at most one frame in flight, as
  // a window's swap chain does.
  void present() override {
    // Without fences the commands are only sent off, and the loop is not held back.
    if (!createSync_) {
      glFlush();
      return;
    }
    // The fence follows the frame's last command, and the flush sends both. That is why the later
    // wait can pass no flush flag. Presenting frame 3 makes fence 3, waits for fence 2, destroys
    // it and keeps 3; the first frame has nothing to wait for.
    const EGLSyncKHR frame = createSync_(display_, EGL_SYNC_FENCE_KHR, nullptr);
    glFlush();
    if (previousFrame_ != EGL_NO_SYNC_KHR) {
      clientWaitSync_(display_, previousFrame_, 0, EGL_FOREVER_KHR);
      destroySync_(display_, previousFrame_);
    }
    previousFrame_ = frame;
  }

 private:
  void loadFenceFunctions() {
    const char* extensions = eglQueryString(display_, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_KHR_fence_sync")) return;
    createSync_ = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
    clientWaitSync_ = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
    destroySync_ = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
    // createSync_ doubles as the switch that present tests, so it is set only when all three
    // functions are there.
    if (!clientWaitSync_ || !destroySync_) createSync_ = nullptr;
  }

  PFNEGLCREATESYNCKHRPROC createSync_ = nullptr;
  PFNEGLCLIENTWAITSYNCKHRPROC clientWaitSync_ = nullptr;
  PFNEGLDESTROYSYNCKHRPROC destroySync_ = nullptr;
  // The fence of the frame presented last, owned here until the next present or the destructor
  // destroys it.
  EGLSyncKHR previousFrame_ = EGL_NO_SYNC_KHR;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  // 0 means not made; depth_ stays 0 when the options ask for no depth buffer.
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace

// Null when any step of open fails; the half-built surface is then destroyed on return.
std::unique_ptr<NativeGLView::Surface> createHeadlessSurface(const NativeGLView::Options& options) {
  std::unique_ptr<HeadlessSurface> surface(new HeadlessSurface());
  if (!surface->open(options)) return nullptr;
  return surface;
}

}  // namespace gx
