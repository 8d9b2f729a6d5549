// sprite_scene N [--window] [--depth-stencil] [--lua]: N 32 x 32 sprites of one
// white texture, centres at random in 16..944 x 16..624 of a 960 x 640 view, each
// turning 0.01 rad a frame, drawn through the director on a real GL context
// (headless by default, a window with --window; depth and stencil buffers only
// with --depth-stencil). The same work as the peer scene in bench/peer. After 10
// warm-up frames, 100 frames are timed (to the end of the GPU's work); prints
// frames per second and microseconds per sprite. With --lua, then the same scene
// made and turned by a Lua frame function (scheduleScriptFunc) through the
// generated bindings, and the ratio.
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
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
#include "scripting/CoreModule.h"
#include "scripting/LuaConvObjects.h"
#include "scripting/LuaEngine.h"
#include "scripting/LuaHeaders.h"
#include "scripting/LuaModuleHooks.h"
#include "scripting/LuaStack.h"
#include "scripting/manual/ManualRegistration.h"
#include "base/ScriptEngineManager.h"

namespace {

constexpr int kSceneWidth = 960;
constexpr int kSceneHeight = 640;
constexpr int kWarmUpFrames = 10;
constexpr int kTimedFrames = 100;
constexpr long kMaxSprites = 10000000;
constexpr float kSpriteMargin = 16;  // half a sprite: every sprite lies wholly inside
// The 0.01 rad turn in degrees, about 0.573, because the sprites' angles are kept in degrees from
// 0 to 360.
constexpr float kTurnDegreesPerFrame = 0.01f * 180.0f / 3.14159265f;

// Accepts a decimal number from 1 to kMaxSprites and leaves *value untouched otherwise. errno is
// cleared first because strtol reports overflow through it and never resets it. The end == text
// test rejects text without digits, and the *end test rejects a tail, so "100x" fails.
bool parseSpriteCount(const char* text, long* value) {
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < 1 || parsed > kMaxSprites) return false;
  *value = parsed;
  return true;
}

// Runs the warm-up and timed frames; seconds of the timed ones.
template <typename Frame>
double timeSceneFrames(Frame frame) {
  // Untimed frames come first so that one-time work of the first frames stays out of the figure.
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  // Waits for the GPU to finish the warm-up frames, which would otherwise spill into the timed
  // span. The second glFinish makes the span cover the drawing of the last timed frame, not just
  // its submission.
  glFinish();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedFrames; ++i) frame();
  glFinish();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void printSceneFigure(const char* who, long count, const char* surface, double seconds) {
  std::printf("sprite_scene: %ld sprites (%s, %s), %d frames: %.1f frames per second, %.3f us per sprite\n", count,
              surface, who, kTimedFrames, kTimedFrames / seconds,
              seconds * 1e6 / kTimedFrames / static_cast<double>(count));
  std::fflush(stdout);
}

// The script makes the sprites under `scene` and schedules the function that turns
// them; false (with the error printed) when it fails.
bool startLuaScene(gx::Scene* scene, gx::Texture2D* texture, long count) {
  // The script below relies on these bindings, so they are installed before the engine is first
  // asked for.
  gx::installLuaCoreModule();
  gx::setLuaCoreRegistrar(gx::LuaCoreStep::ManualBindings, gx::register_gx_manual);
  gx::LuaEngine* engine = gx::LuaEngine::getInstance();
  gx::ScriptEngineManager::getInstance()->setScriptEngine(engine);
  lua_State* L = engine->getLuaStack()->luaState();
  // The script reaches the C++ texture and scene through these globals, so the names "tex" and
  // "scene" must match its text.
  luaconv_push_object(L, "gx.Texture2D", texture);
  lua_setglobal(L, "tex");
  luaconv_push_object(L, "gx.Scene", scene);
  lua_setglobal(L, "scene");
  // Constants are pasted into the text as numbers: x becomes 16 + random * 928 and y 16 + random *
  // 608, the same ranges as the C++ scene. The scheduled function captures the locals sprites and
  // angles, which keeps both tables alive after the chunk ends. It adds the turn to its own angles
  // table, where the C++ frame reads each angle back from the sprite.
  const std::string script =
      "local sprites, angles = {}, {}\n"
      "math.randomseed(1234)\n"
      "for i = 1, " + std::to_string(count) + " do\n"
      "  local s = gx.Sprite:createWithTexture(tex)\n"
      "  s:setPosition(" + std::to_string(kSpriteMargin) + " + math.random() * " +
      std::to_string(kSceneWidth - 2 * kSpriteMargin) + ", " + std::to_string(kSpriteMargin) +
      " + math.random() * " + std::to_string(kSceneHeight - 2 * kSpriteMargin) + ")\n"
      "  local a = math.random() * 360\n"
      "  s:setRotation(a)\n"
      "  scene:addChild(s)\n"
      "  sprites[i], angles[i] = s, a\n"
      "end\n"
      "gx.Director:getInstance():getScheduler():scheduleScriptFunc(function()\n"
      "  for i = 1, #sprites do\n"
      "    local a = angles[i] + " + std::to_string(kTurnDegreesPerFrame) + "\n"
      "    angles[i] = a\n"
      "    sprites[i]:setRotation(a)\n"
      "  end\n"
      "end, 0, false)\n";
  // Non-zero covers a syntax error as well as a failure while running; in both cases the message
  // is on top of the stack.
  if (luaL_dostring(L, script.c_str()) != 0) {
    std::fprintf(stderr, "sprite_scene: the script failed: %s\n", lua_tostring(L, -1));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long count = 0;
  bool window = false;
  bool depthStencil = false;
  bool lua = false;
  bool countSeen = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      window = true;
    } else if (std::strcmp(argv[i], "--depth-stencil") == 0) {
      depthStencil = true;
    } else if (std::strcmp(argv[i], "--lua") == 0) {
      lua = true;
    } else if (!countSeen && parseSpriteCount(argv[i], &count)) {
      countSeen = true;
    } else {
      // An unknown option, a bad number or a second number ends up here. Clearing countSeen sends
      // "100 200" to the usage message even though its first number was good.
      countSeen = false;
      break;
    }
  }
  if (!countSeen) {
    std::fprintf(stderr, "usage: sprite_scene N [--window] [--depth-stencil] [--lua]  (N from 1 to %ld)\n",
                 kMaxSprites);
    // Exit status 2 marks bad arguments; 1 marks a failure in the set-up or in the script.
    return 2;
  }

  gx::GLContextAttrs attrs;
  attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
  attrs.depthBits = depthStencil ? 24 : 0;
  attrs.stencilBits = depthStencil ? 8 : 0;
  // The order matters: the attributes are set, then converted, and only then are the pixel and
  // depth formats read for the native view below.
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
  // Worked out now because nativeView is moved into the GL view just below and is null from then
  // on.
  const char* surface = !window ? "headless"
                        : nativeView->getPresentPath() == gx::NativeGLView::PresentPath::Glx ? "window through GLX"
                                                                                             : "window through EGL";
  gx::GLViewImpl* view = gx::GLViewImpl::createWithEAGLView(std::move(nativeView));
  if (!view) return 1;
  // The factory is in place before the director is fetched and given its view.
  gx::setRenderBackendFactory(gx::createRendererBackend);
  gx::Director* director = gx::Director::getInstance();
  director->setOpenGLView(view);

  // One white 32 x 32 texture for all sprites.
  std::vector<unsigned char> pixels(32 * 32 * 4, 255);
  // This reference belongs to main, which drops it after the last frame, so the texture can serve
  // both the C++ and the Lua scene.
  auto* texture = new gx::Texture2D();
  if (!texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), gx::PixelFormat::RGBA8888, 32,
                             32, gx::Size(32, 32))) {
    std::fprintf(stderr, "sprite_scene: the texture could not be made\n");
    return 1;
  }

  gx::Scene* scene = gx::Scene::create();
  // The fixed seed gives the same layout on every run of one build, so runs can be compared.
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> x(kSpriteMargin, kSceneWidth - kSpriteMargin),
      y(kSpriteMargin, kSceneHeight - kSpriteMargin), angle(0, 360);
  // Bare pointers that rely on the scene to keep its children alive. Only the frame lambda uses
  // them, and it is not called again once the Lua scene replaces this one.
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

  // The director gets a fixed step of 1/60 s however long the frame really took, so a slow machine
  // simulates the same frames as a fast one.
  auto frame = [&] {
    for (gx::Sprite* sprite : sprites) sprite->setRotation(sprite->getRotation() + kTurnDegreesPerFrame);
    director->mainLoop(1.0f / 60);
  };
  const double seconds = timeSceneFrames(frame);
  printSceneFigure("C++", count, surface, seconds);

  int status = 0;
  if (lua) {
    gx::Scene* luaScene = gx::Scene::create();
    if (startLuaScene(luaScene, texture, count)) {
      director->replaceScene(luaScene);
      // No turning here: the scheduled Lua function does it inside mainLoop. The switch of scenes
      // falls into the warm-up frames.
      const double luaSeconds = timeSceneFrames([&] { director->mainLoop(1.0f / 60); });
      printSceneFigure("Lua", count, surface, luaSeconds);
      // Above 1 means Lua is slower: 3 s against 2 s prints 1.50x.
      std::printf("sprite_scene: the Lua frame takes %.2fx the C++ frame\n", luaSeconds / seconds);
    } else {
      // A failed script changes only the exit status; the C++ figure is already printed and the
      // clean-up below still runs.
      status = 1;
    }
  }

  texture->release();
  director->end();
  director->mainLoop();
  // The script engine goes after the director's last mainLoop, since the scheduled function lives
  // in its Lua state.
  if (lua) gx::ScriptEngineManager::destroyInstance();
  return status;
}
