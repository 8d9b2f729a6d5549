// TMX maps as nodes: layers per visible layer, cell positions per orientation,
// vertex z, flips, reading and editing cells with quads and child sprites kept
// in step, and refused coordinates.
#include <cmath>
#include <string>
#include <vector>

#include "TMXTestSupport.h"
#include "actions/tilemaps/TMXLayer.h"
#include "actions/tilemaps/TMXTiledMap.h"
#include "actions/tilemaps/TMXXMLParser.h"
#include "renderer/TextureAtlas.h"
#include "scene/DrawnNodeTestSupport.h"
#include "scene/Sprite.h"

namespace gx::test {
namespace {

// Builds maps from TMX text written in the tests and checks the nodes, quads and sprites that come
// of it. A layer records its cells in a list of keys, an atlas of quads and child sprites made
// when a tile is asked for; an edit through any of its calls has to reach all three. The tests
// therefore fetch a few tiles, edit cells and then call expectInStep, which compares the records.
// Without fetched tiles that helper has only the counts to compare.
class TMXTiledMapTest : public DrawnNodeTest {
 protected:
  // Runs even when a test stops at a failed ASSERT, so a changed content scale cannot leak into
  // the next test.
  void TearDown() override {
    director->setContentScaleFactor(1.0f);
    DrawnNodeTest::TearDown();
  }
  TMXTiledMap* mapFromText(const std::string& text) {
    std::string folder = tilemapFixtures();
    // The fixture path ends in a separator, since file names are appended straight to it
    // elsewhere; dropping the last character leaves the bare folder. The path must not be empty,
    // as pop_back on an empty string is undefined.
    folder.pop_back();
    return TMXTiledMap::createWithXML(text, folder);
  }
  // The count must not be negative: the cast to size_t would turn it into a huge size.
  static std::vector<uint32_t> filled(int count, uint32_t gid) { return std::vector<uint32_t>(size_t(count), gid); }

  // Every child sprite's quad is the atlas quad at its index, and the key
  // stored there is its tag.
  static void expectInStep(TMXLayer* layer) {
    TextureAtlas* atlas = layer->getTextureAtlas();
    // An empty cell has neither key nor quad, so both counts are those of the filled cells, not
    // width times height. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(static_cast<ssize_t>(layer->getTileOrder().size()), atlas->getTotalQuads());
    for (Node* child : layer->getChildren()) {
      auto* sprite = static_cast<Sprite*>(child);
      SCOPED_TRACE(sprite->getTag());
      // Comes before the quads are read, so that the comparison sees them with the sprite's
      // transform applied.
      sprite->updateTransform();
      const ssize_t index = sprite->getAtlasIndex();
      // The range is asserted before use because the vector and the quad array are both indexed
      // unchecked, and a negative index would be cast to a huge one.
      ASSERT_GE(index, 0);
      ASSERT_LT(index, atlas->getTotalQuads());
      EXPECT_EQ(layer->getTileOrder()[size_t(index)], sprite->getTag());
      const TexturedQuad& drawn = atlas->getQuads()[index];
      const TexturedQuad& own = sprite->getQuad();
      // Two opposite corners fix the rectangle, and the two other corners below fix the texture
      // area, including a flip. The comparison is exact, so set-up and sprite must arrive at
      // identical floats.
      EXPECT_EQ(drawn.bl.vertices, own.bl.vertices);
      EXPECT_EQ(drawn.tr.vertices, own.tr.vertices);
      EXPECT_EQ(drawn.tl.texCoords.u, own.tl.texCoords.u);
      EXPECT_EQ(drawn.tl.texCoords.v, own.tl.texCoords.v);
      EXPECT_EQ(drawn.br.texCoords.u, own.br.texCoords.u);
      EXPECT_EQ(drawn.br.texCoords.v, own.br.texCoords.v);
      EXPECT_EQ(drawn.bl.colors.a, own.bl.colors.a);
      EXPECT_EQ(drawn.tr.colors.r, own.tr.colors.r);
    }
  }
};

TEST_F(TMXTiledMapTest, VisibleLayersBecomeTaggedChildren) {
  const std::string text =
      tmxText(csvLayer("a", 2, 2, {1, 2, 3, 4}) + csvLayer("b", 2, 2, {1, 1, 1, 1}, "visible=\"0\"") +
                  csvLayer("c", 2, 2, {0, 0, 0, 2}) + csvLayer("empty", 2, 2, {0, 0, 0, 0}),
              2, 2, 32, 16);
  TMXTiledMap* map = mapFromText(text);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->getChildrenCount(), 2);
  EXPECT_EQ(map->getLayerNum(), 3);  // the empty layer has no node but is counted
  TMXLayer* a = map->getLayer("a");
  TMXLayer* c = map->getLayer("c");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(a->getTag(), 0);
  // Tags count the layers that become nodes: hidden "b" takes none, so "c" gets 1 although it is
  // third in the text.
  EXPECT_EQ(c->getTag(), 1);
  EXPECT_EQ(map->getLayer("b"), nullptr);
  EXPECT_EQ(a->getTextureAtlas()->getTotalQuads(), 4);
  EXPECT_EQ(c->getTextureAtlas()->getTotalQuads(), 1);
  // 2 columns of 32 by 2 rows of 16 give 64 x 32.
  EXPECT_EQ(map->getContentSize().width, 64);
  EXPECT_EQ(map->getContentSize().height, 32);
  EXPECT_EQ(map->getResourceFile(), text);

  map->setTag(0);
  EXPECT_EQ(map->getDescription(), "<TMXTiledMap | Tag = 0, Layers = 2");
  c->setTag(2);
  // The size printed is that of one tile, 32 x 16, not the 2 x 2 cells or the 64 x 32 the layer
  // covers.
  EXPECT_EQ(c->getDescription(), "<TMXLayer | tag = 2, size = 32,16>");

  const std::string three = tmxText(csvLayer("a", 1, 1, {1}) + csvLayer("b", 1, 1, {1}, "visible=\"0\"") +
                                        csvLayer("c", 1, 1, {1}),
                                    1, 1);
  TMXTiledMap* plain = mapFromText(three);
  ASSERT_NE(plain, nullptr);
  // With no empty layer the count equals the nodes: the hidden layer in the middle is left out of
  // both the count and the tags.
  EXPECT_EQ(plain->getLayerNum(), 2);
  EXPECT_EQ(plain->getLayer("c")->getTag(), 1);
}

// Cell positions and layer offsets against the formulas worked out here, for
// every orientation and stagger setting (4 x 3 cells of 4 x 4 pixels, side 2).
TEST_F(TMXTiledMapTest, PositionsAndOffsetsPerOrientation) {
  // Map rows count from the top while node y grows upwards, hence the Hm - row - 1 in the
  // formulas. Orthogonal (1, 2) is in the bottom row at (4, 0) and (2, 1) is at (8, 4).
  const float tw = 4, th = 4, hs = 2, W = 4, Hm = 3;
  struct Case {
    const char* attributes;
    // Isometric (1, 2) gives x = 2 * (4 + 1 - 2 - 1) = 4 and y = 2 * (6 - 1 - 2 - 2) = 2.
    Vec2 at12;    // getPositionAt(1, 2)
    // Column 2, row 1 lies in a shifted row when staggering on y. With side 2 the rows are 4 - (4
    // - 2) / 2 = 3 apart, so hexagonal "odd" gives (8 + 2, 3) and "even" gives (8 - 2, 3).
    Vec2 at21;    // getPositionAt(2, 1)
    // A positive layer y moves the layer down, so the y offsets come out negative: orthogonal (1,
    // 2) becomes (4, -8).
    Vec2 offset;  // layer x 1, y 2 (3 for staggered, odd)
  } cases[] = {
      {"orientation=\"orthogonal\"", Vec2(1 * tw, (Hm - 2 - 1) * th), Vec2(2 * tw, (Hm - 1 - 1) * th),
       Vec2(1 * tw, -2 * th)},
      {"orientation=\"isometric\"", Vec2(tw / 2 * (W + 1 - 2 - 1), th / 2 * (2 * Hm - 1 - 2 - 2)),
       Vec2(tw / 2 * (W + 2 - 1 - 1), th / 2 * (2 * Hm - 2 - 1 - 2)), Vec2(tw / 2 * (1 - 2), th / 2 * (-1 - 2))},
      {"orientation=\"staggered\"", Vec2(1 * tw, th * (Hm - 2 - 1) / 2), Vec2(2 * tw + tw / 2, th * (Hm - 1 - 1) / 2),
       Vec2(tw / 2 + 1 * tw, -3 * th / 2)},
      {"orientation=\"hexagonal\" staggeraxis=\"y\" staggerindex=\"odd\" hexsidelength=\"2\"",
       Vec2(1 * tw, (Hm - 2 - 1) * (th - (th - hs) / 2)), Vec2(2 * tw + tw / 2, (Hm - 1 - 1) * (th - (th - hs) / 2)),
       Vec2(0 + 1 * tw, -2 * (th - (th - hs) / 2))},
      {"orientation=\"hexagonal\" staggeraxis=\"y\" staggerindex=\"even\" hexsidelength=\"2\"",
       Vec2(1 * tw, (Hm - 2 - 1) * (th - (th - hs) / 2)), Vec2(2 * tw - tw / 2, (Hm - 1 - 1) * (th - (th - hs) / 2)),
       Vec2(2 + 1 * tw, -2 * (th - (th - hs) / 2))},
      {"orientation=\"hexagonal\" staggeraxis=\"x\" staggerindex=\"odd\" hexsidelength=\"2\"",
       Vec2(1 * (tw - (tw - hs) / 2), th * (Hm - 2 - 1) - th / 2), Vec2(2 * (tw - (tw - hs) / 2), th * (Hm - 1 - 1)),
       Vec2(1 * (tw - (tw - hs) / 2), 2 - 2 * th)},
      {"orientation=\"hexagonal\" staggeraxis=\"x\" staggerindex=\"even\" hexsidelength=\"2\"",
       Vec2(1 * (tw - (tw - hs) / 2), th * (Hm - 2 - 1) + th / 2), Vec2(2 * (tw - (tw - hs) / 2), th * (Hm - 1 - 1)),
       Vec2(1 * (tw - (tw - hs) / 2), 0 - 2 * th)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    // The hexagonal cases contain "staggeraxis" and "staggerindex" but not "staggered", so the
    // search matches the staggered orientation alone.
    const bool staggered = std::string(c.attributes).find("staggered") != std::string::npos;
    // An odd y is what brings in the extra half tile of the staggered offset: x = 2 + 4 = 6, y =
    // -3 * 4 / 2 = -6.
    const std::string offset = staggered ? "x=\"1\" y=\"3\"" : "x=\"1\" y=\"2\"";
    TMXTiledMap* map = mapFromText(tmxText(csvLayer("l", 4, 3, filled(12, 1), offset), 4, 3, 4, 4, c.attributes));
    ASSERT_NE(map, nullptr);
    TMXLayer* layer = map->getLayer("l");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPositionAt(Vec2(1, 2)), c.at12);
    EXPECT_EQ(layer->getPositionAt(Vec2(2, 1)), c.at21);
    EXPECT_EQ(layer->getPosition(), c.offset);
  }
}

TEST_F(TMXTiledMapTest, VertexZFixedAndAutomatic) {
  const std::string fixed = "<properties><property name=\"gx_vertexz\" value=\"-5\"/></properties>";
  const std::string automatic = "<properties><property name=\"gx_vertexz\" value=\"automatic\"/>"
                                "<property name=\"gx_alpha_func\" value=\"0.5\"/></properties>";
  TMXTiledMap* map = mapFromText(tmxText(csvLayer("fixed", 2, 10, filled(20, 1), "", fixed) +
                                             csvLayer("auto", 2, 10, filled(20, 1), "", automatic),
                                         2, 10));
  ASSERT_NE(map, nullptr);
  TMXLayer* fixedLayer = map->getLayer("fixed");
  TMXLayer* autoLayer = map->getLayer("auto");
  ASSERT_NE(fixedLayer, nullptr);
  ASSERT_NE(autoLayer, nullptr);
  // A fixed value applies to every quad alike, whatever its row.
  for (ssize_t i = 0; i < 20; ++i) EXPECT_EQ(fixedLayer->getTextureAtlas()->getQuads()[i].bl.vertices.z, -5);
  // Row 3 of 10: index 6 is (0, 3).
  EXPECT_EQ(autoLayer->getTextureAtlas()->getQuads()[6].bl.vertices.z, -7);
  // This sprite is made after set-up, so its z is worked out separately from the quad's and has to
  // agree with it: row 3 less 10 rows is -7.
  EXPECT_EQ(autoLayer->getTileAt(Vec2(1, 3))->getPositionZ(), -7);
  EXPECT_EQ(fixedLayer->getTileAt(Vec2(1, 3))->getPositionZ(), -5);
  ASSERT_NE(autoLayer->getGLProgram(), nullptr);
  // Compared by pointer: asking for the same program name must give back the one shared state, not
  // an equal copy.
  EXPECT_EQ(autoLayer->getGLProgramState(),
            GLProgramState::getOrCreateWithGLProgramName("ShaderPositionTextureColorAlphaTest"));
}

TEST_F(TMXTiledMapTest, FlagsAndGidEdits) {
  TMXTiledMap* map = mapFromText(
      tmxText(csvLayer("l", 2, 2, {7 | kTMXTileHorizontalFlag | kTMXTileVerticalFlag, 1, 2, 3}), 2, 2));
  ASSERT_NE(map, nullptr);
  TMXLayer* layer = map->getLayer("l");
  ASSERT_NE(layer, nullptr);
  uint32_t flags = 0;
  EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0), &flags), 7u);
  // The flip bits are taken off the gid and returned apart: horizontal 0x80000000 and vertical
  // 0x40000000 together make 0xC0000000.
  EXPECT_EQ(flags, 0xC0000000u);

  // A child sprite takes the flags of a gid written to its cell.
  Sprite* tile = layer->getTileAt(Vec2(1, 0));
  ASSERT_NE(tile, nullptr);
  layer->setTileGID(2, Vec2(1, 0), kTMXTileDiagonalFlag | kTMXTileHorizontalFlag);
  // The diagonal flag swaps the tile's axes, which a sprite can only show as a rotation: with the
  // horizontal flag a plain 90 degrees, alone 270 degrees plus a horizontal flip.
  EXPECT_EQ(tile->getRotation(), 90);
  // The anchor has to be the centre, or the rotation would swing the tile out of its cell.
  EXPECT_EQ(tile->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_FALSE(tile->isFlippedX());
  layer->setTileGID(2, Vec2(1, 0), kTMXTileDiagonalFlag);
  EXPECT_EQ(tile->getRotation(), 270);
  EXPECT_TRUE(tile->isFlippedX());
  EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 0), &flags), 2u);
  EXPECT_EQ(flags, kTMXTileDiagonalFlag);

  // The same gid and flags change nothing; gid 0 takes the quad away.
  TextureAtlas* atlas = layer->getTextureAtlas();
  // A copy, not a reference, because the edits below write into this array. Index 2 is cell (0,
  // 1): row 1 times 2 columns plus 0.
  const TexturedQuad before = atlas->getQuads()[2];
  layer->setTileGID(2, Vec2(0, 1));
  EXPECT_EQ(atlas->getTotalQuads(), 4);
  EXPECT_EQ(atlas->getQuads()[2].tl.texCoords.u, before.tl.texCoords.u);
  layer->setTileGID(3, Vec2(0, 1));  // rewrites the quad in place
  EXPECT_EQ(atlas->getTotalQuads(), 4);
  EXPECT_NE(atlas->getQuads()[2].tl.texCoords.u, before.tl.texCoords.u);
  layer->setTileGID(0, Vec2(0, 1));
  EXPECT_EQ(atlas->getTotalQuads(), 3);
  EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 1)), 0u);
  // Asking for an empty cell gives null and makes no sprite for it.
  EXPECT_EQ(layer->getTileAt(Vec2(0, 1)), nullptr);
  expectInStep(layer);
}

TEST_F(TMXTiledMapTest, RemovingAndInsertingKeepsQuadsAndSpritesInStep) {
  TMXTiledMap* map = mapFromText(tmxText(csvLayer("l", 4, 3, filled(12, 1)), 4, 3));
  ASSERT_NE(map, nullptr);
  TMXLayer* layer = map->getLayer("l");
  ASSERT_NE(layer, nullptr);
  // Three children spread over the order, so that a removal or insertion has sprites before and
  // after it. With all 12 cells filled the index is row * 4 + column: 1, 7 and 8.
  Sprite* a = layer->getTileAt(Vec2(1, 0));
  Sprite* b = layer->getTileAt(Vec2(3, 1));
  Sprite* c = layer->getTileAt(Vec2(0, 2));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(layer->getTileAt(Vec2(1, 0)), a);  // asked again: the same child
  EXPECT_EQ(a->getAtlasIndex(), 1);
  EXPECT_EQ(b->getAtlasIndex(), 7);
  EXPECT_EQ(c->getAtlasIndex(), 8);
  expectInStep(layer);

  // Quads stay packed, so every later one moves down by one and the sprites' indices must follow:
  // 1 becomes 0 and 8 becomes 7.
  layer->removeTileAt(Vec2(0, 0));  // a quad without a child
  EXPECT_EQ(a->getAtlasIndex(), 0);
  EXPECT_EQ(c->getAtlasIndex(), 7);
  expectInStep(layer);

  layer->setTileGID(2, Vec2(0, 0));  // an empty cell gets a new quad first in order
  EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), 12);
  EXPECT_EQ(a->getAtlasIndex(), 1);
  EXPECT_EQ(c->getAtlasIndex(), 8);
  expectInStep(layer);

  layer->removeTileAt(Vec2(3, 1));  // a cell with a child
  EXPECT_EQ(b->getParent(), nullptr);
  EXPECT_EQ(c->getAtlasIndex(), 7);
  expectInStep(layer);

  // Removing the sprite itself must clear its cell and quad too, not just detach the node.
  layer->removeChild(a, true);
  EXPECT_EQ(layer->getTileGIDAt(Vec2(1, 0)), 0u);
  // 12 quads, less one, plus one, less the two cells that had children, leave 10.
  EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), 10);
  expectInStep(layer);

  // Tag 99 lies outside the keys 0 to 11, so it cannot be mistaken for a tile.
  layer->addChild(Sprite::create(), 0, 99);  // callers add no tiles
  EXPECT_EQ(layer->getChildByTag(99), nullptr);
}

TEST_F(TMXTiledMapTest, ContentScaleDividesOffsets) {
  // Set before the map is built, since the positions are worked out during set-up.
  director->setContentScaleFactor(2.0f);
  TMXTiledMap* map = mapFromText(tmxText(csvLayer("l", 2, 2, filled(4, 1), "x=\"1\""), 2, 2, 64, 64));
  ASSERT_NE(map, nullptr);
  TMXLayer* layer = map->getLayer("l");
  // One tile of 64 pixels at scale 2 is 32 points.
  EXPECT_EQ(layer->getPosition().x, 32);
  // The set-up's quads equal what tile sprites make at this scale.
  for (const Vec2& cell : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) ASSERT_NE(layer->getTileAt(cell), nullptr);
  EXPECT_EQ(layer->getTileAt(Vec2(1, 1))->getPosition(), Vec2(32, 0));
  expectInStep(layer);
}

// Hexagonal maps staggered on x file their quads under staggered keys; cell
// reads and edits look the same keys up.
TEST_F(TMXTiledMapTest, HexagonalStaggeredOnXAnswersCellQueries) {
  for (const char* index : {"odd", "even"}) {
    SCOPED_TRACE(index);
    std::vector<uint32_t> cells(15);
    // The gids run 1 to 4, so no cell is empty, and as the row is 5 wide the neighbours beside and
    // below always differ. A quad filed under a neighbour's key would show the wrong texture.
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = 1 + uint32_t(i % 4);
    const std::string attributes =
        std::string("orientation=\"hexagonal\" staggeraxis=\"x\" hexsidelength=\"2\" staggerindex=\"") + index + "\"";
    // Half opacity gives the colour comparison in expectInStep an alpha other than full.
    TMXTiledMap* map =
        mapFromText(tmxText(csvLayer("l", 5, 3, cells, "opacity=\"0.5\""), 5, 3, 4, 4, attributes));
    ASSERT_NE(map, nullptr);
    TMXLayer* layer = map->getLayer("l");
    ASSERT_NE(layer, nullptr);
    std::vector<Sprite*> sprites;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 5; ++column) {
        Sprite* tile = layer->getTileAt(Vec2(float(column), float(row)));
        ASSERT_NE(tile, nullptr) << column << "," << row;
        EXPECT_EQ(tile->getPosition(), layer->getPositionAt(Vec2(float(column), float(row))));
        sprites.push_back(tile);
      }
    }
    expectInStep(layer);
    layer->removeTileAt(Vec2(2, 1));
    EXPECT_EQ(layer->getTileGIDAt(Vec2(2, 1)), 0u);
    // Refills the cell just emptied, which inserts a quad; the next line changes a filled cell,
    // which rewrites one in place.
    layer->setTileGID(3, Vec2(2, 1));
    layer->setTileGID(4, Vec2(1, 1));
    expectInStep(layer);
    layer->removeChild(layer->getTileAt(Vec2(3, 2)), true);
    EXPECT_EQ(layer->getTileGIDAt(Vec2(3, 2)), 0u);
    // Cell (4, 2) is entry 2 * 5 + 4 = 14; it follows the removed one and must keep its gid.
    EXPECT_EQ(layer->getTileGIDAt(Vec2(4, 2)), cells[14]);
    expectInStep(layer);
  }
}

TEST_F(TMXTiledMapTest, OutsideCoordinatesAndReleasedMapsAreRefused) {
  TMXTiledMap* map = mapFromText(tmxText(csvLayer("l", 2, 2, {1, 2, 3, 4}), 2, 2));
  ASSERT_NE(map, nullptr);
  TMXLayer* layer = map->getLayer("l");
  ASSERT_NE(layer, nullptr);
  // Both axes and both ends, plus two floats that simple checks miss: every comparison with NAN is
  // false, and 1e30 does not fit an int, so it must be refused before conversion.
  for (const Vec2& outside : {Vec2(-1, 0), Vec2(2, 0), Vec2(0, 2), Vec2(NAN, 0), Vec2(0, 1e30f)}) {
    SCOPED_TRACE(outside.x);
    const std::string log = captureLog([&] {
      EXPECT_EQ(layer->getTileGIDAt(outside), 0u);
      EXPECT_EQ(layer->getTileAt(outside), nullptr);
      layer->setTileGID(1, outside);
      layer->removeTileAt(outside);
    });
    EXPECT_NE(log.find("outside layer 'l'"), std::string::npos) << log;
    EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), 4);
  }
  // Comes last, because no cell can be read or edited afterwards. The quads stay, so the layer
  // still has its 4 to draw.
  layer->releaseMap();
  const std::string log = captureLog([&] {
    EXPECT_EQ(layer->getTileGIDAt(Vec2(0, 0)), 0u);
    EXPECT_EQ(layer->getTileAt(Vec2(0, 0)), nullptr);
    layer->setTileGID(2, Vec2(1, 1));
    layer->removeTileAt(Vec2(1, 1));
  });
  EXPECT_NE(log.find("released its cells"), std::string::npos) << log;
  EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), 4);
}

// A classic layer draws at most the atlas's largest count and says so once.
TEST_F(TMXTiledMapTest, LayersPastTheAtlasLimitDrawTheFirstQuads) {
  // 130 * 130 = 16900 filled cells. This must stay above TextureAtlas::kMaxCapacity; if that limit
  // is raised, the side has to grow with it.
  const int side = 130;
  std::string log;
  TMXTiledMap* map = nullptr;
  log = captureLog([&] { map = mapFromText(tmxText(csvLayer("big", side, side, filled(side * side, 1)), side, side)); });
  ASSERT_NE(map, nullptr);
  TMXLayer* layer = map->getLayer("big");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), TextureAtlas::kMaxCapacity);
  size_t count = 0;
  // Counts every occurrence by searching on from one past the last hit, so a message logged per
  // cell would show as a large count.
  for (size_t at = log.find("are not drawn"); at != std::string::npos; at = log.find("are not drawn", at + 1)) ++count;
  EXPECT_EQ(count, 1u) << log;
}

}  // namespace
}  // namespace gx::test
