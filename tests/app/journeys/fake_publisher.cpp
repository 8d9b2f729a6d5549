// The publisher's server on loopback, for runs of the real program: by hand
// (`make run WINDOW=1 SDK=1`) and by the journeys. One FakePublisherWorld over
// plain http on 127.0.0.1: the phone account 13800138000 (SMS code 6061), the
// password account hank01 / pw123456, each with the sub-account "大号" (more
// can be added), new accounts by one-tap registration, the user centre with
// something on every page (its task and customer-service pages of one colour
// each) and the cash desk's pay ways. Its WeChat page is its own
// (journey/wxpage), and loading it pays the order, as paying in WeChat would.
//
// usage: fake_publisher --settings FILE [--log FILE] [--real-name optional|mandatory]
// It writes FILE, the SDK settings that point `tolvik --publisher-sdk` at it,
// prints "fake publisher: ORIGIN" once it answers, logs each request to the log
// as it answers it (one line: method, path, query, "referer=" and the Referer
// header; a comment's "content=" and an SMS code's number "sj="),
// and runs until SIGINT or SIGTERM.
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "support/FakePublisherWorld.h"
#include "support/PublisherFakeServer.h"

namespace {

std::atomic<bool> s_fakePublisherStop{false};

void onFakePublisherSignal(int) { s_fakePublisherStop.store(true); }

// The scramble key table the settings name: entry i is the i-th Base64 letter.
const char kFakePublisherKeys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string fakePublisherSettings(const std::string& origin) {
  std::string json = "{\"scrambleKeys\":[";
  for (int i = 0; i < 64; ++i) json += std::string(i ? "," : "") + "\"" + kFakePublisherKeys[i] + "\"";
  return json + "],\"apiBaseUrl\":\"" + origin +
         R"(","allowLoopbackHttp":true,"VELMAR_GAMEID":"g7","VELMAR_APPID":"a3","channel":"c9",)"
         R"("refererHost":"pay.example","webHosts":["127.0.0.1"],"taskWebKey":"journey!key1"})";
}

// The user centre's two web tabs, each a page of one colour with its name.
std::string fakePublisherPage(const char* title, const char* colour) {
  return std::string("<!DOCTYPE html><html><head><meta charset='utf-8'><title>") + title +
         "</title></head><body style='margin:0;background:" + colour +
         ";color:white;font-size:40px;text-align:center'><p style='margin-top:60px'>" + title + "</p></body></html>";
}

const char kWxPageHtml[] =
    "<!DOCTYPE html><html><head><meta charset='utf-8'><title>微信支付</title></head>"
    "<body style='margin:0;background:rgb(7,193,96);color:white;font-size:40px;text-align:center'>"
    "<p style='margin-top:60px'>微信支付</p><p>已支付</p></body></html>";

}  // namespace

int main(int argc, char** argv) {
  std::string settingsPath, logPath, realName;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--settings") == 0) settingsPath = argv[i + 1];
    else if (std::strcmp(argv[i], "--log") == 0) logPath = argv[i + 1];
    else if (std::strcmp(argv[i], "--real-name") == 0) realName = argv[i + 1];
  }
  if (settingsPath.empty() || (argc % 2) == 0) {
    std::fprintf(stderr, "usage: fake_publisher --settings FILE [--log FILE] [--real-name optional|mandatory]\n");
    return 2;
  }
  signal(SIGINT, onFakePublisherSignal);
  signal(SIGTERM, onFakePublisherSignal);

  vx::test::PublisherFakeServer::Options options;
  options.keys = std::u16string(kFakePublisherKeys, kFakePublisherKeys + 64);
  vx::test::PublisherFakeServer server(options);
  vx::test::FakePublisherWorld world(server);
  world.furnish();
  if (!realName.empty()) world.accounts().setRealNameStep(true, realName == "mandatory");
  const std::string pagePath = "journey/wxpage";
  world.pay().setWxPage(server.origin() + options.apiPrefix + pagePath);
  vx::test::FakePayServer* pay = &world.pay();
  server.route(pagePath, [pay](const vx::test::FakeRequest& request) {
    pay->markPaid(request.param("o"));
    return vx::test::FakeReply::bytes(kWxPageHtml, "text/html; charset=utf-8");
  });

  server.route("Agreement/rw", [](const vx::test::FakeRequest&) {
    return vx::test::FakeReply::bytes(fakePublisherPage("任务", "rgb(255,170,0)"), "text/html; charset=utf-8");
  });
  server.route("sdkservicesdk/sdk_kefu_index", [](const vx::test::FakeRequest&) {
    return vx::test::FakeReply::bytes(fakePublisherPage("客服", "rgb(0,150,220)"), "text/html; charset=utf-8");
  });

  {
    std::ofstream settings(settingsPath, std::ios::trunc);
    settings << fakePublisherSettings(server.origin());
    if (!settings) {
      std::fprintf(stderr, "fake publisher: cannot write %s\n", settingsPath.c_str());
      return 1;
    }
  }
  std::printf("fake publisher: %s\n", server.origin().c_str());
  std::fflush(stdout);

  // Each request is in the log before its reply leaves, so a driver that saw
  // the program act on a reply finds the request logged.
  std::ofstream log;
  if (!logPath.empty()) log.open(logPath, std::ios::app);
  if (log.is_open()) {
    server.setRequestListener([&log](const vx::test::FakeRequest& r) {
      log << r.method << " " << r.path << " " << r.query << " referer=" << r.header("referer");
      // What a comment says and the number a code is asked for, to see what the player entered.
      if (r.path.find("Sdkcomments/commit") != std::string::npos) log << " content=" << r.param("content");
      if (r.path.find("Sdkhome/yzm") != std::string::npos) log << " sj=" << r.param("sj");
      log << "\n";
      log.flush();
    });
  }
  while (!s_fakePublisherStop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.setRequestListener(nullptr);
  return 0;
}
