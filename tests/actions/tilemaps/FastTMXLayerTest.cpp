// Fast TMX layers: cell geometry per orientation, quads and texture coordinates,
// culling and index upload only when something changed, one command per vertex
// z, cells turned into sprites, 32-bit indices for big layers, and pixels equal
// to the classic layer's picture.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TMXTestSupport.h"
#include "actions/tilemaps/FastTMXLayer.h"
#include "actions/tilemaps/FastTMXTiledMap.h"
#include "actions/tilemaps/TMXLayer.h"
#include "actions/tilemaps/TMXTiledMap.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "base/Configuration.h"
#include "renderer/Image.h"
#include "renderer/Renderer.h"
#include "renderer/TextureAtlas.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/DrawnNodeTestSupport.h"
#include "scene/Sprite.h"

namespace gx::test {
namespace {

using FastMap = experimental::TMXTiledMap;
using FastLayer = experimental::TMXLayer;

class FastTMXLayerTest : public DrawnNodeTest {
 protected:
  void TearDown() override {
    for (FastMap* map : maps_) map->release();
    maps_.clear();
    Camera::setVisitingCamera(nullptr);
    director->setContentScaleFactor(1.0f);
    DrawnNodeTest::TearDown();
  }
  FastMap* mapFromText(const std::string& text) {
    std::string folder = tilemapFixtures();
    folder.pop_back();
    return FastMap::createWithXML(text, folder);
  }
  // The first layer of a one-layer map of the picture tileset.
  FastLayer* layerOf(int width, int height, const std::vector<uint32_t>& cells, int tileWidth = 4,
                     int tileHeight = 4, const std::string& attributes = "orientation=\"orthogonal\"",
                     const std::string& layerAttributes = "", const std::string& extra = "") {
    FastMap* map = mapFromText(
        tmxText(csvLayer("l", width, height, cells, layerAttributes, extra), width, height, tileWidth, tileHeight,
                attributes));
    if (!map) return nullptr;
    map->retain();
    maps_.push_back(map);
    return map->getLayer("l");
  }
  static std::vector<uint32_t> filled(int count, uint32_t gid) { return std::vector<uint32_t>(size_t(count), gid); }

  void drawLayer(FastLayer* layer, uint32_t flags, const Mat4& transform = Mat4::IDENTITY) {
    layer->draw(director->getRenderer(), transform, flags);
    director->getRenderer()->clean();
  }
  static int visibleCells(FastLayer* layer) {
    int indices = 0;
    for (const auto& range : layer->primitiveRanges()) indices += range.second.second;
    return indices / 6;
  }

  std::vector<FastMap*> maps_;
};

TEST_F(FastTMXLayerTest, PositionsAndOffsetsPerOrientation) {
  FastLayer* ortho = layerOf(10, 10, filled(100, 1), 32, 32);
  ASSERT_NE(ortho, nullptr);
  EXPECT_EQ(ortho->getPositionAt(Vec2(0, 0)), Vec2(0, 288));
  EXPECT_EQ(ortho->getPositionAt(Vec2(9, 9)), Vec2(288, 0));
  EXPECT_EQ(ortho->getDescription(), "<FastTMXLayer | tag = 0, size = 32,32>");
  EXPECT_EQ(maps_.back()->getDescription(), "<FastTMXTiledMap | Tag = -1, Layers = 1");
  EXPECT_EQ(maps_.back()->getContentSize(), Size(320, 320));

  struct Case {
    const char* attributes;
    float x, y;  // expected position of cell (3, 2) on a 5 x 4 layer of 32 x 16 tiles
    Vec2 offset;  // layer x 1, y 2
  };
  const float tw = 32, th = 16, W = 5, H = 4, c = 3, r = 2;
  const Case cases[] = {
      {"orientation=\"orthogonal\"", tw * c, -th * r + th * (H - 1), Vec2(tw, -2 * th)},
      {"orientation=\"isometric\"", tw / 2 * c - tw / 2 * r + tw / 2 * (W - 1), -th / 2 * c - th / 2 * r + th * (H - 1),
       Vec2(tw / 2 * (1 - 2), th / 2 * (-1 - 2))},
      {"orientation=\"hexagonal\" staggeraxis=\"y\" staggerindex=\"odd\" hexsidelength=\"4\"",
       th * 0.8660254f * c, -th / 2 * c - th * r + th * (H - 1), Vec2::ZERO},
      {"orientation=\"staggered\"", c, r, Vec2::ZERO},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.attributes);
    FastLayer* layer = layerOf(5, 4, filled(20, 1), 32, 16, k.attributes, "x=\"1\" y=\"2\"");
    ASSERT_NE(layer, nullptr);
    const Vec2 at = layer->getPositionAt(Vec2(c, r));
    EXPECT_NEAR(at.x, k.x, 1e-3);
    EXPECT_NEAR(at.y, k.y, 1e-3);
    EXPECT_EQ(layer->getPosition(), k.offset);
  }
}

TEST_F(FastTMXLayerTest, QuadsFollowFlagsAndTilesetRectangles) {
  // A tileset of 4 x 8 tiles shows the diagonal flag's size swap.
  const std::string text =
      "<map version=\"1.0\" orientation=\"orthogonal\" width=\"3\" height=\"1\" tilewidth=\"4\" tileheight=\"8\">"
      "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"4\" tileheight=\"8\"><image source=\"tiles.png\"/></tileset>" +
      csvLayer("l", 3, 1, {2, 2 | kTMXTileHorizontalFlag, 1 | kTMXTileDiagonalFlag}) + "</map>";
  FastMap* map = mapFromText(text);
  ASSERT_NE(map, nullptr);
  FastLayer* layer = map->getLayer("l");
  ASSERT_NE(layer, nullptr);
  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY);
  const auto& quads = layer->getQuads();
  ASSERT_EQ(layer->getQuadCells(), (std::vector<int>{0, 1, 2}));
  auto expectVertex = [](const TexturedVertex& v, float x, float y, float u, float tv) {
    EXPECT_FLOAT_EQ(v.vertices.x, x);
    EXPECT_FLOAT_EQ(v.vertices.y, y);
    EXPECT_FLOAT_EQ(v.texCoords.u, u);
    EXPECT_FLOAT_EQ(v.texCoords.v, tv);
    EXPECT_EQ(v.colors.a, 255);
  };
  // gid 2 is the tileset's right half: u 0.5 to 1, v 0 to 1.
  expectVertex(quads[0].v[0], 0, 0, 0.5f, 1);
  expectVertex(quads[0].v[1], 0, 8, 0.5f, 0);
  expectVertex(quads[0].v[2], 4, 0, 1, 1);
  expectVertex(quads[0].v[3], 4, 8, 1, 0);
  // Horizontal flag: left and right exchanged, same texture coordinates.
  expectVertex(quads[1].v[0], 8, 0, 0.5f, 1);
  expectVertex(quads[1].v[1], 8, 8, 0.5f, 0);
  expectVertex(quads[1].v[2], 4, 0, 1, 1);
  expectVertex(quads[1].v[3], 4, 8, 1, 0);
  // Diagonal flag: 8 wide and 4 high, first and last vertex exchanged.
  expectVertex(quads[2].v[0], 16, 4, 0, 1);
  expectVertex(quads[2].v[1], 8, 4, 0, 0);
  expectVertex(quads[2].v[2], 16, 0, 0.5f, 1);
  expectVertex(quads[2].v[3], 8, 0, 0.5f, 0);
}

TEST_F(FastTMXLayerTest, OneCommandPerVertexZ) {
  const std::string automatic = "<properties><property name=\"gx_vertexz\" value=\"automatic\"/></properties>";
  struct Case {
    std::string extra;
    size_t commands;
    std::string orientation = "orthogonal";
  };
  // Isometric: z = -(7 - (column + row)), six values over a 4 x 3 layer.
  for (const Case& k : {Case{"", 1}, Case{automatic, 3}, Case{automatic, 6, "isometric"}}) {
    SCOPED_TRACE(k.commands);
    FastLayer* layer =
        layerOf(4, 3, filled(12, 1), 4, 4, "orientation=\"" + k.orientation + "\"", "", k.extra);
    ASSERT_NE(layer, nullptr);
    drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY);
    EXPECT_EQ(layer->getCommandCount(), k.commands);
    EXPECT_EQ(visibleCells(layer), 12);
    EXPECT_EQ(layer->getFirstQuadOfZ().size(), k.commands);
  }
}

TEST_F(FastTMXLayerTest, CullsAndUploadsOnlyWhenSomethingChanged) {
  const std::string automatic = "<properties><property name=\"gx_vertexz\" value=\"automatic\"/></properties>";
  FastLayer* layer = layerOf(4, 3, filled(12, 1), 4, 4, "orientation=\"orthogonal\"", "", automatic);
  ASSERT_NE(layer, nullptr);
  drawLayer(layer, 0);  // first draw: everything is dirty
  EXPECT_EQ(layer->getCullCount(), 1);
  EXPECT_EQ(layer->getIndexUploadCount(), 1);
  EXPECT_EQ(layer->getQuadBuildCount(), 1);

  drawLayer(layer, 0);  // still frame
  drawLayer(layer, 0);
  EXPECT_EQ(layer->getCullCount(), 1);
  EXPECT_EQ(layer->getIndexUploadCount(), 1);
  EXPECT_EQ(layer->getCommandCount(), 3u);

  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY);  // a move
  EXPECT_EQ(layer->getCullCount(), 2);
  EXPECT_EQ(layer->getIndexUploadCount(), 2);
  EXPECT_EQ(layer->getQuadBuildCount(), 1);

  Camera* camera = Camera::create();  // a camera other than the default one
  Camera::setVisitingCamera(camera);
  drawLayer(layer, 0);
  EXPECT_EQ(layer->getCullCount(), 3);
  Camera::setVisitingCamera(nullptr);

  layer->setTileGID(2, Vec2(1, 1));  // a cell edit
  drawLayer(layer, 0);
  EXPECT_EQ(layer->getCullCount(), 4);
  EXPECT_EQ(layer->getIndexUploadCount(), 4);
  EXPECT_EQ(layer->getQuadBuildCount(), 2);
  drawLayer(layer, 0);
  EXPECT_EQ(layer->getCullCount(), 4);
  EXPECT_EQ(layer->getQuadBuildCount(), 2);
}

TEST_F(FastTMXLayerTest, RunningSceneCullsOnlyWhenItsCameraMoves) {
  FastLayer* layer = layerOf(4, 3, filled(12, 1));
  ASSERT_NE(layer, nullptr);
  Scene* scene = Scene::create();
  scene->addChild(maps_.back());
  director->runWithScene(scene);
  for (int frame = 0; frame < 3; ++frame) director->mainLoop(0);
  const int settled = layer->getCullCount();
  director->mainLoop(0);
  director->mainLoop(0);
  EXPECT_EQ(layer->getCullCount(), settled);
  Camera* camera = scene->getDefaultCamera();
  ASSERT_NE(camera, nullptr);
  camera->setPosition(camera->getPosition() + Vec2(1, 0));
  director->mainLoop(0);
  EXPECT_EQ(layer->getCullCount(), settled + 1);
  director->mainLoop(0);
  EXPECT_EQ(layer->getCullCount(), settled + 1);
  EXPECT_EQ(layer->getCommandCount(), 1u);
}

TEST_F(FastTMXLayerTest, VertexZLeavingTheViewDrawsNothing) {
  const std::string automatic = "<properties><property name=\"gx_vertexz\" value=\"automatic\"/></properties>";
  FastLayer* layer = layerOf(4, 3, filled(12, 1), 4, 4, "orientation=\"orthogonal\"", "", automatic);
  ASSERT_NE(layer, nullptr);
  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY);
  ASSERT_EQ(layer->primitiveRanges().at(-3), std::make_pair(0, 24));

  // Row 0 (z -3) moves above the 16 x 16 view; an edit re-orders the quads.
  layer->removeTileAt(Vec2(0, 2));
  Mat4 up = Mat4::IDENTITY;
  up.m[13] = 8;
  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY, up);
  EXPECT_EQ(layer->primitiveRanges().at(-3).second, 0);
  EXPECT_EQ(layer->getCommandCount(), 2u);
  EXPECT_EQ(visibleCells(layer), 7);
}

TEST_F(FastTMXLayerTest, LargeTilesetTilesWidenTheCulledRectangle) {
  // An 8 x 8 layer of 4-pixel map tiles in the 16 x 16 view shows 4 x 4 cells;
  // 8-pixel tileset tiles reach one more row and column into it.
  struct Case {
    int tilesetTile;
    int visible;
  };
  for (const Case& k : {Case{4, 16}, Case{8, 25}}) {
    SCOPED_TRACE(k.tilesetTile);
    const std::string size = std::to_string(k.tilesetTile);
    const std::string text =
        "<map version=\"1.0\" orientation=\"orthogonal\" width=\"8\" height=\"8\" tilewidth=\"4\" tileheight=\"4\">"
        "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"" + size + "\" tileheight=\"" + size +
        "\"><image source=\"tiles.png\"/></tileset>" + csvLayer("l", 8, 8, filled(64, 1)) + "</map>";
    FastMap* map = mapFromText(text);
    ASSERT_NE(map, nullptr);
    FastLayer* layer = map->getLayer("l");
    ASSERT_NE(layer, nullptr);
    drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY);
    EXPECT_EQ(visibleCells(layer), k.visible);
  }
}

TEST_F(FastTMXLayerTest, CellsBecomeSpritesAndEditsStayInStep) {
  FastLayer* layer = layerOf(4, 3, {1, 2, 3, 4, 4, 3, 2, 1, 1, 0, 0, 2});
  ASSERT_NE(layer, nullptr);
  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY);
  EXPECT_EQ(layer->quadOfCell(5), 5);

  Sprite* sprite = layer->getTileAt(Vec2(1, 1));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTag(), 5);
  EXPECT_EQ(layer->getTileAt(Vec2(1, 1)), sprite);
  EXPECT_EQ(sprite->getPosition(), layer->getPositionAt(Vec2(1, 1)));
  EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1)), 3u);
  drawLayer(layer, 0);
  EXPECT_EQ(layer->quadOfCell(5), -1);  // the sprite draws it now
  EXPECT_EQ(visibleCells(layer), 9);

  layer->setTileGID(2, Vec2(1, 1), kTMXTileHorizontalFlag);
  uint32_t flags = 0;
  EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1), &flags), 2u);
  EXPECT_EQ(flags, kTMXTileHorizontalFlag);
  EXPECT_TRUE(sprite->isFlippedX());
  EXPECT_EQ(sprite->getLocalZOrder(), 5);
  EXPECT_EQ(layer->getTiles()[5], 0u);

  layer->removeTileAt(Vec2(1, 1));
  EXPECT_EQ(layer->getChildrenCount(), 0);
  EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 1)), 0u);

  Sprite* other = layer->getTileAt(Vec2(0, 0));
  ASSERT_NE(other, nullptr);
  layer->removeChild(other, true);
  EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0)), 0u);  // the record went with the child

  // Plain cells: an empty cell filled and a filled one emptied rebuild the quads.
  layer->setTileGID(4, Vec2(1, 2));
  layer->setTileGID(0, Vec2(3, 2));
  drawLayer(layer, 0);
  EXPECT_GE(layer->quadOfCell(9), 0);
  EXPECT_EQ(layer->quadOfCell(11), -1);

  const std::string log = captureLog([&] {
    EXPECT_EQ(layer->getTileAt(Vec2(4, 0)), nullptr);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, -1)), 0u);
    layer->setTileGID(1, Vec2(-1, 0));
    layer->removeTileAt(Vec2(0, 3));
    EXPECT_EQ(layer->getTileGIDAt(Vec2(NAN, 0)), 0u);
  });
  EXPECT_NE(log.find("outside layer 'l'"), std::string::npos) << log;
  EXPECT_EQ(layer->getTileGIDAt(Vec2(2, 0)), 3u);
}

class FastTMXIndexWidthTest : public FastTMXLayerTest {
 protected:
  void SetUp() override {
    FastTMXLayerTest::SetUp();
    facts_ = Configuration::readGPUFacts();
    useWindow(Size(800, 400));
  }
  void TearDown() override {
    Configuration::getInstance()->gatherGPUInfo(facts_);
    FastTMXLayerTest::TearDown();
  }
  void useExtension(bool present) {
    Configuration::GPUFacts facts = facts_;
    facts.hasExtensions = true;
    const std::string name = "GL_OES_element_index_uint";
    for (size_t at; (at = facts.extensions.find(name)) != std::string::npos;) facts.extensions.erase(at, name.size());
    if (present) facts.extensions += " " + name;
    Configuration::getInstance()->gatherGPUInfo(facts);
  }
  Configuration::GPUFacts facts_;
};

TEST_F(FastTMXIndexWidthTest, FullLayerBeyondShortIndicesUsesWideOnes) {
  ASSERT_NE(facts_.extensions.find("GL_OES_element_index_uint"), std::string::npos) << "Mesa lists it";
  struct Case {
    bool extension;
    bool wide;
    int visible;
  };
  for (const Case& k : {Case{true, true, 20000}, Case{false, false, 16384}}) {
    SCOPED_TRACE(k.extension);
    useExtension(k.extension);
    FastLayer* layer = layerOf(200, 100, filled(20000, 1));
    ASSERT_NE(layer, nullptr);
    const std::string log = captureLog([&] {
      layer->draw(director->getRenderer(), Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
      director->getRenderer()->render();
    });
    EXPECT_EQ(layer->usesWideIndices(), k.wide);
    EXPECT_EQ(visibleCells(layer), k.visible);
    EXPECT_EQ(log.find("16-bit indices") != std::string::npos, !k.extension) << log;
    // Every index names a vertex of the quads that were built.
    const size_t last = size_t(k.visible) * 6 - 1;
    EXPECT_EQ(layer->indexAt(last - 4), uint32_t(k.visible - 1) * 4 + 1);
    EXPECT_EQ(layer->indexAt(last - 2), uint32_t(k.visible - 1) * 4 + 3);
  }
}

// A 4096 x 4096 layer holding two tiles (a 370-byte file) costs what its two
// tiles cost: quads, indices and order keys are sized by the cells that hold a
// tile, in the fast layer and the classic one alike.
TEST_F(FastTMXLayerTest, ALargeLayerHoldingTwoTilesIsSizedByItsTiles) {
  std::ifstream file(tilemapFixtures() + "sparse4096.tmx");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_LT(text.size(), 400u);

  FastMap* fast = mapFromText(text);
  ASSERT_NE(fast, nullptr);
  fast->retain();
  maps_.push_back(fast);
  FastLayer* layer = fast->getLayer("sparse");
  ASSERT_NE(layer, nullptr);
  // The two tiles sit in the top row, 16 K points up: moved into the view.
  Mat4 down;
  Mat4::createTranslation(0, -4 * 4095.0f, 0, &down);
  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY, down);
  EXPECT_EQ(layer->getQuads().size(), 2u);
  EXPECT_EQ(layer->getQuadCells(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(layer->usesWideIndices());
  EXPECT_EQ(visibleCells(layer), 2);
  EXPECT_EQ(layer->indexAt(11), 5u);  // the last index of the second quad

  TMXTiledMap* classic = TMXTiledMap::createWithXML(text, tilemapFixtures().substr(0, tilemapFixtures().size() - 1));
  ASSERT_NE(classic, nullptr);
  TMXLayer* classicLayer = classic->getLayer("sparse");
  ASSERT_NE(classicLayer, nullptr);
  EXPECT_EQ(classicLayer->getTextureAtlas()->getTotalQuads(), 2);
  EXPECT_EQ(classicLayer->getTextureAtlas()->getCapacity(), 2);
  EXPECT_EQ(classicLayer->getTileOrder().capacity(), 2u);
}

// A 4096 x 4096 layer of one tile (an 87 KB file) builds quads only for the
// cells around the view: a move inside the margin reuses them, a far move
// builds them anew, and a view over the whole layer stops at the quad budget.
TEST_F(FastTMXLayerTest, AFullLayerBuildsQuadsOnlyAroundTheView) {
  const std::string text = tmxText(fullZlibLayer("full", 4096, 4096, 1), 4096, 4096);
  ASSERT_LT(text.size(), 100000u);
  FastMap* map = mapFromText(text);
  ASSERT_NE(map, nullptr);
  map->retain();
  maps_.push_back(map);
  FastLayer* layer = map->getLayer("full");
  ASSERT_NE(layer, nullptr);
  // The 16 x 16 view shows 4 x 4 cells of 4 points.
  Mat4 at;
  Mat4::createTranslation(-4 * 2000.0f, -4 * 2000.0f, 0, &at);
  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY, at);
  EXPECT_EQ(visibleCells(layer), 16);
  EXPECT_LE(layer->getQuads().size(), 13u * 13u);  // the view and a margin of four cells
  EXPECT_EQ(layer->getQuads().size(), static_cast<size_t>(layer->getQuadWindow().area()));
  EXPECT_EQ(layer->getQuadBuildCount(), 1);

  Mat4 near;
  Mat4::createTranslation(-4 * 2002.0f, -4 * 2001.0f, 0, &near);
  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY, near);
  EXPECT_EQ(visibleCells(layer), 16);
  EXPECT_EQ(layer->getQuadBuildCount(), 1);

  Mat4 far;
  Mat4::createTranslation(-4 * 10.0f, -4 * 4000.0f, 0, &far);
  drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY, far);
  EXPECT_EQ(visibleCells(layer), 16);
  EXPECT_EQ(layer->getQuadBuildCount(), 2);
  EXPECT_LE(layer->getQuads().size(), 13u * 13u);  // the view and a margin of four cells
  // Every index names a built quad.
  for (size_t i = 0; i < 16 * 6; ++i) EXPECT_LT(layer->indexAt(i), layer->getQuads().size() * 4);

  Mat4 whole;
  Mat4::createScale(1.0f / 1024, 1.0f / 1024, 1, &whole);
  const std::string log = captureLog([&] { drawLayer(layer, Node::FLAGS_TRANSFORM_DIRTY, whole); });
  EXPECT_EQ(layer->getQuads().size(), static_cast<size_t>(FastLayer::kMaxFastLayerQuads));
  EXPECT_EQ(visibleCells(layer), FastLayer::kMaxFastLayerQuads);
  EXPECT_NE(log.find("shows more than 262144 tiles at once"), std::string::npos) << log;
}

TEST_F(FastTMXLayerTest, PixelsEqualTheClassicPictureAlsoHalfCulled) {
  std::ifstream file(tilemapFixtures() + "picture_expected.png", std::ios::binary);
  const std::vector<unsigned char> png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(png.empty());
  auto* expected = new Image();
  ASSERT_TRUE(expected->initWithImageData(png.data(), static_cast<ssize_t>(png.size())));
  ASSERT_EQ(expected->getWidth(), 16);

  FastMap* map = FastMap::create(tilemapFixtures() + "picture.tmx");
  ASSERT_NE(map, nullptr);
  FastLayer* layer = map->getLayer("picture");
  ASSERT_NE(layer, nullptr);
  // shift 0: the whole map; shift 8: the map moved half out of the view to the left.
  for (int shift : {0, 8}) {
    SCOPED_TRACE(shift);
    map->setPosition(Vec2(float(-shift), 0));
    renderNode(map);
    const auto drawn = context.readAll();  // row 0 at the bottom
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int source = x + shift;
        const uint8_t* got = drawn.get() + ((15 - y) * 16 + x) * 4;
        for (int ch = 0; ch < 3; ++ch) {
          const int want = source < 16 ? expected->getData()[(y * 16 + source) * 4 + ch] : 0;
          EXPECT_LE(std::abs(want - int(got[ch])), 2) << "pixel " << x << "," << y << " channel " << ch;
        }
      }
    }
  }
  EXPECT_EQ(visibleCells(layer), 6);  // two of four columns were culled
  expected->release();
}

}  // namespace
}  // namespace gx::test
