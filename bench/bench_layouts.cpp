// Layout runs. A vertical layout of 1,000 widgets with margins and centring
// gravity laid out by forceDoLayout, against a plain loop in the same binary
// that reads each child's bounding box and margin, computes the same positions
// and calls setPosition. A relative layout of 200 widgets, each placed below
// the one before it by name, is reported beside them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/AutoreleasePool.h"
#include "support/SceneDoubles.h"
#include "ui/Box.h"
#include "ui/LayoutParameter.h"

namespace {

// Builds a widget tree once per benchmark run and times only the repeated layout passes over it.
// Both vertical runs start from the same LayoutBenchColumn, so the engine's pass and the plain
// loop move identical widgets. Each tree's root is retained before the autorelease pool is cleared
// and released when the run ends.
constexpr int kLayoutBenchVertical = 1000;
constexpr int kLayoutBenchRelative = 200;

struct LayoutBenchColumn {
  LayoutBenchColumn() {
    column = gx::ui::VBox::create(gx::Size(400, 30000));
    column->retain();
    for (int i = 0; i < kLayoutBenchVertical; ++i) {
      gx::ui::Widget* w = gx::ui::Widget::create();
      w->ignoreContentAdaptWithSize(false);
      // Widths cycle through seven values, 50 to 110 in steps of 10: i = 8 gives 50 + 1 * 10 = 60.
      w->setContentSize(gx::Size(static_cast<float>(50 + i % 7 * 10), 20));
      column->addChild(w);
      // Must follow addChild: the cast is unchecked and relies on the widget holding a linear
      // parameter once it is in the column.
      auto* parameter = static_cast<gx::ui::LinearLayoutParameter*>(w->getLayoutParameter());
      parameter->setGravity(gx::ui::LinearLayoutParameter::LinearGravity::CENTER_HORIZONTAL);
      parameter->setMargin(gx::ui::Margin(1, 2, 3, 4));
      // Borrowed pointers, usable only while the column keeps its children.
      widgets.push_back(w);
    }
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  ~LayoutBenchColumn() { column->release(); }

  // Constructed before the column is created, and destroyed only after the destructor body has
  // released it.
  gx::testing::DirectorScope scope;
  gx::ui::VBox* column = nullptr;
  std::vector<gx::ui::Widget*> widgets;
};

void BM_VerticalForceDoLayout(benchmark::State& state) {
  LayoutBenchColumn bench;
  for (auto _ : state) {
    bench.column->forceDoLayout();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();  // the manager of each pass
  }
  benchmark::DoNotOptimize(bench.widgets.back()->getPosition());
}
BENCHMARK(BM_VerticalForceDoLayout);

void BM_VerticalPlainLoop(benchmark::State& state) {
  LayoutBenchColumn bench;
  const gx::Size area = bench.column->getContentSize();
  for (auto _ : state) {
    float top = area.height;
    for (gx::ui::Widget* w : bench.widgets) {
      const gx::Size size = w->getBoundingBox().size;
      const gx::Vec2& ap = w->getAnchorPoint();
      const gx::ui::Margin& m = w->getLayoutParameter()->getMargin();
      // For area width 400, anchor 0.5 and left margin 1, x = 200 - 0 + 1 = 201. The right margin
      // plays no part.
      const float x = area.width * 0.5f - (0.5f - ap.x) * size.width + m.left;
      const float y = top - (1.0f - ap.y) * size.height - m.top;
      w->setPosition(gx::Vec2(x, y));
      // The next widget starts under this one's bottom margin. With anchor 0.5, height 20 and
      // margins 2 and 4, y = 30000 - 10 - 2 = 29988 and top becomes 29974.
      top = y - ap.y * w->getBoundingBox().size.height - m.bottom;
    }
  }
  benchmark::DoNotOptimize(bench.widgets.back()->getPosition());
}
BENCHMARK(BM_VerticalPlainLoop);

void BM_RelativeChainByName(benchmark::State& state) {
  gx::testing::DirectorScope scope;
  gx::ui::RelativeBox* box = gx::ui::RelativeBox::create(gx::Size(400, 5000));
  box->retain();
  for (int i = 0; i < kLayoutBenchRelative; ++i) {
    gx::ui::Widget* w = gx::ui::Widget::create();
    w->ignoreContentAdaptWithSize(false);
    w->setContentSize(gx::Size(40, 20));
    box->addChild(w);
    auto* parameter = static_cast<gx::ui::RelativeLayoutParameter*>(w->getLayoutParameter());
    parameter->setRelativeName("w" + std::to_string(i));
    if (i == 0) {
      parameter->setAlign(1);
    } else {
      parameter->setAlign(19);
      // Widget 5 names "w4", so every position depends on a chain reaching back to "w0", which
      // names nobody.
      parameter->setRelativeToWidgetName("w" + std::to_string(i - 1));
    }
  }
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  for (auto _ : state) {
    box->forceDoLayout();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  box->release();
}
BENCHMARK(BM_RelativeChainByName);

}  // namespace
