// sprite_scene N [--window] [--depth-stencil]: N 32 x 32 sprites of one white
// texture, centres at random in 16..944 x 16..624 of a 960 x 640 view, each
// turning 0.01 rad a frame, drawn through the director on a real GL context
// (headless by default, a window with --window; depth and stencil buffers only
// with --depth-stencil). The same work as the peer scene in bench/peer. After 10
// warm-up frames, 100 frames are timed (to the end of the GPU's work); prints
// frames per second and microseconds per sprite.
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "base/Director.h"
#include "base/RenderBackend.h"
#include "platform/GLView.h"
#include "platform/GLViewImpl.h"
#include "platform/host/NativeGLView.h"
#include "renderer/GLApi.h"
#include "renderer/RendererBackend.h"
#include "renderer/Texture2D.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

constexpr int kSceneWidth = 960;
constexpr int kSceneHeight = 640;
constexpr int kWarmUpFrames = 10;
constexpr int kTimedFrames = 100;
constexpr long kMaxSprites = 10000000;
constexpr float kSpriteMargin = 16;  // half a sprite: every sprite lies wholly inside
constexpr float kTurnDegreesPerFrame = 0.01f * 180.0f / 3.14159265f;

bool parseSpriteCount(const char* text, long* value) {
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < 1 || parsed > kMaxSprites) return false;
  *value = parsed;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long count = 0;
  bool window = false;
  bool depthStencil = false;
  bool countSeen = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      window = true;
    } else if (std::strcmp(argv[i], "--depth-stencil") == 0) {
      depthStencil = true;
    } else if (!countSeen && parseSpriteCount(argv[i], &count)) {
      countSeen = true;
    } else {
      countSeen = false;
      break;
    }
  }
  if (!countSeen) {
    std::fprintf(stderr, "usage: sprite_scene N [--window] [--depth-stencil]  (N from 1 to %ld)\n", kMaxSprites);
    return 2;
  }

  gx::GLContextAttrs attrs;
  attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
  attrs.depthBits = depthStencil ? 24 : 0;
  attrs.stencilBits = depthStencil ? 8 : 0;
  gx::GLView::setGLContextAttrs(attrs);
  gx::GLViewImpl::convertAttrs();

  gx::NativeGLView::Options native;
  native.flavour = window ? gx::NativeGLView::Flavour::Window : gx::NativeGLView::Flavour::Headless;
  native.width = kSceneWidth;
  native.height = kSceneHeight;
  native.pixelFormat = gx::GLViewImpl::getPixelFormat();
  native.depthFormat = gx::GLViewImpl::getDepthFormat();
  std::unique_ptr<gx::NativeGLView> nativeView = gx::NativeGLView::create(native);
  if (!nativeView) {
    std::fprintf(stderr, "sprite_scene: no %s GL surface could be made\n", window ? "window" : "headless");
    return 1;
  }
  const char* surface = !window ? "headless"
                        : nativeView->getPresentPath() == gx::NativeGLView::PresentPath::Glx ? "window through GLX"
                                                                                             : "window through EGL";
  gx::GLViewImpl* view = gx::GLViewImpl::createWithEAGLView(std::move(nativeView));
  if (!view) return 1;
  gx::setRenderBackendFactory(gx::createRendererBackend);
  gx::Director* director = gx::Director::getInstance();
  director->setOpenGLView(view);

  // One white 32 x 32 texture for all sprites.
  std::vector<unsigned char> pixels(32 * 32 * 4, 255);
  auto* texture = new gx::Texture2D();
  if (!texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), gx::PixelFormat::RGBA8888, 32,
                             32, gx::Size(32, 32))) {
    std::fprintf(stderr, "sprite_scene: the texture could not be made\n");
    return 1;
  }

  gx::Scene* scene = gx::Scene::create();
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> x(kSpriteMargin, kSceneWidth - kSpriteMargin),
      y(kSpriteMargin, kSceneHeight - kSpriteMargin), angle(0, 360);
  std::vector<gx::Sprite*> sprites;
  sprites.reserve(static_cast<size_t>(count));
  for (long i = 0; i < count; ++i) {
    gx::Sprite* sprite = gx::Sprite::createWithTexture(texture);
    sprite->setPosition(x(random), y(random));
    sprite->setRotation(angle(random));
    scene->addChild(sprite);
    sprites.push_back(sprite);
  }
  director->runWithScene(scene);

  auto frame = [&] {
    for (gx::Sprite* sprite : sprites) sprite->setRotation(sprite->getRotation() + kTurnDegreesPerFrame);
    director->mainLoop(1.0f / 60);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  glFinish();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedFrames; ++i) frame();
  glFinish();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const double fps = kTimedFrames / seconds;
  const double microsPerSprite = seconds * 1e6 / kTimedFrames / static_cast<double>(count);
  std::printf("sprite_scene: %ld sprites (%s), %d frames: %.1f frames per second, %.3f us per sprite\n", count,
              surface, kTimedFrames, fps, microsPerSprite);
  std::fflush(stdout);

  texture->release();
  director->end();
  director->mainLoop();
  return 0;
}
