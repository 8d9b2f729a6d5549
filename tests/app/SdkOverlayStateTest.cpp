// The overlay's state line for a driver of the real program
// (TOLVIK_LOG_SDK_STATE=1): busy while a frame changes what is drawn, an
// animation runs or a touch is held on the SDK's views; settled, with the
// window's size, once a frame draws what the last one drew.
#include <gtest/gtest.h>

#include "SdkOverlayTestSupport.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "support/ScopedEnv.h"
#include "support/StdoutLog.h"

namespace vx::test {
namespace {

class SdkOverlayStateTest : public SdkOverlayPixelTest {
 protected:
  // The last state line, without its prefix; empty while there is none.
  std::string lastState() const {
    const std::string text = stdoutLog.text(), key = "sdk overlay: ";
    const size_t at = text.rfind(key);
    if (at == std::string::npos) return "";
    return text.substr(at + key.size(), text.find('\n', at) - at - key.size());
  }
  // A frame: the main queue's due work, then the overlay synced and drawn.
  void frame() {
    Host::get().mainQueue().pump();
    draw();
  }
  void touch(bool down) {
    intptr_t ids[1] = {3};
    float xs[1] = {16};
    float ys[1] = {16};
    if (down) view->gx::GLView::handleTouchesBegin(1, ids, xs, ys);
    else view->gx::GLView::handleTouchesEnd(1, ids, xs, ys);
  }

  // The line of a rest at the view's frame size (the window's pixels).
  std::string settled() const {
    const gx::Size frame = view->getFrameSize();
    return "settled at " + std::to_string(static_cast<int>(frame.width)) + "x" +
           std::to_string(static_cast<int>(frame.height));
  }

  gx::test::ScopedEnv logging{"TOLVIK_LOG_SDK_STATE", "1"};  // before SetUp makes the overlay
  gx::test::StdoutLog stdoutLog;
};

TEST_F(SdkOverlayStateTest, BusyWhileAFrameChangesAnythingMovesOrATouchIsHeldSettledAtTheWindowsSize) {
  const size_t settledBefore = stdoutLog.count("sdk overlay: settled");
  auto box = overlayBox(*window(), kit::Rect(4, 4, 16, 16), kit::Color{1, 0, 0, 1});
  frame();
  EXPECT_EQ(lastState(), "busy") << "the window drawn anew";
  frame();
  EXPECT_EQ(lastState(), settled());

  // An animation: busy until the frame after its end (which puts the model
  // values back) has been repeated.
  kit::animate(0.25, [&] { box->setAlpha(0.5); });
  frame();
  EXPECT_EQ(lastState(), "busy");
  clock->advance(0.3);
  frame();
  EXPECT_EQ(lastState(), "busy") << "its last frame draws the model values";
  frame();
  EXPECT_EQ(lastState(), settled());

  // A touch held on the box.
  touch(true);
  frame();
  EXPECT_EQ(lastState(), "busy");
  touch(false);
  frame();
  EXPECT_EQ(lastState(), settled());
  EXPECT_EQ(stdoutLog.count("sdk overlay: settled"), settledBefore + 3) << "each change of state logged once";

  // A window of one size, then of twice that size and the same shape: the
  // rest is told again at each size. (In the program such a resize can leave
  // every view as it was; the window journey resizes 800x450 to 1600x900.)
  view->setFrameSize(128, 64);
  frame();
  frame();
  EXPECT_EQ(lastState(), "settled at 128x64");
  view->setFrameSize(256, 128);
  frame();
  frame();
  EXPECT_EQ(lastState(), "settled at 256x128");
}

}  // namespace
}  // namespace vx::test
