#include "AppController.h"

#include <cstdio>
#include <memory>

#include "AppDelegate.h"
#include "base/Director.h"
#include "base/RenderBackend.h"
#include "platform/GLViewImpl.h"
#include "platform/TextBitmapSource.h"
#include "platform/host/DeviceProfile.h"
#include "platform/host/DirectorCaller.h"
#include "platform/host/NativeGLView.h"
#include "renderer/RendererBackend.h"

namespace tolvik {

bool AppController::launch(AppDelegate& application, const LaunchOptions& options) {
  application.initGLContextAttrs();
  gx::GLViewImpl::convertAttrs();

  const gx::DeviceProfile& profile = gx::DeviceProfile::get();
  gx::NativeGLView::Options native;
  native.flavour = options.window ? gx::NativeGLView::Flavour::Window
                                  : gx::NativeGLView::Flavour::Headless;
  native.width = options.width > 0 ? options.width : profile.screenWidth;
  native.height = options.height > 0 ? options.height : profile.screenHeight;
  native.pixelFormat = gx::GLViewImpl::getPixelFormat();
  native.depthFormat = gx::GLViewImpl::getDepthFormat();
  native.multiSampling = true;
  native.samples = 4;
  std::unique_ptr<gx::NativeGLView> nativeView = gx::NativeGLView::create(native);
  if (!nativeView) {
    std::fprintf(stderr, "tolvik: no %s GL surface could be made\n",
                 options.window ? "window" : "headless");
    return false;
  }
  gx::GLViewImpl* view = gx::GLViewImpl::createWithEAGLView(std::move(nativeView));
  if (!view) return false;
  // The director draws through the renderer from its first frame.
  gx::setRenderBackendFactory(gx::createRendererBackend);
  gx::Director::getInstance()->setOpenGLView(view);
  gx::installHostTextRenderer();  // system-font labels

  // Headless runs step a fixed sixtieth of a second per frame, so they repeat.
  if (!options.window) gx::DirectorCaller::sharedDirectorCaller()->setFixedTimeStep(1.0 / 60);
  application.run();
  return true;
}

}  // namespace tolvik
