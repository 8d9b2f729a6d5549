// 100 ledger pages of 20 rows loaded through the statement screen from the
// loopback fake (the first page, then footer pulls), against the same 100 form
// posts chained through the bare form transport, in the same binary.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "PublisherBenchPump.h"
#include "publisher-sdk/core/ShareVale.h"
#include "publisher-sdk/net/JsonValue.h"
#include "publisher-sdk/net/ZQTSdpNetTool.h"
#include "publisher-sdk/platform/Clock.h"
#include "publisher-sdk/platform/Host.h"
#include "publisher-sdk/platform/MainQueue.h"
#include "publisher-sdk/platform/SecretStore.h"
#include "publisher-sdk/platform/Settings.h"
#include "publisher-sdk/platform/kit/DeviceProfile.h"
#include "publisher-sdk/platform/kit/TableView.h"
#include "publisher-sdk/platform/kit/UiHost.h"
#include "publisher-sdk/usercentre/VXSuBillVC.h"
#include "support/PublisherFakeServer.h"

namespace {

constexpr int kLedgerPages = 100;
constexpr int kLedgerRows = 20;

// A host and UI host talking to a fake whose voucher ledger has endless pages
// of 20 rows: each reply carries the page asked for.
struct LedgerBenchWorld {
  std::unique_ptr<vx::test::PublisherFakeServer> fake;

  LedgerBenchWorld() {
    vx::test::PublisherFakeServer::Options options;
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    options.keys = std::u16string(alphabet, alphabet + 64);
    fake = std::make_unique<vx::test::PublisherFakeServer>(options);
    fake->route("Sdkhome/getdjqlog", [](const vx::test::FakeRequest& r) {
      int page = 1;
      if (r.params)
        if (const vx::JsonValue* p = r.params->find("pagecode"); p && p->isString()) page = std::atoi(p->asString().c_str());
      vx::JsonValue rows = vx::JsonValue::array();
      for (int i = 0; i < kLedgerRows; ++i) {
        vx::JsonValue row = vx::JsonValue::object();
        row.set("time", "2026-12-01 10:00:00");
        row.set("remark", "后台代充");
        row.set("money", 100 + i);
        rows.push(row);
      }
      vx::JsonValue c = vx::JsonValue::object();
      c.set("lists", rows);
      c.set("now_page", page);
      c.set("total_page", 1000000);
      vx::JsonValue reply = vx::JsonValue::object();
      reply.set("a", 1);
      reply.set("b", "ok");
      reply.set("c", c);
      return vx::test::FakeReply::plainJson(reply);
    });
    std::string json = "{\"apiBaseUrl\":\"" + fake->origin() + "\",\"allowLoopbackHttp\":true}";
    vx::HostConfig config;
    config.clock = std::make_shared<vx::SystemClock>();
    config.settings = std::make_shared<vx::Settings>(*vx::Settings::parse(json));
    config.secrets = std::make_unique<vx::MemorySecretStore>();
    config.dataFolder = "/tmp";
    vx::Host::install(std::move(config));
    vx::kit::UiHost::install(vx::kit::DeviceProfile{});
    vx::ShareVale::sharedInstance().setUserName(std::string("player1"));
  }
  ~LedgerBenchWorld() {
    vx::kit::UiHost::shutdown();
    vx::Host::shutdown();
    fake.reset();
  }
};

// Pumps the main queue until `done`; an idle pump waits for the next post.
void ledgerBenchPumpUntil(const std::function<bool()>& done) {
  while (!done()) {
    publisherBenchPump();
  }
}

// A fresh voucher statement loads page 1, then the footer is pulled for each
// further page; the rows shown at the end.
int ledgerBenchThroughScreen() {
  auto page = std::make_shared<vx::VXSuBillVC>();
  page->view();
  ledgerBenchPumpUntil([&] { return page->page == 1 && page->showRefreshFooter(); });
  vx::kit::TableView& table = page->tableView();
  for (int want = 2; want <= kLedgerPages; ++want) {
    // The reload runs on the queue's next pass after the reply.
    ledgerBenchPumpUntil([&] {
      return !page->isFooterRefreshing() && table.numberOfRows(0) == (want - 1) * kLedgerRows;
    });
    table.setContentOffset({0, 0});
    table.setContentOffset(table.maxOffset());
    ledgerBenchPumpUntil([&] { return page->page == want; });
  }
  ledgerBenchPumpUntil(
      [&] { return !page->isFooterRefreshing() && table.numberOfRows(0) == kLedgerPages * kLedgerRows; });
  return table.numberOfRows(0);
}

void BM_LedgerPagesThroughScreen(benchmark::State& state) {
  LedgerBenchWorld world;
  ledgerBenchThroughScreen();  // warm connections and allocator
  for (auto _ : state) {
    if (ledgerBenchThroughScreen() != kLedgerPages * kLedgerRows) state.SkipWithError("rows missing");
  }
}
BENCHMARK(BM_LedgerPagesThroughScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same parameters for pages 1..100, each post sent from the previous reply.
int ledgerBenchBareChain() {
  int done = 0;
  int rows = 0;
  std::function<void()> next = [&] {
    vx::JsonValue params = vx::JsonValue::object();
    params.set("username", "player1");
    params.set("appid", "");
    params.set("type", "ios");
    params.set("screen", 0);
    params.set("pagecode", done + 1);
    vx::ZQTSdpNetTool::sharedTool().PostWithURLString(
        "Sdkhome/getdjqlog", params,
        [&](const vx::JsonValue& reply) {
          if (const vx::JsonValue* c = reply.find("c"))
            if (const vx::JsonValue* lists = c->find("lists")) rows += static_cast<int>(lists->size());
          if (++done < kLedgerPages) next();
        },
        [&](const vx::NetError&) {
          if (++done < kLedgerPages) next();
        });
  };
  next();
  ledgerBenchPumpUntil([&] { return done == kLedgerPages; });
  return rows;
}

void BM_LedgerPagesBareTransportBaseline(benchmark::State& state) {
  LedgerBenchWorld world;
  ledgerBenchBareChain();
  for (auto _ : state) {
    if (ledgerBenchBareChain() != kLedgerPages * kLedgerRows) state.SkipWithError("rows missing");
  }
}
BENCHMARK(BM_LedgerPagesBareTransportBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
