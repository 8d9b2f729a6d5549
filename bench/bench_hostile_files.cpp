// What a hostile local file or service costs the player, each against the same
// work without it in this binary:
// - the shipped `tolvik` from start to its first frame with every state file it
//   reads at start-up planted (a FIFO, a link to /dev/zero, a 2 GB sparse file,
//   4 MB of nesting, a folder, a cut-off document), against a clean home;
// - a picked 16384 x 16384 PNG decoded to fit 800 x 600 off the main thread,
//   against the same picture at 4096 x 4096 decoded whole as the engine does;
//   "peak_MiB" is the growth of the process's peak resident memory; the same
//   for 16384 x 16384 JPEGs, baseline and progressive, whole and cut in half
//   (libjpeg keeps a progressive picture's coefficients, 805 MB here: writing
//   the file takes that much once, before anything is measured); an 8000 x
//   8000 uncompressed TGA (256 MB) picked, against the picker's budget;
// - the engine's own decode of a file: a game's 8192 x 8192 RGBA atlas, its
//   "peak_MiB" against "pixels_MiB", and 16384 x 16384 pictures it refuses
//   from their headers;
// - a material file whose sections each inherit from the one nested in them, 12,
//   14 and 17 levels deep (a tree that would double at each level): the time to
//   its answer and "peak_MiB";
// - going to the background with 10,000 waiting notifications: "longest_frame_ms"
//   is the longest main-thread call (the hand-over, then one pump a frame) until
//   every timer was asked for, against 100 requests. Needs a session bus
//   (dbus-run-session) and python3-dbusmock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "host/LocalNotificationHost.h"
#include "host/PictureDecoder.h"
#include "platform/host/ToolkitLoop.h"
#include "renderer/Image.h"
#include "renderer/Properties.h"
#include "support/BigPicture.h"
#include "support/BusFake.h"
#include "support/PlantedFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string benchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolvik-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

// --- start-up with planted state -------------------------------------------------------

void BM_StartToFirstFrame(benchmark::State& state) {
  const int planted = static_cast<int>(state.range(0));  // -1: a clean home
  for (auto _ : state) {
    state.PauseTiming();
    const std::string home = benchFolder();
    if (planted >= 0) {
      const auto kind = static_cast<gx::test::Planted>(planted);
      using gx::test::PlantedFormat;
      gx::test::plant(home + "config/tolvik/user-defaults.xml", kind, PlantedFormat::kXml);
      gx::test::plant(home + "cache/tolvik/UserDefault.xml", kind, PlantedFormat::kXml);
      gx::test::plant(home + "data/tolvik/updateInfo.db", kind, PlantedFormat::kJson);
    }
    const std::string command = "XDG_DATA_HOME='" + home + "data' XDG_CONFIG_HOME='" + home + "config' XDG_CACHE_HOME='" +
                                home + "cache' timeout -s KILL 120 '" TOLVIK_PROGRAM "' --frames 1 --settings '"
                                TOLVIK_SETTINGS "' > /dev/null 2>&1";
    state.ResumeTiming();
    const int status = std::system(command.c_str());
    state.PauseTiming();
    if (status != 0) state.SkipWithError("the run did not end well");
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    state.ResumeTiming();
  }
  state.SetLabel(planted < 0 ? "clean home" : gx::test::plantedCases()[size_t(planted)].name);
}
BENCHMARK(BM_StartToFirstFrame)->DenseRange(-1, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// --- a picked picture ----------------------------------------------------------------

size_t peakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6));
  }
  return 0;
}

struct PictureFiles {
  PictureFiles() : folder(benchFolder()) {
    gx::test::writeTwoColourPng(folder + "huge.png", 16384, 16384, {200, 30, 30}, {30, 30, 200});
    gx::test::writeTwoColourPng(folder + "large.png", 4096, 4096, {200, 30, 30}, {30, 30, 200});
    gx::test::writeTwoColourPng(folder + "atlas.png", 8192, 8192, {200, 30, 30}, {30, 30, 200}, false, true);
    std::ofstream(folder + "huge-gz.png", std::ios::binary)
        << gx::test::gzipped(gx::test::readWholeFile(folder + "huge.png"));
    std::ofstream(folder + "raw8000.tga", std::ios::binary) << gx::test::rawTga(8000, 8000, {200, 30, 30});
    for (bool progressive : {false, true}) {
      const std::string name = folder + (progressive ? "progressive" : "baseline");
      gx::test::writeTwoColourJpeg(name + ".jpg", 16384, 16384, {200, 30, 30}, {30, 30, 200}, progressive);
      std::ifstream in(name + ".jpg", std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::ofstream(name + "-cut.jpg", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
  }
  ~PictureFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder;
};

PictureFiles& pictures() {
  static PictureFiles files;
  return files;
}

void BM_PickedPictureFittedWhileDecoding(benchmark::State& state) {
  const std::string path = pictures().folder + "huge.png";
  size_t peak = 0;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = peakKiB();
    tolvik::desktop::DecodedPicture picture;
    std::string why;
    if (!tolvik::desktop::decodePictureToFit(path, 800, 600, 16384, &picture, &why)) state.SkipWithError(why.c_str());
    peak = std::max(peak, peakKiB() - before);
    benchmark::DoNotOptimize(picture.rgba.data());
  }
  state.counters["peak_MiB"] = double(peak) / 1024;
  state.SetLabel("16384 x 16384 to 600 x 600");
}
BENCHMARK(BM_PickedPictureFittedWhileDecoding)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// Picks the file, fitted to 800 x 600: "peak_MiB", and the answer in the label.
void pickMeasured(benchmark::State& state, const std::string& path, const std::string& label) {
  size_t peak = 0;
  std::string answer;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = peakKiB();
    tolvik::desktop::DecodedPicture picture;
    std::string why;
    const bool decoded = tolvik::desktop::decodePictureToFit(path, 800, 600, 16384, &picture, &why);
    peak = std::max(peak, peakKiB() - before);
    answer = decoded ? std::to_string(picture.width) + " x " + std::to_string(picture.height) : "refused: " + why;
    benchmark::DoNotOptimize(picture.rgba.data());
  }
  state.counters["peak_MiB"] = double(peak) / 1024;
  state.SetLabel(label + ": " + answer);
}

// 16384 x 16384 JPEGs: 0 baseline, 1 progressive, 2 and 3 the same cut in half.
void BM_PickedJpeg(benchmark::State& state) {
  const char* const names[] = {"baseline.jpg", "progressive.jpg", "baseline-cut.jpg", "progressive-cut.jpg"};
  pickMeasured(state, pictures().folder + names[state.range(0)], names[state.range(0)]);
}
BENCHMARK(BM_PickedJpeg)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_PickedPictureDecodedWhole(benchmark::State& state) {
  const std::string path = pictures().folder + "large.png";
  size_t peak = 0;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = peakKiB();
    gx::Image* image = new gx::Image();
    if (!image->initWithImageFileThreadSafe(path)) state.SkipWithError("no picture");
    peak = std::max(peak, peakKiB() - before);
    image->release();
  }
  state.counters["peak_MiB"] = double(peak) / 1024;
  state.SetLabel("4096 x 4096, whole");
}
BENCHMARK(BM_PickedPictureDecodedWhole)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// An 8000 x 8000 uncompressed TGA (256 MB) picked: its bytes and its pixels
// together pass the picker's budget.
void BM_PickedRawTga(benchmark::State& state) {
  pickMeasured(state, pictures().folder + "raw8000.tga", "8000 x 8000, 32 bits");
  state.counters["budget_MiB"] = double(tolvik::desktop::kPictureDecodeBudget >> 20);
}
BENCHMARK(BM_PickedRawTga)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The engine's own decode of a whole file, as the texture cache makes it: a
// game's 8192 x 8192 RGBA atlas ("pixels_MiB" what it makes, against
// "peak_MiB"), and 16384 x 16384 pictures refused from their headers (a PNG,
// the same in gzip, a progressive JPEG).
void BM_EngineDecodesAFile(benchmark::State& state) {
  const char* const names[] = {"atlas.png", "huge.png", "huge-gz.png", "progressive.jpg"};
  const std::string path = pictures().folder + names[state.range(0)];
  size_t peak = 0;
  int64_t pixels = 0;
  std::string answer;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = peakKiB();
    gx::Image* image = new gx::Image();
    const bool decoded = image->initWithImageFileThreadSafe(path);
    peak = std::max(peak, peakKiB() - before);
    pixels = image->getDataLen();
    answer = decoded ? std::to_string(image->getWidth()) + " x " + std::to_string(image->getHeight()) : "refused";
    image->release();
  }
  state.counters["peak_MiB"] = double(peak) / 1024;
  state.counters["pixels_MiB"] = double(pixels) / (1 << 20);
  state.SetLabel(std::string(names[state.range(0)]) + ": " + answer);
}
BENCHMARK(BM_EngineDecodesAFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// --- a material that inherits from itself, nested ---------------------------------------

void BM_NestedInheritanceMaterial(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  std::string text;
  for (int i = 0; i < levels; ++i) text += "s x" + std::to_string(i) + " : x" + std::to_string(i + 1) + " {\n";
  for (int i = 0; i < levels; ++i) text += "}\n";
  const std::string folder = benchFolder();
  const std::string path = folder + "nested.material";
  std::ofstream(path, std::ios::binary) << text;
  size_t peak = 0;
  bool answered = false;
  for (auto _ : state) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const size_t before = peakKiB();
    gx::Properties* tree = gx::Properties::createNonRefCounted(path);
    peak = std::max(peak, peakKiB() - before);
    answered = tree != nullptr;
    delete tree;
  }
  state.counters["peak_MiB"] = double(peak) / 1024;
  state.SetLabel(std::to_string(text.size()) + " bytes: " + (answered ? "resolved" : "refused"));
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_NestedInheritanceMaterial)->Arg(12)->Arg(14)->Arg(17)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- the hand-over going to the background ------------------------------------------------

// A fresh host with `count` requests due an hour from now.
void scheduleRequests(tolvik::LocalNotificationHost& host, const std::string& folder, int64_t count) {
  host.reset();
  host.setHandOverFolder(folder + "notifications/");
  host.setProgram("/opt/tolvik/tolvik");
  const int64_t now = host.now();
  for (int64_t i = 0; i < count; ++i) {
    tolvik::LocalNotificationRequest request;
    request.fireDate = now + 3600 + i;
    request.body = "request " + std::to_string(i);
    request.sound = tolvik::kDefaultNotificationSound;
    host.schedule(request);
  }
}

void BM_GoingToTheBackground(benchmark::State& state) {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    state.SkipWithError("no session bus: run under dbus-run-session");
    return;
  }
  const std::string folder = benchFolder();
  gx::test::BusFake manager;
  std::string why;
  if (!manager.startTemplate("systemd", "org.freedesktop.systemd1", "", folder + "manager.log", &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  tolvik::LocalNotificationHost& host = tolvik::LocalNotificationHost::instance();
  double longest = 0;
  double handOver = 0;
  int64_t over16 = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scheduleRequests(host, folder, state.range(0));
    state.ResumeTiming();
    auto frame = [&](const auto& work) {
      const Clock::time_point start = Clock::now();
      work();
      const double took = std::chrono::duration<double>(Clock::now() - start).count();
      longest = std::max(longest, took);
      ++frames;
      if (took > 0.016) ++over16;
      return took;
    };
    handOver = std::max(handOver, frame([&host] { host.handOverToSystem(); }));
    while (host.pendingWithSystem() > 0) {
      frame([] { gx::host::pumpToolkit(); });
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  host.reset();
  state.counters["longest_frame_ms"] = longest * 1000;
  // The call going to the background apart from the pumps after it, and how many
  // main-thread calls took longer than a frame.
  state.counters["hand_over_call_ms"] = handOver * 1000;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["frames_over_16ms"] = static_cast<double>(over16);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_GoingToTheBackground)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The game ends with a manager that never answers: the whole end, files and
// calls, keeps its two-second bound, whatever the count.
void BM_HandOverAtExitToASilentManager(benchmark::State& state) {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    state.SkipWithError("no session bus: run under dbus-run-session");
    return;
  }
  const std::string folder = benchFolder();
  gx::test::BusFake manager;
  std::string why;
  if (!manager.startSilent("systemd", "StartTransientUnit,StopUnit", folder + "manager.log", &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  tolvik::LocalNotificationHost& host = tolvik::LocalNotificationHost::instance();
  for (auto _ : state) {
    state.PauseTiming();
    scheduleRequests(host, folder, state.range(0));
    state.ResumeTiming();
    host.handOverAtExit();
  }
  host.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_HandOverAtExitToASilentManager)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
