/*
 * Brings up the engine's director, a test view and the overlay on a headless GL context, draws
 * frames with them and takes it all down again. start() must come before draw(), and stop() undoes
 * it while the GL context, a member of the stage, is still alive. The engine keeps its state in
 * process-wide singletons, so stop() destroys them to let a later stage start afresh. The window
 * may be smaller than the context: drawing and reading use the width and height last set by
 * resize().
 */
#include "SdkOverlayStage.h"

#include <algorithm>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "platform/host/FileUtilsLinux.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "sdk/SdkOverlay.h"
#include "support/TestGLView.h"

namespace vx::test {

// The larger of window and room wins on each axis: a 64 × 64 window with a room of 128 × 32 opens
// 128 × 64. A room left at 0 gives a context of the window's size.
SdkOverlayStage::SdkOverlayStage(int width, int height, int roomWidth, int roomHeight)
    : context(std::max(width, roomWidth), std::max(height, roomHeight)), width_(width), height_(height) {}

bool SdkOverlayStage::resize(int width, int height) {
  // Refused before anything changes, so a failed resize keeps the old size.
  if (width <= 0 || height <= 0 || width > context.width() || height > context.height()) return false;
  width_ = width;
  height_ = height;
  if (view) {
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height), gx::ResolutionPolicy::UNSET);
  }
  return true;
}

std::unique_ptr<std::uint8_t[]> SdkOverlayStage::read() {
  glFinish();
  std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[static_cast<std::size_t>(width_) * height_ * 4]);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.get());
  return out;
}

SdkOverlayStage::~SdkOverlayStage() { stop(); }

void SdkOverlayStage::start(std::shared_ptr<kit::FontFaces> faces) {
  // Returns without a word when the context failed, leaving director and overlay null, so callers
  // check context.ok() before they draw.
  if (started_ || !context.ok()) return;
  started_ = true;
  gx::gl::setApi(nullptr);
  // State remembered from an earlier context would make the engine skip calls that this new one
  // needs.
  gx::GL::invalidateStateCache();
  gx::RenderState::initialize();
  gx::Configuration::getInstance()->gatherGPUInfo();
  bundle = std::make_unique<gx::test::TempDir>();
  gx::FileUtilsLinux::setDefaultBundle(bundle->path(), "com.tolvik.test");
  director = gx::Director::getInstance();
  view = new gx::testing::TestGLView(gx::Size(static_cast<float>(width_), static_cast<float>(height_)));
  director->setOpenGLView(view);
  rasteriser = std::make_shared<kit::TextRasteriser>(std::move(faces));
  overlay = tolvik::SdkOverlay::create(rasteriser);
  // The stage holds its own reference, which stop() releases.
  overlay->retain();
}

void SdkOverlayStage::stop() {
  if (!started_) return;
  started_ = false;
  if (overlay) {
    overlay->removeFromParent();
    overlay->release();
    overlay = nullptr;
  }
  // Queued commands are dropped before the objects and programs they may refer to are destroyed.
  if (gx::Renderer* renderer = director ? director->getRenderer() : nullptr) renderer->clean();
  gx::Camera::setVisitingCamera(nullptr);
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  if (gx::Director* d = gx::Director::peekInstance()) d->release();
  director = nullptr;
  if (view) view->release();
  view = nullptr;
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
  rasteriser.reset();
}

void SdkOverlayStage::draw(gx::Color4F background, gx::Node* scene) {
  glViewport(0, 0, width_, height_);
  // glClear obeys the scissor box, so one left on by a clip would keep part of the last frame.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The director's own 2D projection, as it draws its notification node.
  director->setProjection(gx::Director::Projection::_2D);
  // Set again so that the frame fills the window's rectangle whatever viewport setProjection
  // leaves.
  glViewport(0, 0, width_, height_);
  overlay->sync();
  // Visited before the overlay, so the game's scene lies beneath it once render() runs.
  if (scene) scene->visit(director->getRenderer(), gx::Mat4::IDENTITY, gx::Node::FLAGS_TRANSFORM_DIRTY);
  overlay->visitOnTop(director->getRenderer(), gx::Mat4::IDENTITY, gx::Node::FLAGS_TRANSFORM_DIRTY);
  director->getRenderer()->render();
}

}  // namespace vx::test
