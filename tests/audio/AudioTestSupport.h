#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioEngine.h"
#include "support/SceneDoubles.h"
#include "support/TempDir.h"

namespace gx::experimental {
class AudioEngineImpl;
}

namespace gx::test {

// A sine tone (or silence at amplitude 0) as 16-bit PCM WAV, written with libsndfile.
void writeTone(const std::string& path, long frames, int sampleRate, int channels, double frequency,
               double amplitude = 0.5);
// A file of the given channel count (16-bit WAV); any count libsndfile writes.
void writeChannels(const std::string& path, long frames, int sampleRate, int channels);

// What OpenAL wrote to the wave file while the device was open (only complete after
// the last user closed the device), mixed down to mono.
struct PlayedSound {
  int sampleRate = 0;
  std::vector<float> samples;
  // Seconds from the first to the last sample louder than the threshold.
  double audibleSeconds(float threshold = 0.02f) const;
};
PlayedSound readPlayedSound();

// The facade's implementation, for tests that look at sources and the poll.
struct AudioEngineProbe : experimental::AudioEngine {
  static experimental::AudioEngineImpl* impl() { return audioEngineImpl_; }
};

// A director without GL for the scheduler, a temp folder for fixtures, and on
// tear-down the audio engine ended and its settings, the file service and the
// director put back.
class AudioTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Runs the director's scheduler in real time (10 ms steps) until done() or the
  // timeout; answers done().
  bool pumpUntil(const std::function<bool()>& done, double timeoutSeconds);
  void pumpFor(double seconds);

  testing::DirectorScope directorScope;
  TempDir dir;
};

}  // namespace gx::test
