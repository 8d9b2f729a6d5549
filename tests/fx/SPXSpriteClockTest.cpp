// The sprite node's frame clock on a fake main-loop time source: delays, speed,
// the minimum interval, a wrapping clock and the order of frame handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpxWriter.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "fx/SPXData.h"
#include "fx/SPXManager.h"
#include "fx/SPXSprite.h"

namespace gx {
namespace {

// Steps a sprite through its frames on a clock the tests set by hand. pass() stores the time, runs
// the main loop, which samples it through the time source, and then updates the sprite, so frame
// changes depend on now_ and not on dt. The "walk" action has three frames of 100 ms and "run" has
// one of 50 ms, which lets a test work out the exact pass on which a frame changes. The data
// belongs to the fixture and outlives the sprite bound to it.
class SPXSpriteClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director_ = Director::getInstance();
    Director::setMainLoopTimeSource([this] { return now_; });
    std::string bytes, error;
    ASSERT_TRUE(spxwriter::writeSpxFile(
        R"({"version": 12, "frames": [{}, {}, {}],
            "actions": [{"name": "walk", "refs": [[0, 100], [1, 100], [2, 100]]},
                        {"name": "run", "refs": [[0, 50]]}]})",
        bytes, error))
        << error;
    ASSERT_EQ(data_.loadFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<int64_t>(bytes.size()), "walk.spx"),
              0);
    sprite_ = SPX_Sprite::create();
    // The main loop empties the autorelease pool on each pass, so without this reference the
    // sprite would be gone after the first one.
    sprite_->retain();
    sprite_->initWithSpxData(&data_);
    sprite_->setAction("walk", 0);
  }
  void TearDown() override {
    sprite_->release();
    // The time source captures this fixture, so it is cleared before the fixture is destroyed.
    Director::setMainLoopTimeSource(nullptr);
    for (auto& entry : SPX_Manager::cache()) delete entry.second;
    SPX_Manager::cache().clear();
    PoolManager::getInstance()->getCurrentPool()->clear();
    director_->release();
  }
  // One main-loop pass at `ms`, then the sprite's update.
  void pass(uint32_t ms, float dt = 0.1f, SPX_Sprite* sprite = nullptr) {
    // The time has to be set before mainLoop runs, since that is when the clock is read for the
    // update that follows.
    now_ = ms;
    director_->mainLoop(dt);
    (sprite ? sprite : sprite_)->update(dt);
  }

  Director* director_ = nullptr;
  uint32_t now_ = 0;
  SPX_Data data_;
  SPX_Sprite* sprite_ = nullptr;
};

// Frame 0 starts at 1000 and is due at 1000 + 100, so 1099 keeps it and 1100 moves on. Leaving
// frame 2 at 1300 wraps the index to 0 and sets the action-end flag.
TEST_F(SPXSpriteClockTest, DelaysAdvanceOnTheMainLoopClockAtTheSpeedGiven) {
  pass(1000);  // the first pass starts the frame's time
  EXPECT_EQ(sprite_->getFrameIndex(), 0);
  pass(1099);
  EXPECT_EQ(sprite_->getFrameIndex(), 0);
  pass(1100);
  EXPECT_EQ(sprite_->getFrameIndex(), 1);
  pass(1200);
  EXPECT_EQ(sprite_->getFrameIndex(), 2);
  EXPECT_FALSE(sprite_->isActionEnd());
  pass(1300);
  EXPECT_EQ(sprite_->getFrameIndex(), 0);
  EXPECT_TRUE(sprite_->isActionEnd());

  // A negative speed is clamped to 0, which freezes the elapsed time: the 36 passes from 1400 to
  // 4900 move nothing.
  sprite_->setSpeed(-2);
  EXPECT_EQ(sprite_->getSpeed(), 0);
  for (uint32_t t = 1400; t < 5000; t += 100) pass(t);
  EXPECT_EQ(sprite_->getFrameIndex(), 0);  // speed 0 never reaches a non-zero delay
  // The offset makes the delay 100 - 100 = 0, which even an elapsed time frozen at 0 satisfies.
  sprite_->setFrameDelayOffset(-100);
  pass(5000);
  EXPECT_EQ(sprite_->getFrameIndex(), 1);  // delay plus offset is 0
}

TEST_F(SPXSpriteClockTest, TheMinimumIntervalAndAWrappingClock) {
  sprite_->setMinInterval(50);
  pass(0xffffff00u);
  pass(0xffffff00u + 100);
  EXPECT_EQ(sprite_->getFrameIndex(), 1);
  pass(0xffffff00u + 230);  // frame start now + 100 would be due...
  EXPECT_EQ(sprite_->getFrameIndex(), 2);
  pass(0xffffff00u + 250);  // ...but the clock is not examined within 50 ms of the last look
  EXPECT_EQ(sprite_->getFrameIndex(), 2);
  // The new time is 16 + 300 = 316, and unsigned subtraction from the look at 0xffffffe6 gives 26
  // + 316 = 342 ms. That would cover three delays, yet the pass advances a single frame, from 2
  // round to 0; three steps would have ended on 2 again.
  pass(0x10u + 300);  // past the wrap: 0x210 ms after the last look
  EXPECT_EQ(sprite_->getFrameIndex(), 0);
  EXPECT_TRUE(sprite_->isActionEnd());
}

// A frame's handler runs when that frame is left, not when it is entered, so nothing is recorded
// at 1200 although frame 2 is already showing. At 1300 the handler for frame 2 still sees index 2.
// The -1 handlers follow once the index has wrapped to 0, the named action's before the one for
// any action, and still receive 2 as the frame that ended.
TEST_F(SPXSpriteClockTest, FrameHandlersRunInOrderAtTheEndOfAnAction) {
  std::vector<std::string> calls;
  // Each entry reads tag:action:frame argument:index at the time of the call, so the last two
  // numbers differ when the index has already moved.
  auto record = [&calls](const char* tag) {
    return [&calls, tag](SPX_Sprite* s, const std::string& name, int frame) {
      calls.push_back(std::string(tag) + ":" + name + ":" + std::to_string(frame) + ":" +
                      std::to_string(s->getFrameIndex()));
    };
  };
  sprite_->addFrameEventHandler("walk", 2, record("w2"));
  sprite_->addFrameEventHandler("walk", -1, record("wEnd"));
  sprite_->addFrameEventHandler("", -1, record("anyEnd"));
  sprite_->addFrameEventHandler("run", -1, record("runEnd"));
  EXPECT_EQ(SPX_Sprite::frameHandlerKey("walk", -1), "walk__-1");
  pass(1000);
  pass(1100);
  pass(1200);
  EXPECT_TRUE(calls.empty());
  pass(1300);
  EXPECT_EQ(calls, (std::vector<std::string>{"w2:walk:2:2", "wEnd:walk:2:0", "anyEnd:walk:2:0"}));
  EXPECT_EQ(sprite_->getFrameIndex(), 0);
  EXPECT_TRUE(sprite_->isActionEnd());

  // Removal matches action and frame together, so the any-action end handler stays registered and
  // runs at 1600.
  sprite_->removeFrameEventHandler("walk", -1);
  calls.clear();
  for (uint32_t t = 1400; t <= 1600; t += 100) pass(t);
  EXPECT_EQ(calls, (std::vector<std::string>{"w2:walk:2:2", "anyEnd:walk:2:0"}));
}

// Frame 1 appears at 1100 and its handler runs at 1200, in the middle of an advance. That advance
// still adds its one step after the handler returns, so a jump to 0 comes to rest on 1.
TEST_F(SPXSpriteClockTest, GotoAndStopInsideAHandlerLeavesTheNextFrameAndStops) {
  sprite_->addFrameEventHandler("walk", 1, [](SPX_Sprite* s, const std::string&, int) { s->gotoAndStop(0); });
  pass(1000);
  pass(1100);
  pass(1200);
  EXPECT_EQ(sprite_->getFrameIndex(), 1);  // 0 plus one
  EXPECT_TRUE(sprite_->isStopped());
}

// The handler runs on the passes that advance, at 1100 and 1200, and is given the dt total of
// advances before the current one. The first call gets 0, the second gets the 0.5 of the pass at
// 1100; the 0.25 of the starting pass is not counted either.
TEST_F(SPXSpriteClockTest, TheEachFrameHandlerReceivesTheTimeOfEarlierAdvances) {
  std::vector<float> received;
  sprite_->addEachFrameEventHandler([&received](SPX_Sprite*, float t) { received.push_back(t); });
  pass(1000, 0.25f);
  pass(1100, 0.5f);
  pass(1150, 1.0f);  // no advance: not counted
  pass(1200, 2.0f);
  EXPECT_EQ(received, (std::vector<float>{0.0f, 0.5f}));
}

TEST_F(SPXSpriteClockTest, SelectingActionsAndTheirAnswers) {
  pass(1000);
  pass(1100);
  EXPECT_EQ(sprite_->setAction("walk", 2), 0);  // already current: the frame stays
  EXPECT_EQ(sprite_->getFrameIndex(), 1);
  // setAction returns the action's index, or -1 for an unknown name, in which case the current
  // action stays. Passing -1 to getActionName asks for the current one.
  EXPECT_EQ(sprite_->setAction("fly", 0), -1);
  EXPECT_EQ(sprite_->getActionName(-1), "walk");
  // Walk's valid indices are 0 to 2, so both calls are ignored and frame 1 stays.
  sprite_->setFrameIndex(-1);
  sprite_->setFrameIndex(3);
  EXPECT_EQ(sprite_->getFrameIndex(), 1);
  // Start frame 5 is outside the single frame of run, so the action starts at 0 instead.
  EXPECT_EQ(sprite_->setAction("run", 5), 1);
  EXPECT_EQ(sprite_->getFrameIndex(), 0);
  EXPECT_EQ(sprite_->getFrameDelay(), 50u);
  EXPECT_EQ(sprite_->getImageTexture(0), nullptr);

  // A sprite without data answers empty values.
  SPX_Sprite* bare = SPX_Sprite::create();
  EXPECT_EQ(bare->getActionName(0), "");
  EXPECT_EQ(bare->getNamedPoint("head", nullptr), Vec2(0, 0));
  EXPECT_EQ(bare->getCurrentFrameId(), -1);
  EXPECT_EQ(bare->getSource(), "");
}

TEST_F(SPXSpriteClockTest, EmptySpritesShareThePlaceholderAndAdvanceEveryPass) {
  SPX_Sprite* a = SPX_Manager::createEmptySprite();
  SPX_Sprite* b = SPX_Manager::createEmptySprite();
  a->retain();  // each main-loop pass empties the autorelease pool
  b->retain();
  ASSERT_EQ(a->getSpxData(), b->getSpxData());
  // One use for the cache and one for each of the two sprites.
  EXPECT_EQ(a->getSpxData()->useCount, 3);
  SPX_Manager::removeUnusedSpxData();
  EXPECT_NE(SPX_Manager::findSpxData(""), nullptr);

  int starts = 0, ends = 0;
  a->addFrameEventHandler("", 0, [&starts](SPX_Sprite*, const std::string&, int) { ++starts; });
  a->addFrameEventHandler("", -1, [&ends](SPX_Sprite*, const std::string&, int) { ++ends; });
  // The placeholder advances on its very first pass, where walk needed one pass to start its frame
  // time. The frame 0 handler is looked up by action name alone and runs once per pass, while the
  // end handler is found under both keys and runs twice.
  pass(1000, 0.1f, a);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 2);  // the action's name and the any-action key are both empty
  pass(1001, 0.1f, a);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 4);
  a->release();
  b->release();
  EXPECT_EQ(SPX_Manager::findSpxData("")->useCount, 1);
}

}  // namespace
}  // namespace gx
