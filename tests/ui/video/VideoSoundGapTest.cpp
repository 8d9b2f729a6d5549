// The sound of a movie as the device hears it, captured by OpenAL's wave output:
// the clip's 440 Hz tone runs without a gap while one frame of the main thread
// stalls for 150 ms.
#include <cstdint>
#include <cstdlib>

#include "VideoFixture.h"
#include "VideoSoundCapture.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

using VideoSoundGapChild = VideoTest;

// Plays the lossy clip in real time with one frame stalled.
TEST_F(VideoSoundGapChild, PlaysTheToneThroughAStall) {
  if (!capturingSound()) GTEST_SKIP() << "run by VideoSoundGapTest";
  playToWaveOutput();
  VideoPlayer* p = player(40, 30, 64, 48);
  p->setFileName(VideoClips::lossy());
  p->play();
  bool heard = false;
  for (int i = 0; i < 600 && (events.empty() || events.back() != Event::COMPLETED); ++i) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
    // A busy frame, well into the tone.
    if (i == 45) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    frame();
    heard = heard || movie(p)->hasSound();
  }
  ASSERT_TRUE(heard) << "the wave output plays";
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
  // The player goes, the device closes and the file is complete.
  scene->removeChild(p);
  frame();
  PoolManager::getInstance()->getCurrentPool()->clear();
}

TEST(VideoSoundGapTest, AStalledFrameLeavesNoGapInTheSound) {
  const SoundCapture capture = captureSound("VideoSoundGapChild.PlaysTheToneThroughAStall");
  ASSERT_EQ(capture.status, 0) << capture.log;
  ASSERT_GT(capture.samples.size(), 44100u) << "a second of sound at least\n" << capture.log;
  EXPECT_LE(longestSilence(capture.samples), 0.01) << "no gap above 10 ms";
}

}  // namespace
}  // namespace gx::test
