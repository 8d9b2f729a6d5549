// The tiled grid effects: one table of (effect, progress, tile, expected quad
// computed here from the effect's formula and the reference quad), and the
// effects that draw from the C library generator, checked against the same
// draws made here.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GridActionTestSupport.h"
#include "actions/TiledGridEffects.h"

namespace gx::test {
namespace {

// Checks the tiled grid effects on the grid's numbers, without drawing anything. A test starts an
// effect on a grid node, calls update with a chosen progress and compares tiles of the grid with
// quads computed from its original tiles, which serve as the fixed reference. Effects that use
// random numbers are matched by seeding the C library generator alike and repeating the draws in
// the same order. That generator is shared by the whole process, so the place of each srand call
// matters.
constexpr float kTiledTestPi = 3.1415927f;

// Gives each test a window of 160 x 120, over which a 4 x 3 grid has tiles of exactly 40 x 40.
class TiledGridEffectsTest : public GridActionTest {
 protected:
  void SetUp() override {
    GridActionTest::SetUp();
    useWindow(Size(160, 120));
  }
  // The order ShuffleTiles and TurnOffTiles make after seeding with seed.
  static std::vector<unsigned> shuffledOrder(unsigned seed, unsigned count) {
    std::srand(seed);
    std::vector<unsigned> order;
    for (unsigned k = 0; k < count; ++k) order.push_back(k);
    // Walks from the last place down to 0 and swaps each with one at or below it. The round for k
    // = 0 changes nothing but still draws a number, so a count of 12 uses 12 draws.
    for (int k = static_cast<int>(count) - 1; k >= 0; --k) std::swap(order[k], order[std::rand() % (k + 1)]);
    return order;
  }
};

// Numbers the corners bl, br, tl, tr as 0 to 3. The random tests rely on this order, because it is
// the order in which the corners get their draws. The pointer goes into the caller's quad, so it
// lives only as long as that quad.
Vec3* tileCorner(Quad3& q, int n) {
  Vec3* all[4] = {&q.bl, &q.br, &q.tl, &q.tr};
  return all[n];
}

// Takes the quads by value, so callers can pass temporaries even though tileCorner needs a quad it
// may change.
void expectTile(Quad3 got, Quad3 want) {
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(tileCorner(got, n)->x, tileCorner(want, n)->x, 1e-4f);
    EXPECT_NEAR(tileCorner(got, n)->y, tileCorner(want, n)->y, 1e-4f);
    EXPECT_NEAR(tileCorner(got, n)->z, tileCorner(want, n)->z, 1e-4f);
  }
}

// A hidden tile has all twelve coordinates at exactly 0. Even tile (0, 0) cannot be mistaken for
// one while whole, since only its bottom left corner lies at the origin.
bool tileIsOff(Quad3 q) {
  for (int n = 0; n < 4; ++n)
    if (tileCorner(q, n)->x != 0 || tileCorner(q, n)->y != 0 || tileCorner(q, n)->z != 0) return false;
  return true;
}

// One row of the table. The action comes from a function, so it is built when its row runs, and
// expect receives the reference quad of the tile at the given column and row.
struct TileCase {
  std::string name;
  std::function<TiledGrid3DAction*()> make;
  float t;
  Vec2 at;
  std::function<Quad3(Quad3)> expect;  // from the reference quad
};

Quad3 tileOn(Quad3 q) { return q; }
Quad3 tileOff(Quad3) { return Quad3(); }

// Each corner moved towards the tile's centre by (ox, oy).
Quad3 tileShrunk(Quad3 q, float ox, float oy) {
  // With offsets of half the tile's size, 20 for a tile of 40, the corners meet in one point.
  q.bl.x += ox, q.bl.y += oy;
  q.br.x -= ox, q.br.y += oy;
  q.tl.x += ox, q.tl.y -= oy;
  q.tr.x -= ox, q.tr.y -= oy;
  return q;
}

Quad3 tileMoved(Quad3 q, float dx, float dy, float dz) {
  for (int n = 0; n < 4; ++n) {
    tileCorner(q, n)->x += dx;
    tileCorner(q, n)->y += dy;
    tileCorner(q, n)->z += dz;
  }
  return q;
}

// A 4 x 3 grid over 160 x 120: tiles of 40 x 40.
TEST_F(TiledGridEffectsTest, EachEffectSetsItsTilesByItsFormula) {
  const Size size(4, 3);
  // The rows sample an effect on both sides of its moving edge: tiles still whole, tiles partly
  // shrunk and tiles already gone.
  const std::vector<TileCase> cases = {
      {"FadeOutTRTiles at t 0", [size] { return FadeOutTRTiles::create(1, size); }, 0, Vec2(0, 0), tileOn},
      {"FadeOutTRTiles (0, 0) after t 0", [size] { return FadeOutTRTiles::create(1, size); }, 0.05f, Vec2(0, 0),
       tileOff},
      {"FadeOutTRTiles shrinking", [size] { return FadeOutTRTiles::create(1, size); }, 0.5f, Vec2(1, 1),
       [](Quad3 q) {
         // The front is at 4 * 0.5 + 3 * 0.5 = 3.5 and the tile's column plus row is 2, so d = (2
         // / 3.5)^6, about 0.035. Each corner moves in by 20 * (1 - d), about 19.3 of the possible
         // 20.
         const float d = std::pow((1 + 1) / (4 * 0.5f + 3 * 0.5f), 6.0f);
         return tileShrunk(q, 40 * 0.5f * (1 - d), 40 * 0.5f * (1 - d));
       }},
      {"FadeOutTRTiles far tile whole", [size] { return FadeOutTRTiles::create(1, size); }, 0.5f, Vec2(3, 2), tileOn},
      {"FadeOutBLTiles (0, 0) at t 1", [size] { return FadeOutBLTiles::create(1, size); }, 1, Vec2(0, 0), tileOn},
      {"FadeOutBLTiles (1, 0) at t 1", [size] { return FadeOutBLTiles::create(1, size); }, 1, Vec2(1, 0), tileOff},
      {"FadeOutBLTiles (3, 2) at t 1", [size] { return FadeOutBLTiles::create(1, size); }, 1, Vec2(3, 2), tileOff},
      {"FadeOutBLTiles shrinking", [size] { return FadeOutBLTiles::create(1, size); }, 0.5f, Vec2(3, 2),
       [](Quad3 q) {
         // Here the front runs backwards: 3.5 over the tile's 5 is 0.7, and d is about 0.118, so
         // the corners move in by about 17.6. A d of 1 or more would mean that the front has not
         // reached the tile, which then stays whole.
         const float d = std::pow(((1 - 0.5f) * 4 + (1 - 0.5f) * 3) / (3 + 2), 6.0f);
         return d < 1 ? tileShrunk(q, 40 * 0.5f * (1 - d), 40 * 0.5f * (1 - d)) : q;
       }},
      {"FadeOutUpTiles bottom row after t 0", [size] { return FadeOutUpTiles::create(1, size); }, 0.1f,
       Vec2(2, 0), tileOff},
      {"FadeOutUpTiles shrinking upwards", [size] { return FadeOutUpTiles::create(1, size); }, 0.5f, Vec2(1, 1),
       [](Quad3 q) {
         // Only the row counts: d = (1 / 1.5)^6, about 0.088, and the tile closes vertically by
         // about 18.2 at each edge while keeping its width.
         const float d = std::pow(1 / (3 * 0.5f), 6.0f);
         return tileShrunk(q, 0, (1 - d) * 40 * 0.5f);
       }},
      {"FadeOutUpTiles top row whole", [size] { return FadeOutUpTiles::create(1, size); }, 0.5f, Vec2(1, 2), tileOn},
      {"FadeOutDownTiles bottom row whole", [size] { return FadeOutDownTiles::create(1, size); }, 0.95f,
       Vec2(1, 0), tileOn},
      {"FadeOutDownTiles bottom row shrinking", [size] { return FadeOutDownTiles::create(1, size); }, 0.99f,
       Vec2(1, 0),
       [](Quad3 q) {
         // Row 0 cannot be a divisor, so 0.1 takes its place. The bottom row therefore stays whole
         // until (1 - t) * 3 drops below 0.1, at t of about 0.967, which is why the row above at
         // 0.95 expects no change. At 0.99, d is 0.3^6.
         const float d = std::pow((1 - 0.99f) * 3 / 0.1f, 6.0f);
         return tileShrunk(q, 0, (1 - d) * 40 * 0.5f);
       }},
      {"FadeOutDownTiles bottom row at t 1", [size] { return FadeOutDownTiles::create(1, size); }, 1, Vec2(1, 0),
       tileOff},
      {"WavesTiles3D flat", [size] { return WavesTiles3D::create(1, size, 2, 5); }, 0.3f, Vec2(2, 1),
       [](Quad3 q) {
         // The phase comes from the bottom left corner alone and its height goes to all four, so
         // the tile stays flat. Tile (2, 1) starts at (80, 40), a phase of 1.2, and z is about
         // -4.8.
         const float z = std::sin(kTiledTestPi * 0.3f * 2 * 2 + (q.bl.x + q.bl.y) * 0.01f) * 5 * 1.0f;
         q.bl.z = q.br.z = q.tl.z = q.tr.z = z;
         return q;
       }},
      {"JumpTiles3D even tile", [size] { return JumpTiles3D::create(1, size, 2, 5); }, 0.3f, Vec2(1, 1),
       [](Quad3 q) { return tileMoved(q, 0, 0, 5 * std::sin(kTiledTestPi * 0.3f * 2 * 2) * 1.0f); }},
      {"JumpTiles3D odd neighbour", [size] { return JumpTiles3D::create(1, size, 2, 5); }, 0.3f, Vec2(2, 1),
       [](Quad3 q) { return tileMoved(q, 0, 0, 5 * std::sin((2 * 0.3f * 2 + 1) * kTiledTestPi) * 1.0f); }},
      // The window is 160 x 120 pixels.
      {"SplitRows row 0", [] { return SplitRows::create(1, 3); }, 1, Vec2(0, 0),
       [](Quad3 q) { return tileMoved(q, -160, 0, 0); }},
      {"SplitRows row 1", [] { return SplitRows::create(1, 3); }, 1, Vec2(0, 1),
       [](Quad3 q) { return tileMoved(q, 160, 0, 0); }},
      {"SplitRows row 2", [] { return SplitRows::create(1, 3); }, 1, Vec2(0, 2),
       [](Quad3 q) { return tileMoved(q, -160, 0, 0); }},
      {"SplitRows halfway", [] { return SplitRows::create(1, 3); }, 0.5f, Vec2(0, 1),
       [](Quad3 q) { return tileMoved(q, 80, 0, 0); }},
      {"SplitCols column 0", [] { return SplitCols::create(1, 3); }, 1, Vec2(0, 0),
       [](Quad3 q) { return tileMoved(q, 0, -120, 0); }},
      {"SplitCols column 1", [] { return SplitCols::create(1, 3); }, 1, Vec2(1, 0),
       [](Quad3 q) { return tileMoved(q, 0, 120, 0); }},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new node and action for each row, so no grid or progress carries over from the row before.
    NodeGrid* node = gridNode();
    TiledGrid3DAction* action = c.make();
    ASSERT_NE(action, nullptr);
    action->startWithTarget(node);
    // Twice: every effect starts again from the reference quads.
    action->update(c.t);
    action->update(c.t);
    TiledGrid3D* grid = tiledGrid(node);
    ASSERT_NE(grid, nullptr);
    expectTile(grid->getTile(c.at), c.expect(grid->getOriginalTile(c.at)));
  }
}

// With two pixels a point, the splits travel twice the window's size in points.
TEST_F(TiledGridEffectsTest, SplitsTravelTheWindowInPixels) {
  // The factor belongs to the director, not to a node, so the test sets it back to 1 at its end.
  director->setContentScaleFactor(2);
  NodeGrid* node = gridNode(Rect(0, 0, 160, 120));
  SplitCols* cols = SplitCols::create(1, 3);
  cols->startWithTarget(node);
  cols->update(1);
  TiledGrid3D* grid = tiledGrid(node);
  // The window's height of 120 points is 240 pixels, and the full progress covers all of it.
  expectTile(grid->getTile(Vec2(1, 0)), tileMoved(grid->getOriginalTile(Vec2(1, 0)), 0, 240, 0));
  SplitRows* rows = SplitRows::create(1, 2);
  NodeGrid* other = gridNode(Rect(0, 0, 160, 120));
  rows->startWithTarget(other);
  rows->update(0.5f);
  TiledGrid3D* rowGrid = tiledGrid(other);
  // The width of 160 points is 320 pixels, and half the progress covers 160 of them.
  expectTile(rowGrid->getTile(Vec2(0, 0)), tileMoved(rowGrid->getOriginalTile(Vec2(0, 0)), -160, 0, 0));
  director->setContentScaleFactor(1);
}

TEST_F(TiledGridEffectsTest, TurnOffTilesHidesTilesInTheSeededOrder) {
  const Size size(4, 3);
  const std::vector<unsigned> order = shuffledOrder(0, 12);  // no seed given: seed 0
  for (float t : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(t);
    std::srand(99);  // reseeded by the start
    NodeGrid* node = gridNode();
    TurnOffTiles* action = TurnOffTiles::create(1, size);
    action->startWithTarget(node);
    action->update(t);
    TiledGrid3D* grid = tiledGrid(node);
    // The number of hidden tiles is cut to a whole number: 0, 6 and 12 for the three values of t.
    const auto limit = static_cast<unsigned>(12 * t);
    for (unsigned n = 0; n < 12; ++n) {
      // Tile numbers run up each column of three rows: number 7 is column 7 / 3 = 2 and row 7 % 3
      // = 1.
      const Vec2 at(static_cast<float>(order[n] / 3), static_cast<float>(order[n] % 3));
      SCOPED_TRACE(n);
      EXPECT_EQ(tileIsOff(grid->getTile(at)), n < limit);
      // Tiles beyond the limit must be exactly the reference, not merely visible.
      if (n >= limit) expectTile(grid->getTile(at), grid->getOriginalTile(at));
    }
  }
  // Progress from outside 0..1 (a script's call) counts no tile or every tile.
  NodeGrid* node = gridNode();
  TurnOffTiles* action = TurnOffTiles::create(1, size);
  action->startWithTarget(node);
  action->update(-3);
  EXPECT_FALSE(tileIsOff(tiledGrid(node)->getTile(Vec2(0, 0))));
  // 12 * 1e30 is far beyond what an unsigned can hold, and converting such a float is undefined in
  // C++, so the progress has to be limited before the conversion.
  action->update(1e30f);
  EXPECT_TRUE(tileIsOff(tiledGrid(node)->getTile(Vec2(0, 0))));
  ShuffleTiles* shuffle = ShuffleTiles::create(1, size, 2);
  shuffle->startWithTarget(node);
  // No tile is checked after this call; it only has to come back.
  shuffle->update(1e30f);
}

TEST_F(TiledGridEffectsTest, ShuffleTilesSlidesEachTileItsDeltaInWholePoints) {
  const Size size(4, 3);
  ShuffleTiles* shuffle = ShuffleTiles::create(1, size, 7);
  EXPECT_TRUE(shuffle->getDelta(Size(1, 1)).equals(Size(0, 0)));  // before a start

  NodeGrid* node = gridNode(Rect(0, 0, 150, 120));  // tiles of 37.5 x 40
  shuffle->startWithTarget(node);
  // Reseeds the generator, which is harmless here because the deltas were already drawn by the
  // start.
  const std::vector<unsigned> order = shuffledOrder(7, 12);
  shuffle->update(0.3f);
  // The second update must place the tiles from the reference and not add to where 0.3 had left
  // them.
  shuffle->update(1);
  TiledGrid3D* grid = tiledGrid(node);
  std::set<std::pair<int, int>> places;
  for (float i = 0; i < 4; ++i)
    for (float j = 0; j < 3; ++j) {
      SCOPED_TRACE(::testing::Message() << i << ", " << j);
      // The order is indexed column by column, and its value v is the number of the place the tile
      // moves to.
      const unsigned v = order[static_cast<unsigned>(i * 3 + j)];
      const Size delta = shuffle->getDelta(Size(i, j));
      // If tile (0, 2) holds v = 7, its goal is column 2, row 1, and its delta is (2, -1).
      EXPECT_EQ(delta.width, std::trunc(static_cast<float>(v / 3) - i));
      EXPECT_EQ(delta.height, std::trunc(static_cast<float>(v % 3) - j));
      places.insert({static_cast<int>(i + delta.width), static_cast<int>(j + delta.height)});
      // The distance is cut towards zero after multiplying: one column is 37.5 points and gives 37
      // to the right or -37 to the left, and two columns give 75.
      const Quad3 want = tileMoved(grid->getOriginalTile(Vec2(i, j)), std::trunc(37.5f * delta.width),
                               std::trunc(40 * delta.height), 0);
      expectTile(grid->getTile(Vec2(i, j)), want);
    }
  EXPECT_EQ(places.size(), 12u) << "every tile goes to a place of its own";
  // Positions just outside the grid have no delta and answer with zero.
  EXPECT_TRUE(shuffle->getDelta(Size(4, 0)).equals(Size(0, 0)));
  EXPECT_TRUE(shuffle->getDelta(Size(-1, 0)).equals(Size(0, 0)));
}

TEST_F(TiledGridEffectsTest, ShuffleWithoutSeedKeepsTheGeneratorGoing) {
  // A fixed starting point makes the outcome of this test the same on every run with a given C
  // library.
  std::srand(3);
  std::vector<Size> runs[2];
  for (auto& deltas : runs) {
    // The largest unsigned value means no seeding at the start. The second run then continues
    // where the first one stopped and shuffles differently; a start that seeded would give both
    // runs the same deltas.
    ShuffleTiles* shuffle = ShuffleTiles::create(1, Size(4, 3), static_cast<unsigned>(-1));
    shuffle->startWithTarget(gridNode());
    for (float i = 0; i < 4; ++i)
      for (float j = 0; j < 3; ++j) deltas.push_back(shuffle->getDelta(Size(i, j)));
  }
  bool same = true;
  for (size_t n = 0; n < runs[0].size(); ++n) same = same && runs[0][n].equals(runs[1][n]);
  EXPECT_FALSE(same);
}

// Sizes no grid can take, or a kept grid of another size, build no arrays.
TEST_F(TiledGridEffectsTest, ShuffledEffectsOfAnotherSizeAllocateNothing) {
  const Size huge(1e5f, 1e5f);  // ten billion tiles
  NodeGrid* bare = gridNode();
  ShuffleTiles* shuffle = ShuffleTiles::create(1, huge, 1);
  shuffle->startWithTarget(bare);
  shuffle->update(1);
  // The start leaves the node without a grid, and update and getDelta still have to cope with
  // that.
  EXPECT_EQ(bare->getGrid(), nullptr);
  EXPECT_TRUE(shuffle->getDelta(Size(0, 0)).equals(Size(0, 0)));

  NodeGrid* node = gridNode();
  TiledGrid3D* kept = TiledGrid3D::create(Size(2, 2));
  kept->setActive(true);
  // Active and with a reuse left, this grid stays on the node when an action starts, although its
  // 2 x 2 tiles do not fit the action's size.
  kept->setReuseGrid(1);
  node->setGrid(kept);
  for (TiledGrid3DAction* action : std::vector<TiledGrid3DAction*>{ShuffleTiles::create(1, huge, 1),
                                                                     TurnOffTiles::create(1, huge)}) {
    action->startWithTarget(node);
    action->update(1);
    EXPECT_FALSE(tileIsOff(kept->getTile(Vec2(0, 0))));
  }
}

TEST_F(TiledGridEffectsTest, ShakyAndShatteredDrawFromTheSeededGenerator) {
  for (bool shattered : {false, true}) {
    SCOPED_TRACE(shattered ? "ShatteredTiles3D" : "ShakyTiles3D");
    NodeGrid* node = gridNode();
    TiledGrid3DAction* action =
        shattered ? static_cast<TiledGrid3DAction*>(ShatteredTiles3D::create(1, Size(3, 2), 4, true))
                  : static_cast<TiledGrid3DAction*>(ShakyTiles3D::create(1, Size(3, 2), 4, true));
    action->startWithTarget(node);
    // Seeded after the start and right before update, because update makes the draws. The same
    // seed below replays them for the expected quads.
    std::srand(5);
    action->update(0.5f);
    TiledGrid3D* grid = tiledGrid(node);
    std::srand(5);
    // The order of these loops is part of the check: column, row, axis, corner. Each tile uses
    // twelve draws, first four for x, then four for y and four for z, and any other nesting would
    // hand the numbers to other corners.
    for (float i = 0; i < 3; ++i)
      for (float j = 0; j < 2; ++j) {
        Quad3 want = grid->getOriginalTile(Vec2(i, j));
        for (int axis = 0; axis < 3; ++axis)
          for (int n = 0; n < 4; ++n) {
            // With a range of 4 the modulus is twice the range, so the offsets run from -4 to 3.
            const float r = static_cast<float>(std::rand() % 8 - 4);
            Vec3* c = tileCorner(want, n);
            (axis == 0 ? c->x : axis == 1 ? c->y : c->z) += r;
          }
        expectTile(grid->getTile(Vec2(i, j)), want);
      }
    // Shattered tiles stay as they broke; shaky ones shake anew.
    const Quad3 before = grid->getTile(Vec2(1, 1));
    // Another seed, so an effect that draws again gets other numbers; shattered tiles must ignore
    // it.
    std::srand(6);
    action->update(0.6f);
    const Quad3 after = grid->getTile(Vec2(1, 1));
    // Three coordinates from different corners and axes stand for the tile: all equal for the
    // shattered one, at least one changed for the shaky one.
    EXPECT_EQ(shattered, after.bl.x == before.bl.x && after.tr.y == before.tr.y && after.tl.z == before.tl.z);
  }

  // Started again without initialisation, a shattered action changes nothing.
  ShatteredTiles3D* shattered = ShatteredTiles3D::create(1, Size(3, 2), 4, false);
  shattered->startWithTarget(gridNode());
  // This first update breaks the tiles and uses up the one time the action does so; the second
  // start does not renew it.
  shattered->update(0.1f);
  NodeGrid* again = gridNode();
  shattered->startWithTarget(again);
  shattered->update(0.2f);
  expectTile(tiledGrid(again)->getTile(Vec2(1, 1)), tiledGrid(again)->getOriginalTile(Vec2(1, 1)));

  // Range 0 shakes nothing.
  NodeGrid* still = gridNode();
  // As the modulus is twice the range, a range of 0 leaves no number to draw from, and the tile
  // must stay at its reference.
  ShakyTiles3D* calm = ShakyTiles3D::create(1, Size(3, 2), 0, true);
  calm->startWithTarget(still);
  calm->update(0.5f);
  expectTile(tiledGrid(still)->getTile(Vec2(2, 1)), tiledGrid(still)->getOriginalTile(Vec2(2, 1)));
}

TEST_F(TiledGridEffectsTest, ClonesKeepTheirArgumentsAndStartAgainFromTheDefaults) {
  WavesTiles3D* waves = WavesTiles3D::create(2, Size(4, 3), 2, 5);
  // The rate is set on the running action and is not an argument of create, so a clone goes back
  // to 1, while the amplitude of 5 is carried over.
  waves->setAmplitudeRate(0.3f);
  EXPECT_FLOAT_EQ(waves->clone()->getAmplitudeRate(), 1);
  EXPECT_FLOAT_EQ(waves->clone()->getAmplitude(), 5);
  // The number of columns comes back as the grid's width, and for SplitRows the number of rows as
  // its height.
  EXPECT_EQ(SplitCols::create(1, 5)->clone()->getGridSize().width, 5);
  EXPECT_EQ(SplitRows::create(1, 5)->clone()->getGridSize().height, 5);
  // The clone must be a FadeOutDownTiles itself; the cast would give null for an object of another
  // effect class.
  EXPECT_NE(dynamic_cast<FadeOutDownTiles*>(FadeOutDownTiles::create(1, Size(2, 2))->clone()), nullptr);
}

}  // namespace
}  // namespace gx::test
