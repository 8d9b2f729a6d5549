// Animate3D: cross-fades through the process-wide registries, settings, key-frame
// events and the bone values it queues.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "3d/Animation3D.h"
#include "3d/Bundle3DData.h"
#include "3d/Skeleton3D.h"
#include "3d/Sprite3D.h"
#include "actions/ActionManager.h"
#include "actions/Animate3D.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"

#include "Sprite3DFixture.h"

namespace gx::test {
namespace {

using model3d::Quad;

// Gives each test a one-bone model file and its "walk" clip. The middle key makes the movement
// uneven, which the expected values rely on: x is 3 at 0.25 s, 6 at 0.5 s and 8 at 0.75 s.
class Animate3DTest : public Sprite3DTest {
 protected:
  void SetUp() override {
    Sprite3DTest::SetUp();
    // Bone "bone" moves along x from 0 to 10 over 1 s; "extra" has no bone in the model.
    const std::string description =
        model3d::model({model3d::mesh("PNTS", {{0, 0, 1, 1}}, {"p1"})}, {},
                       {model3d::node("skinned", {model3d::part("p1", "m", {"bone"})}),
                        model3d::node("bone", {}, "", true)});
    const std::string animations = R"(, "animations": [{"id": "walk", "length": 1, "bones": [
        {"boneId": "bone", "keyframes": [
          {"keytime": 0, "translation": [0,0,0]},
          {"keytime": 0.5, "translation": [6,0,0]},
          {"keytime": 1, "translation": [10,0,0]}]},
        {"boneId": "extra", "keyframes": [{"keytime": 0, "translation": [1,1,1]}]}]}]})";
    // The last character, the closing brace of the model's JSON, is cut off so that the animations
    // join the same object; their text brings its own brace.
    path = writeBinary("walker.g3b", description.substr(0, description.size() - 1) + animations);
    animation = Animation3D::create(path, "walk");
    ASSERT_NE(animation, nullptr);
    manager = director->getActionManager();
  }
  void TearDown() override {
    // The transition time is shared by the process, so a test that changed it must not pass it on.
    Animate3D::setTransitionTime(0.1f);
    // The listeners hold a pointer to this fixture and have to go before it does.
    director->getEventDispatcher()->removeCustomEventListeners("GXAnimate3DDisplayedNotification");
    Sprite3DTest::TearDown();
  }

  Sprite3D* walker() {
    Sprite3D* sprite = Sprite3D::create(path);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_NE(sprite, nullptr);
    EXPECT_NE(sprite->getSkeleton(), nullptr);
    return sprite;
  }
  Bone3D* boneOf(Sprite3D* sprite) { return sprite->getSkeleton()->getBoneByName("bone"); }
  // The bone's x after blending what the actions queued.
  float boneX(Sprite3D* sprite) {
    Bone3D* bone = boneOf(sprite);
    bone->updateLocalMat();
    // Element 12 of the matrix is the translation along x.
    return bone->getLocalMat().m[12];
  }
  // Also asked about sprites that are already gone, with the pointer serving as a key only.
  static bool inNoRegistry(const Node* target) {
    return !Animate3D::getRunningAnimateOf(target) && !Animate3D::getFadeInAnimateOf(target) &&
           !Animate3D::getFadeOutAnimateOf(target);
  }
  // Collects the frames of every posted key-frame event, with a hook run on each.
  std::vector<int>& listenFrames(std::function<void(EventCustom*)> hook = nullptr) {
    director->getEventDispatcher()->addCustomEventListener(
        "GXAnimate3DDisplayedNotification", [this, hook](EventCustom* event) {
          auto* info = static_cast<Animate3D::Animate3DDisplayedEventInfo*>(event->getUserData());
          // The frame is recorded before the hook runs, so it counts even when the hook drops the
          // action or its sprite. The returned reference is to the fixture's own list, which
          // callers may clear between steps.
          frames.push_back(info->frame);
          if (hook) hook(event);
        });
    return frames;
  }

  std::string path;
  Animation3D* animation = nullptr;
  ActionManager* manager = nullptr;
  std::vector<int> frames;
};

// Runs the fade at two speeds against one table: the speed changes how fast the clip plays, but
// the weights must move with real time.
TEST_F(Animate3DTest, CrossFadeTimeline) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    Sprite3D* sprite = walker();
    Animate3D* a = Animate3D::create(animation);
    Animate3D* b = Animate3D::create(animation);
    a->setSpeed(speed);
    b->setSpeed(speed);
    // Keeps A alive after the manager lets it go, so that its weight can still be read; the
    // release below pairs with this.
    a->retain();
    manager->addAction(a, sprite, false);
    manager->update(0.02f);
    EXPECT_EQ(a, Animate3D::getRunningAnimateOf(sprite));
    manager->addAction(b, sprite, false);
    EXPECT_EQ(a, Animate3D::getFadeOutAnimateOf(sprite));
    EXPECT_EQ(b, Animate3D::getFadeInAnimateOf(sprite));
    EXPECT_EQ(nullptr, Animate3D::getRunningAnimateOf(sprite));
    EXPECT_EQ(Animate3D::Animate3DState::FadeOut, a->getState());
    EXPECT_FLOAT_EQ(0, b->getWeight());

    // Weights after each update from B's start (dt 0.02 s, transition 0.1 s).
    struct Row {
      float a, b;
    };
    // One update moves a weight by 0.02 / 0.1 = 0.2. A begins to fall on the second update and B
    // to rise on the third, so B stays one step behind and the sums are not always 1.
    const Row rows[] = {{1, 0}, {0.8f, 0}, {0.6f, 0.2f}, {0.4f, 0.4f}, {0.2f, 0.6f}};
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
      manager->update(0.02f);
      EXPECT_NEAR(rows[i].a, a->getWeight(), 1e-4f) << "update " << i + 1;
      EXPECT_NEAR(rows[i].b, b->getWeight(), 1e-4f) << "update " << i + 1;
    }
    // A reaches 0 on the sixth update or, with rounding, the seventh.
    for (int i = 0; i < 2 && a->getTarget(); ++i) manager->update(0.02f);
    EXPECT_FLOAT_EQ(0, a->getWeight());
    EXPECT_EQ(nullptr, Animate3D::getFadeOutAnimateOf(sprite));
    EXPECT_EQ(1, manager->getNumberOfRunningActionsInTarget(sprite)) << "the manager let A go";
    // B needs up to two more updates for the step it is behind and for rounding.
    for (int i = 0; i < 2 && b->getState() != Animate3D::Animate3DState::Running; ++i) manager->update(0.02f);
    EXPECT_EQ(Animate3D::Animate3DState::Running, b->getState());
    EXPECT_FLOAT_EQ(1, b->getWeight());
    EXPECT_EQ(b, Animate3D::getRunningAnimateOf(sprite));
    EXPECT_EQ(nullptr, Animate3D::getFadeInAnimateOf(sprite));
    a->release();
    // The pool clear below can free the sprite, so from there its address is only a key.
    const Node* key = sprite;
    manager->removeAllActionsFromTarget(sprite);
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_TRUE(inNoRegistry(key)) << "the released B leaves no entry";
  }
}

TEST_F(Animate3DTest, TransitionZeroRestartAndNegativeTime) {
  // The negative value must leave 0.1 s in force; the zero set next is accepted and means no fade
  // at all.
  Animate3D::setTransitionTime(-1);
  EXPECT_FLOAT_EQ(0.1f, Animate3D::getTransitionTime());
  Animate3D::setTransitionTime(0);
  Sprite3D* sprite = walker();
  Animate3D* a = Animate3D::create(animation);
  Animate3D* b = Animate3D::create(animation);
  // High quality interpolates between keys; low quality would snap to one and the blend below
  // would not be 4.5.
  a->setQuality(Animate3D::Animate3DQuality::QUALITY_HIGH);
  b->setQuality(Animate3D::Animate3DQuality::QUALITY_HIGH);
  manager->addAction(a, sprite, false);
  manager->addAction(b, sprite, false);
  // Without a fade B takes the running place at once, and A is in no registry although the manager
  // still holds it.
  EXPECT_EQ(b, Animate3D::getRunningAnimateOf(sprite));
  EXPECT_EQ(nullptr, Animate3D::getFadeOutAnimateOf(sprite));
  // Both at weight 1: A at 0.5 s (x 6) and B at 0.25 s (x 3) blend equally.
  b->update(0.25f);
  a->update(0.5f);
  EXPECT_FLOAT_EQ(1, a->getWeight());
  EXPECT_FLOAT_EQ(1, b->getWeight());
  // Equal weights give (6 + 3) / 2 = 4.5.
  EXPECT_NEAR(4.5f, boneX(sprite), 1e-4f);

  // Starting the running action again changes nothing.
  Animate3D::setTransitionTime(0.1f);
  // The transition time is above zero again, so a fade started by mistake would show in the
  // registries checked next.
  b->startWithTarget(sprite);
  EXPECT_EQ(b, Animate3D::getRunningAnimateOf(sprite));
  EXPECT_EQ(nullptr, Animate3D::getFadeInAnimateOf(sprite));
  EXPECT_EQ(nullptr, Animate3D::getFadeOutAnimateOf(sprite));
  EXPECT_EQ(Animate3D::Animate3DState::Running, b->getState());
  manager->removeAllActionsFromTarget(sprite);
  b->stop();
  EXPECT_TRUE(inNoRegistry(sprite));
}

// Checks the numbers an action derives from its clip, range, frame rate and speed, then the
// refused inputs. The three-second clip has no bones, as only its length matters.
TEST_F(Animate3DTest, Settings) {
  Animation3D* three = new Animation3D();
  Animation3DData data;
  data.totalTime = 3;
  ASSERT_TRUE(three->init(data));
  three->autorelease();

  Animate3D* whole = Animate3D::create(three);
  EXPECT_EQ(Animate3D::Animate3DQuality::QUALITY_LOW, whole->getQuality()) << "from the configuration";
  whole->setSpeed(-2);
  // The sign of the speed gives the direction and its size the duration: 3 / 2 = 1.5 s.
  EXPECT_FLOAT_EQ(1.5f, whole->getDuration());
  EXPECT_FLOAT_EQ(-2, whole->getSpeed());
  EXPECT_TRUE(whole->isPlayBack());
  whole->setWeight(-0.5f);
  // A negative weight is taken by its size.
  EXPECT_FLOAT_EQ(0.5f, whole->getWeight());

  // Starts at 1 s and asks for 5 s, but only 2 s are left. Start and length are kept as parts of
  // the clip, 1/3 and 2/3.
  Animate3D* ranged = Animate3D::create(three, 1, 5);
  EXPECT_FLOAT_EQ(1.0f / 3, ranged->getStart());
  EXPECT_FLOAT_EQ(2.0f / 3, ranged->getLast());
  EXPECT_FLOAT_EQ(2, ranged->getDuration());
  EXPECT_FLOAT_EQ(2, ranged->getOriginInterval());

  // Frames 24 to 48 at 24 a second are the stretch from 1 s to 2 s, hence start 1/3 and duration
  // 1.
  Animate3D* framed = Animate3D::createWithFrames(three, 24, 48, 24);
  EXPECT_FLOAT_EQ(24, framed->getFrameRate());
  EXPECT_FLOAT_EQ(1.0f / 3, framed->getStart());
  EXPECT_FLOAT_EQ(1, framed->getDuration());
  framed->setSpeed(3);
  framed->setWeight(0.25f);
  Animate3D* copy = framed->clone();
  // The copy keeps range, speed and weight but goes back to 30 frames a second. Its second of clip
  // at speed 3 lasts 1/3 s.
  EXPECT_FLOAT_EQ(30, copy->getFrameRate());
  EXPECT_FLOAT_EQ(3, copy->getSpeed());
  EXPECT_FLOAT_EQ(0.25f, copy->getWeight());
  EXPECT_FLOAT_EQ(1.0f / 3, copy->getStart());
  EXPECT_FLOAT_EQ(1.0f / 3, copy->getLast());
  EXPECT_FLOAT_EQ(1.0f / 3, copy->getDuration());
  EXPECT_FLOAT_EQ(-3, framed->reverse()->getSpeed());

  // Speed 0 holds the first pose: an endless duration, progress 0, no trap.
  Sprite3D* sprite = walker();
  Animate3D* still = Animate3D::create(animation);
  still->setSpeed(0);
  EXPECT_TRUE(std::isinf(still->getDuration()));
  still->startWithTarget(sprite);
  still->step(0.5f);
  still->step(0.5f);
  EXPECT_FALSE(still->isDone());
  EXPECT_FLOAT_EQ(0, boneX(sprite));
  still->stop();

  EXPECT_EQ(nullptr, Animate3D::create(nullptr));
  EXPECT_EQ(nullptr, Animate3D::create(nullptr, 0, 1));
  EXPECT_EQ(nullptr, Animate3D::createWithFrames(nullptr, 0, 1));
  // NaN is false in every comparison, so a plain test for zero or less would let it through.
  for (float rate : {0.0f, -30.0f, std::numeric_limits<float>::quiet_NaN()})
    EXPECT_EQ(nullptr, Animate3D::createWithFrames(three, 0, 1, rate)) << rate;
  // An object on the stack stays usable after its init fails, which lets the calls below run on an
  // action without an animation.
  Animate3D blank;
  EXPECT_FALSE(blank.init(nullptr));
  EXPECT_FALSE(blank.initWithFrames(nullptr, 0, 1, 30));
  EXPECT_EQ(nullptr, blank.clone());
  blank.startWithTarget(sprite);  // a "new" action without an animation runs empty
  blank.update(0.5f);
  blank.stop();
  EXPECT_TRUE(inNoRegistry(sprite));

  // Restarted on another target without a stop: the first target keeps no entry.
  Node* other = Node::create();
  Animate3D* moved = Animate3D::create(animation);
  moved->startWithTarget(sprite);
  moved->startWithTarget(other);
  EXPECT_TRUE(inNoRegistry(sprite));
  // The entry must have moved to the new target, not just left the old one.
  EXPECT_EQ(moved, Animate3D::getRunningAnimateOf(other));
  moved->stop();
}

// Frames count at 30 a second and the clip lasts 1 s, so frame 10 lies at 10/30. A step posts the
// frames from its previous time up to, but not including, its current time.
TEST_F(Animate3DTest, KeyFrameEvents) {
  Sprite3D* sprite = walker();
  std::vector<int>& seen = listenFrames();
  Animate3D* action = Animate3D::create(animation);
  action->setKeyFrameUserInfo(10, {{"name", Value("ten")}});
  action->setKeyFrameUserInfo(11, {{"name", Value("eleven")}});
  action->startWithTarget(sprite);
  action->update(0);
  action->update(9.5f / 30);
  EXPECT_TRUE(seen.empty());
  action->update(10.0f / 30);
  EXPECT_TRUE(seen.empty()) << "a frame at the current key time waits";
  action->update(11.0f / 30);
  EXPECT_EQ(std::vector<int>({10}), seen) << "a frame at the previous key time posts";
  // 0.5 is frame 15, so this step runs from 11 to 15 and posts 11 without posting 10 again.
  action->update(0.5f);
  EXPECT_EQ(std::vector<int>({10, 11}), seen);
  ASSERT_NE(nullptr, action->getKeyFrameUserInfo(10));
  action->stop();

  seen.clear();
  Animate3D* backwards = Animate3D::create(animation);
  backwards->setSpeed(-1);
  // Set out of order on purpose. One step over the whole clip must post them in playing order,
  // which is downwards at a negative speed.
  for (int frame : {20, 5, 10}) backwards->setKeyFrameUserInfo(frame, {});
  backwards->startWithTarget(sprite);
  backwards->update(0);
  backwards->update(1);
  EXPECT_EQ(std::vector<int>({20, 10, 5}), seen);
  backwards->stop();

  // Quality 0: no bone moves and nothing posts, but a fade still advances.
  seen.clear();
  // A fresh sprite has no blend states left from the steps above, so the count of 0 below speaks
  // for this action alone.
  sprite = walker();
  Animate3D* running = Animate3D::create(animation);
  Animate3D* quiet = Animate3D::create(animation);
  quiet->setQuality(Animate3D::Animate3DQuality::QUALITY_NONE);
  quiet->setKeyFrameUserInfo(3, {});
  // Started first so that the quiet action has something to fade from; it is never updated and
  // queues no bone value itself.
  running->startWithTarget(sprite);
  quiet->startWithTarget(sprite);
  for (float t : {0.0f, 0.02f, 0.04f}) quiet->update(t);
  // The third update gives 0.2, as in the third row of the cross-fade table.
  EXPECT_NEAR(0.2f, quiet->getWeight(), 1e-4f);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(0u, boneOf(sprite)->getBlendStateCount());
  quiet->stop();
  running->stop();

  // A node that is no 3D sprite runs its time and events only.
  Node* plain = Node::create();
  Animate3D* onPlain = Animate3D::create(animation);
  onPlain->setKeyFrameUserInfo(3, {});
  onPlain->startWithTarget(plain);
  onPlain->update(0);
  onPlain->update(0.5f);
  // Frame 3 lies at 0.1 s, inside the step from 0 to 0.5.
  EXPECT_EQ(std::vector<int>({3}), seen);
  onPlain->stop();
  EXPECT_TRUE(inNoRegistry(plain) && inNoRegistry(sprite));
}

// Lets a listener stop the action or remove its sprite in the middle of the step that posts the
// event. The step has to finish on objects nobody else may be holding.
TEST_F(Animate3DTest, ListenersAndDropsDuringSteps) {
  Scene* scene = runScene();
  struct Case {
    const char* name;
    bool removeSprite;
  };
  for (const Case& c : {Case{"stops the action", false}, Case{"removes the sprite", true}}) {
    SCOPED_TRACE(c.name);
    Sprite3D* sprite = walker();
    scene->addChild(sprite);
    Animate3D* action = Animate3D::create(animation);
    // Frames 0 and 1 lie at 0 s and about 0.033 s, so the one step to 0.1 s posts both, and the
    // hook has already run when the second comes.
    action->setKeyFrameUserInfo(0, {});
    action->setKeyFrameUserInfo(1, {});
    sprite->runAction(action);
    const Node* key = sprite;
    frames.clear();
    // The listener of the case before would record each frame a second time.
    director->getEventDispatcher()->removeCustomEventListeners("GXAnimate3DDisplayedNotification");
    listenFrames([&](EventCustom*) {
      if (c.removeSprite)
        sprite->removeFromParent();
      else
        sprite->stopAction(action);
    });
    // Takes away the pool's references, leaving sprite and action to the scene and the action
    // manager, so the hook's drop really lets them go.
    PoolManager::getInstance()->getCurrentPool()->clear();
    manager->update(0);
    manager->update(0.1f);
    EXPECT_EQ(std::vector<int>({0, 1}), frames) << "the later frame still posts from the kept action";
    // Steps the manager once more after the drop, when the action must be gone from it.
    manager->update(0.1f);
    if (!c.removeSprite) sprite->removeFromParent();
    EXPECT_TRUE(inNoRegistry(key));
  }

  // A sprite held only by the manager's entry is dropped during a fade.
  Sprite3D* sprite = walker();
  sprite->runAction(Animate3D::create(animation));
  // The second action starts a fade, which puts the sprite under two registries at once.
  sprite->runAction(Animate3D::create(animation));
  const Node* key = sprite;
  // The sprite has no parent, so after this the manager's entry is what keeps it.
  PoolManager::getInstance()->getCurrentPool()->clear();
  EXPECT_NE(nullptr, Animate3D::getFadeInAnimateOf(key));
  manager->update(0.02f);
  EXPECT_TRUE(inNoRegistry(key));
}

// Compares the bone's x with values worked out from the keys 0, 6 and 10, first for one action at
// each quality and then for two blended actions.
TEST_F(Animate3DTest, BoneValues) {
  struct Case {
    const char* name;
    Animate3D::Animate3DQuality quality;
    float t;
    float x;
  };
  const Case cases[] = {
      {"high interpolates", Animate3D::Animate3DQuality::QUALITY_HIGH, 0.25f, 3},
      {"low snaps to the nearer key", Animate3D::Animate3DQuality::QUALITY_LOW, 0.3f, 6},
      {"low keeps the earlier key", Animate3D::Animate3DQuality::QUALITY_LOW, 0.2f, 0},
  };
  // At 0.25 s the bone is halfway from 0 to 6, which is 3. Low quality takes the nearer of the
  // keys at 0 s and 0.5 s, so 0.3 s gives 6 and 0.2 s gives 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite3D* sprite = walker();
    Animate3D* action = Animate3D::create(animation);
    action->setQuality(c.quality);
    action->startWithTarget(sprite);
    action->update(c.t);
    EXPECT_NEAR(c.x, boneX(sprite), 1e-4f);
    action->stop();
  }

  // Two actions at equal weights blend half and half; 0.75 is 8, 0.25 is 3.
  Animate3D::setTransitionTime(0);
  Sprite3D* sprite = walker();
  Animate3D* a = Animate3D::create(animation);
  // Plays the second half of the clip, so its update(0.5f) stands at 0.75 s, halfway from 6 to 10.
  Animate3D* b = Animate3D::create(animation, 0.5f, 0.5f);
  for (Animate3D* action : {a, b}) {
    action->setQuality(Animate3D::Animate3DQuality::QUALITY_HIGH);
    action->setWeight(0.5f);
  }
  a->startWithTarget(sprite);
  b->startWithTarget(sprite);
  // Set again after both starts, so the weights are surely 0.5 when the updates queue their
  // values.
  a->setWeight(0.5f);
  b->setWeight(0.5f);
  a->update(0.25f);
  b->update(0.5f);
  // The expected x is 1.5 + 4 = 5.5.
  EXPECT_NEAR(0.5f * 3 + 0.5f * 8, boneX(sprite), 1e-4f);
  a->stop();
  b->stop();
}

}  // namespace
}  // namespace gx::test
