/*
 * Feeds small JSON texts to the static FxLayer parsers and checks the records they fill: base
 * transform and visibility, blending, material, and model and particle names. The fixture writes
 * and loads the constants first, then json() turns a text into a value that a parser reads at
 * once. Parsers that take a file check are run with it off and on; with it on, the named file has
 * to be in the temp folder. Several tests also pin down what is refused and what a record holds
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>

#include "FxEffectFixture.h"
#include "fx/FxLayerArchetype.h"

namespace gx::test {
namespace {

using fx::FxLayer;

class FxLayerTest : public FxEffectTest {
 protected:
  // The order matters: the base class empties the stores and sets the search path, then the
  // constants file has to exist before it is loaded.
  void SetUp() override {
    FxEffectTest::SetUp();
    writeConstants();
    fx::FxEffect::loadConstants();
  }
  // Returns the fixture's one document, so the reference is only good until the next call, which
  // parses over it. Parse errors use EXPECT because ASSERT cannot be used in a function that
  // returns a value; the test goes on after one.
  const rapidjson::Value& json(const std::string& text) {
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
  }
  rapidjson::Document document;
};

// Has no braces, so a test can wrap it alone or append further members after a comma.
constexpr const char* kFxMaterial =
    R"("blendType":"BLEND_ALPHA3","isDepthWrite":true,"materialIsDblFace":false,"materialAlpha":0.5,"materialBright":2)";

// Z and the rotation change sign, so 2 becomes -2 and 30 becomes -30. A scale of 0 is raised to
// 0.05, an entry without a value leaves the scale at 1, and an unknown name is ignored.
TEST_F(FxLayerTest, BaseTransformAndVisibility) {
  fx::LayerArchetype layer;
  ASSERT_TRUE(FxLayer::parseBaseAttributes(layer, json(R"({"uid":"a","hangObjId":"",
      "baseLayerAttributes":[{"name":"Z","value":2},{"name":"RotationY","value":30},{"name":"ScaleX","value":0},
                             {"name":"ScaleY"},{"name":"Other","value":9}],
      "frameBlock":{"keyFrames":[{"index":0,"attributes":1},{"index":5,"attributes":0},{"index":8,"attributes":1}]}})"), 30));
  EXPECT_EQ(layer.position[2], -2.0f);
  EXPECT_EQ(layer.rotation[1], -30.0f);
  EXPECT_EQ(layer.scale[0], 0.05f);
  EXPECT_EQ(layer.scale[1], 1.0f);
  // Each key holds until the next: 0 to 4 visible, 5 to 7 hidden, 8 visible. The list stops at the
  // last key, so it has 9 entries although the effect runs to frame 30.
  const std::vector<bool> bits = {true, true, true, true, true, false, false, false, true};
  EXPECT_EQ(layer.frames, bits);

  // With independentScale the ScaleX of 3 is ignored. Frames before the first key, here 0 to 2,
  // count as hidden.
  fx::LayerArchetype independent;
  ASSERT_TRUE(FxLayer::parseBaseAttributes(independent, json(R"({"uid":"b","hangObjId":"a","independentScale":true,
      "baseLayerAttributes":[{"name":"ScaleX","value":3}],"frameBlock":{"keyFrames":[{"index":3,"attributes":1},{"index":90,"attributes":0}]}})"), 10));
  EXPECT_EQ(independent.scale[0], 1.0f);
  const std::vector<bool> late = {false, false, false, true, true, true, true, true, true, true, false};  // 90 clipped to 10
  EXPECT_EQ(independent.frames, late);

  // Leaving out both the attributes and the frame block is accepted, but then the scale stays 0
  // rather than 1 and the visibility list is empty.
  fx::LayerArchetype bare;
  ASSERT_TRUE(FxLayer::parseBaseAttributes(bare, json(R"({"uid":"c","hangObjId":""})"), 10));
  EXPECT_EQ(bare.scale[0], 0.0f);
  EXPECT_TRUE(bare.frames.empty());

  // A uid that is not a string is refused, and so is an empty attribute list without a frame
  // block, though leaving out both passed above.
  EXPECT_FALSE(FxLayer::parseBaseAttributes(bare, json(R"({"uid":3,"hangObjId":""})"), 10));
  EXPECT_FALSE(FxLayer::parseBaseAttributes(bare, json(R"({"uid":"d","hangObjId":"","baseLayerAttributes":[]})"), 10));
}

// Each type gives a pair of factor names, and an unknown type such as "glow" falls back to the
// additive pair. The names are then turned into GL enum values in a separate step.
TEST_F(FxLayerTest, BlendTypesAndFactors) {
  const struct {
    const char* type;
    const char* src;
    const char* dst;
  } blends[] = {{"BLEND_NONE", "ONE", "ZERO"},
                {"BLEND_ADDITIVE", "ONE", "ONE"},
                {"BLEND_COLOR", "SRC_COLOR", "ONE_MINUS_SRC_COLOR"},
                {"BLEND_SCREEN", "ONE", "ONE_MINUS_SRC_COLOR"},
                {"BLEND_ALPHA0", "ONE", "ONE_MINUS_SRC_ALPHA"},
                {"BLEND_ALPHA1", "DST_ALPHA", "ONE_MINUS_SRC_COLOR"},
                {"BLEND_ALPHA2", "DST_ALPHA", "ONE_MINUS_SRC_ALPHA"},
                {"BLEND_ALPHA3", "SRC_ALPHA", "ONE_MINUS_SRC_ALPHA"},
                {"BLEND_LIGHT", "SRC_COLOR", "ONE"},
                {"BLEND_OVERLAYER", "DST_COLOR", "ONE"},
                {"BLEND_MASKED", "ONE_MINUS_DST_ALPHA", "ONE"},
                {"glow", "ONE", "ONE"}};
  for (const auto& b : blends) {
    std::string src, dst;
    FxLayer::parseBlendType(b.type, src, dst);
    EXPECT_EQ(src, b.src) << b.type;
    EXPECT_EQ(dst, b.dst) << b.type;
  }
  // Factor names match in any letter case, and an unknown one becomes 1, which is GL_ONE.
  EXPECT_EQ(FxLayer::parseBlendFactor("one_minus_src_alpha"), 0x0303u);
  EXPECT_EQ(FxLayer::parseBlendFactor("ZERO"), 0u);
  EXPECT_EQ(FxLayer::parseBlendFactor("ONE_MINUS_CONSTANT_ALPHA"), 0x8004u);
  EXPECT_EQ(FxLayer::parseBlendFactor("PURPLE"), 1u);
}

// Without a colour in the text the material is white, with materialAlpha in the fourth component;
// the brightness of 2 is not multiplied in.
TEST_F(FxLayerTest, MaterialColourAndIdentity) {
  fx::MaterialArchetype plain;
  ASSERT_TRUE(FxLayer::parseMaterial(plain, json(std::string("{") + kFxMaterial + "}")));
  EXPECT_EQ(plain.blendSrc, 0x0302u);
  EXPECT_EQ(plain.blendDst, 0x0303u);
  EXPECT_EQ(plain.color[0], 1.0f);
  EXPECT_EQ(plain.color[1], 1.0f);
  EXPECT_EQ(plain.color[2], 1.0f);
  EXPECT_EQ(plain.color[3], 0.5f);

  // Ends right after "materialAlpha": so that each use appends its own number and the closing
  // brace.
  const std::string full = R"({"materialUrl":"fire.png","blendType":"BLEND_ADDITIVE","isDepthWrite":false,
      "materialIsDblFace":true,"isOpenMaterialMask":true,"materialMaskUrl":"mask.png","useSecondRoll":true,
      "secFileName":"two.png","useRimlight":true,"rimColorValue":16711935,"colorKill":true,"useUvRoll":true,
      "uSpeed":2,"isOpenHerizionKil":true,"disableDepthCompare":true,"uvRepeat":false,"materialAlpha":)";
  fx::MaterialArchetype a, b;
  ASSERT_TRUE(FxLayer::parseMaterial(a, json(full + "0.25}")));
  ASSERT_TRUE(FxLayer::parseMaterial(b, json(full + "0.75}")));
  // The key joins the bare file names and the switches. Alpha is not part of it, so materials that
  // differ only in alpha, 0.25 and 0.75 here, get equal keys.
  EXPECT_EQ(a.uniqueKey, "fire.png_mask.png_two.png_1_1_0_0_1_0_1_1_1_1_1_1");
  EXPECT_EQ(a.uniqueKey, b.uniqueKey);
  EXPECT_EQ(a.texture, "EffectSystem/Texture/fire.png");
  EXPECT_EQ(a.maskTexture, "EffectSystem/Texture/mask.png");
  EXPECT_EQ(a.secondTexture, "EffectSystem/Texture/two.png");
  // 16711935 is 0xFF00FF, so red and blue are 255 / 255 = 1 and green is 0.
  EXPECT_EQ(a.rimColor[0], 1.0f);
  EXPECT_EQ(a.rimColor[1], 0.0f);
  EXPECT_EQ(a.rimColor[2], 1.0f);
  EXPECT_EQ(a.uSpeed, 2.0f);

  fx::MaterialArchetype bad;
  EXPECT_FALSE(FxLayer::parseMaterial(bad, json(R"({"isDepthWrite":true,"materialIsDblFace":false})")));  // no blendType
}

// The part after the last dot is replaced by g3b, so "a.b.c" becomes "a.b.g3b". A name without a
// dot gives an empty path, which passes unchecked but fails with the file check on; an empty name
// passes even then.
TEST_F(FxLayerTest, ModelPaths) {
  const auto model = [this](const char* url, bool checkFiles, fx::MeshLayerArchetype& record) {
    return FxLayer::parseModelAttributes(
        record,
        json(std::string("{") + kFxMaterial + R"(,"layerSpecialAttribute":{"meshUrl":")" + url +
             R"(","isCirclePlay":true,"actionName":"spin"}})"),
        checkFiles);
  };
  fx::MeshLayerArchetype dotted, plain, empty;
  ASSERT_TRUE(model("a.b.c", false, dotted));
  EXPECT_EQ(dotted.modelPath, "EffectSystem/Model/a.b.g3b");
  EXPECT_EQ(dotted.actionName, "spin");
  ASSERT_TRUE(model("sword", false, plain));
  EXPECT_EQ(plain.modelPath, "");
  ASSERT_TRUE(model("", true, empty));

  // One record serves both failures and the later success, which shows that a failed check leaves
  // the path empty.
  fx::MeshLayerArchetype checked;
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(model("sword", true, checked));
  EXPECT_FALSE(model("a.b.c", true, checked));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("no find sword"), std::string::npos);
  EXPECT_NE(out.find("no find a.b.g3b"), std::string::npos);
  EXPECT_EQ(checked.modelPath, "");
  // The same call that failed above succeeds once the file exists; write also drops the cached
  // lookups, so the earlier miss does not linger.
  write("EffectSystem/Model/a.b.g3b", "model");
  ASSERT_TRUE(model("a.b.c", true, checked));
  EXPECT_EQ(checked.modelPath, "EffectSystem/Model/a.b.g3b");
}

// Names in an effect file resolve like every other name content gives: steps
// above the search paths and absolute names are refused (logged), leaving the
// name empty as if it were missing.
TEST_F(FxLayerTest, NamesThatLeaveTheContentFoldersAreRefused) {
  struct Case {
    const char* name;
    const char* resolved;
  };
  // The first name steps out of Texture, Model or Particle into EffectSystem and down into Model,
  // so all three kinds of name resolve to one folder. It stays inside the content and is allowed
  // in spite of its "..".
  const Case cases[] = {
      {"../Model/fire.png", "EffectSystem/Model/fire.png"},
      {"../../../../etc/passwd", ""},
      {"/etc/passwd", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string material = std::string(R"({"blendType":"BLEND_ALPHA3","materialUrl":")") + c.name +
                                 R"(","useSecondRoll":true,"secFileName":")" + c.name +
                                 R"(","isOpenMaterialMask":true,"materialMaskUrl":")" + c.name + R"("})";
    fx::MaterialArchetype m;
    ::testing::internal::CaptureStdout();
    // The results of the parsers are not looked at here, only the names they store and what they
    // log.
    FxLayer::parseMaterial(m, json(material));
    fx::MeshLayerArchetype model;
    // The added ".x" is the ending that gets replaced, so "fire.png.x" resolves to "fire.png.g3b".
    FxLayer::parseModelAttributes(model, json(std::string("{") + kFxMaterial +
                                              R"(,"layerSpecialAttribute":{"meshUrl":")" + c.name +
                                              R"(.x","isCirclePlay":true,"actionName":"spin"}})"),
                                  false);
    fx::ParticleLayerArchetype particle;
    FxLayer::parseParticleAttributes(
        particle, json(std::string("{") + kFxMaterial + R"(,"layerSpecialAttribute":{"particleName":")" + c.name + R"("}})"),
        false);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.texture, c.resolved);
    EXPECT_EQ(m.maskTexture, c.resolved);
    EXPECT_EQ(m.secondTexture, c.resolved);
    const std::string resolved = c.resolved;
    EXPECT_EQ(model.modelPath, resolved.empty() ? "" : "EffectSystem/Model/fire.png.g3b");
    EXPECT_EQ(particle.particlePath, resolved.empty() ? "" : "EffectSystem/Model/fire.png");
    // The log must mention a refusal exactly when the name came out empty, so an allowed name may
    // not log one.
    EXPECT_EQ(out.find("refused") != std::string::npos, resolved.empty()) << out;
  }
}

// With the check on, the description file is read and its 90 degrees are added to the layer's own
// 90, giving 180 degrees or about 3.1416 radians. With it off, the file stays unread: no particle
// archetype, and only the layer's 90 degrees, about 1.5708.
TEST_F(FxLayerTest, ParticleLayerTakesItsDescriptionsUvRotation) {
  write("EffectSystem/Particle/spark.json",
        R"({"formation":"","emitType":"","emitCountType":"","emitPlace":"","motionType":"","isUseAnimationColor":false,
            "isUseAnimationAlpha":false,"frictionEnabled":false,"useForce":false,"useLixinForce":false,
            "isUseAutoRoation":false,"life":10,"UVRoation":90})");
  const std::string layer = std::string("{") + kFxMaterial +
                            R"(,"isOpenUVRotate":true,"uvRotate":90,"layerSpecialAttribute":{"particleName":"spark.json"}})";
  fx::ParticleLayerArchetype unchecked, checked;
  ASSERT_TRUE(FxLayer::parseParticleAttributes(unchecked, json(layer), false));
  EXPECT_EQ(unchecked.particlePath, "EffectSystem/Particle/spark.json");
  EXPECT_EQ(unchecked.particleArchetype, nullptr);
  ASSERT_TRUE(FxLayer::parseParticleAttributes(checked, json(layer), true));
  ASSERT_NE(checked.particleArchetype, nullptr);
  EXPECT_FLOAT_EQ(checked.material.uvRotate, 2.0f * 90.0f * 0.017453292f);
  EXPECT_FLOAT_EQ(unchecked.material.uvRotate, 90.0f * 0.017453292f);

  // No such description was written, so with the check on the whole layer is refused.
  fx::ParticleLayerArchetype missing;
  const std::string other = std::string("{") + kFxMaterial + R"(,"layerSpecialAttribute":{"particleName":"none.json"}})";
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(FxLayer::parseParticleAttributes(missing, json(other), true));
  ::testing::internal::GetCapturedStdout();
}

}  // namespace
}  // namespace gx::test
