// Speed rescales an inner action's time; Follow keeps a layer centred on a node
// inside world bounds sampled from the window at init.
#include <gtest/gtest.h>

#include <string>

#include "actions/ActionProperty.h"
#include "actions/SpeedFollow.h"
#include "ActionTestSupport.h"
#include "base/Director.h"

namespace gx::test {
namespace {

// Steps Speed and Follow with chosen frame times and checks where the node ends up. Speed runs
// through the action manager, so the tests also see when a finished action is dropped; the
// clamping cases of Follow call start and step directly. The fixture's node is entered by hand,
// and tests that need another window size swap one in through useWindow, which TearDown undoes.
class SpeedFollowTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    node = Node::create();
    node->onEnter();
    manager = director()->getActionManager();
  }
  void TearDown() override {
    node->onExit();
    if (wide) {
      // The usual view goes back to the director before the test gives up its own reference to the
      // other one, and both happen before the base class tears down.
      director()->setOpenGLView(view);
      wide->release();
    }
    ActionTest::TearDown();
  }
  // Swaps in a window of another size.
  void useWindow(float w, float h) {
    // Created with one reference, which this fixture holds until TearDown.
    if (!wide) wide = new testing::TestGLView(Size(w, h));
    director()->setOpenGLView(wide);
  }

  Node* node = nullptr;
  ActionManager* manager = nullptr;
  testing::TestGLView* wide = nullptr;
};

TEST_F(SpeedFollowTest, SpeedScalesTheInnerTime) {
  node->runAction(Speed::create(MoveBy::create(1, Vec2(100, 0)), 2));
  // A first step of 0 starts the clock, so the five frames below count in full: 5 * 0.1 s at speed
  // 2 is the inner action's whole second.
  manager->update(0);
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(node->getNumberOfRunningActions(), 1) << "frame " << frame;
    manager->update(0.1f);
  }
  EXPECT_EQ(node->getNumberOfRunningActions(), 0) << "done after 0.5 s of frames";
  EXPECT_FLOAT_EQ(node->getPosition().x, 100);

  Node* other = Node::create();
  other->onEnter();
  Speed* speed = Speed::create(MoveBy::create(1, Vec2(100, 0)), 2);
  other->runAction(speed);
  manager->update(0);
  manager->update(0.25f);
  EXPECT_FLOAT_EQ(other->getPosition().x, 50);
  // A new speed applies only to time still to come. The inner action is at 0.5 s; 0.5 s at half
  // speed adds 0.25 s, hence 75, and the same again ends it at 100.
  speed->setSpeed(0.5f);
  manager->update(0.5f);
  EXPECT_FLOAT_EQ(other->getPosition().x, 75);
  manager->update(0.5f);
  EXPECT_FLOAT_EQ(other->getPosition().x, 100);
  EXPECT_EQ(other->getNumberOfRunningActions(), 0);
  other->onExit();
}

TEST_F(SpeedFollowTest, SpeedWithoutInnerActionIsDone) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Speed::create(nullptr, 1), nullptr);
  Speed* refused = Speed::create(MoveBy::create(1, Vec2(1, 0)), 1);
  // A refused start leaves the action counted as done, and a step after it must do no harm.
  refused->startWithTarget(nullptr);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Speed::initWithAction error: action is nullptr!"), std::string::npos);
  EXPECT_NE(out.find("Speed::startWithTarget error: target("), std::string::npos);
  EXPECT_TRUE(refused->isDone());
  refused->step(0.1f);

  Speed* emptied = Speed::create(MoveBy::create(1, Vec2(1, 0)), 1);
  // Taking the inner action away also makes it done, and there is nothing left to clone or
  // reverse.
  emptied->setInnerAction(nullptr);
  EXPECT_TRUE(emptied->isDone());
  emptied->step(0.1f);
  EXPECT_EQ(emptied->clone(), nullptr);
  EXPECT_EQ(emptied->reverse(), nullptr);
  node->runAction(emptied);  // the manager drops it at its first step
  manager->update(0.1f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(SpeedFollowTest, FollowWithoutBoundsHoldsTheCentrePlusOffset) {
  Node* hero = Node::create();
  hero->onEnter();
  hero->setPosition(100, 40);
  node->runAction(Follow::createWithOffset(hero, 10, 5));
  manager->update(0.1f);
  // Half of the 480 x 320 window plus the offset minus the hero: (150, 125).
  EXPECT_EQ(node->getPosition(), Vec2(240 + 10 - 100, 160 + 5 - 40));
  hero->setPosition(-30, 70);
  manager->update(0.1f);
  EXPECT_EQ(node->getPosition(), Vec2(240 + 10 + 30, 160 + 5 - 70));

  // Leaving the scene ends the follow at the next frame.
  hero->onExit();
  manager->update(0.1f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(SpeedFollowTest, FollowClampsToTheWorld) {
  useWindow(1000, 500);
  Node* hero = Node::create();
  hero->onEnter();
  // Each expected position is half the window, (500, 250), minus the hero, held between window
  // size minus world size and 0. Inside the big world that is 500 - 700 = -200 and 250 - 300 =
  // -50; in the far corner 500 - 1900 = -1400 is held at 1000 - 2000 = -1000.
  struct Case {
    const char* name;
    Rect world;
    Vec2 hero;
    Vec2 expected;
  } cases[] = {
      {"big world, origin", Rect(0, 0, 2000, 1000), Vec2(0, 0), Vec2(0, 0)},
      {"big world, far corner", Rect(0, 0, 2000, 1000), Vec2(1900, 900), Vec2(-1000, -500)},
      {"big world, inside", Rect(0, 0, 2000, 1000), Vec2(700, 300), Vec2(-200, -50)},
      // Narrower than the window: x sits at the middle of -((0 + 500) - 1000) and 0.
      {"narrow and tall, low", Rect(0, 0, 500, 2000), Vec2(0, 0), Vec2(250, 0)},
      {"narrow and tall, high", Rect(0, 0, 500, 2000), Vec2(900, 1000), Vec2(250, -750)},
      {"narrow and tall, top", Rect(0, 0, 500, 2000), Vec2(-400, 3000), Vec2(250, -1500)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero->setPosition(c.hero);
    // No case expects (7, 7), so a step that moved nothing would fail.
    node->setPosition(7, 7);
    Follow* follow = Follow::create(hero, c.world);
    ASSERT_TRUE(follow->isBoundarySet());
    follow->startWithTarget(node);
    follow->step(0.1f);
    EXPECT_EQ(node->getPosition(), c.expected);
  }

  // A world smaller than the window on both axes: the target never moves.
  node->setPosition(7, 7);
  Follow* small = Follow::create(hero, Rect(0, 0, 500, 200));
  small->startWithTarget(node);
  for (float x : {-500.0f, 0.0f, 800.0f}) {
    hero->setPosition(x, x);
    small->step(0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(7, 7));
  }
  hero->onExit();
}

TEST_F(SpeedFollowTest, FollowKeepsTheWindowSizeOfItsInit) {
  Node* hero = Node::create();
  hero->onEnter();
  // Created before the window is swapped, so it keeps half of 480 x 320 even though it starts and
  // steps under the larger one.
  Follow* follow = Follow::create(hero);
  useWindow(1000, 500);
  EXPECT_EQ(Follow::create(nullptr), nullptr);
  follow->startWithTarget(node);
  follow->step(0.1f);
  EXPECT_EQ(node->getPosition(), Vec2(240, 160));
  Follow* copy = follow->clone();
  ASSERT_NE(copy, nullptr);
  copy->startWithTarget(node);
  copy->step(0.1f);
  EXPECT_EQ(node->getPosition(), Vec2(500, 250)) << "a clone samples the window again";
  hero->onExit();
}

}  // namespace
}  // namespace gx::test
