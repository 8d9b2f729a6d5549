// Flow effects: the layer file, the texture lists, the uniforms they feed and the
// waits for files still being downloaded.
#include <gtest/gtest.h>

#include <string>

#include "base/Configuration.h"
#include "base/Vec3.h"
#include "fx/SkinFlowEffect.h"
#include "fx/SkinSetting.h"
#include "fx/SkinShader.h"
#include "renderer/GLProgramState.h"
#include "renderer/Texture2D.h"

#include "3d/Sprite3DFixture.h"
#include "renderer/ImageFixtures.h"
#include "support/FakeMissingResources.h"

namespace gx::test {
namespace {

// Sets up a fixed texture folder and a fixed number of texture units, since both affect what a
// parsed flow file yields.
class SkinFlowEffectTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    SkinSetting::setFlowResourcePath("tex/");
    // The real facts are read before they are overridden, so that TearDown can put them back.
    gathered_ = Configuration::readGPUFacts();
    setTextureUnits(8);
    // The layer cache lives for the process: every test (and repeat) uses fresh names.
    static int run = 0;
    // Gives every test its own folder name, so that no layer file is answered from what an earlier
    // test left in the cache.
    prefix_ = "flow" + std::to_string(++run) + "/";
  }
  // The GPU facts and the texture folder are shared by the whole process, so both are set back for
  // the tests that follow.
  void TearDown() override {
    Configuration::getInstance()->gatherGPUInfo(gathered_);
    SkinSetting::setFlowResourcePath("EffectSystem/Texture/");
    Sprite3DTest::TearDown();
  }
  // Changes only the unit count and keeps the other facts as read from the GPU, so shaders still
  // see the real machine.
  static void setTextureUnits(int units) {
    Configuration::GPUFacts facts = Configuration::readGPUFacts();
    facts.maxTextureUnits = units;
    Configuration::getInstance()->gatherGPUInfo(facts);
  }
  // Four bytes per pixel, all 200. The picture does not matter to these tests, but its width and
  // height do, because scroll speed depends on them.
  std::string png(int w, int h) const {
    const Bytes pixels(static_cast<size_t>(w * h * 4), 200);
    const Bytes bytes = encodePNG(w, h, 6, 8, pixels);
    return std::string(bytes.begin(), bytes.end());
  }
  void writeTexture(const std::string& relative, int w = 16, int h = 16) {
    dir.write(relative, png(w, h));
    // Without the purge, a lookup made before the file existed could still report it as missing.
    FileUtils::getInstance()->purgeCachedEntries();
  }
  // Writes the flow file under this test's folder; returns its relative path.
  std::string writeFlow(const std::string& json, const std::string& name = "a.json") {
    dir.write(prefix_ + name, json);
    FileUtils::getInstance()->purgeCachedEntries();
    return prefix_ + name;
  }
  static void expectVec3(const Vec3& want, const Vec3& got, const char* what) {
    EXPECT_NEAR(want.x, got.x, 1e-5) << what;
    EXPECT_NEAR(want.y, got.y, 1e-5) << what;
    EXPECT_NEAR(want.z, got.z, 1e-5) << what;
  }

  Configuration::GPUFacts gathered_;
  std::string prefix_;
  SkinFlowEffect flow;
  // Counts callbacks in some tests and serves as a source of unique file names in others.
  int calls = 0;
};

// Each case gives one layer and the colour and two texture coordinate rows expected from it.
TEST_F(SkinFlowEffectTest, LayerValuesAndTransforms) {
  // The texture is there before any parse, so each parse finishes at once and its callback has
  // already run when done is checked.
  writeTexture("tex/f.png");
  struct Case {
    const char* json;
    Vec4 color;
    // Each row gives one new coordinate as x * u + y * v + z. A quarter turn about the centre
    // (0.5, 0.5) yields u' = 1 - v and v' = u, hence the rows (0,-1,1) and (1,0,0).
    Vec3 u, v;
  } cases[] = {
      {R"([{"texture": "f.png"}])", Vec4(1, 1, 1, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)},
      {R"([{"texture": "f.png", "color": 16711680, "bright": 2}])", Vec4(2, 0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0)},
      {R"([{"texture": "f.png", "uvRotate": 90}])", Vec4(1, 1, 1, 0), Vec3(0, -1, 1), Vec3(1, 0, 0)},
      // wrong JSON types read as absent
      {R"([{"texture": "f.png", "color": "red", "bright": "2", "uvRotate": true, "light": 1}])", Vec4(1, 1, 1, 0),
       Vec3(1, 0, 0), Vec3(0, 1, 0)},
  };
  // Numbers the files, so that no case is served the cached layers of another.
  int index = 0;
  for (const Case& c : cases) {
    SkinFlowEffect effect;
    int done = 0;
    effect.parse(writeFlow(c.json, std::to_string(index++) + ".json"), [&] { ++done; });
    EXPECT_EQ(1, done) << c.json;
    ASSERT_TRUE(effect.isReady()) << c.json;
    ASSERT_EQ(1, effect.getFlowCount()) << c.json;
    EXPECT_EQ(0, effect.getMaskCount());
    // The last case sets light to the number 1, which is not a boolean and must not count as true.
    EXPECT_FALSE(effect.isLightLayer(0));
    const Vec4& color = (*effect.getLayers())[0].color;
    // 16711680 is 0xFF0000, pure red; times a brightness of 2 it gives (2, 0, 0), so colours may
    // go above 1.
    EXPECT_NEAR(c.color.x, color.x, 1e-6) << c.json;
    EXPECT_NEAR(c.color.y, color.y, 1e-6) << c.json;
    EXPECT_NEAR(c.color.w, color.w, 1e-6) << c.json;
    Vec3 u, v;
    effect.computeTransform(0, u, v);
    expectVec3(c.u, u, c.json);
    expectVec3(c.v, v, c.json);
  }
}

// The texture is deliberately not square, so that swapping width and height in the scroll formula
// would show.
TEST_F(SkinFlowEffectTest, ScrollingFollowsTheClock) {
  writeTexture("tex/w.png", 64, 32);
  flow.parse(writeFlow(R"([{"texture": "w.png", "vSpeed": 2, "uSpeed": -1, "uvOffsetX": 0.25}])"), nullptr);
  ASSERT_EQ(1, flow.getFlowCount());
  // The call returns the clock after adding, which starts at 0 for a new effect.
  EXPECT_FLOAT_EQ(4, flow.addTime(4));
  Vec3 u, v;
  // The vSpeed value moves the U row, divided by the width, and uSpeed moves the V row, divided by
  // the height. The offset is added after the whole turns are cut off, so the U shift is 1.125 and
  // is not wrapped again.
  flow.computeTransform(0, u, v);
  // frac(4 * 2 * 15 / 64) = 0.875; frac(4 * -1 * 15 / 32) = -0.875 (towards zero)
  expectVec3(Vec3(1, 0, 0.875f + 0.25f), u, "U");
  expectVec3(Vec3(0, 1, -0.875f), v, "V");

  // The state needs a program built with the flow feature, or there would be no u_flow uniform to
  // look up.
  GLProgramState* state = GLProgramState::create(SkinShader::getProgram(SkinShader::kFlow)->getGLProgram());
  flow.addProgramState(state);
  flow.updateUniforms();
  ASSERT_NE(nullptr, state->getUniformValue("u_flow"));
  EXPECT_EQ(flow.getFlowTexture(0), state->getUniformValue("u_flow")->getTexture());
  flow.updateUniforms();  // clean: nothing to do
  // Detaches the state, so the effect no longer refers to it when the test ends.
  flow.clearProgramStates();
}

TEST_F(SkinFlowEffectTest, TextureListsAndTheLayerLimit) {
  writeTexture("tex/a.png");
  writeTexture("tex/b.png");
  writeTexture(prefix_ + "m.png");
  // A first layer without texture ends the list.
  flow.parse(writeFlow(R"([{"color": 255}, {"texture": "b.png"}])", "none.json"), [&] { ++calls; });
  EXPECT_EQ(1, calls);
  EXPECT_EQ(0, flow.getFlowCount());
  EXPECT_EQ(0, flow.getMaskCount());

  // Three layers with 8 units: all three parsed, two used; a mask only on layer 2
  // is the first mask.
  const std::string three = writeFlow(
      R"([{"texture": "a.png"}, {"texture": "b.png", "mask": "m.png", "light": true}, {"texture": "a.png"}])");
  flow.parse(three, [&] { ++calls; });
  // Parsing the path the effect already shows does not call back again: the count is 1 from the
  // file before plus 1 for this one.
  flow.parse(three, [&] { ++calls; });
  EXPECT_EQ(2, calls);
  ASSERT_EQ(3u, flow.getLayers()->size());
  // Textures are looked up under the configured flow folder, masks next to the flow file itself.
  EXPECT_EQ("tex/a.png", (*flow.getLayers())[2].texture);
  EXPECT_EQ(prefix_ + "m.png", (*flow.getLayers())[1].mask);
  EXPECT_EQ(3, flow.getFlowCount());
  // Masks are numbered apart from layers: the only mask sits on the second layer but is mask 0, as
  // the uniform check below relies on.
  EXPECT_EQ(1, flow.getMaskCount());
  EXPECT_FALSE(flow.isLightLayer(0));
  EXPECT_TRUE(flow.isLightLayer(1));
  // Index 3 is one past the last layer and answers false.
  EXPECT_FALSE(flow.isLightLayer(3));

  GLProgramState* state = GLProgramState::create(
      SkinShader::getProgram(SkinShader::kFlow | SkinShader::kFlowMask | SkinShader::kFlow2)->getGLProgram());
  flow.addProgramState(state);
  // No updateUniforms call is needed first: adding the state already fills in its textures.
  EXPECT_EQ(flow.getMaskTexture(0), state->getUniformValue("u_flowMask")->getTexture());
  EXPECT_EQ(flow.getFlowTexture(1), state->getUniformValue("u_flow2")->getTexture());
  flow.clearProgramStates();

  // 4 units leave room for one layer: only that one is read and kept.
  setTextureUnits(4);
  SkinFlowEffect small;
  small.parse(writeFlow(R"([{"texture": "a.png"}, {"texture": "b.png"}])", "small.json"), nullptr);
  // Here even the layer list is cut to one, not just the number of layers drawn.
  ASSERT_EQ(1u, small.getLayers()->size());
  EXPECT_EQ("tex/a.png", (*small.getLayers())[0].texture);
  EXPECT_EQ(1, small.getFlowCount());

  // An array of a hundred thousand elements makes records only up to the limit.
  std::string million = "[";
  // Only the first element names a texture; the others are empty objects. The unit count is still
  // 4, so one record is the limit.
  for (int i = 0; i < 100000; ++i) million += i ? ",{}" : R"({"texture": "a.png"})";
  SkinFlowEffect big;
  big.parse(writeFlow(million + "]", "million.json"), nullptr);
  ASSERT_NE(nullptr, big.getLayers());
  EXPECT_EQ(1u, big.getLayers()->size());
  EXPECT_EQ(1, big.getFlowCount());
}

// A number past float's range would silently become an infinity: the file is
// refused as an unreadable one. Numbers at the edge of the range, and any number
// in the layers past the limit (never read), are taken.
TEST_F(SkinFlowEffectTest, NumbersPastFloatRangeMakeTheFileUnreadable) {
  writeTexture("tex/a.png");
  for (const char* key : {"bright", "alpha", "uSpeed", "vSpeed", "uvScaleX", "uvScaleY", "uvRotate", "uvOffsetX",
                          "uvOffsetY"}) {
    // The largest float is about 3.4028e38, so the first number is just too big; the second fits a
    // double but is far outside a float.
    for (const char* number : {"3.5e38", "-1e300"}) {
      SCOPED_TRACE(std::string(key) + " " + number);
      SkinFlowEffect effect;
      int done = 0;
      const std::string json = std::string(R"([{"texture": "a.png", ")") + key + "\": " + number + "}]";
      effect.parse(writeFlow(json, std::string(key) + number + ".json"), [&] { ++done; });
      EXPECT_EQ(1, done);
      // Null means the file could not be used at all, unlike the empty list of a readable file
      // without textures. The callback runs all the same.
      EXPECT_EQ(nullptr, effect.getLayers());
      EXPECT_FALSE(effect.isReady());
    }
  }
  // Each factor of the colour fits, their product does not: unreadable too.
  for (const char* factors : {R"("bright": 3.4e38, "alpha": 3.4e38)", R"("bright": -3.4e38, "alpha": 2)"}) {
    SCOPED_TRACE(factors);
    SkinFlowEffect product;
    // The counter only makes the two file names differ here; no callback is passed.
    product.parse(writeFlow(std::string(R"([{"texture": "a.png", )") + factors + "}]",
                            "product" + std::to_string(calls++) + ".json"),
                  nullptr);
    EXPECT_EQ(nullptr, product.getLayers());
  }
  SkinFlowEffect edge;
  // With 8 units the limit is three layers, so 1e300 in the fourth is never looked at and does not
  // spoil the file.
  edge.parse(writeFlow(R"([{"texture": "a.png", "uSpeed": 3.4e38, "uvRotate": -3.4e38, "bright": 3.4e38, "alpha": -1},)"
                       R"({"texture": "a.png"}, {"texture": "a.png"}, {"uSpeed": 1e300}])",
                       "edge.json"),
             nullptr);
  ASSERT_NE(nullptr, edge.getLayers());
  EXPECT_FLOAT_EQ(3.4e38f, (*edge.getLayers())[0].uSpeed);
  EXPECT_FLOAT_EQ(-3.4e38f, (*edge.getLayers())[0].uvRotate);
  // The default white of 1 times 3.4e38 times -1 stays just inside the range.
  EXPECT_FLOAT_EQ(-3.4e38f, (*edge.getLayers())[0].color.x);
}

TEST_F(SkinFlowEffectTest, UnreadableFilesShowNothingButCallBack) {
  // The first text breaks off in the middle; the second is valid JSON, but an object where an
  // array of layers is expected.
  for (const char* json : {"[{\"texture\": ", "{\"texture\": \"a.png\"}"}) {
    SkinFlowEffect effect;
    int done = 0;
    effect.parse(writeFlow(json, std::to_string(calls++) + ".json"), [&] { ++done; });
    EXPECT_EQ(1, done) << json;
    EXPECT_FALSE(effect.isReady()) << json;
  }
  // An empty path leaves the effect not ready.
  flow.parse("", [&] { ++calls; });
  EXPECT_FALSE(flow.isReady());
}

// Walks through the waits in order: first the layer file, then the textures it names. The callback
// must come once, after the last arrival.
TEST_F(SkinFlowEffectTest, MissingFilesAreWaitedFor) {
  FakeMissingResources resources;
  const std::string path = prefix_ + "late.json";
  resources.imageSizes[path] = Size(1, 1);
  flow.parse(path, [&] { ++calls; });
  EXPECT_EQ(std::vector<std::string>{path}, resources.downloads);
  EXPECT_FALSE(flow.isReady());
  // The arrival of an unrelated file must not wake the effect.
  resources.arrive("other.json");
  EXPECT_EQ(0, calls);

  // The file has to be on disk before its arrival is announced, because the effect reads it during
  // that call.
  writeFlow(R"([{"texture": "late.png", "mask": "lm.png"}])", "late.json");
  resources.arrive(path);
  EXPECT_EQ(0, calls);  // now the two textures are missing
  // The textures can be requested only once the layer file has been read, so they follow it in the
  // list, texture before mask.
  EXPECT_EQ((std::vector<std::string>{path, "tex/late.png", prefix_ + "lm.png"}), resources.downloads);
  EXPECT_FALSE(flow.isReady());

  writeTexture("tex/late.png");
  resources.arrive("tex/late.png");
  // One of the two files is still missing, so the callback is held back.
  EXPECT_EQ(0, calls);
  writeTexture(prefix_ + "lm.png");
  resources.arrive(prefix_ + "lm.png");
  EXPECT_EQ(1, calls);
  EXPECT_TRUE(flow.isReady());
  EXPECT_EQ(1, flow.getFlowCount());
  EXPECT_EQ(1, flow.getMaskCount());
  EXPECT_TRUE((*flow.getLayers())[0].ready);
  // Announcing the same file again must not call back a second time.
  resources.arrive(prefix_ + "lm.png");  // listeners are gone
  EXPECT_EQ(1, calls);
}

}  // namespace
}  // namespace gx::test
