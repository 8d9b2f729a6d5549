// The eleven presets' parameters and shared texture, and particle quads drawn
// on llvmpipe: one known particle, a batch of two systems, additive overlap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "actions/particles/ParticlePresets.h"
#include "ParticleQuadSupport.h"
#include "renderer/TextureAtlas.h"
#include "scene/DrawnNodeTestSupport.h"

namespace gx::test {
namespace {

// Checks the presets against a table of expected values, then renders hand-placed particle quads
// and reads the pixels back. Each drawing test makes a still QuadProbe, gives it a texture, writes
// particles with place, and calls update(0) before rendering, so that the quads are built without
// ageing the particles. Pixel positions are chosen just inside or outside the expected edges, so a
// small error in size, rotation or position changes a checked pixel. The list of running systems
// is global state, so it is emptied after each test.
class ParticlePresetTest : public DrawnNodeTest {
 protected:
  void TearDown() override {
    // The list holds references to systems, so it lets go of them before the base fixture takes
    // down what they use.
    ParticleSystem::getAllParticleSystems().clear();
    DrawnNodeTest::TearDown();
  }
  // The pixel at (x, y), row 0 at the bottom, of a whole-target read.
  static const uint8_t* at(const std::unique_ptr<uint8_t[]>& pixels, int x, int y) {
    // The target is 16 pixels wide with four bytes each: (8, 8) is at byte (8 * 16 + 8) * 4 = 544.
    return pixels.get() + (y * 16 + x) * 4;
  }
  static void expectGrey(const uint8_t* pixel, int level, const std::string& where) {
    // Alpha is not compared. The tolerance of 2 leaves room for rounding, so a half-bright 127
    // also passes as 128.
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(int(pixel[ch]), level, 2) << where << " channel " << ch;
  }
};

// Rows are filled by position, so the field order must match the table. Neighbouring floats that
// trade places would still compile and then test the wrong getter.
struct PresetRow {
  const char* name;
  std::function<ParticleSystemQuad*(int)> make;
  // Also the argument to make. A negative count selects create() and skips the check of the total.
  int count;
  float duration;
  Vec2 gravity;
  float speed, speedVar, angle, angleVar, radial, radialVar, tangential, tangentialVar;
  // The rate is in particles per second: Fire has 300 particles / 3 s of life = 100, while
  // Explosion has 700 / 0.1 s of duration = 7000.
  float life, lifeVar, rate;
  Vec2 position, posVar;
  float startSize, startSizeVar;
  Color4F startColor, startColorVar, endColor, endColorVar;
  bool additive;
};

template <class Preset>
std::function<ParticleSystemQuad*(int)> presetMaker() {
  return [](int n) -> ParticleSystemQuad* { return n < 0 ? Preset::create() : Preset::createWithTotalParticles(n); };
}

TEST_F(ParticlePresetTest, PresetParameters) {
  // The positions in the table belong to this window: (240, 160) is its centre, and Snow at y =
  // 330 starts ten units above its top edge.
  useWindow(Size(480, 320));
  const Color4F none(0, 0, 0, 0), black(0, 0, 0, 1), fire(0.76f, 0.25f, 0.12f, 1), grey(0.5f, 0.5f, 0.5f, 1),
      greyVar(0.5f, 0.5f, 0.5f, 0);
  // A count of -1 creates with the default count. Tangential values that a
  // preset leaves alone are the base's 0.
  const std::vector<PresetRow> rows = {
      {"Fire", presetMaker<ParticleFire>(), 300, -1, {0, 0}, 60, 20, 90, 10, 0, 0, 0, 0, 3, 0.25f, 100,
       {240, 60}, {40, 20}, 54, 10, fire, none, black, none, true},
      {"Fireworks", presetMaker<ParticleFireworks>(), -1, -1, {0, -90}, 180, 50, 90, 20, 0, 0, 0, 0, 3.5f, 1,
       1500 / 3.5f, {240, 160}, {0, 0}, 8, 2, grey, Color4F(0.5f, 0.5f, 0.5f, 0.1f), Color4F(0.1f, 0.1f, 0.1f, 0.2f),
       Color4F(0.1f, 0.1f, 0.1f, 0.2f), false},
      {"Sun", presetMaker<ParticleSun>(), 350, -1, {0, 0}, 20, 5, 90, 360, 0, 0, 0, 0, 1, 0.5f, 350, {240, 160},
       {0, 0}, 30, 10, fire, none, black, none, true},
      {"Galaxy", presetMaker<ParticleGalaxy>(), -1, -1, {0, 0}, 60, 10, 90, 360, -80, 0, 80, 0, 4, 1, 50,
       {240, 160}, {0, 0}, 37, 10, Color4F(0.12f, 0.25f, 0.76f, 1), none, black, none, true},
      {"Flower", presetMaker<ParticleFlower>(), -1, -1, {0, 0}, 80, 10, 90, 360, -60, 0, 15, 0, 4, 1, 62.5f,
       {240, 160}, {0, 0}, 30, 10, grey, Color4F(0.5f, 0.5f, 0.5f, 0.5f), black, none, true},
      {"Meteor", presetMaker<ParticleMeteor>(), -1, -1, {-200, 200}, 15, 5, 90, 360, 0, 0, 0, 0, 2, 1, 75,
       {240, 160}, {0, 0}, 60, 10, Color4F(0.2f, 0.4f, 0.7f, 1), Color4F(0, 0, 0.2f, 0.1f), black, none, true},
      {"Spiral", presetMaker<ParticleSpiral>(), -1, -1, {0, 0}, 150, 0, 90, 0, -380, 0, 45, 0, 12, 0, 500 / 12.0f,
       {240, 160}, {0, 0}, 20, 0, grey, greyVar, grey, greyVar, false},
      {"Explosion", presetMaker<ParticleExplosion>(), 700, 0.1f, {0, 0}, 70, 40, 90, 360, 0, 0, 0, 0, 5, 2, 7000,
       {240, 160}, {0, 0}, 15, 10, Color4F(0.7f, 0.1f, 0.2f, 1), greyVar, greyVar, greyVar, false},
      {"Smoke", presetMaker<ParticleSmoke>(), -1, -1, {0, 0}, 25, 10, 90, 5, 0, 0, 0, 0, 4, 1, 50, {240, 0},
       {20, 0}, 60, 10, Color4F(0.8f, 0.8f, 0.8f, 1), Color4F(0.02f, 0.02f, 0.02f, 0), black, none, false},
      {"Snow", presetMaker<ParticleSnow>(), 50, -1, {0, -1}, 5, 1, -90, 5, 0, 1, 0, 1, 45, 15, 10, {240, 330},
       {240, 0}, 10, 5, Color4F(1, 1, 1, 1), none, Color4F(1, 1, 1, 0), none, false},
      {"Rain", presetMaker<ParticleRain>(), 3000, -1, {10, -10}, 130, 30, -90, 5, 0, 1, 0, 1, 4.5f, 0, 20,
       {240, 320}, {240, 0}, 4, 2, Color4F(0.7f, 0.8f, 1, 1), none, Color4F(0.7f, 0.8f, 1, 0.5f), none, false},
  };
  // Takes the first row's texture; the later rows must return the same pointer, not merely an
  // equal image.
  Texture2D* shared = nullptr;
  auto expectColour = [](const Color4F& got, const Color4F& want, const std::string& what) {
    EXPECT_FLOAT_EQ(got.r, want.r) << what;
    EXPECT_FLOAT_EQ(got.g, want.g) << what;
    EXPECT_FLOAT_EQ(got.b, want.b) << what;
    EXPECT_FLOAT_EQ(got.a, want.a) << what;
  };
  for (const PresetRow& r : rows) {
    SCOPED_TRACE(r.name);
    ParticleSystemQuad* s = r.make(r.count);
    // An assertion rather than an expectation, since the lines below dereference the system.
    ASSERT_NE(s, nullptr);
    if (r.count > 0) {
      EXPECT_EQ(s->getTotalParticles(), r.count);
    }
    EXPECT_FLOAT_EQ(s->getDuration(), r.duration);
    EXPECT_EQ(s->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_EQ(s->getGravity(), r.gravity);
    EXPECT_FLOAT_EQ(s->getSpeed(), r.speed);
    EXPECT_FLOAT_EQ(s->getSpeedVar(), r.speedVar);
    EXPECT_FLOAT_EQ(s->getAngle(), r.angle);
    EXPECT_FLOAT_EQ(s->getAngleVar(), r.angleVar);
    EXPECT_FLOAT_EQ(s->getRadialAccel(), r.radial);
    EXPECT_FLOAT_EQ(s->getRadialAccelVar(), r.radialVar);
    EXPECT_FLOAT_EQ(s->getTangentialAccel(), r.tangential);
    EXPECT_FLOAT_EQ(s->getTangentialAccelVar(), r.tangentialVar);
    EXPECT_FLOAT_EQ(s->getLife(), r.life);
    EXPECT_FLOAT_EQ(s->getLifeVar(), r.lifeVar);
    EXPECT_FLOAT_EQ(s->getEmissionRate(), r.rate);
    EXPECT_EQ(s->getPosition(), r.position);
    EXPECT_EQ(s->getPosVar(), r.posVar);
    EXPECT_FLOAT_EQ(s->getStartSize(), r.startSize);
    EXPECT_FLOAT_EQ(s->getStartSizeVar(), r.startSizeVar);
    // None of the presets changes size over a particle's life, so this is checked for all rows
    // without a table column.
    EXPECT_FLOAT_EQ(s->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    expectColour(s->getStartColor(), r.startColor, "start colour");
    expectColour(s->getStartColorVar(), r.startColorVar, "start colour variance");
    expectColour(s->getEndColor(), r.endColor, "end colour");
    expectColour(s->getEndColorVar(), r.endColorVar, "end colour variance");
    EXPECT_EQ(s->isBlendAdditive(), r.additive);
    ASSERT_NE(s->getTexture(), nullptr);
    if (!shared) shared = s->getTexture();
    EXPECT_EQ(s->getTexture(), shared);
  }
  // The texture must also be the one cached under this key, which ties the presets' sharing to the
  // cache.
  EXPECT_EQ(cache()->getTextureForKey("/__firePngData"), shared);
  EXPECT_EQ(shared->getPixelsWide(), 32);
  EXPECT_EQ(shared->getPixelsHigh(), 32);
  // Each quad has four vertices, and 16-bit indices reach 65536 of them, or 16384 quads. One more
  // has to be refused with null.
  EXPECT_EQ(ParticleFire::createWithTotalParticles(16385), nullptr);
}

TEST_F(ParticlePresetTest, OneParticleDrawsItsSquareOrDiamond) {
  Texture2D* white = makeTexture("white", 4, 4);
  for (float rotation : {0.0f, 45.0f}) {
    QuadProbe* s = QuadProbe::still(1);
    s->setTexture(white);
    // A side of 8 around (8, 8) covers 4 to 12 on both axes. Turned by 45 degrees, the corners lie
    // 4 * sqrt(2), about 5.66, from the centre, so the diamond spans about 2.34 to 13.66.
    s->place(0, 8, 8, 8, rotation);
    s->update(0);
    renderNode(s);
    const auto pixels = context.readAll();
    const std::string where = "rotation " + std::to_string(rotation);
    expectGrey(at(pixels, 8, 8), 255, where + " centre");
    expectGrey(at(pixels, 2, 8), 0, where + " outside");
    // (4, 4) lies inside the square and outside the diamond; (3, 7) the other way.
    expectGrey(at(pixels, 4, 4), rotation == 0 ? 255 : 0, where + " (4, 4)");
    // The pixel's centre is (3.5, 7.5). It is left of the square's edge at 4, but its distances
    // 4.5 + 0.5 = 5 are below 5.66, so the diamond covers it.
    expectGrey(at(pixels, 3, 7), rotation == 0 ? 0 : 255, where + " (3, 7)");
    // This pixel and the next repeat the test on the opposite side, so a quad shifted by a pixel
    // cannot pass.
    expectGrey(at(pixels, 11, 11), rotation == 0 ? 255 : 0, where + " (11, 11)");
    expectGrey(at(pixels, 12, 8), rotation == 0 ? 0 : 255, where + " (12, 8)");
  }
}

TEST_F(ParticlePresetTest, BatchNodeDrawsTwoSystemsInOneCall) {
  Texture2D* white = makeTexture("white", 4, 4);
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(white, 4);
  QuadProbe* left = QuadProbe::still(1);
  QuadProbe* right = QuadProbe::still(1);
  for (QuadProbe* s : {left, right}) {
    // The system takes the batch's texture before it joins, because one draw call can only use one
    // texture for both children.
    s->setTexture(white);
    batch->addChild(s);
  }
  // The quads cover x from 2 to 6 and from 10 to 14, leaving the column at 8 empty.
  left->place(0, 4, 8, 4);
  right->place(0, 12, 8, 4);
  left->update(0);
  right->update(0);
  // The counter is read before and after, so only the batches added by this render count. Two
  // systems drawn separately would add 2.
  const int64_t before = director->getRenderer()->getDrawnBatches();
  renderNode(batch);
  EXPECT_EQ(director->getRenderer()->getDrawnBatches() - before, 1);
  const auto pixels = context.readAll();
  expectGrey(at(pixels, 4, 8), 255, "left");
  expectGrey(at(pixels, 12, 8), 255, "right");
  expectGrey(at(pixels, 8, 8), 0, "between");
}

TEST_F(ParticlePresetTest, AdditiveBlendingBrightensOverlap) {
  Texture2D* white = makeTexture("white", 4, 4);
  QuadProbe* s = QuadProbe::still(2);
  s->setTexture(white);
  s->setBlendAdditive(true);
  // Alpha is 1, so a blend that weights the source by its alpha leaves the colour at half.
  const Color4F half(0.5f, 0.5f, 0.5f, 1);
  // The first quad covers x from 3 to 9 and the second from 7 to 13. Pixel 4 is therefore in one
  // quad only and pixel 8 in both.
  s->place(0, 6, 8, 6, 0, half);
  s->place(1, 10, 8, 6, 0, half);
  s->update(0);
  renderNode(s);
  const auto pixels = context.readAll();
  expectGrey(at(pixels, 4, 8), 127, "one particle");
  // Half of 255 truncates to 127, and the two layers add up to 254. Ordinary alpha blending at
  // alpha 1 would leave 127 here.
  expectGrey(at(pixels, 8, 8), 254, "overlap");
}

TEST_F(ParticlePresetTest, BatchNodeFromAFile) {
  // A missing image gets whatever the cache answers for it (its placeholder).
  ParticleBatchNode* missing = ParticleBatchNode::create("no/such/image.png");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->getTexture(), cache()->addImage("no/such/image.png"));
  makeTexture("present", 4, 4);
  ParticleBatchNode* batch = ParticleBatchNode::create("present");
  ASSERT_NE(batch, nullptr);
  // No capacity was passed to create, so the atlas must have the default one.
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), ParticleBatchNode::kDefaultCapacity);
}

TEST_F(ParticlePresetTest, DescriptionsMeetTheQuadLimitsAndTheBatch) {
  ValueMap tooMany;
  tooMany["maxParticles"] = Value(16385);
  // The quad limit must hold for descriptions as well as for createWithTotalParticles.
  EXPECT_EQ(ParticleSystemQuad::create(tooMany), nullptr);

  // A batched system keeps the batch's texture, and its run cannot grow.
  Texture2D* white = makeTexture("white", 4, 4);
  makeTexture("red", 4, 4, std::vector<Rgba>(16, Rgba{255, 0, 0, 255}));
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(white, 4);
  QuadProbe* s = QuadProbe::still(2);
  s->setTexture(white);
  batch->addChild(s);
  ValueMap description;
  description["maxParticles"] = Value(2);
  description["textureFileName"] = Value("red");
  // Loading succeeds although the description names another texture; the system just does not
  // switch to it.
  EXPECT_TRUE(s->initWithDictionary(description));
  EXPECT_EQ(s->getTexture(), white);
  // The atlas has room for 4 quads, so the refusal comes from the system's own run of 2 and not
  // from a full atlas.
  description["maxParticles"] = Value(3);
  EXPECT_FALSE(s->initWithDictionary(description));
  // The failed load must leave the system's two quads in the atlas as they were.
  EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 2);
}

}  // namespace
}  // namespace gx::test
