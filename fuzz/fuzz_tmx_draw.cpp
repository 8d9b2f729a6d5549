// Reads the bytes as TMX map text into the fast tile map, then culls and draws
// each layer's first frame for a screen-sized view, the whole layer and a view
// far outside it, on a headless context. The run keeps to a memory limit
// (-rss_limit_mb, 1024 unless given), so a layer whose draw grows with its
// cells rather than the view fails it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/FastTMXTiledMap.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/Rect.h"
#include "platform/host/FileUtilsLinux.h"
#include "renderer/GLApi.h"
#include "renderer/GLStateCache.h"
#include "renderer/Image.h"
#include "renderer/RenderState.h"
#include "renderer/Renderer.h"
#include "renderer/TextureCache.h"
#include "support/HeadlessGL.h"

namespace {

gx::test::HeadlessGL* g_tmxDrawContext = nullptr;
std::string g_tmxDrawBundle;
std::string g_tmxDrawSeeds;
std::vector<std::string> g_tmxDrawArgs;
std::vector<char*> g_tmxDrawArgv;

void removeTmxDrawFolders() {
  std::error_code ignored;
  if (!g_tmxDrawBundle.empty()) std::filesystem::remove_all(g_tmxDrawBundle, ignored);
  if (!g_tmxDrawSeeds.empty()) std::filesystem::remove_all(g_tmxDrawSeeds, ignored);
}

std::string makeFolder(const char* pattern) {
  std::string folder = pattern;
  if (!mkdtemp(&folder[0])) std::exit(1);
  return folder;
}

// Adds the memory limit and, without a corpus of its own, a temporary copy of
// the TMX reader's seeds (the source tree is never written to).
void completeArguments(int* argc, char*** argv) {
  bool hasCorpus = false, hasLimit = false;
  for (int i = 1; i < *argc; ++i) {
    hasCorpus = hasCorpus || (*argv)[i][0] != '-';
    hasLimit = hasLimit || std::strncmp((*argv)[i], "-rss_limit_mb=", 14) == 0;
  }
  for (int i = 0; i < *argc; ++i) g_tmxDrawArgs.emplace_back((*argv)[i]);
  if (!hasLimit) g_tmxDrawArgs.emplace_back("-rss_limit_mb=1024");
  if (!hasCorpus) {
    g_tmxDrawSeeds = makeFolder("/tmp/fuzz_tmx_draw_seeds_XXXXXX");
    std::error_code ignored;
    std::filesystem::copy(TOLVIK_TMX_CORPUS, g_tmxDrawSeeds, ignored);
    g_tmxDrawArgs.push_back(g_tmxDrawSeeds);
  }
  for (std::string& arg : g_tmxDrawArgs) g_tmxDrawArgv.push_back(&arg[0]);
  g_tmxDrawArgv.push_back(nullptr);
  *argc = static_cast<int>(g_tmxDrawArgs.size());
  *argv = g_tmxDrawArgv.data();
}

// The tileset picture the seeds name: 8 x 8 pixels of four colours.
void writeTileset(const std::string& path) {
  std::vector<unsigned char> pixels(8 * 8 * 4, 255);
  for (size_t i = 0; i < 64; ++i) pixels[i * 4 + (i / 8 < 4 ? 0 : 1) + (i % 8 < 4 ? 0 : 1)] = 0;
  auto* image = new gx::Image();
  if (!image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 8, 8, 8, false) ||
      !image->saveToFile(path, false)) {
    std::fprintf(stderr, "fuzz_tmx_draw: cannot write the tileset picture\n");
    std::exit(1);
  }
  image->release();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_tmxDrawContext = new gx::test::HeadlessGL(16, 16);
  if (!g_tmxDrawContext->ok()) {
    std::fprintf(stderr, "fuzz_tmx_draw: no headless GL: %s\n", g_tmxDrawContext->error().c_str());
    std::exit(1);
  }
  gx::gl::setApi(nullptr);
  gx::GL::invalidateStateCache();
  gx::RenderState::initialize();
  gx::Configuration::GPUFacts facts;
  facts.maxTextureSize = 1024;
  facts.hasExtensions = true;
  facts.extensions = "GL_OES_element_index_uint";
  gx::Configuration::getInstance()->gatherGPUInfo(facts);
  g_tmxDrawBundle = makeFolder("/tmp/fuzz-tmx-draw-XXXXXX");
  std::atexit(removeTmxDrawFolders);
  writeTileset(g_tmxDrawBundle + "/tiles.png");
  gx::FileUtilsLinux::setDefaultBundle(g_tmxDrawBundle, "com.tolvik.fuzz");
  if (!gx::Director::getInstance()->getTextureCache()) {
    std::fprintf(stderr, "fuzz_tmx_draw: no texture cache\n");
    std::exit(1);
  }
  completeArguments(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  gx::Director* director = gx::Director::getInstance();
  if (auto* map = gx::experimental::TMXTiledMap::createWithXML(text, g_tmxDrawBundle)) {
    map->retain();
    for (gx::Node* child : map->getChildren()) {
      auto* layer = dynamic_cast<gx::experimental::TMXLayer*>(child);
      if (!layer) continue;
      layer->draw(director->getRenderer(), gx::Mat4::IDENTITY, gx::Node::FLAGS_TRANSFORM_DIRTY);
      const gx::Size whole = layer->getContentSize();
      for (const gx::Rect& view : {gx::Rect(0, 0, 960, 640), gx::Rect(0, 0, whole.width, whole.height),
                                   gx::Rect(-1e6f, -1e6f, 960, 640)}) {
        layer->cullTiles(view);
      }
      director->getRenderer()->clean();
    }
    map->release();
  }
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  director->getTextureCache()->removeUnusedTextures();
  return 0;
}
