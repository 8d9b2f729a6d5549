// A frame of a headless scene (a 1280 x 720 view, 200 coloured layers) while
// the debug console listens: with no one connecting (the baseline), and while
// another process floods it with about `rate` connections a second that never
// send their token, holding its last 400. Counters: "console_cpu_pct", the
// console thread's CPU time over the wall time of the run; "console_sockets",
// the most descriptors the console held.
//   bench_console --benchmark_filter=Flood
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "HeadlessBenchScene.h"
#include "base/AutoreleasePool.h"
#include "base/Console.h"
#include "base/Director.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"
#include "support/SocketDescriptors.h"

namespace {

using namespace gx;

// The console thread's CPU time so far, in seconds.
double consoleBenchCpu() {
  std::error_code ignored;
  for (auto it = std::filesystem::directory_iterator("/proc/self/task", ignored);
       it != std::filesystem::directory_iterator(); it.increment(ignored)) {
    std::string name;
    std::ifstream(it->path() / "comm") >> name;
    if (name != "gx-console") continue;
    // The time it has run, in nanoseconds: the first field of its scheduler statistics.
    uint64_t ran = 0;
    std::ifstream(it->path() / "schedstat") >> ran;
    return double(ran) / 1e9;
  }
  return 0;
}

// The flooding process; closing the returned descriptor ends it.
int startConsoleBenchFlood(int port, int rate, pid_t* pid) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  *pid = fork();
  if (*pid == 0) {
    close(ends[1]);
    rlimit most{};
    getrlimit(RLIMIT_NOFILE, &most);
    most.rlim_cur = std::min<rlim_t>(most.rlim_max, 4096);
    setrlimit(RLIMIT_NOFILE, &most);
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int held[400];
    std::fill(std::begin(held), std::end(held), -1);
    for (size_t next = 0;; next = (next + 1) % 400) {
      char c;
      if (read(ends[0], &c, 1) == 0) _exit(0);
      if (held[next] >= 0) close(held[next]);
      held[next] = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      connect(held[next], reinterpret_cast<sockaddr*>(&address), sizeof address);
      usleep(useconds_t(1000000 / rate));
    }
  }
  close(ends[0]);
  return ends[1];
}

void runConsoleBenchFrames(benchmark::State& state, int rate) {
  HeadlessBenchScene headless(Size(1280, 720));
  if (!headless.ok(state)) return;
  Director* director = Director::getInstance();
  Scene* scene = Scene::create();
  for (int i = 0; i < 200; ++i) {
    LayerColor* layer = LayerColor::create(Color4B(uint8_t(i), 40, 200, 40), 120, 80);
    layer->setPosition(float((i * 37) % 1160), float((i * 23) % 640));
    scene->addChild(layer);
  }
  director->runWithScene(scene);
  Console* console = director->getConsole();
  if (!console->listenOnTCP(0)) {
    state.SkipWithError("the console does not listen");
    return;
  }
  pid_t flooder = -1;
  const int stop = rate > 0 ? startConsoleBenchFlood(console->getListenPort(), rate, &flooder) : -1;
  const double cpuBefore = consoleBenchCpu();
  const auto start = std::chrono::steady_clock::now();
  size_t sockets = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    director->mainLoop(1.0f / 60);
    if (++frames % 60 == 0) {
      state.PauseTiming();
      sockets = std::max(sockets, gx::test::socketDescriptors());
      state.ResumeTiming();
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["console_cpu_pct"] = wall > 0 ? 100 * (consoleBenchCpu() - cpuBefore) / wall : 0;
  state.counters["console_sockets"] = double(sockets);
  if (stop >= 0) {
    close(stop);
    waitpid(flooder, nullptr, 0);
  }
  console->stop();
  PoolManager::getInstance()->getCurrentPool()->clear();
}

void BM_FrameWithTheConsoleListening(benchmark::State& state) { runConsoleBenchFrames(state, 0); }
BENCHMARK(BM_FrameWithTheConsoleListening)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void BM_FrameWithTheConsoleFlooded(benchmark::State& state) { runConsoleBenchFrames(state, int(state.range(0))); }
BENCHMARK(BM_FrameWithTheConsoleFlooded)->Arg(600)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

}  // namespace
