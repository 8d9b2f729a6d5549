/*
 * Tests the effects engine: its buffer table, its source groups, mute and gain, the file readers
 * behind it and the sound that finally comes out. A sound is loaded under an id, then played
 * through a group, which picks one of its sources or answers with a code. Most tests read the
 * engine's answers or OpenAL's state directly; the last two play tones and examine the recorded
 * wave file, which is complete only after each user of the shared context has let go.
 */
#include <gtest/gtest.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SimpleAudioTestSupport.h"
#include "audio/AudioEngine.h"
#include "audio/CDSoundEngine.h"
#include "audio/CDSoundFile.h"
#include "audio/SharedALContext.h"

namespace gx::test {
namespace {

using GxAudio::CDSoundEngine;

// The format and the file name are independent here, so tests can store one format under another's
// extension. Samples are given as shorts and libsndfile converts them to the requested format.
void writeSoundFile(const std::string& path, int format, int channels, long frames) {
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  std::vector<short> samples(static_cast<size_t>(frames) * channels, 1000);
  sf_writef_short(file, samples.data(), frames);
  sf_close(file);
}

class CDSoundEngineTest : public SimpleAudioTest {
 protected:
  void SetUp() override {
    // Counted before the engine exists, so TearDown() can show that the engine gave back each use
    // of the context that it took.
    usersBefore = experimental::SharedALContext::users();
    engine = std::make_unique<CDSoundEngine>();
    ASSERT_TRUE(engine->functioning());
    // The group tests rely on the full number of sources; with fewer, their sums would not fit.
    ASSERT_EQ(engine->sourceTotal(), CDSoundEngine::kMaxSources);
  }
  void TearDown() override {
    engine.reset();
    // Checked after the engine is destroyed, since it holds its use of the context until then.
    EXPECT_EQ(experimental::SharedALContext::users(), usersBefore);
    SimpleAudioTest::TearDown();
  }
  // A loaded looping-capable 1 s buffer of silence at the given id.
  void loadSilence(int soundId) {
    std::vector<short> silence(44100, 0);
    ASSERT_TRUE(engine->loadBufferFromData(soundId, silence.data(), AL_FORMAT_MONO16,
                                           static_cast<int>(silence.size() * 2), 44100));
  }
  int usersBefore = 0;
  std::unique_ptr<CDSoundEngine> engine;
};

TEST_F(CDSoundEngineTest, LoadingPastTheTableGrowsItInStepsOfSixteen) {
  // A new table has 64 places. Id 63 still fits, 64 needs one step to 80, and both 80 and 95 need
  // two steps to 96.
  struct Case {
    int soundId;
    int total;
  } cases[] = {{63, 64}, {64, 80}, {80, 96}, {95, 96}};
  for (const Case& c : cases) {
    // The new engine is built before the assignment destroys the old one, so the shared context
    // stays in use between rows, while each row starts with a fresh table.
    engine = std::make_unique<CDSoundEngine>();
    loadSilence(c.soundId);
    EXPECT_EQ(engine->bufferTotal(), c.total) << c.soundId;
    EXPECT_TRUE(engine->validateBufferId(c.soundId));
  }
  // A negative id and missing data are both refused, and the refused load leaves id 3 without a
  // buffer.
  EXPECT_FALSE(engine->loadBufferFromData(-1, "x", AL_FORMAT_MONO8, 1, 8000));
  EXPECT_FALSE(engine->loadBufferFromData(3, nullptr, AL_FORMAT_MONO8, 0, 8000));
  EXPECT_FALSE(engine->validateBufferId(3));
}

TEST_F(CDSoundEngineTest, TheMixerRateIsTheSharedContextsFrequencyWhenItIsFirstMade) {
  // The rate only matters when the context is made, so the fixture's engine has to go first; the
  // count of 0 shows that the next engine will create a new context.
  engine.reset();
  ASSERT_EQ(experimental::SharedALContext::users(), 0);
  CDSoundEngine::setMixerSampleRate(22050);
  engine = std::make_unique<CDSoundEngine>();
  // Put back before any check, because the setting is static and a failed assertion would
  // otherwise carry 22050 into later tests.
  CDSoundEngine::setMixerSampleRate(CDSoundEngine::kDefaultMixerRate);
  ALCint frequency = 0;
  // Asks the device itself, so the rate is seen to have reached OpenAL and not just the engine's
  // setting.
  alcGetIntegerv(experimental::SharedALContext::device(), ALC_FREQUENCY, 1, &frequency);
  EXPECT_EQ(frequency, 22050);
  ASSERT_TRUE(engine->functioning());
}

TEST_F(CDSoundEngineTest, AnInterruptibleGroupRotatesAndTheThirtyThirdEffectTakesTheFirstSource) {
  loadSilence(0);
  ASSERT_TRUE(engine->defineSourceGroups({32}));
  std::vector<unsigned int> names;
  // The effects loop, so none ends by itself and the 33rd finds each of the 32 sources busy.
  for (int i = 0; i < 33; ++i) names.push_back(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, true));
  const std::set<unsigned int> distinct(names.begin(), names.begin() + 32);
  EXPECT_EQ(distinct.size(), 32u);
  // The rotation wraps around: the oldest effect is cut off and its source used again.
  EXPECT_EQ(names[32], names[0]);
  EXPECT_EQ(distinct.count(CDSoundEngine::kSoundIdNoSource), 0u);
}

TEST_F(CDSoundEngineTest, ANonInterruptibleGroupWithEverySourcePlayingGivesNoSource) {
  loadSilence(0);
  ASSERT_TRUE(engine->defineSourceGroups({2, 3}));
  // From here the group may not cut off a playing effect, so it can run out of sources.
  engine->setSourceGroupNonInterruptible(0, true);
  const unsigned int first = engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, true);
  const unsigned int second = engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, true);
  EXPECT_NE(first, second);
  EXPECT_EQ(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, true), CDSoundEngine::kSoundIdNoSource);
  engine->stopSound(first);
  // The stopped source is the only idle one of the two, so the next effect must get the same id.
  EXPECT_EQ(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, true), first);
  // The other group is untouched by the first one's sources.
  EXPECT_NE(engine->playSound(0, 1, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdNoSource);
}

TEST_F(CDSoundEngineTest, GroupDefinitionsNeedingMoreSourcesThanExistAreRefused) {
  // 10 + 22 uses exactly the 32 sources; 20 + 13 below needs one more than there are.
  ASSERT_TRUE(engine->defineSourceGroups({10, 22}));
  EXPECT_EQ(engine->sourceGroupTotal(), 2);
  EXPECT_FALSE(engine->defineSourceGroups({20, 13}));
  // The sum of 4 would fit, so it is the negative size itself that is refused.
  EXPECT_FALSE(engine->defineSourceGroups({-1, 5}));
  // A refused definition must leave the earlier groups in place; the play in group 1 confirms that
  // they still work.
  EXPECT_EQ(engine->sourceGroupTotal(), 2);
  loadSilence(0);
  EXPECT_NE(engine->playSound(0, 1, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdNoSource);
}

TEST_F(CDSoundEngineTest, RefusalsAndUnknownIdsAnswerTheirCodesWithoutHarm) {
  loadSilence(0);
  // A group that was not defined has no source to offer, which is a different answer from the
  // refusal of an unusable sound id below.
  EXPECT_EQ(engine->playSound(0, 7, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdNoSource);
  EXPECT_EQ(engine->playSound(-3, 0, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdRefused);
  EXPECT_EQ(engine->playSound(999, 0, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdRefused);
  // A disabled group refuses its effects while the engine as a whole stays enabled; further down
  // the engine's own switch refuses them as well.
  engine->setSourceGroupEnabled(0, false);
  EXPECT_FALSE(engine->sourceGroupEnabled(0));
  EXPECT_EQ(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdRefused);
  engine->setSourceGroupEnabled(0, true);
  EXPECT_NE(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdRefused);
  engine->setEnabled(false);
  EXPECT_EQ(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdRefused);
  // None of these ids belongs to a source or a group. The calls return nothing to check, so
  // passing means they leave quietly.
  engine->stopSound(123456);
  engine->pauseSound(123456);
  engine->resumeSound(123456);
  engine->stopSourceGroup(42);
  engine->setSourceGroupNonInterruptible(-1, true);
  EXPECT_FALSE(engine->unloadBuffer(500));
  // A duration of -1 stands for "no such buffer", which cannot be confused with an empty sound.
  EXPECT_FLOAT_EQ(engine->bufferDurationInSeconds(500), -1.0f);
}

TEST_F(CDSoundEngineTest, MuteRemembersTheMasterGain) {
  engine->setMasterGain(0.5f);
  engine->setMute(true);
  // Starts at a value the listener would not report, so the 0 below must have been read from
  // OpenAL.
  ALfloat listener = -1.0f;
  alGetListenerf(AL_GAIN, &listener);
  EXPECT_EQ(listener, 0.0f);
  // The getter answers the remembered gain, not the 0 that the listener holds during the mute.
  EXPECT_FLOAT_EQ(engine->masterGain(), 0.5f);
  engine->setMasterGain(0.8f);  // while muted only the remembered gain changes
  alGetListenerf(AL_GAIN, &listener);
  EXPECT_EQ(listener, 0.0f);
  engine->setMute(false);
  EXPECT_FLOAT_EQ(engine->masterGain(), 0.8f);
  // A second round with another gain shows that each mute remembers afresh and does not bring back
  // the 0.8.
  engine->setMasterGain(0.5f);
  engine->setMute(true);
  engine->setMute(false);
  EXPECT_FLOAT_EQ(engine->masterGain(), 0.5f);
  engine->setMasterGain(1.0f);
}

TEST_F(CDSoundEngineTest, BufferDurationFollowsFormatSizeAndRate) {
  // Seconds are size / (channels * bytes per sample * rate): 176400 / (2 * 2 * 44100) = 1, and
  // 11025 / (1 * 1 * 22050) = 0.5.
  struct Case {
    int format;
    int size;
    int rate;
    float seconds;
  } cases[] = {
      {AL_FORMAT_STEREO16, 176400, 44100, 1.0f},
      {AL_FORMAT_MONO16, 88200, 44100, 1.0f},
      {AL_FORMAT_STEREO8, 44100, 22050, 1.0f},
      {AL_FORMAT_MONO8, 11025, 22050, 0.5f},
  };
  // As large as the biggest row; the smaller rows read only its beginning.
  std::vector<char> data(176400, 0);
  for (const Case& c : cases) {
    // The same id is loaded in each row, so its size, rate and duration must follow the
    // replacement.
    ASSERT_TRUE(engine->loadBufferFromData(5, data.data(), c.format, c.size, c.rate));
    EXPECT_FLOAT_EQ(engine->bufferDurationInSeconds(5), c.seconds) << std::hex << c.format;
    EXPECT_EQ(engine->bufferSizeInBytes(5), c.size);
    EXPECT_EQ(engine->bufferFrequencyInHertz(5), c.rate);
  }
  EXPECT_TRUE(engine->unloadBuffer(5));
  EXPECT_FALSE(engine->validateBufferId(5));
  // After unloading, the size query answers -1, not the old value.
  EXPECT_EQ(engine->bufferSizeInBytes(5), -1);
}

TEST_F(CDSoundEngineTest, FilesGoToTheReaderTheirExtensionNamesAndGiveItsFormat) {
  using GxAudio::CDSoundFileReader;
  // The extension is compared without regard to case. In "dir.x/a" the dot belongs to the folder,
  // so the name has no extension and falls to the wave reader.
  struct NameCase {
    const char* name;
    CDSoundFileReader reader;
  } names[] = {{"a.WAV", CDSoundFileReader::Wave}, {"a.wav", CDSoundFileReader::Wave},
               {"dir.x/a", CDSoundFileReader::Wave}, {"a.caf", CDSoundFileReader::Decoded},
               {"a.mp3", CDSoundFileReader::Decoded}};
  for (const NameCase& c : names) EXPECT_EQ(GxAudio::soundFileReaderFor(c.name), c.reader) << c.name;

  // The name alone picks the reader: the .caf rows hold WAV data and still go to the decoding one.
  // Both readers refuse three channels.
  struct FileCase {
    const char* name;
    int format;
    int channels;
    bool readable;
    int alFormat;
  } files[] = {
      {"m8.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, true, AL_FORMAT_MONO8},
      {"s16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, true, AL_FORMAT_STEREO16},
      {"s8", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2, true, AL_FORMAT_STEREO8},
      // the decoding reader gives 16 bits whatever the file holds
      {"m8.caf", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, true, AL_FORMAT_MONO16},
      {"f32.caf", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, true, AL_FORMAT_STEREO16},
      // refused by the strict reader: not 8/16-bit linear PCM, big-endian, too many channels
      {"f32.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, false, 0},
      {"m24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, false, 0},
      {"be.wav", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, false, 0},
      {"c3.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, false, 0},
      {"c3.caf", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, false, 0},
  };
  for (const FileCase& c : files) {
    const std::string path = dir.path() + c.name;
    writeSoundFile(path, c.format, c.channels, 441);
    GxAudio::CDSoundData data;
    EXPECT_EQ(GxAudio::readWholeSoundFile(path, data), c.readable) << c.name;
    // A refused file has no format or bytes worth comparing.
    if (!c.readable) continue;
    EXPECT_EQ(data.format, c.alFormat) << c.name;
    EXPECT_EQ(data.sampleRate, 22050) << c.name;
    const int bytesPerSample = (c.alFormat == AL_FORMAT_MONO8 || c.alFormat == AL_FORMAT_STEREO8) ? 1 : 2;
    // For s16.wav this is 441 frames * 2 channels * 2 bytes = 1764. The width comes from the
    // resulting format, not from the file, so m8.caf counts two bytes per sample.
    EXPECT_EQ(data.bytes.size(), static_cast<size_t>(441 * c.channels * bytesPerSample)) << c.name;
  }
  const std::string garbage = dir.path() + "garbage.wav";
  writeGarbage(garbage);
  GxAudio::CDSoundData none;
  EXPECT_FALSE(GxAudio::readWholeSoundFile(garbage, none));
  // The engine reports the reader's failure as a plain false, for unreadable content and for a
  // missing file alike.
  EXPECT_FALSE(engine->loadBuffer(0, garbage));
  EXPECT_FALSE(engine->loadBuffer(0, dir.path() + "missing.wav"));
}

TEST_F(CDSoundEngineTest, AsynchronousLoadsFillTheTableAndReportOnTheEngineThread) {
  const std::string tone = dir.path() + "tone.wav";
  writeTone(tone, 4410, 44100, 1, 440.0);
  const std::string garbage = dir.path() + "garbage.wav";
  writeGarbage(garbage);
  int completions = 0;
  // Registered before the loads begin, so even a very quick batch is noticed.
  const int token = GxAudio::CDNotifications::addObserver(CDSoundEngine::kAsynchLoadCompleteNotification,
                                                          [&] { ++completions; });
  // One id inside the initial table, one beyond it, and one file that cannot be read, which must
  // not keep the others from loading.
  engine->loadBuffersAsynchronously({{3, tone}, {70, tone}, {4, garbage}});
  const bool done = pumpUntil([&] { return completions > 0; }, 5.0);
  // Removed before the assertion, which may leave the test at once while the observer still refers
  // to the local counter.
  GxAudio::CDNotifications::removeObserver(token);
  ASSERT_TRUE(done);
  // One report for the whole batch, not one per file.
  EXPECT_EQ(completions, 1);
  // A file that fails still counts as dealt with, so the progress reaches 1.
  EXPECT_FLOAT_EQ(engine->asynchLoadProgress(), 1.0f);
  EXPECT_TRUE(engine->validateBufferId(3));
  EXPECT_TRUE(engine->validateBufferId(70));
  EXPECT_FALSE(engine->validateBufferId(4));
  // Id 70 lies past the 64 places, so one step of 16 brings the table to 80.
  EXPECT_EQ(engine->bufferTotal(), 80);
}

TEST_F(CDSoundEngineTest, AnEffectIsHeardOnTheWaveOutput) {
  const std::string tone = dir.path() + "tone.wav";
  writeTone(tone, 13230, 44100, 1, 1000.0, 0.5);  // 0.3 s
  ASSERT_TRUE(engine->loadBuffer(0, tone));
  ASSERT_LT(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdRefused);
  // Longer than the 0.3 s tone, so its end is recorded too.
  pumpFor(0.5);
  engine.reset();  // the last user: the wave output is complete
  const PlayedSound played = readPlayedSound();
  // A rate of 0 would mean that the recording could not be read at all.
  ASSERT_GT(played.sampleRate, 0);
  EXPECT_NEAR(played.audibleSeconds(), 0.3, 0.05);
}

TEST_F(CDSoundEngineTest, BothSoundStacksPlayAtOnceOnTheSharedContext) {
  // Gives the other stack its own use of the shared context, so both are users at the same time.
  experimental::AudioEngine::lazyInit();
  const std::string low = dir.path() + "low.wav";
  const std::string high = dir.path() + "high.wav";
  // Both tones last 0.5 s at frequencies far apart, so each can be found in the mix on its own;
  // the lower amplitude leaves room for their sum.
  writeTone(low, 22050, 44100, 1, 440.0, 0.3);
  writeTone(high, 22050, 44100, 1, 2000.0, 0.3);
  ASSERT_TRUE(engine->loadBuffer(0, high));
  const int id = experimental::AudioEngine::play2d(low);
  ASSERT_NE(id, experimental::AudioEngine::INVALID_AUDIO_ID);
  ASSERT_LT(engine->playSound(0, 0, 1.0f, 0.0f, 1.0f, false), CDSoundEngine::kSoundIdRefused);
  // Covers both tones even though they do not start at exactly the same moment.
  pumpFor(0.8);
  engine.reset();
  // Both stacks must let go before the device closes and the wave file is complete.
  experimental::AudioEngine::end();
  const PlayedSound played = readPlayedSound();
  ASSERT_GT(played.sampleRate, 0);
  // No tone was played at 1234 Hz, so its strength serves as the floor. Each real tone must exceed
  // a hundred times that floor, and the added 1e-4 keeps the check meaningful when the floor is
  // almost zero.
  const double silence = toneStrength(played.samples, played.sampleRate, 1234.0);
  EXPECT_GT(toneStrength(played.samples, played.sampleRate, 440.0), 100 * silence + 1e-4);
  EXPECT_GT(toneStrength(played.samples, played.sampleRate, 2000.0), 100 * silence + 1e-4);
}

}  // namespace
}  // namespace gx::test
