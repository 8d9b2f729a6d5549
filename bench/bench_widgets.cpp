// Widget touch dispatch: 400 touch-enabled widgets in a 20 x 20 grid on a
// running scene; a touch began and ended over the first-added widget, which the
// dispatcher tries last, after 399 misses. The baseline runs the same 400 hit
// tests through the camera in a plain loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "support/SceneDoubles.h"
#include "support/TestGLView.h"
#include "ui/Widget.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 20;
constexpr float kCellWidth = 480.0f / kColumns;
constexpr float kCellHeight = 320.0f / kRows;

struct WidgetGrid {
  WidgetGrid() {
    view = new gx::testing::TestGLView(gx::Size(480, 320));
    director()->setOpenGLView(view);
    scene = gx::Scene::create();
    director()->runWithScene(scene);
    director()->mainLoop(1.0f / 60);
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        gx::ui::Widget* w = gx::ui::Widget::create();
        w->ignoreContentAdaptWithSize(false);
        w->setContentSize(gx::Size(kCellWidth - 2, kCellHeight - 2));
        w->setPosition(gx::Vec2((column + 0.5f) * kCellWidth, (row + 0.5f) * kCellHeight));
        w->setTouchEnabled(true);
        w->addClickEventListener([this](gx::Ref*) { ++clicks; });
        scene->addChild(w);
        widgets.push_back(w);
      }
    }
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    // The centre of the first widget, in view coordinates (y down).
    touch = new gx::Touch();
    touch->setTouchInfo(1, 0.5f * kCellWidth, 320 - 0.5f * kCellHeight);
    location = touch->getLocation();
    press();  // first sort of the listeners, and focus taken once
  }
  ~WidgetGrid() {
    touch->release();
    view->release();
  }
  gx::Director* director() const { return scope.director; }

  void send(gx::EventTouch::EventCode code) {
    gx::EventTouch event;
    event.setEventCode(code);
    event.setTouches({touch});
    director()->getEventDispatcher()->dispatchEvent(&event);
  }
  void press() {
    send(gx::EventTouch::EventCode::BEGAN);
    send(gx::EventTouch::EventCode::ENDED);
  }

  gx::testing::DirectorScope scope;
  gx::testing::TestGLView* view = nullptr;
  gx::Scene* scene = nullptr;
  std::vector<gx::ui::Widget*> widgets;
  gx::Touch* touch = nullptr;
  gx::Vec2 location;
  long clicks = 0;
};

void BM_TouchThroughDispatcher(benchmark::State& state) {
  WidgetGrid grid;
  const long before = grid.clicks;
  for (auto _ : state) grid.press();
  if (grid.clicks - before != static_cast<long>(state.iterations())) state.SkipWithError("the touch missed");
}
BENCHMARK(BM_TouchThroughDispatcher);

void BM_PlainHitTestLoop(benchmark::State& state) {
  WidgetGrid grid;
  const gx::Camera* camera = grid.scene->getDefaultCamera();
  for (auto _ : state) {
    int hits = 0;
    for (auto it = grid.widgets.rbegin(); it != grid.widgets.rend(); ++it) {
      gx::ui::Widget* w = *it;
      const gx::Size& size = w->getContentSize();
      hits += gx::screenPointHitsNodeRect(grid.location, camera, w->getWorldToNodeTransform(),
                                          gx::Rect(0, 0, size.width, size.height)) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_PlainHitTestLoop);

}  // namespace
