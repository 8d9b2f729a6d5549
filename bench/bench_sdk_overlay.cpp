// The SDK overlay's per-frame sync of a 1,000-view kit tree (labels, one-colour
// images, buttons with titles) that did not change, against the floor: a bare
// recursive walk over the same tree reading each view's revision. Also a sync
// after one label's text changed (one text texture made again); and a key
// typed (and taken back) into the comment bar and into a one-line field
// holding 100,000 characters with the sync that draws it, against the same
// keys into ones holding 100.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "PublisherBenchUiHost.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Configuration.h"
#include "base/Director.h"
#include "publisher-sdk/platform/kit/Button.h"
#include "publisher-sdk/platform/kit/FontFaces.h"
#include "publisher-sdk/platform/kit/Image.h"
#include "publisher-sdk/platform/kit/ImageView.h"
#include "publisher-sdk/platform/kit/FreeTypeMeasurer.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/TextField.h"
#include "publisher-sdk/platform/kit/TextRasteriser.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/Utf8.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/usercentre/VXInputView.h"
#include "renderer/GLProgramCache.h"
#include "renderer/GLProgramState.h"
#include "renderer/Renderer.h"
#include "scene/Camera.h"
#include "sdk/SdkOverlay.h"
#include "support/NullGL.h"
#include "support/TestGLView.h"

namespace {

namespace kit = vx::kit;

constexpr int kOverlayBenchGroups = 21;
constexpr int kOverlayBenchPerKind = 12;  // labels, images and buttons per group

// A director on the null GL, the SDK's host, and a window full of views.
class OverlayBenchWorld {
 public:
  OverlayBenchWorld() : view_(gx::Size(1136, 640)), host_("overlay") {
    director_ = gx::Director::getInstance();
    director_->setOpenGLView(&view_);
    gx::Configuration::GPUFacts facts;
    facts.maxTextureSize = 4096;
    gx::Configuration::getInstance()->gatherGPUInfo(facts);
    static std::shared_ptr<kit::FontFaces> faces = kit::FontFaces::open("", "");
    faces_ = faces;
    overlay_ = tolvik::SdkOverlay::create(std::make_shared<kit::TextRasteriser>(faces));
    overlay_->retain();
    window_ = std::make_shared<kit::Window>(kit::Rect(0, 0, 568, 320));
    window_->makeKeyAndVisible();
    auto red = kit::imageWithColor({1, 0, 0, 1});
    for (int g = 0; g < kOverlayBenchGroups; ++g) {
      auto group = std::make_shared<kit::View>(kit::Rect((g % 5) * 110.0, (g / 5) * 78.0, 108, 76));
      group->setBackgroundColor({1, 1, 1, 1});
      group->layer().cornerRadius = 6;
      window_->addSubview(group);
      for (int i = 0; i < kOverlayBenchPerKind; ++i) {
        auto label = std::make_shared<kit::Label>(kit::Rect(2, i * 6.0, 50, 6));
        label->setText("标签 " + std::to_string(g * 100 + i));
        label->setFont(kit::Font::system(5));
        group->addSubview(label);
        if (!firstLabel_) firstLabel_ = label;
        auto image = std::make_shared<kit::ImageView>(kit::Rect(54, i * 6.0, 6, 6));
        image->setImage(red);
        group->addSubview(image);
        auto button = std::make_shared<kit::Button>(kit::Rect(62, i * 6.0, 40, 6));
        button->setTitle("按钮");
        button->titleLabel().setFont(kit::Font::system(5));
        group->addSubview(button);
      }
    }
    views_ = countViews(*window_);
    overlay_->sync();
  }
  ~OverlayBenchWorld() {
    if (bar_) bar_->resignFirstResponder();
    bar_.reset();
    field_.reset();
    window_->hide();
    window_.reset();
    firstLabel_.reset();
    overlay_->release();
    director_->getRenderer()->clean();
    gx::Camera::setVisitingCamera(nullptr);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    if (gx::Director* d = gx::Director::peekInstance()) d->release();
    gx::AsyncTaskPool::destroyInstance();
    gx::GLProgramStateCache::destroyInstance();
    gx::GLProgramCache::destroyInstance();
    gx::Configuration::destroyInstance();
    gx::PoolManager::destroyInstance();
  }

  static int countViews(const kit::View& v) {
    int n = 1;
    for (const auto& child : v.subviews()) n += countViews(*child);
    return n;
  }

  // A comment bar being edited at the window's bottom and a one-line field,
  // both a key short of `characters` (words and Chinese), laid out in the
  // fonts the overlay draws with.
  void addTextInputs(std::size_t characters) {
    kit::UiHost::get().setMeasurer(std::make_unique<kit::FreeTypeMeasurer>(faces_));
    std::u32string points;
    while (points.size() < characters) points += points.size() % 7 ? U"word " : U"评论 ";
    points.resize(characters - 1);
    const std::string text = kit::codePointsToUtf8(points);
    bar_ = std::make_shared<vx::VXInputView>();
    window_->addSubview(bar_);
    bar_->placeFrame(kit::Rect(0, 276, 568, 44));
    bar_->textView().becomeFirstResponder();
    bar_->textView().insertText(text);
    field_ = std::make_shared<kit::TextField>(kit::Rect(10, 240, 300, 30));
    window_->addSubview(field_);
    field_->setText(text);
    overlay_->sync();
  }
  vx::VXInputView& bar() const { return *bar_; }
  kit::TextField& field() const { return *field_; }

  tolvik::SdkOverlay* overlay() const { return overlay_; }
  kit::Window& window() const { return *window_; }
  kit::Label& firstLabel() const { return *firstLabel_; }
  int views() const { return views_; }

 private:
  gx::test::NullGL gl_;
  gx::testing::TestGLView view_;
  PublisherBenchUiHost host_;
  gx::Director* director_ = nullptr;
  tolvik::SdkOverlay* overlay_ = nullptr;
  std::shared_ptr<kit::Window> window_;
  std::shared_ptr<kit::Label> firstLabel_;
  std::shared_ptr<kit::FontFaces> faces_;
  std::shared_ptr<vx::VXInputView> bar_;
  std::shared_ptr<kit::TextField> field_;
  int views_ = 0;
};

std::uint64_t overlayBenchWalk(const kit::View& v) {
  std::uint64_t sum = v.revision();
  for (const auto& child : v.subviews()) sum += overlayBenchWalk(*child);
  return sum;
}

void BM_OverlaySyncUnchanged(benchmark::State& state) {
  OverlayBenchWorld world;
  for (auto _ : state) world.overlay()->sync();
  state.counters["views"] = world.views();
  state.counters["mirrors"] = static_cast<double>(world.overlay()->mirrorCount());
}
BENCHMARK(BM_OverlaySyncUnchanged)->Unit(benchmark::kMicrosecond);

// The floor: every view's revision read once.
void BM_KitTreeRevisionWalk(benchmark::State& state) {
  OverlayBenchWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(overlayBenchWalk(world.window()));
  state.counters["views"] = world.views();
}
BENCHMARK(BM_KitTreeRevisionWalk)->Unit(benchmark::kMicrosecond);

void BM_OverlaySyncAfterOneLabelChanged(benchmark::State& state) {
  OverlayBenchWorld world;
  const std::uint64_t before = world.overlay()->texturesMade();
  bool flip = false;
  for (auto _ : state) {
    world.firstLabel().setText(flip ? "标签 A" : "标签 B");
    flip = !flip;
    world.overlay()->sync();
  }
  state.counters["textures_per_sync"] = benchmark::Counter(
      static_cast<double>(world.overlay()->texturesMade() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlaySyncAfterOneLabelChanged)->Unit(benchmark::kMicrosecond);

// A key into the text input and the frame's sync that shows it, then
// Backspace and its sync (the text keeps its length).
void overlayBenchKeys(benchmark::State& state, OverlayBenchWorld& world, kit::TextInput& input) {
  for (auto _ : state) {
    input.insertText("a");
    world.overlay()->sync();
    input.deleteBackward();
    world.overlay()->sync();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

// Into the comment bar being edited.
void BM_OverlayKeyIntoComment(benchmark::State& state) {
  OverlayBenchWorld world;
  world.addTextInputs(static_cast<std::size_t>(state.range(0)));
  overlayBenchKeys(state, world, world.bar().textView());
}
BENCHMARK(BM_OverlayKeyIntoComment)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Into a one-line field, its caret at the end.
void BM_OverlayKeyIntoField(benchmark::State& state) {
  OverlayBenchWorld world;
  world.addTextInputs(static_cast<std::size_t>(state.range(0)));
  world.field().becomeFirstResponder();
  overlayBenchKeys(state, world, world.field());
}
BENCHMARK(BM_OverlayKeyIntoField)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
