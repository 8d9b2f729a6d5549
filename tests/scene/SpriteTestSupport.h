#pragma once
// Sprites on the real GL: a headless context, a director with the renderer's own
// back end (texture cache and renderer), a file bundle in a temporary folder,
// and helpers for plist and image fixtures. The sprite caches are gone again at
// the end.
#include <string>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/Director.h"
#include "gl/TextureFixture.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/AnimationCache.h"
#include "scene/Camera.h"
#include "scene/SpriteFrameCache.h"
#include "support/TestGLView.h"

namespace gx::test {

class SpriteTest : public TextureTest {
 protected:
  // A target and a view of width x height.
  explicit SpriteTest(int width = 16, int height = 16) : TextureTest(width, height) {}

  void SetUp() override {
    TextureTest::SetUp();
    director = Director::getInstance();
    ASSERT_NE(director->getTextureCache(), nullptr);
    // Adopting a view prepares the renderer's buffers and enables event delivery.
    view = new testing::TestGLView(Size(static_cast<float>(context.width()), static_cast<float>(context.height())));
    director->setOpenGLView(view);
  }
  void TearDown() override {
    if (Renderer* renderer = director ? director->getRenderer() : nullptr) renderer->clean();
    Camera::setVisitingCamera(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    if (Director* d = Director::peekInstance()) d->release();
    if (view) view->release();
    AsyncTaskPool::destroyInstance();
    TextureTest::TearDown();
  }

  TextureCache* cache() const { return director->getTextureCache(); }

  // A texture of w x h RGBA pixels (row 0 is the top) cached under key.
  Texture2D* makeTexture(const std::string& key, int w, int h, const std::vector<Rgba>& pixels = {}) {
    Bytes bytes;
    for (int i = 0; i < w * h; ++i) {
      const Rgba p = pixels.empty() ? Rgba{255, 255, 255, 255} : pixels[static_cast<size_t>(i)];
      bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    }
    auto* image = new Image();
    EXPECT_TRUE(image->initWithRawData(bytes.data(), static_cast<ssize_t>(bytes.size()), w, h, 8, false));
    Texture2D* texture = cache()->addImage(image, key);
    image->release();
    return texture;
  }

  // A plist dictionary document around the given body.
  static std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "</dict>\n</plist>\n";
  }
  std::string writeText(const std::string& name, const std::string& text) { return bundle.write(name, text); }

  Director* director = nullptr;
  testing::TestGLView* view = nullptr;
};

}  // namespace gx::test
