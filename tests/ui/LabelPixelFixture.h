#pragma once
// Labels on the real GL (Mesa llvmpipe): a headless target of the view's size, a
// director whose 2D projection maps one point onto one pixel, a file bundle, and
// the font caches, FreeType and the text renderer back to clean at the end.
#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "base/EngineHooks.h"
#include "FontFixture.h"
#include "base/StatsDisplay.h"
#include "gl/TextureFixture.h"
#include "platform/FreeTypeLibrary.h"
#include "platform/TextBitmapSource.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "support/TestGLView.h"
#include "ui/FontAtlasCache.h"
#include "ui/FontFNT.h"

namespace gx::test {

class LabelPixelTest : public TextureTest {
 protected:
  static constexpr int kTargetWidth = 200;
  static constexpr int kTargetHeight = 160;

  LabelPixelTest() : TextureTest(kTargetWidth, kTargetHeight) {}

  void SetUp() override {
    TextureTest::SetUp();
    FreeTypeLibrary::shutdown();
    director = Director::getInstance();
    ASSERT_NE(director->getTextureCache(), nullptr);
    view = new gx::testing::TestGLView(Size(kTargetWidth, kTargetHeight));
    director->setOpenGLView(view);
    director->setProjection(Director::Projection::_2D);
    glViewport(0, 0, kTargetWidth, kTargetHeight);
  }
  void TearDown() override {
    if (Renderer* renderer = director ? director->getRenderer() : nullptr) renderer->clean();
    Camera::setVisitingCamera(nullptr);
    // The labels go first: a purge while they live hands them fresh atlases.
    PoolManager::getInstance()->getCurrentPool()->clear();
    FontAtlasCache::purgeAllAtlases();
    FontFNT::purgeConfigurationCache();
    FreeTypeLibrary::shutdown();
    setTextBitmapRenderer(nullptr);
    StatsDisplay::resetShownValues();
    if (Director* d = Director::peekInstance()) d->release();
    if (view) view->release();
    for (int hook = 0; hook < static_cast<int>(EngineHook::Count); ++hook) {
      setEngineHook(static_cast<EngineHook>(hook), nullptr);
    }
    AsyncTaskPool::destroyInstance();
    TextureTest::TearDown();
  }

  void clearBlack() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Draws the node alone on black.
  void render(Node* node) {
    clearBlack();
    Renderer* renderer = director->getRenderer();
    node->visit(renderer, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    renderer->render();
  }

  // Every pixel that passes the test, as (x, y) with y counted up from the bottom.
  template <class Test>
  std::vector<Vec2> pixelsWhere(Test test) {
    std::vector<Vec2> found;
    auto all = context.readAll();
    for (int y = 0; y < kTargetHeight; ++y) {
      for (int x = 0; x < kTargetWidth; ++x) {
        const uint8_t* p = &all[(static_cast<size_t>(y) * kTargetWidth + static_cast<size_t>(x)) * 4];
        if (test(Rgba{p[0], p[1], p[2], p[3]})) found.emplace_back(static_cast<float>(x), static_cast<float>(y));
      }
    }
    return found;
  }
  std::vector<Vec2> inkedPixels() {
    return pixelsWhere([](Rgba p) { return p.r > 60 || p.g > 60 || p.b > 60; });
  }

  Director* director = nullptr;
  gx::testing::TestGLView* view = nullptr;
};

// The mean of the points.
inline Vec2 centreOf(const std::vector<Vec2>& points) {
  Vec2 sum;
  for (const Vec2& p : points) sum += p;
  return points.empty() ? sum : sum / static_cast<float>(points.size());
}

}  // namespace gx::test
