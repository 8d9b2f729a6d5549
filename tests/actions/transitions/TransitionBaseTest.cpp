// The transition base through the director's frames: life-cycle order, the
// hand-over, scene order, input while running and refused initialisations.
#include <gtest/gtest.h>

#include "TransitionTestSupport.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerTouch.h"
#include "base/EventTouch.h"
#include "base/ScriptEngineManager.h"
#include "base/Touch.h"
#include "support/RecordingScriptEngine.h"

namespace gx::test {
namespace {

// Drives transitions from a running scene A to a scene B frame by frame and reads the life-cycle
// calls both scenes wrote to a journal. The usual order is runOut to get A running, enter to make
// the transition the running scene, finish to reset both scenes, then a few frames in which the
// hand-over takes place. Checks between finish and those frames see the transition still running.
// Small subclasses supply a transition without scenes, a reversed drawing order and a count of
// script notifications.
class BareTransition : public TransitionScene {
 public:
  BareTransition() = default;  // what a script's "new" makes: no scenes
};

// Reverses the drawing order through the flag alone. It has to be made with new and
// initWithDuration, because the inherited create would return a plain TransitionScene.
class OutOnTopTransition : public TransitionScene {
 public:
  void chooseSceneOrder() override { isInSceneOnTop_ = false; }
};

class CountingScriptEngine : public RecordingScriptEngine {
 public:
  // Counts instead of setting a flag, so that a second notification would show.
  void onTransitionFinished() override { ++finished; }
  int finished = 0;
};

using TransitionBaseTest = TransitionTest;

TEST_F(TransitionBaseTest, ReplacingHandsOverOnceAndCleansTheOutgoingScene) {
  runOut();
  Scene* in = scene("B");
  TransitionScene* transition = TransitionScene::create(1.0f, in);
  ASSERT_NE(transition, nullptr);
  // The director lets go of the transition after the hand-over; this reference keeps the pointer
  // valid until the release at the end.
  transition->retain();
  enter(transition);
  EXPECT_EQ(director_->getRunningScene(), transition);
  // In mid-transition both scenes are live: A has been told its exit began but has not exited, and
  // B has entered but not finished entering.
  EXPECT_EQ(count("A.onExitTransitionDidStart"), 1);
  EXPECT_EQ(count("A.onExit"), 0);
  EXPECT_EQ(count("B.onEnter"), 1);
  EXPECT_EQ(count("B.onEnterTransitionDidFinish"), 0);

  // Whatever the animation left, finish puts both scenes back.
  in->setPosition(30, 40);
  in->setScale(2);
  in->setRotation(45);
  in->setVisible(false);
  // The additional transform is separate from position, scale and rotation, so resetting those
  // would leave it in place. Element 4 of the column-major matrix shears x by y.
  Mat4 skew;
  skew.m[4] = 0.5f;
  in->setAdditionalTransform(&skew);
  outScene_->setPosition(5, 5);
  transition->finish();
  EXPECT_TRUE(in->isVisible());
  EXPECT_EQ(in->getPosition(), Vec2(0, 0));
  EXPECT_EQ(in->getScale(), 1.0f);
  EXPECT_EQ(in->getRotation(), 0.0f);
  EXPECT_EQ(in->getNodeToParentTransform().m[4], 0.0f);  // no skew left
  // A stays hidden from finish until the hand-over, then is made visible again so that it can be
  // shown later.
  EXPECT_FALSE(outScene_->isVisible());
  EXPECT_EQ(outScene_->getPosition(), Vec2(0, 0));
  EXPECT_EQ(director_->getRunningScene(), transition);  // handed over at the next update

  // handOverScene runs in a scheduler update, the director switches at the next frame.
  for (int i = 0; i < 3 && director_->getRunningScene() != in; ++i) frame();
  EXPECT_EQ(director_->getRunningScene(), in);
  EXPECT_TRUE(outScene_->isVisible());
  // B entered when the transition did, so the director's switch to it must not enter it a second
  // time.
  EXPECT_EQ(count("B.onEnter"), 1);
  EXPECT_EQ(count("B.onEnterTransitionDidFinish"), 1);
  EXPECT_EQ(count("A.onExit"), 1);
  EXPECT_EQ(count("A.cleanup"), 1);
  // Further frames would bring out a hand-over that runs more than once.
  frames(2);
  EXPECT_EQ(director_->getRunningScene(), in);
  transition->release();
}

TEST_F(TransitionBaseTest, APushedTransitionLeavesTheOutgoingSceneUncleaned) {
  runOut();
  Scene* in = scene("B");
  TransitionScene* transition = TransitionScene::create(1.0f, in);
  // The second argument pushes the transition instead of replacing A, so A stays on the stack
  // beneath it.
  enter(transition, true);
  transition->finish();
  frames(2);
  EXPECT_EQ(director_->getRunningScene(), in);
  EXPECT_EQ(count("A.onExit"), 1);
  // A will be shown again, so it exits without cleanup; popScene below then returns to it.
  EXPECT_EQ(count("A.cleanup"), 0);
  director_->popScene();
  frame();
  EXPECT_EQ(director_->getRunningScene(), outScene_);
}

TEST_F(TransitionBaseTest, WithoutARunningSceneTheOutgoingSceneIsAFreshEnteredOne) {
  Scene* in = scene("B");
  // Created while nothing is running, so there is no scene to take as the outgoing one.
  TransitionScene* transition = TransitionScene::create(1.0f, in);
  ASSERT_NE(transition, nullptr);
  director_->runWithScene(transition);
  frame();
  transition->finish();
  frames(2);
  EXPECT_EQ(director_->getRunningScene(), in);
  EXPECT_EQ(count("B.onEnter"), 1);
  EXPECT_EQ(count("B.onEnterTransitionDidFinish"), 1);
}

TEST_F(TransitionBaseTest, SceneOrderDecidesWhichSceneIsDrawnOnTop) {
  director_->runWithScene(scene("A"));
  frame();
  for (bool inOnTop : {true, false}) {
    SCOPED_TRACE(inOnTop);
    TransitionScene* transition = nullptr;
    if (inOnTop) {
      // Made while A is running, which is how A becomes the outgoing scene.
      transition = TransitionScene::create(1.0f, scene("B"));
    } else {
      transition = new OutOnTopTransition();
      transition->autorelease();
      ASSERT_TRUE(transition->initWithDuration(1.0f, scene("B")));
    }
    // Drops what earlier frames and the set-up wrote, leaving only the visits of the direct draw
    // below.
    journal_.lines.clear();
    transition->draw(director_->getRenderer(), Mat4::IDENTITY, 0);
    // Whatever is visited later is painted over the earlier, so the last entry is the scene on
    // top.
    const std::vector<std::string> order =
        inOnTop ? std::vector<std::string>{"A.visit", "B.visit"} : std::vector<std::string>{"B.visit", "A.visit"};
    EXPECT_EQ(journal_.lines, order);
  }
}

TEST_F(TransitionBaseTest, OnlyInputIsDroppedWhileATransitionRuns) {
  EventDispatcher* dispatcher = director_->getEventDispatcher();
  int touches = 0, keys = 0, missing = 0, purges = 0, afterDraws = 0;
  auto* touchListener = EventListenerTouchAllAtOnce::create();
  touchListener->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) { ++touches; };
  // Fixed-priority listeners belong to no node, so the change of scenes neither pauses nor removes
  // them.
  dispatcher->addEventListenerWithFixedPriority(touchListener, 1);
  auto* keyListener = EventListenerKeyboard::create();
  keyListener->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { ++keys; };
  dispatcher->addEventListenerWithFixedPriority(keyListener, 1);
  dispatcher->addCustomEventListener("missing_resource_get", [&](EventCustom*) { ++missing; });
  dispatcher->addCustomEventListener("__gx_PURGE_FONTATLAS", [&](EventCustom*) { ++purges; });
  dispatcher->addCustomEventListener(Director::EVENT_AFTER_DRAW, [&](EventCustom*) { ++afterDraws; });

  // Lives outside the lambda because each touch event holds a pointer to it and sendInput runs
  // twice.
  Touch touch;
  touch.setTouchInfo(1, 10, 10);
  const auto sendInput = [&] {
    EventTouch touchEvent;
    touchEvent.setTouches({&touch});
    dispatcher->dispatchEvent(&touchEvent);
    EventKeyboard key(EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher->dispatchEvent(&key);
    dispatcher->dispatchCustomEvent("missing_resource_get");
    dispatcher->dispatchCustomEvent("__gx_PURGE_FONTATLAS");
  };

  runOut();
  TransitionScene* transition = TransitionScene::create(1.0f, scene("B"));
  enter(transition);
  // Forgets the draws made while entering, so that the single frame below must count exactly one.
  afterDraws = 0;
  sendInput();
  frame();
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(keys, 0);
  // Custom events still arrive: blocking them would lose resource and font notices for as long as
  // a transition runs.
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(purges, 1);
  EXPECT_EQ(afterDraws, 1);
  // Input has its own switch; turning the whole dispatcher off would also stop the after-draw
  // event.
  EXPECT_FALSE(dispatcher->isInputEnabled());
  EXPECT_TRUE(dispatcher->isEnabled());

  transition->finish();
  frames(2);
  EXPECT_TRUE(dispatcher->isInputEnabled());
  sendInput();
  // Exactly one, from the second round: input dropped during the transition is not delivered late.
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(missing, 2);
}

TEST_F(TransitionBaseTest, TheScriptEngineHearsOfTheTransitionOnceAtItsExit) {
  auto* engine = new CountingScriptEngine();
  ScriptEngineManager::getInstance()->setScriptEngine(engine);
  runOut();
  TransitionScene* transition = TransitionScene::create(1.0f, scene("B"));
  enter(transition);
  EXPECT_EQ(engine->finished, 0);
  transition->finish();
  // More frames than the hand-over needs, so that a repeated notification would be counted.
  frames(4);
  EXPECT_EQ(engine->finished, 1);
  // The manager is a singleton, so the engine would otherwise stay in place for the tests that
  // follow.
  ScriptEngineManager::getInstance()->removeScriptEngine();
}

TEST_F(TransitionBaseTest, NullAndRunningIncomingScenesAreRefused) {
  EXPECT_EQ(TransitionScene::create(1.0f, nullptr), nullptr);
  EXPECT_EQ(TransitionSceneOriented::create(1.0f, nullptr, 1), nullptr);
  director_->runWithScene(scene("A"));
  frame();
  // The running scene would be both outgoing and incoming, so creation gives null and leaves it
  // undisturbed, as the exit count shows.
  EXPECT_EQ(TransitionScene::create(1.0f, director_->getRunningScene()), nullptr);
  EXPECT_EQ(count("A.onExit"), 0);
}

// A transition never initialised behaves as an empty scene (ASan watches).
TEST_F(TransitionBaseTest, ATransitionWithoutScenesRunsAsAnEmptyScene) {
  director_->runWithScene(scene("A"));
  frame();
  auto* bare = new BareTransition();
  bare->autorelease();
  director_->replaceScene(bare);
  frames(2);
  bare->draw(director_->getRenderer(), Mat4::IDENTITY, 0);
  // Called directly because both methods work on the two scenes, which are null here.
  bare->finish();
  bare->hideOutShowIn();
  // A transition that has nothing to hand over must not leave input switched off.
  EXPECT_TRUE(director_->getEventDispatcher()->isInputEnabled());
  // Replacing the bare transition takes it through its exit as well.
  director_->replaceScene(scene("C"));
  frames(2);
}

}  // namespace
}  // namespace gx::test
