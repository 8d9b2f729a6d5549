/*
 * Exercises the audio manager from its modes down to the players of its long sources. Tests set
 * the state of the simulated session, such as other audio playing, refused activations or a
 * resigning application, then call the manager and read the outcome from the session category, the
 * source's player or the current OpenAL context. Music runs in real time, so tests that depend on
 * a position pump the scheduler until the player has moved far enough.
 */
#include <gtest/gtest.h>

#include <AL/alc.h>

#include <string>
#include <vector>

#include "SimpleAudioTestSupport.h"
#include "audio/CDAudioManager.h"
#include "audio/CDSoundEngine.h"
#include "audio/CDSoundFile.h"
#include "audio/MusicPlayer.h"
#include "audio/SharedALContext.h"
#include "platform/host/AudioSession.h"

namespace gx::test {
namespace {

using GxAudio::CDAudioManager;

class CDAudioManagerTest : public SimpleAudioTest {
 protected:
  void SetUp() override {
    music = dir.path() + "music.wav";
    // Long enough that the music does not run out while a test is still looking at it.
    writeTone(music, 88200, 44100, 2, 440.0);  // 2 s
  }
  std::string music;
};

TEST_F(CDAudioManagerTest, ModesChooseTheCategoryAndWhetherMusicPlays) {
  // Each mode appears without and with other audio. Only modes 2 and 5 give way to it: their
  // category drops from solo ambient to ambient and music is no longer played.
  struct Case {
    int mode;
    bool otherAudio;
    const char* category;
    bool music;
  } cases[] = {
      {0, false, "ambient", false},         {0, true, "ambient", false},
      {1, false, "solo ambient", true},     {1, true, "solo ambient", true},
      {2, false, "solo ambient", true},     {2, true, "ambient", false},
      {3, false, "playback", true},         {3, true, "playback", true},
      {4, false, "play and record", true},  {4, true, "play and record", true},
      {5, false, "solo ambient", true},     {5, true, "ambient", false},
  };
  CDAudioManager* manager = CDAudioManager::sharedManager();
  EXPECT_EQ(manager->mode(), GxAudio::kAMM_FxPlusMusicIfNoOtherAudio);
  EXPECT_EQ(CDAudioManager::sharedManagerState(), GxAudio::kAMStateInitialised);
  for (const Case& c : cases) {
    // Set before the mode, so that setMode() decides with this row's value. One manager serves all
    // rows, so each call must also replace what the row before it left.
    AudioSession::setOtherAudioPlaying(c.otherAudio);
    manager->setMode(c.mode);
    EXPECT_EQ(AudioSession::category(), c.category) << c.mode << " " << c.otherAudio;
    EXPECT_EQ(manager->willPlayBackgroundMusic(), c.music) << c.mode << " " << c.otherAudio;
  }
  AudioSession::setRoute("");
  EXPECT_TRUE(manager->isDeviceMuted());
}

TEST_F(CDAudioManagerTest, AnAsynchronousStartMakesOneManagerInTheGivenMode) {
  int initialised = 0;
  // Registered before the start, so the notification cannot be missed.
  const int token = GxAudio::CDNotifications::addObserver(CDAudioManager::kInitialisedNotification,
                                                          [&] { ++initialised; });
  CDAudioManager::initAsynchronously(GxAudio::kAMM_MediaPlayback);
  CDAudioManager::initAsynchronously(GxAudio::kAMM_FxOnly);  // already starting: ignored
  // Asked for while the start may still be under way, the manager must already be the one with the
  // first call's mode.
  CDAudioManager* manager = CDAudioManager::sharedManager();
  EXPECT_EQ(manager->mode(), GxAudio::kAMM_MediaPlayback);
  // Kept in a variable instead of asserted here: a failed assertion would leave the test with the
  // observer still registered and holding a reference to the dead local counter.
  const bool ready = pumpUntil([] { return CDAudioManager::sharedManagerState() == GxAudio::kAMStateInitialised; }, 5.0);
  CDAudioManager::end();
  GxAudio::CDNotifications::removeObserver(token);
  EXPECT_TRUE(ready);
  EXPECT_EQ(initialised, 1);
  EXPECT_EQ(CDAudioManager::existingManager(), nullptr);
}

TEST_F(CDAudioManagerTest, WithOtherAudioPlayingTheDefaultModeLoadsMusicButNeverStartsIt) {
  AudioSession::setOtherAudioPlaying(true);
  CDAudioManager* manager = CDAudioManager::sharedManager();
  manager->playBackgroundMusic(music, true);
  // The file is loaded and has a player, yet stays at the loaded state, because the default mode
  // yields to the other audio.
  EXPECT_EQ(manager->backgroundMusic()->state(), GxAudio::CDLongAudioSource::kLASLoaded);
  EXPECT_NE(manager->backgroundMusic()->audioSourcePlayer(), nullptr);
  // A looping request is stored as -1 loops.
  EXPECT_EQ(manager->backgroundMusic()->numberOfLoops(), -1);
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  // A pause and resume must not become a way to start music that the mode held back.
  manager->pauseBackgroundMusic();
  manager->resumeBackgroundMusic();
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, LoadingTheCurrentFileAgainRestartsItFromTheStart) {
  CDAudioManager* manager = CDAudioManager::sharedManager();
  manager->playBackgroundMusic(music, false);
  GxAudio::MusicPlayer* player = manager->backgroundMusic()->audioSourcePlayer();
  ASSERT_NE(player, nullptr);
  // The position must pass 0.3 s first; otherwise the check for less than 0.2 s below could pass
  // without any rewind.
  ASSERT_TRUE(pumpUntil([&] { return player->currentTime() > 0.3; }, 5.0));
  manager->playBackgroundMusic(music, false);
  EXPECT_EQ(manager->backgroundMusic()->audioSourcePlayer(), player);  // same player, rewound
  EXPECT_LT(player->currentTime(), 0.2);
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, AShortTrackEndsAndTellsTheCompletionListener) {
  const std::string shortTrack = dir.path() + "short.wav";
  writeTone(shortTrack, 8820, 44100, 1, 440.0);  // 0.2 s
  CDAudioManager* manager = CDAudioManager::sharedManager();
  int finished = 0;
  // Set before playing, so that even a track this short cannot end unheard.
  manager->setBackgroundMusicCompletionListener([&] { ++finished; });
  manager->playBackgroundMusic(shortTrack, false);
  ASSERT_TRUE(pumpUntil([&] { return finished > 0; }, 5.0));
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  // Further updates give a wrongly repeated report the chance to show up before the count is
  // checked.
  pumpFor(0.1);
  EXPECT_EQ(finished, 1);
}

TEST_F(CDAudioManagerTest, MuteSilencesEveryChannelAndUnmuteRestoresEachOnesVolume) {
  CDAudioManager* manager = CDAudioManager::sharedManager();
  GxAudio::CDLongAudioSource* left = manager->audioSourceLoad(music, GxAudio::kASC_Left);
  GxAudio::CDLongAudioSource* right = manager->audioSourceLoad(music, GxAudio::kASC_Right);
  ASSERT_NE(left->audioSourcePlayer(), nullptr);
  ASSERT_NE(right->audioSourcePlayer(), nullptr);
  // A channel on which nothing was loaded answers null.
  EXPECT_EQ(manager->audioSourceForChannel(2), nullptr);
  left->setVolume(0.3f);
  right->setVolume(0.7f);
  manager->setMute(true);
  // The mute is read at the players; the sources keep their own volumes for the time after it.
  EXPECT_EQ(left->audioSourcePlayer()->volume(), 0.0f);
  EXPECT_EQ(right->audioSourcePlayer()->volume(), 0.0f);
  right->setVolume(0.6f);  // stored, not heard while muted
  EXPECT_EQ(right->audioSourcePlayer()->volume(), 0.0f);
  manager->setMute(false);
  EXPECT_FLOAT_EQ(left->audioSourcePlayer()->volume(), 0.3f);
  // The volume set during the mute wins over the 0.7 from before it.
  EXPECT_FLOAT_EQ(right->audioSourcePlayer()->volume(), 0.6f);
}

TEST_F(CDAudioManagerTest, DisablingSilencesMusicAndEffectsUntilEnabledAgain) {
  CDAudioManager* manager = CDAudioManager::sharedManager();
  manager->playBackgroundMusic(music, true);
  // Moves the track well away from its start, so that a position under 0.05 s after disabling can
  // only come from a rewind.
  ASSERT_TRUE(pumpUntil([&] { return manager->backgroundMusic()->audioSourcePlayer()->currentTime() > 0.2; }, 5.0));
  manager->setEnabled(false);
  EXPECT_FALSE(manager->soundEngine()->enabled());
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());  // back at the start, not playing
  EXPECT_LT(manager->backgroundMusic()->audioSourcePlayer()->currentTime(), 0.05);
  // A play request while disabled is dropped, which is why the music is asked for again after
  // enabling.
  manager->playBackgroundMusic(music, true);
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  manager->setEnabled(true);
  manager->playBackgroundMusic(music, true);
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, AnInterruptionEndingWhileTheSessionRefusesRetriesEveryHalfSecondUpToTen) {
  std::vector<double> sleeps;
  // Replaces the real wait, so the retries are recorded and the test does not spend seconds
  // sleeping.
  CDAudioManager::setSleepFunction([&](double seconds) { sleeps.push_back(seconds); });
  CDAudioManager* manager = CDAudioManager::sharedManager();
  // Each retry follows one sleep. With 3 failures the first attempt and two retries fail and the
  // third retry succeeds; with 10 the tenth retry is the one that succeeds; with 50 the manager
  // gives up after ten and the session stays inactive.
  struct Case {
    int failures;
    size_t retries;
    bool active;
  } cases[] = {{0, 0, true}, {3, 3, true}, {10, 10, true}, {50, 10, false}};
  for (const Case& c : cases) {
    sleeps.clear();
    AudioSession::failNextActivations(0);
    AudioSession::postInterruption(AudioSession::kInterruptionBegan);
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    EXPECT_FALSE(AudioSession::isActive());
    // A repeated beginning must not nest: the single end below has to finish the interruption.
    AudioSession::postInterruption(AudioSession::kInterruptionBegan);  // already interrupted
    AudioSession::failNextActivations(c.failures);
    AudioSession::postInterruption(AudioSession::kInterruptionEnded);
    EXPECT_EQ(sleeps.size(), c.retries) << c.failures;
    for (double seconds : sleeps) EXPECT_DOUBLE_EQ(seconds, 0.5);
    EXPECT_EQ(AudioSession::isActive(), c.active) << c.failures;
    // The context comes back in every row, even where the session could not be activated.
    EXPECT_EQ(alcGetCurrentContext(), experimental::SharedALContext::context());
  }
  sleeps.clear();
  AudioSession::postInterruption(AudioSession::kInterruptionEnded);  // not interrupted: nothing
  EXPECT_TRUE(sleeps.empty());
  manager->badAlContextHandler();
  EXPECT_EQ(alcGetCurrentContext(), experimental::SharedALContext::context());
}

TEST_F(CDAudioManagerTest, ResignBehaviourOnePausesAPlayingTrackAndResumesItOnReturn) {
  CDAudioManager* manager = CDAudioManager::sharedManager();
  manager->setResignBehavior(GxAudio::kAMRBStopPlay, true);
  manager->playBackgroundMusic(music, true);
  ASSERT_TRUE(manager->isBackgroundMusicPlaying());
  AudioSession::applicationActiveChanged(false);
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  // Marks the pause as caused by resigning, which is what lets the return resume the track and
  // clear the mark.
  EXPECT_TRUE(manager->backgroundMusic()->systemPaused);
  EXPECT_EQ(AudioSession::category(), "ambient");
  AudioSession::applicationActiveChanged(true);
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
  EXPECT_FALSE(manager->backgroundMusic()->systemPaused);
  EXPECT_EQ(AudioSession::category(), "solo ambient");

  // Music stopped by the caller was not playing at the resign, so the return must not start it.
  manager->stopBackgroundMusic();
  AudioSession::applicationActiveChanged(false);
  AudioSession::applicationActiveChanged(true);
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
}

TEST_F(CDAudioManagerTest, ResignBehaviourTwoStopsAndNoneLeavesMusicAlone) {
  CDAudioManager* manager = CDAudioManager::sharedManager();
  manager->playBackgroundMusic(music, true);
  AudioSession::applicationActiveChanged(false);  // not observing by default
  EXPECT_TRUE(manager->isBackgroundMusicPlaying());
  AudioSession::applicationActiveChanged(true);
  // Unlike kAMRBStopPlay, this behaviour does not bring the music back when the application
  // returns.
  manager->setResignBehavior(GxAudio::kAMRBStop, true);
  AudioSession::applicationActiveChanged(false);
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
  AudioSession::applicationActiveChanged(true);
  EXPECT_FALSE(manager->isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace gx::test
