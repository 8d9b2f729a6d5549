// The movie's sound output against OpenAL's null device (it plays in real
// time, nowhere).
#include <AL/al.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ui/platform/MovieSoundOutput.h"
#include "ui/platform/VideoFrameQueue.h"

namespace gx::test {
namespace {

constexpr int kSoundOutputRate = 8000;

ui::SoundChunk outputToneAt(double pts, double seconds) {
  ui::SoundChunk chunk;
  chunk.pts = pts;
  chunk.rate = kSoundOutputRate;
  chunk.channels = 1;
  chunk.samples.assign(static_cast<size_t>(seconds * kSoundOutputRate), int16_t{1000});
  return chunk;
}

template <class Condition>
bool untilSoundState(Condition condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A source that runs out while a refill turn queues new sound was playing all
// it held: it goes on from the new sound, not from the head of its old queue.
TEST(MovieSoundOutputTest, ASourceRunningOutWhileNewSoundIsQueuedGoesOnFromTheNewSound) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  ui::SoundChunkQueue queue;
  ASSERT_TRUE(queue.push(outputToneAt(0, 0.4), 400, 0));
  std::unique_ptr<ui::MovieSoundOutput> output = ui::MovieSoundOutput::create(kSoundOutputRate, 1, queue);
  ASSERT_NE(output, nullptr) << "no OpenAL device";
  output->play(0);
  ASSERT_TRUE(untilSoundState([&] { return output->running(); })) << "the sound never started";

  // The next turn finds the source playing, then lets it run out before it
  // queues what came since.
  std::atomic<bool> armed{true}, ranOut{false};
  output->setBeforeQueueingForTesting([&](unsigned int source) {
    if (!armed.exchange(false)) return;
    ranOut = untilSoundState([&] {
      ALint state = AL_PLAYING;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      return state == AL_STOPPED;
    });
  });
  ASSERT_TRUE(queue.push(outputToneAt(0.4, 0.4), 400, 0));
  ASSERT_TRUE(untilSoundState([&] { return !armed; })) << "no refill turn came";
  // position() waits for that turn to end.
  const double position = output->position();
  ASSERT_TRUE(ranOut) << "the first sound never ran out";
  output->setBeforeQueueingForTesting(nullptr);
  EXPECT_GE(position, 0.4 - 1e-6) << "the sound heard before played again";
  EXPECT_TRUE(output->running());
}

}  // namespace
}  // namespace gx::test
