// Where a movie's sound starts, as the device plays it: stop then play, a seek
// while paused or playing, and a seek made after a 500 ms busy frame each start
// the sound within a frame of the time asked, and the clock and pictures with
// it; a decoder just fast enough keeps all its sound and its pictures on time;
// sound that starts later than the pictures waits for its time. The rising
// tone's pitch tells which time of the clip was heard.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "VideoFixture.h"
#include "VideoSoundCapture.h"
#include "base/Scheduler.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;
using State = ui::MoviePlayerController::PlaybackState;
using Clock = std::chrono::steady_clock;

constexpr double kClipFrame = 1.0 / 30;
// A frame's picture is checked when every picture up to its clock was decoded
// before it ran: six pictures ahead fit the decoder's queue of eight.
constexpr double kReadyAhead = 0.1;

class VideoSoundPlaceChild : public VideoTest {
 protected:
  // The last command: the time it asked for, and when it was made.
  struct Command {
    double asked = 0;
    Clock::time_point at;
  };

  void command(double asked) {
    last = Command{asked, Clock::now()};
    ++commands;
  }

  // Frames in real time until `done` (or the bound). While playing, each frame's
  // clock is at the last command's time or after it, and never further on than
  // the time since the command (and a frame); the picture is the one of the clock.
  void run(const std::function<bool()>& done, double bound = 10) {
    const auto end = Clock::now() + std::chrono::duration<double>(bound);
    while (!done() && Clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
      ui::MoviePlayerController* m = movie(p);
      const double readyUpTo = m->getCurrentPlaybackTime() + kReadyAhead;
      const bool ready = m->isPictureReadyAt(readyUpTo);
      const int commandsBefore = commands;
      frame();
      if (m->getPlaybackState() != State::Playing) continue;
      const double clock = m->getCurrentPlaybackTime();
      const double since = std::chrono::duration<double>(Clock::now() - last.at).count();
      SCOPED_TRACE(::testing::Message() << "asked " << last.asked << ", clock " << clock << ", " << since
                                        << " s since the command");
      EXPECT_GE(clock, last.asked - 1e-3);
      EXPECT_LE(clock - last.asked, since + kClipFrame);
      ++playingFrames;
      // A command made in the frame after the player's tick leaves its picture for the next frame.
      if (!checkPictures || !ready || clock > readyUpTo || commands != commandsBefore || m->getShownPictureTime() < 0) {
        continue;
      }
      ++checkedFrames;
      EXPECT_EQ(frameAt(kMidX, kMidY, 10), pictureDue(clock) % 32);
    }
    ASSERT_TRUE(done()) << "within " << bound << " s";
  }
  // The last picture that starts by the time (Matroska keeps milliseconds).
  int pictureDue(double clock) const {
    int k = 0;
    auto start = [this](int k) { return millisecondStamps ? std::round(k * 1000.0 / 30) / 1000 : k / 30.0; };
    while (k + 1 < pictures && start(k + 1) <= clock + 1e-6) ++k;
    return k;
  }
  std::function<bool()> clockReaches(double seconds) {
    return [this, seconds] { return movie(p)->getCurrentPlaybackTime() >= seconds; };
  }
  std::function<bool()> after(double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    return [end] { return Clock::now() >= end; };
  }
  std::function<bool()> completed() {
    return [this] { return !events.empty() && events.back() == Event::COMPLETED; };
  }

  // The player goes, the device closes and the wave file is complete.
  void close() {
    scene->removeChild(p);
    frame();
    PoolManager::getInstance()->getCurrentPool()->clear();
  }

  VideoPlayer* p = nullptr;
  bool millisecondStamps = false;
  int pictures = 180;
  bool checkPictures = true;
  Command last;
  int commands = 0;
  int playingFrames = 0;
  int checkedFrames = 0;
};

// Play to 1 s, stop, play from the start to 1 s, pause, seek to 4 s, resume,
// at 4.6 s a busy frame that ends in a seek to 2 s, at 2.6 s a seek to 5 s.
TEST_F(VideoSoundPlaceChild, CommandsStartWhereAsked) {
  if (!capturingSound()) GTEST_SKIP() << "run by VideoSoundPlaceTest";
  playToWaveOutput();
  p = player(40, 30, 64, 48);
  p->setFileName(VideoClips::rising());
  p->play();
  command(0);
  run(clockReaches(1.0));
  ASSERT_TRUE(movie(p)->hasSound()) << "the wave output plays";

  p->stop();
  run(after(0.3));
  EXPECT_EQ(movie(p)->getCurrentPlaybackTime(), 0);
  p->play();
  command(0);
  run(clockReaches(1.0));

  p->pause();
  run(after(0.2));
  p->seekTo(4.0f);
  run(after(0.2));
  p->resume();
  command(4.0);
  run(clockReaches(4.6));

  bool sought = false;
  director->getScheduler()->schedule(
      [&](float) {
        const auto busy = Clock::now() + std::chrono::milliseconds(500);
        while (Clock::now() < busy) {
        }
        p->seekTo(2.0f);
        command(2.0);
        sought = true;
      },
      this, 0, 0, 0, false, "busy-seek");
  run([&] { return sought && clockReaches(2.6)(); });

  p->seekTo(5.0f);
  command(5.0);
  run(completed());
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED, Event::PLAYING, Event::PAUSED, Event::PLAYING,
                                        Event::COMPLETED}));
  // Enough frames checked: half of those a loaded machine ran while playing.
  EXPECT_GE(checkedFrames, playingFrames / 2);
  close();
}

// Decoding takes three tenths of a picture's time and converting nine tenths:
// decoding and converting every picture falls behind the clip, a fifth more
// than its time; decoding them all does not. The pictures already superseded go
// unconverted, and the sound is read apart from the pictures.
TEST_F(VideoSoundPlaceChild, ADecoderJustUnderRealTimeKeepsTheSoundAndThePictures) {
  if (!capturingSound()) GTEST_SKIP() << "run by VideoSoundPlaceTest";
  playToWaveOutput();
  ui::MovieDecoder::setPictureDelay(0.3 * kClipFrame);
  ui::MovieDecoder::setConversionDelay(0.9 * kClipFrame);
  // Pictures are passed over here: the one shown may be older than the one due.
  checkPictures = false;
  p = player(40, 30, 64, 48);
  p->setFileName(VideoClips::rising());
  // The queues fill before the start, as they would while a game shows its scene.
  ASSERT_TRUE(waitUntil([&] { return movie(p)->isPictureReadyAt(6.5 * kClipFrame); }));
  p->play();
  command(0);
  int timed = 0, lagging = 0;
  double worstLag = 0;
  run([&] {
    const double shown = movie(p)->getShownPictureTime();
    if (shown >= 0 && p->isPlaying()) {
      const double lag = movie(p)->getCurrentPlaybackTime() - shown;
      worstLag = std::max(worstLag, lag);
      ++timed;
      lagging += lag > 0.1;
    }
    return completed()();
  },
      20);
  ui::MovieDecoder::setPictureDelay(0);
  ui::MovieDecoder::setConversionDelay(0);
  ASSERT_TRUE(movie(p)->hasSound());
  std::printf("picture lag over 100 ms in %d of %d frames, the worst %.3f s\n", lagging, timed, worstLag);
#ifndef TOLVIK_TSAN
  // Pictures within 100 ms of the clock; a loaded machine may hold the decoding
  // thread back now and then. (Not under ThreadSanitizer, whose decoding thread
  // is slower than the time asked.)
  EXPECT_LE(lagging, timed / 10) << "the worst lag: " << worstLag << " s";
#endif
  close();
}

// The tone starts at 0.5 s: the pictures before it play at their time, and so
// does the tone.
TEST_F(VideoSoundPlaceChild, SoundThatStartsLateWaitsForItsTime) {
  if (!capturingSound()) GTEST_SKIP() << "run by VideoSoundPlaceTest";
  playToWaveOutput();
  p = player(40, 30, 64, 48);
  p->setFileName(VideoClips::lateSound());
  millisecondStamps = true;
  pictures = 60;
  ASSERT_TRUE(waitUntil([&] { return movie(p)->isPictureReadyAt(kReadyAhead); }));
  p->play();
  command(0);
  double firstShown = 1;
  run([&] {
    const double shown = movie(p)->getShownPictureTime();
    if (shown >= 0 && p->isPlaying()) firstShown = std::min(firstShown, shown);
    return completed()();
  });
  ASSERT_TRUE(movie(p)->hasSound());
  EXPECT_LT(firstShown, 0.1) << "the first pictures are shown";
  close();
}

// What the child played, in stretches of tone.
std::vector<HeardStretch> heardIn(const std::string& child, SoundCapture* capture) {
  *capture = captureSound("VideoSoundPlaceChild." + child);
  return heardRisingTone(capture->samples);
}

std::string describe(const std::vector<HeardStretch>& runs) {
  std::string text;
  for (const HeardStretch& r : runs) {
    text += "clip " + std::to_string(r.clipFrom) + " to " + std::to_string(r.clipTo) + " heard at " +
            std::to_string(r.from) + " s\n";
  }
  return text;
}

TEST(VideoSoundPlaceTest, StopThenPlayAndSeeksStartTheSoundWithinAFrameOfTheTimeAsked) {
  SoundCapture capture;
  const std::vector<HeardStretch> heard = heardIn("CommandsStartWhereAsked", &capture);
  ASSERT_EQ(capture.status, 0) << capture.log;
  // A run goes on across a pause and its resume; each new one starts where the clip's time jumped.
  const std::vector<HeardStretch> runs = joinedRuns(heard, kClipFrame);
  std::printf("%s", describe(runs).c_str());
  // The start, stop then play, the resume after the seek while paused, the seek
  // after the busy frame, the seek while playing.
  const std::vector<double> asked = {0, 0, 4.0, 2.0, 5.0};
  ASSERT_EQ(runs.size(), asked.size()) << describe(runs);
  for (size_t i = 0; i < asked.size(); ++i) {
    EXPECT_NEAR(runs[i].clipFrom, asked[i], kClipFrame) << "run " << i << "\n" << describe(runs);
  }
  // Each run lasts until the next command: 1 s, 1 s, 4 to over 4.6 s, 2 to 2.6 s, to the end.
  EXPECT_GE(runs[0].clipTo, 1.0);
  EXPECT_GE(runs[1].clipTo, 1.0);
  EXPECT_GE(runs[2].clipTo, 4.6);
  EXPECT_GE(runs[3].clipTo, 2.6);
  EXPECT_GE(runs[4].clipTo, 6.0 - kClipFrame);
}

TEST(VideoSoundPlaceTest, ADecoderJustUnderRealTimeKeepsAllItsSound) {
  SoundCapture capture;
  const std::vector<HeardStretch> heard = heardIn("ADecoderJustUnderRealTimeKeepsTheSoundAndThePictures", &capture);
  ASSERT_EQ(capture.status, 0) << capture.log;
  const std::vector<HeardStretch> runs = joinedRuns(heard, kClipFrame);
  // The child's figures, for the record.
  const size_t figures = capture.log.find("picture lag");
  if (figures != std::string::npos) std::printf("%s", capture.log.substr(figures, capture.log.find('\n', figures) - figures + 1).c_str());
  // One run from the start to the end, no stretch of it passed over.
  ASSERT_EQ(runs.size(), 1u) << describe(runs);
  EXPECT_NEAR(runs[0].clipFrom, 0, kClipFrame);
  EXPECT_NEAR(runs[0].clipTo, 6.0, kClipFrame);
  EXPECT_GE(heardSeconds(heard), 0.95 * 6.0) << describe(heard);
}

TEST(VideoSoundPlaceTest, SoundThatStartsLateStartsAtItsTime) {
  SoundCapture capture;
  const std::vector<HeardStretch> heard = heardIn("SoundThatStartsLateWaitsForItsTime", &capture);
  ASSERT_EQ(capture.status, 0) << capture.log;
  const std::vector<HeardStretch> runs = joinedRuns(heard, kClipFrame);
  ASSERT_EQ(runs.size(), 1u) << describe(runs);
  EXPECT_NEAR(runs[0].clipFrom, 0.5, kClipFrame);
  EXPECT_NEAR(runs[0].clipTo, 2.0, kClipFrame);
}

}  // namespace
}  // namespace gx::test
