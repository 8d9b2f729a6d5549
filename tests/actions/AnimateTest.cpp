// Frame animations on sprites: split times, loops, announcements of frames with
// user information, restoring the original frame, reversing, bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actions/ActionComposite.h"
#include "actions/Animate.h"
#include "ActionTestSupport.h"
#include "base/Director.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"

namespace gx::test {
namespace {

// Drives frame animations on one sprite and reads back which frame it shows. The frame index is
// hidden in the texture rectangle: animation() puts frame i at x = 10 * i, and shown() divides by
// 10 to get i back. Some tests start the action themselves and feed it progress from 0 to 1,
// others hand it to the action manager and advance time in seconds. Announcements arrive through a
// custom event listener that appends to a shared list, and TearDown() must remove that listener
// because it captures the fixture.
class AnimateTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
  }
  // Frame i shows the texture rectangle at x = 10 * i; infos[i] is its user information.
  Animation* animation(const std::vector<float>& units, float delayPerUnit, unsigned int loops,
                       const std::vector<ValueMap>& infos = {}) {
    Animation::Frames frames;
    for (size_t i = 0; i < units.size(); ++i) {
      SpriteFrame* frame = SpriteFrame::createWithTexture(nullptr, Rect(10.0f * i, 0, 10, 10));
      // Frames beyond the end of infos get an empty map, so a test names only the maps it cares
      // about; a frame with an empty map is not announced.
      frames.push_back(AnimationFrame::create(frame, units[i], i < infos.size() ? infos[i] : ValueMap()));
    }
    return Animation::create(frames, delayPerUnit, loops);
  }
  // The index of the frame the sprite shows, read from its rectangle.
  int shown() const { return static_cast<int>(sprite->getSpriteFrame()->getRect().origin.x / 10); }

  // shownFrame is sampled inside the callback, which proves what the sprite showed at that moment
  // rather than after the update. userInfo is kept as a bare pointer so that a test can compare
  // addresses; it is valid only while the frame that owns the map lives.
  struct Announcement {
    int shownFrame;
    Node* target;
    const ValueMap* userInfo;
  };
  // Keeps the listener in the member that TearDown() reads. Call it at most once per test, because
  // a second call would overwrite the pointer needed to remove the first listener.
  void listen() {
    listener = director()->getEventDispatcher()->addCustomEventListener(
        "GXAnimationFrameDisplayedNotification", [this](EventCustom* event) {
          // The event carries an untyped pointer, so this cast has to name the type that the
          // animation sends under this notification.
          auto* data = static_cast<AnimationFrameDisplayedEventData*>(event->getUserData());
          announced.push_back({shown(), data->target, data->userInfo});
        });
  }
  void TearDown() override {
    // Tests that register no listener leave the pointer null. Removal comes before the base
    // teardown, while the members the callback writes to still exist.
    if (listener) director()->getEventDispatcher()->removeEventListener(listener);
    ActionTest::TearDown();
  }

  Sprite* sprite = nullptr;
  EventListenerCustom* listener = nullptr;
  std::vector<Announcement> announced;
};

TEST_F(AnimateTest, SplitTimesFollowTheDelayUnits) {
  // Four units of 0.5 s make 2 s. The last frame has no time of its own, which puts its split
  // exactly at progress 1.
  const std::vector<float> units = {1, 1, 2, 0};
  Animation* frames = animation(units, 0.5f, 1);
  Animate* animate = Animate::create(frames);
  ASSERT_NE(animate, nullptr);
  EXPECT_FLOAT_EQ(animate->getDuration(), 2);

  // The split times as the action defines them, in single precision.
  const float single = frames->getDuration();
  // The sum is repeated in the same single-precision steps because the loop below probes the
  // neighbouring float of each split, where a difference of one rounding would fail. Here unit is
  // 2 / 4 = 0.5.
  const float unit = single / frames->getTotalDelayUnits();
  std::vector<float> splits;
  float accumulated = 0;
  for (float u : units) {
    // The split is taken before u is added, so it marks where a frame begins: frame 2 starts after
    // 2 units, 0.5 * 2 / 2 = 0.5.
    splits.push_back((unit * accumulated) / single);
    accumulated += u;
  }
  EXPECT_EQ(splits, (std::vector<float>{0, 0.25f, 0.5f, 1}));

  animate->startWithTarget(sprite);
  for (int i = 0; i < 4; ++i) {
    // Frame 0 has no predecessor, and a frame that shares its split with the one before has no
    // moment just before it that could be tested.
    if (i > 0 && splits[i] > splits[i - 1]) {
      // nextafter towards 0 gives the largest float below the split, the last progress at which
      // the previous frame must still show.
      animate->update(std::nextafter(splits[i], 0.0f));
      EXPECT_EQ(shown(), i - 1) << "just before the split of frame " << i;
    }
    // The boundary belongs to the new frame: at exactly 0.25 the sprite already shows frame 1.
    animate->update(splits[i]);
    EXPECT_EQ(shown(), i);
    EXPECT_EQ(animate->getCurrentFrameIndex(), i);
  }
}

TEST_F(AnimateTest, TwoLoopsReplayTheFrames) {
  Animate* animate = Animate::create(animation({1, 1, 1}, 0.2f, 2));
  ASSERT_FLOAT_EQ(animate->getDuration(), 1.2f);
  sprite->onEnter();
  sprite->runAction(animate);
  ActionManager* manager = director()->getActionManager();
  // The zero step sets the clock going, and the 0.1 s that follows lands in the middle of the
  // first slot.
  manager->update(0);
  // Half-way through each 0.2 s slot: the frame of that slot.
  const int expected[] = {0, 1, 2, 0, 1, 2};
  manager->update(0.1f);
  for (int slot = 0; slot < 6; ++slot) {
    EXPECT_EQ(shown(), expected[slot]) << "at " << 0.1 + 0.2 * slot << " s";
    // The samples fall at 0.1, 0.3 and so on to 1.1 s; the advance after the last one reaches 1.3
    // s, past the 1.2 s duration, so the action ends inside the loop.
    manager->update(0.2f);
  }
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
  // Without a request to restore the original frame, the last frame stays on the sprite.
  EXPECT_EQ(shown(), 2);
  sprite->onExit();
}

TEST_F(AnimateTest, LongStepShowsAndAnnouncesEveryPassedFrame) {
  ValueMap one{{"sound", Value("a")}};
  ValueMap two{{"sound", Value("b")}};
  Animate* animate = Animate::create(animation({1, 1, 1}, 1, 1, {ValueMap(), one, two}));
  listen();
  animate->startWithTarget(sprite);
  animate->update(0);
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(announced.empty()) << "a frame with an empty map is not announced";

  // The splits lie at 1/3 and 2/3, so this one jump from 0 to 0.9 crosses both. Frame 1 must be
  // shown and announced on the way, not skipped.
  animate->update(0.9f);
  ASSERT_EQ(announced.size(), 2u);
  const Animation::Frames& frames = animate->getAnimation()->getFrames();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(announced[i].shownFrame, i + 1) << "announced while it is shown, in order";
    EXPECT_EQ(announced[i].target, sprite);
    // Addresses are compared, not contents: the event has to point at the map inside the action's
    // own frame.
    EXPECT_EQ(announced[i].userInfo, &frames[i + 1]->getUserInfo());
  }
  EXPECT_EQ(shown(), 2);
}

TEST_F(AnimateTest, ListenersMayRemoveAndAddActionsWhileItIsStepped) {
  ValueMap info{{"n", Value(1)}};
  sprite->onEnter();
  sprite->runAction(Animate::create(animation({1, 1, 1}, 0.1f, 1, {ValueMap(), info, info})));
  listener = director()->getEventDispatcher()->addCustomEventListener(
      "GXAnimationFrameDisplayedNotification", [this](EventCustom*) {
        announced.push_back({shown(), sprite, nullptr});
        // This runs once for each of the two announcements. The second run also removes the delay
        // that the first one added, which is why a single action is left at the end.
        sprite->stopAllActions();
        sprite->runAction(DelayTime::create(1));
      });
  ActionManager* manager = director()->getActionManager();
  manager->update(0);
  // Passes frames 1 and 2; removal does not stop an action, so this update
  // finishes its frames and the manager lets the action go afterwards.
  manager->update(0.25f);
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(shown(), 2);
  // A further update shows that the removed animation is no longer stepped: the count stays at 2.
  manager->update(0.1f);
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 1) << "only the listener's own action";
  sprite->onExit();
}

TEST_F(AnimateTest, RestoresTheOriginalFrameOnEndAndOnStop) {
  SpriteFrame* original = SpriteFrame::createWithTexture(nullptr, Rect(90, 0, 10, 10));
  sprite->setSpriteFrame(original);
  const BlendFunc blend = BlendFunc::ADDITIVE;
  // The blend function is set to a known value so that the end of the test can tell whether
  // putting the frame back disturbed it.
  sprite->setBlendFunc(blend);
  Animation* frames = animation({1, 1}, 0.1f, 1);
  frames->setRestoreOriginalFrame(true);

  Animate* whole = Animate::create(frames);
  whole->startWithTarget(sprite);
  whole->update(0.6f);
  EXPECT_EQ(shown(), 1);
  whole->update(1);
  whole->stop();
  EXPECT_EQ(sprite->getSpriteFrame(), original);

  // The first action has already put the original back, so this start finds it on the sprite again
  // and has the same frame to restore.
  Animate* halfway = Animate::create(frames);
  halfway->startWithTarget(sprite);
  halfway->update(0.2f);
  EXPECT_EQ(shown(), 0);
  // Stopped at 0.2, well before the end, the action must restore just as a finished one does.
  halfway->stop();
  EXPECT_EQ(sprite->getSpriteFrame(), original);
  EXPECT_EQ(sprite->getBlendFunc().src, blend.src);
  EXPECT_EQ(sprite->getBlendFunc().dst, blend.dst);
}

TEST_F(AnimateTest, ReversePlaysTheFramesBackwards) {
  Animate* animate = Animate::create(animation({1, 1, 1}, 0.5f, 1));
  Animate* back = animate->reverse();
  ASSERT_NE(back, nullptr);
  EXPECT_FLOAT_EQ(back->getDuration(), 1.5f);
  back->startWithTarget(sprite);
  std::vector<int> seen;
  // One sample inside each third of the run; the reversed order shows frame 2 first.
  for (float t : {0.1f, 0.5f, 0.9f}) {
    back->update(t);
    seen.push_back(shown());
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
  EXPECT_NE(animate->clone(), nullptr);
}

TEST_F(AnimateTest, BadInputIsRefusedWithoutHarm) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Animate::create(nullptr), nullptr);
  // Reading the text also ends the capture. Googletest allows one stdout capture at a time, so
  // this must come before the next one begins.
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Animate::initWithAnimation: argument Animation must be non-nullptr"), std::string::npos);

  // A plain node: refused at start, then the action runs out its time idle.
  Node* plain = Node::create();
  plain->onEnter();
  ::testing::internal::CaptureStdout();
  plain->runAction(Animate::create(animation({1, 1}, 0.1f, 1)));
  ActionManager* manager = director()->getActionManager();
  // Four steps of 0.1 s cover the 0.2 s duration with time to spare for the step that starts the
  // clock.
  for (int i = 0; i < 4; ++i) manager->update(0.1f);
  out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Animate::startWithTarget"), std::string::npos);
  EXPECT_EQ(plain->getNumberOfRunningActions(), 0);
  plain->onExit();
}

TEST_F(AnimateTest, ZeroDelayUnitsShowEveryFrameInTurnAtOnce) {
  ValueMap info{{"n", Value(1)}};
  // With no units in total, the split formula of the first test would divide 0 by 0. All three
  // frames must still appear, in order.
  Animate* animate = Animate::create(animation({0, 0, 0}, 0.1f, 1, {info, info, info}));
  ASSERT_NE(animate, nullptr);
  listen();
  animate->startWithTarget(sprite);
  animate->step(0);  // duration 0: the first step is the whole run
  ASSERT_EQ(announced.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(announced[i].shownFrame, i);
  EXPECT_EQ(shown(), 2);
  EXPECT_TRUE(animate->isDone());
}

TEST_F(AnimateTest, ALaterAnimationWithMoreFramesShowsOnlyTimedOnes) {
  Animate* animate = Animate::create(animation({1, 1}, 0.1f, 1));
  // The action was created with two frames and so has split times for two. Progress 1 must stop at
  // index 1 although the new animation holds four frames, as frames 2 and 3 have no split time to
  // read.
  animate->setAnimation(animation({1, 1, 1, 1}, 0.1f, 1));
  animate->startWithTarget(sprite);
  animate->update(1);
  EXPECT_EQ(animate->getCurrentFrameIndex(), 1);
  EXPECT_EQ(shown(), 1);
}

}  // namespace
}  // namespace gx::test
