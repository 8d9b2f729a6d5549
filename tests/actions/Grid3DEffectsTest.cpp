// The 3D grid effects: one table of (effect, progress, grid point, expected
// point computed here from the effect's formula and the reference point), and
// the effects whose state or generator needs a test of its own.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GridActionTestSupport.h"
#include "actions/Grid3DEffects.h"

namespace gx::test {
namespace {

// Compares the vertices that 3D grid effects produce with the same formulas written out again in
// single precision. A table supplies most cases: each row builds an effect, runs it on a fresh
// node at one progress value, and derives the expected vertex from the grid's own reference
// vertex. Effects that keep state, draw random numbers or bend a whole page get separate tests.
// The window is fixed at 160 x 120, and the worked positions depend on that size.
constexpr float kGrid3DTestPi = 3.1415927f;

class Grid3DEffectsTest : public GridActionTest {
 protected:
  void SetUp() override {
    GridActionTest::SetUp();
    // A node with a zero grid rectangle uses the window, so this size sets the point spacing: a 4
    // x 3 grid has points 40 apart both ways.
    useWindow(Size(160, 120));
  }
};

void expectVertex(const Vec3& got, const Vec3& want) {
  // The tolerance is relative above 1 and absolute below: a coordinate of 120 may be off by
  // 0.0012, one of 0 by 0.00001.
  const auto near = [](float a, float b) { EXPECT_NEAR(a, b, 1e-5f * std::max(1.0f, std::fabs(b))); };
  near(got.x, want.x);
  near(got.y, want.y);
  near(got.z, want.z);
}

// One row of the table. make is a function rather than a finished action, so each effect is
// created only when its row runs. at is an index into the grid, not a position, and expect turns
// the reference vertex into the wanted one.
struct VertexCase {
  std::string name;
  std::function<Grid3DAction*()> make;
  Rect rect;  // the node's grid rectangle; zero: the window
  float t;
  Vec2 at;
  std::function<Vec3(Vec3)> expect;  // from the reference vertex
};

Vec3 vertexUnchanged(Vec3 v) { return v; }

TEST_F(Grid3DEffectsTest, EachEffectMovesItsPointsByItsFormula) {
  const Rect window = Rect::ZERO;
  const std::vector<VertexCase> cases = {
      {"Waves3D at t 0 keeps the origin", [] { return Waves3D::create(1, Size(4, 3), 2, 5); }, window, 0,
       Vec2(0, 0), [](Vec3) { return Vec3(0, 0, 0); }},
      {"Waves3D at t 0.3", [] { return Waves3D::create(1, Size(4, 3), 2, 5); }, window, 0.3f, Vec2(2, 1),
       [](Vec3 v) {
         // Point (2, 1) lies at (80, 40), so the phase is 3.77 + 1.2 = 4.97 and z moves by about
         // -4.83.
         v.z += std::sin(kGrid3DTestPi * 0.3f * 2 * 2 + (v.y + v.x) * 0.01f) * 5 * 1.0f;
         return v;
       }},
      {"Waves3D of no waves at t 0.2", [] { return Waves3D::create(1, Size(4, 3), 0, 5); }, window, 0.2f,
       Vec2(3, 2),
       [](Vec3 v) {
         // With no waves the time term vanishes and only the position counts: (120, 80) gives
         // sin(2) * 5, about 4.55, at any progress.
         v.z += std::sin((v.y + v.x) * 0.01f) * 5;
         return v;
       }},
      {"Waves3D of no waves at t 0.7, the same", [] { return Waves3D::create(1, Size(4, 3), 0, 5); }, window, 0.7f,
       Vec2(3, 2),
       [](Vec3 v) {
         v.z += std::sin((v.y + v.x) * 0.01f) * 5;
         return v;
       }},
      // A 4 x 4 grid over 160 x 120: points 40 x 30 apart, (2, 2) at (80, 60).
      {"Ripple3D at the radius", [] { return Ripple3D::create(1, Size(4, 4), Vec2(80, 60), 30, 2, 6); }, window,
       0.4f, Vec2(2, 1), vertexUnchanged},
      {"Ripple3D beyond the radius", [] { return Ripple3D::create(1, Size(4, 4), Vec2(80, 60), 30, 2, 6); },
       window, 0.4f, Vec2(0, 2), vertexUnchanged},
      {"Ripple3D at the centre", [] { return Ripple3D::create(1, Size(4, 4), Vec2(80, 60), 30, 2, 6); }, window,
       0.4f, Vec2(2, 2),
       [](Vec3 v) {
         // At the centre the distance is 0, so the whole radius of 30 enters the phase and the
         // falloff factor is (30 / 30) squared, or 1.
         v.z += std::sin(kGrid3DTestPi * 0.4f * 2 * 2 + 30 * 0.1f) * 6 * 1.0f * 1.0f;
         return v;
       }},
      {"Ripple3D inside", [] { return Ripple3D::create(1, Size(4, 4), Vec2(70, 60), 30, 2, 6); }, window, 0.4f,
       Vec2(2, 2),
       [](Vec3 v) {
         // The centre is 10 to the left of the point at (80, 60), leaving 20 of the radius. The
         // falloff is then (20 / 30) squared, about 0.44.
         const float a = 30 - 10.0f;
         v.z += std::sin(kGrid3DTestPi * 0.4f * 2 * 2 + a * 0.1f) * 6 * 1.0f * ((a / 30) * (a / 30));
         return v;
       }},
      {"Lens3D at the radius", [] { return Lens3D::create(1, Size(4, 4), Vec2(80, 60), 30); }, window, 0.5f,
       Vec2(2, 1), vertexUnchanged},
      {"Lens3D at the lens position", [] { return Lens3D::create(1, Size(4, 4), Vec2(80, 60), 30); }, window, 0.5f,
       Vec2(2, 2), vertexUnchanged},
      {"Lens3D inside", [] { return Lens3D::create(1, Size(4, 4), Vec2(80, 50), 30); }, window, 0.5f, Vec2(2, 2),
       [](Vec3 v) {
         // The point is 10 from the lens position, so l is (20 / 30) to the power 0.7, about
         // 0.753, and the lift is 0.7 * 30 * 0.753, about 15.8.
         const float l = std::exp(std::log((30 - 10.0f) / 30) * 0.7f);
         v.z += 0.7f * (Vec2(0, -1) * 30 * l).length();
         return v;
       }},
      {"Liquid on one tile", [] { return Liquid::create(1, Size(1, 1), 2, 8); }, window, 0.3f, Vec2(1, 1),
       vertexUnchanged},
      {"Liquid inside", [] { return Liquid::create(1, Size(4, 3), 1, 4); }, window, 0.25f, Vec2(1, 1),
       [](Vec3 v) {
         const float w = kGrid3DTestPi * 0.25f * 1 * 2;
         // Each axis is displaced by its own coordinate, so the order of these two lines does not
         // matter, unlike in Waves. For x = 40 the shift is sin(0.4 + 1.571) * 4, about 3.68.
         v.x += std::sin(v.x * 0.01f + w) * 4 * 1.0f;
         v.y += std::sin(v.y * 0.01f + w) * 4 * 1.0f;
         return v;
       }},
      {"Liquid on the border", [] { return Liquid::create(1, Size(4, 3), 1, 4); }, window, 0.25f, Vec2(4, 2),
       vertexUnchanged},
      {"Waves with neither flag", [] { return Waves::create(1, Size(4, 3), 2, 5, false, false); }, window, 0.3f,
       Vec2(2, 1), vertexUnchanged},
      {"Waves with both flags", [] { return Waves::create(1, Size(4, 3), 2, 5, true, true); }, window, 0.3f,
       Vec2(2, 1),
       [](Vec3 v) {
         const float w = kGrid3DTestPi * 0.3f * 2 * 2;
         // x has to move first: from 80 it goes to about 75.72, and the next line takes its phase
         // from that value.
         v.x += std::sin(v.y * 0.01f + w) * 5 * 1.0f;
         v.y += std::sin(v.x * 0.01f + w) * 5 * 1.0f;  // from the moved x
         return v;
       }},
      {"Twirl at the grid centre", [] { return Twirl::create(1, Size(4, 4), Vec2(80, 60), 1, 3); }, window, 0.3f,
       Vec2(2, 2), vertexUnchanged},
      {"Twirl off the centre", [] { return Twirl::create(1, Size(4, 4), Vec2(80, 60), 1, 3); }, window, 0.3f,
       Vec2(3, 1),
       [](Vec3 v) {
         // The distance is counted in grid steps from the middle of the grid, here the square root
         // of 2, whereas the rotation below works on offsets in points.
         const float r = Vec2(3 - 4 * 0.5f, 1 - 4 * 0.5f).length();
         const float a = 3 * 0.1f * 1.0f * r * std::cos(1.5707964f + kGrid3DTestPi * 0.3f * 1 * 2);
         const float dx = v.x - 80, dy = v.y - 60;
         // The offset of (40, -30) is turned about the centre by a, roughly -0.40 radians; z is
         // untouched.
         return Vec3(80 + dy * std::sin(a) + dx * std::cos(a), 60 + dy * std::cos(a) - dx * std::sin(a), v.z);
       }},
      // One tile from x 40 to 120: the left edge jumps to 0 on the first frame.
      {"FlipX3D at t 0, a set corner", [] { return FlipX3D::create(1); }, Rect(40, 0, 80, 120), 0, Vec2(0, 1),
       [](Vec3 v) { return Vec3(0, v.y, v.z); }},
      {"FlipX3D at t 0, a subtract corner", [] { return FlipX3D::create(1); }, Rect(40, 0, 80, 120), 0, Vec2(1, 0),
       vertexUnchanged},
      {"FlipX3D at t 1, a set corner", [] { return FlipX3D::create(1); }, Rect(40, 0, 80, 120), 1, Vec2(0, 0),
       [](Vec3 v) {
         // x is the right edge, 40 + 80. The sine of single-precision pi is not 0 but about
         // -8.7e-8, so floor() yields -1 and z rises by a whole 1. Rewriting this with an exact 0
         // would give the wrong expectation.
         const float x = 120, mx = std::cos(kGrid3DTestPi / 2), mz = std::sin(kGrid3DTestPi);
         return Vec3(x - x * mx, v.y, v.z + std::fabs(std::floor(mz * x * 0.25f)));
       }},
      {"FlipX3D at t 1, a subtract corner", [] { return FlipX3D::create(1); }, Rect(40, 0, 80, 120), 1, Vec2(1, 1),
       [](Vec3 v) {
         const float x = 120, mx = std::cos(kGrid3DTestPi / 2), mz = std::sin(kGrid3DTestPi);
         // The subtract corner starts on the right edge and lands at about x = 0, with z lowered
         // by the same 1: the mirror image of the set corner.
         return Vec3(v.x - (x - x * mx), v.y, v.z - std::fabs(std::floor(mz * x * 0.25f)));
       }},
      {"FlipY3D at t 0, a set corner", [] { return FlipY3D::create(1); }, Rect(0, 30, 160, 60), 0, Vec2(1, 0),
       [](Vec3 v) { return Vec3(v.x, 0, v.z); }},
      {"FlipY3D at t 1, a subtract corner", [] { return FlipY3D::create(1); }, Rect(0, 30, 160, 60), 1, Vec2(0, 1),
       [](Vec3 v) {
         // The vertical twin: y is the top edge, 30 + 60.
         const float y = 90, my = std::cos(kGrid3DTestPi / 2), mz = std::sin(kGrid3DTestPi);
         return Vec3(v.x, v.y - (y - y * my), v.z - std::fabs(std::floor(mz * y * 0.25f)));
       }},
  };
  for (const VertexCase& c : cases) {
    // Every row goes through the same checks, so the name is what tells a failing row from the
    // others.
    SCOPED_TRACE(c.name);
    // A new node for each row keeps the grid of one effect from becoming the starting point of the
    // next.
    NodeGrid* node = gridNode(c.rect);
    Grid3DAction* action = c.make();
    ASSERT_NE(action, nullptr);
    action->startWithTarget(node);
    action->update(c.t);
    Grid3D* grid = grid3D(node);
    ASSERT_NE(grid, nullptr);
    // Both sides use the same grid, so a row has to describe only the displacement, not where the
    // point lies.
    expectVertex(grid->getVertex(c.at), c.expect(grid->getOriginalVertex(c.at)));
  }
}

// At t 1: theta = pi/2, rho = pi, the fold axis at -381.25.
TEST_F(Grid3DEffectsTest, PageTurnAtTheEndFollowsItsFormulaAndDrawsWithDepth) {
  // The rectangle starts at x = 10 to show that the page turns about its own left edge: the
  // formula subtracts 10 first and adds it back last.
  NodeGrid* node = gridNode(Rect(10, 0, 140, 120));
  PageTurn3D* turn = PageTurn3D::create(1, Size(4, 3));
  turn->startWithTarget(node);
  turn->update(1);
  Grid3D* grid = grid3D(node);
  ASSERT_NE(grid, nullptr);
  // A turned page lies over itself, and drawing it properly needs the depth test.
  EXPECT_TRUE(grid->getNeedDepthTestForBlit());

  const float theta = 1.5707964f, ay = -381.25f;
  const auto rho = static_cast<float>(3.14159265358979323846);
  for (const Vec2& at : {Vec2(0, 0), Vec2(4, 0), Vec2(2, 1), Vec2(1, 3), Vec2(4, 3)}) {
    SCOPED_TRACE(::testing::Message() << at.x << ", " << at.y);
    const Vec3 p = grid->getOriginalVertex(at);
    const float x = p.x - 10;
    // Distance from the point (0, ay) on the fold axis. For grid point (0, 0) it is 381.25, beta
    // is 0, and the result is y = 0 with z at its minimum of 0.5.
    const float R = std::sqrt(x * x + (p.y - ay) * (p.y - ay));
    const float r = R * std::sin(theta);
    // With theta at pi/2 the angle cannot exceed pi/2, so the zero branch of u is not taken for
    // these points.
    const float beta = std::asin(x / R) / std::sin(theta);
    const float q = r * (1 - std::cos(beta)) * std::cos(theta);
    const float u = static_cast<double>(beta) <= 3.14159265358979323846 ? r * std::sin(beta) : 0.0f;
    Vec3 want;
    want.y = R + ay - r * (1 - std::cos(beta)) * std::sin(theta);
    want.x = std::sin(rho) * q + std::cos(rho) * u;
    // This uses the x computed on the line above, before the 10 is added back, so the three lines
    // must keep their order. The maximum keeps the sheet at least 0.5 above the plane.
    want.z = std::max((std::cos(rho) * q - std::sin(rho) * want.x) / 7, 0.5f);
    want.x += 10;
    expectVertex(grid->getVertex(at), want);
  }
}

// A grid kept for reuse may be smaller than the effect, or of no whole size:
// only its own points move (ASan watches the arrays).
TEST_F(Grid3DEffectsTest, EffectsMoveOnlyThePointsTheGridHas) {
  // The Waves3D formula for 3 waves of amplitude 4, with the progress as a parameter because the
  // checks use two values of it.
  const auto waved = [](Vec3 v, float t) {
    v.z += std::sin(kGrid3DTestPi * t * 3 * 2 + (v.y + v.x) * 0.01f) * 4 * 1.0f;
    return v;
  };
  NodeGrid* node = gridNode();
  Grid3D* kept = Grid3D::create(Size(2, 2));
  kept->setActive(true);
  kept->setReuseGrid(1);
  node->setGrid(kept);
  for (Grid3DAction* action : std::vector<Grid3DAction*>{Waves3D::create(1, Size(6, 5), 3, 4),
                                                         Twirl::create(1, Size(9, 9), Vec2(8, 8), 2, 3),
                                                         Liquid::create(1, Size(9, 9), 2, 3)}) {
    action->startWithTarget(node);
    action->update(0.3f);
  }
  EXPECT_EQ(node->getGrid(), kept);

  Waves3D* waves = Waves3D::create(1, Size(6, 5), 3, 4);
  waves->startWithTarget(node);
  waves->update(0.3f);
  expectVertex(kept->getVertex(Vec2(2, 2)), waved(kept->getOriginalVertex(Vec2(2, 2)), 0.3f));

  NodeGrid* uneven = gridNode();
  // A width of 2.5 is not a whole number of tiles; column 2 is the last whole one within it, and
  // that is where the check looks.
  Waves3D* half = Waves3D::create(1, Size(2.5f, 2), 3, 4);
  half->startWithTarget(uneven);
  half->update(0.6f);
  Grid3D* grid = grid3D(uneven);
  ASSERT_NE(grid, nullptr);
  expectVertex(grid->getVertex(Vec2(2, 1)), waved(grid->getOriginalVertex(Vec2(2, 1)), 0.6f));
}

TEST_F(Grid3DEffectsTest, LensChangesOnlyAfterItsPositionMoves) {
  NodeGrid* node = gridNode();
  Lens3D* lens = Lens3D::create(1, Size(4, 4), Vec2(80, 50), 30);
  lens->startWithTarget(node);
  lens->update(0.1f);
  Grid3D* grid = grid3D(node);
  const float first = grid->getVertex(Vec2(2, 2)).z;
  // The equality checks below would also hold on a grid that never moved, so the lens must be seen
  // to have worked first.
  EXPECT_GT(first, 0);

  // Neither a new strength nor the concave flag causes a recalculation. Both take effect only once
  // the position changes.
  lens->setLensEffect(2);
  lens->setConcave(true);
  lens->update(0.2f);
  EXPECT_FLOAT_EQ(grid->getVertex(Vec2(2, 2)).z, first);
  lens->setPosition(Vec2(80, 50));  // the same place: still nothing to do
  lens->update(0.3f);
  EXPECT_FLOAT_EQ(grid->getVertex(Vec2(2, 2)).z, first);

  lens->setPosition(Vec2(80, 45));
  lens->update(0.4f);
  // From (80, 45) the point is 15 away, so l is (15 / 30) squared = 0.25 and z becomes -2 * 30 *
  // 0.25 = -15, negative because the lens is now concave.
  const float l = std::exp(std::log((30 - 15.0f) / 30) * 2);
  EXPECT_FLOAT_EQ(grid->getVertex(Vec2(2, 2)).z, -2 * (Vec2(0, -1) * 30 * l).length());
}

TEST_F(Grid3DEffectsTest, ShakyDrawsFromTheSeededGeneratorAndRangeZeroStaysStill) {
  const int ranges[] = {3, 0, 1 << 30};  // the last one's double leaves 32 bits
  for (int range : ranges) {
    SCOPED_TRACE(range);
    NodeGrid* node = gridNode();
    Shaky3D* shaky = Shaky3D::create(1, Size(3, 2), range, true);
    shaky->startWithTarget(node);
    // Seeded after the start and again before the expectation is computed, so both sides draw the
    // same sequence. Nothing may call rand() between a seeding and its draws.
    std::srand(11);
    shaky->update(0.5f);
    Grid3D* grid = grid3D(node);
    std::srand(11);
    const auto offset = [range] {
      // Returns before the modulo, which would divide by zero for an empty range.
      if (range == 0) return 0.0f;
      // Draws lie between -range and range - 1: for 3, from -3 to 2. The 64-bit arithmetic is
      // needed because twice 1 << 30 does not fit in a 32-bit int.
      return static_cast<float>(static_cast<long long>(std::rand()) % (2LL * range) - range);
    };
    // The nesting, columns outside and rows inside, and the order x, y, z must match the order in
    // which the effect draws. Swapping either would pair every offset with another coordinate.
    for (float i = 0; i <= 3; ++i)
      for (float j = 0; j <= 2; ++j) {
        Vec3 want = grid->getOriginalVertex(Vec2(i, j));
        want.x += offset();
        want.y += offset();
        want.z += offset();
        expectVertex(grid->getVertex(Vec2(i, j)), want);
      }
  }
}

TEST_F(Grid3DEffectsTest, FlipsNeedOneTileAndClonesStartFromTheDefaults) {
  // Made with plain new and never autoreleased, so the test deletes it. The second call shows that
  // a refused size does not prevent a later valid one.
  auto* flip = new FlipX3D();
  EXPECT_FALSE(flip->initWithSize(Size(2, 2), 1));
  EXPECT_TRUE(flip->initWithSize(Size(1, 1), 1));
  delete flip;
  EXPECT_NE(dynamic_cast<FlipY3D*>(FlipY3D::create(2)->clone()), nullptr);

  Waves3D* waves = Waves3D::create(2, Size(4, 3), 2, 5);
  // The rate belongs to the running effect: the clone goes back to 1, while amplitude, duration
  // and grid size are carried over.
  waves->setAmplitudeRate(0.25f);
  Waves3D* copy = waves->clone();
  EXPECT_FLOAT_EQ(copy->getAmplitudeRate(), 1.0f);
  EXPECT_FLOAT_EQ(copy->getAmplitude(), 5);
  EXPECT_FLOAT_EQ(copy->getDuration(), 2);
  EXPECT_EQ(copy->getGridSize().width, 4);

  Lens3D* lens = Lens3D::create(1, Size(4, 4), Vec2(80, 50), 30);
  // The strength likewise returns to its default of 0.7 in a clone, but the position given at
  // creation is kept.
  lens->setLensEffect(2);
  EXPECT_FLOAT_EQ(lens->clone()->getLensEffect(), 0.7f);
  EXPECT_TRUE(lens->clone()->getPosition().nearlyEquals(Vec2(80, 50)));
}

}  // namespace
}  // namespace gx::test
