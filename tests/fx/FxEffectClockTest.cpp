// The effect node's clock: plays and loops, key-frame, end and shake callbacks, the
// start frame, callbacks that remove the effect, and its orientation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FxRuntimeFixture.h"
#include "base/RefLiveSet.h"

namespace gx::test {
namespace {

class FxEffectClockTest : public FxRuntimeTest {
 protected:
  void SetUp() override {
    FxRuntimeTest::SetUp();
    archetype.maxKeyFrame = 10;
    addLayer(archetype, "a");
  }
  FxRuntimeEffect* make() {
    FxRuntimeEffect* effect = FxRuntimeEffect::make(&archetype);
    effect->setEndCallBack([this] { ++ends; });
    return effect;
  }
  // Steps until the effect ends (at most `limit` updates); the updates run.
  static int runToEnd(fx::FxEffect* effect, float dt, int limit) {
    int updates = 0;
    while (effect->isStarted() && updates < limit) {
      effect->update(dt);
      ++updates;
    }
    return updates;
  }

  fx::EffectArchetype archetype;
  int ends = 0;
};

TEST_F(FxEffectClockTest, LoopCountsAndKeyFramesAtAnyStep) {
  // Steps of 3.75 frames: 0, 3, 7, then 11 passes frame 10 in the fourth update.
  // Steps of 15 frames pass the whole play in the second; of 0.9375, in the 13th.
  const struct {
    int32_t loops;
    float dt;
    int plays;
    int updates;
  } cases[] = {{1, 0.125f, 1, 4},   {3, 0.125f, 3, 12}, {0, 0.125f, 25, 100}, {-2, 0.125f, 25, 100},
               {1, 0.5f, 1, 2},      {0, 0.5f, 50, 100}, {2, 1.0f / 32, 2, 26}};
  for (const auto& c : cases) {
    ends = 0;
    FxRuntimeEffect* effect = make();
    std::vector<int32_t> ran;
    for (int32_t frame : {0, 6, 7, 10, 11}) effect->insertCallBack(frame, [&ran, frame] { ran.push_back(frame); });
    effect->setLoopCount(c.loops);
    effect->start();
    EXPECT_EQ(c.updates, runToEnd(effect, c.dt, 100)) << c.loops << " " << c.dt;
    EXPECT_EQ(c.loops >= 1 ? 1 : 0, ends) << c.loops << " " << c.dt;
    // Every key frame up to the last once a play, also those the wrap steps over;
    // 11 lies past the effect's end.
    std::vector<int32_t> expected;
    for (int p = 0; p < c.plays; ++p) expected.insert(expected.end(), {0, 6, 7, 10});
    EXPECT_EQ(expected, ran) << c.loops << " " << c.dt;
  }
}

TEST_F(FxEffectClockTest, EndCallbackRunsInTheUpdateThatPassesTheLastFrame) {
  FxRuntimeEffect* effect = make();
  std::vector<std::string> order;
  effect->setEndCallBack([&] {
    ++ends;
    order.push_back("end");
    EXPECT_FALSE(effect->isStarted());
    EXPECT_EQ(0, effect->getCurrentFrame());
  });
  effect->insertCallBack(10, [&] {
    order.push_back("10");
    EXPECT_TRUE(effect->isStarted());
  });
  effect->start();
  effect->update(10.0f / 30 + 0.01f);  // d = 0
  effect->update(0);                   // d = 10.3: frame 10, the last one
  EXPECT_EQ(10, effect->getCurrentFrame());
  effect->update(0);
  EXPECT_EQ(0, ends);
  effect->update(1.0f / 30);
  effect->update(0);  // now frame 11: the last key frame's callback, then the end
  EXPECT_EQ(1, ends);
  EXPECT_EQ((std::vector<std::string>{"10", "end"}), order);
  // start plays it again.
  effect->start();
  EXPECT_TRUE(effect->isStarted());
  EXPECT_EQ(1, effect->getPlayCount());
}

TEST_F(FxEffectClockTest, StartFrameRunsEarlierCallbacksInTheFirstUpdate) {
  archetype.maxKeyFrame = 30;
  FxRuntimeEffect* effect = make();
  std::vector<int32_t> ran;
  for (int32_t frame : {3, 14, 15}) effect->insertCallBack(frame, [&ran, frame] { ran.push_back(frame); });
  effect->insertCallBack(14, [&ran] { ran.push_back(-14); });  // replaces the first
  effect->setStartFrame(15);
  effect->start();
  EXPECT_NEAR(0.5f, effect->getTime(), 1e-6f);
  effect->update(0.01f);
  EXPECT_EQ(15, effect->getCurrentFrame());
  EXPECT_EQ((std::vector<int32_t>{3, -14}), ran);
  EXPECT_TRUE(effect->getRootLayer()->getLayers()[0]->isActive());
}

TEST_F(FxEffectClockTest, ShakeFollowsTheCurveAndReportsChangesOnly) {
  archetype.shakeCurve = {{4, 2.0f}, {5, 0.0f}};
  archetype.shakeStrength = 3;
  FxRuntimeEffect* effect = make();
  std::vector<float> shakes;
  effect->setShakeCallBack([&shakes](float s) { shakes.push_back(s); });
  effect->start();
  effect->update(5.5f / 30);  // d = 0: no shake, nothing reported
  EXPECT_TRUE(shakes.empty());
  effect->update(0);  // d = 5.5: 2 + 0.5 * (0 - 2)
  ASSERT_EQ(1u, shakes.size());
  EXPECT_NEAR(3.0f, shakes[0], 1e-4f);
  effect->update(0);
  EXPECT_EQ(1u, shakes.size());
}

TEST_F(FxEffectClockTest, ACallbackMayRemoveTheEffect) {
  Node* parent = Node::create();
  parent->retain();
  FxRuntimeEffect* effect = make();
  parent->addChild(effect);
  RefLiveSet::add(effect);
  PoolManager::getInstance()->getCurrentPool()->clear();  // the parent holds the only reference
  bool after = false;
  effect->insertCallBack(0, [effect] { effect->removeFromParent(); });
  effect->insertCallBack(1, [&after] { after = true; });
  effect->setShakeCallBack([](float) {});
  effect->start();
  effect->update(2.5f / 30);
  effect->update(0);  // runs frames 0 and 1, then the shake; the effect goes afterwards
  EXPECT_TRUE(after);
  EXPECT_EQ(nullptr, RefLiveSet::contains(effect));
  EXPECT_EQ(0, parent->getChildrenCount());
  parent->release();
}

TEST_F(FxEffectClockTest, TheLastKeyFrameMayRestartOrRemoveTheEffect) {
  // Restarted from the callback at the wrap: the play begins again, nothing ends.
  FxRuntimeEffect* effect = make();
  int restarts = 0;
  effect->insertCallBack(10, [&] {
    if (++restarts == 1) effect->start();
  });
  effect->start();
  effect->update(0.5f);
  effect->update(0.5f);  // frame 15: the walk reaches 10, which starts again
  EXPECT_EQ(1, restarts);
  EXPECT_TRUE(effect->isStarted());
  EXPECT_EQ(0, ends);
  EXPECT_EQ(1, effect->getPlayCount());
  EXPECT_EQ(2, runToEnd(effect, 0.5f, 10));
  EXPECT_EQ(2, restarts);
  EXPECT_EQ(1, ends);

  // Removed by it: the update ends on the effect it holds.
  Node* parent = Node::create();
  parent->retain();
  FxRuntimeEffect* removed = make();
  parent->addChild(removed);
  RefLiveSet::add(removed);
  PoolManager::getInstance()->getCurrentPool()->clear();
  removed->insertCallBack(10, [removed] { removed->removeFromParent(); });
  removed->start();
  removed->update(0.5f);
  removed->update(0.5f);
  EXPECT_EQ(nullptr, RefLiveSet::contains(removed));
  EXPECT_EQ(2, ends);
  parent->release();
}

TEST_F(FxEffectClockTest, RotationQuaternions) {
  FxRuntimeEffect* effect = make();
  auto near = [](const Quaternion& a, const Quaternion& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f &&
           std::fabs(a.w - b.w) < 1e-4f;
  };
  const Quaternion tilt(Vec3(1, 0, 0), 0.611f);
  EXPECT_TRUE(near(tilt, effect->getRotationQuat()));
  const struct {
    float degrees;
    float yaw;
  } cases[] = {{60, -0.8173540f}, {-120, -3.9589466f}, {180, -static_cast<float>(M_PI)}};
  for (const auto& c : cases) {
    effect->setRotation(c.degrees);
    Quaternion expected = tilt;
    expected.multiply(Quaternion(Vec3(0, 1, 0), c.yaw));
    EXPECT_TRUE(near(expected, effect->getRotationQuat())) << c.degrees;
    EXPECT_EQ(-c.degrees, effect->getRotation3D().z);
  }
  effect->setRotation3D(Vec3(10, 0, 0));
  const Quaternion tilted(Vec3(1, 0, 0), 0.611f + static_cast<float>(M_PI / 18));
  EXPECT_TRUE(near(tilted, effect->getRotationQuat()));
  effect->setRotation(60);
  Quaternion turned = tilted;
  turned.multiply(Quaternion(Vec3(0, 1, 0), -0.8173540f));
  EXPECT_TRUE(near(turned, effect->getRotationQuat()));
}

TEST_F(FxEffectClockTest, TargetIsForgottenWhenItGoes) {
  FxRuntimeEffect* effect = make();
  effect->retain();
  Node* target = Node::create();
  target->retain();
  effect->setTarget(target);
  EXPECT_EQ(target, effect->getTarget());
  PoolManager::getInstance()->getCurrentPool()->clear();
  target->release();
  EXPECT_EQ(nullptr, effect->getTarget());
  effect->release();
}

TEST_F(FxEffectClockTest, AnEffectWithoutArchetypeIsInert) {
  ::testing::internal::CaptureStdout();
  fx::FxEffect* empty = fx::FxEffect::create("EffectSystem/none.json");
  EXPECT_NE(std::string::npos, ::testing::internal::GetCapturedStdout().find("failed to parse EffectSystem/none.json"));
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ(0, empty->getMaxKeyFrame());
  EXPECT_EQ(nullptr, empty->getRootLayer());
  empty->start();
  empty->update(1);
  empty->visit(&renderer, Mat4::IDENTITY, 0);
  EXPECT_EQ(0, empty->getCurrentFrame());
  EXPECT_EQ(10, make()->getMaxKeyFrame());
}

}  // namespace
}  // namespace gx::test
