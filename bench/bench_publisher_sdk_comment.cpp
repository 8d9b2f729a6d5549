// 1,000 characters typed one by one into the comment bar (restyled after each
// change) against the same typing into a bare kit text view.
#include <benchmark/benchmark.h>

#include "PublisherBenchUiHost.h"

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

// Measures what the comment bar adds to typing by feeding the same 1,000 characters, one at a
// time, to a VXInputView and to a bare TextView. CommentBenchHost supplies a window with a 568 by
// 320 screen view. Every iteration attaches a new view, focuses it, types, gives up focus,
// detaches it and moves the host clock on by a second, so text never carries over.
constexpr int kCommentTyped = 1000;

class CommentBenchHost : public PublisherBenchUiHost {
 public:
  CommentBenchHost() : PublisherBenchUiHost("comment") {
    screen = std::make_shared<vx::kit::View>(vx::kit::Rect(0, 0, 568, 320));
    vx::kit::UiHost::get().gameWindow()->addSubview(screen);
  }
  std::shared_ptr<vx::kit::View> screen;

};

void BM_CommentBarTyping(benchmark::State& state) {
  CommentBenchHost host;
  for (auto _ : state) {
    auto bar = std::make_shared<vx::VXInputView>();
    host.screen->addSubview(bar);
    // The bar is 44 high and starts at 276, so it ends at 320, the bottom of the screen view.
    bar->placeFrame(vx::kit::Rect(0, 276, 568, 44));
    bar->layoutIfNeeded();
    bar->textView().becomeFirstResponder();
    // Every fortieth insert is one character of three UTF-8 bytes: 25 of the 1,000, which makes
    // 975 + 75 = 1,050 bytes in all.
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
    // Must stay the same mix as in the bar benchmark, or the two times stop being comparable.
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
