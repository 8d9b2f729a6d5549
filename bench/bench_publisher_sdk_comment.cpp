// 1,000 characters typed one by one into the comment bar (restyled after each
// change) against the same typing into a bare kit text view.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/kit/TextView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/usercentre/VXInputView.h"

namespace {

constexpr int kCommentTyped = 1000;

class CommentBenchHost {
 public:
  CommentBenchHost() {
    char folder[] = "/tmp/tolvik-bench-comment-XXXXXX";
    folder_ = mkdtemp(folder) ? folder : "/tmp";
    previousSink_ = vx::setLogSink([](const std::string&) {});
    clock = std::make_shared<vx::VirtualClock>();
    vx::HostConfig config;
    config.clock = clock;
    config.dataFolder = folder_;
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    vx::Host::install(std::move(config));
    vx::kit::UiHost::install();
    screen = std::make_shared<vx::kit::View>(vx::kit::Rect(0, 0, 568, 320));
    vx::kit::UiHost::get().gameWindow()->addSubview(screen);
  }
  ~CommentBenchHost() {
    screen.reset();
    vx::kit::UiHost::shutdown();
    vx::Host::shutdown();
    vx::setLogSink(std::move(previousSink_));
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::shared_ptr<vx::VirtualClock> clock;
  std::shared_ptr<vx::kit::View> screen;

 private:
  std::string folder_;
  vx::LogSink previousSink_;
};

void BM_CommentBarTyping(benchmark::State& state) {
  CommentBenchHost host;
  for (auto _ : state) {
    auto bar = std::make_shared<vx::VXInputView>();
    host.screen->addSubview(bar);
    bar->placeFrame(vx::kit::Rect(0, 276, 568, 44));
    bar->layoutIfNeeded();
    bar->textView().becomeFirstResponder();
    for (int i = 0; i < kCommentTyped; ++i) bar->textView().insertText(i % 40 == 39 ? "\xE5\xA5\xBD" : "a");
    benchmark::DoNotOptimize(bar->plainText().size());
    bar->resignFirstResponder();
    bar->removeFromSuperview();
    host.clock->advance(1);
  }
  state.SetItemsProcessed(state.iterations() * kCommentTyped);
}
BENCHMARK(BM_CommentBarTyping)->Unit(benchmark::kMillisecond);

void BM_BareTextViewTyping(benchmark::State& state) {
  CommentBenchHost host;
  for (auto _ : state) {
    auto view = std::make_shared<vx::kit::TextView>(vx::kit::Rect(10, 288, 480, 20));
    host.screen->addSubview(view);
    view->becomeFirstResponder();
    for (int i = 0; i < kCommentTyped; ++i) view->insertText(i % 40 == 39 ? "\xE5\xA5\xBD" : "a");
    benchmark::DoNotOptimize(view->text().size());
    view->resignFirstResponder();
    view->removeFromSuperview();
    host.clock->advance(1);
  }
  state.SetItemsProcessed(state.iterations() * kCommentTyped);
}
BENCHMARK(BM_BareTextViewTyping)->Unit(benchmark::kMillisecond);

}  // namespace
