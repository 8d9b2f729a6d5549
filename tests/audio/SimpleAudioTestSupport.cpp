/*
 * Returns the process-wide audio state to its defaults after each test, and provides a
 * single-frequency strength measure and a writer of undecodable files.
 */
#include "SimpleAudioTestSupport.h"

#include <cmath>
#include <fstream>

#include "audio/CDAudioManager.h"
#include "audio/SimpleAudioEngine.h"
#include "audio/SimpleAudioEnginePlatform.h"
#include "platform/host/AudioSession.h"

namespace gx::test {

void SimpleAudioTest::TearDown() {
  // A test may have ended the engine itself or never started it, so each end() must cope with
  // nothing to do.
  GxAudio::SimpleAudioEngine::end();
  GxAudio::platform::SimpleAudioEngine::end();
  GxAudio::CDAudioManager::end();
  GxAudio::CDAudioManager::setSleepFunction(nullptr);
  AudioSession::setOtherAudioPlaying(false);
  AudioSession::setRoute("Speaker");
  AudioSession::failNextActivations(0);
  AudioSession::setActive(false);
  AudioTest::TearDown();
}

double toneStrength(const std::vector<float>& samples, int sampleRate, double frequency) {
  if (samples.empty() || sampleRate <= 0) return 0.0;
  // For 440 Hz at 44100 Hz this is about 1.996.
  const double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / sampleRate);
  double previous = 0.0;
  double beforePrevious = 0.0;
  for (float sample : samples) {
    const double current = sample + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
  // Dividing by the squared count removes the length: a sine of amplitude 1 at this frequency
  // gives about 0.25.
  return power / (static_cast<double>(samples.size()) * samples.size());
}

void writeGarbage(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "this is no sound file at all, only words";
}

}  // namespace gx::test
