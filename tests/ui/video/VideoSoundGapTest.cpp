// The sound of a movie as the device hears it, captured by OpenAL's wave output:
// the clip's 440 Hz tone runs without a gap while one frame of the main thread
// stalls for 150 ms.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "VideoFixture.h"
#include "VideoSoundCapture.h"
#include "support/CpuWaits.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

using VideoSoundGapChild = VideoTest;

#ifdef TOLVIK_TSAN
// ThreadSanitizer slows the refill thread several times over: on a loaded machine
// it has left a gap of 20 ms now and then. Under 100 ms still tells sound that
// waited for the stalled frame (150 ms) from sound that did not.
constexpr double kGapAllowed = 0.1;
#else
constexpr double kGapAllowed = 0.01;
#endif
// A run is judged when no thread waited for a CPU longer than the gap allowed
// between two frames: such a wait, the machine's load, could alone leave the gap.
constexpr int kGapFairRuns = 3;

// Plays the lossy clip in real time with one frame stalled.
TEST_F(VideoSoundGapChild, PlaysTheToneThroughAStall) {
  if (!capturingSound()) GTEST_SKIP() << "run by VideoSoundGapTest";
  playToWaveOutput();
  VideoPlayer* p = player(40, 30, 64, 48);
  p->setFileName(VideoClips::lossy());
  p->play();
  bool heard = false;
  ProcessCpuWaits waits;
  for (int i = 0; i < 600 && (events.empty() || events.back() != Event::COMPLETED); ++i) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
    // A busy frame, well into the tone.
    if (i == 45) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    frame();
    waits.sample();
    heard = heard || movie(p)->hasSound();
  }
  ASSERT_TRUE(heard) << "the wave output plays";
  if (waits.longestSeconds() > kGapAllowed) {
    std::printf("starved: a thread waited %.3f s for a CPU\n", waits.longestSeconds());
  }
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
  // The player goes, the device closes and the file is complete.
  scene->removeChild(p);
  frame();
  PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST(VideoSoundGapTest, AStalledFrameLeavesNoGapInTheSound) {
  SoundCapture capture;
  for (int run = 0; run < kGapFairRuns; ++run) {
    capture = captureSound("VideoSoundGapChild.PlaysTheToneThroughAStall");
    if (capture.log.find("starved:") == std::string::npos) break;
  }
  ASSERT_EQ(capture.status, 0) << capture.log;
  ASSERT_GT(capture.samples.size(), 44100u) << "a second of sound at least\n" << capture.log;
  const double gap = longestSilence(capture.samples);
  std::printf("the longest gap in the tone: %.3f s\n", gap);
  if (const size_t starved = capture.log.find("starved:"); starved != std::string::npos) {
    GTEST_SKIP() << "no run got its CPU: " << capture.log.substr(starved, capture.log.find('\n', starved) - starved);
  }
  EXPECT_LE(gap, kGapAllowed) << "the longest gap allowed";
}

}  // namespace
}  // namespace gx::test
