#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PayDeskTestSupport.h"
#include "SdkOverlayTestSupport.h"
#include "publisher-sdk/pay/VXCouponsVC.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/ProgressHud.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace vx::test {
namespace {

// Views that animate and then leave, drawn every sixtieth of a second: the
// overlay lets go of each before it is freed (AddressSanitizer reads along).
TEST_F(SdkOverlayPixelTest, AToastOrAHudThatRemovesItselfIsDrawnUntilItGoesAndNeverAfter) {
  struct Row {
    const char* name;
    std::function<std::shared_ptr<kit::View>(kit::View&)> show;
  } rows[] = {
      {"toast", [](kit::View& on) { return ZQTMessage::showMessage(std::string("好"), &on); }},
      {"hud",
       [](kit::View& on) {
         std::shared_ptr<kit::View> hud = kit::ProgressHud::show(on, true);
         kit::ProgressHud::hide(on, true);
         return hud;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    window();
    draw();
    const std::size_t before = overlay->mirrorCount();
    std::weak_ptr<kit::View> shown = row.show(*window());
    ASSERT_FALSE(shown.expired());
    draw();
    EXPECT_GT(overlay->mirrorCount(), before);
    for (int frame = 0; frame < 300 && !shown.expired(); ++frame) {
      clock->advance(1.0 / 60);
      draw();
    }
    EXPECT_TRUE(shown.expired());
    for (int frame = 0; frame < 3; ++frame) {
      clock->advance(1.0 / 60);
      draw();
    }
    EXPECT_EQ(overlay->mirrorCount(), before);
  }
}

// The cash desk drawn through the overlay.
class SdkOverlayPayDeskTest : public PayDeskTest {
 protected:
  SdkOverlayPayDeskTest() : stage(64, 64) {}
  void SetUp() override {
    PayDeskTest::SetUp();
    ASSERT_TRUE(stage.context.ok()) << stage.context.error();
    stage.start(kit::FontFaces::open("", ""));
  }
  void TearDown() override {
    stage.stop();
    PayDeskTest::TearDown();
  }
  void frame() {
    clock->advance(1.0 / 60);
    pumpFor(std::chrono::milliseconds(1));
    stage.draw();
  }
  SdkOverlayStage stage;
};

// The back item while the coupon chooser fades in over the desk dismisses the
// chooser (the desk presents it), which goes mid-animation.
TEST_F(SdkOverlayPayDeskTest, TheCouponChooserDismissedWhileItFadesInIsLetGoOf) {
  open("100");
  stage.draw();
  desk->goToCoupons();
  std::weak_ptr<kit::ViewController> chooser =
      root->presentedViewController()->presentedViewController()->weak_from_this();
  ASSERT_NE(dynamic_cast<VXCouponsVC*>(chooser.lock().get()), nullptr);
  frame();
  ASSERT_GT(kit::UiHost::get().animator().activeCount(), 0u) << "the chooser is still fading in";
  desk->popAction();
  for (int i = 0; i < 120 && !chooser.expired(); ++i) frame();
  EXPECT_TRUE(chooser.expired());
  for (int i = 0; i < 3; ++i) frame();
}

}  // namespace
}  // namespace vx::test
