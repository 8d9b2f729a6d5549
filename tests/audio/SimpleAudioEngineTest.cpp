/*
 * Drives the SimpleAudioEngine facade and checks the outcome on the layers beneath it: the
 * platform engine, its CDSoundEngine, the CDAudioManager and the user count of the shared AL
 * context. The fixture supplies one playable tone and one file that does not decode. Those layers
 * are process-wide and come up on the first file operation. Several tests expect the first load to
 * get buffer id 0, which depends on the base fixture's tear-down ending the engine and manager
 * after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SimpleAudioTestSupport.h"
#include "audio/CDAudioManager.h"
#include "audio/CDSoundEngine.h"
#include "audio/SharedALContext.h"
#include "audio/SimpleAudioEngine.h"
#include "audio/SimpleAudioEnginePlatform.h"
#include "platform/MissingFileLog.h"

namespace gx::test {
namespace {

using GxAudio::CDSoundEngine;
using GxAudio::SimpleAudioEngine;
using PlatformEngine = GxAudio::platform::SimpleAudioEngine;

class SimpleAudioEngineTest : public SimpleAudioTest {
 protected:
  void SetUp() override {
    tone = dir.path() + "tone.wav";
    writeTone(tone, 4410, 44100, 1, 440.0);  // 0.1 s
    bad = dir.path() + "bad.wav";
    writeGarbage(bad);
    // Only the facade is fetched here and nothing is loaded, so the layers below must still be
    // absent when a test body begins.
    audio = SimpleAudioEngine::getInstance();
    ASSERT_NE(audio, nullptr);
  }
  // Call this only after a preload or a play: until then existingEngine() is null, as the first
  // test checks.
  CDSoundEngine* effects() { return PlatformEngine::existingEngine()->soundEngine(); }
  std::string tone;
  std::string bad;
  SimpleAudioEngine* audio = nullptr;
};

TEST_F(SimpleAudioEngineTest, NothingOfTheStackExistsBeforeAFileOperation) {
  // The count is compared with this baseline instead of zero, so the test does not depend on who
  // else holds the context.
  const int users = experimental::SharedALContext::users();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_FALSE(audio->willPlayBackgroundMusic());
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
  EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
  // None of these calls may bring the stack up, so the null checks come after the last of them.
  audio->stopAllEffects();
  audio->setEffectsVolume(0.5f);
  audio->pauseBackgroundMusic();
  audio->stopEffect(3);
  audio->unloadEffect(tone.c_str());
  EXPECT_EQ(PlatformEngine::existingEngine(), nullptr);
  EXPECT_EQ(GxAudio::CDAudioManager::existingManager(), nullptr);
  EXPECT_EQ(experimental::SharedALContext::users(), users);
}

TEST_F(SimpleAudioEngineTest, VolumesAreClampedAfterAPreload) {
  // Without a loaded file there is no sound engine whose gain could be read, and the facade would
  // answer 0 for the volume.
  audio->preloadEffect(tone.c_str());
  ASSERT_NE(PlatformEngine::existingEngine(), nullptr);
  struct Case {
    float set;
    float got;
  } cases[] = {{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}};
  for (const Case& c : cases) {
    audio->setEffectsVolume(c.set);
    EXPECT_FLOAT_EQ(effects()->masterGain(), c.got) << c.set;
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.got) << c.set;
    audio->setBackgroundMusicVolume(c.set);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.got) << c.set;
  }
  // The last case leaves the effects gain at 0.25, so it is raised to full again.
  audio->setEffectsVolume(1.0f);
}

TEST_F(SimpleAudioEngineTest, AnEffectThatFailsIsRefusedAndItsBufferIdIsReused) {
  // One file exists but does not decode, the other does not exist; both must be refused and
  // neither may keep a buffer id.
  EXPECT_EQ(audio->playEffect(bad.c_str()), CDSoundEngine::kSoundIdRefused);
  EXPECT_EQ(audio->playEffect((dir.path() + "missing.wav").c_str()), CDSoundEngine::kSoundIdRefused);
  EXPECT_FALSE(effects()->validateBufferId(0));
  const unsigned int played = audio->playEffect(tone.c_str());
  // Success is tested as "less than", so the refusal value has to stay above the ids of sounds
  // that play.
  EXPECT_LT(played, CDSoundEngine::kSoundIdRefused);
  EXPECT_TRUE(effects()->validateBufferId(0));  // the freed id came back
  // Had the two refused files kept ids 0 and 1, the tone would have landed on 2.
  EXPECT_FALSE(effects()->validateBufferId(1));
  audio->stopEffect(played);
  // No sound has this id; the calls only have to return.
  audio->pauseEffect(999999);
  audio->resumeEffect(999999);
}

TEST_F(SimpleAudioEngineTest, UnloadingAFileNeverLoadedChangesNothingAndUnloadingFreesTheId) {
  audio->preloadEffect(tone.c_str());
  ASSERT_TRUE(effects()->validateBufferId(0));
  audio->unloadEffect((dir.path() + "never.wav").c_str());
  audio->unloadEffect(nullptr);
  EXPECT_TRUE(effects()->validateBufferId(0));
  audio->unloadEffect(tone.c_str());
  EXPECT_FALSE(effects()->validateBufferId(0));
  const std::string other = dir.path() + "other.wav";
  // A different file is loaded, so id 0 becoming valid again shows the id being reused and not the
  // tone lingering.
  writeTone(other, 4410, 44100, 2, 880.0);
  audio->preloadEffect(other.c_str());
  EXPECT_TRUE(effects()->validateBufferId(0));
  EXPECT_FALSE(effects()->validateBufferId(1));
}

TEST_F(SimpleAudioEngineTest, EndGivesTheSharedDeviceBack) {
  const int users = experimental::SharedALContext::users();
  EXPECT_LT(audio->playEffect(tone.c_str(), true), CDSoundEngine::kSoundIdRefused);
  // However many layers a play brings up, together they count as one user of the context.
  EXPECT_EQ(experimental::SharedALContext::users(), users + 1);
  audio->pauseAllEffects();
  audio->resumeAllEffects();
  audio->stopAllEffects();
  SimpleAudioEngine::end();
  EXPECT_EQ(experimental::SharedALContext::users(), users);
  EXPECT_EQ(PlatformEngine::existingEngine(), nullptr);
  EXPECT_EQ(GxAudio::CDAudioManager::existingManager(), nullptr);
  // A new instance starts over lazily.
  SimpleAudioEngine* again = SimpleAudioEngine::getInstance();
  // The question goes through the fresh instance because end() has already run on the old one.
  EXPECT_FALSE(again->isBackgroundMusicPlaying());
  EXPECT_EQ(PlatformEngine::existingEngine(), nullptr);
}

TEST_F(SimpleAudioEngineTest, BackgroundMusicPlaysPausesAndResumes) {
  const std::string music = dir.path() + "music.wav";
  writeTone(music, 88200, 44100, 2, 440.0);  // 2 s
  audio->playBackgroundMusic(music.c_str(), true);
  EXPECT_TRUE(audio->willPlayBackgroundMusic());
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->pauseBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->stopBackgroundMusic(true);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();  // a stopped track is not resumed
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  // Unlike resume, rewind starts a stopped track again.
  audio->rewindBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  // The rewound track is still playing here, so the check below also shows that a failed play
  // silences the earlier music.
  audio->playBackgroundMusic(bad.c_str());  // a file that does not decode plays nothing
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, AMissingFileIsNamedOnceBesideWhatThePlayerSays) {
  // Names already reported stay recorded across calls, so the record is cleared first or an
  // earlier report could suppress the expected line.
  forgetReportedMissingFiles();
  struct Case {
    const char* path;
    std::function<void(const char*)> play;
    const char* playerSays;  // the player's own line, or "" for none
  };
  const Case cases[] = {
      {"absent/theme.wav", [this](const char* p) { audio->playBackgroundMusic(p, true); }, "Invalid path!"},
      {"absent/intro.wav", [this](const char* p) { audio->preloadBackgroundMusic(p); }, ""},
      {"absent/boom.wav", [this](const char* p) { audio->playEffect(p); }, ""},
      {"absent/click.wav", [this](const char* p) { audio->preloadEffect(p); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    c.play(c.path);
    // The repeat is what tests "once": it must add no second line for the same path.
    c.play(c.path);
    // Both streams are joined because the line may appear on either, and capture ends before the
    // expectations so their failure messages are printed normally.
    const std::string log = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    const std::string named = std::string("SimpleAudioEngine: cannot find the file \"") + c.path + "\"";
    const size_t first = log.find(named);
    EXPECT_NE(first, std::string::npos) << log;
    // If the line was never found, first is npos and first + 1 wraps to 0; the search then starts
    // over and finds nothing, so only the previous expectation fails.
    EXPECT_EQ(log.find(named, first + 1), std::string::npos) << "named once: " << log;
    EXPECT_NE(log.find(c.playerSays), std::string::npos) << log;
  }
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());

  // A file that is there is not named; unloading a missing one says nothing.
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  audio->unloadEffect("absent/never.wav");
  audio->playEffect(tone.c_str());
  const std::string quiet = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(quiet.find("cannot find"), std::string::npos) << quiet;
  forgetReportedMissingFiles();
}

}  // namespace
}  // namespace gx::test
