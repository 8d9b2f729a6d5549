/*
 * Checks that the SDK's login window is composited over a scene the engine draws in the same
 * frame. The scene is solid red, so the panel shows as a lack of red and the dimming as a darker
 * red. The login call returns no screen, so the test finds it among the host's windows.
 */
#include <gtest/gtest.h>

#include "SdkOverlayTestSupport.h"
#include "publisher-sdk/core/VelmarSDK.h"
#include "publisher-sdk/login/LoginNibs.h"
#include "publisher-sdk/login/VXLoginVC.h"
#include "publisher-sdk/platform/kit/NavigationController.h"
#include "publisher-sdk/ui/ZQTHelperBtn.h"
#include "scene/LayerColor.h"

namespace vx::test {
namespace {

// The login screen's own 568 × 320 points, drawn at a quarter of a pixel each.
class SdkLoginOverGameTest : public SdkOverlayPixelTest {
 protected:
  // 568 × 0.25 = 142 and 320 × 0.25 = 80, so the pixel size and the point size must change
  // together.
  SdkLoginOverGameTest() : SdkOverlayPixelTest(142, 80, {568, 320}, 0.25) {}
  void TearDown() override {
    for (const auto& w : kit::UiHost::get().windows()) {
      if (w == kit::UiHost::get().gameWindow()) continue;
      w->hide();
      w->setRootViewController(nullptr);
    }
    // The shared helper button goes before the base class takes the stage down.
    ZQTHelperBtn::destroyShared();
    SdkOverlayPixelTest::TearDown();
  }
};

TEST_F(SdkLoginOverGameTest, TheLoginWindowDrawsAboveTheGamesScene) {
  registerLoginNibs(kit::UiHost::get().builders());
  gx::Node* scene = gx::LayerColor::create(gx::Color4B(255, 0, 0, 255), 142, 80);

  VelmarSDK::loadLoginViewResultSuccess([](const std::string&, const std::string&, const std::string&,
                                           const std::string&) {},
                                        [](std::int64_t, const std::string&) {});
  std::shared_ptr<VXLoginVC> screen;
  for (const auto& w : kit::UiHost::get().windows()) {
    // A window without a root, or with another kind of root, gives null here and is passed over.
    auto* stack = dynamic_cast<kit::NavigationController*>(w->rootViewController().get());
    if (stack && !stack->viewControllers().empty())
      screen = std::dynamic_pointer_cast<VXLoginVC>(stack->viewControllers().front());
  }
  ASSERT_TRUE(screen);
  clock->advance(1.0);  // the panel has slid in
  draw(gx::Color4F(0, 0, 0, 1), scene);
  const kit::Point origin = screen->loginView->convertToScreen({0, 0});
  const kit::Size size = screen->loginView->frame().size;
  ASSERT_GT(size.width, 0);
  const auto centre = at(origin.x + size.width / 2, origin.y + size.height / 2);
  EXPECT_FALSE(centre.r > 200 && centre.g < 50 && centre.b < 50)
      << "the panel covers the scene: " << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
  const auto corner = at(4, 4);
  // Red at half strength: 255 × 0.5 is about 128.
  EXPECT_NEAR(corner.r, 128, 12) << "the dimmed scene around it";
  EXPECT_LT(corner.g, 10);
}

}  // namespace
}  // namespace vx::test
