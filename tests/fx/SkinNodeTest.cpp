// The skinned character node: its model by name, actions and the next action,
// flash, attachments, the script listener and files that arrive later.
#include <gtest/gtest.h>

#include "3d/AttachNode.h"
#include "base/Scheduler.h"
#include "3d/Mesh.h"
#include "fx/SkinAnimate3D.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinAttachNode.h"
#include "fx/SkinNode.h"
#include "fx/SkinSetting.h"
#include "fx/SkinShader.h"
#include "fx/SkinSprite3DCache.h"

#include "3d/Sprite3DFixture.h"
#include "renderer/ImageFixtures.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "base/Configuration.h"
#include "SkinFixture.h"
#include "support/FakeMissingResources.h"

namespace gx::test {
namespace {

// Drives a SkinNode with small model and action files that SetUp writes into the fixture's
// directory, which is also the search path. Each test gets a node the fixture has retained; its
// listener stores calls in events as "event:argument", and its release callback counts in
// releases. Tests of late files list a path in FakeMissingResources, let the node ask for it, then
// write the file, purge the lookup cache and call arrive, in that order. Time moves either by
// calling update on the node or through the director's scheduler once the node is in a scene.
class SkinNodeTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    // Nodes that wait for a late file listen for a dispatcher event, and a disabled dispatcher
    // delivers none.
    director->getEventDispatcher()->setEnabled(true);
    dir.write("role/a01/skin", skin::binary(skin::model()));
    // The first argument is the length in seconds. Walk lasts 1 s and run 0.5 s, and the clock
    // checks further down count on both.
    dir.write("role/a01/walk", skin::binary(skin::action(1.0, 10)));
    dir.write("role/a01/run", skin::binary(skin::action(0.5, 20)));
    dir.write("role/b02/skin", skin::binary(skin::model()));
    // FileUtils remembers earlier lookups, so files written by a test are followed by a purge
    // before the node looks for them.
    FileUtils::getInstance()->purgeCachedEntries();
    node = SkinNode::create();
    // create() returns an autoreleased node. This extra reference keeps it alive if the pool is
    // cleared during a test, and TearDown gives it back.
    node->retain();
    node->setEventListener([this](const char* event, const char* argument) { events.push_back(std::string(event) + ":" + argument); },
                           [this] { ++releases; });
  }
  void TearDown() override {
    // Null when a test's listener has already released the node.
    if (node) node->release();
    // The pool may still hold the reference from create(). Clearing it here lets the node die
    // before the model and action caches are destroyed.
    PoolManager::getInstance()->getCurrentPool()->clear();
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    // The frame rate is a static setting that outlives the test, so it goes back to its fresh
    // value of 30.
    SkinSetting::setFrameRate(30);
    Sprite3DTest::TearDown();
  }
  static std::string animationName(SkinNode* n) {
    return n->getAnimate() && n->getAnimate()->getAnimation() ? "playing" : "none";
  }

  SkinNode* node = nullptr;
  std::vector<std::string> events;
  int releases = 0;
};

TEST_F(SkinNodeTest, SetSourceSendsSuccessAndPlaysTheRememberedAction) {
  node->setAction("walk", 0.5f);
  EXPECT_EQ(nullptr, node->getAnimate());  // only recorded
  EXPECT_TRUE(node->setSource("role/a01"));
  EXPECT_TRUE(node->isLoaded());
  EXPECT_EQ("walk", node->getAction());
  ASSERT_NE(nullptr, node->getAnimate());
  // The remembered action starts without a fade although setAction was given 0.5.
  EXPECT_EQ(0.0f, node->getAnimate()->getFadeDuration());
  EXPECT_EQ(std::vector<std::string>{"setSourceSuccess:role/a01"}, events);
  EXPECT_TRUE(node->setSource("role/a01"));  // no reload, but told again
  EXPECT_EQ(2u, events.size());

  // A failed load also gives up the model shown before: the source becomes empty, and no event is
  // sent, so the count stays at 2.
  EXPECT_FALSE(node->setSource("role/none"));
  EXPECT_FALSE(node->isLoaded());
  EXPECT_EQ("", node->getSource());
  EXPECT_EQ(2u, events.size());
}

TEST_F(SkinNodeTest, NextActionAndSpeed) {
  ASSERT_TRUE(node->setSource("role/a01"));
  node->setAction("walk");
  // With an empty next name, the action playing now is taken as the next one, so walk returns
  // after run.
  node->setActionWithNext("run", "");
  EXPECT_EQ("run", node->getAction());
  EXPECT_EQ("walk", node->getNextAction());
  node->setActionWithNext("run", "walk", 0.2f, 0.3f);
  EXPECT_EQ("walk", node->getNextAction());
  // A plain setAction cancels whatever was queued to follow.
  node->setAction("walk");
  EXPECT_EQ("", node->getNextAction());

  // The speed also picks the player's quality: 0.5 gives QUALITY_LOW and 1 gives QUALITY_NONE.
  node->setActionSpeed(0.5f);
  EXPECT_EQ(Animate3D::Animate3DQuality::QUALITY_LOW, node->getAnimate()->getQuality());
  node->setActionSpeed(1);
  EXPECT_EQ(Animate3D::Animate3DQuality::QUALITY_NONE, node->getAnimate()->getQuality());
}

TEST_F(SkinNodeTest, TheNextActionFollowsWhenTheFirstEnds) {
  ASSERT_TRUE(node->setSource("role/a01"));
  node->setActionWithNext("run", "walk");
  // Run lasts 0.5 s, so 0.6 carries it past its end. The result is read after one more short step,
  // by which time walk must have taken over and the next action been used up.
  node->update(0.6f);
  node->update(0.01f);
  EXPECT_EQ("walk", node->getAction());
  EXPECT_EQ("", node->getNextAction());
}

TEST_F(SkinNodeTest, AttachmentsFollowTheModel) {
  Node* sword = Node::create();
  node->attachNode(sword, "arm");  // before any model: remembered
  EXPECT_EQ(nullptr, sword->getParent());
  ASSERT_TRUE(node->setSource("role/a01"));
  ASSERT_NE(nullptr, sword->getParent());
  // The sword does not hang on the node directly: a SkinAttachNode sits between them as the node's
  // child.
  Node* armNode = sword->getParent();
  EXPECT_NE(nullptr, dynamic_cast<SkinAttachNode*>(armNode));
  EXPECT_EQ(node, armNode->getParent());
  node->attachNode(sword, "root");  // already attached: stays on the arm
  EXPECT_EQ(armNode, sword->getParent());
  // A null node is accepted and must leave the sword's attachment as it was.
  node->attachNode(nullptr, "root");
  // A new model brings its own attach nodes. The remembered attachment is carried over to one of
  // them, so the sword's parent changes without another attachNode call.
  ASSERT_TRUE(node->setSource("role/b02"));
  ASSERT_NE(nullptr, sword->getParent());
  EXPECT_NE(armNode, sword->getParent());
  node->detachNode(sword);
  EXPECT_EQ(nullptr, sword->getParent());
}

TEST_F(SkinNodeTest, WhiteFlashRebuildsProgramsOnlyWhenSwitched) {
  ASSERT_TRUE(node->setSource("role/a01"));
  // Later counts are compared with this one, so builds made while the model loads do not matter.
  const int builds = node->getShaderBuildCount();
  node->setWhiteRate(0.5f);
  EXPECT_EQ(builds + 1, node->getShaderBuildCount());
  EXPECT_NE(0, node->meshProgramBits(node->getMesh(), false) & SkinShader::kWhite);
  // Only crossing zero switches the program. 0 to 0.5 costs one build, 0.5 to 0.3 costs none
  // because the white bit stays set, and going back to 0 costs the second.
  node->setWhiteRate(0.3f);
  EXPECT_EQ(builds + 1, node->getShaderBuildCount());
  node->setWhiteRate(0);
  EXPECT_EQ(builds + 2, node->getShaderBuildCount());
  EXPECT_EQ(SkinShader::kSkinned | SkinShader::kAlpha, node->meshProgramBits(node->getMesh(), true));
}

TEST_F(SkinNodeTest, AModelArrivingLaterLoads) {
  FakeMissingResources resources;
  // An entry in imageSizes marks the path as a known resource, which is why the failed setSource
  // asks for a download.
  resources.imageSizes["role/c03/skin"] = Size(1, 1);
  EXPECT_FALSE(node->setSource("role/c03"));
  EXPECT_EQ(std::vector<std::string>{"role/c03/skin"}, resources.downloads);
  dir.write("role/c03/skin", skin::binary(skin::model()));
  FileUtils::getInstance()->purgeCachedEntries();
  // The arrival makes the node load the source it was waiting for, with no second setSource from
  // the test. The file must be written and the lookups purged by now, because the load happens
  // inside this call.
  resources.arrive("role/c03/skin");
  EXPECT_TRUE(node->isLoaded());
  EXPECT_EQ(std::vector<std::string>{"setSourceSuccess:role/c03"}, events);
}

// The listener runs inside setSource, so it may release the node or start another load while that
// call is still on the stack. setSource must cope with both and still return its result.
TEST_F(SkinNodeTest, ListenersThatDropOrReloadTheNodeRunClean) {
  // Replacing the listener releases the old one once.
  node->setEventListener([](const char*, const char*) {}, [this] { ++releases; });
  EXPECT_EQ(1, releases);

  node->setEventListener(
      [this](const char*, const char*) {
        SkinNode* gone = node;
        // Cleared before the release so that TearDown does not release the node a second time.
        node = nullptr;
        // Removes the listener while it is running. Its release callback counts once here, after
        // the one counted when the earlier listener was replaced, which makes 3.
        gone->removeEventListener();
        gone->release();
      },
      [this] { ++releases; });
  EXPECT_TRUE(node->setSource("role/a01"));
  EXPECT_EQ(nullptr, node);
  EXPECT_EQ(3, releases);  // replaced, then removed by the listener itself

  SkinNode* other = SkinNode::create();
  other->retain();
  int calls = 0;
  other->setEventListener(
      [other, &calls](const char*, const char* name) {
        // Only the first call reloads; without the counter the two models would load each other
        // forever. The nested load is the later one, so role/b02 is the source that remains.
        if (++calls == 1) other->setSource(std::string(name) == "role/a01" ? "role/b02" : "role/a01");
      },
      [this] { ++releases; });
  EXPECT_TRUE(other->setSource("role/a01"));
  EXPECT_EQ("role/b02", other->getSource());
  other->release();
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_EQ(4, releases);  // destruction releases once
}

TEST_F(SkinNodeTest, ActionFolderChoice) {
  dir.write("role/jump", skin::binary(skin::action(1.0, 5)));
  FileUtils::getInstance()->purgeCachedEntries();
  FakeMissingResources resources;
  ASSERT_TRUE(node->setSource("role/a01"));
  resources.downloads.clear();  // the model's own missing texture
  // The model's own folder is tried first and its parent second: walk exists in role/a01, while
  // jump exists only in role/.
  const struct {
    bool listLoaded;
    const char* action;
    const char* folder;  // where it plays from
  } cases[] = {{false, "walk", "role/a01"}, {false, "jump", "role/"}, {true, "run", "role/a01"}, {true, "jump", "role/"}};
  for (const auto& c : cases) {
    resources.fileListLoaded = c.listLoaded;
    resources.imageSizes.clear();
    // With the list loaded, just the expected path is listed, so jump is known as role/jump and
    // run as role/a01/run. Both files are on the device, hence no download.
    if (c.listLoaded) resources.imageSizes[std::string(c.folder) == "role/" ? "role/jump" : "role/a01/run"] = Size(1, 1);
    node->setAction(c.action);
    ASSERT_NE(nullptr, node->getAnimate());
    EXPECT_EQ(SkinAnimation3D::findAnimation(c.folder, c.action), node->getAnimate()->getAnimation()) << c.action;
    EXPECT_TRUE(resources.downloads.empty()) << c.action;
  }

  // Listed but not on the device: asked for, then played on arrival.
  resources.imageSizes["role/a01/kick"] = Size(1, 1);
  // The file list still counts as loaded from the last case, so the listed path decides where kick
  // is requested from.
  node->setAction("kick", 0.25f);
  EXPECT_EQ(std::vector<std::string>{"role/a01/kick"}, resources.downloads);
  dir.write("role/a01/kick", skin::binary(skin::action(1.0, 3)));
  FileUtils::getInstance()->purgeCachedEntries();
  resources.arrive("role/a01/kick");
  EXPECT_EQ(SkinAnimation3D::findAnimation("role/a01", "kick"), node->getAnimate()->getAnimation());
}

TEST_F(SkinNodeTest, ALateMaterialTextureIsApplied) {
  FakeMissingResources resources;
  ASSERT_TRUE(node->setSource("role/a01"));
  resources.downloads.clear();  // the model's own missing texture
  resources.imageSizes["role/a01/late.png"] = Size(4, 4);
  // The name is recorded at once although the file is absent, so getMaterial answers before and
  // after the arrival.
  node->setMaterial("late.png");
  EXPECT_EQ("late.png", node->getMaterial());
  EXPECT_EQ(std::vector<std::string>{"role/a01/late.png"}, resources.downloads);
  // 64 bytes: 4 by 4 pixels with four channels each.
  const Bytes pixels(4 * 4 * 4, 255);
  const Bytes png = encodePNG(4, 4, 6, 8, pixels);
  dir.write("role/a01/late.png", std::string(png.begin(), png.end()));
  FileUtils::getInstance()->purgeCachedEntries();
  resources.arrive("role/a01/late.png");
  EXPECT_EQ("late.png", node->getMaterial());
  // The texture cache returns the same object for the same path, so equal pointers prove that the
  // mesh got the arrived texture.
  Texture2D* texture = director->getTextureCache()->addImage("role/a01/late.png");
  EXPECT_EQ(texture, node->getMesh()->getTexture());
  EXPECT_TRUE(node->hasAlphaTexture());  // RGBA8888
}

TEST_F(SkinNodeTest, ProgramKeyPerMesh) {
  ASSERT_TRUE(node->setSource("role/a01"));
  Mesh* mesh = node->getMesh();
  EXPECT_EQ(SkinShader::kSkinned, node->meshProgramBits(mesh, false));
  EXPECT_EQ(SkinShader::kSkinned | SkinShader::kAlpha, node->meshProgramBits(mesh, true));
  node->setWhiteRate(0.5f);
  EXPECT_EQ(SkinShader::kSkinned | SkinShader::kWhite, node->meshProgramBits(mesh, false));
  node->setWhiteRate(0);

  const Bytes pixels(16 * 16 * 4, 200);
  const Bytes png = encodePNG(16, 16, 6, 8, pixels);
  // The JSON names its images without folders: f.png is found under the flow resource path and
  // m.png in the model's folder.
  for (const char* file : {"EffectSystem/Texture/f.png", "role/a01/m.png"})
    dir.write(file, std::string(png.begin(), png.end()));
  dir.write("role/a01/two.json",
            R"([{"texture": "f.png", "light": true}, {"texture": "f.png", "mask": "m.png"}])");
  FileUtils::getInstance()->purgeCachedEntries();
  Configuration::GPUFacts gathered = Configuration::readGPUFacts();
  Configuration::GPUFacts facts = gathered;
  // A fixed number of texture units keeps the result independent of the machine's GPU.
  facts.maxTextureUnits = 8;
  Configuration::getInstance()->gatherGPUInfo(facts);
  node->setFlowEffect("two.json");
  // Configuration is shared, so the real facts return before the next ASSERT, which could leave
  // the test early.
  Configuration::getInstance()->gatherGPUInfo(gathered);
  ASSERT_TRUE(node->getFlowEffect().isReady());
  // The first layer with its light gives kFlow and kFlowLight; the second with its mask gives
  // kFlow2 and kFlowMask.
  EXPECT_EQ(SkinShader::kSkinned | SkinShader::kFlow | SkinShader::kFlowLight | SkinShader::kFlow2 |
                SkinShader::kFlowMask,
            node->meshProgramBits(mesh, false));
  EXPECT_NE(nullptr, mesh->getGLProgramState()->getUniformValue("u_flow2"));
}

TEST_F(SkinNodeTest, ActionClockPauseReplayOffsetAndLoop) {
  node->setLoop(false);  // before any action: kept for the player made later
  ASSERT_TRUE(node->setSource("role/a01"));
  node->setAction("walk");  // 1 s long
  ASSERT_NE(nullptr, node->getAnimate());
  EXPECT_FALSE(node->getAnimate()->isLoop());
  EXPECT_EQ(0.0f, node->getCurrentActionTime());
  node->update(0.25f);
  EXPECT_NEAR(0.25f, node->getCurrentActionTime(), 1e-4f);

  node->pauseAction();
  node->update(0.25f);
  EXPECT_NEAR(0.25f, node->getCurrentActionTime(), 1e-4f);
  node->resumeAction();
  node->update(0.25f);
  EXPECT_NEAR(0.5f, node->getCurrentActionTime(), 1e-4f);

  node->replayAction();
  EXPECT_NEAR(0.0f, node->getCurrentActionTime(), 1e-4f);

  // The offset is added to the next step only.
  node->setActionTimeOffset(0.3f);
  // 0.25 s would be a plain clock's mistake here: after the replay the time is 0, and 0 + 0.3 +
  // 0.1 gives 0.4. The next 0.1 gives 0.5, so the offset was used up.
  node->update(0.1f);
  EXPECT_NEAR(0.4f, node->getCurrentActionTime(), 1e-4f);
  node->update(0.1f);
  EXPECT_NEAR(0.5f, node->getCurrentActionTime(), 1e-4f);

  // Without looping the action holds its last pose.
  node->update(0.7f);
  // 0.5 + 0.7 already passes the 1 s end. The extra steps show that the time stays at 1.0.
  node->update(0.2f);
  node->update(0.2f);
  EXPECT_NEAR(1.0f, node->getCurrentActionTime(), 1e-4f);

  node->setLoop(true);
  EXPECT_TRUE(node->getAnimate()->isLoop());
  // Looping again takes the held action off its end: the time wraps to below 0.5 instead of
  // staying at 1.0.
  node->update(0.1f);
  EXPECT_LT(node->getCurrentActionTime(), 0.5f);
  EXPECT_EQ("walk", node->getAction());
}

TEST_F(SkinNodeTest, ProgramKeyAlphaCompanionAndSpecular) {
  const Bytes pixels(4 * 4 * 4, 255);
  const Bytes rgba = encodePNG(4, 4, 6, 8, pixels);
  dir.write("role/a01/mat.png", std::string(rgba.begin(), rgba.end()));
  dir.write("role/a01/mask.png", std::string(rgba.begin(), rgba.end()));
  FileUtils::getInstance()->purgeCachedEntries();
  ASSERT_TRUE(node->setSource("role/a01"));
  node->setMaterial("mat.png");
  Mesh* mesh = node->getMesh();
  Texture2D* texture = mesh->getTexture();
  ASSERT_NE(nullptr, texture);
  EXPECT_EQ(0, node->meshProgramBits(mesh, true) & SkinShader::kTwoTextureAlpha);
  texture->setAlphaTexture(director->getTextureCache()->addImage("role/a01/mask.png"));
  // The companion only counts for the alpha program.
  EXPECT_EQ(SkinShader::kSkinned | SkinShader::kAlpha | SkinShader::kTwoTextureAlpha, node->meshProgramBits(mesh, true));
  EXPECT_EQ(SkinShader::kSkinned, node->meshProgramBits(mesh, false));
  node->setWhiteRate(0.5f);  // rebuilds with the alpha program
  EXPECT_NE(nullptr, mesh->getGLProgramState()->getUniformValue("u_alphaTexture"));
  node->setWhiteRate(0);

  // Specular needs normals and the first material's ambient texture.
  dir.write("role/s01/skin", skin::binary(skin::model("0.8", "PNTS")));
  dir.write("role/s01/spec.png", std::string(rgba.begin(), rgba.end()));
  FileUtils::getInstance()->purgeCachedEntries();
  const struct {
    const char* model;
    bool specular;
  } cases[] = {{"role/a01", false}, {"role/s01", true}};
  // The program bit and the texture uniform must agree: both absent for role/a01, both present for
  // role/s01. The mesh is fetched again after each setSource because it belongs to the loaded
  // model.
  for (const auto& c : cases) {
    ASSERT_TRUE(node->setSource(c.model)) << c.model;
    const int64_t bits = node->meshProgramBits(node->getMesh(), false);
    EXPECT_EQ(c.specular, (bits & SkinShader::kSpecular) != 0) << c.model;
    EXPECT_EQ(c.specular, node->getMesh()->getGLProgramState()->getUniformValue("u_specularTexture") != nullptr) << c.model;
  }
}


TEST_F(SkinNodeTest, UpdatesRunAtTheSkinRateOnlyWhileOnStage) {
  SkinSetting::setFrameRate(10);  // every 0.1 s
  Scene* scene = runScene();
  Scheduler* scheduler = director->getScheduler();
  ASSERT_TRUE(node->setSource("role/a01"));
  node->setAction("walk");  // 1 s long
  scheduler->update(0.1f);
  scheduler->update(0.1f);
  EXPECT_EQ(0.0f, node->getCurrentActionTime());  // not on stage yet

  scene->addChild(node);
  scheduler->update(0.05f);  // a new timer's first tick only starts its clock
  scheduler->update(0.05f);
  EXPECT_EQ(0.0f, node->getCurrentActionTime());  // half the interval
  // The counted time reaches 0.05 + 0.05 = 0.1, a full interval, so the action moves by 0.1 in one
  // step.
  scheduler->update(0.05f);
  EXPECT_NEAR(0.1f, node->getCurrentActionTime(), 1e-4f);
  EXPECT_TRUE(node->isUpdatedThisFrame());

  node->removeFromParent();
  for (int i = 0; i < 4; ++i) scheduler->update(0.1f);
  EXPECT_NEAR(0.1f, node->getCurrentActionTime(), 1e-4f);

  scene->addChild(node);
  // Coming back on stage starts a new timer: this tick starts its clock and the next one adds 0.1
  // to the 0.1 kept from before.
  scheduler->update(0.1f);
  scheduler->update(0.1f);
  EXPECT_NEAR(0.2f, node->getCurrentActionTime(), 1e-4f);
  // Takes the scene's reference away, so TearDown can destroy the node before the caches.
  node->removeFromParent();
}

TEST_F(SkinNodeTest, DestructionRemovesItsResourceListenersAndReleasesOnce) {
  FakeMissingResources resources;
  resources.fileListLoaded = true;
  EventDispatcher* dispatcher = director->getEventDispatcher();
  const std::string event = "missing_resource_get";
  // Waiting for its texture and an action, or for its model: the two ways a node
  // can hold listeners, each destroyed while waiting.
  const struct {
    const char* model;
    const char* action;
    std::vector<std::string> listed;
  } cases[] = {{"role/a01", "kick", {"body.png", "role/a01/kick"}}, {"role/c03", "", {"role/c03/skin"}}};
  for (const auto& c : cases) {
    resources.imageSizes.clear();
    for (const std::string& path : c.listed) resources.imageSizes[path] = Size(1, 1);
    int released = 0, told = 0;
    SkinNode* waiting = SkinNode::create();
    waiting->retain();
    waiting->setEventListener([&told](const char*, const char*) { ++told; }, [&released] { ++released; });
    waiting->setSource(c.model);
    // An empty name means the case waits for its model alone.
    if (*c.action) waiting->setAction(c.action);
    ASSERT_TRUE(dispatcher->hasEventListener(event)) << c.model;
    // role/a01 loads and may already have told its listener, so the check is for no further calls
    // rather than for none.
    const int toldBefore = told;

    waiting->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(1, released) << c.model;
    EXPECT_FALSE(dispatcher->hasEventListener(event)) << c.model;
    for (const std::string& path : c.listed) resources.arrive(path);  // reaches nothing (ASan)
    EXPECT_EQ(toldBefore, told) << c.model;
  }
}

}  // namespace
}  // namespace gx::test
