// Particle emitters: spawn indices, life and size, start positions of every shape
// and place from pinned random entries, directions, and individual positions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Mat4.h"
#include "fx/FxParticleEmitter.h"
#include "fx/FxRandomTable.h"
#include "FxParticlePinned.h"

namespace gx::test {
namespace {

using fx::ParticleArchetype;

// Creates a new emitter for every call, so the particle always has index 0 and changes made to the
// archetype between two calls take effect. The particle is returned by value and outlives the
// emitter.
fx::Particle fxEmitterSpawnOne(const ParticleArchetype& a, const Mat4& emit = Mat4(), bool attached = false) {
  auto emitter = fx::ParticleEmitter::create(a);
  fx::Particle p;
  emitter->spawn(p, emit, attached);
  return p;
}

// A fractional count is rounded up before the index wraps: 2.5 gives three indices, 0 to 2, and
// the fourth spawn is 0 again. The index picks the table entries of a particle, so it must stay
// below the pool's table size.
TEST(FxParticleEmitterTest, SpawnIndicesCycleThroughTheCeilingOfBirthCount) {
  struct Case {
    float birthCount;
    std::vector<int> indices;
  } cases[] = {{2.5f, {0, 1, 2, 0, 1, 2}}, {3.0f, {0, 1, 2, 0}}, {1.0f, {0, 0, 0}}};
  for (const Case& c : cases) {
    FxPinnedParticleArchetype pinned;
    pinned.a.birthCount = c.birthCount;
    auto emitter = fx::ParticleEmitter::create(pinned.a);
    std::vector<int> seen;
    // A new particle is passed each time while the emitter stays the same, which shows that the
    // running index is kept in the emitter.
    for (size_t i = 0; i < c.indices.size(); ++i) {
      fx::Particle p;
      emitter->spawn(p, Mat4(), false);
      seen.push_back(p.index);
    }
    EXPECT_EQ(seen, c.indices) << c.birthCount;
  }
}

TEST(FxParticleEmitterTest, SpawnStartsLifeSizeAndColourFromTheArchetype) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.life = 30;
  a.lifeVariation = 10;
  a.size = 2;
  a.sizeVariation = 0.5f;
  a.shapeWidth = 3;
  a.shapeHeight = 4;
  a.shapeLength = 5;
  pinned.pin(a.lifeTable, 0.75f);
  pinned.pin(a.sizeTable, 0.25f);
  fx::Particle p;
  // Leftover values, as in a particle that is used again. Spawn has to overwrite them, or the new
  // particle would start partly aged and nearly transparent.
  p.age = 0.7f;
  p.alpha = 0.1f;
  auto emitter = fx::ParticleEmitter::create(a);
  emitter->spawn(p, Mat4(), false);
  EXPECT_EQ(p.age, 0.0f);
  // The frame length is the double 0.033333, not 1 / 30, and the product is narrowed to float only
  // at the end. The exact comparison depends on both.
  EXPECT_EQ(p.lifetime, static_cast<float>(35.0 * 0.033333));  // life 30 + (0.75 - 0.5) x 20 frames
  // An entry of 0.25 maps to -0.5 on the range -1 to 1, so the factor is 0.5 x -0.5 + 1 = 0.75 and
  // the size 2 x 0.75 = 1.5.
  EXPECT_EQ(p.size, 2.0f * (0.5f * (2.0f * 0.25f - 1.0f) + 1.0f));
  EXPECT_EQ(p.baseSize, p.size);
  EXPECT_EQ(p.color, Vec4(1, 1, 1, 1));
  EXPECT_EQ(p.alpha, 1.0f);
  // The shape's width, height and length are kept apart from the random size, so the size
  // variation does not show up here.
  EXPECT_EQ(p.shapeScale, Vec3(3, 4, 5));
}

// Each row gives one entry for each of the X, Y and Z position tables and the point that must
// follow. The raw numbers run through panel, circle, sphere, cube and cylinder for the shape, and
// origin, corners, edges, surface and volume for the place. On the panel surface, entries 0.25 and
// 0.75 give x = (0.5 - 0.25) x 10 = 2.5 and z = (0.75 - 0.5) x 4 = 1: x runs against its entry, z
// along with it.
TEST(FxParticleEmitterTest, StartPositionsOfEveryShapeAndPlace) {
  struct Case {
    const char* name;
    int shape, place;
    float r0, r100, r200;
    Vec3 expected;
    float tolerance;  // 0 where the rule is plain arithmetic
  } cases[] = {
      // panel 10 x 4 in the xz plane
      {"panel corners", 0, 1, 0.3f, 0.7f, 0.5f, {-5, 0, -2}, 0},
      {"panel edges, front", 0, 2, 0.25f, 0.9f, 0.25f, {2.5f, 0, 2}, 0},
      {"panel edges, side", 0, 2, 0.75f, 0.875f, 0.75f, {5, 0, 1.5f}, 0},
      {"panel surface", 0, 3, 0.25f, 0.75f, 0.5f, {2.5f, 0, 1}, 0},
      {"panel volume is its surface", 0, 4, 0.25f, 0.75f, 0.5f, {2.5f, 0, 1}, 0},
      {"panel origin", 0, 0, 0.25f, 0.75f, 0.5f, {0, 0, 0}, 0},
      // circle and sphere of radius 2
      {"circle surface", 1, 3, 0.25f, 0.5f, 0.5f, {0, 0, -2}, 1e-6f},
      {"circle corners are its surface", 1, 1, 0.5f, 0.5f, 0.5f, {-2, 0, 0}, 1e-6f},
      {"circle volume", 1, 4, 0.5f, 0.25f, 0.5f, {-0.5f, 0, 0}, 1e-6f},
      {"sphere surface", 2, 3, 0.125f, 0.25f, 0.5f, {0, std::sqrt(2.0f), -std::sqrt(2.0f)}, 1e-6f},
      {"sphere volume", 2, 4, 0.25f, 0.5f, 0.25f, {0, 1, 0}, 1e-6f},
      // cube 2 x 4 x 6 about the origin
      {"cube corners", 3, 1, 0.25f, 0.75f, 0.25f, {-1, 2, 3}, 0},
      {"cube edge along x", 3, 2, 0.25f, 0.25f, 0.75f, {0.5f, -2, -3}, 0},
      {"cube edge along y", 3, 2, 0.5f, 0.75f, 0.25f, {1, 0, 3}, 0},
      {"cube edge along z", 3, 2, 0.75f, 0.25f, 0.75f, {-1, 2, 1.5f}, 0},
      {"cube x faces", 3, 3, 0.25f, 0.25f, 0.75f, {-1, 1, 1.5f}, 0},
      {"cube y faces", 3, 3, 0.5f, 0.75f, 0.25f, {-0.5f, 2, -1.5f}, 0},
      {"cube z faces", 3, 3, 0.75f, 0.25f, 0.75f, {0.5f, -1, 3}, 0},
      {"cube volume", 3, 4, 0.25f, 0.75f, 0.25f, {0.5f, -1, -1.5f}, 0},
      // cylinder of height 4, top radius 1, bottom radius 3
      {"cylinder corners on the top rim", 4, 1, 0.25f, 0.25f, 0.5f, {1, 4, 0}, 1e-6f},
      {"cylinder edges on the bottom rim", 4, 2, 0.5f, 0.75f, 0.5f, {0, 0, 3}, 1e-6f},
      {"cylinder side", 4, 3, 0.5f, 0.25f, 0.5f, {2, 2, 0}, 1e-6f},
      {"cylinder volume", 4, 4, 0.5f, 0.5f, 0.5f, {0, 2, 1}, 1e-6f},
  };
  for (const Case& c : cases) {
    FxPinnedParticleArchetype pinned;
    ParticleArchetype& a = pinned.a;
    a.emitterShape = c.shape;
    a.emitPlace = c.place;
    // The width is the one dimension that differs between shapes, 2 for the cube and 10 otherwise;
    // the remaining sizes can be set for all rows because each shape reads just its own.
    a.emitterWidth = c.shape == 3 ? 2.0f : 10.0f;
    a.emitterHeight = 4;
    a.emitterLength = 6;
    a.emitterRadius = 2;
    a.emitterTopRadius = 1;
    // The radius changes evenly with height between bottom 3 and top 1, so the side point at half
    // height, y = 2, lies at radius 2.
    a.emitterBottomRadius = 3;
    pinned.pin(a.positionXTable, c.r0);
    pinned.pin(a.positionYTable, c.r100);
    pinned.pin(a.positionZTable, c.r200);
    const Vec3 got = fxEmitterSpawnOne(a).position;
    // The round shapes go through sine and cosine, which are not exact at quarter turns. The
    // straight ones use values that float holds exactly, so any difference there is a real change
    // of the rule.
    if (c.tolerance == 0) {
      EXPECT_EQ(got, c.expected) << c.name;
    } else {
      EXPECT_NEAR(got.x, c.expected.x, c.tolerance) << c.name;
      EXPECT_NEAR(got.y, c.expected.y, c.tolerance) << c.name;
      EXPECT_NEAR(got.z, c.expected.z, c.tolerance) << c.name;
    }
  }
}

// Table entries lie in [0, 1). As x is (0.5 - entry) x 10, it can reach 5 but not -5; z is (entry
// - 0.5) x 4 and can reach -2 but not 2. The open and closed ends therefore differ between the two
// axes.
TEST(FxParticleEmitterTest, PanelSurfaceStaysInsideItsHalfOpenBounds) {
  const int count = 256;
  FxPinnedParticleArchetype pinned(count);
  ParticleArchetype& a = pinned.a;
  a.emitPlace = ParticleArchetype::kPlaceSurface;
  a.emitterWidth = 10;
  a.emitterHeight = 4;
  // The values are copied out of the shared tables, so the pins below change only this archetype's
  // tables. Pinning has to come after the copy, which would otherwise overwrite both extremes.
  a.positionXTable->values = fx::getRandomTable(41, 0, count)->values;
  a.positionYTable->values = fx::getRandomTable(41, 100, count)->values;
  pinned.pin(a.positionXTable, 0.0f, 0);
  pinned.pin(a.positionYTable, 0.0f, 0);
  // The largest float below 1 is the hardest entry for the open ends: a rounding step in the
  // position formula could push it onto the bound.
  pinned.pin(a.positionXTable, std::nextafter(1.0f, 0.0f), 1);
  pinned.pin(a.positionYTable, std::nextafter(1.0f, 0.0f), 1);
  auto emitter = fx::ParticleEmitter::create(a);
  for (int i = 0; i < count; ++i) {
    fx::Particle p;
    emitter->spawn(p, Mat4(), false);
    EXPECT_TRUE(p.position.x > -5.0f && p.position.x <= 5.0f) << i << " x " << p.position.x;
    EXPECT_TRUE(p.position.z >= -2.0f && p.position.z < 2.0f) << i << " z " << p.position.z;
    EXPECT_EQ(p.position.y, 0.0f);
  }
  // Clears the seed 41 tables from the shared store; their values were copied above, so nothing
  // here still reads them.
  fx::purgeRandomTables();
}

// Goes through the motion types on one archetype that is changed step by step, so pins and
// settings from an earlier step stay in force for the later ones.
TEST(FxParticleEmitterTest, DirectionsOfEveryMotionType) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.speed = 3;
  a.emitterWidth = 10;
  a.emitterHeight = 4;

  a.motionType = ParticleArchetype::kMotionVector;
  a.motionVector[2] = 1;  // the file's z is negated
  fx::Particle p = fxEmitterSpawnOne(a);
  EXPECT_EQ(p.direction, Vec3(0, 0, -1));
  EXPECT_EQ(p.velocity, Vec3(0, 0, -3));

  a.motionType = ParticleArchetype::kMotionRandom;
  // An entry of 0.5 adds nothing on its axis and one below 0.5 points to the positive side. Only x
  // is left here, and normalising makes it exactly 1.
  pinned.pin(a.directionXTable, 0.25f);
  pinned.pin(a.directionYTable, 0.5f);
  pinned.pin(a.directionZTable, 0.5f);
  EXPECT_EQ(fxEmitterSpawnOne(a).direction, Vec3(1, 0, 0));

  a.motionType = ParticleArchetype::kMotionHorizontal;
  // Horizontal motion takes its angle from the Y table alone: 0.25 of a full turn. The height is
  // exactly 0, while x and z come from sine and cosine and need a tolerance.
  pinned.pin(a.directionYTable, 0.25f);  // a quarter turn from +z
  p = fxEmitterSpawnOne(a);
  EXPECT_NEAR(p.direction.x, 1.0f, 1e-6f);
  EXPECT_EQ(p.direction.y, 0.0f);
  EXPECT_NEAR(p.direction.z, 0.0f, 1e-6f);

  // Inward and outward from a corner of the panel; the origin keeps no direction.
  a.emitPlace = ParticleArchetype::kPlaceCorners;
  pinned.pin(a.positionXTable, 0.75f);
  pinned.pin(a.positionYTable, 0.75f);  // corner (5, 0, -2)
  a.motionType = ParticleArchetype::kMotionOutward;
  // Outward is the normalised start position and inward its exact negative, so both depend on the
  // position being computed before the direction. At the origin the position has no length to
  // normalise, and the direction stays zero.
  const Vec3 out = Vec3(5, 0, -2).getNormalized();
  EXPECT_EQ(fxEmitterSpawnOne(a).direction, out);
  a.motionType = ParticleArchetype::kMotionInward;
  EXPECT_EQ(fxEmitterSpawnOne(a).direction, -out);
  a.emitPlace = ParticleArchetype::kPlaceOrigin;
  EXPECT_EQ(fxEmitterSpawnOne(a).direction, Vec3::ZERO);
}

TEST(FxParticleEmitterTest, DestinationIsReachedAtTheEndOfLifeWhateverTheSpeed) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.motionType = ParticleArchetype::kMotionDestination;
  a.motionVector[0] = 4;
  a.life = 60;
  a.speed = 9;
  a.speedVariation = 0.5f;
  // With this entry and a variation of 0.5, an ordinary motion would get the speed 9 x 0.5 = 4.5.
  // The expected speed of 1 shows that neither the speed nor its variation is used.
  pinned.pin(a.speedTable, 0.0f);
  const fx::Particle p = fxEmitterSpawnOne(a);
  EXPECT_EQ(p.lifetime, static_cast<float>(60 * 0.033333));
  EXPECT_EQ(p.speed, 1.0f);
  // The velocity is the target divided by the lifetime. 60 frames last 60 x 0.033333 = 1.99998
  // seconds, so x is a little above 2, which explains the tolerance in the next check.
  EXPECT_EQ(p.velocity, Vec3(4.0f / p.lifetime, 0, 0));
  EXPECT_NEAR(p.velocity.x, 2.0f, 1e-4f);

  // A life of 0 has no arrival time: no direction rather than an infinite one.
  a.life = 0;
  EXPECT_EQ(fxEmitterSpawnOne(a).velocity, Vec3::ZERO);
}

// Every motion type in the table applies the same formula, speed x (1 + variation x (2 x entry -
// 1)), but the table it reads differs. Horizontal motion already uses the Y direction table for
// its angle and takes Z for the speed; inward and outward need no random direction and take X.
// Destination is absent because it ignores the variation.
TEST(FxParticleEmitterTest, SpeedVariationReadsTheStreamOfItsMotionType) {
  struct Case {
    int motionType;
    fx::RandomTable* ParticleArchetype::*table;
  } cases[] = {{ParticleArchetype::kMotionRandom, &ParticleArchetype::speedTable},
               {ParticleArchetype::kMotionVector, &ParticleArchetype::speedTable},
               {ParticleArchetype::kMotionHorizontal, &ParticleArchetype::directionZTable},
               {ParticleArchetype::kMotionInward, &ParticleArchetype::directionXTable},
               {ParticleArchetype::kMotionOutward, &ParticleArchetype::directionXTable}};
  for (const Case& c : cases) {
    FxPinnedParticleArchetype pinned;
    ParticleArchetype& a = pinned.a;
    a.motionType = c.motionType;
    a.speed = 10;
    a.speedVariation = 0.5f;
    auto emitter = fx::ParticleEmitter::create(a);
    ASSERT_EQ(emitter->speedTable(), a.*c.table) << c.motionType;
    // With speed 10 and variation 0.5 these entries give 5, just about 15, and 10: both ends of
    // the range and its middle.
    const float entries[] = {0.0f, std::nextafter(1.0f, 0.0f), 0.5f};
    const float lowest = 5.0f, highest = 15.0f;
    for (int i = 0; i < 3; ++i) pinned.pin(a.*c.table, entries[i], i);
    float speeds[3];
    // All three spawns use one emitter, so their indices run 0, 1, 2 and meet the pinned entries
    // in order. A new emitter each time would read entry 0 three times.
    for (float& s : speeds) {
      fx::Particle p;
      emitter->spawn(p, Mat4(), false);
      s = p.speed;
    }
    EXPECT_EQ(speeds[0], lowest) << c.motionType;
    EXPECT_NEAR(speeds[1], highest, 1e-5f) << c.motionType;
    EXPECT_LE(speeds[1], highest) << c.motionType;
    EXPECT_EQ(speeds[2], 10.0f) << c.motionType;
  }
  FxPinnedParticleArchetype plain;
  plain.a.speedVariation = 0;
  // Without a variation there is no table to read, so a caller has to expect null from
  // speedTable().
  EXPECT_EQ(fx::ParticleEmitter::create(plain.a)->speedTable(), nullptr);
}

TEST(FxParticleEmitterTest, IndividualPositionsLiveInTheEmitTransform) {
  FxPinnedParticleArchetype pinned;
  ParticleArchetype& a = pinned.a;
  a.useIndividualPos = true;
  a.emitPlace = ParticleArchetype::kPlaceCorners;
  a.emitterWidth = 2;
  a.emitterHeight = 4;  // corner (1, 0, -2) with both entries 0.75
  pinned.pin(a.positionXTable, 0.75f);
  pinned.pin(a.positionYTable, 0.75f);
  a.motionType = ParticleArchetype::kMotionVector;
  a.motionVector[0] = 1;
  a.speed = 2;
  a.shapeWidth = 3;
  a.shapeHeight = 4;
  a.shapeLength = 5;
  // Scale 2, a quarter turn about z (x goes to y), then a move by (10, 20, 30).
  Mat4 emit;
  Mat4::createTranslation(10, 20, 30, &emit);
  Mat4 turn;
  Mat4::createRotationZ(1.5707963267948966f, &turn);
  // The turn has to act on a point before the move does. The corner (1, 0, -2) turns to (0, 1, -2)
  // and moves to (10, 21, 28); moved first, it would end at (-20, 11, 28).
  emit.multiply(turn);
  emit.scale(2, 2, 2);

  for (bool attached : {true, false}) {
    const fx::Particle p = fxEmitterSpawnOne(a, emit, attached);
    // The emit scale does not move the start point; it scales the quad of a free effect.
    EXPECT_NEAR(p.position.x, 10.0f, 1e-5f);
    // If the scale of 2 reached the start point, y would be 22 and z 26.
    EXPECT_NEAR(p.position.y, 21.0f, 1e-5f);
    EXPECT_NEAR(p.position.z, 28.0f, 1e-5f);
    EXPECT_NEAR(p.direction.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.direction.y, 1.0f, 1e-6f);
    // The direction is turned but not stretched, so the velocity keeps the archetype's speed of 2
    // where a scaled one would be 4.
    EXPECT_NEAR(p.velocity.y, 2.0f, 1e-5f);
    EXPECT_EQ(p.shapeScale, attached ? Vec3(3, 4, 5) : Vec3(6, 8, 10)) << attached;
  }
  // With the flag off the emit transform is left out completely: the position stays in local
  // space, and the shape is not scaled even for a free effect.
  a.useIndividualPos = false;
  const fx::Particle local = fxEmitterSpawnOne(a, emit, false);
  EXPECT_EQ(local.position, Vec3(1, 0, -2));
  EXPECT_EQ(local.shapeScale, Vec3(3, 4, 5));
}

}  // namespace
}  // namespace gx::test
