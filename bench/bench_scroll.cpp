// A vertical list of 1,000 items (a widget holding a sprite each) in a 400 x 300
// scissor-clipped view, on the real renderer over a GL table that does nothing.
// "Drag": each frame the list takes a one-point drag step (clamping, events,
// both bar updates), the scheduler runs (auto-hide fade, sample purge) and the
// list is visited and rendered. "Baseline": the same list, the same scheduler
// run and the same visit, with the inner container moved by setPosition.
// Target: the drag frame within 1.2x of the baseline frame.
// Also the closest-item search (bisection) against a scan of all items.
#include <benchmark/benchmark.h>

#include <type_traits>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/RenderBackend.h"
#include "base/Scheduler.h"
#include "renderer/GLApi.h"
#include "renderer/GLFunctions.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/RendererBackend.h"
#include "renderer/Texture2D.h"
#include "scene/Camera.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"
#include "ui/ListView.h"

namespace {

using namespace gx;

constexpr int kScrollBenchItems = 1000;
constexpr float kScrollBenchItemHeight = 40.0f;


using ScrollBenchNullGL = gx::test::NullGL;

// Opens the drag step the touch handlers take.
class ScrollBenchList : public ui::ListView {
 public:
  static ScrollBenchList* make() {
    auto* list = new ScrollBenchList();
    list->init();
    list->autorelease();
    return list;
  }
  void dragStep(const Vec2& delta) { scrollContent(delta); }
};

class ScrollBenchWorld {
 public:
  ScrollBenchWorld() : view_(Size(480, 320)) {
    setRenderBackendFactory(createRendererBackend);
    director_ = Director::getInstance();
    director_->setOpenGLView(&view_);
    renderer_ = director_->getRenderer();
    std::vector<unsigned char> white(32 * 32 * 4, 255);
    texture_ = new Texture2D();
    texture_->initWithData(white.data(), static_cast<ssize_t>(white.size()), PixelFormat::RGBA8888, 32, 32,
                           Size(32, 32));

    root_ = Node::create();
    root_->retain();
    list_ = ScrollBenchList::make();
    list_->setClippingType(ui::Layout::ClippingType::SCISSOR);
    list_->setContentSize(Size(400, 300));
    list_->setPosition(Vec2(40, 10));
    for (int i = 0; i < kScrollBenchItems; ++i) {
      ui::Widget* item = ui::Widget::create();
      item->ignoreContentAdaptWithSize(false);
      item->setContentSize(Size(380, kScrollBenchItemHeight));
      Sprite* sprite = Sprite::createWithTexture(texture_);
      sprite->setPosition(Vec2(190, 20));
      item->addChild(sprite);
      list_->pushBackCustomItem(item);
    }
    root_->addChild(list_);
    root_->onEnter();
    PoolManager::getInstance()->getCurrentPool()->clear();
    frame();  // lays the items out
    top_ = list_->getInnerContainerPosition();
  }
  ~ScrollBenchWorld() {
    root_->onExit();
    root_->release();
    texture_->release();
    renderer_->clean();
    Camera::setVisitingCamera(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
    if (Director* d = Director::peekInstance()) d->release();
    setRenderBackendFactory(nullptr);
    AsyncTaskPool::destroyInstance();
    GLProgramStateCache::destroyInstance();
    PoolManager::destroyInstance();
    GLProgramCache::destroyInstance();
    QuadCommand::releaseSharedIndices();
  }
  ScrollBenchWorld(const ScrollBenchWorld&) = delete;
  ScrollBenchWorld& operator=(const ScrollBenchWorld&) = delete;

  void frame() {
    director_->getScheduler()->update(1.0f / 60);
    renderer_->clearDrawStats();
    root_->visit(renderer_, Mat4::IDENTITY, 0);
    renderer_->render();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }
  // Both variants go back to the top the same way before the content runs out.
  bool nearTheEnd() const { return list_->getInnerContainerPosition().y > -10.0f; }
  void backToTop() { list_->getInnerContainer()->setPosition(top_); }

  ScrollBenchList* list() const { return list_; }
  Renderer* renderer() const { return renderer_; }

 private:
  ScrollBenchNullGL gl_;
  testing::TestGLView view_;
  Director* director_ = nullptr;
  Renderer* renderer_ = nullptr;
  Texture2D* texture_ = nullptr;
  Node* root_ = nullptr;
  ScrollBenchList* list_ = nullptr;
  Vec2 top_;
};

void BM_ScrollDragFrame(benchmark::State& state) {
  ScrollBenchWorld world;
  for (auto _ : state) {
    if (world.nearTheEnd()) world.backToTop();
    world.list()->dragStep(Vec2(0, 1));
    world.frame();
  }
  state.counters["draw_calls"] = static_cast<double>(world.renderer()->getDrawnBatches());
}
BENCHMARK(BM_ScrollDragFrame);

void BM_ScrollBaselineFrame(benchmark::State& state) {
  ScrollBenchWorld world;
  ui::Layout* inner = world.list()->getInnerContainer();
  for (auto _ : state) {
    if (world.nearTheEnd()) world.backToTop();
    inner->setPosition(inner->getPosition() + Vec2(0, 1));
    world.frame();
  }
  state.counters["draw_calls"] = static_cast<double>(world.renderer()->getDrawnBatches());
}
BENCHMARK(BM_ScrollBaselineFrame);

// Points spread over the whole list, asked in a fixed order.
std::vector<Vec2> scrollBenchTargets() {
  std::vector<Vec2> targets;
  const float height = kScrollBenchItems * kScrollBenchItemHeight;
  for (int i = 0; i < 256; ++i) targets.emplace_back(200.0f, static_cast<float>((i * 7919) % 256) / 256 * height);
  return targets;
}

void BM_ClosestItemBisection(benchmark::State& state) {
  ScrollBenchWorld world;
  const std::vector<Vec2> targets = scrollBenchTargets();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.list()->getClosestItemToPosition(targets[i++ % targets.size()], Vec2(0.5f, 0.5f)));
  }
}
BENCHMARK(BM_ClosestItemBisection);

void BM_ClosestItemLinearScan(benchmark::State& state) {
  ScrollBenchWorld world;
  const std::vector<Vec2> targets = scrollBenchTargets();
  const std::vector<ui::Widget*>& items = world.list()->getItems();
  size_t i = 0;
  for (auto _ : state) {
    const Vec2& target = targets[i++ % targets.size()];
    ui::Widget* best = nullptr;
    float bestDistance = 0.0f;
    for (ui::Widget* item : items) {
      const float d = target.distance(ui::ListView::calculateItemPositionWithAnchor(item, Vec2(0.5f, 0.5f)));
      if (!best || d < bestDistance) {
        best = item;
        bestDistance = d;
      }
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(BM_ClosestItemLinearScan);

}  // namespace
