// 10,000 pay-way changes on a loaded cash desk (labels rewritten each time)
// against the same money arithmetic and text formatting without the screen.
#include <benchmark/benchmark.h>

#include "PublisherBenchUiHost.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "publisher-sdk/core/URLEncode.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/pay/PayMoney.h"
#include "publisher-sdk/pay/PayNibs.h"
#include "publisher-sdk/pay/VXPayVC.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/Log.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/kit/UiHost.h"

namespace {

// Compares selecting pay ways on a cash desk screen with computing the same prices and texts into
// plain strings. DeskBenchHost prepares a shared order and a loaded desk with five pay ways; the
// timed loop selects the rows in turn, while the baseline walks the same styles through
// calculateMoney and PayMoney. Both make 10,000 changes per iteration.
constexpr int kDeskChanges = 10000;
// The position in this array is the table row and also the baseline's index. Both loops use i % 5,
// so a style added here means changing that 5 in both.
constexpr int kDeskStyles[] = {1, 4, 10, 5, 6};

class DeskBenchHost : public PublisherBenchUiHost {
 public:
  DeskBenchHost() : PublisherBenchUiHost("desk") {
    // The builders are registered before view() is called, so the desk's layout can be found when
    // the screen is built.
    vx::registerPayNibs(vx::kit::UiHost::get().builders());
    vx::VXPayOrderContext& order = vx::VXPayOrderContext::shared();
    order.money = order.couponMoney = order.realMoney = "648.00";
    order.productName = "6480 gems";
    // No server: the load fails at once; the rows are filled as a reply would.
    desk = std::make_shared<vx::VXPayVC>();
    desk->view();
    // Moves the clock on before the rows are filled, so the failed load is over by the time
    // dataSource is replaced.
    clock->advance(1);
    vx::JsonValue ways = vx::JsonValue::array();
    for (int style : kDeskStyles) {
      vx::JsonValue way = vx::JsonValue::object();
      way.set("z", style);
      way.set("b", "way");
      way.set("c", 1);
      ways.push(way);
    }
    desk->dataSource = ways;
    desk->discount = 0.95f;
    desk->ptb = 1200;
    desk->tableView->reloadData();
  }
  std::shared_ptr<vx::VXPayVC> desk;

};

void BM_CashDeskPayWayChanges(benchmark::State& state) {
  DeskBenchHost host;
  for (auto _ : state) {
    for (int i = 0; i < kDeskChanges; ++i) host.desk->tableViewDidSelectRow(i % 5);
    benchmark::DoNotOptimize(host.desk->realMoneyL.get());
  }
  state.SetItemsProcessed(state.iterations() * kDeskChanges);
}
BENCHMARK(BM_CashDeskPayWayChanges)->Unit(benchmark::kMillisecond);

// The baseline: the same arithmetic and texts, kept in plain strings.
void BM_CashDeskPricesBaseline(benchmark::State& state) {
  const std::string money = "648.00";
  // Keeps the float's rounding, about 0.94999999, as the desk's discount is also given as 0.95f.
  // Times ten with one decimal it still prints as 9.5.
  const double discount = 0.95f;
  std::string line, price, discountText;
  char text[64];
  for (auto _ : state) {
    for (int i = 0; i < kDeskChanges; ++i) {
      int style = kDeskStyles[i % 5];
      std::string real = vx::URLEncode::calculateMoney(money, vx::PayMoney::discountText(discount), "*");
      // Style 1 is priced in coins at ten to the unit, so \"648.00\" gives a line of 6480 with no
      // decimals.
      if (style == 1) {
        std::snprintf(text, sizeof text, "%.f平台币",
                      std::strtod(vx::URLEncode::calculateMoney(money, "10", "*").c_str(), nullptr));
        line = text;
        price = vx::PayMoney::ceilCoins(real) + "平台币";
      } else {
        line = money + "元";
        // Styles 4 and 10 go through ceilWhole, while 5 and 6 keep the amount as calculateMoney
        // returned it.
        price = (style == 4 || style == 10 ? vx::PayMoney::ceilWhole(real) : real) + "元";
      }
      std::snprintf(text, sizeof text, "（%.1f折）", discount * 10);
      discountText = text;
      benchmark::DoNotOptimize(price.data());
      benchmark::DoNotOptimize(line.data());
      benchmark::DoNotOptimize(discountText.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kDeskChanges);
}
BENCHMARK(BM_CashDeskPricesBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
