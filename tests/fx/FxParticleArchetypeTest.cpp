/*
 * Loads particle descriptions from JSON and checks the archetypes that come out, the descriptions
 * that are refused and the state kept between loads. The fixture writes a description to a
 * numbered file and fetches it through FxEffect, so a table case differs from the shared base only
 * in the keys put in front of it. Accepted cases are judged by a callback on the archetype,
 * refused ones by a null result plus a message on stdout. The later tests call the loader with
 * fixed paths to reach its caches, then compare random tables by pointer and by value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "FxEffectFixture.h"
#include "fx/FxParticleArchetype.h"
#include "fx/FxRandomTable.h"

namespace gx::test {
namespace {

using fx::FxEffect;
using fx::ParticleArchetype;

// Only the required keys, plus a life (a life of 0 is refused); `extra` comes first
// and so wins over a base key of the same name.
std::string fxParticleJson(const std::string& extra) {
  // The value "unmatched" names no known choice, so formation, emitType, emitPlace and motionType
  // fall back to panel, once, origin and random, as the "defaults" case checks. A case that needs
  // another choice has to pass its own key in `extra`.
  std::string base =
      "\"formation\":\"unmatched\",\"emitType\":\"unmatched\",\"emitCountType\":\"rate\",\"emitPlace\":\"unmatched\","
      "\"motionType\":\"unmatched\",\"isUseAnimationColor\":false,\"isUseAnimationAlpha\":false,"
      "\"frictionEnabled\":false,\"useForce\":false,\"useLixinForce\":false,\"isUseAutoRoation\":false,\"life\":10";
  // The comma is added only for a non-empty `extra`; a leading comma would make the whole object
  // invalid JSON and turn every default case into a parse failure.
  return "{" + (extra.empty() ? base : extra + "," + base) + "}";
}

class FxParticleTest : public FxEffectTest {
 protected:
  void SetUp() override {
    FxEffectTest::SetUp();
    writeConstants();
  }
  // Every call uses a new path. Successful loads are cached by path, so a fixed name would hand
  // the second case the archetype of the first. The counter belongs to the fixture object and
  // starts again at 0 for each test.
  const ParticleArchetype* load(const std::string& extra, bool checkFiles = false) {
    const std::string path = "EffectSystem/Particle/p" + std::to_string(++files_) + ".json";
    write(path, fxParticleJson(extra));
    return FxEffect::getParticleArchetype(path, checkFiles);
  }
  int files_ = 0;
};

// One accepted description: `name` labels failures, `extra` goes to load(), and `check` receives
// the archetype only after it is known not to be null.
struct FxParticleCase {
  const char* name;
  std::string extra;
  std::function<void(const ParticleArchetype&)> check;
};

TEST_F(FxParticleTest, DescriptionsParseAsTheEditorMeansThem) {
  const FxParticleCase cases[] = {
      {"defaults", "",
       [](const ParticleArchetype& a) {
         EXPECT_EQ(a.emitterShape, ParticleArchetype::kShapePanel);
         EXPECT_EQ(a.emitPlace, ParticleArchetype::kPlaceOrigin);
         EXPECT_EQ(a.motionType, ParticleArchetype::kMotionRandom);
         EXPECT_EQ(a.particleType, ParticleArchetype::kQuad);
         EXPECT_EQ(a.emitType, ParticleArchetype::kEmitOnce);
         EXPECT_EQ(a.faceDirection, 0);
         EXPECT_FLOAT_EQ(a.shapeWidth, 1.0f);
         EXPECT_FLOAT_EQ(a.shapeHeight, 1.0f);
         EXPECT_FLOAT_EQ(a.shapeLength, 1.0f);
         EXPECT_FLOAT_EQ(a.emitPeriod, 1.0f / 30.0f);
         EXPECT_EQ(a.poolSize, 0);
         EXPECT_TRUE(a.colorMixers.empty());
         EXPECT_TRUE(a.meshPath.empty());
         EXPECT_NE(a.curveTable, nullptr);
       }},
      {"count mode", "\"emitCountType\":\"emmitCount\",\"birth_count\":250,\"life\":20,\"life_variation\":10",
       [](const ParticleArchetype& a) {
         // A birth_count of 250 is capped at 100. The pool then has to cover the longest life: 100
         // x (20 + 10) / 20 = 150 particles, and the curve table needs at least one value for each
         // of them.
         EXPECT_FLOAT_EQ(a.birthCount, 100.0f);
         EXPECT_EQ(a.poolSize, 150);
         EXPECT_GE(a.curveTable->values.size(), 150u);
       }},
      {"rate, continuous", "\"emitType\":\"emitTime2\",\"birth_rate\":2,\"life\":30",
       [](const ParticleArchetype& a) {
         // In rate mode the count is the births during one life: 2 per frame x 30 frames = 60,
         // spread over 30 frames at 30 frames a second, which is 1 second.
         EXPECT_FLOAT_EQ(a.birthCount, 60.0f);
         EXPECT_FLOAT_EQ(a.emitPeriod, 1.0f);
         EXPECT_FALSE(a.useTimeGrowth);
       }},
      {"rate over a stop", "\"emitType\":\"emitTime1\",\"birth_rate\":2,\"emitter_stop\":10,\"life\":30",
       [](const ParticleArchetype& a) {
         // With a stop, the count covers the emission time instead of the life: 2 x 10 frames = 20
         // births in 10 / 30 second. The life of 30 plays no part in either number.
         EXPECT_TRUE(a.useTimeGrowth);
         EXPECT_FLOAT_EQ(a.birthCount, 20.0f);
         EXPECT_FLOAT_EQ(a.emitPeriod, 10.0f / 30.0f);
       }},
      {"negative speed", "\"speed\":-5", [](const ParticleArchetype& a) { EXPECT_EQ(a.speed, 0.0f); }},
      {"speed per second", "\"speed\":2", [](const ParticleArchetype& a) { EXPECT_FLOAT_EQ(a.speed, 60.0f); }},
      {"mesh with extension", "\"particleType\":\"particleType2\",\"particleMesh\":\"fx/ring.FBX\"",
       [](const ParticleArchetype& a) { EXPECT_EQ(a.meshPath, "EffectSystem/Model/fx/ring.g3b"); }},
      {"mesh without dot", "\"particleType\":\"particleType2\",\"particleMesh\":\"ring\"",
       [](const ParticleArchetype& a) { EXPECT_EQ(a.meshPath, "EffectSystem/Model/ring"); }},
      {"mesh not a string", "\"particleType\":\"particleType2\",\"particleMesh\":3",
       [](const ParticleArchetype& a) { EXPECT_EQ(a.meshPath, ""); }},
      {"colour and alpha items",
       "\"isUseAnimationColor\":true,\"useColorType\":\"useColorType0\",\"useColorMixer\":\"255\","
       "\"isUseAnimationAlpha\":true,\"useAlphaType\":\"two\",\"useAlphaMixer\":\"65535\",\"useAlphaMixer2\":\"x;;128\"",
       [](const ParticleArchetype& a) {
         // The text "255" is a packed number with only its lowest byte set, and that byte is blue:
         // 255 / 255 = 1 while red and green stay 0.
         ASSERT_EQ(a.colorMixers.size(), 1u);
         ASSERT_EQ(a.colorMixers[0].size(), 1u);
         const Vec4 blue = a.colorMixers[0].at(0.0f);
         EXPECT_EQ(blue.x, 0.0f);
         EXPECT_EQ(blue.y, 0.0f);
         EXPECT_EQ(blue.z, 1.0f);
         EXPECT_EQ(blue.w, 1.0f);
         // 65535 is 255 x 256 + 255: the upper byte gives key 255 / 255 = 1 and the lower byte
         // gives alpha 1. As no item sits at key 0, a second entry appears there, hence the size
         // of 2.
         ASSERT_EQ(a.alphaMixers.size(), 2u);
         ASSERT_EQ(a.alphaMixers[0].size(), 2u);
         EXPECT_EQ(a.alphaMixers[0].at(1.0f), 1.0f);
         EXPECT_EQ(a.alphaMixers[0].at(0.0f), 1.0f);  // added at key 0
         // "x" reads as 0 and the empty item is skipped; 128 then replaces key 0.
         ASSERT_EQ(a.alphaMixers[1].size(), 1u);
         EXPECT_FLOAT_EQ(a.alphaMixers[1].at(0.0f), 128.0f / 255.0f);
       }},
      {"uv start with a space", "\"uvOffsetAnim\":true,\"uvStart\":\"0.5 0.25\",\"uvEnd\":\"0.5,0.25\"",
       [](const ParticleArchetype& a) {
         // A space separates the two numbers of a pair. The comma form used for uvEnd is not taken
         // as a pair and leaves both values at 0, without failing the load.
         EXPECT_EQ(a.uvStart[0], 0.5f);
         EXPECT_EQ(a.uvStart[1], 0.25f);
         EXPECT_EQ(a.uvEnd[0], 0.0f);
         EXPECT_EQ(a.uvEnd[1], 0.0f);
       }},
      {"enumerations by constant",
       "\"formation\":\"emitterShapeChoose3\",\"emitter_rad\":4,\"emitter_height\":2,\"emitterShapeTopR\":1,"
       "\"emitPlace\":\"emitterPosType0\",\"motionType\":\"axixType5\",\"destination_y\":3,"
       "\"particleFaceDirection\":\"particleFaceDirection2\",\"playMode\":\"PLAYMODE_CIRCLE\"",
       [](const ParticleArchetype& a) {
         // A cylinder is described by its top and bottom radii, so the emitter_rad of 4 is not
         // taken over and emitterRadius stays 0.
         EXPECT_EQ(a.emitterShape, ParticleArchetype::kShapeCylinder);
         EXPECT_EQ(a.emitterRadius, 0.0f);
         EXPECT_EQ(a.emitterTopRadius, 1.0f);
         EXPECT_EQ(a.emitPlace, ParticleArchetype::kPlaceSurface);
         EXPECT_EQ(a.motionType, ParticleArchetype::kMotionDestination);
         // For a destination, motionVector holds the target point instead of a direction;
         // destination_y lands in its second entry.
         EXPECT_EQ(a.motionVector[1], 3.0f);
         EXPECT_EQ(a.faceDirection, ParticleArchetype::kFaceVelocity);
         EXPECT_TRUE(a.circlePlay);
       }},
      {"texture steps", "\"uvStepAnim\":true,\"uNum\":4.9,\"vNum\":2,\"uvSpeed\":3",
       [](const ParticleArchetype& a) {
         // Fractions are cut off, not rounded, so 4.9 gives 4 columns. The uvSpeed of 3 is a
         // number of frames for each step: 3 / 30 = 0.1 second.
         EXPECT_EQ(a.uNum, 4);
         EXPECT_EQ(a.vNum, 2);
         EXPECT_FLOAT_EQ(a.uvFrameTime, 0.1f);
       }},
  };
  for (const FxParticleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ParticleArchetype* archetype = load(c.extra);
    // A null result ends the whole test, since the callback would dereference it. An ASSERT inside
    // a callback returns from that callback alone, and the loop goes on with the next case.
    ASSERT_NE(archetype, nullptr);
    c.check(*archetype);
  }
}

TEST_F(FxParticleTest, MalformedDescriptionsAreRefused) {
  // The pool rows follow births x (life + variation) / life. 1 x (1 + 8192) / 1 = 8193 is one
  // above the limit, while 100 x (20 - 15) / 20 = 25 is less than the 100 particles born. The
  // first row works because its life of 0 stands before the base life of 10.
  const struct {
    const char* name;
    std::string extra;
  } cases[] = {
      {"life 0", "\"life\":0"},
      {"pool above the limit", "\"emitCountType\":\"emmitCount\",\"birth_count\":1,\"life\":1,\"life_variation\":8192"},
      {"pool below the birth count", "\"emitCountType\":\"emmitCount\",\"birth_count\":100,\"life\":20,\"life_variation\":-15"},
      {"life above the limit", "\"life\":18001"},
      {"stop above the limit", "\"emitter_stop\":18001"},
      {"uNum 0", "\"uvStepAnim\":true,\"uNum\":0,\"vNum\":2,\"uvSpeed\":3"},
      {"uvSpeed 0", "\"uvStepAnim\":true,\"uNum\":2,\"vNum\":2,\"uvSpeed\":0"},
      {"empty colour mixer", "\"isUseAnimationColor\":true,\"useColorType\":\"useColorType0\",\"useColorMixer\":\";\""},
      {"empty second alpha mixer", "\"isUseAnimationAlpha\":true,\"useAlphaType\":\"2\",\"useAlphaMixer\":\"1\",\"useAlphaMixer2\":\"\""},
      {"required key of another type", "\"formation\":5"},
      {"birth_count not unsigned", "\"emitCountType\":\"emmitCount\",\"birth_count\":-1"},
      {"colour switch without its type", "\"isUseAnimationColor\":true,\"useColorMixer\":\"1\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(load(c.extra), nullptr);
    // The capture has to be closed in every pass, because gtest allows only one stdout capture at
    // a time and aborts when a second one is opened.
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("Parse particle json failed"), std::string::npos);
  }
  // The largest pool is allowed.
  EXPECT_NE(load("\"emitCountType\":\"emmitCount\",\"birth_count\":1,\"life\":1,\"life_variation\":8191"), nullptr);
}

// Separates two kinds of null result: a missing file and cut-off JSON are reported, whereas the
// valid JSON value null gives no archetype and prints nothing.
TEST_F(FxParticleTest, FilesThatAreNotDescriptions) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(FxEffect::getParticleArchetype("EffectSystem/Particle/missing.json", false), nullptr);
  EXPECT_EQ(FxEffect::getParticleArchetype(write("EffectSystem/Particle/bad.json", "{\"life\":"), false), nullptr);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Parse particle json failed"), std::string::npos);
  // The second search starts one character after the first match, so this passes only if the
  // message was printed twice, once for each of the two failed loads.
  EXPECT_NE(out.find("Parse particle json failed", out.find("Parse particle json failed") + 1), std::string::npos);

  ::testing::internal::CaptureStdout();
  EXPECT_EQ(FxEffect::getParticleArchetype(write("EffectSystem/Particle/null.json", "null"), false), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST_F(FxParticleTest, MissingMeshFailsOnlyWhenFilesAreChecked) {
  // The extension is replaced before the file is looked up, so both the message and the file
  // written below use ring.g3b, not ring.FBX.
  const std::string mesh = "\"particleType\":\"particleType2\",\"particleMesh\":\"fx/ring.FBX\"";
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(load(mesh, true), nullptr);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("no find fx/ring.g3b"), std::string::npos);
  EXPECT_NE(load(mesh, false), nullptr);
  write("EffectSystem/Model/fx/ring.g3b", "model");
  const ParticleArchetype* found = load(mesh, true);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->meshPath, "EffectSystem/Model/fx/ring.g3b");
}

TEST_F(FxParticleTest, StoresKeepCheckedAndUncheckedApartAndCacheOnlySuccesses) {
  const std::string path = "EffectSystem/Particle/shared.json";
  // This lookup has to come before the write: the later success on the same path shows that the
  // failure was not remembered.
  EXPECT_EQ(FxEffect::getParticleArchetype(path, false), nullptr);  // missing: not cached
  write(path, fxParticleJson("\"size\":2"));
  const ParticleArchetype* unchecked = FxEffect::getParticleArchetype(path, false);
  ASSERT_NE(unchecked, nullptr);
  const ParticleArchetype* checked = FxEffect::getParticleArchetype(path, true);
  ASSERT_NE(checked, nullptr);
  // The same path gives two objects, one for each value of checkFiles, so an archetype loaded
  // without the file check is never returned to a caller that asked for it.
  EXPECT_NE(checked, unchecked);
  // The file now says 5, so a size of 2 below can only come from the cached archetype.
  write(path, fxParticleJson("\"size\":5"));
  EXPECT_EQ(FxEffect::getParticleArchetype(path, false), unchecked);  // a hit is parsed once
  EXPECT_EQ(FxEffect::getParticleArchetype(path, false)->size, 2.0f);
}

TEST_F(FxParticleTest, EqualSeedsShareTablesDrawnByTheXorshiftSteps) {
  // The two descriptions share seed and birth rate but differ in size. They become separate
  // archetypes that still point to the same random tables, so writing into one archetype's table
  // would change the other's.
  const ParticleArchetype* a = load("\"randomValue\":7,\"birth_rate\":3");
  const ParticleArchetype* b = load("\"randomValue\":7,\"birth_rate\":3,\"size\":3");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->directionXTable, b->directionXTable);
  EXPECT_EQ(a->axisZTable, b->axisZTable);
  EXPECT_NE(a->directionXTable, a->directionYTable);
  // Stream 1 of seed 7 starts from state 8; stream 26 from 33.
  for (const auto& [table, start] : {std::make_pair(a->directionXTable, 8u), std::make_pair(a->axisZTable, 33u)}) {
    // The arithmetic must stay in 32 unsigned bits, where shifted-out bits are dropped. From 8 the
    // three steps give 16777224, 18874377 and 320864409, and scaling by 2^-32 makes that about
    // 0.0747.
    uint32_t s = start;
    s ^= s << 21;
    s ^= s >> 3;
    s ^= s << 4;
    ASSERT_FALSE(table->values.empty());
    EXPECT_EQ(table->values[0], static_cast<float>(s) * std::ldexp(1.0f, -32));
  }
  // A negative seed takes the other key rule and its own state.
  fx::RandomTable* negative = fx::getRandomTable(-7, 1, 2);
  EXPECT_NE(negative, a->directionXTable);
  // The requested count is a minimum, so a table may hold more values than asked for.
  EXPECT_EQ(negative->values.size() >= 2u, true);
  for (float v : negative->values) {
    EXPECT_GE(v, 0.0f);
    // The upper bound is inclusive because a state close to 2^32 rounds up to 2^32 when it is
    // converted to float, which scales to exactly 1.
    EXPECT_LE(v, 1.0f);
  }
}

}  // namespace
}  // namespace gx::test
