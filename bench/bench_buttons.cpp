// One frame's visit and submission of 500 sliced buttons with titles, against its
// floor: the same 500 nine-slice sprites and 500 title labels added straight to a
// node. Both run on a GL table that does nothing but answer like a healthy driver,
// so the figure is the widgets' own CPU cost. Pressing and releasing all 500
// buttons through the event dispatcher is reported beside them.
#include <benchmark/benchmark.h>

#include <type_traits>
#include <vector>

#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "renderer/GLApi.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Image.h"
#include "renderer/QuadCommand.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SpriteFrame.h"
#include "scene/SpriteFrameCache.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"
#include "ui/Button.h"
#include "ui/FontAtlasCache.h"
#include "ui/Label.h"
#include "ui/Scale9Sprite.h"

namespace {

constexpr int kButtonBenchCount = 500;
constexpr int kButtonBenchColumns = 25;
// 960 / 25 gives cells 38.4 wide.
constexpr float kButtonBenchCellW = 960.0f / kButtonBenchColumns;
// The inner division is between integers: 500 / 25 = 20 rows, so each cell is 640 / 20 = 32 high.
// The count has to stay a multiple of the columns, or the last partial row is dropped from the
// height and its cells land above 640.
constexpr float kButtonBenchCellH = 640.0f / (kButtonBenchCount / kButtonBenchColumns);
const char* const kButtonBenchFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kButtonBenchFrame = "bench_button_frame";


using ButtonBenchNullGL = gx::test::NullGL;

// A director on the null GL with a running scene and a 48 x 32 button image
// registered as a sprite frame.
class ButtonBenchWorld {
 public:
  ButtonBenchWorld() : view_(gx::Size(960, 640)) {
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
    gx::Configuration::GPUFacts facts;
    facts.maxTextureSize = 4096;
    gx::Configuration::getInstance()->gatherGPUInfo(facts);
    // Four bytes a pixel, 48 * 32 * 4 = 6144 in all, each set to 200.
    std::vector<unsigned char> pixels(48 * 32 * 4, 200);
    auto* image = new gx::Image();
    image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 48, 32, 8, false);
    gx::Texture2D* texture = director_->getTextureCache()->addImage(image, "bench_button.png");
    // Gives up the reference that came with new; from here on only the texture is used.
    image->release();
    gx::SpriteFrameCache::getInstance()->addSpriteFrame(
        gx::SpriteFrame::createWithTexture(texture, gx::Rect(0, 0, 48, 32)), kButtonBenchFrame);
    scene_ = gx::Scene::create();
    director_->runWithScene(scene_);
    // One tick passes while the scene is still empty, so this work stays out of every timed loop.
    director_->mainLoop(1.0f / 60);
  }
  // The body runs before the members are destroyed, so the GL table and the view still exist while
  // the renderer, the caches and the director are taken down. The autorelease pool is emptied
  // early, and its manager goes only after the director and the program caches have been released.
  ~ButtonBenchWorld() {
    director_->getRenderer()->clean();
    gx::Camera::setVisitingCamera(nullptr);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::SpriteFrameCache::destroyInstance();
    gx::FontAtlasCache::purgeAllAtlases();
    if (gx::Director* d = gx::Director::peekInstance()) d->release();
    gx::AsyncTaskPool::destroyInstance();
    gx::GLProgramStateCache::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::Configuration::destroyInstance();
    gx::PoolManager::destroyInstance();
    gx::QuadCommand::releaseSharedIndices();
  }

  // Centre of cell i, filled row by row from y = 0 upwards. For i = 27 the column is 2 and the row
  // is 1, which gives (2.5 * 38.4, 1.5 * 32) = (96, 48).
  static gx::Vec2 cell(int i) {
    return gx::Vec2((static_cast<float>(i % kButtonBenchColumns) + 0.5f) * kButtonBenchCellW,
                    (static_cast<float>(i / kButtonBenchColumns) + 0.5f) * kButtonBenchCellH);
  }
  // One frame's visit through the scene's cameras and the render of its commands.
  void frame() {
    scene_->render(director_->getRenderer(), gx::Mat4::IDENTITY, nullptr);
    // The scene is rendered directly and not through mainLoop, so the pool is emptied here;
    // otherwise objects autoreleased in one iteration could pile up over the run.
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }

  gx::Director* director() const { return director_; }
  gx::Scene* scene() const { return scene_; }

 private:
  // Declared before the view, so it is constructed first and destroyed last.
  ButtonBenchNullGL gl_;
  gx::testing::TestGLView view_;
  gx::Director* director_ = nullptr;
  gx::Scene* scene_ = nullptr;
};

// Builds button i at its cell's centre. The size is 4 less than the cell each way, 34.4 x 28,
// which leaves a gap between neighbours. The caller adds the result to a parent and does not
// release it.
gx::ui::Button* makeBenchButton(int i) {
  gx::ui::Button* button = gx::ui::Button::create(kButtonBenchFrame, "", "", gx::ui::Widget::TextureResType::PLIST);
  button->setScale9Enabled(true);
  button->setContentSize(gx::Size(kButtonBenchCellW - 4, kButtonBenchCellH - 4));
  button->setTitleFontName(kButtonBenchFont);
  button->setTitleText("Play");
  button->setPosition(ButtonBenchWorld::cell(i));
  return button;
}

void BM_ButtonsVisitAndSubmit(benchmark::State& state) {
  ButtonBenchWorld world;
  for (int i = 0; i < kButtonBenchCount; ++i) world.scene()->addChild(makeBenchButton(i));
  // An untimed frame, so that work done only on the first visit is not counted in the loop.
  world.frame();
  for (auto _ : state) world.frame();
  // The batch count is read once, after the loop, and kAvgIterations divides it by the number of
  // iterations.
  state.counters["draw_calls"] =
      benchmark::Counter(static_cast<double>(world.director()->getRenderer()->getDrawnBatches()),
                         benchmark::Counter::kAvgIterations);
}

// The floor: what the buttons draw, as plain nodes under one node.
void BM_SpritesAndLabelsVisitAndSubmit(benchmark::State& state) {
  ButtonBenchWorld world;
  gx::Node* holder = gx::Node::create();
  world.scene()->addChild(holder);
  // Sizes, cells, frame, font and text repeat those of makeBenchButton, so the two results can be
  // compared. Each sprite is added before its label, which keeps the title later in sibling order.
  for (int i = 0; i < kButtonBenchCount; ++i) {
    gx::ui::Scale9Sprite* sprite = gx::ui::Scale9Sprite::createWithSpriteFrameName(kButtonBenchFrame);
    sprite->setContentSize(gx::Size(kButtonBenchCellW - 4, kButtonBenchCellH - 4));
    sprite->setPosition(ButtonBenchWorld::cell(i));
    holder->addChild(sprite);
    gx::Label* label = gx::Label::createWithTTF("Play", kButtonBenchFont, 10);
    label->setPosition(ButtonBenchWorld::cell(i));
    holder->addChild(label);
  }
  world.frame();
  for (auto _ : state) world.frame();
  state.counters["draw_calls"] =
      benchmark::Counter(static_cast<double>(world.director()->getRenderer()->getDrawnBatches()),
                         benchmark::Counter::kAvgIterations);
}

// Every button pressed and released in turn through the dispatcher.
void BM_ButtonsPressAndRelease(benchmark::State& state) {
  ButtonBenchWorld world;
  // The click listeners hold this by reference, so it has to outlive the last dispatch.
  long clicks = 0;
  for (int i = 0; i < kButtonBenchCount; ++i) {
    gx::ui::Button* button = makeBenchButton(i);
    button->setFocusEnabled(false);
    button->addClickEventListener([&clicks](gx::Ref*) { ++clicks; });
    world.scene()->addChild(button);
  }
  world.frame();
  // A single touch and a single event serve all the presses, so the loop does not time their
  // creation. The touch is released only after the last dispatch, since the event refers to it.
  auto* touch = new gx::Touch();
  gx::EventTouch event;
  event.setTouches({touch});
  gx::EventDispatcher* dispatcher = world.director()->getEventDispatcher();
  for (auto _ : state) {
    for (int i = 0; i < kButtonBenchCount; ++i) {
      const gx::Vec2 at = ButtonBenchWorld::cell(i);
      // Cells count y from the bottom and touches from the top, hence the flip against the view's
      // height of 640: cell 0 has its centre at y = 16 and is touched at 624.
      touch->setTouchInfo(1, at.x, 640 - at.y);
      event.setEventCode(gx::EventTouch::EventCode::BEGAN);
      dispatcher->dispatchEvent(&event);
      // The release comes at the same point as the press, so both fall on the same button and
      // count as one click.
      event.setEventCode(gx::EventTouch::EventCode::ENDED);
      dispatcher->dispatchEvent(&event);
    }
  }
  // Each iteration must add exactly 500 clicks, so 10 iterations need 5000. Any other total marks
  // the run as an error, so that touches which reach no button do not pass for a fast result.
  if (clicks != static_cast<long>(state.iterations()) * kButtonBenchCount) state.SkipWithError("a press was missed");
  touch->release();
}

}  // namespace

BENCHMARK(BM_ButtonsVisitAndSubmit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpritesAndLabelsVisitAndSubmit)->Unit(benchmark::kMicrosecond);
// The time shown is for a whole iteration, that is 500 presses and 500 releases or 1000
// dispatches; 1000 microseconds would mean 2 for each button.
BENCHMARK(BM_ButtonsPressAndRelease)->Unit(benchmark::kMicrosecond);
