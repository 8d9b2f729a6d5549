// Page view: 20 pages of 25 widgets each in a 400 x 300 view. "Drag": each
// iteration a touch moves one point left and the view takes its drag step (delta,
// direction, the clamping queries at both ends, moving every page). "Baseline":
// the same pages moved one point by setPosition in a loop. Both go back the same
// way before the last page reaches the edge. Target: drag within 1.5x of baseline.
// "Without touch": the drag step alone, for the breakdown. Under callgrind, an
// iteration's instructions are the inclusive cost of the step's function (not
// inlined) divided by its calls.
// Control dispatch: sendControlEvents with all nine bits set and one handler per
// bit against nine direct member calls on the same target (report only).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Touch.h"
#include "support/SceneDoubles.h"
#include "support/TestGLView.h"
#include "ui/ExtensionControl.h"
#include "ui/Layout.h"
#include "ui/PageView.h"

namespace {

using namespace gx;

constexpr int kControlsBenchPages = 20;
constexpr int kControlsBenchWidgetsPerPage = 25;

// Opens the drag step the touch handlers take.
class ControlsBenchPageView : public ui::PageView {
 public:
  static ControlsBenchPageView* make() {
    auto* view = new ControlsBenchPageView();
    view->init();
    view->autorelease();
    return view;
  }
  void dragMove(Touch* touch) { handleDragMove(touch); }
  void dragPagesLeft() {
    touchMoveDirection_ = TouchDirection::LEFT;
    dragPages(Vec2(-1, 0));
  }
};

class ControlsBenchWorld {
 public:
  ControlsBenchWorld() : view_(Size(480, 320)) {
    scope_ = std::make_unique<testing::DirectorScope>();
    scope_->director->setOpenGLView(&view_);
    pages_ = ControlsBenchPageView::make();
    pages_->retain();
    pages_->setContentSize(Size(400, 300));
    for (int p = 0; p < kControlsBenchPages; ++p) {
      ui::Layout* page = ui::Layout::create();
      for (int w = 0; w < kControlsBenchWidgetsPerPage; ++w) {
        ui::Widget* widget = ui::Widget::create();
        widget->setPosition(Vec2(static_cast<float>(20 + (w % 5) * 80), static_cast<float>(20 + (w / 5) * 60)));
        page->addChild(widget);
      }
      pages_->addPage(page);
    }
    pages_->doLayout();
    touch_ = new Touch();
    touch_->setTouchInfo(1, 240, 160);
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  ~ControlsBenchWorld() {
    touch_->release();
    pages_->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
    scope_.reset();
    AsyncTaskPool::destroyInstance();
    PoolManager::destroyInstance();
  }
  ControlsBenchWorld(const ControlsBenchWorld&) = delete;
  ControlsBenchWorld& operator=(const ControlsBenchWorld&) = delete;

  // Both variants rewind the same way, well before the last page would clamp.
  void rewindNearTheEnd() {
    ui::Layout* first = pages_->getPage(0);
    if (first->getPosition().x > -6000.0f) return;
    for (ui::Layout* page : pages_->getPages()) page->setPosition(page->getPosition() + Vec2(6000.0f, 0));
  }
  __attribute__((noinline)) void dragOnePointLeft() {
    touch_->setTouchInfo(1, 240, 160);
    touch_->setTouchInfo(1, 239, 160);
    pages_->dragMove(touch_);
  }
  // The drag step without reading the touch, for the breakdown.
  __attribute__((noinline)) void dragPagesOnlyLeft() { pages_->dragPagesLeft(); }
  __attribute__((noinline)) void moveOnePointLeft() {
    for (ui::Layout* page : pages_->getPages()) page->setPosition(page->getPosition() + Vec2(-1.0f, 0));
  }
  ui::PageView* pages() const { return pages_; }

 private:
  testing::TestGLView view_;
  std::unique_ptr<testing::DirectorScope> scope_;
  ControlsBenchPageView* pages_ = nullptr;
  Touch* touch_ = nullptr;
};

void BM_PageViewDragMove(benchmark::State& state) {
  ControlsBenchWorld world;
  for (auto _ : state) {
    world.rewindNearTheEnd();
    world.dragOnePointLeft();
  }
  benchmark::DoNotOptimize(world.pages()->getPage(0)->getPosition());
}
BENCHMARK(BM_PageViewDragMove);

void BM_PageViewDragPagesWithoutTouch(benchmark::State& state) {
  ControlsBenchWorld world;
  for (auto _ : state) {
    world.rewindNearTheEnd();
    world.dragPagesOnlyLeft();
  }
  benchmark::DoNotOptimize(world.pages()->getPage(0)->getPosition());
}
BENCHMARK(BM_PageViewDragPagesWithoutTouch);

void BM_PageViewBaselineSetPosition(benchmark::State& state) {
  ControlsBenchWorld world;
  for (auto _ : state) {
    world.rewindNearTheEnd();
    world.moveOnePointLeft();
  }
  benchmark::DoNotOptimize(world.pages()->getPage(0)->getPosition());
}
BENCHMARK(BM_PageViewBaselineSetPosition);

class ControlsBenchTarget : public Ref {
 public:
  void onEvent(Ref*, int bit) { sum_ += bit; }
  long sum() const { return sum_; }

 private:
  long sum_ = 0;
};

class ControlsBenchControl : public extension::Control {
 public:
  ControlsBenchControl() = default;
};

void BM_ControlSendNineBits(benchmark::State& state) {
  ControlsBenchTarget target;
  auto* control = new ControlsBenchControl();
  control->addHandlerForControlEvents(&target, static_cast<extension::ControlHandler>(&ControlsBenchTarget::onEvent),
                                      0x1ff);
  for (auto _ : state) control->sendControlEvents(0x1ff);
  benchmark::DoNotOptimize(target.sum());
  control->release();
}
BENCHMARK(BM_ControlSendNineBits);

void BM_ControlNineDirectCalls(benchmark::State& state) {
  ControlsBenchTarget target;
  auto* control = new ControlsBenchControl();
  const auto action = static_cast<extension::ControlHandler>(&ControlsBenchTarget::onEvent);
  Ref* sender = control;
  for (auto _ : state) {
    for (int bit = 0; bit < 9; ++bit) {
      benchmark::DoNotOptimize(sender);
      (target.*action)(sender, 1 << bit);
    }
  }
  benchmark::DoNotOptimize(target.sum());
  control->release();
}
BENCHMARK(BM_ControlNineDirectCalls);

}  // namespace
