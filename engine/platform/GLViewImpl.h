#pragma once

#include <memory>
#include <string>

#include "base/Rect.h"
#include "platform/GLView.h"

namespace gx {

class NativeGLView;

// The GL view of this host: wraps the native view (headless or a window), which
// owns the context and the surface and feeds touches and text in.
class GLViewImpl : public GLView {
 public:
  // Adopts a native view; frame and design size become its size in pixels.
  static GLViewImpl* createWithEAGLView(std::unique_ptr<NativeGLView> nativeView);
  static GLViewImpl* create(const std::string& name);
  static GLViewImpl* createWithFullScreen(const std::string& name);
  static GLViewImpl* createWithRect(const std::string& name, const Rect& rect,
                                    float frameZoomFactor = 1.0f);

  // Picks the native surface format from the process-wide context attributes:
  // 8/8/8/8 colour gives RGBA8, 5/6/5/0 RGB565; depth 24 with stencil 8 gives a
  // packed depth-stencil buffer, 0/0 none; anything else keeps the current choice.
  static void convertAttrs();
  static unsigned getPixelFormat();
  static unsigned getDepthFormat();
  // Views created from a name or a rectangle open a window instead of a headless
  // surface while this is set.
  static void setUseWindow(bool window);
  static bool getUseWindow();

  ~GLViewImpl() override;

  bool initWithRect(const std::string& name, const Rect& rect);
  bool initWithFullScreen(const std::string& name);

  void end() override;
  bool isOpenGLReady() override { return nativeView_ != nullptr; }
  void swapBuffers() override;
  void setIMEKeyboardState(bool open) override;
  // Keeps the picture lifted while the native view slides out of the keyboard's way.
  void setViewPortInPoints(float x, float y, float w, float h) override;
  bool windowShouldClose() override;
  void pollEvents() override;
  bool setContentScaleFactor(float factor) override;
  float getContentScaleFactor() const override;
  bool isRetinaDisplay() const override { return getContentScaleFactor() == 2.0f; }
  void* getEAGLView() const override { return nativeView_.get(); }
  NativeGLView* getNativeView() const { return nativeView_.get(); }

 private:
  GLViewImpl() = default;
  void adopt(std::unique_ptr<NativeGLView> nativeView);
  void onNativeResize(int width, int height);

  std::unique_ptr<NativeGLView> nativeView_;
  // Nesting depth of pollEvents, and the native view ended inside it.
  int delivering_ = 0;
  std::unique_ptr<NativeGLView> endedNativeView_;
};

}  // namespace gx
