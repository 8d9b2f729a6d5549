// Every transition of the table through the director: which scene is drawn on
// top, which node's actions call finish, and where the scenes start and end.
#include <gtest/gtest.h>

#include <functional>

#include "TransitionTestSupport.h"
#include "actions/transitions/TransitionMoveIn.h"
#include "actions/transitions/TransitionZoom.h"

namespace gx::test {
namespace {

enum class Finisher { In, Out };

struct TransitionRow {
  const char* name;
  std::function<TransitionScene*(float, Scene*)> create;
  bool inOnTop;
  Finisher finisher;
};

template <class T>
std::function<TransitionScene*(float, Scene*)> maker() {
  return [](float d, Scene* s) -> TransitionScene* { return T::create(d, s); };
}

const std::vector<TransitionRow>& transitionRows() {
  static const std::vector<TransitionRow> rows = {
      {"RotoZoom", maker<TransitionRotoZoom>(), true, Finisher::In},
      {"JumpZoom", maker<TransitionJumpZoom>(), true, Finisher::In},
      {"MoveInL", maker<TransitionMoveInL>(), true, Finisher::In},
      {"MoveInR", maker<TransitionMoveInR>(), true, Finisher::In},
      {"MoveInT", maker<TransitionMoveInT>(), true, Finisher::In},
      {"MoveInB", maker<TransitionMoveInB>(), true, Finisher::In},
      {"SlideInL", maker<TransitionSlideInL>(), false, Finisher::Out},
      {"SlideInR", maker<TransitionSlideInR>(), true, Finisher::Out},
      {"SlideInT", maker<TransitionSlideInT>(), false, Finisher::Out},
      {"SlideInB", maker<TransitionSlideInB>(), true, Finisher::Out},
      {"ShrinkGrow", maker<TransitionShrinkGrow>(), true, Finisher::Out},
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

    journal_.lines.clear();
    transition->draw(director_->getRenderer(), Mat4::IDENTITY, 0);
    const std::vector<std::string> order = row.inOnTop ? std::vector<std::string>{"A.visit", "B.visit"}
                                                       : std::vector<std::string>{"B.visit", "A.visit"};
    EXPECT_EQ(journal_.lines, order);

    // Only the finishing node's actions left: the transition still hands over.
    (row.finisher == Finisher::In ? outScene_ : in)->stopAllActions();
    for (int i = 0; i < 20 && director_->getRunningScene() != in; ++i) frame();
    ASSERT_EQ(director_->getRunningScene(), in);
    EXPECT_EQ(in->getPosition(), Vec2(0, 0));
    EXPECT_EQ(in->getScale(), 1.0f);
    EXPECT_EQ(in->getRotation(), 0.0f);
    EXPECT_TRUE(in->isVisible());
  }
}

TEST_F(TransitionTableTest, MoveInStartsOneWindowAwayAndEndsAtTheOrigin) {
  const Size s = win();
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
    const Vec2 movedIn = in->getPosition() - row.start;
    const Vec2 movedOut = outScene_->getPosition();
    EXPECT_NEAR(movedIn.x, movedOut.x, 1e-3f);
    EXPECT_NEAR(movedIn.y, movedOut.y, 1e-3f);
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
  EXPECT_EQ(in->getAnchorPoint(), Vec2(0.6666667f, 0.5f));
  EXPECT_EQ(outScene_->getAnchorPoint(), Vec2(0.33333334f, 0.5f));
  EXPECT_FLOAT_EQ(in->getScale(), 0.001f);

  runOut();
  in = scene("B");
  enter(TransitionJumpZoom::create(1.0f, in));
  EXPECT_EQ(in->getPosition(), Vec2(win().width, 0));
  EXPECT_EQ(in->getScale(), 0.5f);
  frames(7);  // past the half the outgoing scene has jumped one window left
  EXPECT_NEAR(outScene_->getPositionX(), -win().width, 1e-2f);
  EXPECT_LT(in->getPositionX(), win().width);
}

}  // namespace
}  // namespace gx::test
