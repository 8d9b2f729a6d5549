// The video player's states and events over the host's movie player: commands
// without a source, the frame of the view, the play events (playing, paused,
// stopped, completed) one frame after the change, resume, the keep-aspect flag,
// scene entry and exit, clones with their own wrapper, and listeners that let
// go of the player.
#include <algorithm>
#include <functional>
#include <vector>

#include "VideoFixture.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;
using State = ui::MoviePlayerController::PlaybackState;

using VideoPlayerTest = VideoTest;

TEST_F(VideoPlayerTest, PlayBeforeASourceDoesNothing) {
  VideoPlayer* p = player(40, 30, 100, 50);
  p->play();
  p->stop();
  p->seekTo(3);
  frame();
  frame();
  EXPECT_EQ(movie(p), nullptr);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(VideoPlayerTest, PlayingGivesTheViewItsFrameAndAPlayingEvent) {
  // A frame twice the design size, so the scales take part in the frame.
  view->setFrameSize(480, 320);
  view->setDesignResolutionSize(240, 160, ResolutionPolicy::STRETCH);
  VideoPlayer* p = player(40, 30, 100, 50);
  frame();  // the transform settles: the frame is computed here
  p->setFileName(VideoClips::lossless());
  ASSERT_NE(movie(p), nullptr);
  EXPECT_EQ(movie(p)->getSourceType(), ui::MoviePlayerController::SourceType::File);
  EXPECT_EQ(p->getSource(), VideoPlayer::VideoSource::FILENAME);
  p->play();
  // The widget spans (40, 30) to (140, 80) in a 240 x 160 design on a 480 x 320 frame.
  const int left = static_cast<int>(480 * 0.5f + 2 * (40 - 120.0f));
  const int top = static_cast<int>(320 * 0.5f - 2 * (80 - 80.0f));
  EXPECT_EQ(movie(p)->view().frame, Rect(left, top, 200, 100));
  EXPECT_EQ(left, 80);
  EXPECT_EQ(top, 160);
  EXPECT_TRUE(events.empty()) << "notifications wait for the next frame";
  frame();
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING});
  EXPECT_TRUE(p->isPlaying());
  EXPECT_TRUE(movie(p)->view().inSuperview);
  EXPECT_FALSE(movie(p)->allowsAirPlay());
  EXPECT_EQ(movie(p)->getControlStyle(), 0);
  EXPECT_EQ(movie(p)->getScalingMode(), ui::MoviePlayerController::ScalingMode::Fill);
}

TEST_F(VideoPlayerTest, StopSendsStoppedAndNoCompleted) {
  VideoPlayer* p = clipPlayer();
  p->play();
  readyFrame(p);
  p->stop();
  for (int i = 0; i < 80; ++i) readyFrame(p);
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(movie(p)->getCurrentPlaybackTime(), 0);
}

TEST_F(VideoPlayerTest, AClipPlayedToItsEndSendsCompletedOnceAndPlaysAgainFromTheStart) {
  VideoPlayer* p = clipPlayer();
  p->play();
  for (int i = 0; i < 64; ++i) readyFrame(p);
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING}) << "the last frame is still on screen";
  for (int i = 0; i < 20; ++i) readyFrame(p);
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(movie(p)->getPlaybackState(), State::Stopped);
  EXPECT_NEAR(movie(p)->getDuration(), 32 / 30.0, 0.05);

  events.clear();
  p->play();
  readyFrame(p);
  EXPECT_LT(movie(p)->getCurrentPlaybackTime(), 0.1) << "a finished clip starts again";
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING});
}

TEST_F(VideoPlayerTest, ResumePlaysOnlyAfterPause) {
  VideoPlayer* p = clipPlayer();
  p->play();
  readyFrame(p);
  p->resume();
  readyFrame(p);
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING}) << "resume while playing does nothing";
  p->pause();
  readyFrame(p);
  EXPECT_FALSE(p->isPlaying());
  p->resume();
  readyFrame(p);
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::PAUSED, Event::PLAYING}));
  EXPECT_TRUE(p->isPlaying());
}

TEST_F(VideoPlayerTest, TheSameKeepAspectValueDoesNotReachTheWrapper) {
  VideoPlayer* p = clipPlayer();
  p->setKeepAspectRatioEnabled(false);
  EXPECT_EQ(p->getVideoView()->getKeepRatioCalls(), 0);
  p->setKeepAspectRatioEnabled(true);
  p->setKeepAspectRatioEnabled(true);
  EXPECT_EQ(p->getVideoView()->getKeepRatioCalls(), 1);
  EXPECT_EQ(movie(p)->getScalingMode(), ui::MoviePlayerController::ScalingMode::AspectFit);
  p->setFullScreenEnabled(true);
  EXPECT_TRUE(p->isFullScreenEnabled());
}

TEST_F(VideoPlayerTest, LeavingTheSceneHidesTheViewAndEnteringShowsIt) {
  VideoPlayer* p = clipPlayer();
  p->retain();
  scene->removeChild(p);
  EXPECT_TRUE(movie(p)->view().hidden);
  scene->addChild(p);
  EXPECT_FALSE(movie(p)->view().hidden);
  // Hidden widgets stay hidden; showing one outside a scene leaves the view alone.
  p->setVisible(false);
  scene->removeChild(p);
  scene->addChild(p);
  EXPECT_TRUE(movie(p)->view().hidden);
  scene->removeChild(p);
  p->setVisible(true);
  EXPECT_TRUE(movie(p)->view().hidden);
  p->release();
}

TEST_F(VideoPlayerTest, ACloneOwnsItsWrapperAndPlaysTheCopiedSource) {
  VideoPlayer* p = clipPlayer();
  p->setKeepAspectRatioEnabled(true);
  auto* copy = static_cast<VideoPlayer*>(p->clone());
  ASSERT_NE(copy, nullptr);
  copy->retain();
  EXPECT_NE(copy->getVideoView(), p->getVideoView());
  ASSERT_NE(movie(copy), nullptr);
  EXPECT_NE(movie(copy), movie(p));
  EXPECT_EQ(movie(copy)->getContentURL(), VideoClips::lossless());
  EXPECT_TRUE(copy->isKeepAspectRatioEnabled());
  EXPECT_EQ(movie(copy)->getScalingMode(), ui::MoviePlayerController::ScalingMode::AspectFit);
  // The original goes; the clone plays on with its own wrapper.
  scene->removeChild(p);
  PoolManager::getInstance()->getCurrentPool()->clear();
  scene->addChild(copy);
  copy->play();
  readyFrame(copy);
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING}) << "the listener was copied";
  copy->release();
}

// A call from inside one of the player's own handlers acts as it would once the
// handler returned: the events that follow and the pictures shown agree.
TEST_F(VideoPlayerTest, CallsFromInsideAHandlerActAsAfterIt) {
  enum class Then { Replays, Holds, RestsAtTheStart, PlaysOn };
  const struct {
    const char* name;
    Event trigger;
    std::function<void(VideoPlayer*)> call;
    std::function<void(VideoPlayer*)> before;  // the test's own command at step 20, if any
    std::vector<Event> expected;
    Then then;
  } cases[] = {
      {"completed, play", Event::COMPLETED, [](VideoPlayer* p) { p->play(); }, nullptr,
       {Event::PLAYING, Event::COMPLETED, Event::PLAYING, Event::COMPLETED}, Then::Replays},
      {"completed, seek to 0 and play", Event::COMPLETED,
       [](VideoPlayer* p) {
         p->seekTo(0);
         p->play();
       },
       nullptr, {Event::PLAYING, Event::COMPLETED, Event::PLAYING, Event::COMPLETED}, Then::Replays},
      {"playing, pause", Event::PLAYING, [](VideoPlayer* p) { p->pause(); }, nullptr,
       {Event::PLAYING, Event::PAUSED}, Then::Holds},
      {"playing, stop", Event::PLAYING, [](VideoPlayer* p) { p->stop(); }, nullptr,
       {Event::PLAYING, Event::STOPPED}, Then::RestsAtTheStart},
      {"paused, resume", Event::PAUSED, [](VideoPlayer* p) { p->resume(); }, [](VideoPlayer* p) { p->pause(); },
       {Event::PLAYING, Event::PAUSED, Event::PLAYING, Event::COMPLETED}, Then::PlaysOn},
      {"stopped, play", Event::STOPPED, [](VideoPlayer* p) { p->play(); }, [](VideoPlayer* p) { p->stop(); },
       {Event::PLAYING, Event::STOPPED, Event::PLAYING, Event::COMPLETED}, Then::Replays},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    VideoPlayer* p = clipPlayer();
    bool called = false;
    int shownAtCall = -1;
    p->addEventListener([&](Ref*, Event e) {
      events.push_back(e);
      if (called || e != c.trigger) return;
      called = true;
      shownAtCall = frameAt(kMidX, kMidY);
      c.call(p);
    });
    p->play();
    std::vector<int> after;  // the frame shown at each step after the call
    for (int step = 0; step < 300 && after.size() < 140; ++step) {
      if (step == 20 && c.before) c.before(p);
      readyFrame(p);
      if (called) after.push_back(frameAt(kMidX, kMidY));
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(events, c.expected);
    ASSERT_GE(after.size(), 10u);
    switch (c.then) {
      case Then::Replays: {
        // From the first picture again, through to the last.
        const auto first = std::find_if(after.begin(), after.end(), [](int k) { return k >= 0 && k <= 1; });
        ASSERT_NE(first, after.end()) << "the clip starts again";
        EXPECT_TRUE(std::is_sorted(first, after.end())) << "and plays forward";
        EXPECT_EQ(after.back(), 31) << "to its last picture";
        break;
      }
      case Then::Holds:
        for (const int k : after) EXPECT_EQ(k, after.front());
        EXPECT_LE(after.front(), 1);
        EXPECT_FALSE(p->isPlaying());
        break;
      case Then::RestsAtTheStart:
        EXPECT_EQ(movie(p)->getCurrentPlaybackTime(), 0);
        EXPECT_EQ(movie(p)->getPlaybackState(), State::Stopped);
        break;
      case Then::PlaysOn:
        EXPECT_GE(after.front(), shownAtCall);
        EXPECT_TRUE(std::is_sorted(after.begin(), after.end()));
        EXPECT_EQ(after.back(), 31);
        break;
    }
    scene->removeChild(p);
  }
}

// A listener may let go of the player, or of the movie that sent the event, from
// any event, the last one included: both stay until the frame is over.
TEST_F(VideoPlayerTest, AListenerLettingGoOfThePlayerOrItsMovieDuringAnEventIsSafe) {
  const std::string notAVideo = VideoClips::folder().write("not-a-video.mkv", "no movie here");
  const struct {
    Event last;
    std::string source;
    float from;
    bool replaceSource;  // a new source instead of leaving the scene
  } cases[] = {
      {Event::PLAYING, VideoClips::lossless(), 0, false},
      {Event::COMPLETED, VideoClips::lossless(), 1.0f, false},
      {Event::STOPPED, notAVideo, 0, false},
      {Event::COMPLETED, VideoClips::lossless(), 1.0f, true},
      {Event::STOPPED, notAVideo, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.last) * 10 + c.replaceSource);
    events.clear();
    const ssize_t before = scene->getChildrenCount();
    VideoPlayer* p = player(40, 30, 64, 48);
    p->setFileName(c.source);
    p->addEventListener([this, p, c](Ref*, Event e) {
      events.push_back(e);
      if (e != c.last) return;
      if (c.replaceSource) {
        p->setFileName(VideoClips::lossless());
      } else {
        scene->removeChild(p);
      }
    });
    if (c.from > 0) p->seekTo(c.from);
    p->play();
    for (int i = 0; i < 300 && (events.empty() || events.back() != c.last); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frame();
    }
    frame();
    frame();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), c.last);
    if (c.replaceSource) {
      EXPECT_EQ(movie(p)->getContentURL(), VideoClips::lossless());
      scene->removeChild(p);
    } else {
      EXPECT_EQ(scene->getChildrenCount(), before);
    }
  }
}

}  // namespace
}  // namespace gx::test
