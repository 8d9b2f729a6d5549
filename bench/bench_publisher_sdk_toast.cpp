// 1,000 toasts shown and run to their removal on the virtual clock, against the
// same kit work done by hand in the same binary: a label measured and sized, a
// box added, one alpha animation of 2 s after 0.3 s, removal in its completion.
#include <benchmark/benchmark.h>

#include "PublisherBenchUiHost.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/kit/Animation.h"
#include "publisher-sdk/platform/kit/Label.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/platform/kit/Window.h"
#include "publisher-sdk/ui/ZQTMessage.h"

namespace {

// Both benchmarks work through the same prepared texts in the game window and leave every box up
// until the whole batch is there. A single step of the virtual clock then has to finish all the
// fades and removals, and an empty window is the proof. Each iteration relies on that empty window
// as its starting point.
constexpr int kToastCount = 1000;

class ToastBenchHost : public PublisherBenchUiHost {
 public:
  ToastBenchHost() : PublisherBenchUiHost("toast") {
    // Built once, outside the timed loops. Every third text is the long one (334 of 1,000), and
    // the index at the end makes each string different.
    for (int i = 0; i < kToastCount; ++i)
      texts.push_back(i % 3 == 0 ? "请输入正确的手机号码，验证码将发送到该号码，请注意查收短信" + std::to_string(i)
                                 : "密码错误" + std::to_string(i));
  }
  vx::kit::Window& game() { return *vx::kit::UiHost::get().gameWindow(); }

  std::vector<std::string> texts;
};

void BM_ToastsShownAndRemoved(benchmark::State& state) {
  ToastBenchHost host;
  for (auto _ : state) {
    for (const std::string& text : host.texts) benchmark::DoNotOptimize(vx::ZQTMessage::showMessage(text));
    // 2.3 s is the 0.3 s delay plus the 2 s fade, so a longer toast would still be in the window
    // at the check below.
    host.clock->advance(2.3);
    if (!host.game().subviews().empty()) state.SkipWithError("toasts left behind");
  }
  state.SetItemsProcessed(state.iterations() * kToastCount);
}
BENCHMARK(BM_ToastsShownAndRemoved)->Unit(benchmark::kMillisecond);

// The baseline: the toast's kit work written out by hand.
void BM_ToastsBaselineByHand(benchmark::State& state) {
  ToastBenchHost host;
  const vx::kit::TextMeasurer& m = vx::kit::UiHost::get().measurer();
  vx::kit::View& parent = host.game();
  const vx::kit::Font bold = vx::kit::Font::bold(16);
  for (auto _ : state) {
    for (const std::string& text : host.texts) {
      auto box = std::make_shared<vx::kit::View>(vx::kit::Rect(1, 1, 1, 1));
      parent.addSubview(box);
      const double width = m.lineWidth(text, vx::kit::Font::system(16));
      // Leaves 20 points free on each side: in a 320-point window a 400-point text is capped at
      // 280 and gets unlimited lines, while a 100-point text keeps its width.
      auto label = std::make_shared<vx::kit::Label>(vx::kit::Rect(10, 10, std::min(width, parent.width() - 40), 0));
      if (width > parent.width() - 40) label->setNumberOfLines(0);
      label->setText(text);
      label->setFont(bold);
      label->sizeToFit();
      box->addSubview(label);
      box->setFrame(vx::kit::Rect(0, 0, label->width() + 20, label->height() + 20));
      std::weak_ptr<vx::kit::View> weak = box;
      // The first block holds box by reference, so it must run before this loop turn ends. The
      // completion runs later and holds only a weak pointer; until then the parent's subview list
      // keeps the box alive.
      vx::kit::animate(
          2.0, 0.3, [&box] { box->setAlpha(0); },
          [weak](bool) {
            if (auto b = weak.lock()) b->removeFromSuperview();
          });
    }
    host.clock->advance(2.3);
    if (!parent.subviews().empty()) state.SkipWithError("boxes left behind");
  }
  state.SetItemsProcessed(state.iterations() * kToastCount);
}
BENCHMARK(BM_ToastsBaselineByHand)->Unit(benchmark::kMillisecond);

}  // namespace
