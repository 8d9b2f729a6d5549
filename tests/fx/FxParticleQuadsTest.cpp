// Panel particle quads: skipped faint particles, colours, corners for each facing,
// crossed quads, and texture coordinates of sheet frames.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fx/FxBatchRenderer.h"
#include "fx/FxParticleQuads.h"
#include "FxParticlePinned.h"

namespace gx::test {
namespace {

using fx::ParticleArchetype;

// A particle with unequal half sizes, so a corner that swaps width and height shows up in the
// expected positions. The tests pass such particles to the quad writer and read the vertices back,
// and the alpha argument decides whether a particle is faint enough to be skipped.
fx::Particle fxQuadsParticle(const Vec3& position, float alpha = 1) {
  fx::Particle p;
  p.position = position;
  p.alpha = alpha;
  p.color = Vec4(1, 1, 1, 1);
  p.size = 2;
  p.shapeScale = Vec3(3, 4, 1);  // half sizes w 3, h 4
  return p;
}

Vec3 fxQuadsAt(const fx::EffectVertex& v) { return Vec3(v.position[0], v.position[1], v.position[2]); }

// Compares vertex by vertex, so the order of the corners is checked as well as their places. The
// expected list needs at least four entries; a tolerance of 0 asks for exact values.
void fxQuadsExpectCorners(const fx::EffectVertex* quad, const std::vector<Vec3>& expected, float tolerance,
                          const char* what) {
  for (int i = 0; i < 4; ++i) {
    const Vec3 got = fxQuadsAt(quad[i]);
    EXPECT_NEAR(got.x, expected[static_cast<size_t>(i)].x, tolerance) << what << " vertex " << i;
    EXPECT_NEAR(got.y, expected[static_cast<size_t>(i)].y, tolerance) << what << " vertex " << i;
    EXPECT_NEAR(got.z, expected[static_cast<size_t>(i)].z, tolerance) << what << " vertex " << i;
  }
}

TEST(FxParticleQuadsTest, FaintParticlesWriteNoQuadAndTheNextTakesTheirPlace) {
  FxPinnedParticleArchetype pinned;
  fx::ParticleQuadStyle style;
  style.colorOffset = Vec4(0.5f, 1, 1, 1);
  style.bright = 2;
  style.layerAlpha = 0.5f;
  fx::Particle particles[] = {fxQuadsParticle({1, 0, 0}), fxQuadsParticle({2, 0, 0}, 0.019f),
                              fxQuadsParticle({3, 0, 0}, 0.5f)};
  particles[0].color = Vec4(1, 0.5f, 1, 1);
  // Room for three quads, although just two get written: the return value, not the particle count,
  // says how many are valid.
  std::vector<fx::EffectVertex> out(12);
  ASSERT_EQ(fx::writeParticleQuads(pinned.a, style, particles, 3, out.data()), 2);
  // The second particle's 0.019 x 0.5 is below 0.01: the third fills quad 1.
  EXPECT_EQ(out[4].position[0], 3 - 3.0f);
  // Each colour channel is offset x bright x alpha x particle colour, where alpha is already 1 x
  // 0.5. Green, for example, is 1 * 2 * 0.5 * 0.5 = 0.5. Bright does not enter the alpha channel.
  // The factors are exact in binary, so equality can be tested.
  const float first[4] = {0.5f * 2 * 0.5f * 1, 1 * 2 * 0.5f * 0.5f, 1 * 2 * 0.5f * 1, 0.5f};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::vector<float>(out[i].colour, out[i].colour + 4), std::vector<float>(first, first + 4)) << i;
  EXPECT_EQ(out[4].colour[3], 0.25f);
  EXPECT_EQ(out[4].colour[0], 0.5f * 2 * 0.25f);
}

TEST(FxParticleQuadsTest, CornersForEachFacing) {
  Mat4 move;
  Mat4::createTranslation(10, 0, 0, &move);
  // Scaling is applied after the translation in the product, so it acts on the particle first: (1,
  // 2, 3) becomes (2, 4, 6) and then (12, 4, 6), with half sizes 6 and 8.
  Mat4 scaled = move;
  scaled.scale(2, 2, 2);
  // The unscaled cases centre on (11, 2, 3). The default facing spreads the width of 3 over x (8
  // to 14) and the height of 4 over z (-1 to 7). Along a velocity the height follows the motion,
  // and vertex 1 lies ahead of vertex 0.
  struct Case {
    const char* name;
    int facing, type;
    Mat4 transform;
    Vec3 velocity;
    std::vector<Vec3> corners;
    bool spins = false;  // a quarter turn about y
  } cases[] = {
      {"default, flat in xz", 0, 0, move, {}, {{8, 2, 7}, {14, 2, 7}, {8, 2, -1}, {14, 2, -1}}},
      {"other facings as default", 3, 0, move, {}, {{8, 2, 7}, {14, 2, 7}, {8, 2, -1}, {14, 2, -1}}},
      // translation and x, y scale only
      {"flat", 7, 0, scaled, {}, {{6, -4, 6}, {18, -4, 6}, {6, 12, 6}, {18, 12, 6}}},
      {"along a horizontal velocity", 8, 0, move, {5, 0, 0}, {{7, 2, 0}, {15, 2, 0}, {7, 2, 6}, {15, 2, 6}}},
      {"along a vertical velocity", 8, 0, move, {0, -5, 0}, {{8, 6, 3}, {8, -2, 3}, {14, 6, 3}, {14, -2, 3}}},
      {"crossed", 0, 1, move, {}, {{14, -2, 3}, {14, 6, 3}, {8, -2, 3}, {8, 6, 3}}},
      {"spinning", 0, 0, move, {}, {{7, 2, 0}, {7, 2, 6}, {15, 2, 0}, {15, 2, 6}}, true},
      {"flat, unscaled", 7, 0, move, {}, {{8, -2, 3}, {14, -2, 3}, {8, 6, 3}, {14, 6, 3}}},
  };
  for (const Case& c : cases) {
    // A new archetype and style for each case keep one case's spin or facing out of the next.
    FxPinnedParticleArchetype pinned;
    pinned.a.faceDirection = c.facing;
    pinned.a.particleType = c.type;
    fx::ParticleQuadStyle style;
    style.transform = c.transform;
    fx::Particle p = fxQuadsParticle({1, 2, 3});
    p.velocity = c.velocity;
    // The quarter turn takes an offset (x, z) to (-z, x). The first default corner, (-3, 4) from
    // the centre, lands at (-4, -3), which is (7, 2, 0).
    if (c.spins) {
      pinned.a.useAutoRotation = true;
      p.rotationAxis = Vec3(0, 1, 0);
      p.angle = 1.5707963267948966f;
    }
    // Eight vertices because the crossed case writes two quads; the comparison below looks at the
    // first one.
    fx::EffectVertex out[8];
    fx::writeParticleQuads(pinned.a, style, &p, 1, out);
    fxQuadsExpectCorners(out, c.corners, 1e-5f, c.name);
  }
}

TEST(FxParticleQuadsTest, CrossedParticlesWriteASecondQuadSharingColoursAndCoordinates) {
  FxPinnedParticleArchetype pinned;
  pinned.a.particleType = ParticleArchetype::kCrossedQuads;
  EXPECT_EQ(fx::particleQuadsPerParticle(pinned.a), 2);
  fx::ParticleQuadStyle style;
  style.textureRewrite = style.maskRewrite = true;
  // Moves the mask map away from its default, so the byte comparison below covers rewritten mask
  // coordinates too.
  style.mask.origin.x = 0.25f;
  fx::Particle particles[] = {fxQuadsParticle({0, 0, 0}), fxQuadsParticle({5, 0, 0}, 0.5f)};
  fx::EffectVertex out[16];
  ASSERT_EQ(fx::writeParticleQuads(pinned.a, style, particles, 2, out), 4);
  // The second quad stands in the yz plane, with the half width of 3 running along z instead of x.
  fxQuadsExpectCorners(out + 4, {{0, -4, -3}, {0, 4, -3}, {0, -4, 3}, {0, 4, 3}}, 0, "second quad");
  for (int i = 0; i < 4; ++i) {
    // colour, texture and mask coordinates: the first 32 bytes of a vertex
    EXPECT_EQ(std::memcmp(&out[4 + i], &out[i], 32), 0) << i;
  }
  // Quads are stored particle by particle: vertices 8 to 11 are the second particle's first quad
  // and 12 to 15 its second.
  EXPECT_EQ(out[12].colour[3], 0.5f);
  EXPECT_EQ(out[8].position[0], 5.0f + 3.0f);

  // Flat crossed particles still take two slots but write one quad each.
  pinned.a.faceDirection = ParticleArchetype::kFaceFlat;
  EXPECT_EQ(fx::writeParticleQuads(pinned.a, style, particles, 2, out), 2);
}

TEST(FxParticleQuadsTest, TextureCoordinatesOfCornersAndSheetFrames) {
  FxPinnedParticleArchetype pinned;
  fx::ParticleQuadStyle style;  // default maps: T(u, v) = (u, 1 - v)
  fx::Particle p = fxQuadsParticle({0, 0, 0});
  p.uvRect[0] = 0.25f;
  p.uvRect[1] = 0;
  p.uvRect[2] = 0.5f;
  p.uvRect[3] = 0.5f;
  fx::EffectVertex out[4];
  // Prepares the full-texture corners once; the writer leaves them alone unless the style or a
  // sheet animation asks for new ones.
  fx::fillParticleQuadCorners(out, 1, Vec4(1, 1, 1, 1), style.texture, style.mask);
  const std::vector<float> corners = {0, 1, 1, 1, 0, 0, 1, 0};
  // Captures the vertices by reference, so each call reads what the latest write left there.
  const auto uvs = [&out] {
    std::vector<float> all;
    for (const auto& v : out) all.insert(all.end(), v.texCoord, v.texCoord + 2);
    return all;
  };
  EXPECT_EQ(uvs(), corners);

  // Without a rewrite the corners stay as prepared; a sheet frame writes its cell.
  style.texture.origin.x = 0.5f;
  fx::writeParticleQuads(pinned.a, style, &p, 1, out);
  EXPECT_EQ(uvs(), corners);
  pinned.a.uvStepAnim = true;
  fx::writeParticleQuads(pinned.a, style, &p, 1, out);
  // The rectangle holds two opposite corners, not a corner and a size: u runs from 0.5 + 0.25 to
  // 0.5 + 0.5, and v = 0 and 0.5 become 1 and 0.5.
  EXPECT_EQ(uvs(), (std::vector<float>{0.75f, 1, 1, 1, 0.75f, 0.5f, 1, 0.5f}));
  pinned.a.uvStepAnim = false;
  style.textureRewrite = true;
  fx::writeParticleQuads(pinned.a, style, &p, 1, out);
  // With the sheet off the rewrite uses the full corners 0 and 1, shifted by the origin of 0.5,
  // and the particle's rectangle has no effect.
  EXPECT_EQ(uvs(), (std::vector<float>{0.5f, 1, 1.5f, 1, 0.5f, 0, 1.5f, 0}));
}

}  // namespace
}  // namespace gx::test
