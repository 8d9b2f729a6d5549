// Pictures that keep up with the sound when decoding falls behind: a decoder at
// half and a quarter of real time drops late non-reference frames (and, when
// that is not enough, everything up to a key frame), so the picture shown stays
// near the clock while the sound, read apart from the pictures, plays whole and
// the clip ends on time; a main thread that stalls for seconds leaves no gap in
// the sound; once the sound has ended the pictures follow the clock; and a
// decoder at full speed drops nothing. The clip has four non-reference frames
// after each reference one and a key frame every half second, at 60 fps; a clip
// with one key frame keeps its picture moving on the reference frames.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "VideoFixture.h"
#include "VideoSoundCapture.h"
#include "support/CpuWaits.h"
#include "ui/platform/MovieSoundOutput.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
constexpr double kClipSeconds = 4;
// The picture shown is near the clock when it started at most this long ago.
constexpr double kNear = 0.1;

// What a run through the clip showed.
struct Figures {
  int timed = 0;    // playing frames with a picture, from `from` on
  int lagging = 0;  // of them, frames whose picture started more than kNear before the clock
  double worstLag = 0;
  int wrongColour = 0;  // pictures newly shown whose colour is not their time's
  double longestStill = 0;  // clock seconds one picture stood while the clip played
  double length = 0;    // seconds from the clock's start to the end
  double startWait = 0; // seconds from play to the clock's start (the sound device, the first picture)
  double cpuWait = 0;   // the longest wait for a CPU of one thread between two frames
  double deviceStill = 0;  // the longest the wave output wrote nothing, as two frames saw it
};

// A run is judged when no thread of the player waited for a CPU longer than
// this between two frames: a longer wait, the machine's load, could alone make
// a picture late by what the figures allow, and would say nothing of the code.
// Half the lag allowed; a picture's time where nothing may be dropped.
constexpr double kFairWait = kNear / 2;
constexpr double kFairWaitForNoDrop = kFrame;
// Nor is a run whose wave output wrote nothing for longer than this: its mixer
// was held up off the CPU (a blocked write), which the waits above do not see,
// and its catch-up drains the sound queued ahead faster than real time. Half
// of what the player queues ahead of the device.
const double kFairDeviceStill = ui::MovieSoundOutput::queuedSeconds() / 2;
// Runs played for one judged run before the test leaves the machine unjudged.
constexpr int kFairRuns = 3;

class VideoBehindFixture : public VideoTest {
 protected:
  void TearDown() override {
    ui::MovieDecoder::setPictureDelay(0);
    VideoTest::TearDown();
  }

  // The clip with B-frames in a player, its first pictures decoded before it
  // plays, as they would be while a game shows its scene.
  void open(const std::string& clip) {
    events.clear();  // a run played again must not end on the last player's completion
    p = player(40, 30, 64, 48);
    p->setFileName(clip);
    ASSERT_TRUE(waitUntil([&] { return movie(p)->isPictureReadyAt(3 * kFrame); }));
  }

  // Plays to the end in real time, each frame stepping the time that passed;
  // `busy` runs before each frame. Lags count from clock `from` on.
  Figures playToTheEnd(double from = 0, const std::function<void()>& busy = [] {}) {
    Figures f;
    p->play();
    const auto started = Clock::now();
    auto stepped = started;
    double shownBefore = -1, shownSince = 0;
    std::optional<Clock::time_point> clockStarted;
    ProcessCpuWaits waits;
    // The wave output's length, and when a frame first saw it.
    double written = 0;
    auto writtenSeen = started;
    while (!completed() && Clock::now() - started < std::chrono::seconds(20)) {
      std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
      busy();
      const auto now = Clock::now();
      director->mainLoop(std::chrono::duration<float>(now - stepped).count());
      stepped = now;
      waits.sample();
      if (const double writtenNow = waveOutputSeconds(); writtenNow != written) {
        written = writtenNow;
        writtenSeen = now;
      } else if (written > 0) {
        f.deviceStill = std::max(f.deviceStill, std::chrono::duration<double>(now - writtenSeen).count());
      }
      const double shown = movie(p)->getShownPictureTime();
      const double clock = movie(p)->getCurrentPlaybackTime();
      if (!clockStarted && clock > 0) {
        // When the clock read zero, as the time it shows now tells.
        clockStarted = now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(clock));
      }
      if (shown < 0 || !p->isPlaying()) continue;
      if (shown != shownBefore && frameAt(kMidX, kMidY, 10) != static_cast<int>(std::lround(shown * 60)) % 32) {
        ++f.wrongColour;
      }
      if (shown != shownBefore) shownSince = clock;
      // The last picture stands till the end by right.
      if (shown < kClipSeconds - 2 * kFrame) f.longestStill = std::max(f.longestStill, clock - shownSince);
      shownBefore = shown;
      if (clock < from) continue;
      const double lag = clock - shown;
      f.worstLag = std::max(f.worstLag, lag);
      ++f.timed;
      f.lagging += lag > kNear;
    }
    const Clock::time_point end = Clock::now();
    const Clock::time_point clockStart = clockStarted.value_or(started);
    f.startWait = std::chrono::duration<double>(clockStart - started).count();
    f.length = std::chrono::duration<double>(end - clockStart).count();
    f.cpuWait = waits.longestSeconds();
    const ui::MoviePictureCounts c = movie(p)->getPictureCounts();
    std::printf("figures: lag over %.0f ms in %d of %d frames, the worst %.3f s; a picture stood %.3f s at most; "
                "%.3f s long after %.3f s of start; pictures decoded %ld, converted %ld, late %ld, packets decoded "
                "skipping %ld, dropped %ld; a thread waited %.3f s for a CPU at most between two frames; the wave "
                "output wrote nothing for %.3f s at most\n",
                kNear * 1000, f.lagging, f.timed, f.worstLag, f.longestStill, f.length, f.startWait, c.decoded,
                c.converted, c.late, c.skipping, c.dropped, f.cpuWait, f.deviceStill);
    return f;
  }
  // A run whose threads waited longer for a CPU than `fair`, or whose wave
  // output stood still, is not judged: in a child it says so in its log (the
  // parent plays it again) and skips.
  bool starved(const Figures& f, double fair = kFairWait) {
    if (f.deviceStill > kFairDeviceStill) {
      std::printf("starved: the wave output wrote nothing for %.3f s\n", f.deviceStill);
      return true;
    }
    if (f.cpuWait <= fair) return false;
    std::printf("starved: a thread waited %.3f s for a CPU\n", f.cpuWait);
    return true;
  }
  // Opens the clip afresh and plays it to the end until a run got its CPU;
  // false when none of kFairRuns did.
  bool playFairly(const std::string& clip, Figures* f, double from = 0, double fair = kFairWait) {
    for (int run = 0; run < kFairRuns; ++run) {
      if (p) close();
      open(clip);
      *f = playToTheEnd(from);
      if (!starved(*f, fair)) return true;
    }
    return false;
  }
  bool completed() const { return !events.empty() && events.back() == Event::COMPLETED; }

  // Pictures near the clock in nine frames of ten, shown with their own colour,
  // and the clip over within 250 ms of its length once its clock runs. (The
  // start, the sound device opening and the first picture, is bounded apart:
  // a loaded machine stretches it.)
  static void expectKeptUp(const Figures& f) {
    EXPECT_LE(f.lagging, f.timed / 10) << "the worst lag: " << f.worstLag << " s";
    EXPECT_GT(f.timed, 0);
    EXPECT_EQ(f.wrongColour, 0) << "a picture decoded without what it builds on";
    EXPECT_NEAR(f.length, kClipSeconds, 0.25);
    EXPECT_LT(f.startWait, 1.5);
  }

  // The player goes, the device closes and a wave file is complete.
  void close() {
    scene->removeChild(p);
    frame();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }

  VideoPlayer* p = nullptr;
};

// Decoding each picture takes two, or four, of the clip's picture times.
class VideoBehindSpeedChild : public VideoBehindFixture, public ::testing::WithParamInterface<double> {};
// Run in a child whose sound goes to a wave file.
using VideoBehindChild = VideoBehindFixture;
// Run here, the sound going nowhere.
using VideoBehindPlayTest = VideoBehindFixture;

TEST_P(VideoBehindSpeedChild, PicturesKeepUpWithTheSound) {
  if (!capturingSound()) GTEST_SKIP() << "run by VideoBehindTest";
  playToWaveOutput();
  ui::MovieDecoder::setPictureDelay(kFrame / GetParam());
  open(VideoClips::withBFrames());
  const Figures f = playToTheEnd();
  ASSERT_TRUE(movie(p)->hasSound()) << "the wave output plays";
  if (starved(f)) GTEST_SKIP();
  expectKeptUp(f);
  const ui::MoviePictureCounts c = movie(p)->getPictureCounts();
  EXPECT_GT(c.skipping + c.dropped, 0) << "work was dropped";
  close();
}

INSTANTIATE_TEST_SUITE_P(Speeds, VideoBehindSpeedChild, ::testing::Values(0.5, 0.25),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return info.param == 0.5 ? std::string("Half") : std::string("Quarter");
                         });

// The clip with one key frame, at its start, with and without non-reference
// frames between the reference ones (0 or 4), written once.
const std::string& oneKeyFrameClip(int bFrames) {
  static const TempDir folder;
  static std::string clips[5];
  std::string& clip = clips[bFrames];
  if (clip.empty()) {
    ClipRecipe recipe;
    recipe.video = ClipRecipe::Video::Mpeg4;
    recipe.fps = 60;
    recipe.frames = 240;
    recipe.keyInterval = 240;
    recipe.bFrames = bFrames;
    recipe.tone = true;
    recipe.rising = true;
    clip = folder.path() + "one-key-" + std::to_string(bFrames) + ".mkv";
    std::string error;
    if (!writeClip(clip, recipe, &error)) clip = "unwritten: " + error;
  }
  return clip;
}

// Decoding at a quarter of real time with no key frame to go on from: the
// reference frames are decoded and the nearest picture shown, so the picture
// moves on at least every 250 ms of the clip's time, each with its own colour,
// and the clip ends on time.
class VideoOneKeyFrameChild : public VideoBehindFixture, public ::testing::WithParamInterface<int> {};

TEST_P(VideoOneKeyFrameChild, PicturesMoveOnWithOneKeyFrame) {
  if (!capturingSound()) GTEST_SKIP() << "run by VideoBehindTest";
  playToWaveOutput();
  const std::string& clip = oneKeyFrameClip(GetParam());
  ASSERT_EQ(clip.find("unwritten"), std::string::npos) << clip;
  ui::MovieDecoder::setPictureDelay(kFrame / 0.25);
  open(clip);
  const Figures f = playToTheEnd();
  ASSERT_TRUE(movie(p)->hasSound()) << "the wave output plays";
  if (starved(f)) GTEST_SKIP();
  EXPECT_LE(f.longestStill, 0.25);
  EXPECT_EQ(f.wrongColour, 0) << "a picture decoded without what it builds on";
  EXPECT_NEAR(f.length, kClipSeconds, 0.25);
  close();
}

INSTANTIATE_TEST_SUITE_P(Clips, VideoOneKeyFrameChild, ::testing::Values(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("EveryFrameAReference")
                                                  : std::string("FourNonReferenceBetween");
                         });

// At half a second one frame of the main thread takes 2.5 s: the pictures'
// read-ahead fills, the sound is read on past it, and afterwards the pictures
// are the clock's again.
TEST_F(VideoBehindChild, AMainThreadStalledForSecondsLeavesTheSoundWhole) {
  if (!capturingSound()) GTEST_SKIP() << "run by VideoBehindTest";
  playToWaveOutput();
  open(VideoClips::withBFrames());
  bool stalled = false;
  const Figures f = playToTheEnd(3.2, [&] {
    if (stalled || movie(p)->getCurrentPlaybackTime() < 0.5) return;
    stalled = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  });
  ASSERT_TRUE(movie(p)->hasSound()) << "the wave output plays";
  ASSERT_TRUE(stalled);
  if (starved(f)) GTEST_SKIP();
  expectKeptUp(f);
  close();
}

// The sound stops at 2 s of the 4 s; decoding runs at a quarter of real time.
TEST_F(VideoBehindPlayTest, AfterTheSoundEndsPicturesFollowTheClock) {
  ui::MovieDecoder::setPictureDelay(kFrame / 0.25);
  Figures f;
  if (!playFairly(VideoClips::shortSound(), &f, 2.1)) {
    GTEST_SKIP() << "no run got its CPU: a thread waited " << f.cpuWait << " s";
  }
  ASSERT_TRUE(movie(p)->hasSound());
  expectKeptUp(f);
}

// Played at once, and sought while playing, with decoding at a quarter of real
// time: the clock waits for the first picture, which is the one of its time.
TEST_F(VideoBehindPlayTest, AfterAStartOrASeekTheClockWaitsForTheFirstPicture) {
  ui::MovieDecoder::setPictureDelay(kFrame / 0.25);
  p = player(40, 30, 64, 48);
  p->setFileName(VideoClips::withBFrames());
  p->play();
  for (const double asked : {0.0, 2.2}) {
    SCOPED_TRACE(::testing::Message() << "asked " << asked);
    if (asked > 0) p->seekTo(static_cast<float>(asked));
    const double before = movie(p)->getShownPictureTime();
    ASSERT_TRUE(waitUntil([&] {
      std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
      frame();
      return movie(p)->getShownPictureTime() != before;
    }));
    const double shown = movie(p)->getShownPictureTime();
    EXPECT_NEAR(shown, asked, kFrame);
    EXPECT_EQ(frameAt(kMidX, kMidY, 10), static_cast<int>(std::lround(shown * 60)) % 32);
    EXPECT_LT(movie(p)->getCurrentPlaybackTime(), asked + 3 * kFrame);
  }
}

TEST_F(VideoBehindPlayTest, AtFullSpeedNothingIsDropped) {
  Figures f;
  if (!playFairly(VideoClips::withBFrames(), &f, 0, kFairWaitForNoDrop)) {
    GTEST_SKIP() << "no run got its CPU: a thread waited " << f.cpuWait << " s";
  }
  const ui::MoviePictureCounts c = movie(p)->getPictureCounts();
#ifdef TOLVIK_TSAN
  // ThreadSanitizer's instrumentation can make a picture's decode outlast its
  // time on screen, which "nothing late" assumes it never does: such a run
  // still looks for races, and its counts are left unjudged.
  if (c.late > 0 || c.skipping > 0) GTEST_SKIP() << "decoding fell behind under ThreadSanitizer: " << c.late << " late";
#endif
  expectKeptUp(f);
  EXPECT_EQ(c.skipping, 0);
  EXPECT_EQ(c.dropped, 0);
  EXPECT_EQ(c.late, 0);
  EXPECT_EQ(c.converted, 240);
}

// The sound as heard: one unbroken run of the tone from 0 to 4 s, from a
// child whose threads got their CPU (played again while it says it starved).
void expectWholeSound(const std::string& child) {
  SoundCapture capture;
  for (int run = 0; run < kFairRuns; ++run) {
    capture = captureSound(child);
    if (capture.log.find("starved:") == std::string::npos) break;
  }
  ASSERT_EQ(capture.status, 0) << capture.log;
  if (const size_t starved = capture.log.find("starved:"); starved != std::string::npos) {
    GTEST_SKIP() << "no run got its CPU: " << capture.log.substr(starved, capture.log.find('\n', starved) - starved);
  }
  const size_t figures = capture.log.find("figures:");
  if (figures != std::string::npos) {
    std::printf("%s", capture.log.substr(figures, capture.log.find('\n', figures) - figures + 1).c_str());
  }
  const std::vector<HeardStretch> runs = joinedRuns(heardRisingTone(capture.samples), kFrame);
  ASSERT_EQ(runs.size(), 1u) << runs.size() << " runs";
  EXPECT_NEAR(runs[0].clipFrom, 0, 2 * kFrame);
  EXPECT_NEAR(runs[0].clipTo, kClipSeconds, 2 * kFrame);
  EXPECT_LE(longestSilence(capture.samples), 0.05) << "no gap over 50 ms";
}

TEST(VideoBehindTest, DecodingAtHalfSpeedKeepsTheSoundWhole) {
  expectWholeSound("Speeds/VideoBehindSpeedChild.PicturesKeepUpWithTheSound/Half");
}

TEST(VideoBehindTest, DecodingAtAQuarterOfTheSpeedKeepsTheSoundWhole) {
  expectWholeSound("Speeds/VideoBehindSpeedChild.PicturesKeepUpWithTheSound/Quarter");
}

TEST(VideoBehindTest, OneKeyFrameAtAQuarterOfTheSpeedKeepsTheSoundWhole) {
  expectWholeSound("Clips/VideoOneKeyFrameChild.PicturesMoveOnWithOneKeyFrame/EveryFrameAReference");
  expectWholeSound("Clips/VideoOneKeyFrameChild.PicturesMoveOnWithOneKeyFrame/FourNonReferenceBetween");
}

TEST(VideoBehindTest, AMainThreadStalledForSecondsLeavesNoGapInTheSound) {
  expectWholeSound("VideoBehindChild.AMainThreadStalledForSecondsLeavesTheSoundWhole");
}

}  // namespace
}  // namespace gx::test
