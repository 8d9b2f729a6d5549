// What a video player shows, read back from the GL target: the frame due at the
// playing time, letterboxed or stretched at the widget's place, nothing when
// hidden, the whole view in full screen, a held picture while paused, and the
// SDK's overlay above it. The lossy clip with sound plays in step with its sound.
#include <cmath>
#include <cstdio>
#include <vector>

#include "VideoFixture.h"
#include "ui/platform/MoviePictureDecoder.h"
#include "scene/LayerColor.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

using VideoPixelTest = VideoTest;

TEST_F(VideoPixelTest, EachFrameShowsItsColourAfterASeek) {
  VideoPlayer* p = clipPlayer();
  p->play();
  readyFrame(p);
  p->pause();
  // Forward, back and to the ends: the key frames are ten apart.
  for (const int k : {0, 1, 7, 16, 31, 12, 3}) {
    p->seekTo(k / 30.0f + 0.01f);
    readyFrame(p);
    EXPECT_EQ(frameAt(kMidX, kMidY), k) << "after seeking to frame " << k;
    EXPECT_EQ(frameAt(41, 31), k) << "the picture's corner";
    EXPECT_TRUE(clearAt(38, 28)) << "outside the widget";
  }
}

TEST_F(VideoPixelTest, PlayingShowsEachFrameAtItsTime) {
  VideoPlayer* p = clipPlayer();
  EXPECT_TRUE(clearAt(kMidX, kMidY)) << "nothing before the first play";
  p->play();
  for (int step = 1; step <= 64; ++step) {
    readyFrame(p);
    // Matroska keeps time stamps in milliseconds.
    const double clock = movie(p)->getCurrentPlaybackTime();
    int due = 0;
    while (due < 31 && std::round((due + 1) * 1000.0 / 30) / 1000 <= clock) ++due;
    ASSERT_EQ(frameAt(kMidX, kMidY), due) << "step " << step << ", " << clock << " s";
  }
}

TEST_F(VideoPixelTest, KeepAspectLetterboxesAndFillStretches) {
  // 120 x 48: the 64 x 48 picture fits in the middle 64 columns.
  VideoPlayer* fit = player(10, 10, 120, 48);
  fit->setKeepAspectRatioEnabled(true);
  fit->setFileName(VideoClips::lossless());
  VideoPlayer* fill = player(10, 90, 120, 48);
  fill->setFileName(VideoClips::lossless());
  fit->play();
  fill->play();
  waitUntil([&] { return movie(fill)->isPictureReadyAt(kStep); });
  readyFrame(fit);
  EXPECT_EQ(frameAt(70, 34), 0);
  EXPECT_TRUE(clearAt(14, 34)) << "the left bar shows what lies behind";
  EXPECT_TRUE(clearAt(125, 34)) << "the right bar";
  EXPECT_EQ(frameAt(43, 34), 0) << "the picture's left edge";
  EXPECT_EQ(frameAt(14, 114), 0) << "fill reaches the left end";
  EXPECT_EQ(frameAt(125, 114), 0) << "and the right end";
}

// Drawn smaller than the clip, the pictures are scaled down on the decoder's
// thread once the drawn size is known, into a texture of the new size.
TEST_F(VideoPixelTest, APlayerSmallerThanTheClipShowsItWhole) {
  VideoPlayer* p = player(150, 20, 32, 24);
  p->setFileName(VideoClips::lossless());
  p->play();
  for (int i = 0; i < 12; ++i) readyFrame(p);
  EXPECT_EQ(frameAt(151, 21), 6);
  EXPECT_EQ(frameAt(180, 42), 6);
  EXPECT_TRUE(clearAt(182, 45));
  EXPECT_TRUE(clearAt(148, 18));
}

TEST_F(VideoPixelTest, HiddenDrawsNothingAndFullScreenFillsTheView) {
  VideoPlayer* p = clipPlayer();
  p->play();
  readyFrame(p);
  ASSERT_EQ(frameAt(kMidX, kMidY), 0);
  p->pause();
  p->setVisible(false);
  readyFrame(p);
  EXPECT_TRUE(clearAt(kMidX, kMidY));
  p->setVisible(true);
  p->setFullScreenEnabled(true);
  readyFrame(p);
  for (const auto& corner : std::vector<std::pair<int, int>>{{1, 1}, {kWidth - 2, 1}, {1, kHeight - 2}}) {
    EXPECT_EQ(frameAt(corner.first, corner.second), 0) << corner.first << "," << corner.second;
  }
}

TEST_F(VideoPixelTest, PauseHoldsThePictureAndStopThenPlayStartsFromTheBeginning) {
  VideoPlayer* p = clipPlayer();
  p->play();
  for (int i = 0; i < 20; ++i) readyFrame(p);
  ASSERT_EQ(frameAt(kMidX, kMidY), 10);
  p->pause();
  for (int i = 0; i < 10; ++i) readyFrame(p);
  EXPECT_EQ(frameAt(kMidX, kMidY), 10);
  p->resume();
  for (int i = 0; i < 4; ++i) readyFrame(p);
  EXPECT_EQ(frameAt(kMidX, kMidY), 12);
  p->stop();
  frame();
  p->play();
  readyFrame(p);
  EXPECT_EQ(frameAt(kMidX, kMidY), 0);
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::PAUSED, Event::PLAYING, Event::STOPPED, Event::PLAYING}));
}

// The SDK's screens live in the notification node: drawn after the video.
TEST_F(VideoPixelTest, TheNotificationNodeStaysAboveTheVideo) {
  LayerColor* overlay = LayerColor::create(Color4B(0, 255, 0, 255), 60, kHeight);
  director->setNotificationNode(overlay);
  VideoPlayer* p = clipPlayer();
  p->play();
  readyFrame(p);
  const Rgba covered = context.pixel(50, kMidY);
  EXPECT_EQ(covered, (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(frameAt(90, kMidY), 0);
  director->setNotificationNode(nullptr);
}

TEST_F(VideoPixelTest, ALossyClipPlaysInStepWithItsSound) {
  VideoPlayer* p = player(40, 30, 64, 48);
  p->setFileName(VideoClips::lossy());
  p->play();
  // Real time now: the sound's clock runs with the device. Every playing frame
  // shows the picture the player says it shows, never before its time. Which
  // picture that is, is checked on a frame when every picture up to its clock
  // was queued before it ran (six pictures ahead fit the decoder's queue of
  // eight), and only while the decoder has let no picture go: a loaded machine
  // may hold its thread back until the clock it runs on between frames says
  // pictures are superseded, and those never come, so a later one says "ready"
  // while the one shown stands.
  constexpr double kReadyAhead = 6 / 30.0;
  int shown = 0;
  int playing = 0;
  bool letGo = false;
  ui::MoviePictureCounts counts;
  for (int i = 0; i < 400 && (events.empty() || events.back() != Event::COMPLETED); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double readyUpTo = movie(p)->getCurrentPlaybackTime() + kReadyAhead;
    const bool ready = waitUntil([&] { return movie(p)->isPictureReadyAt(readyUpTo); }, 1.0);
    frame();
    const double shownAt = movie(p)->getShownPictureTime();
    if (shownAt < 0) continue;
    if (!p->isPlaying()) continue;
    ASSERT_TRUE(movie(p)->hasSound());
    // Read after the frame: a picture let go before the frame chose is counted by then.
    counts = movie(p)->getPictureCounts();
    letGo = letGo || counts.late > 0 || counts.dropped > 0 || counts.skipping > 0;
    const int k = frameAt(kMidX, kMidY, 10);
    const double clock = movie(p)->getCurrentPlaybackTime();
    ++playing;
    ASSERT_EQ(k, static_cast<int>(std::lround(shownAt * 30)) % 32) << "the picture of " << shownAt << " s on screen";
    ASSERT_LE(shownAt, clock + 1e-6) << "a picture shown before its time";
    if (letGo || !ready || clock > readyUpTo) continue;
    const int due = static_cast<int>(clock * 30) % 32;
    const int apart = std::min((k - due + 32) % 32, (due - k + 32) % 32);
    EXPECT_LE(apart, 2) << "frame " << k << " at " << clock << " s";
    ++shown;
  }
  // Enough frames checked: ten, or half of those a loaded machine ran while the
  // two-second clip played, unless the decoder fell behind and let pictures go.
  if (!letGo) {
    EXPECT_GE(shown, std::min(10, playing / 2)) << playing << " frames while playing";
  }
  std::printf("figures: %d of %d playing frames checked; decoded %ld, late %ld, dropped %ld, skipping %ld\n", shown,
              playing, counts.decoded, counts.late, counts.dropped, counts.skipping);
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
}

}  // namespace
}  // namespace gx::test
