// Download checks of effects: shared checks and stored results, the files an effect
// names (each once), particle descriptions that bring their model, files that never
// come, and callers that go away while they wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FxRuntimeFixture.h"
#include "fx/FxDownloadChecker.h"
#include "support/FakeMissingResources.h"

namespace gx::test {
namespace {

using fx::DownloadChecker;
using fx::FxEffect;

// Returns a run of JSON members without braces or a leading comma, to be placed inside a
// parentLayer. The mask members are left out when no mask is given.
std::string fxDownloadMaterial(const std::string& texture, const std::string& mask = "") {
  std::string out = R"("blendType":"BLEND_ADDITIVE","materialIsDblFace":false,"isDepthWrite":false,"materialUrl":")" +
                    texture + "\"";
  if (!mask.empty()) out += R"(,"isOpenMaterialMask":true,"materialMaskUrl":")" + mask + "\"";
  return out;
}

std::string fxDownloadPlane(const std::string& uid, const std::string& texture, const std::string& mask = "") {
  return R"({"parentLayer":{"type":"ELayerTypeGeometry","uid":")" + uid + R"(","hangObjId":"",)" +
         fxDownloadMaterial(texture, mask) +
         R"(,"layerSpecialAttribute":{"geometryType":"Plane","isTowardsCamera":false,"isRotationAxis":false}},
            "childLayers":[]})";
}

// The texture is empty, so the layer names just one file, its description under
// EffectSystem/Particle/.
std::string fxDownloadParticle(const std::string& uid, const std::string& name) {
  return R"({"parentLayer":{"type":"ELayerTypeParticle","uid":")" + uid + R"(","hangObjId":"",)" +
         fxDownloadMaterial("") + R"(,"layerSpecialAttribute":{"particleName":")" + name + R"("}},"childLayers":[]})";
}

std::string fxDownloadEffect(const std::vector<std::string>& layers) {
  std::string out = R"({"maxKeyFrame":10,"layers":[)";
  for (size_t i = 0; i < layers.size(); ++i) out += (i ? "," : "") + layers[i];
  return out + "]}";
}

// Collects what the callbacks report, in the order they run, so tests can check both the results
// and that nobody was called too early.
class FxDownloadCheckerTest : public FxRuntimeTest {
 protected:
  void SetUp() override {
    FxRuntimeTest::SetUp();
    director->getEventDispatcher()->setEnabled(true);
  }
  // Writes the file, then tells the checks it has arrived.
  void arrive(const std::string& path, const std::string& bytes) {
    // The file must be in place before the arrival is announced, because the check may read it at
    // once to find further files.
    write(path, bytes);
    resources.arrive(path);
  }
  // Builds a callback that logs its tag and result, so record("first") adds "first:true" on
  // success.
  DownloadChecker::CallBack record(const std::string& who) {
    return [this, who](bool ok) { calls.push_back(who + (ok ? ":true" : ":false")); };
  }

  FakeMissingResources resources;
  std::vector<std::string> calls;
};

TEST_F(FxDownloadCheckerTest, RequestsShareOneCheckAndLaterOnesGetTheResult) {
  const std::string name = "EffectSystem/a.json";
  // The fake takes this entry as proof that the file exists in the game. Without it the check
  // would fail at once, as for none.json below.
  resources.imageSizes[name] = Size(1, 1);  // listed in the game's files, not yet here
  FxEffect::checkExistAndDownload(name, record("first"));
  FxEffect::checkExistAndDownload(name, record("second"));
  // A request without a callback is allowed and joins the running check; three requests still
  // cause one download.
  FxEffect::checkExistAndDownload(name, nullptr);
  EXPECT_EQ(std::vector<std::string>{name}, resources.downloads);
  ASSERT_NE(nullptr, DownloadChecker::pending(name));

  // The effect file has to arrive before its texture is known, so the second download starts only
  // now and the callbacks keep waiting.
  arrive(name, fxDownloadEffect({fxDownloadPlane("g", "t.png")}));
  EXPECT_EQ((std::vector<std::string>{name, "EffectSystem/Texture/t.png"}), resources.downloads);
  EXPECT_TRUE(calls.empty());
  arrive("EffectSystem/Texture/t.png", "png");
  // Callers are answered in the order they asked, and the finished check is no longer pending.
  EXPECT_EQ((std::vector<std::string>{"first:true", "second:true"}), calls);
  EXPECT_EQ(nullptr, DownloadChecker::pending(name));

  // The stored result answers within the call itself, and the download count stays at 2.
  FxEffect::checkExistAndDownload(name, record("third"));
  EXPECT_EQ("third:true", calls.back());
  EXPECT_EQ(2u, resources.downloads.size());
}

TEST_F(FxDownloadCheckerTest, EachMissingFileIsListedOnce) {
  // t.png is named by two layers but requested once, here.png is already present, and the empty
  // names of g3 ask for nothing. The requests follow the order in which the layers name the files.
  const std::string name = write("EffectSystem/b.json", fxDownloadEffect({fxDownloadPlane("g1", "t.png", "m.png"),
                                                                           fxDownloadPlane("g2", "t.png", "here.png"),
                                                                           fxDownloadPlane("g3", "", "")}));
  write("EffectSystem/Texture/here.png", "png");
  FxEffect::checkExistAndDownload(name, record("b"));
  EXPECT_EQ((std::vector<std::string>{"EffectSystem/Texture/t.png", "EffectSystem/Texture/m.png"}),
            resources.downloads);
  // Files may arrive in any order, and one that the effect does not name changes nothing. The
  // callback waits for the last missing file.
  arrive("EffectSystem/Texture/m.png", "png");
  resources.arrive("EffectSystem/Texture/other.png");
  EXPECT_TRUE(calls.empty());
  arrive("EffectSystem/Texture/t.png", "png");
  EXPECT_EQ(std::vector<std::string>{"b:true"}, calls);

  // Everything present: true at once, nothing asked.
  resources.downloads.clear();
  const std::string ready = write("EffectSystem/c.json", fxDownloadEffect({fxDownloadPlane("g", "here.png")}));
  FxEffect::checkExistAndDownload(ready, record("c"));
  EXPECT_EQ("c:true", calls.back());
  EXPECT_TRUE(resources.downloads.empty());
}

TEST_F(FxDownloadCheckerTest, AnArrivingParticleDescriptionAddsItsModel) {
  // Both layers name the same description, so it is requested once.
  const std::string name =
      write("EffectSystem/p.json", fxDownloadEffect({fxDownloadParticle("p1", "spark.json"),
                                                     fxDownloadParticle("p2", "spark.json")}));
  FxEffect::checkExistAndDownload(name, record("p"));
  EXPECT_EQ(std::vector<std::string>{"EffectSystem/Particle/spark.json"}, resources.downloads);
  arrive("EffectSystem/Particle/spark.json",
         R"({"particleType":"particleType2","particleMesh":"ring.FBX","formation":"x","emitType":"x",
             "emitCountType":"rate","emitPlace":"x","motionType":"x","isUseAnimationColor":false,
             "isUseAnimationAlpha":false,"frictionEnabled":false,"useForce":false,"useLixinForce":false,
             "isUseAutoRoation":false,"life":10})");
  // The mesh name ring.FBX is looked for as ring.g3b. The model is known only after the
  // description is parsed, so the check grows while it runs and must not finish before this file
  // is there too.
  EXPECT_EQ("EffectSystem/Model/ring.g3b", resources.downloads.back());
  EXPECT_TRUE(calls.empty());
  arrive("EffectSystem/Model/ring.g3b", "model");
  EXPECT_EQ(std::vector<std::string>{"p:true"}, calls);

  // A description that does not parse fails the effect, and the failure is kept.
  const std::string broken = write("EffectSystem/q.json", fxDownloadEffect({fxDownloadParticle("p", "bad.json")}));
  FxEffect::checkExistAndDownload(broken, record("q"));
  arrive("EffectSystem/Particle/bad.json", "{not json");
  EXPECT_EQ("q:false", calls.back());
  // Starts as true, so the false read afterwards must come from the stored result.
  bool result = true;
  EXPECT_TRUE(DownloadChecker::hasResult(broken, &result));
  EXPECT_FALSE(result);
}

TEST_F(FxDownloadCheckerTest, UnknownAndNeverArrivingFiles) {
  // This file is neither present nor listed, so the caller gets false before the call returns,
  // nothing is downloaded, and the failure is stored.
  FxEffect::checkExistAndDownload("EffectSystem/none.json", record("none"));
  EXPECT_EQ(std::vector<std::string>{"none:false"}, calls);
  EXPECT_TRUE(resources.downloads.empty());
  bool result = true;
  EXPECT_TRUE(DownloadChecker::hasResult("EffectSystem/none.json", &result));
  EXPECT_FALSE(result);

  // Creating an effect that is listed but missing starts its check; the effect stays empty.
  const std::string name = "EffectSystem/later.json";
  resources.imageSizes[name] = Size(1, 1);
  fx::FxEffect* effect = FxEffect::create(name);
  ASSERT_NE(nullptr, effect);
  EXPECT_EQ(nullptr, effect->getRootLayer());
  // Joins the check that create started. Arrivals of another file leave it pending without a
  // result; the single recorded call is the earlier "none:false".
  FxEffect::checkExistAndDownload(name, record("later"));
  for (int i = 0; i < 3; ++i) resources.arrive("EffectSystem/other.json");
  EXPECT_NE(nullptr, DownloadChecker::pending(name));
  EXPECT_EQ(1u, calls.size());
  EXPECT_FALSE(DownloadChecker::hasResult(name));
}

TEST_F(FxDownloadCheckerTest, AnOwnerDestroyedWhileWaitingGetsNoCall) {
  const std::string name = write("EffectSystem/d.json", fxDownloadEffect({fxDownloadPlane("g", "t.png")}));
  FxRuntimeEffect* effect = FxRuntimeEffect::make(nullptr);
  effect->retain();
  int touched = 0;
  // The callback uses the raw effect pointer, so the effect is also passed as owner, which ties
  // the call to its lifetime. The + 1 makes a call show even if getMaxKeyFrame returns 0.
  FxEffect::checkExistAndDownload(name, [effect, &touched](bool) { touched += effect->getMaxKeyFrame() + 1; }, effect);
  FxEffect::checkExistAndDownload(name, record("plain"));
  // Clearing the pool drops the autorelease reference, which leaves the test's retain as the last
  // one. The release below then destroys the effect while its check still waits.
  PoolManager::getInstance()->getCurrentPool()->clear();
  effect->release();  // gone before the texture arrives
  arrive("EffectSystem/Texture/t.png", "png");
  EXPECT_EQ(0, touched);
  // Only the destroyed owner's callback is dropped; the check itself goes on and answers the other
  // caller.
  EXPECT_EQ(std::vector<std::string>{"plain:true"}, calls);
}

}  // namespace
}  // namespace gx::test
