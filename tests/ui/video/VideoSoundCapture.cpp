#include "VideoSoundCapture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "VideoClipWriter.h"
#include "support/TempDir.h"

namespace gx::test {

namespace {

constexpr const char* kSoundCaptureChildVariable = "TOLVIK_SOUND_CAPTURE_CHILD";
constexpr const char* kSoundCaptureFileVariable = "TOLVIK_SOUND_CAPTURE_FILE";
constexpr double kWaveHeaderBytes = 44;

// An upward zero crossing counts once the wave went below this: the dither of
// silence makes none.
constexpr int kCrossingArm = 2000;
// Periods of one stretch differ by less than this from the one before (the
// tone's own rise is well below it, a seek's jump well above).
constexpr double kPeriodChange = 0.03;
// Pitches are measured over this long, a little in from the stretch's ends.
constexpr double kPitchWindow = 0.1;
constexpr double kShortestStretch = 0.03;
// The tone's samples reach past the first; silence stays below the second
// (its quietest stretches within the tone are a few samples long).
constexpr int kLoud = 3000;
constexpr int kQuiet = 300;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The clip's time at crossing `at`, from the mean pitch over up to a window of
// crossings from `first` on (`step` +1) or back (`step` -1).
double clipTimeAt(const std::vector<double>& crossings, size_t first, size_t last, size_t at, int step) {
  size_t end = first;
  while (true) {
    const size_t next = step > 0 ? end + 1 : end - 1;
    if (step > 0 ? next > last : next < last) break;
    if (std::abs(crossings[next] - crossings[first]) > kPitchWindow * kCaptureRate) break;
    end = next;
  }
  const size_t periods = step > 0 ? end - first : first - end;
  const double span = std::abs(crossings[end] - crossings[first]);
  const double pitch = periods * kCaptureRate / span;
  // A steady rise: the mean pitch is the pitch at the middle.
  const double middle = (crossings[first] + crossings[end]) / 2;
  return clipTimeOfRisingPitch(pitch) - (middle - crossings[at]) / kCaptureRate;
}

}  // namespace

bool capturingSound() { return std::getenv(kSoundCaptureChildVariable) != nullptr; }

void playToWaveOutput() { setenv("ALSOFT_DRIVERS", "wave", 1); }

double waveOutputSeconds() {
  const char* wave = std::getenv(kSoundCaptureFileVariable);
  struct stat st {};
  if (!wave || stat(wave, &st) != 0 || st.st_size <= kWaveHeaderBytes) return 0;
  return (double(st.st_size) - kWaveHeaderBytes) / (2.0 * kCaptureRate);
}

SoundCapture captureSound(const std::string& test) {
  const TempDir folder;
  const std::string wave = folder.path() + "heard.wav";
  const std::string conf = folder.write("alsoft.conf",
                                        "[general]\nchannels = mono\nsample-type = int16\nfrequency = " +
                                            std::to_string(kCaptureRate) + "\n[wave]\nfile = " + wave + "\n");
  const std::string command = "env -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_STATUS_FILE " +
                              std::string(kSoundCaptureChildVariable) + "=1 " + kSoundCaptureFileVariable + "='" + wave +
                              "' ASAN_OPTIONS=detect_leaks=0 ALSOFT_CONF='" +
                              conf + "' /proc/" + std::to_string(getpid()) + "/exe --gtest_filter=" + test + " > '" +
                              folder.path() + "log' 2>&1";
  SoundCapture capture;
  capture.status = std::system(command.c_str());
  capture.log = readAll(folder.path() + "log");
  capture.samples = waveSamples(wave);
  return capture;
}

std::vector<int16_t> waveSamples(const std::string& path) {
  const std::string bytes = readAll(path);
  std::vector<int16_t> samples;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    if (bytes.compare(at, 4, "data") == 0) {
      const size_t begin = at + 8;
      const size_t end = size == 0 || begin + size > bytes.size() ? bytes.size() : begin + size;
      samples.resize((end - begin) / 2);
      std::memcpy(samples.data(), bytes.data() + begin, samples.size() * 2);
      break;
    }
    at += 8 + size + (size & 1);
  }
  return samples;
}

std::vector<HeardStretch> heardRisingTone(const std::vector<int16_t>& samples) {
  // Upward zero crossings, placed between samples.
  std::vector<double> crossings;
  bool armed = false;
  for (size_t i = 1; i < samples.size(); ++i) {
    if (samples[i] < -kCrossingArm) {
      armed = true;
    } else if (armed && samples[i - 1] < 0 && samples[i] >= 0) {
      crossings.push_back(double(i - 1) + double(-samples[i - 1]) / (samples[i] - samples[i - 1]));
      armed = false;
    }
  }
  std::vector<HeardStretch> stretches;
  auto close = [&](size_t first, size_t last) {
    if (last <= first + 4 || crossings[last] - crossings[first] < kShortestStretch * kCaptureRate) return;
    // The first and last periods may be cut by a start or a stop: measured from the next ones in.
    HeardStretch s;
    s.from = crossings[first] / kCaptureRate;
    s.to = crossings[last] / kCaptureRate;
    s.clipFrom = clipTimeAt(crossings, first + 1, last - 1, first, +1);
    s.clipTo = clipTimeAt(crossings, last - 1, first + 1, last, -1);
    stretches.push_back(s);
  };
  size_t first = 0;
  for (size_t k = 1; k + 1 < crossings.size(); ++k) {
    const double before = crossings[k] - crossings[k - 1];
    const double period = crossings[k + 1] - crossings[k];
    if (std::abs(period / before - 1) > kPeriodChange) {
      close(first, k);
      first = k;
    }
  }
  if (!crossings.empty()) close(first, crossings.size() - 1);
  return stretches;
}

std::vector<HeardStretch> joinedRuns(const std::vector<HeardStretch>& stretches, double tolerance) {
  std::vector<HeardStretch> runs;
  for (const HeardStretch& s : stretches) {
    if (!runs.empty() && std::abs(s.clipFrom - runs.back().clipTo) <= tolerance) {
      runs.back().to = s.to;
      runs.back().clipTo = s.clipTo;
    } else {
      runs.push_back(s);
    }
  }
  return runs;
}

double heardSeconds(const std::vector<HeardStretch>& stretches) {
  double seconds = 0;
  for (const HeardStretch& s : stretches) seconds += s.to - s.from;
  return seconds;
}

double longestSilence(const std::vector<int16_t>& samples) {
  size_t first = samples.size(), last = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) > kLoud) {
      first = std::min(first, i);
      last = i;
    }
  }
  size_t longest = 0, run = 0;
  for (size_t i = first; i < last; ++i) {
    run = std::abs(samples[i]) < kQuiet ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return double(longest) / kCaptureRate;
}

}  // namespace gx::test
