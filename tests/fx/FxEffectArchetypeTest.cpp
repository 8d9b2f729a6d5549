/*
 * Writes small effect files, loads them through FxEffect::getArchetype and checks the parsed
 * archetype. The cases cover the layers and their motions, the shake curve worked out from its
 * keys, files that must be rejected, and the two stores of loaded effects. The constants file has
 * to be written before a load, because layer types are recognised through it; the last test shows
 * what happens without it.
 */
#include <gtest/gtest.h>

#include <string>

#include "FxEffectFixture.h"
#include "fx/FxEffectArchetype.h"

namespace gx::test {
namespace {

using fx::EffectArchetype;
using fx::FxEffect;

// One valid layer with a single Y key, used alone as a good effect and beside a bad layer to show
// that one bad layer fails the whole file.
constexpr const char* kFxHangLayer =
    R"({"parentLayer":{"type":"ELayerTypeHang","uid":"root","hangObjId":""},
        "childLayers":[{"type":"Y","frameBlock":{"keyFrames":[{"index":0,"attributes":1,"isLineTween":true}]}}]})";

class FxEffectFileTest : public FxEffectTest {
 protected:
  void SetUp() override {
    FxEffectTest::SetUp();
    writeConstants();
  }
  const EffectArchetype* load(const std::string& body, bool checkFiles = false) {
    // Loaded effects are stored by path, so each body gets a new number; otherwise a later case
    // could be answered with an earlier archetype.
    const std::string path = "EffectSystem/e" + std::to_string(++files_) + ".json";
    write(path, body);
    return FxEffect::getArchetype(path, checkFiles);
  }
  // Wraps the given keys in an otherwise complete effect. An empty string leaves an empty
  // keyFrames array, which the malformed cases use.
  static std::string shake(const std::string& keys, int maxKeyFrame = 20) {
    return "{\"maxKeyFrame\":" + std::to_string(maxKeyFrame) +
           R"(,"gameAttr":{"shake":{"blur":true,"direction":false,"type":2,"shakeStrength":3,"keyFrames":[)" + keys +
           "]}},\"layers\":[]}";
  }
  int files_ = 0;
};

TEST_F(FxEffectFileTest, TopLevelAndLayers) {
  const struct {
    const char* name;
    std::string body;
  } cases[] = {{"layers empty", R"({"maxKeyFrame":10,"layers":[]})"},
               {"gameAttr null", R"({"maxKeyFrame":10,"gameAttr":null,"layers":[]})"},
               {"gameAttr without shake", R"({"maxKeyFrame":10,"gameAttr":{},"layers":[]})"}};
  for (const auto& c : cases) {
    const EffectArchetype* effect = load(c.body);
    ASSERT_NE(effect, nullptr) << c.name;
    EXPECT_TRUE(effect->layers.empty());
    EXPECT_TRUE(effect->shakeCurve.empty());
    EXPECT_EQ(effect->shakeStrength, 0.0f);
    EXPECT_EQ(effect->maxKeyFrame, 10);
  }
  const EffectArchetype* hang = load(std::string(R"({"maxKeyFrame":6,"layers":[)") + kFxHangLayer + "]}");
  ASSERT_NE(hang, nullptr);
  ASSERT_EQ(hang->layers.size(), 1u);
  EXPECT_EQ(hang->layers[0]->type, fx::ELayerTypeHang);
  EXPECT_EQ(hang->layers[0]->name, "root");
  ASSERT_EQ(hang->layers[0]->motions.size(), 1u);
  // A motion holds one value per frame from 0 to maxKeyFrame inclusive: 0 to 6 gives 7, although
  // there is just one key.
  EXPECT_EQ(hang->layers[0]->motions[0].values.size(), 7u);
}

TEST_F(FxEffectFileTest, ShakeCurves) {
  const EffectArchetype* one = load(shake(R"({"index":4,"attributes":2,"isLineTween":true})"));
  ASSERT_NE(one, nullptr);
  // The curve is closed with a 0 on the frame after the last key, here 4 + 1 = 5.
  EXPECT_EQ(one->shakeCurve, (std::map<int32_t, float>{{4, 2.0f}, {5, 0.0f}}));
  EXPECT_TRUE(one->blur);
  EXPECT_EQ(one->shakeType, 2);
  EXPECT_EQ(one->shakeStrength, 3.0f);

  const EffectArchetype* line =
      load(shake(R"({"index":0,"attributes":0,"isLineTween":true},{"index":10,"attributes":5,"isLineTween":true})"));
  ASSERT_NE(line, nullptr);
  // The line rises from 0 to 5 over ten frames, 0.5 a frame. Frames 0 to 10 give 11 entries, and
  // the closing 0 at 11 makes 12.
  ASSERT_EQ(line->shakeCurve.size(), 12u);
  for (int k = 0; k <= 10; ++k) EXPECT_NEAR(line->shakeCurve.at(k), 0.5f * k, 1e-5f) << k;
  EXPECT_EQ(line->shakeCurve.at(11), 0.0f);

  // A key not after its predecessor fills nothing; the closing 0 follows its own frame.
  const EffectArchetype* back =
      load(shake(R"({"index":6,"attributes":1,"isLineTween":true},{"index":3,"attributes":4,"isLineTween":true})"));
  ASSERT_NE(back, nullptr);
  // Key 3 comes after key 6, so its own value 4 is not stored, yet the closing 0 still lands at 3
  // + 1 = 4.
  EXPECT_EQ(back->shakeCurve, (std::map<int32_t, float>{{4, 0.0f}, {6, 1.0f}}));

  const EffectArchetype* curve =
      load(shake(R"({"index":0,"attributes":0,"isLineTween":false},{"index":10,"attributes":10,"isLineTween":false})"));
  ASSERT_NE(curve, nullptr);
  // Checked only halfway between the keys, where the value is again the mean of 0 and 10, with a
  // wider tolerance than the straight line gets.
  EXPECT_NEAR(curve->shakeCurve.at(5), 5.0f, 0.01f);

  // Keys past the effect are clipped to it.
  const EffectArchetype* clipped = load(shake(R"({"index":0,"attributes":0,"isLineTween":true},{"index":900000,"attributes":1,"isLineTween":true})", 4));
  ASSERT_NE(clipped, nullptr);
  // The key at 900000 is cut to the effect's last frame 4, so the closing 0 at 5 is the highest
  // entry and the map stays small.
  EXPECT_EQ(clipped->shakeCurve.rbegin()->first, 5);
}

TEST_F(FxEffectFileTest, MalformedEffectsFailAndAreNotCached) {
  // Each body has one defect, and each must give null and a message with the path, which starts
  // with EffectSystem/e because load names the files so.
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"unknown layer type", std::string(R"({"maxKeyFrame":6,"layers":[)") + kFxHangLayer +
                                 R"(,{"parentLayer":{"type":"Nope","uid":"x","hangObjId":""},"childLayers":[]}]})"},
      {"maxKeyFrame -1", R"({"maxKeyFrame":-1,"layers":[]})"},
      {"maxKeyFrame 18001", R"({"maxKeyFrame":18001,"layers":[]})"},
      {"maxKeyFrame missing", R"({"layers":[]})"},
      {"layers not an array", R"({"maxKeyFrame":3,"layers":{}})"},
      {"shake without keys", shake("")},
      {"bad motion", R"({"maxKeyFrame":3,"layers":[{"parentLayer":{"type":"ELayerTypeHang","uid":"a","hangObjId":""},
                        "childLayers":[{"type":"Wobble","frameBlock":{"keyFrames":[]}}]}]})"},
      {"top level not an object", "[1]"},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(load(c.body), nullptr) << c.name;
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("failed to parse EffectSystem/e"), std::string::npos) << c.name;
  }
  // 18000 is the largest length accepted; 18001 is among the rejected cases above.
  ASSERT_NE(load(R"({"maxKeyFrame":18000,"layers":[]})"), nullptr);

  ::testing::internal::CaptureStdout();
  // Text that is not JSON logs two messages, one from the parsing step and the general failure
  // after it.
  EXPECT_EQ(load("{\"maxKeyFrame\":"), nullptr);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Parse effect json failed"), std::string::npos);
  EXPECT_NE(out.find("failed to parse"), std::string::npos);
}

TEST_F(FxEffectFileTest, StoresKeepVerifiedAndUnverifiedApart) {
  const std::string path = "EffectSystem/shared.json";
  const std::string effect = R"({"maxKeyFrame":3,"layers":[{"parentLayer":{"type":"ELayerTypeModel","uid":"m","hangObjId":"",
      "blendType":"BLEND_NONE","isDepthWrite":true,"materialIsDblFace":false,
      "layerSpecialAttribute":{"meshUrl":"sword.fbx","isCirclePlay":false,"actionName":""}},"childLayers":[]}]})";
  write(path, effect);
  ::testing::internal::CaptureStdout();
  // With file checks on, a missing model fails the load: sword.fbx is looked for as sword.g3b. The
  // failure is not stored, so the same call succeeds once the model is written.
  EXPECT_EQ(FxEffect::getArchetype(path, true), nullptr);  // no model file: not cached
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("no find sword.g3b"), std::string::npos);
  const EffectArchetype* unverified = FxEffect::getArchetype(path, false);
  ASSERT_NE(unverified, nullptr);
  write("EffectSystem/Model/sword.g3b", "model");
  const EffectArchetype* verified = FxEffect::getArchetype(path, true);
  ASSERT_NE(verified, nullptr);
  // The unchecked result must not answer a checked request, so each mode keeps its own archetype
  // for one path.
  EXPECT_NE(verified, unverified);
  // This body has no maxKeyFrame and would fail to parse, so the pointers returned below can only
  // come from the stores.
  write(path, "{}");
  EXPECT_EQ(FxEffect::getArchetype(path, true), verified);  // a hit is parsed once
  EXPECT_EQ(FxEffect::getArchetype(path, false), unverified);
}

TEST_F(FxEffectFileTest, WithoutConstantsAnEmptyTypeIsAModelLayer) {
  // Purged before the constants file that SetUp wrote is replaced, so that nothing loaded earlier
  // is used in its place.
  FxEffect::purgeArchetypes();
  write("EffectSystem/Common/EffectDunConst.json", "");
  ::testing::internal::CaptureStdout();
  const EffectArchetype* effect = load(R"({"maxKeyFrame":3,"layers":[{"parentLayer":{"type":"","uid":"m","hangObjId":"",
      "blendType":"","isDepthWrite":true,"materialIsDblFace":false,
      "layerSpecialAttribute":{"meshUrl":"","isCirclePlay":false,"actionName":""}},"childLayers":[]}]})");
  // The same hang effect loads in the first test; here its type name finds no constant to match,
  // so the file is refused.
  EXPECT_EQ(load(std::string(R"({"maxKeyFrame":6,"layers":[)") + kFxHangLayer + "]}"), nullptr);
  ::testing::internal::GetCapturedStdout();
  ASSERT_NE(effect, nullptr);
  ASSERT_EQ(effect->layers.size(), 1u);
  EXPECT_EQ(effect->layers[0]->type, fx::ELayerTypeModel);
}

}  // namespace
}  // namespace gx::test
