// Reads the bytes as TMX map text into the fast tile map, then culls and draws
// each layer's first frame for a screen-sized view, the whole layer and a view
// far outside it. The engine runs on a headless context, with its GL calls made
// to a stand-in once started, so buffers are filled but not copied into Mesa.
// The run keeps to a memory limit (-rss_limit_mb, 1024 unless given), so a
// layer whose draw grows with its cells rather than the view fails it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzHeadlessEngine.h"
#include "FuzzSeedFolder.h"
#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/FastTMXTiledMap.h"
#include "base/Director.h"
#include "base/Rect.h"
#include "renderer/Renderer.h"
#include "support/NullGL.h"

namespace {

std::string g_tmxDrawBundle;
// Layers up to this many cells are also culled whole (a view the size of the
// layer needs every tile; larger ones only spend the run there).
constexpr float kFuzzTmxDrawWholeCells = 65536;

// Adds the memory limit unless one is given.
void limitMemory(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-rss_limit_mb=", 14) == 0) return;
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  for (int i = 0; i < *argc; ++i) args.emplace_back((*argv)[i]);
  args.emplace_back("-rss_limit_mb=1024");
  for (std::string& arg : args) pointers.push_back(&arg[0]);
  pointers.push_back(nullptr);
  *argc = static_cast<int>(args.size());
  *argv = pointers.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_tmxDrawBundle = fuzzengine::startHeadlessEngine("fuzz_tmx_draw", true);
  // The tileset picture the seeds name.
  fuzzengine::writePicture(g_tmxDrawBundle + "tiles.png");
  limitMemory(argc, argv);
  // Vertices and indices are built but not copied into Mesa's buffers.
  static gx::test::NullGL noUploads;
  // The TMX reader's seeds.
  fuzzseeds::useSeedFolder(argc, argv, "fuzz_tmx_draw_seeds_", [](const std::string& folder) {
    std::error_code ignored;
    std::filesystem::copy(TOLVIK_TMX_CORPUS, folder, ignored);
  });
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
      layer->cullTiles(gx::Rect(0, 0, 960, 640));
      layer->cullTiles(gx::Rect(-1e6f, -1e6f, 960, 640));
      const gx::Size cells = layer->getLayerSize();
      if (cells.width * cells.height <= kFuzzTmxDrawWholeCells) {
        const gx::Size whole = layer->getContentSize();
        layer->cullTiles(gx::Rect(0, 0, whole.width, whole.height));
      }
      director->getRenderer()->clean();
    }
    map->release();
  }
  fuzzengine::finishInput();
  return 0;
}
