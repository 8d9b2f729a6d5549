// The quads of a whole fast map: the layers share one budget, the ones a view
// cannot afford are refused with one log line naming the map, and the layers
// kept share what the view leaves for later, wider views.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TMXTestSupport.h"
#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/FastTMXTiledMap.h"
#include "base/AutoreleasePool.h"
#include "renderer/Renderer.h"
#include "scene/DrawnNodeTestSupport.h"
#include "support/TempDir.h"

namespace gx::test {
namespace {

using FastMap = experimental::TMXTiledMap;
using FastLayer = experimental::TMXLayer;

class FastTMXMapBudgetTest : public DrawnNodeTest {
 protected:
  void TearDown() override {
    if (map_) map_->release();
    map_ = nullptr;
    DrawnNodeTest::TearDown();
  }

  // A map file of `layers` layers of side x side cells of 1 x 1 pixel tiles, all
  // holding gid 1, written next to a copy of the picture tileset.
  std::string writeMap(int layers, int side) {
    std::ifstream png(tilemapFixtures() + "tiles.png", std::ios::binary);
    folder_.write("tiles.png", std::string((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>()));
    const std::string n = std::to_string(side);
    std::string text = "<map version=\"1.0\" orientation=\"orthogonal\" width=\"" + n + "\" height=\"" + n +
                       "\" tilewidth=\"1\" tileheight=\"1\">\n <tileset firstgid=\"1\" name=\"tiles\" "
                       "tilewidth=\"1\" tileheight=\"1\"><image source=\"tiles.png\"/></tileset>\n";
    for (int i = 0; i < layers; ++i) text += fullZlibLayer("l" + std::to_string(i), side, side, 1);
    return folder_.write("layers.tmx", text + "</map>\n");
  }

  FastMap* load(const std::string& path) {
    map_ = FastMap::create(path);
    if (map_) map_->retain();
    return map_;
  }

  // Draws every layer of the map as a frame would, with `transform`; the quads built in all.
  size_t drawMap(const Mat4& transform = Mat4::IDENTITY) {
    size_t quads = 0;
    for (Node* child : map_->getChildren()) {
      auto* layer = static_cast<FastLayer*>(child);
      layer->draw(director->getRenderer(), transform, Node::FLAGS_TRANSFORM_DIRTY);
      director->getRenderer()->clean();
      quads += layer->getQuads().size();
    }
    return quads;
  }

  TempDir folder_;
  FastMap* map_ = nullptr;
};

// 64 layers of 512 x 512 one-pixel tiles (a 96 KB file, all the cells the map
// budget admits) in a 1280 x 720 view, which shows each layer whole: the first
// layers that fit the budget are built and drawn whole, the rest are refused.
TEST_F(FastTMXMapBudgetTest, LayersPastWhatTheViewCanAffordAreRefused) {
  useWindow(Size(1280, 720));
  const std::string path = writeMap(64, 512);
  std::string log;
  log = captureLog([&] { ASSERT_NE(load(path), nullptr); });
  const int kept = static_cast<int>(FastMap::kMapQuadBudget / (512 * 512));
  ASSERT_GE(kept, 1);
  ASSERT_EQ(static_cast<int>(map_->getChildrenCount()), kept);
  EXPECT_NE(map_->getLayer("l" + std::to_string(kept - 1)), nullptr);
  EXPECT_EQ(map_->getLayer("l" + std::to_string(kept)), nullptr);
  // One line, naming the map file and what was left out.
  const std::string line = "'" + path + "' shows more than " + std::to_string(FastMap::kMapQuadBudget) +
                           " tiles at once across its layers; layer 'l" + std::to_string(kept) + "' and the " +
                           std::to_string(63 - kept) + " after it are refused";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find("refused"), log.rfind("refused")) << log;
  PoolManager::getInstance()->getCurrentPool()->clear();  // the refused layer goes with its cells

  log = captureLog([&] { EXPECT_EQ(drawMap(), static_cast<size_t>(kept) * 512 * 512); });
  for (Node* child : map_->getChildren()) {
    auto* layer = static_cast<FastLayer*>(child);
    EXPECT_EQ(layer->getQuadCap(), 512 * 512);
    EXPECT_EQ(layer->getQuads().size(), 512u * 512u);
  }
  EXPECT_EQ(log.find("not drawn"), std::string::npos) << log;
}

// The budget applies while the map is read: the data of the layers after the
// first refused one is skipped unread, as is a hidden layer's. Layers here whose
// data would inflate past their size show whether they were inflated.
TEST_F(FastTMXMapBudgetTest, TheLayersAfterARefusedOneAreNeverInflated) {
  useWindow(Size(1280, 720));
  std::ifstream png(tilemapFixtures() + "tiles.png", std::ios::binary);
  folder_.write("tiles.png", std::string((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>()));
  const std::string bombData = zlibBase64(std::string(512 * 512 * 4 + 4096, '\1'));
  const auto bomb = [&](const std::string& name, const std::string& attributes) {
    return " <layer name=\"" + name + "\" width=\"512\" height=\"512\" " + attributes +
           "><data encoding=\"base64\" compression=\"zlib\">" + bombData + "</data></layer>\n";
  };
  std::string text = "<map version=\"1.0\" orientation=\"orthogonal\" width=\"512\" height=\"512\" tilewidth=\"1\" "
                     "tileheight=\"1\">\n <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"1\" tileheight=\"1\">"
                     "<image source=\"tiles.png\"/></tileset>\n";
  text += fullZlibLayer("l0", 512, 512, 1) + bomb("hidden", "visible=\"0\"") + fullZlibLayer("l1", 512, 512, 1);
  for (int i = 2; i < 6; ++i) text += bomb("l" + std::to_string(i), "");
  const std::string path = folder_.write("skipped.tmx", text + "</map>\n");
  const std::string log = captureLog([&] { ASSERT_NE(load(path), nullptr); });
  ASSERT_EQ(map_->getChildrenCount(), 1u);
  EXPECT_NE(map_->getLayer("l0"), nullptr);
  EXPECT_NE(log.find("layer 'l1' and the 4 after it are refused"), std::string::npos) << log;
  EXPECT_EQ(log.find("inflates past"), std::string::npos) << log;

  // Read alone, a bomb layer is inflated (and dropped): the one above was not.
  const std::string alone = captureLog([&] {
    FastMap* single = FastMap::createWithXML(
        "<map version=\"1.0\" orientation=\"orthogonal\" width=\"512\" height=\"512\" tilewidth=\"1\" "
        "tileheight=\"1\">\n <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"1\" tileheight=\"1\">"
        "<image source=\"tiles.png\"/></tileset>\n" + bomb("l2", "") + "</map>\n",
        folder_.path());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getChildrenCount(), 0u);
  });
  EXPECT_NE(alone.find("layer 'l2' inflates past"), std::string::npos) << alone;
}

// A layer whose tileset comes after it in the document is built once the whole
// map is read, and counts against the budget in its place.
TEST_F(FastTMXMapBudgetTest, ALayerBeforeItsTilesetIsBuiltInItsPlace) {
  useWindow(Size(1280, 720));
  std::ifstream png(tilemapFixtures() + "tiles.png", std::ios::binary);
  folder_.write("tiles.png", std::string((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>()));
  const std::string text =
      "<map version=\"1.0\" orientation=\"orthogonal\" width=\"512\" height=\"512\" tilewidth=\"1\" "
      "tileheight=\"1\">\n" + fullZlibLayer("early", 512, 512, 1) +
      " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"1\" tileheight=\"1\"><image source=\"tiles.png\"/>"
      "</tileset>\n" + fullZlibLayer("late", 512, 512, 1) + "</map>\n";
  const std::string log = captureLog([&] { ASSERT_NE(load(folder_.write("late.tmx", text)), nullptr); });
  ASSERT_EQ(map_->getChildrenCount(), 1u);
  EXPECT_NE(map_->getLayer("early"), nullptr);
  EXPECT_NE(log.find("layer 'late' and the 0 after it are refused"), std::string::npos) << log;
}

// A layer built while the map is read takes the tileset its cells name among all
// the map's tilesets, also one that comes after it.
TEST_F(FastTMXMapBudgetTest, ALayerTakesATilesetReadAfterIt) {
  useWindow(Size(64, 64));
  std::ifstream png(tilemapFixtures() + "tiles.png", std::ios::binary);
  folder_.write("tiles.png", std::string((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>()));
  const std::string tileset = "\" tilewidth=\"1\" tileheight=\"1\"><image source=\"tiles.png\"/></tileset>\n";
  const std::string text =
      "<map version=\"1.0\" orientation=\"orthogonal\" width=\"8\" height=\"8\" tilewidth=\"1\" "
      "tileheight=\"1\">\n <tileset firstgid=\"1\" name=\"first" + tileset + fullZlibLayer("early", 8, 8, 150) +
      fullZlibLayer("first's", 8, 8, 2) + " <tileset firstgid=\"100\" name=\"second" + tileset + "</map>\n";
  ASSERT_NE(load(folder_.write("tilesets.tmx", text)), nullptr);
  ASSERT_NE(map_->getLayer("early"), nullptr);
  ASSERT_NE(map_->getLayer("first's"), nullptr);
  EXPECT_EQ(map_->getLayer("early")->getTileSet()->name_, "second");
  EXPECT_EQ(map_->getLayer("first's")->getTileSet()->name_, "first");
  EXPECT_NE(map_->getLayer("early")->getTiles(), nullptr) << "its cells went with it";
}

// Layers the view shows little of are all kept, and share the budget's rest:
// zoomed out to show every cell, all layers together stop at the budget.
TEST_F(FastTMXMapBudgetTest, KeptLayersShareTheRestOfTheBudget) {
  useWindow(Size(64, 64));
  const std::string path = writeMap(8, 1024);
  ASSERT_NE(load(path), nullptr);
  ASSERT_EQ(map_->getChildrenCount(), 8u);
  int64_t caps = 0;
  for (Node* child : map_->getChildren()) {
    auto* layer = static_cast<FastLayer*>(child);
    caps += layer->getQuadCap();
    EXPECT_LE(layer->getQuadCap(), FastLayer::kMaxFastLayerQuads);
    EXPECT_GE(layer->getQuadCap(), layer->quadsForView(Size(64, 64)));
  }
  EXPECT_LE(caps, FastMap::kMapQuadBudget);
  EXPECT_GT(caps, FastMap::kMapQuadBudget - 8);

  // The view inside the map: each layer builds the view and its margin.
  Mat4 inside;
  Mat4::createTranslation(-480, -480, 0, &inside);
  drawMap(inside);
  for (Node* child : map_->getChildren()) {
    auto* layer = static_cast<FastLayer*>(child);
    EXPECT_EQ(static_cast<int64_t>(layer->getQuads().size()), layer->getQuadWindow().area());
    EXPECT_GT(layer->getQuadWindow().area(), 64 * 64);
  }

  Mat4 whole;
  Mat4::createScale(1.0f / 16, 1.0f / 16, 1, &whole);
  const std::string log = captureLog([&] { EXPECT_LE(static_cast<int64_t>(drawMap(whole)), FastMap::kMapQuadBudget); });
  EXPECT_NE(log.find("shows more than"), std::string::npos) << log;
}

// A layer's cap, lowered under what it has built, rebuilds it smaller.
TEST_F(FastTMXMapBudgetTest, LoweringACapRebuildsTheLayer) {
  useWindow(Size(64, 64));
  ASSERT_NE(load(writeMap(1, 64)), nullptr);
  auto* layer = map_->getLayer("l0");
  ASSERT_NE(layer, nullptr);
  drawMap();
  EXPECT_EQ(layer->getQuads().size(), 64u * 64u);
  layer->setQuadCap(100);
  drawMap();
  EXPECT_EQ(layer->getQuads().size(), 100u);
  layer->setQuadCap(-5);
  EXPECT_EQ(layer->getQuadCap(), 0);
  layer->setQuadCap(1 << 30);
  EXPECT_EQ(layer->getQuadCap(), FastLayer::kMaxFastLayerQuads);
}

}  // namespace
}  // namespace gx::test
