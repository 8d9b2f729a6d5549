// Pictures when decoding falls behind or is thrown back: a decoder slower than
// the clip shows fewer pictures, never none, and after a seek no picture decoded
// before it is newly shown.
#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "VideoFixture.h"
#include "platform/host/DirectorCaller.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

class VideoLateTest : public VideoTest {
 protected:
  void TearDown() override {
    ui::MovieDecoder::setPictureDelay(0);
    DirectorCaller::destroy();
    VideoTest::TearDown();
  }
};

// Frames in real time while each picture takes 70 ms to decode, twice the
// clip's picture time: every picture arrives late.
TEST_F(VideoLateTest, SlowDecoderShowsPicturesAtALowerRateNeverTheClearColour) {
  ui::MovieDecoder::setPictureDelay(0.07);
  VideoPlayer* p = clipPlayer();
  p->play();
  const double duration = 32 / 30.0;
  std::set<double> shownWithinTheClip;
  size_t framesWithinTheClip = 0;
  double last = -1;
  auto stepped = std::chrono::steady_clock::now();
  for (int i = 0; i < 600 && (events.empty() || events.back() != Event::COMPLETED); ++i) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
    // Each frame steps the time that passed, as a running game does: the clip's
    // clock keeps to real time, and so to the decoder's pace, however long a
    // loaded machine takes over a frame.
    const auto now = std::chrono::steady_clock::now();
    director->mainLoop(std::chrono::duration<float>(now - stepped).count());
    stepped = now;
    const double shown = movie(p)->getShownPictureTime();
    if (shown < 0) continue;
    ASSERT_NE(frameAt(kMidX, kMidY), -1) << "step " << i << ": a picture, not the clear colour";
    EXPECT_GE(shown, last) << "pictures only advance";
    last = shown;
    if (movie(p)->getCurrentPlaybackTime() < duration) {
      shownWithinTheClip.insert(shown);
      ++framesWithinTheClip;
    }
  }
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
  // About fourteen a second where the clip has thirty, never one per frame of
  // the clip. A loaded machine runs fewer frames within the clip's second, and a
  // late picture is shown at most every tenth of a second: at least four pictures,
  // or one for every other frame when there were fewer than eight.
  EXPECT_GE(shownWithinTheClip.size(), std::min<size_t>(4, framesWithinTheClip / 2)) << framesWithinTheClip << " frames";
  EXPECT_LT(shownWithinTheClip.size(), 25u);
  EXPECT_GT(last, 1.0) << "the last picture is shown too";
}

// Headless, frames step a fixed sixtieth as fast as they come: each waits for
// the picture of its time, however slow the decoder.
TEST_F(VideoLateTest, DecoderBehindAFixedStepClockIsWaitedFor) {
  DirectorCaller::sharedDirectorCaller()->setFixedTimeStep(kStep);
  ui::MovieDecoder::setPictureDelay(0.02);
  VideoPlayer* p = clipPlayer();
  p->play();
  for (int step = 1; step <= 64; ++step) {
    frame();
    const double clock = movie(p)->getCurrentPlaybackTime();
    int due = 0;
    while (due < 31 && std::round((due + 1) * 1000.0 / 30) / 1000 <= clock) ++due;
    ASSERT_EQ(frameAt(kMidX, kMidY), due) << "step " << step << ", " << clock << " s";
  }
}

// Seeks every few frames, frames run as fast as they come: each picture newly
// shown is the one at the last seek's time or later, with its own colour.
TEST_F(VideoLateTest, SeekStressShowsNoPictureFromBeforeTheSeek) {
  VideoPlayer* p = clipPlayer();
  p->play();
  std::mt19937 random(11);
  std::uniform_real_distribution<double> anywhere(0, 1.2);
  const double lastPicture = 31 / 30.0;
  double target = 0;
  double shown = movie(p)->getShownPictureTime();
  int nextSeek = 3, newlyShown = 0;
  for (int i = 0; i < 500; ++i) {
    if (i == nextSeek) {
      // Now and then exactly the end, where only the last picture is left.
      target = i % 7 == 0 ? 2.0 : anywhere(random);
      p->seekTo(static_cast<float>(target));
      p->play();
      nextSeek = i + 1 + static_cast<int>(random() % 5);
    }
    if (i % 3 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frame();
    const double now = movie(p)->getShownPictureTime();
    if (now == shown) continue;
    shown = now;
    ++newlyShown;
    SCOPED_TRACE(::testing::Message() << "step " << i << ", seek to " << target << ", shown " << now);
    EXPECT_GT(now + 1 / 30.0 + 0.002, std::min(target, lastPicture)) << "a picture from before the seek";
    EXPECT_EQ(frameAt(kMidX, kMidY), static_cast<int>(std::lround(now * 30)));
  }
  EXPECT_GT(newlyShown, 20);
  // A seek past the end shows the last picture.
  p->seekTo(2.0f);
  for (int i = 0; i < 10; ++i) readyFrame(p);
  EXPECT_EQ(frameAt(kMidX, kMidY), 31);
}

}  // namespace
}  // namespace gx::test
