// What a hostile HLS playlist costs the video player, over the loopback test
// server. BM_HostileMaster: a master of 100,000 variants (about 4.7 MB) played
// until the player stops; BM_OrdinaryPlaylist, the baseline: a 6 s clip in 60
// byte ranges of one address played until its first picture shows. Reported
// for each: the peak resident memory the movie added, what the process still
// holds once the player is gone (resident and heap), how long the player's end
// (its removal, joining its threads) took, and how many movies neither played
// nor stopped within 30 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "HeadlessBenchScene.h"
#include "VideoClipWriter.h"
#include "base/AsyncTaskPool.h"
#include "scene/Scene.h"
#include "support/HttpTestServer.h"
#include "support/MemoryProbe.h"
#include "support/TempDir.h"
#include "ui/VideoPlayer.h"
#include "ui/platform/MoviePlayer.h"
#include "ui/platform/VideoViewWrapperLinux.h"

namespace {

using gx::experimental::ui::VideoPlayer;

const bool s_benchPlaylistEnvironment = [] {
  setenv("LP_NUM_THREADS", "2", 0);
  setenv("ALSOFT_DRIVERS", "null", 1);
  return true;
}();

gx::test::HttpReply benchPlaylistReply(std::string body) {
  gx::test::HttpReply reply;
  reply.headers = {{"Content-Type", "application/vnd.apple.mpegurl"}};
  reply.body = std::move(body);
  return reply;
}

struct PlaylistBenchWorld {
  gx::HeadlessBenchScene headless{gx::Size(240, 160)};
  gx::test::TempDir folder;
  gx::test::HttpTestServer server;
  gx::Scene* scene = nullptr;
  bool ready = false;

  PlaylistBenchWorld() {
    if (!headless.ready()) return;
    gx::test::ClipRecipe recipe;
    recipe.video = gx::test::ClipRecipe::Video::H264;
    recipe.container = "mpegts";
    recipe.frames = 180;
    std::string error;
    const std::string path = folder.path() + "clip.ts";
    if (!gx::test::writeClip(path, recipe, &error)) return;
    gx::test::HttpReply clip;
    std::ifstream in(path, std::ios::binary);
    clip.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    clip.ranges = true;
    // 60 pieces at the clip's packet bounds.
    const size_t packets = clip.body.size() / 188;
    std::string ordinary = "#EXTM3U\n#EXT-X-VERSION:4\n#EXT-X-TARGETDURATION:1\n";
    for (size_t i = 0; i < 60; ++i) {
      const size_t from = packets * i / 60 * 188;
      const size_t to = i == 59 ? clip.body.size() : packets * (i + 1) / 60 * 188;
      ordinary +=
          "#EXTINF:0.100,\n#EXT-X-BYTERANGE:" + std::to_string(to - from) + "@" + std::to_string(from) + "\nclip.ts\n";
    }
    ordinary += "#EXT-X-ENDLIST\n";
    std::string hostile = "#EXTM3U\n";
    for (int i = 0; i < 100000; ++i) {
      hostile += "#EXT-X-STREAM-INF:BANDWIDTH=" + std::to_string(100000 + i) + "\nv" + std::to_string(i) + ".m3u8\n";
    }
    server.on("/clip.ts", clip);
    server.on("/ordinary.m3u8", benchPlaylistReply(ordinary));
    server.on("/hostile.m3u8", benchPlaylistReply(hostile));
    gx::Director* director = gx::Director::getInstance();
    director->setProjection(gx::Director::Projection::_2D);
    scene = gx::Scene::create();
    director->runWithScene(scene);
    ready = true;
  }
  ~PlaylistBenchWorld() {
    if (scene) scene->removeAllChildren();
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
    gx::AsyncTaskPool::destroyInstance();
  }
};

bool benchPlaylistStopped(const gx::ui::MoviePlayerController&, bool stopped) { return stopped; }
bool benchPlaylistShown(const gx::ui::MoviePlayerController& movie, bool stopped) {
  return stopped || movie.getShownPictureTime() >= 0;
}

// Plays the playlist in a player until `done`, then ends the player: false
// when the movie got nowhere.
bool benchPlaylistPlay(PlaylistBenchWorld& world, const char* path,
                       bool (*done)(const gx::ui::MoviePlayerController&, bool), double* endSeconds) {
  auto* player = VideoPlayer::create();
  player->ignoreContentAdaptWithSize(false);
  player->setContentSize(gx::Size(64, 48));
  bool stopped = false;
  player->addEventListener(
      [&stopped](gx::Ref*, VideoPlayer::VideoEvent e) { stopped = stopped || e == VideoPlayer::VideoEvent::STOPPED; });
  world.scene->addChild(player);
  player->setURL(world.server.url(path));
  player->play();
  const gx::ui::MoviePlayerController* movie = player->getVideoView()->moviePlayer();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done(*movie, stopped) && std::chrono::steady_clock::now() < until) {
    gx::Director::getInstance()->mainLoop(1.0f / 60);
  }
  const bool got = done(*movie, stopped);
  const auto endStart = std::chrono::steady_clock::now();
  world.scene->removeChild(player);
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  *endSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - endStart).count();
  return got;
}

// Reports what one playlist takes, after an ordinary one has warmed the
// libraries, the director and the server up.
void benchPlaylist(benchmark::State& state, const char* path,
                   bool (*done)(const gx::ui::MoviePlayerController&, bool)) {
  PlaylistBenchWorld world;
  double endSeconds = 0;
  if (!world.ready || !benchPlaylistPlay(world, "/ordinary.m3u8", &benchPlaylistShown, &endSeconds)) {
    state.SkipWithError("no headless context, no clip, or the clip did not play");
    return;
  }
  int64_t peak = 0, residentAfter = 0, heapAfter = 0, stuck = 0;
  double longestEnd = 0;
  for (auto _ : state) {
    gxtest::resetPeakResident();
    const int64_t resident = gxtest::residentBytes();
    const int64_t heap = gxtest::liveHeapBytes();
    // A movie that neither plays nor stops within the wait is counted, not
    // skipped: its end is what is measured.
    if (!benchPlaylistPlay(world, path, done, &endSeconds)) ++stuck;
    longestEnd = std::max(longestEnd, endSeconds);
    peak = std::max(peak, gxtest::peakResidentBytes() - resident);
    residentAfter = std::max(residentAfter, gxtest::residentBytes() - resident);
    heapAfter = std::max(heapAfter, gxtest::liveHeapBytes() - heap);
  }
  state.counters["peak_growth_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["resident_after_MB"] = static_cast<double>(residentAfter) / (1 << 20);
  state.counters["heap_after_KB"] = static_cast<double>(heapAfter) / 1024;
  state.counters["end_ms"] = longestEnd * 1000;
  state.counters["stuck"] = static_cast<double>(stuck);
}

void BM_HostileMaster(benchmark::State& state) { benchPlaylist(state, "/hostile.m3u8", &benchPlaylistStopped); }
BENCHMARK(BM_HostileMaster)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OrdinaryPlaylist(benchmark::State& state) { benchPlaylist(state, "/ordinary.m3u8", &benchPlaylistShown); }
BENCHMARK(BM_OrdinaryPlaylist)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
