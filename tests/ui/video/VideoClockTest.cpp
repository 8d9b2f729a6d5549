// The clock of a movie without sound on real-time frames: a play, a resume or a
// seek counts the time from the moment it is made, however long the frame it is
// made in has run, so the picture next shown is the one asked for.
#include <cmath>
#include <functional>

#include "VideoFixture.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "base/Scheduler.h"
#include "platform/host/DirectorCaller.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;
using State = ui::MoviePlayerController::PlaybackState;
using Clock = std::chrono::steady_clock;

class VideoClockTest : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    // The host's caller in real time: each frame steps the time since the last.
    caller = DirectorCaller::sharedDirectorCaller();
    caller->setFixedTimeStep(0);
    caller->initLastDisplayTime();
  }
  void TearDown() override {
    DirectorCaller::destroy();
    VideoTest::TearDown();
  }

  void realFrame() {
    std::this_thread::sleep_for(std::chrono::duration<double>(kStep));
    caller->doCaller(caller->now());
  }
  // Real-time frames until `done`.
  void runUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) realFrame();
    ASSERT_TRUE(done());
  }
  // Runs `command` in the next frame after `busy` of work, then checks that
  // frame and the three after it: the clock is at `asked()` or after it by no
  // more than the time since the command, and the pictures shown are those of
  // the clock.
  void commandInABusyFrame(std::chrono::milliseconds busy, const std::function<void()>& command,
                           const std::function<double()>& asked) {
    bool made = false;
    Clock::time_point at;
    director->getScheduler()->schedule(
        [&](float) {
          const auto end = Clock::now() + busy;
          while (Clock::now() < end) {
          }
          command();
          at = Clock::now();
          made = true;
        },
        this, 0, 0, 0, false, "busy-command");
    runUntil([&] { return made; });
    checkClockSince(asked(), at);
    // The pictures up to a little past the time asked are decoded first (the
    // wait is time that passes too); a frame further on is not checked.
    ui::MoviePlayerController* m = movie(p);
    const double decoded = asked() + 0.1;
    ASSERT_TRUE(waitUntil([&] { return m->isPictureReadyAt(decoded); }));
    for (int i = 0; i < 3; ++i) {
      realFrame();
      checkClockSince(asked(), at);
      const double clock = m->getCurrentPlaybackTime();
      if (clock <= decoded) {
        EXPECT_EQ(frameAt(kMidX, kMidY), pictureDue(clock)) << "at " << clock << " s";
      }
    }
  }
  void checkClockSince(double asked, Clock::time_point at) {
    const double clock = movie(p)->getCurrentPlaybackTime();
    const double since = std::chrono::duration<double>(Clock::now() - at).count();
    EXPECT_GE(clock, asked - 1e-6);
    EXPECT_LE(clock - asked, since + 1e-3) << "the clock at " << clock << " for " << asked << " asked " << since
                                           << " s ago";
  }
  // The lossless clip's picture that starts by the time (Matroska keeps milliseconds).
  static int pictureDue(double clock) {
    int k = 0;
    while (k < 31 && std::round((k + 1) * 1000.0 / 30) / 1000 <= clock + 1e-6) ++k;
    return k;
  }
  bool clockReaches(double seconds) { return movie(p)->getCurrentPlaybackTime() >= seconds; }

  DirectorCaller* caller = nullptr;
  VideoPlayer* p = nullptr;
};

TEST_F(VideoClockTest, ASeekAfterABusyStretchOfItsFrameShowsTheTimeAsked) {
  p = clipPlayer();
  p->play();
  runUntil([&] { return clockReaches(0.2); });
  commandInABusyFrame(std::chrono::milliseconds(500), [&] { p->seekTo(0.6f); }, [] { return 0.6; });
}

TEST_F(VideoClockTest, AResumeAfterABusyStretchGoesOnFromThePause) {
  p = clipPlayer();
  p->play();
  runUntil([&] { return clockReaches(0.2); });
  p->pause();
  const double paused = movie(p)->getCurrentPlaybackTime();
  for (int i = 0; i < 5; ++i) realFrame();
  commandInABusyFrame(std::chrono::milliseconds(300), [&] { p->resume(); }, [&] { return paused; });
}

TEST_F(VideoClockTest, APlayAfterAStopStartsAtTheBeginningHoweverBusyItsFrame) {
  p = clipPlayer();
  p->play();
  runUntil([&] { return clockReaches(0.2); });
  p->stop();
  for (int i = 0; i < 5; ++i) realFrame();
  commandInABusyFrame(std::chrono::milliseconds(300), [&] { p->play(); }, [] { return 0.0; });
}

// Work at the start of a frame before the player hears of it (input, another
// listener of the frame's start) is inside the frame's step: the step ends at
// the tick, and the clock runs no further than the time since a seek made late
// in a busy frame.
TEST_F(VideoClockTest, WorkAtTheStartOfTheFrameAfterASeekDoesNotRunTheClockAhead) {
  bool busyNextFrame = false;
  EventDispatcher* dispatcher = director->getEventDispatcher();
  EventListenerCustom* early = dispatcher->addCustomEventListener(Director::EVENT_BEFORE_UPDATE, [&](EventCustom*) {
    if (!busyNextFrame) return;
    busyNextFrame = false;
    const auto end = Clock::now() + std::chrono::milliseconds(60);
    while (Clock::now() < end) {
    }
  });
  p = clipPlayer();  // hears of each frame after the listener above
  p->play();
  runUntil([&] { return clockReaches(0.2); });
  commandInABusyFrame(
      std::chrono::milliseconds(300),
      [&] {
        p->seekTo(0.6f);
        busyNextFrame = true;
      },
      [] { return 0.6; });
  dispatcher->removeEventListener(early);
}

// The completed handler runs in the player's own frame, whose step began a
// frame ago: the replay counts from the handler.
TEST_F(VideoClockTest, APlayFromTheCompletedHandlerStartsAtTheBeginning) {
  p = clipPlayer();
  Clock::time_point at;
  bool replayed = false;
  p->addEventListener([&](Ref*, Event e) {
    events.push_back(e);
    if (e != Event::COMPLETED || replayed) return;
    p->play();
    at = Clock::now();
    replayed = true;
  });
  p->play();
  runUntil([&] { return replayed; });
  EXPECT_EQ(movie(p)->getPlaybackState(), State::Playing);
  checkClockSince(0, at);
}

}  // namespace
}  // namespace gx::test
