#include "SdkOverlayTestSupport.h"

#include <fstream>

#include "../renderer/ImageFixtures.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"

namespace vx::test {

void SdkOverlayPixelTest::SetUp() {
  SdkHostTest::SetUp();
  ASSERT_TRUE(context.ok()) << context.error();
  gx::gl::setApi(nullptr);
  gx::GL::invalidateStateCache();
  gx::RenderState::initialize();
  gx::Configuration::getInstance()->gatherGPUInfo();
  bundle = std::make_unique<gx::test::TempDir>();
  gx::FileUtilsLinux::setDefaultBundle(bundle->path(), "com.tolvik.test");
  director = gx::Director::getInstance();
  view = new gx::testing::TestGLView(gx::Size(static_cast<float>(width_), static_cast<float>(height_)));
  director->setOpenGLView(view);
  kit::DeviceProfile profile;
  profile.screenPoints = points_;
  profile.scale = scale_;
  static std::shared_ptr<kit::FontFaces> faces = kit::FontFaces::open("", "");
  kit::UiHost::install(profile);
  rasteriser = std::make_shared<kit::TextRasteriser>(faces);
  overlay = tolvik::SdkOverlay::create(rasteriser);
  overlay->retain();
}

void SdkOverlayPixelTest::TearDown() {
  if (sdkWindow) sdkWindow->hide();
  sdkWindow.reset();
  if (overlay) {
    overlay->removeFromParent();
    overlay->release();
  }
  kit::UiHost::shutdown();
  if (gx::Renderer* renderer = director ? director->getRenderer() : nullptr) renderer->clean();
  gx::Camera::setVisitingCamera(nullptr);
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  if (gx::Director* d = gx::Director::peekInstance()) d->release();
  if (view) view->release();
  gx::AsyncTaskPool::destroyInstance();
  gx::GLProgramStateCache::destroyInstance();
  gx::FileUtils::destroyInstance();
  gx::FileUtilsLinux::setDefaultBundle("", "");
  gx::GLProgramCache::destroyInstance();
  gx::GLProgramCache::setEventDispatcher(nullptr);
  gx::RenderState::finalize();
  gx::GL::invalidateStateCache();
  gx::Configuration::destroyInstance();
  gx::PoolManager::destroyInstance();
  bundle.reset();
  SdkHostTest::TearDown();
}

std::shared_ptr<kit::Window> SdkOverlayPixelTest::window() {
  if (!sdkWindow) {
    sdkWindow = std::make_shared<kit::Window>(kit::Rect(0, 0, points_.width, points_.height));
    sdkWindow->makeKeyAndVisible();
  }
  return sdkWindow;
}

void SdkOverlayPixelTest::draw(gx::Color4F background, gx::Node* scene) {
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The director's own 2D projection, as it draws its notification node.
  director->setProjection(gx::Director::Projection::_2D);
  glViewport(0, 0, width_, height_);
  overlay->sync();
  if (scene) scene->visit(director->getRenderer(), gx::Mat4::IDENTITY, gx::Node::FLAGS_TRANSFORM_DIRTY);
  overlay->visit(director->getRenderer(), gx::Mat4::IDENTITY, gx::Node::FLAGS_TRANSFORM_DIRTY);
  director->getRenderer()->render();
}

gx::test::Rgba SdkOverlayPixelTest::at(double x, double y) {
  return context.pixel(static_cast<int>(x * scale_), static_cast<int>(height_ - y * scale_));
}

std::string SdkOverlayPixelTest::writePng(const std::string& name, int w, int h, gx::test::Rgba c) {
  gx::test::Bytes pixels;
  for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
  gx::test::Bytes png = gx::test::encodePNG(w, h, 6, 8, pixels);
  return bundle->write(name, std::string(png.begin(), png.end()));
}

}  // namespace vx::test
