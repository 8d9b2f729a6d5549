#pragma once

#include <string>
#include <vector>

#include "AudioTestSupport.h"

namespace gx::test {

// On tear-down the simple engine, its platform side and the audio manager are ended,
// the manager's sleep and the audio session's test answers put back, then the
// audio test's own restore runs.
class SimpleAudioTest : public AudioTest {
 protected:
  void TearDown() override;
};

// The strength of one frequency in the samples (Goertzel power per sample).
double toneStrength(const std::vector<float>& samples, int sampleRate, double frequency);

// A file of arbitrary bytes (no sound format at all).
void writeGarbage(const std::string& path);

}  // namespace gx::test
