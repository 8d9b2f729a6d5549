// Panel particles on llvmpipe: after 30 frames of a seeded effect, the pixels
// covered by the quads predicted from the simulated particles show the particle
// colour and the rest stays black.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <cmath>
#include <string>
#include <vector>

#include "fx/FxParticleLayer.h"
#include "fx/FxRandomTable.h"
#include "renderer/ImageFixtures.h"
#include "FxParticleLayerFixture.h"

namespace gx::test {
namespace {

using fx::ParticleArchetype;

// The area one particle should cover, with edges left as unrounded floats. The test turns each
// live particle into one of these, then shrinks and grows it by a pixel to decide which pixels
// must be lit, which must be black and which are too close to an edge to judge.
struct FxPixelRect {
  float x0, y0, x1, y1;  // pixels, origin bottom-left
};

TEST_F(FxParticleLayerTest, PanelParticlesCoverTheQuadsTheSimulationPredicts) {
  Bytes white;
  // Sixteen opaque white texels for a 4 x 4 image; colour type 6 with 8 bits is RGBA. White leaves
  // the particle colour unchanged.
  for (int i = 0; i < 16; ++i) white.insert(white.end(), {255, 255, 255, 255});
  const Bytes png = encodePNG(4, 4, 6, 8, white);
  dir.write("EffectSystem/Texture/white.png", std::string(png.begin(), png.end()));
  FileUtils::getInstance()->purgeCachedEntries();

  const int pool = 6;
  FxPinnedParticleArchetype pinned(pool);
  ParticleArchetype& a = pinned.a;
  fx::RandomTable* seeded[] = {a.positionXTable, a.positionYTable, a.sizeTable, a.lifeTable};
  const int streams[] = {0, 100, 3, 2};
  // Streams pair with tables by position in the two arrays. Just the values are replaced, so the
  // archetype keeps pointing at the tables that the pinned object owns.
  for (int i = 0; i < 4; ++i) seeded[i]->values = fx::getRandomTable(23, streams[i], pool)->values;
  a.emitType = ParticleArchetype::kEmitOnce;
  a.birthCount = pool;
  a.emitPeriod = 1;
  a.life = 60;
  a.lifeVariation = 20;  // 40 to 80 frames: some die before frame 30
  a.emitPlace = ParticleArchetype::kPlaceSurface;
  a.emitterWidth = 40;
  a.emitterHeight = 40;
  a.size = 6;
  a.sizeVariation = 0.5f;
  // Flat quads ignore rotation, so an upright rectangle describes each one exactly.
  a.faceDirection = ParticleArchetype::kFaceFlat;
  auto& record = addParticles("p", a);
  record.material.texture = "EffectSystem/Texture/white.png";
  record.material.colorOffset[1] = 0.5f;
  record.material.colorOffset[2] = 0.25f;
  record.material.depthTest = false;
  play();
  effect->setPosition(Vec2(32, 32));

  // Node space 0..64 fills the 64 x 64 target (and -32..32 in depth).
  Mat4 view;
  // Together with the identity projection this maps x = 0 to -1 and x = 64 to 64 * 2 / 64 - 1 = 1.
  Mat4::createScale(2.0f / 64, 2.0f / 64, 2.0f / 64, &view);
  view.m[12] = -1;
  view.m[13] = -1;
  for (int i = 0; i < 29; ++i) frame();
  glViewport(0, 0, 64, 64);
  glClearColor(0, 0, 0, 1);
  // Clearing after 29 frames means the target holds just the 30th, which is stepped and drawn by
  // hand below with this view.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  director->loadProjectionIdentityMatrix(0);
  effect->update(1 / 30.0f);
  effect->visit(director->getRenderer(), view, Node::FLAGS_TRANSFORM_DIRTY);
  director->getRenderer()->render();

  // Flat quads: the layer transform's translation and x, y scale around each particle.
  auto* layer = this->layer<fx::ParticleLayer>("p");
  const int live = layer->liveParticleCount();
  ASSERT_GT(live, 0);
  ASSERT_LT(live, pool);  // some died on the way
  const Mat4& m = layer->getModelViewTransform();
  // The lengths of the first two matrix columns are the x and y scales, whatever rotation the
  // matrix holds.
  const float sx = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1] + m.m[2] * m.m[2]);
  const float sy = std::sqrt(m.m[4] * m.m[4] + m.m[5] * m.m[5] + m.m[6] * m.m[6]);
  std::vector<FxPixelRect> rects;
  for (int i = 0; i < live; ++i) {
    const fx::Particle& p = layer->getParticles()[static_cast<size_t>(i)];
    Vec3 centre;
    m.transformVector(p.position.x, p.position.y, p.position.z, 1, &centre);
    const float w = p.size * p.shapeScale.x / 2 * sx, h = p.size * p.shapeScale.y / 2 * sy;
    // Clip coordinates -1 to 1 become pixels 0 to 64. A particle of size 6 with shape scale 1 has
    // a half width of 3 / 32 in clip space, which is 3 pixels.
    rects.push_back({(centre.x - w + 1) * 32, (centre.y - h + 1) * 32, (centre.x + w + 1) * 32, (centre.y + h + 1) * 32});
  }
  const Rgba lit{255, 128, 64, 255};
  int inside = 0, outside = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float cx = x + 0.5f, cy = y + 0.5f;
      int surely = 0, maybe = 0;
      for (const FxPixelRect& r : rects) {
        if (cx > r.x0 + 1 && cx < r.x1 - 1 && cy > r.y0 + 1 && cy < r.y1 - 1) ++surely;
        if (cx > r.x0 - 1 && cx < r.x1 + 1 && cy > r.y0 - 1 && cy < r.y1 + 1) ++maybe;
      }
      const Rgba got = context.pixel(x, y);
      // Demands one quad well over the pixel centre and no second quad within a pixel of it, so
      // neither edges nor overlaps disturb the colour. Pixels that are neither this nor clear of
      // every quad go unchecked.
      if (surely == 1 && maybe == 1) {
        ++inside;
        EXPECT_NEAR(got.r, lit.r, 2) << x << "," << y;
        EXPECT_NEAR(got.g, lit.g, 2) << x << "," << y;
        EXPECT_NEAR(got.b, lit.b, 2) << x << "," << y;
      } else if (maybe == 0) {
        ++outside;
        EXPECT_EQ(got.r + got.g + got.b, 0) << x << "," << y;
      }
    }
  }
  // Without these floors the loop could pass without having compared a pixel.
  EXPECT_GT(inside, 30);
  EXPECT_GT(outside, 1000);
}

}  // namespace
}  // namespace gx::test
