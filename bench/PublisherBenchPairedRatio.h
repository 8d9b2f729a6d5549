#pragma once
// A paired comparison of the SDK with its baseline: one SDK pass and one baseline
// pass run back to back, each timed, and the ratio of the two kept per pair. On a
// shared machine whole repetitions fall into slow or fast phases; two passes a few
// milliseconds apart share the phase, so the median of the per-pair ratios holds
// still where the ratio of two separately run benchmarks moves. Which side goes
// first alternates from pair to pair, so neither always finds the caches the other
// left.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

class PublisherBenchPairedRatio {
 public:
  // Runs and times one pair; false when either side reports failure (the pair is
  // then not counted).
  template <class SdkPass, class BaselinePass>
  bool pair(SdkPass&& sdk, BaselinePass&& baseline) {
    const bool sdkFirst = (pairs_++ % 2) == 0;
    double sdkSeconds = 0, baselineSeconds = 0;
    if (sdkFirst) {
      if (!timed(sdk, sdkSeconds) || !timed(baseline, baselineSeconds)) return false;
    } else {
      if (!timed(baseline, baselineSeconds) || !timed(sdk, sdkSeconds)) return false;
    }
    if (baselineSeconds > 0) ratios_.push_back(sdkSeconds / baselineSeconds);
    return true;
  }

  // The median and the 10th and 90th percentiles of the ratios (SDK time over
  // baseline time), and how many pairs they come from.
  void report(benchmark::State& state) {
    if (ratios_.empty()) return;
    std::sort(ratios_.begin(), ratios_.end());
    state.counters["ratio_median"] = median();
    state.counters["ratio_p10"] = percentile(0.10);
    state.counters["ratio_p90"] = percentile(0.90);
    state.counters["pairs"] = static_cast<double>(ratios_.size());
  }

 private:
  template <class Pass>
  static bool timed(Pass& pass, double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = pass();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return ok;
  }
  double median() const {
    const std::size_t n = ratios_.size();
    return n % 2 ? ratios_[n / 2] : (ratios_[n / 2 - 1] + ratios_[n / 2]) / 2;
  }
  // Nearest rank on the sorted ratios.
  double percentile(double p) const {
    auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(ratios_.size())));
    rank = std::min(std::max<std::size_t>(rank, 1), ratios_.size());
    return ratios_[rank - 1];
  }

  std::vector<double> ratios_;
  std::size_t pairs_ = 0;
};
