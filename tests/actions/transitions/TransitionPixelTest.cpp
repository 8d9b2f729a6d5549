// Transitions on the screen half way through (fixed steps): a red outgoing
// and a blue incoming scene on a 16 x 16 window, the expected picture worked
// out from the movement, the blend or the tiles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "TransitionTestSupport.h"
#include "actions/transitions/TransitionFade.h"
#include "actions/transitions/TransitionMoveIn.h"
#include "actions/transitions/TransitionProgress.h"
#include "actions/transitions/TransitionTiles.h"
#include "base/EventDispatcher.h"
#include "scene/LayerColor.h"

namespace gx::test {
namespace {

class TransitionPixelTest : public TransitionTest {
 protected:
  void SetUp() override {
    TransitionTest::SetUp();
    useWindow(Size(16, 16));
    red_ = colourScene(Color4B(255, 0, 0, 255));
    blue_ = colourScene(Color4B(0, 0, 255, 255));
    blue_->retain();  // kept across the frames before its transition
    director_->runWithScene(red_);
    frame();
  }
  void TearDown() override {
    blue_->release();
    TransitionTest::TearDown();
  }
  static Scene* colourScene(const Color4B& colour) {
    Scene* s = Scene::create();
    s->addChild(LayerColor::create(colour));
    return s;
  }
  // Enters the transition and runs to t = 0.5: the entering frame only starts
  // the actions and their first step is zero long.
  void halfWay(Scene* transition) {
    director_->replaceScene(transition);
    frame();
    frames(6);
  }
  Rgba at(int x, int y) { return context.pixel(x, y); }
  // One letter per pixel of a row: R red, B blue, K black, ? anything else.
  std::string row(int y) {
    std::string letters;
    for (int x = 0; x < 16; ++x) {
      const Rgba p = at(x, y);
      if (p.r > 250 && p.g < 5 && p.b < 5)
        letters += 'R';
      else if (p.b > 250 && p.r < 5 && p.g < 5)
        letters += 'B';
      else if (p.r < 5 && p.g < 5 && p.b < 5)
        letters += 'K';
      else
        letters += '?';
    }
    return letters;
  }

  Scene* red_ = nullptr;
  Scene* blue_ = nullptr;
};

// EaseOut rate 2 at t = 0.5 has moved sqrt(0.5) of the way.
float easedHalf() { return std::sqrt(0.5f); }

TEST_F(TransitionPixelTest, SlideInLDrawsTheOutgoingSceneOverTheIncomingOne) {
  halfWay(TransitionSlideInL::create(1, blue_));
  const float edge = easedHalf() * 15.5f;  // the outgoing scene's left edge
  std::string expected;
  for (int x = 0; x < 16; ++x) expected += (x + 0.5f < edge) ? 'B' : 'R';
  EXPECT_EQ(row(8), expected);
}

TEST_F(TransitionPixelTest, MoveInRCoversTheOutgoingSceneFromTheRight) {
  halfWay(TransitionMoveInR::create(1, blue_));
  const float edge = 16 - easedHalf() * 16;  // the incoming scene's left edge
  std::string expected;
  for (int x = 0; x < 16; ++x) expected += (x + 0.5f < edge) ? 'R' : 'B';
  EXPECT_EQ(row(8), expected);
}

TEST_F(TransitionPixelTest, FadeIsSolidBlackAtTheHalf) {
  halfWay(TransitionFade::create(1, blue_));
  EXPECT_EQ(row(8), std::string(16, 'K'));
}

TEST_F(TransitionPixelTest, CrossFadeBlendsThePicturesHalfAndHalf) {
  halfWay(TransitionCrossFade::create(1, blue_));
  const Rgba p = at(8, 8);
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_NEAR(p.b, 127, 3);
  EXPECT_EQ(p.g, 0);
}

TEST_F(TransitionPixelTest, CrossFadeShowsThePicturesTakenAtItsStart) {
  director_->replaceScene(TransitionCrossFade::create(1, blue_));
  frame();
  blue_->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
  red_->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
  frames(6);
  const Rgba p = at(8, 8);
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_NEAR(p.b, 127, 3);
  EXPECT_EQ(p.g, 0);
}

// A window wider than the largest texture: the pictures cannot be taken.
TEST_F(TransitionPixelTest, WithoutARenderTextureThePictureTransitionsHandOverAtOnce) {
  const std::function<TransitionScene*(Scene*)> makers[] = {
      [](Scene* s) -> TransitionScene* { return TransitionCrossFade::create(1, s); },
      [](Scene* s) -> TransitionScene* { return TransitionProgressHorizontal::create(1, s); },
  };
  useWindow(Size(20000, 16));
  for (const auto& make : makers) {
    runOut();
    Scene* in = scene("B");
    enter(make(in));
    for (int i = 0; i < 3 && director_->getRunningScene() != in; ++i) frame();
    EXPECT_EQ(director_->getRunningScene(), in);
    EXPECT_TRUE(director_->getEventDispatcher()->isInputEnabled());
  }
}

TEST_F(TransitionPixelTest, TurnOffTilesShowsTheIncomingSceneWhereTilesAreOff) {
  auto* tiles = TransitionTurnOffTiles::create(1, blue_);
  halfWay(tiles);
  // 12 x 12 tiles on a square window; half of 144 turned off, each tile a blue hole.
  int blue = 0, red = 0;
  for (int y = 0; y < 16; ++y) {
    for (const char c : row(y)) {
      blue += c == 'B';
      red += c == 'R';
    }
  }
  EXPECT_EQ(blue + red, 256);
  EXPECT_NEAR(blue / 256.0, 0.5, 0.15);
}

TEST_F(TransitionPixelTest, ProgressHorizontalHasUncoveredHalfTheWindow) {
  halfWay(TransitionProgressHorizontal::create(1, blue_));
  const std::string r = row(8);
  EXPECT_EQ(std::count(r.begin(), r.end(), 'B'), 8) << r;
  EXPECT_EQ(std::count(r.begin(), r.end(), 'R'), 8) << r;
}

}  // namespace
}  // namespace gx::test
