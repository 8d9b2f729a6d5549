#pragma once
// Widgets on a running scene (480 x 320 window, default camera): touches go
// through the director's event dispatcher; the process-wide widget state (focus,
// navigation, the boundary switch, the layout system) is put back after each test.
#include <string>
#include <vector>

#include "../scene/InputTestSupport.h"
#include "ui/UIHelper.h"
#include "ui/Widget.h"

namespace gx::test {

// A widget that logs its touch events, clicks and state changes.
class ProbeWidget : public ui::Widget {
 public:
  static ProbeWidget* make(std::vector<std::string>* log, const Size& size = Size(100, 40)) {
    auto* w = new ProbeWidget(log);
    w->init();
    w->autorelease();
    w->ignoreContentAdaptWithSize(false);
    w->setContentSize(size);
    w->addTouchEventListener([log](Ref*, TouchEventType type) {
      log->push_back("t" + std::to_string(static_cast<int>(type)));
    });
    w->addClickEventListener([log](Ref*) { log->push_back("click"); });
    return w;
  }
  // Renderer size reported while ignore size is on; zero uses the content size.
  Size rendererSize;
  Size getVirtualRendererSize() const override {
    return rendererSize.equals(Size()) ? getContentSize() : rendererSize;
  }

  using ui::Widget::copyProperties;

 protected:
  explicit ProbeWidget(std::vector<std::string>* log) : log_(log) {}
  void showNormalState() override { log_->push_back("normal"); }
  void showPressedState() override { log_->push_back("pressed"); }
  void showDisabledState() override { log_->push_back("disabled"); }
  ui::Widget* newCloneInstance() override { return make(log_); }

 private:
  std::vector<std::string>* log_;
};

class WidgetTest : public InputTest {
 protected:
  void TearDown() override {
    ui::Widget::enableDpadNavigation(false);
    ui::Widget::setContentSizeInsteadBoundingBox(false);
    ui::Helper::changeLayoutSystemActiveState(true);
    InputTest::TearDown();
    EXPECT_EQ(ui::Widget::getCurrentFocusedWidget(), nullptr) << "a focused widget outlived its test";
  }

  // View point (y down) of a world point.
  Touch* touchAtWorld(int id, float x, float y) { return touchAt(id, x, 320 - y); }
  void touch(EventTouch::EventCode code, float x, float y) { dispatch(code, {touchAtWorld(1, x, y)}); }
};

}  // namespace gx::test
