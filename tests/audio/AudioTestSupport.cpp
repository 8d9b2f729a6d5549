/*
 * Sends OpenAL's output to a wave file, writes sound fixtures and gives tests a way to run the
 * engine in real time. The output folder and configuration are made during static initialisation,
 * as OpenAL must find them when the first device opens. Tests then play sounds while pumpUntil()
 * steps the scheduler, end the users of the device, and read the recording back with
 * readPlayedSound(). TearDown() undoes what a test may have left in the shared singletons.
 */
#include "AudioTestSupport.h"

#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <unistd.h>

#include "audio/AudioEngine.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "platform/host/AudioSession.h"

namespace gx::test {

namespace {

// OpenAL reads its configuration once, at the first device: the whole program plays
// into a wave file in a folder of its own.
struct WaveOutputConfig {
  std::string folder;
  std::string wavePath;
  WaveOutputConfig() {
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and not
    // a string literal.
    char pattern[] = "/tmp/tolvik-audio-XXXXXX";
    const char* made = mkdtemp(pattern);
    folder = made ? made : "/tmp";
    wavePath = folder + "/played.wav";
    const std::string confPath = folder + "/alsoft.conf";
    if (FILE* conf = std::fopen(confPath.c_str(), "w")) {
      std::fprintf(conf, "drivers = wave\n[wave]\nfile = %s\n", wavePath.c_str());
      std::fclose(conf);
    }
    setenv("ALSOFT_CONF", confPath.c_str(), 1);
    // OpenAL Soft lets this variable override the drivers named in the configuration, which would
    // bypass the wave file.
    unsetenv("ALSOFT_DRIVERS");
  }
  ~WaveOutputConfig() {
    std::remove(wavePath.c_str());
    // Both files go first, because rmdir removes only an empty folder.
    std::remove((folder + "/alsoft.conf").c_str());
    rmdir(folder.c_str());
  }
};

WaveOutputConfig& waveOutput() {
  // Built on the first call, which s_waveOutputReady makes before main, and destroyed at program
  // exit, after the tests have read the recording.
  static WaveOutputConfig config;
  return config;
}

// Before any test opens a device.
const bool s_waveOutputReady = !waveOutput().wavePath.empty();

void writeFrames(const std::string& path, long frames, int sampleRate, int channels,
                 const std::function<short(long frame, int channel)>& sample) {
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  std::vector<short> block;
  const long step = 65536;
  // Written in blocks to bound the memory: 200000 frames make three blocks of 65536 and a last one
  // of 3392.
  for (long start = 0; start < frames; start += step) {
    const long count = std::min(step, frames - start);
    block.assign(static_cast<size_t>(count) * channels, 0);
    for (long f = 0; f < count; ++f) {
      for (int c = 0; c < channels; ++c) block[static_cast<size_t>(f) * channels + c] = sample(start + f, c);
    }
    sf_writef_short(file, block.data(), count);
  }
  sf_close(file);
}

}  // namespace

void writeTone(const std::string& path, long frames, int sampleRate, int channels, double frequency,
               double amplitude) {
  // Phase advance per frame in radians: 440 Hz at 44100 Hz gives about 0.0627.
  const double step = 2.0 * M_PI * frequency / sampleRate;
  writeFrames(path, frames, sampleRate, channels,
              [&](long frame, int) { return static_cast<short>(amplitude * 32767.0 * std::sin(step * frame)); });
}

void writeChannels(const std::string& path, long frames, int sampleRate, int channels) {
  writeFrames(path, frames, sampleRate, channels, [](long frame, int channel) {
    // A repeatable pattern that differs between neighbouring channels: frame 1 gives 37 on channel
    // 0 and 1037 on channel 1. The remainder keeps values below 20000, inside the range of a
    // short.
    return static_cast<short>((frame * 37 + channel * 1000) % 20000);
  });
}

double PlayedSound::audibleSeconds(float threshold) const {
  long first = -1;
  long last = -1;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) > threshold) {
      if (first < 0) first = static_cast<long>(i);
      last = static_cast<long>(i);
    }
  }
  if (first < 0 || sampleRate == 0) return 0.0;
  // Both end samples count: first 0 and last 8819 at 44100 Hz give 0.2 s. Quiet stretches between
  // them are included.
  return static_cast<double>(last - first + 1) / sampleRate;
}

PlayedSound readPlayedSound() {
  PlayedSound played;
  SF_INFO info{};
  SNDFILE* file = sf_open(waveOutput().wavePath.c_str(), SFM_READ, &info);
  // An unreadable recording leaves sampleRate at 0, which callers check before using the samples.
  if (!file) return played;
  played.sampleRate = info.samplerate;
  std::vector<float> frame(static_cast<size_t>(info.channels));
  played.samples.reserve(static_cast<size_t>(info.frames));
  while (sf_readf_float(file, frame.data(), 1) == 1) {
    float mixed = 0;
    for (float value : frame) mixed += value;
    played.samples.push_back(mixed / info.channels);
  }
  sf_close(file);
  return played;
}

void AudioTest::TearDown() {
  experimental::AudioEngine::end();
  experimental::AudioEngine::setEnabled(true);
  experimental::AudioEngine::setMaxAudioInstance(24);
  AudioSession::applicationActiveChanged(true);
  // Functions the pool threads posted for the engine thread.
  if (Director* director = Director::peekInstance()) {
    director->getScheduler()->removeAllFunctionsToBePerformedInEngineThread();
    // A test may finish with the director paused, for instance after becoming active during an
    // interruption.
    director->resume();
  }
  FileUtils::destroyInstance();
}

bool AudioTest::pumpUntil(const std::function<bool()>& done, double timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  // done() is asked before the deadline is looked at, so a condition met by the last update still
  // counts, and one that already holds returns true without an update.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    directorScope.director->getScheduler()->update(0.01f);
  }
  return true;
}

void AudioTest::pumpFor(double seconds) {
  // The condition never holds, so the pump runs for the full time; its false result means nothing
  // here.
  pumpUntil([] { return false; }, seconds);
}

}  // namespace gx::test
