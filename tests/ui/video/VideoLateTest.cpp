// Pictures when decoding falls behind or is thrown back: a decoder slower than
// the clip shows the pictures it can decode in time, never the clear colour, and
// after a seek no picture decoded before it is newly shown.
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
// clip's picture time, and nothing can be passed over but whole stretches up to
// a key frame (every tenth picture): decoding goes on from the key frames it can
// reach in time, so pictures are shown, each with its own colour, never the
// clear colour, and the clip ends at its length.
TEST_F(VideoLateTest, SlowDecoderGoesOnFromTheKeyFramesItCanShowInTime) {
  ui::MovieDecoder::setPictureDelay(0.07);
  VideoPlayer* p = clipPlayer();
  p->play();
  const double duration = 32 / 30.0;
  std::set<double> shownWithinTheClip;
  double first = -1, last = -1;
  const auto started = std::chrono::steady_clock::now();
  auto stepped = started;
  for (int i = 0; i < 600 && (events.empty() || events.back() != Event::COMPLETED); ++i) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
    // Each frame steps the time that passed, as a running game does.
    const auto now = std::chrono::steady_clock::now();
    director->mainLoop(std::chrono::duration<float>(now - stepped).count());
    stepped = now;
    const double shown = movie(p)->getShownPictureTime();
    if (shown < 0) continue;
    ASSERT_EQ(frameAt(kMidX, kMidY), static_cast<int>(std::lround(shown * 30))) << "step " << i << ": its own colour";
    EXPECT_GE(shown, last) << "pictures only advance";
    if (first < 0) first = shown;
    last = shown;
    if (movie(p)->getCurrentPlaybackTime() < duration) shownWithinTheClip.insert(shown);
  }
  const double length = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
  EXPECT_EQ(first, 0) << "the clock waited for the first picture";
  EXPECT_NEAR(length, duration, 0.25);
  // A key frame every third of a second: the first picture, and one key frame
  // or more reached in time after falling behind.
  EXPECT_GE(shownWithinTheClip.size(), 2u);
  EXPECT_LT(shownWithinTheClip.size(), 25u);
  EXPECT_GT(movie(p)->getPictureCounts().dropped, 0) << "stretches up to a key frame were passed over";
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

// Seeks every few frames: each picture newly shown is the one at the last
// seek's time or later, with its own colour. At full speed frames run as fast as
// they come; with a decoder at a quarter of real time, which passes over
// pictures and jumps to key frames, they come in real time and seeks are fewer.
struct SeekStressCase {
  const char* name;
  const std::string& (*clip)();
  int fps;
  int pictures;
  double delay;  // seconds to decode a picture
  int frames;
  int framesBetweenSeeks;  // at most
  bool realTime;
  int newlyShownLeast;
};

class VideoSeekStressTest : public VideoLateTest, public ::testing::WithParamInterface<SeekStressCase> {};

TEST_P(VideoSeekStressTest, ShowsNoPictureFromBeforeTheSeek) {
  const SeekStressCase& c = GetParam();
  ui::MovieDecoder::setPictureDelay(c.delay);
  VideoPlayer* p = player(40, 30, 64, 48);
  p->setFileName(c.clip());
  p->play();
  std::mt19937 random(11);
  std::uniform_real_distribution<double> anywhere(0, c.pictures * 1.1 / c.fps);
  const double lastPicture = (c.pictures - 1.0) / c.fps;
  auto colourOf = [&](double seconds) { return static_cast<int>(std::lround(seconds * c.fps)) % 32; };
  double target = 0;
  double shown = movie(p)->getShownPictureTime();
  int nextSeek = 3, newlyShown = 0;
  for (int i = 0; i < c.frames; ++i) {
    if (i == nextSeek) {
      // Now and then exactly the end, where only the last picture is left.
      target = i % 7 == 0 ? 2.0 * c.pictures / c.fps : anywhere(random);
      p->seekTo(static_cast<float>(target));
      p->play();
      nextSeek = i + 1 + static_cast<int>(random() % c.framesBetweenSeeks);
    }
    if (c.realTime) {
      std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
    } else if (i % 3 == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    frame();
    const double now = movie(p)->getShownPictureTime();
    if (now == shown) continue;
    shown = now;
    ++newlyShown;
    SCOPED_TRACE(::testing::Message() << "step " << i << ", seek to " << target << ", shown " << now);
    EXPECT_GT(now + 1.0 / c.fps + 0.002, std::min(target, lastPicture)) << "a picture from before the seek";
    EXPECT_EQ(frameAt(kMidX, kMidY, 10), colourOf(now));
  }
  EXPECT_GE(newlyShown, c.newlyShownLeast);
  // A seek past the end shows the last picture.
  p->seekTo(static_cast<float>(2.0 * c.pictures / c.fps));
  for (int i = 0; i < 10; ++i) readyFrame(p);
  EXPECT_EQ(frameAt(kMidX, kMidY, 10), colourOf(lastPicture));
}

INSTANTIATE_TEST_SUITE_P(
    Decoders, VideoSeekStressTest,
    ::testing::Values(SeekStressCase{"FullSpeed", &VideoClips::lossless, 30, 32, 0, 500, 5, false, 20},
                      // Most seeks land where the pictures up to the time take longer to
                      // decode than the next seek is away: few are shown.
                      SeekStressCase{"QuarterSpeedWithBFrames", &VideoClips::withBFrames, 60, 240, 4.0 / 60, 200, 30,
                                     true, 3}),
    [](const ::testing::TestParamInfo<SeekStressCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gx::test
