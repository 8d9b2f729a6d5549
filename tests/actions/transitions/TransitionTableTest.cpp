// Every transition of the table through the director: which scene is drawn on
// top, which node's actions call finish, and where the scenes start and end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TransitionTestSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Scheduler.h"
#include "actions/transitions/TransitionFade.h"
#include "actions/transitions/TransitionFlip.h"
#include "actions/transitions/TransitionMoveIn.h"
#include "actions/transitions/TransitionPageTurn.h"
#include "actions/transitions/TransitionProgress.h"
#include "actions/transitions/TransitionTiles.h"
#include "actions/transitions/TransitionZoom.h"

namespace gx::test {
namespace {

// Where the sequence that calls finish runs: a scene, or a node of the
// transition's own (fade layer, picture, grid proxy, progress timer).
enum class Finisher { In, Out, Own };

using Order = std::vector<std::string>;
// The journal lists visits in drawing order, and the later one paints over the earlier. A is the
// outgoing scene and B the incoming one.
const Order kInOnTop = {"A.visit", "B.visit"};
const Order kOutOnTop = {"B.visit", "A.visit"};

// The order test uses all the fields, the replacement test only the name and the factory, so a new
// row is covered by both.
struct TransitionRow {
  const char* name;
  std::function<TransitionScene*(float, Scene*)> create;
  Order drawn;  // what the transition's draw visits right after entering, in order
  Finisher finisher;
};

// Gives the differently typed create functions one signature, using their two-argument form. The
// page turn takes its direction as a third argument, so its rows write their own lambdas.
template <class T>
std::function<TransitionScene*(float, Scene*)> maker() {
  return [](float d, Scene* s) -> TransitionScene* { return T::create(d, s); };
}

// Built on the first call and shared by reference afterwards. SlideInL and SlideInT keep A on top
// while SlideInR and SlideInB put B there, so an expected order cannot simply be copied from a
// sibling row.
const std::vector<TransitionRow>& transitionRows() {
  static const std::vector<TransitionRow> rows = {
      {"RotoZoom", maker<TransitionRotoZoom>(), kInOnTop, Finisher::In},
      {"JumpZoom", maker<TransitionJumpZoom>(), kInOnTop, Finisher::In},
      {"MoveInL", maker<TransitionMoveInL>(), kInOnTop, Finisher::In},
      {"MoveInR", maker<TransitionMoveInR>(), kInOnTop, Finisher::In},
      {"MoveInT", maker<TransitionMoveInT>(), kInOnTop, Finisher::In},
      {"MoveInB", maker<TransitionMoveInB>(), kInOnTop, Finisher::In},
      {"SlideInL", maker<TransitionSlideInL>(), kOutOnTop, Finisher::Out},
      {"SlideInR", maker<TransitionSlideInR>(), kInOnTop, Finisher::Out},
      {"SlideInT", maker<TransitionSlideInT>(), kOutOnTop, Finisher::Out},
      {"SlideInB", maker<TransitionSlideInB>(), kInOnTop, Finisher::Out},
      {"ShrinkGrow", maker<TransitionShrinkGrow>(), kInOnTop, Finisher::Out},
      {"FlipX", maker<TransitionFlipX>(), kInOnTop, Finisher::In},
      {"FlipY", maker<TransitionFlipY>(), kInOnTop, Finisher::In},
      {"FlipAngular", maker<TransitionFlipAngular>(), kInOnTop, Finisher::In},
      {"ZoomFlipX", maker<TransitionZoomFlipX>(), kInOnTop, Finisher::In},
      {"ZoomFlipY", maker<TransitionZoomFlipY>(), kInOnTop, Finisher::In},
      {"ZoomFlipAngular", maker<TransitionZoomFlipAngular>(), kInOnTop, Finisher::In},
      {"Fade", maker<TransitionFade>(), kInOnTop, Finisher::Own},
      {"CrossFade", maker<TransitionCrossFade>(), {} /* only its pictures */, Finisher::Own},
      {"TurnOffTiles", maker<TransitionTurnOffTiles>(), kOutOnTop, Finisher::Own},
      {"SplitCols", maker<TransitionSplitCols>(), {"A.visit"}, Finisher::Own},
      {"SplitRows", maker<TransitionSplitRows>(), {"A.visit"}, Finisher::Own},
      {"FadeTR", maker<TransitionFadeTR>(), kOutOnTop, Finisher::Own},
      {"FadeBL", maker<TransitionFadeBL>(), kOutOnTop, Finisher::Own},
      {"FadeUp", maker<TransitionFadeUp>(), kOutOnTop, Finisher::Own},
      {"FadeDown", maker<TransitionFadeDown>(), kOutOnTop, Finisher::Own},
      {"PageTurn", [](float d, Scene* s) -> TransitionScene* { return TransitionPageTurn::create(d, s, false); },
       kOutOnTop, Finisher::Own},
      {"PageTurnBackwards",
       [](float d, Scene* s) -> TransitionScene* { return TransitionPageTurn::create(d, s, true); },
       {"A.visit"} /* the incoming proxy waits hidden for its Show */,
       Finisher::Own},
      {"ProgressRadialCCW", maker<TransitionProgressRadialCCW>(), kOutOnTop, Finisher::Own},
      {"ProgressRadialCW", maker<TransitionProgressRadialCW>(), kOutOnTop, Finisher::Own},
      {"ProgressHorizontal", maker<TransitionProgressHorizontal>(), kOutOnTop, Finisher::Own},
      {"ProgressVertical", maker<TransitionProgressVertical>(), kOutOnTop, Finisher::Own},
      {"ProgressInOut", maker<TransitionProgressInOut>(), kOutOnTop, Finisher::Own},
      {"ProgressOutIn", maker<TransitionProgressOutIn>(), kOutOnTop, Finisher::Own},
  };
  return rows;
}

using TransitionTableTest = TransitionTest;

TEST_F(TransitionTableTest, SceneOrderAndTheNodeThatFinishes) {
  for (const TransitionRow& row : transitionRows()) {
    SCOPED_TRACE(row.name);
    runOut();
    Scene* in = scene("B");
    TransitionScene* transition = row.create(1.0f, in);
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(row.create(1.0f, nullptr), nullptr);
    enter(transition);

    // Entering has already run a frame, so the lines up to here are dropped. Calling draw directly
    // then records a single drawing without moving time on.
    journal_.lines.clear();
    transition->draw(director_->getRenderer(), Mat4::IDENTITY, 0);
    EXPECT_EQ(journal_.lines, row.drawn);

    // Only the finishing node's actions left: the transition still hands over.
    if (row.finisher != Finisher::Out) outScene_->stopAllActions();
    // For Own both conditions hold and both scenes lose their actions, so only a node of the
    // transition's own can still bring about finish. For Out only B is stopped, for In only A.
    if (row.finisher != Finisher::In) in->stopAllActions();
    for (int i = 0; i < 20 && director_->getRunningScene() != in; ++i) frame();
    ASSERT_EQ(director_->getRunningScene(), in);
    // The reset cannot come from B's own movement in each case: SlideInL's B had its actions
    // stopped while it stood 1135.5 points to the left, and must still end at the origin.
    EXPECT_EQ(in->getPosition(), Vec2(0, 0));
    EXPECT_EQ(in->getScale(), 1.0f);
    EXPECT_EQ(in->getRotation(), 0.0f);
    EXPECT_TRUE(in->isVisible());
  }
}

// Another scene asked for while a transition runs: the transition ends at once (A
// leaves, B is entered as at its end) and the scene asked for last runs, through a
// fade or at once. Every scene is entered and left once, and nothing holds the
// replaced transition afterwards.
TEST_F(TransitionTableTest, ReplacingARunningTransitionMidWay) {
  for (const TransitionRow& row : transitionRows()) {
    for (bool fadeToC : {true, false}) {
      SCOPED_TRACE(std::string(row.name) + (fadeToC ? " then a fade to C" : " then C"));
      runOut();
      // Drops what the previous round left, such as C leaving when runOut brought A back, and A's
      // own entry. The counts below then cover this round only.
      journal_.lines.clear();
      Scene* b = scene("B");
      TransitionScene* first = row.create(1.0f, b);
      ASSERT_NE(first, nullptr);
      first->retain();
      enter(first);
      frames(3);
      ASSERT_EQ(director_->getRunningScene(), first) << "still running after 0.3 s";
      Scene* c = scene("C");
      director_->replaceScene(fadeToC ? TransitionFade::create(0.5f, c) : c);
      frames(12);
      EXPECT_EQ(director_->getRunningScene(), c);
      // Exactly one of each is wanted: none means a scene was skipped, two that the early end and
      // the replacement both sent the event. The order among the lines is not checked.
      for (const char* line : {"A.onExitTransitionDidStart", "A.onExit", "A.cleanup", "B.onEnter",
                               "B.onEnterTransitionDidFinish", "B.onExitTransitionDidStart", "B.onExit", "B.cleanup",
                               "C.onEnter", "C.onEnterTransitionDidFinish"}) {
        EXPECT_EQ(count(line), 1) << line;
      }
      EXPECT_EQ(count("C.onExit"), 0);
      // A transition may hide B while it runs, as the fade does until its half. Cut short after
      // three frames, it must still leave B visible.
      EXPECT_TRUE(b->isVisible());
      EXPECT_EQ(b->getNumberOfRunningActions(), 0) << "the replaced transition's actions stopped";
      // References waiting in the autorelease pool count too. Once it is cleared, the only one
      // left must be the test's own retain, which the release below gives up.
      PoolManager::getInstance()->getCurrentPool()->clear();
      EXPECT_EQ(first->getReferenceCount(), 1u);
      first->release();
    }
  }
}

// A hand-over already on its way when another scene is asked for in the same frame
// gives way to that scene.
TEST_F(TransitionTableTest, SceneAskedForBesideAHandOverWins) {
  for (bool askFirst : {true, false}) {
    SCOPED_TRACE(askFirst ? "asked before the hand-over" : "asked after the hand-over");
    runOut();
    journal_.lines.clear();
    Scene* b = scene("B");
    TransitionScene* transition = TransitionFade::create(1.0f, b);
    enter(transition);
    Scene* c = scene("C");
    // Asked for first, C is already waiting in the director when the hand-over to B runs, and B
    // must not take its place. Asked for afterwards, C has to displace B.
    if (askFirst) director_->replaceScene(c);
    // finish is called by hand, long before the one-second fade would get there. The hand-over
    // itself comes from the scheduler, so that is run with a zero step, which carries it out
    // without advancing time.
    transition->finish();
    director_->getScheduler()->update(0);  // the hand-over runs
    if (!askFirst) director_->replaceScene(c);
    frames(2);
    EXPECT_EQ(director_->getRunningScene(), c);
    EXPECT_EQ(count("B.onEnter"), 1);
    EXPECT_EQ(count("B.onExit"), 1);
    EXPECT_EQ(count("A.onExit"), 1);
    EXPECT_EQ(count("C.onEnter"), 1);
  }
}

TEST_F(TransitionTableTest, MoveInStartsOneWindowAwayAndEndsAtTheOrigin) {
  const Size s = win();
  // The y axis points up: coming from the top starts at +640 on this window, from the bottom at
  // -640.
  const struct {
    const char* name;
    std::function<TransitionScene*(float, Scene*)> create;
    Vec2 start;
  } rows[] = {
      {"MoveInL", maker<TransitionMoveInL>(), Vec2(-s.width, 0)},
      {"MoveInR", maker<TransitionMoveInR>(), Vec2(s.width, 0)},
      {"MoveInT", maker<TransitionMoveInT>(), Vec2(0, s.height)},
      {"MoveInB", maker<TransitionMoveInB>(), Vec2(0, -s.height)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    runOut();
    Scene* in = scene("B");
    enter(row.create(1.0f, in));
    EXPECT_EQ(in->getPosition(), row.start);
    EXPECT_EQ(outScene_->getPosition(), Vec2(0, 0));
    frames(11);  // the actions' first step is zero long
    EXPECT_EQ(in->getPosition(), Vec2(0, 0));
  }
}

TEST_F(TransitionTableTest, SlidesMoveBothScenesByTheWindowLessHalfAPoint) {
  const float w = win().width, h = win().height;
  // The start is half a point short of a full window, 1135.5 of 1136 across or 639.5 of 640 up, so
  // the scenes overlap by half a point while they move together.
  const struct {
    const char* name;
    std::function<TransitionScene*(float, Scene*)> create;
    Vec2 start, delta;
  } rows[] = {
      {"SlideInL", maker<TransitionSlideInL>(), Vec2(-(w - 0.5f), 0), Vec2(w - 0.5f, 0)},
      {"SlideInR", maker<TransitionSlideInR>(), Vec2(w - 0.5f, 0), Vec2(-(w - 0.5f), 0)},
      {"SlideInT", maker<TransitionSlideInT>(), Vec2(0, h - 0.5f), Vec2(0, -(h - 0.5f))},
      {"SlideInB", maker<TransitionSlideInB>(), Vec2(0, -(h - 0.5f)), Vec2(0, h - 0.5f)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    runOut();
    Scene* in = scene("B");
    enter(row.create(1.0f, in));
    EXPECT_EQ(in->getPosition(), row.start);
    frames(6);  // half way
    // A starts at the origin, so its position is already its displacement, while B's start has to
    // be subtracted. Both must have gone the same way by the same amount.
    const Vec2 movedIn = in->getPosition() - row.start;
    const Vec2 movedOut = outScene_->getPosition();
    EXPECT_NEAR(movedIn.x, movedOut.x, 1e-3f);
    EXPECT_NEAR(movedIn.y, movedOut.y, 1e-3f);
    // Without this, two scenes that had not moved at all would pass the two checks above.
    EXPECT_GT(movedIn.length(), 0.0f);
    frames(5);  // the last step ends both movements before finish resets them
    EXPECT_NEAR(in->getPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(in->getPosition().y, 0.0f, 1e-3f);
  }
}

TEST_F(TransitionTableTest, ShrinkGrowAndZoomSetUpTheirScenes) {
  runOut();
  Scene* in = scene("B");
  enter(TransitionShrinkGrow::create(1.0f, in));
  // The anchors lie at two thirds of the width for B and one third for A, about 757 and 379 points
  // on a window of 1136, so the scenes scale about different points.
  EXPECT_EQ(in->getAnchorPoint(), Vec2(0.6666667f, 0.5f));
  EXPECT_EQ(outScene_->getAnchorPoint(), Vec2(0.33333334f, 0.5f));
  EXPECT_FLOAT_EQ(in->getScale(), 0.001f);

  // The ShrinkGrow has only been entered, so runOut plays it to its end and then makes a new A,
  // which outScene_ points to from here on.
  runOut();
  in = scene("B");
  enter(TransitionJumpZoom::create(1.0f, in));
  EXPECT_EQ(in->getPosition(), Vec2(win().width, 0));
  EXPECT_EQ(in->getScale(), 0.5f);
  // One zero step and six of 0.1 s make 0.6 s. A has completed its jump by then, while B is only
  // required to have left its starting place.
  frames(7);  // past the half the outgoing scene has jumped one window left
  EXPECT_NEAR(outScene_->getPositionX(), -win().width, 1e-2f);
  EXPECT_LT(in->getPositionX(), win().width);
}

}  // namespace
}  // namespace gx::test
