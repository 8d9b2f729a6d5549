#pragma once

#include <memory>

#include "SdkTestSupport.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/UrlOpener.h"
#include "publisher-sdk/platform/kit/View.h"
#include "publisher-sdk/platform/kit/Window.h"

namespace vx::test {

// An SDK host with a fresh headless screen (default phone profile) on top.
class KitTest : public SdkHostTest {
 protected:
  void SetUp() override {
    SdkHostTest::SetUp();
    kit::UiHost::install();
    // Nothing a test opens may reach the desktop.
    kit::UiHost::get().setUrlOpener(opener);
  }
  void TearDown() override {
    kit::UiHost::shutdown();
    SdkHostTest::TearDown();
  }
  kit::UiHost& ui() { return kit::UiHost::get(); }
  kit::Window& game() { return *ui().gameWindow(); }

  std::shared_ptr<kit::RecordingUrlOpener> opener = std::make_shared<kit::RecordingUrlOpener>();

  // A view of the given kind added to a parent.
  template <typename T = kit::View>
  std::shared_ptr<T> add(kit::View& parent, kit::Rect frame) {
    auto v = std::make_shared<T>(frame);
    parent.addSubview(v);
    return v;
  }
};

}  // namespace vx::test
