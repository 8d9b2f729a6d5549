// TGA tile maps: quads in column order keyed by cell, texture coordinates of
// the red byte's item, edits of filled cells only, refused images and
// coordinates, and the picture of the cells.
#include <cstdlib>
#include <string>

#include "TMXTestSupport.h"
#include "actions/tilemaps/TileMapAtlas.h"
#include "renderer/Image.h"
#include "renderer/TextureAtlas.h"
#include "scene/DrawnNodeTestSupport.h"

namespace gx::test {
namespace {

using TileMapAtlasTest = DrawnNodeTest;

// Loads tile maps from a sheet of items and a TGA image whose red bytes choose the item for each
// cell. Creation makes one quad per cell with a non-zero red byte and notes its index under "x,y";
// a later setTile finds the quad through that key and rewrites its texture coordinates. The tests
// follow this path from the quads to the accepted image formats and finally to the drawn pixels.
TEST_F(TileMapAtlasTest, QuadsInColumnOrderWithItemTextureCoordinates) {
  TileMapAtlas* atlas =
      TileMapAtlas::create(tilemapFixtures() + "items64.png", tilemapFixtures() + "tilemap_corners.tga", 16, 16);
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->getTileCount(), 2);
  // Columns are walked first, so (0, 2) comes before (1, 0); row order would swap the two.
  EXPECT_EQ(atlas->getPositionToQuad().at("0,2").asInt(), 0);
  EXPECT_EQ(atlas->getPositionToQuad().at("1,0").asInt(), 1);
  EXPECT_EQ(atlas->getPositionToQuad().size(), 2u);
  EXPECT_EQ(atlas->getContentSize(), Size(64, 48));
  TextureAtlas* quads = atlas->getTextureAtlas();
  ASSERT_EQ(quads->getTotalQuads(), 2);

  const TexturedQuad& first = quads->getQuads()[0];  // (0, 2), red 2: item column 2, row 0
  // Cell rows count from the bottom: row 2 starts at 2 * 16 = 32.
  EXPECT_EQ(first.bl.vertices, Vec3(0, 32, 0));
  EXPECT_EQ(first.tr.vertices, Vec3(16, 48, 0));
  EXPECT_FLOAT_EQ(first.tl.texCoords.u, 0.5f);
  EXPECT_FLOAT_EQ(first.tl.texCoords.v, 0.0f);
  const TexturedQuad& second = quads->getQuads()[1];  // (1, 0), red 6: item column 2, row 1
  EXPECT_EQ(second.bl.vertices, Vec3(16, 0, 0));
  EXPECT_EQ(second.tl.vertices, Vec3(16, 16, 0));
  EXPECT_EQ(second.br.vertices, Vec3(32, 0, 0));
  // Red 6 on a sheet of 4 items a row is column 6 % 4 = 2, row 6 / 4 = 1. That gives u from 32 /
  // 64 to 48 / 64 and v from 16 / 64 to 32 / 64, with v growing downwards.
  EXPECT_FLOAT_EQ(second.tl.texCoords.u, 0.5f);
  EXPECT_FLOAT_EQ(second.tr.texCoords.u, 0.75f);
  EXPECT_FLOAT_EQ(second.tl.texCoords.v, 0.25f);
  EXPECT_FLOAT_EQ(second.bl.texCoords.v, 0.5f);
  EXPECT_EQ(second.br.colors.a, 255);
  EXPECT_EQ(atlas->getTileAt(Vec2(1, 0)).r, 6);

  // An empty cell stays empty; a filled one gets its quad rewritten (decimals allowed).
  const TexturedQuad before = quads->getQuads()[0];
  // No quad exists for an empty cell, so the new value is not stored either; otherwise image and
  // quads would disagree.
  atlas->setTile(Color3B(5, 0, 0), Vec2(2, 1));
  EXPECT_EQ(atlas->getTileAt(Vec2(2, 1)).r, 0);
  EXPECT_EQ(quads->getTotalQuads(), 2);
  EXPECT_EQ(quads->getQuads()[0].tl.texCoords.u, before.tl.texCoords.u);
  // The decimals are cut off, so (0.5, 2.25) means cell (0, 2).
  atlas->setTile(Color3B(5, 0, 0), Vec2(0.5f, 2.25f));
  EXPECT_EQ(atlas->getTileAt(Vec2(0, 2)).r, 5);
  EXPECT_FLOAT_EQ(quads->getQuads()[0].tl.texCoords.u, 0.25f);  // item column 1, row 1
  EXPECT_FLOAT_EQ(quads->getQuads()[0].tl.texCoords.v, 0.25f);
  EXPECT_EQ(quads->getQuads()[0].bl.vertices, Vec3(0, 32, 0));

  // The coordinates outside the map are tried before releaseMap, since without an image the
  // refusal is a different one.
  const std::string log = captureLog([&] {
    atlas->setTile(Color3B(1, 0, 0), Vec2(4, 0));
    EXPECT_EQ(atlas->getTileAt(Vec2(0, -1)).r, 0);
    atlas->releaseMap();
    EXPECT_EQ(atlas->getTileAt(Vec2(1, 0)).r, 0);
    atlas->setTile(Color3B(1, 0, 0), Vec2(1, 0));
  });
  EXPECT_NE(log.find("outside the 4 x 3 map"), std::string::npos) << log;
  EXPECT_NE(log.find("without a map image"), std::string::npos) << log;
  // Red 1 would have moved u to 0.25, so 0.5 shows the edit after the release did not reach the
  // quad.
  EXPECT_FLOAT_EQ(quads->getQuads()[1].tl.texCoords.u, 0.5f);
}

TEST_F(TileMapAtlasTest, ImagesOfTwentyFourAndThirtyTwoBitsOnly) {
  struct Case {
    const char* file;
    bool loads;
    const char* logged;
  };
  const Case cases[] = {
      {"tilemap_24.tga", true, ""},
      {"tilemap_32.tga", true, ""},
      {"tilemap_8.tga", false, "8 bits a pixel"},
      {"missing.tga", false, "could not be read"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    TileMapAtlas* atlas = nullptr;
    const std::string log = captureLog(
        [&] { atlas = TileMapAtlas::create(tilemapFixtures() + "tiles.png", tilemapFixtures() + k.file, 4, 4); });
    EXPECT_EQ(atlas != nullptr, k.loads);
    EXPECT_NE(log.find(k.logged), std::string::npos) << log;
    if (!atlas) continue;
    EXPECT_EQ(atlas->getTileCount(), 8);
    EXPECT_EQ(atlas->getTileAt(Vec2(3, 1)).r, 0);
    EXPECT_EQ(atlas->getTileAt(Vec2(3, 2)).r, 2);
    // The last column's top cell comes last in column order, so it holds the last of the 8 quads.
    EXPECT_EQ(atlas->getPositionToQuad().at("3,2").asInt(), 7);
  }
}

TEST_F(TileMapAtlasTest, CellsDrawTheirItems) {
  // tiles.png: 8 x 8 pixels, four 4 x 4 items, two a row.
  auto* sheet = new Image();
  ASSERT_TRUE(sheet->initWithImageFile(tilemapFixtures() + "tiles.png"));
  TileMapAtlas* atlas =
      TileMapAtlas::create(tilemapFixtures() + "tiles.png", tilemapFixtures() + "tilemap_24.tga", 4, 4);
  ASSERT_NE(atlas, nullptr);
  renderNode(atlas);
  const auto drawn = context.readAll();  // row 0 at the bottom
  // Indexed by cy * 4 + cx: cell (3, 2) is entry 11, red 2. The eight non-zero entries match the
  // tile count above.
  const int reds[12] = {0, 1, 2, 3, 3, 2, 1, 0, 1, 0, 0, 2};  // the bottom row first
  for (int cell = 0; cell < 12; ++cell) {
    const int cx = cell % 4, cy = cell / 4, red = reds[cell];
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        // The window is 16 pixels wide with 4 bytes a pixel. Cell (3, 2) starts at ((2 * 4) * 16 +
        // 3 * 4) * 4 = 560.
        const uint8_t* got = drawn.get() + ((cy * 4 + y) * 16 + cx * 4 + x) * 4;
        // Texture row 0 is the top of the item; window row 0 is its bottom.
        const int sx = (red % 2) * 4 + x, sy = (red / 2) * 4 + (3 - y);
        for (int ch = 0; ch < 3; ++ch) {
          // A zero cell has no quad and leaves the black background. Red 2 at y = 0 reads sheet
          // row 4 + 3 = 7.
          const int want = red ? sheet->getData()[(sy * 8 + sx) * 4 + ch] : 0;
          EXPECT_LE(std::abs(want - int(got[ch])), 2) << "cell " << cx << "," << cy << " pixel " << x << "," << y;
        }
      }
    }
  }
  // The image was made with new and never autoreleased, so the test gives up its reference itself.
  sheet->release();
}

}  // namespace
}  // namespace gx::test
