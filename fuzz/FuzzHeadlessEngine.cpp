/*
 * Sets up the engine once per fuzzing process and clears up between inputs. startHeadlessEngine
 * has to come first, as writePicture and finishInput work on the texture cache it creates. A
 * failed step ends the process with status 1.
 */
#include "FuzzHeadlessEngine.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/Image.h"
#include "renderer/RenderState.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "support/HeadlessGL.h"
#include "support/TempDir.h"

namespace fuzzengine {

namespace {

[[noreturn]] void failStart(const char* target, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", target, why.c_str());
  std::exit(1);
}

}  // namespace

const std::string& startHeadlessEngine(const char* target, bool elementIndexUint) {
  // Kept for the life of the process; the bundle folder goes at exit.
  static gx::test::HeadlessGL* context = nullptr;
  static gx::test::TempDir bundle;
  // Later calls ignore their arguments: elementIndexUint counts only in the first one.
  if (context) return bundle.path();
  // Fuzzing runs on one core: Mesa's software rasteriser then draws on the
  // calling thread instead of starting threads of its own.
  setenv("LP_NUM_THREADS", "0", 0);
  context = new gx::test::HeadlessGL(16, 16);
  if (!context->ok()) failStart(target, "no headless GL: " + context->error());
  gx::gl::setApi(nullptr);
  // State remembered before this context existed must not suppress calls it needs.
  gx::GL::invalidateStateCache();
  gx::RenderState::initialize();
  gx::Configuration::GPUFacts facts;
  facts.maxTextureSize = 1024;
  if (elementIndexUint) {
    facts.hasExtensions = true;
    facts.extensions = "GL_OES_element_index_uint";
  }
  gx::Configuration::getInstance()->gatherGPUInfo(facts);
  gx::FileUtilsLinux::setDefaultBundle(bundle.path(), "com.tolvik.fuzz");
  if (!gx::Director::getInstance()->getTextureCache()) failStart(target, "no texture cache");
  return bundle.path();
}

void writePicture(const std::string& path) {
  std::vector<unsigned char> pixels(8 * 8 * 4, 255);
  // Zeroes one colour byte per pixel, chosen by its quarter, and leaves alpha at 255: pixel 36 is
  // row 4, column 4, so byte 144 + 2 is cleared.
  for (size_t i = 0; i < 64; ++i) pixels[i * 4 + (i / 8 < 4 ? 0 : 1) + (i % 8 < 4 ? 0 : 1)] = 0;
  auto* image = new gx::Image();
  const bool written = image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 8, 8, 8, false) &&
                       image->saveToFile(path, false);
  image->release();
  if (!written) failStart("fuzz", "cannot write the picture " + path);
  gx::Texture2D* texture = gx::Director::getInstance()->getTextureCache()->addImage(path);
  if (!texture) failStart("fuzz", "cannot load the picture " + path);
  // This extra reference is never released, which keeps removeUnusedTextures in finishInput from
  // dropping the texture.
  texture->retain();
}

void finishInput() {
  // The pool goes first: objects waiting in it may still hold textures, which would then count as
  // used below.
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  gx::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

}  // namespace fuzzengine
