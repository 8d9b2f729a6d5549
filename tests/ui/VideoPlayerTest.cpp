// The video player over the movie player model: commands without a source, the
// frame of the view, the play events (playing, paused, stopped, completed) one
// frame after the change, resume, the keep-aspect flag, scene entry and exit,
// and clones with their own wrapper.
#include <cmath>
#include <vector>

#include "FontFixture.h"
#include "scene/Scene.h"
#include "ui/VideoPlayer.h"
#include "ui/platform/MoviePlayer.h"
#include "ui/platform/VideoViewWrapperLinux.h"

namespace gx::test {
namespace {

using experimental::ui::VideoPlayer;
using Event = VideoPlayer::VideoEvent;

// Each test gets its player from player(), whose listener records the play events in order, and
// moves time on with frame(). Comparing the whole list of events also catches extra ones and a
// wrong order.
class VideoPlayerTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    // A frame twice the design size, so the scales take part in the frame.
    view->setFrameSize(960, 640);
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::STRETCH);
    scene = Scene::create();
    director->runWithScene(scene);
    // Gives the director one pass to take up the scene before a test adds a player to it.
    frame();
  }
  void TearDown() override {
    // Players go first, while the director and the view set up by the base fixture still exist.
    // Clearing the pool drops references that are still waiting there.
    scene->removeAllChildren();
    PoolManager::getInstance()->getCurrentPool()->clear();
    FontTest::TearDown();
  }
  void frame() { director->mainLoop(1.0f / 60); }

  VideoPlayer* player() {
    VideoPlayer* p = VideoPlayer::create();
    // Switched off before the size is set, so that the widget keeps the given 100 x 50. With a
    // zero anchor the position is the lower left corner.
    p->ignoreContentAdaptWithSize(false);
    p->setContentSize(Size(100, 50));
    p->setAnchorPoint(Vec2::ZERO);
    p->setPosition(Vec2(40, 30));
    p->addEventListener([this](Ref*, Event e) { events.push_back(e); });
    scene->addChild(p);
    return p;
  }
  // Null until a source has been set, so tests call it after setURL() or setFileName().
  static ui::MoviePlayerController* movie(VideoPlayer* p) { return p->getVideoView()->moviePlayer(); }

  Scene* scene = nullptr;
  std::vector<Event> events;
};

TEST_F(VideoPlayerTest, PlayBeforeASourceDoesNothing) {
  VideoPlayer* p = player();
  p->play();
  p->stop();
  p->seekTo(3);
  frame();
  // Events arrive one frame late, so the list is checked only after frames in which a wrong one
  // could have come through.
  frame();
  EXPECT_EQ(movie(p), nullptr);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(VideoPlayerTest, PlayingAURLGivesTheFrameAndAPlayingEvent) {
  VideoPlayer* p = player();
  frame();  // the transform settles: the frame is computed here
  p->setURL("http://127.0.0.1/clip.mp4");
  ASSERT_NE(movie(p), nullptr);
  EXPECT_EQ(movie(p)->getSourceType(), ui::MoviePlayerController::SourceType::Streaming);
  EXPECT_EQ(p->getURL(), "http://127.0.0.1/clip.mp4");
  p->play();
  // The widget spans (40, 30) to (140, 80) in a 480 x 320 design on a 960 x 640 frame.
  const int left = static_cast<int>(960 * 0.5f + 2 * (40 - 240.0f));
  const int top = static_cast<int>(640 * 0.5f - 2 * (80 - 160.0f));
  // The top edge, 30 + 50 = 80, gives the frame's y because the screen counts downwards: 320 + 160
  // = 480. Left is 480 - 400 = 80, and the 100 x 50 widget doubles to 200 x 100.
  EXPECT_EQ(movie(p)->view().frame, Rect(left, top, 200, 100));
  // Plain numbers beside the formula, so that a slip in the formula above does not go unnoticed.
  EXPECT_EQ(left, 80);
  EXPECT_EQ(top, 480);
  EXPECT_TRUE(events.empty()) << "notifications wait for the next frame";
  frame();
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING});
  EXPECT_TRUE(p->isPlaying());
  EXPECT_TRUE(movie(p)->view().inSuperview);
  EXPECT_FALSE(movie(p)->allowsAirPlay());
  EXPECT_EQ(movie(p)->getControlStyle(), 0);
  // Keep-aspect is off unless a test turns it on, and the clip is then stretched to the frame.
  EXPECT_EQ(movie(p)->getScalingMode(), ui::MoviePlayerController::ScalingMode::Fill);
}

TEST_F(VideoPlayerTest, StopSendsStoppedAndNoCompleted) {
  VideoPlayer* p = player();
  p->setURL("http://127.0.0.1/clip.mp4");
  p->play();
  frame();
  p->stop();
  frame();
  // A further frame gives a wrong COMPLETED time to show up. A clip that runs out also ends in the
  // Stopped state, so the two endings must be told apart.
  frame();
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::STOPPED}));
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(VideoPlayerTest, AClipEndingWhilePlayingSendsCompleted) {
  VideoPlayer* p = player();
  // write() returns the full path, and the player reports that path and not the short name it was
  // given.
  const std::string path = bundle.write("clip.mp4", "not decoded");
  p->setFileName("clip.mp4");
  EXPECT_EQ(p->getSource(), VideoPlayer::VideoSource::FILENAME);
  EXPECT_EQ(p->getFileName(), path);
  EXPECT_EQ(movie(p)->getSourceType(), ui::MoviePlayerController::SourceType::File);
  // The file holds no real clip, so its length is set by hand. At 1/60 s a frame, 0.25 s is 15
  // frames; the 20 frames below run past the end and leave room for the late event.
  movie(p)->setDuration(0.25);
  p->play();
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(movie(p)->getPlaybackState(), ui::MoviePlayerController::PlaybackState::Stopped);

  // Ended through the model at once, too.
  events.clear();
  p->play();
  frame();
  // Jumps to the end without waiting for the duration. It also shows that a completed clip can be
  // played again.
  movie(p)->playToEnd();
  frame();
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::COMPLETED}));
}

TEST_F(VideoPlayerTest, ResumePlaysOnlyAfterPause) {
  VideoPlayer* p = player();
  p->setURL("http://127.0.0.1/clip.mp4");
  p->play();
  frame();
  p->resume();
  frame();
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING}) << "resume while playing does nothing";
  p->pause();
  frame();
  EXPECT_FALSE(p->isPlaying());
  p->resume();
  frame();
  EXPECT_EQ(events, (std::vector<Event>{Event::PLAYING, Event::PAUSED, Event::PLAYING}));
  EXPECT_TRUE(p->isPlaying());
}

TEST_F(VideoPlayerTest, TheSameKeepAspectValueDoesNotReachTheWrapper) {
  VideoPlayer* p = player();
  p->setURL("http://127.0.0.1/clip.mp4");
  // False is already the current value, so the wrapper is not called. The first true calls it once
  // and the second adds nothing, which leaves the count at 1.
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
  VideoPlayer* p = player();
  p->setURL("http://127.0.0.1/clip.mp4");
  // Holds the player while it is out of the scene, since removeChild() gives up the scene's
  // reference. The release at the end matches it.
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
  VideoPlayer* p = player();
  p->setURL("http://127.0.0.1/clip.mp4");
  p->setKeepAspectRatioEnabled(true);
  auto* copy = static_cast<VideoPlayer*>(p->clone());
  ASSERT_NE(copy, nullptr);
  // The clone has no parent yet, and clearing the pool below would otherwise free it.
  copy->retain();
  EXPECT_NE(copy->getVideoView(), p->getVideoView());
  ASSERT_NE(movie(copy), nullptr);
  EXPECT_NE(movie(copy), movie(p));
  EXPECT_EQ(movie(copy)->getContentURL(), "http://127.0.0.1/clip.mp4");
  EXPECT_TRUE(copy->isKeepAspectRatioEnabled());
  EXPECT_EQ(movie(copy)->getScalingMode(), ui::MoviePlayerController::ScalingMode::AspectFit);
  // The original goes; the clone plays on with its own wrapper.
  scene->removeChild(p);
  // Drops what is left of the original after its removal from the scene. Its pointer must not be
  // used from here on.
  PoolManager::getInstance()->getCurrentPool()->clear();
  scene->addChild(copy);
  copy->play();
  frame();
  // The copied listener writes to the fixture's list and does not refer to the original player, so
  // it still works once that is gone.
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING}) << "the listener was copied";
  copy->release();
}

TEST_F(VideoPlayerTest, AListenerReleasingThePlayerDuringAnEventIsSafe) {
  VideoPlayer* p = player();
  p->setURL("http://127.0.0.1/clip.mp4");
  // Replaces the listener set in player(); if both were kept, the one event would be recorded
  // twice. The event is recorded before the removal, and the player is not touched after it.
  p->addEventListener([this, p](Ref*, Event e) {
    events.push_back(e);
    scene->removeChild(p);
  });
  p->play();
  frame();
  // Anything still queued for the removed player would run in this second frame.
  frame();
  EXPECT_EQ(events, std::vector<Event>{Event::PLAYING});
}

}  // namespace
}  // namespace gx::test
