// Decoding a 60 s 44.1 kHz stereo WAV in 0.1 s chunks through the audio decoder's
// fixed-frame reads, against libsndfile's own reads of the same chunks; and the time
// from play2d to PLAYING for a 1 MiB file that is cached against one that is not.
#include <AL/al.h>
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/AudioDecoder.h"
#include "audio/AudioEngine.h"
#include "audio/CDSoundEngine.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "support/SceneDoubles.h"

namespace {

constexpr int kBenchRate = 44100;
// 4410 frames at 44100 Hz are 0.1 s, so the minute of 2,646,000 frames is read in 600 full chunks
// by both decode cases.
constexpr int kChunkFrames = 4410;

// Writes a 440 Hz sine, the same in both channels, one second at a time. If the file can't be
// opened it returns silently, and the decode cases notice when their own open fails.
void writeBenchTone(const std::string& path, long frames) {
  SF_INFO info{};
  info.samplerate = kBenchRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return;
  std::vector<short> block(2 * 44100);
  for (long start = 0; start < frames; start += 44100) {
    // The last block may be short: 262144 frames make five blocks of 44100 and one of 41644.
    const long count = std::min<long>(44100, frames - start);
    for (long f = 0; f < count; ++f) {
      // The phase comes from the frame's place in the whole file, not in the block, so the tone
      // runs on without a jump where blocks meet.
      const short v = static_cast<short>(12000 * std::sin(2 * M_PI * 440.0 * (start + f) / kBenchRate));
      block[2 * f] = v;
      block[2 * f + 1] = v;
    }
    // The count is in frames, so this takes 2 * count shorts from the block.
    sf_writef_short(file, block.data(), count);
  }
  sf_close(file);
}

struct BenchFiles {
  BenchFiles() {
    // OpenAL Soft must find this before it picks an output, so benchFiles() has to be called
    // before any engine is made.
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvik-bench-audio-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, which is why the pattern is a mutable
    // string and is read again after the call.
    root = mkdtemp(pattern.data()) ? pattern + "/" : std::string("/tmp/");
    minute = root + "minute.wav";
    mebibyte = root + "mebibyte.wav";
    writeBenchTone(minute, 60L * kBenchRate);
    writeBenchTone(mebibyte, 262144);  // 1,048,576 bytes: held whole
  }
  ~BenchFiles() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  // Ends in a slash, so file names are appended directly.
  std::string root;
  std::string minute;
  std::string mebibyte;
};

// The first call sets the output driver and writes both files; later calls reuse them until the
// program exits.
BenchFiles& benchFiles() {
  static BenchFiles files;
  return files;
}

void BM_DecodeMinuteFixedFrames(benchmark::State& state) {
  const std::string& path = benchFiles().minute;
  // Four bytes a frame, two 16-bit channels: 17640 bytes.
  std::vector<char> chunk(kChunkFrames * 4);
  for (auto _ : state) {
    // Made anew in each pass, so opening and closing are timed here just as sf_open and sf_close
    // are in the baseline.
    gx::experimental::AudioDecoder decoder;
    if (!decoder.open(path.c_str())) {
      state.SkipWithError("no fixture");
      break;
    }
    uint64_t frames = 0;
    while (uint32_t got = decoder.readFixedFrames(kChunkFrames, chunk.data())) frames += got;
    benchmark::DoNotOptimize(frames);
  }
}
BENCHMARK(BM_DecodeMinuteFixedFrames)->Unit(benchmark::kMillisecond);

void BM_DecodeMinuteSndfileBaseline(benchmark::State& state) {
  const std::string& path = benchFiles().minute;
  std::vector<short> chunk(kChunkFrames * 2);
  for (auto _ : state) {
    // libsndfile wants the format field zero when opening a file such as WAV for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
      state.SkipWithError("no fixture");
      break;
    }
    uint64_t frames = 0;
    while (sf_count_t got = sf_readf_short(file, chunk.data(), kChunkFrames)) frames += got;
    benchmark::DoNotOptimize(frames);
    sf_close(file);
  }
}
BENCHMARK(BM_DecodeMinuteSndfileBaseline)->Unit(benchmark::kMillisecond);

// Plays the 1 MiB file and turns the scheduler until the facade reports PLAYING;
// arg 1 preloads it first (cached), arg 0 drops the cache after every play.
void BM_Play2dToPlaying(benchmark::State& state) {
  using gx::experimental::AudioEngine;
  const bool cached = state.range(0) == 1;
  const std::string& path = benchFiles().mebibyte;
  gx::testing::DirectorScope directorScope;
  gx::Scheduler* scheduler = directorScope.director->getScheduler();
  if (cached) {
    bool loaded = false;
    AudioEngine::preload(path, [&](bool ok) { loaded = ok; });
    // Waits at least 1 ms a turn for at most 5000 turns, so a preload that fails or never answers
    // gives up after 5 s or a little more.
    for (int i = 0; i < 5000 && !loaded; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      scheduler->update(0.0f);
    }
    if (!loaded) state.SkipWithError("preload failed");
  }
  for (auto _ : state) {
    const int id = AudioEngine::play2d(path);
    while (AudioEngine::getState(id) == AudioEngine::AudioState::INITIALIZING) scheduler->update(0.0f);
    // Stopping and uncaching stay outside the measured time. The stop keeps plays from piling up
    // from one pass to the next.
    state.PauseTiming();
    AudioEngine::stop(id);
    if (!cached) AudioEngine::uncache(path);
    state.ResumeTiming();
  }
  // This cleanup runs while directorScope is still alive, since the scheduler was obtained from
  // its director.
  AudioEngine::end();
  scheduler->removeAllFunctionsToBePerformedInEngineThread();
  gx::FileUtils::destroyInstance();
}
BENCHMARK(BM_Play2dToPlaying)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// 1,000 effects of a loaded 0.1 s buffer through the effects engine (all sources
// stopped every 32), against the same OpenAL calls it makes for each effect made
// directly on the same sources and buffer.
constexpr int kEffectPlays = 1000;

void BM_PlayEffectThousand(benchmark::State& state) {
  benchFiles();  // the null output
  GxAudio::CDSoundEngine engine;
  // 4410 mono samples of silence, 8820 bytes.
  std::vector<short> tenth(4410, 0);
  if (!engine.loadBufferFromData(0, tenth.data(), AL_FORMAT_MONO16, static_cast<int>(tenth.size() * 2), 44100)) {
    state.SkipWithError("no buffer");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < kEffectPlays; ++i) {
      benchmark::DoNotOptimize(engine.playSound(0, 0, 1.0f, 0.0f, 1.0f, false));
      // Stops come after plays 32, 64 and so on up to 992. The last 8 plays of a pass are left
      // alone, so 40 are started before the first stop of the next pass.
      if (i % 32 == 31) engine.stopAllSounds();
    }
  }
  state.SetItemsProcessed(state.iterations() * kEffectPlays);
}
BENCHMARK(BM_PlayEffectThousand)->Unit(benchmark::kMicrosecond);

void BM_PlayEffectThousandAlBaseline(benchmark::State& state) {
  benchFiles();
  GxAudio::CDSoundEngine engine;  // holds the shared context, as above
  ALuint sources[32];
  // Needs the current context that the engine above holds. The engine is destroyed only at the end
  // of the function, after the sources and buffer are deleted.
  alGenSources(32, sources);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  std::vector<short> tenth(4410, 0);
  alBufferData(buffer, AL_FORMAT_MONO16, tenth.data(), static_cast<ALsizei>(tenth.size() * 2), 44100);
  for (auto _ : state) {
    for (int i = 0; i < kEffectPlays; ++i) {
      const ALuint source = sources[i % 32];
      // Drops any older error; the second call below does the same after the settings, so the
      // value read last belongs to alSourcePlay alone.
      alGetError();
      ALint playing = 0;
      alGetSourcei(source, AL_SOURCE_STATE, &playing);
      // OpenAL refuses a new buffer on a playing source. The first 8 sources may still be playing
      // from the end of the previous pass.
      if (playing == AL_PLAYING) alSourceStop(source);
      alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcef(source, AL_PITCH, 1.0f);
      alSourcei(source, AL_LOOPING, AL_FALSE);
      alSourcef(source, AL_GAIN, 1.0f);
      alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
      alGetError();
      alSourcePlay(source);
      benchmark::DoNotOptimize(alGetError());
      if (i % 32 == 31) {
        for (ALuint s : sources) alSourceStop(s);
      }
    }
  }
  alSourceStopv(32, sources);
  // A buffer still attached to a source can't be deleted, so the sources are stopped, detached and
  // deleted before it.
  for (ALuint s : sources) alSourcei(s, AL_BUFFER, 0);
  alDeleteSources(32, sources);
  alDeleteBuffers(1, &buffer);
  state.SetItemsProcessed(state.iterations() * kEffectPlays);
}
BENCHMARK(BM_PlayEffectThousandAlBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
