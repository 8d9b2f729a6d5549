// Particle affectors and their pool: order, rotation and its wrap, colour and
// alpha curves, friction and force, size over life, and texture sheet frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "fx/FxParticleAffector.h"
#include "FxParticlePinned.h"

namespace gx::test {
namespace {

using fx::ParticleArchetype;

// A particle `seconds` into a life of `lifetime` seconds.
fx::Particle fxAffectorParticleAt(float seconds, float lifetime) {
  fx::Particle p;
  p.lifetime = lifetime;
  // Age is a fraction of the life, not seconds: 0.5 s into 2 s gives 0.25. The lifetime must
  // therefore not be zero.
  p.age = seconds / lifetime;
  p.alpha = 1;
  p.baseSize = 2;
  return p;
}

TEST(FxParticleAffectorTest, PoolHoldsTheSwitchedOnAffectorsInFixedOrder) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.useAutoRotation = a.useAnimationAlpha = a.frictionEnabled = a.sizeTimeEnabled = a.uvStepAnim = true;
  // The alpha switch needs at least one curve, otherwise the pool would hold four affectors and
  // the indices below would shift.
  a.alphaMixers.push_back({{0.0f, 1.0f}});
  a.uNum = a.vNum = 1;
  a.uvFrameTime = 1;
  // The second argument ends up as the mode of the fade affector, checked at the end of this
  // block.
  auto pool = fx::ParticleAffectorPool::create(a, 3);
  ASSERT_EQ(pool->affectors().size(), 5u);
  // typeid on the dereferenced pointer compares the exact class, so a subclass in that place would
  // fail.
  EXPECT_EQ(typeid(*pool->affectors()[0]), typeid(fx::PARotation));
  EXPECT_EQ(typeid(*pool->affectors()[1]), typeid(fx::PAColor));
  EXPECT_EQ(typeid(*pool->affectors()[2]), typeid(fx::PAForce));
  EXPECT_EQ(typeid(*pool->affectors()[3]), typeid(fx::PAFade));
  EXPECT_EQ(typeid(*pool->affectors()[4]), typeid(fx::PAUVAnimation));
  EXPECT_EQ(static_cast<fx::PAFade&>(*pool->affectors()[3]).mode, 3);

  // A switch without curves adds no colour affector; nothing switched on only moves.
  FxPinnedParticleArchetype none;
  none.a.useAnimationColor = true;
  auto empty = fx::ParticleAffectorPool::create(none.a, 0);
  EXPECT_TRUE(empty->affectors().empty());
  fx::Particle p = fxAffectorParticleAt(0.5f, 2);
  p.position = Vec3(1, 2, 3);
  p.velocity = Vec3(4, 0, -2);
  const fx::Particle before = p;
  empty->update(p, 0.5f);
  // The pool does the moving itself: (1, 2, 3) + 0.5 x (4, 0, -2) = (3, 2, 2).
  EXPECT_EQ(p.position, Vec3(3, 2, 2));
  EXPECT_EQ(p.velocity, before.velocity);
  EXPECT_EQ(p.alpha, before.alpha);
}

TEST(FxParticleAffectorTest, RotationTurnsPerLifeAndWrapsOnlyPositiveAngles) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.useAutoRotation = true;
  a.rotationAngle = 360;
  fx::PARotation rotation;
  rotation.init(a);
  fx::Particle p = fxAffectorParticleAt(0, 2);
  rotation.initParticle(p);
  EXPECT_EQ(p.angularSpeed, 3.14159274f);  // pi a second: one turn over the 2 s life
  EXPECT_EQ(p.angle, 0.0f);

  p.angle = 12.5f;
  rotation.apply(p, 0.1f);
  // 12.5 + 0.314 = 12.814 exceeds two turns (12.566), so two turns are taken off and about 0.248
  // remains. From 12.0 the sum is 12.314, below the limit, and stays.
  EXPECT_EQ(p.angle, 12.5f + 3.14159274f * 0.1f - 12.566371f);
  p.angle = 12.0f;
  rotation.apply(p, 0.1f);
  EXPECT_EQ(p.angle, 12.0f + 3.14159274f * 0.1f);

  a.rotationAngle = -360;
  rotation.init(a);
  rotation.initParticle(p);
  // Set after initParticle, which writes the start angle. At -20 the angle is already beyond two
  // turns backwards and still is not wrapped.
  p.angle = -20;
  rotation.apply(p, 1);
  EXPECT_EQ(p.angle, -20.0f - 3.14159274f);

  // Variation spreads the speed: 0.5 turns 0.5 to 1.5 times; a negative one either way.
  a.rotationAngle = 360;
  a.rotationAngleVariation = 0.5f;
  a.offsetAngle = 90;
  rotation.init(a);
  // Entry 0 picks the low end of the spread: half of 360 degrees over 2 s.
  pinned.pin(a.angleTable, 0.0f);
  rotation.initParticle(p);
  EXPECT_EQ(p.angularSpeed, 360 * 0.0174532924f * 0.5f / 2);
  EXPECT_EQ(p.angle, 90 * 0.0174532924f);
  a.rotationAngleVariation = -1;
  rotation.init(a);
  // Base and span are radians per life, before the division by the lifetime. Entries from 0 to 1
  // thus cover one turn backwards to one turn forwards.
  EXPECT_EQ(rotation.speedBase, -360 * 0.0174532924f);
  EXPECT_EQ(rotation.speedSpan, 2 * 360 * 0.0174532924f);
}

TEST(FxParticleAffectorTest, RotationAxisByFacingAndType) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  // Three different entries, so a swapped component would show.
  pinned.pin(a.axisXTable, 0.25f);
  pinned.pin(a.axisYTable, 0.5f);
  pinned.pin(a.axisZTable, 0.75f);
  a.rotationAxis = Vec3(0, 0, 1);
  // Facing 7 gives the y axis even though the type asks for the archetype's axis. In the random
  // and axis rows z changes its sign, and the random axis is used without normalising.
  struct Case {
    int facing, type;
    Vec3 expected;
  } cases[] = {{7, ParticleArchetype::kRotationAxis, {0, 1, 0}},
               {0, ParticleArchetype::kRotationRandom, {0.25f, 0.5f, -0.75f}},
               {0, ParticleArchetype::kRotationAxis, {0, 0, -1}},
               {0, ParticleArchetype::kRotationKept, {9, 9, 9}}};
  for (const Case& c : cases) {
    a.faceDirection = c.facing;
    a.rotationType = c.type;
    fx::PARotation rotation;
    rotation.init(a);
    fx::Particle p = fxAffectorParticleAt(0, 1);
    // A value no rule produces, so the last row shows that the kept type leaves the axis alone.
    p.rotationAxis = Vec3(9, 9, 9);
    rotation.initParticle(p);
    EXPECT_EQ(p.rotationAxis, c.expected) << c.facing << " " << c.type;
  }
  // A varied axis adds the normalised random offset before normalising.
  a.faceDirection = 0;
  a.rotationType = ParticleArchetype::kRotationAxis;
  a.rotationAxisVariation = 1;
  fx::PARotation rotation;
  rotation.init(a);
  fx::Particle p = fxAffectorParticleAt(0, 1);
  rotation.initParticle(p);
  // The offset is 0.5 minus the entry for each component: 0.25, 0 and -0.25. The z sign is turned
  // at the very end, after normalising.
  Vec3 axis = Vec3(0, 0, 1) + Vec3(0.25f, 0, -0.25f).getNormalized();
  axis.normalize();
  EXPECT_EQ(p.rotationAxis, Vec3(axis.x, axis.y, -axis.z));
}

TEST(FxParticleAffectorTest, AlphaAndColourCurvesInterpolateAndHoldTheLastKey) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.useAnimationAlpha = a.useAnimationColor = true;
  a.alphaMixers.push_back({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  a.colorMixers.push_back({{0.0f, Vec4(0, 0, 0, 1)}, {0.5f, Vec4(1, 0.5f, 0, 1)}});
  fx::PAColor color;
  color.init(a);
  // At 0.25 both curves are halfway to their second key. At 0.75 alpha is halfway back to 0, while
  // the colour has passed its last key and holds it. Age 1.2 checks a particle beyond its life.
  struct Case {
    float age, alpha;
    Vec4 color;
  } cases[] = {{0.0f, 0.0f, {0, 0, 0, 1}},
               {0.25f, 0.5f, {0.5f, 0.25f, 0, 1}},
               {0.75f, 0.5f, {1, 0.5f, 0, 1}},
               {1.0f, 0.0f, {1, 0.5f, 0, 1}},
               {1.2f, 0.0f, {1, 0.5f, 0, 1}}};
  for (const Case& c : cases) {
    fx::Particle p = fxAffectorParticleAt(0, 1);
    p.age = c.age;
    color.apply(p, 0.1f);
    EXPECT_EQ(p.alpha, c.alpha) << c.age;
    EXPECT_EQ(p.color, c.color) << c.age;
  }
}

TEST(FxParticleAffectorTest, TwoCurvesSplitParticlesByTheirStream12Entry) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.useAnimationAlpha = a.useAnimationColor = true;
  a.alphaMixers = {{{0.0f, 0.25f}}, {{0.0f, 0.75f}}};
  a.colorMixers = {{{0.0f, Vec4(1, 0, 0, 1)}}, {{0.0f, Vec4(0, 0, 1, 1)}}};
  // A single entry decides both picks. The four values reach all four pairs of colour and alpha
  // curve, so the two choices do not simply follow each other.
  const float entries[] = {0.1f, 0.3f, 0.6f, 0.8f};
  const int colorCurves[] = {1, 1, 0, 0};
  const int alphaCurves[] = {0, 1, 1, 0};
  for (int i = 0; i < 4; ++i) pinned.pin(a.curveTable, entries[i], i);
  fx::PAColor color;
  color.init(a);
  for (int i = 0; i < 4; ++i) {
    fx::Particle p = fxAffectorParticleAt(0, 1);
    // The index selects the particle's entry in the table, so it must be set before initParticle.
    p.index = i;
    color.initParticle(p);
    EXPECT_EQ(p.colorCurve, colorCurves[i]) << entries[i];
    EXPECT_EQ(p.alphaCurve, alphaCurves[i]) << entries[i];
    color.apply(p, 0.1f);
    EXPECT_EQ(p.alpha, alphaCurves[i] ? 0.75f : 0.25f);
    EXPECT_EQ(p.color, colorCurves[i] ? Vec4(0, 0, 1, 1) : Vec4(1, 0, 0, 1));
  }
  // With one curve every particle follows it, whatever it picked.
  a.alphaMixers.resize(1);
  fx::PAColor single;
  single.init(a);
  fx::Particle p = fxAffectorParticleAt(0, 1);
  // A pick of 1 has no curve behind it once the list is cut to one, so it must not be used as an
  // index.
  p.alphaCurve = 1;
  single.apply(p, 0.1f);
  EXPECT_EQ(p.alpha, 0.25f);
}

TEST(FxParticleAffectorTest, FrictionAndForceRebuildTheVelocityFromTheStart) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.frictionEnabled = true;
  a.frictionTime = Vec3(1, 1000, 1000);
  fx::PAForce force;
  force.init(a);
  // Velocity x falls linearly over the friction time of 1 s: 10 x (1 - 0.5) = 5. It stops at 0 and
  // does not turn negative at 1.5 s. The elapsed time comes from the particle's age, not from the
  // step passed to apply.
  struct Case {
    float seconds, vx;
  } cases[] = {{0.0f, 10.0f}, {0.5f, 5.0f}, {1.0f, 0.0f}, {1.5f, 0.0f}};
  for (const Case& c : cases) {
    fx::Particle p = fxAffectorParticleAt(c.seconds, 2);
    p.direction = Vec3(1, 0, 0);
    p.speed = 10;
    p.velocity = Vec3(10, 0, 0);  // as born
    force.apply(p, 1 / 30.0f);
    EXPECT_EQ(p.velocity.x, c.vx) << c.seconds;
  }
  // The affector is not initialised again after these changes, so it has to read the switches from
  // the archetype when it is applied. The archetype must outlive it.
  a.frictionEnabled = false;
  a.useForce = true;
  a.forceDirection = Vec3(0, -1, 0);
  a.forceStrength = 4;
  fx::Particle p = fxAffectorParticleAt(1.5f, 2);
  p.direction = Vec3(1, 0, 0);
  p.speed = 10;
  force.apply(p, 1 / 30.0f);
  EXPECT_EQ(p.velocity, Vec3(10, -3, 0));  // 1.5 s x 4 x 0.5
  a.forceCycle = true;
  // The particle still carries y = -3 from the last call. A result of 0 shows that the velocity is
  // rebuilt from direction and speed and not added up.
  force.apply(p, 1 / 30.0f);
  EXPECT_EQ(p.velocity, Vec3(10, 0, 0));
}

TEST(FxParticleAffectorTest, SizeGrowsHoldsAndShrinksOverTheLife) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.sizeTimeEnabled = a.growthToFade = true;
  a.growTime = 0.5f;
  a.shrinkTime = 0.5f;
  fx::PAFade fade;
  fade.init(a);
  // The two times are shifted in opposite directions by 0.0001, so at 0.5 s the factor is 0.5 /
  // 0.5001, just below 1.
  ASSERT_EQ(fade.growTime, static_cast<float>(0.5 + 0.0001));
  ASSERT_EQ(fade.shrinkTime, static_cast<float>(0.5 - 0.0001));
  const float G = fade.growTime, S = fade.shrinkTime;
  // Two parabolas that meet at 0.5 and end at 1. The rows with 0.25 / G and 0.25 / S fall just
  // below and just above one half, so both branches are used.
  const auto smoothed = [](float f) { return f < 0.5f ? 2.0f * f * f : 4.0f * f - 2.0f * f * f - 1.0f; };
  // While growing, the factor is the time lived over G. While shrinking, it is the time left over
  // S: at 1.75 s of 2 s, 0.25 s remain. The size is the factor times the base size 2.
  struct Case {
    float seconds, factor;
  } cases[] = {{0.0f, 0.0f}, {0.25f, 0.25f / G}, {0.5f, 0.5f / G}, {1.0f, 1.0f}, {1.75f, 0.25f / S}};
  for (bool smooth : {false, true}) {
    fade.smooth = smooth;
    for (const Case& c : cases) {
      fx::Particle p = fxAffectorParticleAt(c.seconds, 2);
      fade.apply(p, 0.1f);
      const float f = c.factor;
      EXPECT_EQ(p.size, (smooth ? smoothed(f) : f) * 2.0f) << c.seconds << " smooth " << smooth;
    }
  }
  // Shrink first: full size at birth for modes up to 1, from nothing above.
  fade.smooth = false;
  fade.growthToFade = false;
  fx::Particle p = fxAffectorParticleAt(1, 2);
  fade.mode = 1;
  fade.apply(p, 0.1f);
  EXPECT_EQ(p.size, 2.0f);
  fade.mode = 2;
  // The size is written outright from the base size, so the same particle can be used for both
  // modes.
  fade.apply(p, 0.1f);
  EXPECT_EQ(p.size, 0.0f);
}

TEST(FxParticleAffectorTest, TextureSheetFramesReadRowByRowFromTheTop) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.uvStepAnim = true;
  a.uNum = 4;
  a.vNum = 2;
  a.uvFrameTime = 0.1f;
  a.uvFrameOffset = 0;
  fx::PAUVAnimation sheet;
  sheet.init(a);
  fx::Particle p = fxAffectorParticleAt(0, 2);
  sheet.initParticle(p);
  EXPECT_EQ(p.uvFrame, 0);
  // The rectangle holds left, bottom, right, top. With 4 by 2 cells each is 0.25 wide and 0.5
  // high, and frame 0 lies in the upper row, v from 0.5 to 1.
  EXPECT_EQ(std::vector<float>(p.uvRect, p.uvRect + 4), (std::vector<float>{0, 0.5f, 0.25f, 1}));
  // 0.45 s at 0.1 s a frame gives frame 4, the first cell of the lower row. Half a frame of margin
  // keeps rounding from changing the result.
  p.age = 0.45f / 2;
  sheet.apply(p, 0.1f);
  EXPECT_EQ(p.uvFrame, 4);
  EXPECT_EQ(std::vector<float>(p.uvRect, p.uvRect + 4), (std::vector<float>{0, 0, 0.25f, 0.5f}));

  // The start frame comes from the offset and the stream-12 entry.
  a.uvFrameOffset = 8;
  pinned.pin(a.curveTable, 0.75f);
  sheet.init(a);
  fx::Particle q = fxAffectorParticleAt(0, 2);
  sheet.initParticle(q);
  // 8 x 0.75 = 6, which is column 2 of the lower row: u from 0.5 to 0.75, v from 0 to 0.5.
  EXPECT_EQ(q.uvStartFrame, 6);
  EXPECT_EQ(std::vector<float>(q.uvRect, q.uvRect + 4), (std::vector<float>{0.5f, 0, 0.75f, 0.5f}));

  // Extreme timings from a file saturate the frame number instead of overflowing.
  for (float frameTime : {1e-30f, -1e-30f}) {
    a.uvFrameTime = frameTime;
    a.uNum = 1;
    sheet.init(a);
    fx::Particle r = fxAffectorParticleAt(1, 2);
    sheet.apply(r, 0.1f);
    // 1 s divided by 1e-30 is far outside 32 bits, and converting such a float to an integer is
    // undefined in C++, so the limit has to be applied before the conversion.
    EXPECT_EQ(r.uvFrame, frameTime > 0 ? INT32_MAX : INT32_MIN);
  }
}

}  // namespace
}  // namespace gx::test
