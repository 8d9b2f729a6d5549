// Grid effects on the screen: a 4 x 4 colour-grid picture drawn through a grid
// node on llvmpipe, compared with the same picture drawn plainly (2 per
// channel at most).
#include <cmath>
#include <memory>
#include <vector>

#include "GridActionTestSupport.h"
#include "actions/Grid3DEffects.h"
#include "actions/TiledGridEffects.h"
#include "scene/Sprite.h"

namespace gx::test {
namespace {

// Draws one picture twice, plainly and through a grid node, and compares the bytes read back from
// a 16 x 16 window. A test starts an effect on the node, calls update with a progress of its
// choice and then renders, with no action manager in between. The Liquid test also works out by
// itself where the mesh carries each pixel, so it checks direction and distance and not just that
// something changed.
class GridPixelTest : public GridActionTest {
 protected:
  // Sixteen distinct colours, 3 x 3 pixels each, from (2, 2) to (14, 14).
  Sprite* picture() {
    std::vector<Rgba> texels;
    // Red, green and blue all follow from i: texel 5 is (80, 175, 255). Red alone differs by at
    // least 16 between two texels, far above the tolerance of 2.
    for (int i = 0; i < 16; ++i)
      texels.push_back(Rgba{uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i % 2 ? 255 : 0), 255});
    Texture2D* texture = makeTexture("grid-picture", 4, 4, texels);
    // Nearest sampling keeps each enlarged texel one flat colour; blended edges would leave no
    // clear colour to compare.
    texture->setAliasTexParameters();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setScale(3);
    sprite->setPosition(8, 8);
    return sprite;
  }
  std::unique_ptr<uint8_t[]> shot(Node* node) {
    renderNode(node);
    return context.readAll();
  }
  std::unique_ptr<uint8_t[]> plainShot() {
    Node* plain = Node::create();
    plain->addChild(picture());
    return shot(plain);
  }
  NodeGrid* pictureNode() {
    NodeGrid* node = gridNode();
    node->addChild(picture());
    return node;
  }
};

TEST_F(GridPixelTest, WavesOfNoAmplitudeDrawThePlainPicture) {
  const auto plain = plainShot();
  NodeGrid* node = pictureNode();
  // The amplitude is 0, so update leaves the mesh flat and any difference comes from drawing
  // through the grid.
  Waves* waves = Waves::create(1, Size(4, 4), 2, 0, true, true);
  waves->startWithTarget(node);
  waves->update(0.5f);
  const auto drawn = shot(node);
  EXPECT_LE(largestDifference(plain.get(), drawn.get()), 2);
}

// Where the only inner point of a 2 x 2 grid moves, each pixel shows the
// picture at the point the undeformed mesh gives for it.
TEST_F(GridPixelTest, LiquidMovesTheTexelsTheMeshSays) {
  const auto plain = plainShot();
  NodeGrid* node = pictureNode();
  Liquid* liquid = Liquid::create(1, Size(2, 2), 1, 3);
  liquid->startWithTarget(node);
  liquid->update(0.25f);
  const auto drawn = shot(node);

  // Both coordinates of the inner point are 8, so one shift serves both axes: sin(0.08 + pi / 2) *
  // 3 is about 2.99, which takes (8, 8) to about (10.99, 10.99).
  const float shift = std::sin(8 * 0.01f + 3.1415927f * 0.25f * 1 * 2) * 3;
  // Points of the mesh, moved and undeformed; triangles (a, b, d) and (b, c, d) of each tile.
  const auto point = [&](int x, int y, bool movedMesh) {
    Vec2 p(x * 8.0f, y * 8.0f);
    if (movedMesh && x == 1 && y == 1) p += Vec2(shift, shift);
    return p;
  };
  // Far enough from every colour edge (2, 5, 8, 11, 14) that smooth sampling sees one colour.
  const auto clearOfEdges = [](float v) {
    // For example 3.5 passes, being 1.5 from both 2 and 5, while 2.5 is dropped.
    for (float edge : {2.0f, 5.0f, 8.0f, 11.0f, 14.0f})
      if (std::fabs(v - edge) < 0.75f) return false;
    return v > 0.75f && v < 15.25f;
  };
  int checked = 0, moved = 0;
  for (int py = 0; py < 16; ++py)
    for (int px = 0; px < 16; ++px) {
      const Vec2 p(px + 0.5f, py + 0.5f);
      for (int tx = 0; tx < 2; ++tx)
        for (int ty = 0; ty < 2; ++ty) {
          const int corners[2][3][2] = {{{tx, ty}, {tx + 1, ty}, {tx, ty + 1}},
                                        {{tx + 1, ty}, {tx + 1, ty + 1}, {tx, ty + 1}}};
          for (const auto& tri : corners) {
            const Vec2 a = point(tri[0][0], tri[0][1], true), b = point(tri[1][0], tri[1][1], true),
                       c = point(tri[2][0], tri[2][1], true);
            // Twice the signed area of the triangle. Dividing by it gives u and v, the weights of
            // corners b and c; corner a gets 1 - u - v.
            const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
            const float u = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / det;
            const float v = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / det;
            // The small tolerance keeps a pixel centre on a shared edge from falling between two
            // triangles; such a pixel may be checked in both.
            if (u < -1e-4f || v < -1e-4f || u + v > 1 + 1e-4f) continue;
            // The same weights on the undeformed corners give the point of the picture that the
            // mesh carries to this pixel.
            const Vec2 s = point(tri[0][0], tri[0][1], false) * (1 - u - v) +
                           point(tri[1][0], tri[1][1], false) * u + point(tri[2][0], tri[2][1], false) * v;
            if (!clearOfEdges(s.x) || !clearOfEdges(s.y)) continue;
            const uint8_t* want = plain.get() + (static_cast<int>(s.y) * 16 + static_cast<int>(s.x)) * 4;
            const uint8_t* got = drawn.get() + (py * 16 + px) * 4;
            // The plain picture at the pixel's own place. Where it differs from want, the pixel
            // really shows something moved, and only those count in moved.
            const uint8_t* same = plain.get() + (py * 16 + px) * 4;
            for (int ch = 0; ch < 4; ++ch) EXPECT_NEAR(got[ch], want[ch], 2) << px << ", " << py << " channel " << ch;
            ++checked;
            if (std::abs(int(want[0]) - int(same[0])) > 2 || std::abs(int(want[1]) - int(same[1])) > 2) ++moved;
          }
        }
    }
  // Guards against a pass in which the filters above skipped nearly every pixel.
  EXPECT_GE(checked, 40);
  EXPECT_GE(moved, 10) << "the effect moved part of the picture";
}

TEST_F(GridPixelTest, AllTilesTurnedOffLeaveTheClearColour) {
  NodeGrid* node = pictureNode();
  TurnOffTiles* turnOff = TurnOffTiles::create(1, Size(4, 4));
  turnOff->startWithTarget(node);
  turnOff->update(1);
  const auto drawn = shot(node);
  for (int i = 0; i < 16 * 16; ++i) {
    const uint8_t* px = drawn.get() + i * 4;
    // Two per channel over three channels; alpha must stay opaque within the same two.
    EXPECT_LE(px[0] + px[1] + px[2], 2 * 3) << "pixel " << i;
    EXPECT_GE(px[3], 253) << "pixel " << i;
  }
}

TEST_F(GridPixelTest, StopGridBringsBackThePlainPictureAndTheProjection) {
  // Taken before any grid is involved, as the value StopGrid has to restore.
  const Mat4 projection = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
  const auto plain = plainShot();
  NodeGrid* node = pictureNode();
  Twirl* twirl = Twirl::create(1, Size(4, 4), Vec2(8, 8), 1, 5);
  twirl->startWithTarget(node);
  twirl->update(0.25f);
  const auto twisted = shot(node);
  // Without a visible twist here, the match after StopGrid would prove nothing.
  EXPECT_GT(largestDifference(plain.get(), twisted.get()), 2);

  node->getGrid()->set2DProjection();  // as a frame drawn through the grid leaves it
  StopGrid::create()->startWithTarget(node);
  for (int i = 0; i < 16; ++i)
    EXPECT_FLOAT_EQ(director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION).m[i], projection.m[i]) << i;
  const auto after = shot(node);
  EXPECT_LE(largestDifference(plain.get(), after.get()), 2);
}

}  // namespace
}  // namespace gx::test
