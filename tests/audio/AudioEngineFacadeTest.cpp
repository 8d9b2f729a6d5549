/*
 * Checks the rules that AudioEngine's static interface applies to callers: instance limits,
 * minimum delays, volume clamping, and what happens to ids when playing is refused, disabled or
 * ended. A play call returns its id at once while the sound is still initialising, and the state
 * moves on to playing only as the test pumps the engine. Several tests depend on this and leave
 * out the pumping to hold an instance in its early state. Refusals are recognised by the invalid
 * id together with the message captured from standard output.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include <string>

#include "AudioTestSupport.h"
#include "audio/AudioEngine.h"
#include "audio/AudioEngineImpl.h"
#include "audio/SharedALContext.h"
#include "platform/MissingFileLog.h"

namespace gx::test {
namespace {

using experimental::AudioEngine;
using experimental::AudioProfile;
using State = AudioEngine::AudioState;

class AudioFacade : public AudioTest {
 protected:
  void SetUp() override {
    tone = dir.path() + "tone.wav";
    writeTone(tone, 44100, 44100, 1, 440.0);  // 1 s, held whole
  }
  // play2d() returns before the sound has started, so tests that need a running source pump here
  // first, for 5 seconds at most.
  bool waitPlaying(int id) {
    return pumpUntil([id] { return AudioEngine::getState(id) == State::PLAYING; }, 5.0);
  }
  std::string tone;
};

// A refused limit must leave the former one in force. The starting value 7 is in none of the
// cases: 0, 25 and -1 keep it at 7, then 24 and 1 replace it.
TEST_F(AudioFacade, InstanceLimitAcceptsOneToTwentyFour) {
  const struct {
    int limit;
    bool accepted;
  } cases[] = {{0, false}, {25, false}, {-1, false}, {24, true}, {1, true}};
  ASSERT_TRUE(AudioEngine::setMaxAudioInstance(7));
  int expected = 7;
  for (const auto& c : cases) {
    EXPECT_EQ(AudioEngine::setMaxAudioInstance(c.limit), c.accepted) << c.limit;
    if (c.accepted) expected = c.limit;
    EXPECT_EQ(AudioEngine::getMaxAudioInstance(), expected) << c.limit;
  }
}

TEST_F(AudioFacade, GlobalLimitCountsPausedAndInitialisingInstances) {
  ASSERT_TRUE(AudioEngine::setMaxAudioInstance(2));
  const int paused = AudioEngine::play2d(tone);
  ASSERT_NE(paused, AudioEngine::INVALID_AUDIO_ID);
  ASSERT_TRUE(waitPlaying(paused));
  AudioEngine::pause(paused);
  ASSERT_EQ(AudioEngine::getState(paused), State::PAUSED);
  // Not pumped after this call, so the instance stays in INITIALIZING. With the paused one it
  // fills the limit of 2, and the third call must be refused although nothing is playing at that
  // moment.
  const int initialising = AudioEngine::play2d(tone);
  ASSERT_EQ(AudioEngine::getState(initialising), State::INITIALIZING);

  ::testing::internal::CaptureStdout();
  EXPECT_EQ(AudioEngine::play2d(tone), AudioEngine::INVALID_AUDIO_ID);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Fail to play " + tone + " cause by limited max instance of AudioEngine"), std::string::npos)
      << out;
  EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 2);
}

// A profile has its own limits beside the global one. Each refusal is matched by its message,
// which tells the instance limit from the minimum delay.
TEST_F(AudioFacade, ProfileLimitsRefuseWithTheirMessages) {
  AudioProfile single;
  single.name = "single";
  single.maxInstances = 1;
  const int first = AudioEngine::play2d(tone, false, 1.0f, &single);
  ASSERT_NE(first, AudioEngine::INVALID_AUDIO_ID);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(AudioEngine::play2d(tone, false, 1.0f, &single), AudioEngine::INVALID_AUDIO_ID);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("cause by limited max instance of AudioProfile"), std::string::npos) << out;
  AudioEngine::stop(first);
  // Stopping frees the profile's only place at once, so this call succeeds with no pumping in
  // between.
  const int next = AudioEngine::play2d(tone, false, 1.0f, &single);
  EXPECT_NE(next, AudioEngine::INVALID_AUDIO_ID);
  EXPECT_EQ(AudioEngine::getProfile(next), AudioEngine::getProfile("single"));

  AudioProfile spaced;
  spaced.name = "spaced";
  spaced.minDelay = 0.5;
  ASSERT_NE(AudioEngine::play2d(tone, false, 1.0f, &spaced), AudioEngine::INVALID_AUDIO_ID);  // never the first
  // Only about 0.1 s of the required 0.5 s passes, so the next call comes too early.
  pumpFor(0.1);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(AudioEngine::play2d(tone, false, 1.0f, &spaced), AudioEngine::INVALID_AUDIO_ID);
  out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Fail to play " + tone + " cause by limited minimum delay"), std::string::npos) << out;
}

// Volumes are held to the range 0 to 1: 7 becomes 1, -2 becomes 0 and 3 becomes 1. This applies to
// the volume given to play2d() as well as to later changes, also while the sound is still
// initialising.
TEST_F(AudioFacade, VolumeIsClampedAndPauseWaitsForTheStart) {
  const int id = AudioEngine::play2d(tone, false, 7.0f);
  ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
  EXPECT_EQ(AudioEngine::getVolume(id), 1.0f);
  AudioEngine::setVolume(id, -2.0f);
  EXPECT_EQ(AudioEngine::getVolume(id), 0.0f);
  AudioEngine::setVolume(id, 3.0f);
  EXPECT_EQ(AudioEngine::getVolume(id), 1.0f);

  AudioEngine::pause(id);  // still initialising: nothing to pause
  EXPECT_EQ(AudioEngine::getState(id), State::INITIALIZING);
  // The duration is known only once the sound has loaded, so until then callers get TIME_UNKNOWN.
  EXPECT_EQ(AudioEngine::getDuration(id), AudioEngine::TIME_UNKNOWN);
  ASSERT_TRUE(waitPlaying(id));
  EXPECT_NEAR(AudioEngine::getDuration(id), 1.0f, 1e-4);
  // A volume that clamps to the stored one reaches no source.
  const ALuint source = AudioEngineProbe::impl()->getSource(id);
  ALfloat gain = 0;
  alGetSourcef(source, AL_GAIN, &gain);
  EXPECT_EQ(gain, 1.0f);
  // Changes the gain behind the engine's back as a marker. Setting 2.0 clamps to 1, which equals
  // the stored volume, so the marker 0.25 survives; 0.5 differs and is written to the source.
  alSourcef(source, AL_GAIN, 0.25f);
  AudioEngine::setVolume(id, 2.0f);
  alGetSourcef(source, AL_GAIN, &gain);
  EXPECT_EQ(gain, 0.25f);
  AudioEngine::setVolume(id, 0.5f);
  alGetSourcef(source, AL_GAIN, &gain);
  EXPECT_EQ(gain, 0.5f);

  AudioEngine::pause(id);
  EXPECT_EQ(AudioEngine::getState(id), State::PAUSED);
  AudioEngine::resume(id);
  EXPECT_EQ(AudioEngine::getState(id), State::PLAYING);
}

// Both refusals come before any sound is loaded. While disabled, a play call must not even create
// the implementation, which the count of context users shows.
TEST_F(AudioFacade, DisabledOrMissingGivesInvalidIdAndPreloadFailsAtOnce) {
  AudioEngine::setEnabled(false);
  EXPECT_EQ(AudioEngine::play2d(tone), AudioEngine::INVALID_AUDIO_ID);
  EXPECT_EQ(experimental::SharedALContext::users(), 0);  // no implementation was made
  AudioEngine::setEnabled(true);

  // A missing file is named in the log, once.
  forgetReportedMissingFiles();
  const std::string missing = dir.path() + "missing.wav";
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(AudioEngine::play2d(missing), AudioEngine::INVALID_AUDIO_ID);
  int calls = 0;
  bool loaded = true;
  // The callback has to run inside preload(), as nothing is pumped before the checks. loaded
  // starts as true so that false can only come from the callback.
  AudioEngine::preload(missing, [&](bool ok) {
    ++calls;
    loaded = ok;
  });
  const std::string log = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(loaded);
  const std::string named = "AudioEngine: cannot find the file \"" + missing + "\"";
  EXPECT_NE(log.find(named), std::string::npos) << log;
  // Searches again from just after the first match; finding nothing shows that play2d() and
  // preload() together logged the file once.
  EXPECT_EQ(log.find(named, log.find(named) + 1), std::string::npos) << log;
  forgetReportedMissingFiles();
}

// Neither sound is waited for, so disabling must also drop instances that have not started yet,
// the looping one included. Their ids are then unknown, which getState() reports as ERROR.
TEST_F(AudioFacade, DisablingStopsEverything) {
  const int a = AudioEngine::play2d(tone);
  const int b = AudioEngine::play2d(tone, true);
  ASSERT_NE(b, AudioEngine::INVALID_AUDIO_ID);
  AudioEngine::setEnabled(false);
  EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
  EXPECT_EQ(AudioEngine::getState(a), State::ERROR);
  EXPECT_EQ(AudioEngine::getState(b), State::ERROR);
}

TEST_F(AudioFacade, EndForgetsTheIdsOfTheDestroyedImplementation) {
  // With a single instance allowed, a count left over from before end() could refuse the last
  // play2d() of this test.
  AudioEngine::getDefaultProfile()->maxInstances = 1;
  const int id = AudioEngine::play2d(tone);
  ASSERT_TRUE(waitPlaying(id));
  AudioEngine::end();
  // The shell pauses and resumes on background and foreground after a purge.
  AudioEngine::pauseAll();
  // None of these calls may fail or bring the old id back when the implementation is gone; the id
  // stays unknown and the count stays 0.
  AudioEngine::resumeAll();
  AudioEngine::pause(id);
  AudioEngine::setVolume(id, 0.5f);
  EXPECT_EQ(AudioEngine::getState(id), State::ERROR);
  EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);

  // A new implementation starts from id 0 with fresh tables.
  const int again = AudioEngine::play2d(tone);
  EXPECT_EQ(again, 0);
  EXPECT_TRUE(waitPlaying(again));
}

}  // namespace
}  // namespace gx::test
