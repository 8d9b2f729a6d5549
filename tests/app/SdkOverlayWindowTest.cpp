// The SDK's screens as the window shows them: over everything the game draws,
// the statistics included; filling the window at every size and shape, whatever
// the game's design resolution makes of it, with taps landing where the screens
// are drawn; and Escape for the topmost SDK screen.
#include <gtest/gtest.h>

#include "SdkOverlayTestSupport.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "base/EventListenerKeyboard.h"
#include "platform/GLView.h"
#include "publisher-sdk/platform/kit/Button.h"

namespace vx::test {
namespace {

using kit::Rect;

// The overlay as the application has it: the director's notification node,
// drawn by the director's own frame.
class SdkOverlayFrameTest : public SdkOverlayPixelTest {
 protected:
  using SdkOverlayPixelTest::SdkOverlayPixelTest;
  void SetUp() override {
    SdkOverlayPixelTest::SetUp();
    director->setNotificationNode(overlay);
  }
  void TearDown() override {
    director->setNotificationNode(nullptr);
    SdkOverlayPixelTest::TearDown();
  }
  void frame() {
    glViewport(0, 0, stage.width(), stage.height());
    overlay->sync();
    director->mainLoop(1.0f / 60);
  }
};

TEST_F(SdkOverlayFrameTest, TheScreensLieOverTheStatistics) {
  director->setClearColor(gx::Color4F(0, 0, 0, 1));
  director->setDisplayStats(true);
  frame();
  // The statistics ink the bottom left of the frame.
  int inked = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) inked += !sdkNear(context.pixel(x, y), 0, 0, 0, 8);
  ASSERT_GT(inked, 20) << "the statistics draw there";

  overlayBox(*window(), Rect(0, 0, 32, 32), kit::Color{0, 0, 1, 1});
  frame();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_TRUE(sdkNear(context.pixel(x, y), 0, 0, 255)) << x << "," << y;
  director->setDisplayStats(false);
}

// A window twice as wide as the kit's screen was laid out for, and a game that
// stretches its 64 × 64 design units over it.
class SdkOverlayWideTest : public SdkOverlayFrameTest {
 protected:
  SdkOverlayWideTest() : SdkOverlayFrameTest(128, 64, {32, 32}, 2) {}
  void tapAt(float x, float y) {
    intptr_t ids[1] = {3};
    float xs[1] = {x};
    float ys[1] = {y};
    view->gx::GLView::handleTouchesBegin(1, ids, xs, ys);
    view->gx::GLView::handleTouchesEnd(1, ids, xs, ys);
  }
};

TEST_F(SdkOverlayWideTest, TheScreenFillsTheWindowAndTapsLandWhereItIsDrawn) {
  auto sdk = window();
  sdk->setBackgroundColor(kit::Color{0, 1, 0, 1});
  auto panel = std::make_shared<kit::Button>(Rect(8, 8, 16, 16));
  panel->setBackgroundColor(kit::Color{1, 0, 0, 1});
  panel->setAutoresizingMask(kit::kFlexibleMargins);
  int taps = 0;
  panel->addTarget(kit::ControlEvent::kTouchUpInside, [&taps](kit::Control&) { ++taps; });
  sdk->addSubview(panel);

  view->setFrameSize(128, 64);
  view->setDesignResolutionSize(64, 64, gx::ResolutionPolicy::UNSET);
  ASSERT_EQ(view->getScaleX(), 2);
  ASSERT_EQ(view->getScaleY(), 1);
  frame();
  EXPECT_EQ(kit::UiHost::get().profile().screenPoints, (kit::Size{64, 32}));
  EXPECT_EQ(kit::UiHost::get().profile().scale, 2);
  // Green from edge to edge, the panel in the middle, square.
  for (int x : {1, 40, 87, 126}) EXPECT_TRUE(sdkNear(context.pixel(x, 60), 0, 255, 0)) << x;
  EXPECT_TRUE(sdkNear(context.pixel(64, 32), 255, 0, 0));
  EXPECT_TRUE(sdkNear(context.pixel(49, 17), 255, 0, 0));
  EXPECT_TRUE(sdkNear(context.pixel(79, 47), 255, 0, 0));
  EXPECT_TRUE(sdkNear(context.pixel(46, 32), 0, 255, 0));
  EXPECT_TRUE(sdkNear(context.pixel(82, 32), 0, 255, 0));
  // A tap on the panel's middle (frame pixels from the top left).
  tapAt(64, 32);
  EXPECT_EQ(taps, 1);
  tapAt(30, 32);
  EXPECT_EQ(taps, 1);

  // Back to the kit's own shape.
  view->setFrameSize(64, 64);
  view->setDesignResolutionSize(64, 64, gx::ResolutionPolicy::UNSET);
  frame();
  EXPECT_EQ(kit::UiHost::get().profile().screenPoints, (kit::Size{32, 32}));
  EXPECT_TRUE(sdkNear(context.pixel(32, 32), 255, 0, 0));
  tapAt(32, 32);
  EXPECT_EQ(taps, 2);
}

// Escape is the game's back key; while an SDK screen is up, it is that
// screen's, press and release alike.
TEST_F(SdkOverlayFrameTest, EscapeGoesToTheTopmostSdkScreenAndOtherwiseToTheGame) {
  std::vector<std::string> heard;
  auto* game = gx::EventListenerKeyboard::create();
  game->onKeyPressed = [&heard](gx::EventKeyboard::KeyCode code, gx::Event*) {
    heard.push_back("down " + std::to_string(static_cast<int>(code)));
  };
  game->onKeyReleased = [&heard](gx::EventKeyboard::KeyCode code, gx::Event*) {
    heard.push_back("up " + std::to_string(static_cast<int>(code)));
  };
  director->getEventDispatcher()->addEventListenerWithFixedPriority(game, 1);
  auto press = [this] {
    for (bool down : {true, false}) {
      gx::EventKeyboard key(gx::EventKeyboard::KeyCode::KEY_BACK, down);
      director->getEventDispatcher()->dispatchEvent(&key);
    }
  };
  press();
  EXPECT_EQ(heard, (std::vector<std::string>{"down 6", "up 6"})) << "no SDK screen";

  auto close = std::make_shared<kit::Button>(Rect(4, 4, 8, 8));
  close->setAccessibilityIdentifier("doClose");
  int closed = 0;
  close->addTarget(kit::ControlEvent::kTouchUpInside, [this, &closed](kit::Control&) {
    ++closed;
    sdkWindow->hide();  // the screen goes with its own close button
  });
  window()->addSubview(close);
  heard.clear();
  press();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(heard.empty()) << heard.front();
  press();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"down 6", "up 6"})) << "the screen has gone";
  director->getEventDispatcher()->removeEventListener(game);
}

}  // namespace
}  // namespace vx::test
