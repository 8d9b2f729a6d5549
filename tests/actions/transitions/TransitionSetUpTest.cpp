// What the transitions build when entered: flip angle sets, the fade layer,
// tile grid sizes, the split proxy's target, page-turn proxies and the
// progress timer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TransitionTestSupport.h"
#include "actions/transitions/TransitionFade.h"
#include "actions/transitions/TransitionFlip.h"
#include "actions/transitions/TransitionPageTurn.h"
#include "actions/transitions/TransitionProgress.h"
#include "actions/transitions/TransitionTiles.h"
#include "base/EventDispatcher.h"
#include "scene/GridBase.h"
#include "scene/LayerColor.h"
#include "scene/NodeGrid.h"
#include "scene/ProgressTimer.h"

namespace gx::test {
namespace {

using TransitionSetUpTest = TransitionTest;

// Compares element by element with an absolute tolerance of 1e-4, so that rounding in two
// separately run turns does not count as a difference.
bool sameMatrix(const Mat4& a, const Mat4& b) {
  for (int i = 0; i < 16; ++i)
    if (std::fabs(a.m[i] - b.m[i]) > 1e-4f) return false;
  return true;
}

// The flips' angle set shows in the incoming scene's transform part-way through its turn.
TEST_F(TransitionSetUpTest, FlipsWithoutOrientationUseTheirSelector) {
  // Each call plays a fresh one-second flip and samples B at the same moment, which is what makes
  // two returned matrices comparable. runOut first lets the previous flip, left at 0.7 s, finish.
  // The first of the eight frames is a zero step for the actions, so seven steps of 0.1 s give the
  // 0.7.
  const auto inTransformAt = [this](const std::function<TransitionScene*(Scene*)>& create) {
    runOut();
    Scene* in = scene("B");
    enter(create(in));
    frames(8);  // t = 0.7: the incoming turn is under way
    return in->getNodeToParentTransform();
  };
  const Mat4 flipX = inTransformAt([](Scene* s) { return TransitionFlipX::create(1, s); });
  const Mat4 flipX1 = inTransformAt([](Scene* s) { return TransitionFlipX::create(1, s, 1); });
  const Mat4 flipX0 = inTransformAt([](Scene* s) { return TransitionFlipX::create(1, s, 0); });
  EXPECT_TRUE(sameMatrix(flipX, flipX1));
  // The unequal pair matters as much as the equal one: if the selector had no effect, the
  // comparison above would pass for either value. FlipX defaults to 1, FlipY below to 0.
  EXPECT_FALSE(sameMatrix(flipX, flipX0));
  const Mat4 flipY = inTransformAt([](Scene* s) { return TransitionFlipY::create(1, s); });
  const Mat4 flipY0 = inTransformAt([](Scene* s) { return TransitionFlipY::create(1, s, 0); });
  const Mat4 flipY1 = inTransformAt([](Scene* s) { return TransitionFlipY::create(1, s, 1); });
  EXPECT_TRUE(sameMatrix(flipY, flipY0));
  EXPECT_FALSE(sameMatrix(flipY, flipY1));
  EXPECT_EQ(TransitionFlipX::create(1, nullptr, 1), nullptr);
}

TEST_F(TransitionSetUpTest, FadeGoesThroughBlackOnATaggedLayerGoneAfterExit) {
  runOut();
  Scene* in = scene("B");
  TransitionFade* fade = TransitionFade::create(1, in);
  enter(fade);
  // The tag does not fit a signed int, hence the cast. A missing child and a child of another type
  // both give null here.
  auto* layer = dynamic_cast<LayerColor*>(fade->getChildByTag(static_cast<int>(0xFADEFADE)));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getColor(), Color3B(0, 0, 0));
  EXPECT_FALSE(in->isVisible());
  frames(6);  // past the half: the scenes swapped under the colour
  EXPECT_TRUE(in->isVisible());
  EXPECT_FALSE(outScene_->isVisible());
  // Keeps the fade alive after the director moves on to B, so that its children can still be
  // looked up. The loop below gives up after 20 frames, so a fade that never finishes cannot hang
  // the test.
  fade->retain();
  for (int i = 0; i < 20 && director_->getRunningScene() != in; ++i) frame();
  EXPECT_EQ(fade->getChildByTag(static_cast<int>(0xFADEFADE)), nullptr);
  fade->release();
}

TEST_F(TransitionSetUpTest, TileTransitionsUseTwelveRowsAndTheAspectInColumns) {
  // The column count is 12 times width over height, cut down to a whole number: 12 * 1136 / 640 =
  // 21.3 gives 21, and 12 * 640 / 1136 = 6.76 gives 6, not 7.
  for (const auto& [window, grid] :
       {std::make_pair(Size(1136, 640), Size(21, 12)), std::make_pair(Size(640, 1136), Size(6, 12))}) {
    useWindow(window);
    for (int kind = 0; kind < 2; ++kind) {
      runOut();
      TransitionGridBase* t = kind == 0
                                  ? static_cast<TransitionGridBase*>(TransitionTurnOffTiles::create(1, scene("B")))
                                  : TransitionFadeDown::create(1, scene("B"));
      enter(t);
      frame();
      ASSERT_NE(t->getOutSceneProxy()->getGrid(), nullptr);
      EXPECT_EQ(t->getOutSceneProxy()->getGrid()->getGridSize(), grid);
    }
  }
}

TEST_F(TransitionSetUpTest, SplitsShowTheOutgoingSceneThenTheIncomingOneThroughOneProxy) {
  runOut();
  Scene* in = scene("B");
  auto* split = TransitionSplitCols::create(1, in);
  split->retain();
  enter(split);
  // Three frames make 0.2 s, in the first half; the five after them make 0.7 s, in the second. The
  // proxy's target has to change from A to B in between.
  frames(3);
  EXPECT_EQ(split->getOutSceneProxy()->getTarget(), outScene_);
  frames(5);
  EXPECT_EQ(split->getOutSceneProxy()->getTarget(), in);
  for (int i = 0; i < 20 && director_->getRunningScene() != in; ++i) frame();
  // The proxy must let go of B once B runs on its own. The retain above keeps the split readable
  // here.
  EXPECT_EQ(split->getOutSceneProxy()->getTarget(), nullptr);
  split->release();
}

TEST_F(TransitionSetUpTest, PageTurnGridsProxiesAndBackwardsStart) {
  // The longer side gets 16 cells and the shorter 12. The square window pins the tie: it is
  // treated like a tall one, 12 by 16.
  for (const auto& [window, grid] :
       {std::make_pair(Size(1136, 640), Size(16, 12)), std::make_pair(Size(640, 1136), Size(12, 16)),
        std::make_pair(Size(640, 640), Size(12, 16))}) {
    useWindow(window);
    for (bool backwards : {false, true}) {
      SCOPED_TRACE(backwards);
      runOut();
      Scene* in = scene("B");
      TransitionPageTurn* turn = TransitionPageTurn::create(1, in, backwards);
      turn->retain();
      enter(turn);
      NodeGrid* turning = backwards ? turn->getInSceneProxy() : turn->getOutSceneProxy();
      // Right after entering, a backwards turn still hides B's proxy, and one frame later it must
      // show. Forwards it is visible from the start.
      EXPECT_EQ(turn->getInSceneProxy()->isVisible(), !backwards);
      frame();
      EXPECT_TRUE(turn->getInSceneProxy()->isVisible());
      ASSERT_NE(turning->getGrid(), nullptr);
      EXPECT_EQ(turning->getGrid()->getGridSize(), grid);
      for (int i = 0; i < 20 && director_->getRunningScene() != in; ++i) frame();
      EXPECT_EQ(turn->getInSceneProxy()->getTarget(), nullptr);
      EXPECT_EQ(turn->getOutSceneProxy()->getTarget(), nullptr);
      turn->release();
    }
  }
}

TEST_F(TransitionSetUpTest, ProgressTimersAndTheirPercentages) {
  // The percentages are those right after entering and after the full second. Only InOut counts
  // up.
  const struct {
    const char* name;
    std::function<TransitionScene*(Scene*)> create;
    ProgressTimer::Type type;
    bool reverse;
    float start, end;
  } rows[] = {
      {"RadialCCW", [](Scene* s) -> TransitionScene* { return TransitionProgressRadialCCW::create(1, s); },
       ProgressTimer::Type::RADIAL, false, 100, 0},
      {"RadialCW", [](Scene* s) -> TransitionScene* { return TransitionProgressRadialCW::create(1, s); },
       ProgressTimer::Type::RADIAL, true, 100, 0},
      {"InOut", [](Scene* s) -> TransitionScene* { return TransitionProgressInOut::create(1, s); },
       ProgressTimer::Type::BAR, false, 0, 100},
      {"OutIn", [](Scene* s) -> TransitionScene* { return TransitionProgressOutIn::create(1, s); },
       ProgressTimer::Type::BAR, false, 100, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    runOut();
    Scene* in = scene("B");
    TransitionScene* t = row.create(in);
    t->retain();
    enter(t);
    auto* timer = dynamic_cast<ProgressTimer*>(t->getChildByTag(0xC001));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), row.type);
    EXPECT_EQ(timer->isReverseDirection(), row.reverse);
    EXPECT_EQ(timer->getPercentage(), row.start);
    if (row.type == ProgressTimer::Type::BAR) {
      EXPECT_EQ(timer->getMidpoint(), Vec2(0.5f, 0.5f));
    }
    // The timer gets a reference of its own because its percentage is read after the transition's
    // full second, when it may already have been removed. Eleven frames are one zero step and ten
    // of 0.1 s.
    timer->retain();
    frames(11);
    EXPECT_EQ(timer->getPercentage(), row.end);
    timer->release();
    for (int i = 0; i < 20 && director_->getRunningScene() != in; ++i) frame();
    EXPECT_EQ(t->getChildByTag(0xC001), nullptr);
    t->release();
  }
}

// A progress transition without a timer (the base run directly) would never
// finish: it hands over at once and input comes back.
TEST_F(TransitionSetUpTest, AProgressWithoutTimerHandsOverAtOnce) {
  runOut();
  Scene* in = scene("B");
  enter(TransitionProgress::create(1, in));
  // Three frames are far less than the one second asked for, so reaching B here shows that the
  // hand-over does not wait for the duration to pass.
  for (int i = 0; i < 3 && director_->getRunningScene() != in; ++i) frame();
  EXPECT_EQ(director_->getRunningScene(), in);
  EXPECT_TRUE(director_->getEventDispatcher()->isInputEnabled());
  EXPECT_TRUE(in->isVisible());
}

}  // namespace
}  // namespace gx::test
