// The skinned node's action player: baked poses written to the bones, switching
// with a cross-fade, looping with the overshoot carried.
#include <gtest/gtest.h>

#include "3d/Skeleton3D.h"
#include "fx/SkinAnimate3D.h"
#include "fx/SkinAnimation3D.h"
#include "fx/SkinNode.h"
#include "fx/SkinSprite3D.h"
#include "fx/SkinSprite3DCache.h"

#include "3d/Sprite3DFixture.h"
#include "SkinFixture.h"

namespace gx::test {
namespace {

class SkinAnimateTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({dir.path()});
    dir.write("role/a01/skin", skin::binary(skin::model()));
    dir.write("role/a01/walk", skin::binary(skin::action(1.0, 10)));
    dir.write("role/a01/rise", skin::binary(skin::action(1.0, 0, 30)));
    node = SkinNode::create();
    node->retain();
    ASSERT_TRUE(node->loadModel("role/a01"));
    arm = node->getSkeleton()->getBoneByName("arm");
    walk = SkinAnimation3D::create("role/a01", "walk");
    rise = SkinAnimation3D::create("role/a01", "rise");
    ASSERT_TRUE(walk && rise);
    player = new SkinAnimate3D(node);
    player->setQuality(Animate3D::Animate3DQuality::QUALITY_LOW);
  }
  void TearDown() override {
    if (player) player->release();
    if (node) node->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    SkinSprite3DCache::destroyInstance();
    SkinAnimation3D::destroyCache();
    Sprite3DTest::TearDown();
  }

  SkinNode* node = nullptr;
  Bone3D* arm = nullptr;
  SkinAnimation3D* walk = nullptr;
  SkinAnimation3D* rise = nullptr;
  SkinAnimate3D* player = nullptr;
};

TEST_F(SkinAnimateTest, PlaysBakedPosesAndIgnoresTheSameAnimationAgain) {
  player->advance(0.1f, 0.0f);  // nothing to play yet
  player->play(walk, 0.2f);
  EXPECT_EQ(0.0f, player->getFadeDuration());  // nothing held before: no fade
  player->advance(0.5f, 0.0f);
  EXPECT_NEAR(0.5f, player->getElapsed(), 1e-5);
  // Frame 15 of 30: the arm is half way to x = 10.
  EXPECT_NEAR(5.0f, arm->getWorldMat().m[12], 1e-3);
  player->play(walk, 0.2f);
  player->advance(0.1f, 0.0f);
  EXPECT_NEAR(0.6f, player->getElapsed(), 1e-5);
  player->deactivate();
  player->advance(0.1f, 0.0f);
  EXPECT_NEAR(0.6f, player->getElapsed(), 1e-5);
}

TEST_F(SkinAnimateTest, CrossFadeReachesOneAfterItsTimeAndWrapsAddNothing) {
  player->play(walk, 0.0f);
  player->advance(0.5f, 0.0f);
  const float before = arm->getWorldMat().m[12];
  player->play(rise, 0.2f);
  EXPECT_FLOAT_EQ(0.2f, player->getFadeDuration());
  player->advance(0.05f, 0.0f);
  EXPECT_NEAR(0.25f, player->getFadeProgress(), 1e-4);
  // Mixed with the snapshot: the arm is a quarter of the way from its old pose.
  EXPECT_NEAR(before * 0.75f, arm->getWorldMat().m[12], 1e-3);
  player->advance(0.1f, 0.0f);
  EXPECT_NEAR(0.75f, player->getFadeProgress(), 1e-4);
  player->advance(0.1f, 0.0f);
  EXPECT_EQ(0.0f, player->getFadeDuration());

  // A step that wraps the time back to the start adds nothing to a fade.
  player->play(walk, 10.0f);
  player->advance(0.9f, 0.0f);
  const float progress = player->getFadeProgress();
  player->advance(0.2f, 0.0f);  // done: time 0.9 to 1 adds 0.1 / 10
  // Restarted: the step back to time 0 adds nothing, the 0.1 carried and 0.05 new
  // add 0.15 / 10.
  player->advance(0.05f, 0.0f);
  EXPECT_NEAR(progress + 0.01f + 0.015f, player->getFadeProgress(), 1e-4);
}

TEST_F(SkinAnimateTest, LoopCarriesTheOvershootAndTellsTheNode) {
  // The node learns of each end by playing its queued action (only recorded here:
  // the node has no model set up).
  int ended = 0;
  const auto queue = [this] { node->setActionWithNext("walk", "rise"); };
  const auto count = [this, &ended, &queue] {
    if (node->getAction() == "rise" && node->getNextAction().empty()) ++ended;
    queue();
  };
  const auto step = [this, &count](float delta) {
    player->advance(delta, 0.0f);
    count();
  };
  queue();
  player->play(walk, 0.0f);
  step(1.15f);
  EXPECT_TRUE(player->isDone());
  step(0.1f);
  EXPECT_NEAR(0.25f, player->getElapsed(), 1e-4);
  EXPECT_EQ(1, ended);

  // Far past the end: the overshoot wraps by the duration.
  step(3.5f);
  step(0.0f);
  EXPECT_NEAR(std::fmod(0.25f + 3.5f - 1.0f, 1.0f), player->getElapsed(), 1e-3);

  // Without loop the pose holds at the end.
  player->setLoop(false);
  step(2.0f);
  const int before = ended;
  step(0.1f);
  EXPECT_TRUE(player->isDone());
  EXPECT_EQ(before + 1, ended);
  EXPECT_NEAR(10.0f, arm->getWorldMat().m[12], 1e-3);
}

}  // namespace
}  // namespace gx::test
