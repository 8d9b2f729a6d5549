// The video player when decoding falls behind, on a 1080p60 and a 4K60 H.264
// clip (x264's defaults: B-frames, some of them references; a key frame every
// two seconds), 5 s long with a rising tone.
// BM_DecodeAlone: libavcodec decodes every picture as fast as it can with the
//   player's two threads and nothing else (the baseline); "refs" discards the
//   non-reference frames. Reported: the clip's seconds decoded per second.
// BM_PlayBehind: the player plays the clip full-view in a 1280 x 720 view as the
//   shipped program runs it (the host's caller stepping frames in real time),
//   the sound going to OpenAL's wave output, dropping work when behind ("drop")
//   or decoding everything ("all"). Reported: the picture's lag behind the
//   clock (the clock less the start of the picture shown) in playing frames,
//   median, 95th and worst, and the share within 100 ms; the clip's length from
//   play to its end, and the wait before its clock started; the longest gap in the sound and the runs of the tone
//   heard (one when nothing was skipped); what became of the pictures; the
//   process's CPU share; the load average at the start.
// BENCH_VIDEO_WINDOW=1 shows the view in a window on $DISPLAY (Xvfb);
// BENCH_VIDEO_CLIPS=DIR keeps the clips there between runs (writing them takes
// about a minute).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "VideoClipWriter.h"
#include "VideoSoundCapture.h"
#include "base/AsyncTaskPool.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "platform/GLViewImpl.h"
#include "platform/host/DirectorCaller.h"
#include "platform/host/NativeGLView.h"
#include "scene/Scene.h"
#include "support/TempDir.h"
#include "ui/VideoPlayer.h"
#include "ui/platform/MovieDecoder.h"
#include "ui/platform/MoviePictureDecoder.h"
#include "ui/platform/MoviePlayer.h"
#include "ui/platform/VideoViewWrapperLinux.h"

namespace {

constexpr int kViewWidth = 1280, kViewHeight = 720;
constexpr int kFps = 60;
constexpr int kClipFrames = 300;
constexpr double kClipSeconds = double(kClipFrames) / kFps;

gx::test::TempDir& benchFolder() {
  static gx::test::TempDir folder;
  return folder;
}

// Before OpenAL starts: its wave output writes what is heard to a file.
const std::string s_benchWave = [] {
  const std::string wave = benchFolder().path() + "heard.wav";
  const std::string conf = benchFolder().write(
      "alsoft.conf", "[general]\nchannels = mono\nsample-type = int16\nfrequency = " +
                         std::to_string(gx::test::kCaptureRate) + "\n[wave]\nfile = " + wave + "\n");
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("LP_NUM_THREADS", "2", 0);
  av_log_set_level(AV_LOG_ERROR);
  return wave;
}();

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double loadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

// The clip of a height (1080 or 2160), written at first use.
const std::string& benchClip(int height) {
  static std::string clips[2];
  std::string& clip = clips[height > 1080 ? 1 : 0];
  if (!clip.empty()) return clip;
  const char* keep = std::getenv("BENCH_VIDEO_CLIPS");
  const std::string folder = keep ? std::string(keep) + "/" : benchFolder().path();
  if (keep) mkdir(keep, 0755);
  const std::string path = folder + "clip-" + std::to_string(height) + "p60.mkv";
  struct stat kept {};
  if (keep && stat(path.c_str(), &kept) == 0 && kept.st_size > 0) return clip = path;
  gx::test::ClipRecipe recipe;
  recipe.video = gx::test::ClipRecipe::Video::H264;
  recipe.width = height * 16 / 9;
  recipe.height = height;
  recipe.fps = kFps;
  recipe.frames = kClipFrames;
  recipe.keyInterval = 2 * kFps;
  recipe.pattern = true;
  recipe.grain = true;
  recipe.tone = true;
  recipe.rising = true;
  std::string error;
  if (!gx::test::writeClip(path, recipe, &error)) {
    std::fprintf(stderr, "bench_video_behind: %s\n", error.c_str());
    return clip;
  }
  return clip = path;
}

const char* clipName(int height) { return height > 1080 ? "4K60" : "1080p60"; }

void BM_DecodeAlone(benchmark::State& state) {
  const int height = static_cast<int>(state.range(0));
  const bool refsOnly = state.range(1) != 0;
  state.SetLabel(std::string(clipName(height)) + (refsOnly ? " refs" : " all"));
  const std::string& clip = benchClip(height);
  if (clip.empty()) {
    state.SkipWithError("the clip could not be written");
    return;
  }
  long pictures = 0;
  double seconds = 0, cpu = 0;
  for (auto _ : state) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, clip.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0) {
      state.SkipWithError("the clip could not be opened");
      avformat_close_input(&format);
      return;
    }
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[index]->codecpar);
    context->thread_count = 2;
    avcodec_open2(context, codec, nullptr);
    context->skip_frame = refsOnly ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processSeconds();
    auto receive = [&] {
      while (avcodec_receive_frame(context, frame) == 0) {
        ++pictures;
        av_frame_unref(frame);
      }
    };
    while (av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == index) {
        avcodec_send_packet(context, packet);
        receive();
      }
      av_packet_unref(packet);
    }
    avcodec_send_packet(context, nullptr);
    receive();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += processSeconds() - cpuStart;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
  }
  state.counters["clip_seconds_per_second"] = kClipSeconds * double(state.iterations()) / seconds;
  state.counters["pictures"] = double(pictures) / double(state.iterations());
  state.counters["cpu_share"] = cpu / seconds;
  state.counters["load"] = loadAverage();
}
BENCHMARK(BM_DecodeAlone)
    ->Args({1080, 0})
    ->Args({1080, 1})
    ->Args({2160, 0})
    ->Args({2160, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(share * double(values.size())))];
}

void BM_PlayBehind(benchmark::State& state) {
  const int height = static_cast<int>(state.range(0));
  const bool dropping = state.range(1) != 0;
  state.SetLabel(std::string(clipName(height)) + (dropping ? " drop" : " all"));
  const std::string& clip = benchClip(height);
  if (clip.empty()) {
    state.SkipWithError("the clip could not be written");
    return;
  }
  const bool window = std::getenv("BENCH_VIDEO_WINDOW") != nullptr;
  gx::NativeGLView::Options options;
  options.flavour = window ? gx::NativeGLView::Flavour::Window : gx::NativeGLView::Flavour::Headless;
  options.width = kViewWidth;
  options.height = kViewHeight;
  std::unique_ptr<gx::NativeGLView> native = gx::NativeGLView::create(options);
  if (!native) {
    state.SkipWithError("no GL view");
    return;
  }
  const double load = loadAverage();
  gx::ui::MovieDecoder::setDropping(dropping);
  gx::Director* director = gx::Director::getInstance();
  director->setOpenGLView(gx::GLViewImpl::createWithEAGLView(std::move(native)));
  gx::Scene* scene = gx::Scene::create();
  director->runWithScene(scene);
  gx::DirectorCaller* caller = gx::DirectorCaller::sharedDirectorCaller();
  caller->setFixedTimeStep(0);

  std::vector<double> lags;
  int framesWithout = 0;
  double length = 0, startWait = -1, cpuShare = 0;
  bool sound = false;
  gx::ui::MoviePictureCounts counts;
  for (auto _ : state) {
    auto* player = gx::experimental::ui::VideoPlayer::create();
    bool completed = false;
    player->addEventListener([&completed](gx::Ref*, gx::experimental::ui::VideoPlayer::VideoEvent e) {
      completed = completed || e == gx::experimental::ui::VideoPlayer::VideoEvent::COMPLETED;
    });
    scene->addChild(player);
    player->setFileName(clip);
    // The whole view, once there is a movie to show in it.
    player->setFullScreenEnabled(true);
    gx::ui::MoviePlayerController* movie = player->getVideoView()->moviePlayer();
    player->play();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processSeconds();
    // After the player's own step each frame: what it shows against its clock.
    director->getScheduler()->schedulePerFrame(
        [&](float) {
          const double shown = movie->getShownPictureTime();
          if (startWait < 0 && movie->getCurrentPlaybackTime() > 0) {
            startWait = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          }
          if (player->isPlaying()) {
            if (shown >= 0) {
              lags.push_back(movie->getCurrentPlaybackTime() - shown);
            } else {
              ++framesWithout;
            }
          }
          if (completed || std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
            length = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            caller->stopMainLoop();
          }
        },
        &lags, 1, false);
    caller->runLoop(-1);
    director->getScheduler()->unscheduleUpdate(&lags);
    cpuShare = (processSeconds() - cpuStart) / length;
    sound = movie->hasSound();
    counts = movie->getPictureCounts();
    if (!completed) state.SkipWithError("the clip did not end within a minute");
    // The player goes, the device closes and the wave file is complete.
    scene->removeChild(player);
    gx::PoolManager::getInstance()->getCurrentPool()->clear();
  }
  const std::vector<int16_t> heard = gx::test::waveSamples(s_benchWave);
  const std::vector<gx::test::HeardStretch> runs = gx::test::joinedRuns(gx::test::heardRisingTone(heard), 1.0 / 30);
  double near = 0;
  for (double lag : lags) near += lag <= 0.1;
  state.counters["lag_median"] = percentile(lags, 0.5);
  state.counters["lag_p95"] = percentile(lags, 0.95);
  state.counters["lag_worst"] = percentile(lags, 1.0);
  state.counters["within_100ms"] = lags.empty() ? 0 : near / double(lags.size());
  state.counters["frames_without_picture"] = framesWithout;
  state.counters["length"] = length;
  state.counters["start_wait"] = startWait;
  state.counters["clip_length"] = kClipSeconds;
  state.counters["sound_longest_gap"] = gx::test::longestSilence(heard);
  state.counters["sound_heard"] = gx::test::heardSeconds(runs);
  state.counters["sound_runs"] = double(runs.size());
  state.counters["with_sound"] = sound ? 1 : 0;
  state.counters["converted"] = double(counts.converted);
  state.counters["late"] = double(counts.late);
  state.counters["skipping"] = double(counts.skipping);
  state.counters["dropped"] = double(counts.dropped);
  state.counters["cpu_share"] = cpuShare;
  state.counters["load"] = load;

  gx::ui::MovieDecoder::setDropping(true);
  gx::DirectorCaller::destroy();
  scene->removeAllChildren();
  gx::PoolManager::getInstance()->getCurrentPool()->clear();
  director->release();
  gx::AsyncTaskPool::destroyInstance();
}
BENCHMARK(BM_PlayBehind)
    ->Args({1080, 1})
    ->Args({1080, 0})
    ->Args({2160, 1})
    ->Args({2160, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
