// Particle systems read from property lists written by
// tools/particlewriter/particle_fixtures.py, with textures through the real
// texture cache on a headless context.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ParticleTestSupport.h"
#include "platform/FileUtils.h"
#include "scene/SpriteTestSupport.h"

namespace gx::test {
namespace {

class ParticleConfigTest : public SpriteTest {
 protected:
  void TearDown() override {
    FileUtils::getInstance()->setPopupNotify(true);
    SpriteTest::TearDown();
  }
  // Copies a committed fixture into the bundle under `as` (its own name by default).
  std::string install(const std::string& fixture, std::string as = "") {
    std::ifstream in(std::string(TOLVIK_SOURCE_DIR) + "/tests/actions/fixtures/particles/" + fixture,
                     std::ios::binary);
    EXPECT_TRUE(in) << fixture;
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (as.empty()) as = fixture;
    writeText(as, bytes.str());
    return as;
  }
  // The system loaded from a fixture, or null when loading fails.
  ParticleSystem* load(const std::string& fixture, const std::string& as = "") {
    return ParticleSystem::create(install(fixture, as));
  }
};

TEST_F(ParticleConfigTest, KeysAndTheirConversions) {
  struct Case {
    const char* fixture;
    std::function<void(ParticleSystem*)> check;
  };
  const std::vector<Case> cases = {
      {"gravity.plist",  // named: the source factor is a float, truncated
       [](ParticleSystem* s) {
         EXPECT_EQ(s->getBlendFunc().src, 770u);
         EXPECT_EQ(s->getBlendFunc().dst, 1u);
         EXPECT_EQ(s->getTotalParticles(), 50);
         EXPECT_EQ(s->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
         EXPECT_EQ(s->getPosition(), Vec2(160, 120));
         EXPECT_EQ(s->getSourcePosition(), Vec2(0, 0));
         EXPECT_EQ(s->getPosVar(), Vec2(7, 3));
         EXPECT_EQ(s->getGravity(), Vec2(0, -30));
         EXPECT_FLOAT_EQ(s->getSpeed(), 60);
         EXPECT_FLOAT_EQ(s->getTangentialAccelVar(), 0.5f);
         EXPECT_TRUE(s->getRotationIsDir());
         EXPECT_FLOAT_EQ(s->getStartColor().g, 0.5f);
         EXPECT_FLOAT_EQ(s->getStartColorVar().b, 0.3f);
         EXPECT_FLOAT_EQ(s->getEndColor().b, 0.5f);
         EXPECT_EQ(s->getEndSize(), -1);
         EXPECT_FLOAT_EQ(s->getEndSpin(), 90);
         EXPECT_EQ(s->getDuration(), -1);
         EXPECT_FLOAT_EQ(s->getLife(), 2);
         EXPECT_FLOAT_EQ(s->getEmissionRate(), 25);
         EXPECT_EQ(s->getYCoordFlipped(), -1);
       }},
      {"gravity-binary.plist",  // unnamed: the same value read as an integer
       [](ParticleSystem* s) {
         EXPECT_EQ(s->getBlendFunc().src, 770u);
         EXPECT_FLOAT_EQ(s->getAngleVar(), 10);
       }},
      {"blend-string.plist", [](ParticleSystem* s) { EXPECT_EQ(s->getBlendFunc().src, 1u); }},
      {"radius-named.plist",
       [](ParticleSystem* s) {
         EXPECT_EQ(s->getEmitterMode(), ParticleSystem::Mode::RADIUS);
         EXPECT_EQ(s->getStartRadius(), 12);
         EXPECT_EQ(s->getRotatePerSecond(), 45);
         EXPECT_FLOAT_EQ(s->getStartRadiusVar(), 1.5f);
         EXPECT_EQ(s->getEndRadiusVar(), 0);
         EXPECT_EQ(s->getYCoordFlipped(), 1);  // no "yCoordFlipped"
       }},
      {"radius-plain.plist",
       [](ParticleSystem* s) {
         EXPECT_FLOAT_EQ(s->getStartRadius(), 12.7f);
         EXPECT_FLOAT_EQ(s->getRotatePerSecond(), 45.5f);
         EXPECT_EQ(s->getYCoordFlipped(), 1);
       }},
      {"radius-min-variance.plist",
       [](ParticleSystem* s) {
         EXPECT_FLOAT_EQ(s->getEndRadiusVar(), 0.75f);
         EXPECT_EQ(s->getEndRadius(), -1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    ParticleSystem* s = load(c.fixture);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getResourceFile(), FileUtils::getInstance()->fullPathForFilename(c.fixture));
    c.check(s);
  }
}

TEST_F(ParticleConfigTest, DictionaryKeysAreInsertedAsRead) {
  ValueMap map;
  map["maxParticles"] = Value(3);
  map["emitterType"] = Value(1);
  auto* s = ParticleProbe::make(0);
  ASSERT_TRUE(s->initWithDictionary(map));
  EXPECT_EQ(map.count("maxRadius"), 1u);
  EXPECT_EQ(map.count("gravityx"), 0u);  // only the chosen mode's keys
  EXPECT_EQ(map.count("minRadiusVariance"), 0u);
  EXPECT_EQ(map.count("yCoordFlipped"), 0u);
  EXPECT_EQ(s->getEmissionRate(), std::numeric_limits<float>::infinity());  // life 0
}

// A description's capacity is allocated at once, so it is bounded: above the
// setting it is refused with a log line and the system keeps what it had.
TEST_F(ParticleConfigTest, CapacityFromADescriptionIsBounded) {
  struct Case {
    int maxParticles;
    int bound;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {ParticleSystem::kMaxParticlesFromFile, ParticleSystem::kMaxParticlesFromFile, true},
      {ParticleSystem::kMaxParticlesFromFile + 1, ParticleSystem::kMaxParticlesFromFile, false},
      {std::numeric_limits<int>::max(), ParticleSystem::kMaxParticlesFromFile, false},
      {-1, ParticleSystem::kMaxParticlesFromFile, false},
      {11, 10, false},
      {10, 10, true},
  };
  ASSERT_EQ(ParticleSystem::getMaxParticlesFromFile(), ParticleSystem::kMaxParticlesFromFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxParticles);
    ParticleSystem::setMaxParticlesFromFile(c.bound);
    ValueMap map;
    map["maxParticles"] = Value(c.maxParticles);
    auto* s = ParticleProbe::make(3);
    ::testing::internal::CaptureStdout();
    const bool ok = s->initWithDictionary(map);
    const std::string logged = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(ok, c.accepted);
    EXPECT_EQ(s->getTotalParticles(), c.accepted ? c.maxParticles : 3);
    EXPECT_EQ(logged.find("maxParticles") != std::string::npos, !c.accepted) << logged;
  }
  ParticleSystem::setMaxParticlesFromFile(ParticleSystem::kMaxParticlesFromFile);
  // The 314-byte description that asked for 2^31 - 1 particles.
  EXPECT_EQ(load("max-particles-huge.plist"), nullptr);
}

TEST_F(ParticleConfigTest, TextureNamesAreResolvedAgainstTheDescription) {
  writePNG("effects/fire.png", 2, 2, {255, 0, 0, 255});
  writePNG("other/fire.png", 2, 2, {0, 255, 0, 255});
  Texture2D* effects = cache()->addImage("effects/fire.png");
  for (const char* fixture : {"texture-bare.plist", "texture-other.plist", "texture-same.plist"}) {
    SCOPED_TRACE(fixture);
    ParticleSystem* s = load(fixture, "effects/fire.plist");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTexture(), effects);
  }
  // Without a directory the name goes to the cache unchanged.
  ValueMap map;
  map["maxParticles"] = Value(1);
  map["textureFileName"] = Value("other/fire.png");
  auto* s = ParticleProbe::make(0);
  ASSERT_TRUE(s->initWithDictionary(map));
  EXPECT_EQ(s->getTexture(), cache()->addImage("other/fire.png"));
  EXPECT_NE(s->getTexture(), effects);
}

// The texture a description names stays in the folders content may name: an
// absolute name or one climbing out is refused (logged) and never asked for. In a
// description's folder only the name's last part counts, which stays there.
TEST_F(ParticleConfigTest, TextureNamesLeavingTheFoldersAreRefused) {
  struct Case {
    const char* name;
    const char* folder;
    bool refused;
  };
  for (const Case& c : {Case{"/etc/x.png", "", true}, Case{"../../../../etc/x.png", "", true},
                        Case{"a/../../x.png", "", true}, Case{"/etc/x.png", "effects/", false}}) {
    SCOPED_TRACE(std::string(c.name) + " from " + c.folder);
    ValueMap map;
    map["maxParticles"] = Value(1);
    map["textureFileName"] = Value(c.name);
    auto* s = ParticleProbe::make(0);
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(s->initWithDictionary(map, c.folder));
    const std::string logged = ::testing::internal::GetCapturedStdout();
    // A name that is asked for gets at least the cache's stand-in for a missing file.
    EXPECT_EQ(s->getTexture() == nullptr, c.refused);
    EXPECT_EQ(logged.find("refused") != std::string::npos, c.refused) << logged;
  }
}

TEST_F(ParticleConfigTest, EmbeddedImagesAndTheirFaults) {
  for (const char* fixture : {"embedded-gzip.plist", "embedded-zlib.plist"}) {
    SCOPED_TRACE(fixture);
    ParticleSystem* s = load(fixture);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 2);
    EXPECT_FALSE(s->getTexture()->isDefaultTexture());
    // Cached under the description's full path followed by the (empty) name.
    EXPECT_EQ(cache()->getTextureForKey(FileUtils::getInstance()->fullPathForFilename(fixture)), s->getTexture());
  }
  ParticleSystem* empty = load("embedded-empty.plist");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getTexture(), nullptr);
  // A named texture wins, even when the cache has to stand in for a missing file.
  ParticleSystem* named = load("embedded-named.plist");
  ASSERT_NE(named, nullptr);
  EXPECT_TRUE(named->getTexture()->isDefaultTexture());

  for (const char* fixture :
       {"bad-base64.plist", "bad-compression.plist", "bad-image.plist", "emitter-type-2.plist",
        "max-particles-negative.plist"}) {
    SCOPED_TRACE(fixture);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(load(fixture), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStdout(), "");
  }
}

// The blend function follows the texture's alpha unless it was chosen otherwise.
TEST_F(ParticleConfigTest, BlendFunctionFollowsTheTexture) {
  const Bytes white(16, 255);
  auto texture = [&](const std::string& key, bool premultiplied) {
    auto* image = new Image();
    EXPECT_TRUE(image->initWithRawData(white.data(), 16, 2, 2, 8, premultiplied));
    Texture2D* t = cache()->addImage(image, key);
    image->release();
    return t;
  };
  Texture2D* plain = texture("plain", false);
  Texture2D* premultiplied = texture("premultiplied", true);
  ASSERT_TRUE(premultiplied->hasPremultipliedAlpha());
  ASSERT_FALSE(plain->hasPremultipliedAlpha());

  auto* s = ParticleProbe::make(1);
  s->setTexture(plain);
  EXPECT_EQ(s->getBlendFunc().src, BlendFunc::ALPHA_NON_PREMULTIPLIED.src);
  EXPECT_FALSE(s->isOpacityModifyRGB());
  s->setBlendAdditive(true);
  EXPECT_TRUE(s->isBlendAdditive());
  s->setBlendAdditive(false);
  EXPECT_EQ(s->getBlendFunc().src, BlendFunc::ALPHA_NON_PREMULTIPLIED.src);

  auto* p = ParticleProbe::make(1);
  p->setTexture(premultiplied);
  EXPECT_EQ(p->getBlendFunc().src, BlendFunc::ALPHA_PREMULTIPLIED.src);
  EXPECT_TRUE(p->isOpacityModifyRGB());
  p->setBlendFunc(BlendFunc::ADDITIVE);  // a chosen function stays
  EXPECT_TRUE(p->isBlendAdditive());
  EXPECT_FALSE(p->isOpacityModifyRGB());
}

// Factors GL ES 2.0 does not take fall back to the default blend, which the texture
// then fits (premultiplied alpha, or non-premultiplied for a plain texture).
TEST_F(ParticleConfigTest, UnknownBlendFactorsFallBackToTheDefault) {
  const Bytes white(16, 255);
  auto* image = new Image();
  ASSERT_TRUE(image->initWithRawData(white.data(), 16, 2, 2, 8, false));
  Texture2D* plain = cache()->addImage(image, "plain-blend");
  image->release();
  struct Case {
    const char* configName;
    double src;
    int dst;
    bool kept;
  };
  const Case cases[] = {
      {"", -99, 1, false},
      {"", 770, 123456, false},
      {"named", -99, 1, false},
      {"", 1, 0x308, false},  // SRC_ALPHA_SATURATE is a source factor only
      {"", 0x308, 1, true},
      {"named", 770.5, 771, true},
      {"", 0x8003, 0x307, true},
      {"", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.src) + ", " + std::to_string(c.dst) + " " + c.configName);
    ValueMap d;
    d["maxParticles"] = Value(4);
    d["configName"] = Value(c.configName);
    d["blendFuncSource"] = Value(c.src);
    d["blendFuncDestination"] = Value(c.dst);
    auto* s = ParticleProbe::make(4);
    ASSERT_TRUE(s->initWithDictionary(d));
    const BlendFunc read = s->getBlendFunc();
    s->setTexture(plain);
    if (c.kept) {
      EXPECT_EQ(read.src, static_cast<uint32_t>(static_cast<int64_t>(c.src)));
      EXPECT_EQ(read.dst, static_cast<uint32_t>(c.dst));
    } else {
      EXPECT_EQ(read.src, BlendFunc::ALPHA_PREMULTIPLIED.src);
      EXPECT_EQ(read.dst, BlendFunc::ALPHA_PREMULTIPLIED.dst);
      EXPECT_EQ(s->getBlendFunc().src, BlendFunc::ALPHA_NON_PREMULTIPLIED.src);
      EXPECT_EQ(s->getBlendFunc().dst, BlendFunc::ALPHA_NON_PREMULTIPLIED.dst);
    }
  }
}

TEST_F(ParticleConfigTest, ZeroLifeEmitsTheFreeCapacityOnly) {
  ParticleSystem* s = load("life-zero.plist");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getEmissionRate(), std::numeric_limits<float>::infinity());
  s->setLife(10);  // keep what is emitted alive to count it
  s->update(0.1f);
  EXPECT_EQ(s->getParticleCount(), 8);
  s->update(0.1f);
  EXPECT_EQ(s->getParticleCount(), 8);
}

TEST_F(ParticleConfigTest, MissingFilesGiveInertSystemsAndFallbackTextures) {
  ::testing::internal::CaptureStdout();
  ParticleSystem* inert = ParticleSystem::create("nowhere/missing.plist");
  const std::string out = ::testing::internal::GetCapturedStdout();
  ASSERT_NE(inert, nullptr);
  EXPECT_NE(out.find("\"nowhere/missing.plist\""), std::string::npos) << out;
  EXPECT_EQ(inert->getTotalParticles(), 0);
  EXPECT_EQ(inert->getEmissionRate(), 0);
  EXPECT_EQ(inert->getTexture(), nullptr);
  inert->update(1);
  EXPECT_EQ(inert->getParticleCount(), 0);

  // The lookup of a missing texture stays quiet and the flag is put back as it was.
  for (bool notify : {true, false}) {
    SCOPED_TRACE(notify);
    FileUtils::getInstance()->setPopupNotify(notify);
    ParticleSystem* s = load("texture-missing.plist");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_TRUE(s->getTexture()->isDefaultTexture());
    EXPECT_EQ(FileUtils::getInstance()->isPopupNotify(), notify);
  }
}

}  // namespace
}  // namespace gx::test
