#pragma once
// A movie's sound as the device plays it: a test of this program runs again in
// a fresh process (OpenAL reads its configuration once per process) whose
// device is OpenAL's wave output, and the file it wrote is read back. The
// rising tone's pitch tells which time of the clip was heard where.
#include <cstdint>
#include <string>
#include <vector>

namespace gx::test {

// The capture's format: mono, 16-bit, at the clips' rate.
constexpr int kCaptureRate = 44100;

struct SoundCapture {
  int status = -1;  // the child's exit status
  std::string log;  // its output
  std::vector<int16_t> samples;
};

// Runs `test` (a gtest filter) in a child process that plays through the wave output.
SoundCapture captureSound(const std::string& test);
// In the child: this process is such a run (the test is skipped otherwise).
bool capturingSound();
// In the child, before the first player: the device is the wave output.
void playToWaveOutput();
// In the child: seconds of sound the wave output has written so far (in
// steps of its file buffer). The output's mixer writes by the wall clock and,
// after its thread was held up (a write the disk kept waiting: blocked, not
// waiting for a CPU), catches up at once, draining what the player queued
// ahead faster than real time: its own clock says when that happened.
double waveOutputSeconds();

// The 16-bit samples of a wave file's data chunk; a header the writer did not
// finish (sizes of 0) counts as data up to the end of the file.
std::vector<int16_t> waveSamples(const std::string& path);

// A stretch of the rising tone heard without a break: where it lies in the
// capture and which times of the clip it played.
struct HeardStretch {
  double from = 0, to = 0;          // seconds into the capture
  double clipFrom = 0, clipTo = 0;  // seconds into the clip
};
// Every stretch of at least 30 ms, in order: a silence, or a jump of the pitch,
// ends one.
std::vector<HeardStretch> heardRisingTone(const std::vector<int16_t>& samples);
// Stretches that go on where the one before stopped (within `tolerance` of the
// clip's time: a pause and its resume) joined into one.
std::vector<HeardStretch> joinedRuns(const std::vector<HeardStretch>& stretches, double tolerance);
// Seconds of tone in the stretches.
double heardSeconds(const std::vector<HeardStretch>& stretches);
// The longest run of near silence between the first and the last loud sample, in seconds.
double longestSilence(const std::vector<int16_t>& samples);

}  // namespace gx::test
