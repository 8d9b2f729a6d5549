#pragma once
// Scroll views on a running scene: a 200 x 200 view at (100, 60) (world y 60 to
// 260) without clipping, a fake clock for the touch samples, and a record of the scroll events.
#include <cstdint>
#include <vector>

#include "ui/ScrollView.h"
#include "WidgetFixture.h"

namespace gx::test {

// Opens the protected steps the tests check.
class ProbeScrollView : public ui::ScrollView {
 public:
  static ProbeScrollView* make() {
    auto* view = new ProbeScrollView();
    view->init();
    view->autorelease();
    return view;
  }
  Vec2 outOfBoundary(const Vec2& addition = Vec2::ZERO) { return measureOutOfBoundary(addition); }
  float autoScrollTotalTime() const { return autoScrollTotalTime_; }
  const Vec2& autoScrollTargetDelta() const { return autoScrollTargetDelta_; }
  const Vec2& autoScrollStart() const { return autoScrollStartPosition_; }
};

class ScrollViewTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    clockNow = 0;
    ui::ScrollView::setClock([] { return clockNow; });
    scene = runScene();
  }
  void TearDown() override {
    ui::ScrollView::setClock(nullptr);
    WidgetTest::TearDown();
  }

  // A view in the running scene with an inner container of `inner`, recording its events.
  ProbeScrollView* stage(const Size& inner, ui::ScrollView::Direction direction = ui::ScrollView::Direction::VERTICAL) {
    return stageView(ProbeScrollView::make(), inner, direction);
  }
  template <typename View>
  View* stageView(View* view, const Size& inner, ui::ScrollView::Direction direction) {
    // This director has no renderer, and a clipping visit needs one (the pixel tests clip).
    view->setClippingEnabled(false);
    view->setDirection(direction);
    view->setContentSize(Size(200, 200));
    view->setPosition(Vec2(100, 60));
    view->setInnerContainerSize(inner);
    view->addEventListener([this](Ref*, ui::ScrollView::EventType type) { events.push_back(static_cast<int>(type)); });
    scene->addChild(view);
    director()->mainLoop(kFrame);
    events.clear();
    return view;
  }
  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) director()->mainLoop(dt);
  }

  static constexpr float kFrame = 1.0f / 64;
  static inline int64_t clockNow = 0;
  Scene* scene = nullptr;
  std::vector<int> events;
};

}  // namespace gx::test
