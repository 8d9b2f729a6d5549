// Scrolling a long table of mixed row heights end to end, against a plain loop
// that finds each visible range on a prefix sum of the heights and asks the
// data source for every visible row, in the same binary.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "publisher-sdk/platform/kit/TableView.h"

namespace {

using vx::kit::IndexPath;
using vx::kit::Rect;
using vx::kit::TableView;
using vx::kit::TableViewCell;

// Both benchmarks take their heights from tableRowHeight and move a 568-point viewport down in
// 44-point steps. The kit side drives a TableView through closures that are set before reloadData
// asks for rows; the loop side needs only an array of row tops and one shared cell.
constexpr int kTableRows = 10000;
constexpr double kTableStep = 44;
constexpr double kTableViewHeight = 568;

// Five heights repeat and add up to 344, so 10,000 rows come to 688,000 points.
double tableRowHeight(int row) {
  static const double kHeights[] = {44, 60, 88, 32, 120};
  return kHeights[row % 5];
}

void BM_TableScrollKit(benchmark::State& state) {
  auto table = std::make_shared<TableView>(Rect(0, 0, 320, kTableViewHeight));
  table->registerCell("row", [] { return std::make_shared<TableViewCell>(); });
  table->dataSource.numberOfRows = [](TableView&, int) { return kTableRows; };
  table->dataSource.cellForRow = [](TableView& t, IndexPath p) {
    auto cell = t.dequeueReusableCell("row");
    cell->setTag(p.row);
    return cell;
  };
  table->delegate.heightForRow = [](TableView&, IndexPath p) { return tableRowHeight(p.row); };
  table->reloadData();
  const double end = table->contentSize().height - kTableViewHeight;
  for (auto _ : state) {
    for (double y = 0; y <= end; y += kTableStep) table->setContentOffset({0, y});
    // Returns to the top so the next iteration scrolls the full distance again; this jump is timed
    // too.
    table->setContentOffset({0, 0});
    benchmark::DoNotOptimize(table->cellCount());
  }
}
BENCHMARK(BM_TableScrollKit)->Unit(benchmark::kMillisecond);

void BM_TableScrollPrefixSumLoop(benchmark::State& state) {
  std::vector<double> tops(kTableRows + 1, 0);
  for (int r = 0; r < kTableRows; ++r) tops[r + 1] = tops[r] + tableRowHeight(r);
  auto cell = std::make_shared<TableViewCell>();
  auto cellFor = [&cell](int row) {
    cell->setTag(row);
    cell->setFrame(Rect(0, 0, 320, 44));
    return cell.get();
  };
  const double end = tops.back() - kTableViewHeight;
  for (auto _ : state) {
    long seen = 0;
    for (double y = 0; y <= end; y += kTableStep) {
      // Searching from tops[1] finds the first row bottom beyond y, and the row is one less. At y
      // = 44 that is tops[2] = 104, so row 1; row 0 ends exactly at 44 and is out. The loop then
      // stops after row 9, whose top 568 is under 612.
      int r = static_cast<int>(std::upper_bound(tops.begin() + 1, tops.end(), y) - tops.begin()) - 1;
      for (; r < kTableRows && tops[r] < y + kTableViewHeight; ++r) seen += cellFor(r)->tag();
    }
    benchmark::DoNotOptimize(seen);
  }
}
BENCHMARK(BM_TableScrollPrefixSumLoop)->Unit(benchmark::kMillisecond);

}  // namespace
