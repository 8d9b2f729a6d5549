/*
 * Checks how sound files are loaded, decoded and streamed, first at the level of single caches and
 * players and then through the whole engine. The cache tests write a wave file into a temporary
 * folder, run the load task themselves and look at the state, the buffers or the OpenAL source
 * that results. Players get a source and a cache by hand, so a test controls which thread decodes
 * and when the player or the cache goes away. The stream tests drive AudioEngine instead and end
 * it before they read back the sound that was played, because that output is complete only once
 * the device is closed.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/AudioCache.h"
#include "audio/AudioDecoder.h"
#include "audio/AudioEngine.h"
#include "audio/AudioPlayer.h"
#include "audio/SharedALContext.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace gx::test {
namespace {

using experimental::AudioCache;
using experimental::AudioEngine;
using experimental::AudioPlayer;
using experimental::SharedALContext;

// Caches and players on their own, over the shared context.
class AudioCacheTest : public AudioTest {
 protected:
  // Takes the shared context for the whole test, since buffers and sources can only be made while
  // an OpenAL context is current. TearDown gives it back before the base class cleans up.
  void SetUp() override { ASSERT_TRUE(SharedALContext::acquire()); }
  void TearDown() override {
    SharedALContext::release();
    AudioTest::TearDown();
  }
  // Runs the load on the calling thread, so the cache has reached its final state when this
  // returns and the test need not wait. The task is given the cache's own id.
  std::unique_ptr<AudioCache> load(const std::string& path) {
    auto cache = std::make_unique<AudioCache>();
    cache->setFullPath(path);
    cache->readDataTask(cache->getId());
    return cache;
  }
};

// The limit applies to decoded bytes, which are frames times channels times 2. 262144 stereo
// frames make exactly 1,048,576 bytes and stay whole, while one frame more makes 1,048,580 and is
// streamed. The mono case passes the limit by two bytes: 524289 * 2 = 1,048,578. A stream buffer
// holds a tenth of the rate, so 44100 gives 4410 frames and 8000 gives 800. Zero frames per stream
// buffer marks a cache held whole.
TEST_F(AudioCacheTest, UpToOneMebibyteIsHeldWholeAndMoreIsStreamedInTenthsOfASecond) {
  const struct {
    long frames;
    int rate;
    int channels;
    uint32_t framesPerStreamBuffer;
  } cases[] = {
      {262144, 44100, 2, 0},     // exactly 1,048,576 bytes
      {262145, 44100, 2, 4410},  // one frame more
      {524289, 8000, 1, 800},
  };
  for (const auto& c : cases) {
    const std::string path = dir.path() + "size" + std::to_string(c.frames) + ".wav";
    writeTone(path, c.frames, c.rate, c.channels, 440.0);
    std::unique_ptr<AudioCache> cache = load(path);
    EXPECT_EQ(cache->getState(), AudioCache::State::READY) << path;
    EXPECT_EQ(cache->getQueueBufferFrames(), c.framesPerStreamBuffer) << path;
    EXPECT_EQ(cache->getTotalFrames(), static_cast<uint32_t>(c.frames)) << path;
    EXPECT_NEAR(cache->getDuration(), 1.0 * c.frames / c.rate, 1e-3) << path;
    if (c.framesPerStreamBuffer == 0) {
      EXPECT_EQ(cache->getFramesRead(), cache->getTotalFrames());
      EXPECT_TRUE(alIsBuffer(cache->getALBufferId()));
    } else {
      // Sixteen-bit samples take 2 bytes: 4410 frames in stereo are 17640 bytes, and 800 in mono
      // are 1600.
      EXPECT_EQ(cache->getQueueBufferBytes(2), static_cast<int>(c.framesPerStreamBuffer * 2 * c.channels));
    }
  }
}

// Both files fail at different steps: the first opens but has more than two channels, the second
// cannot be opened as sound at all. Either way the cache must end in FAILED and still answer
// everyone who waits for it.
TEST_F(AudioCacheTest, FilesThatAreNoUsableSoundFailAndTellTheirLoadCallbacks) {
  const std::string threeChannels = dir.path() + "three.wav";
  writeChannels(threeChannels, 1000, 8000, 3);
  const std::string notSound = dir.write("noise.wav", "RIFF but certainly not a wave file");
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {threeChannels, "E/AudioDecoder (72): (fileFormat.mChannelsPerFrame > 2) failed"},
      {notSound, "E/AudioDecoder (64): (status != noErr) failed, message: ExtAudioFileOpenURL FAILED"},
  };
  for (const auto& c : cases) {
    auto cache = std::make_unique<AudioCache>();
    cache->setFullPath(c.path);
    std::vector<bool> results;
    int played = 0;
    cache->addLoadCallback([&](bool ok) { results.push_back(ok); });
    cache->addPlayCallback([&] { ++played; });
    ::testing::internal::CaptureStdout();
    cache->readDataTask(cache->getId());
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_EQ(cache->getState(), AudioCache::State::FAILED);
    EXPECT_EQ(played, 1);  // waiting players learn of the failure too
    EXPECT_TRUE(results.empty());  // load results arrive on the engine thread
    // An update with no elapsed time is enough to run what the load task handed over to the engine
    // thread, and only then does the load callback report false.
    directorScope.director->getScheduler()->update(0.0f);
    EXPECT_EQ(results, std::vector<bool>{false}) << c.path;
  }
}

// Nothing would come later to trigger a callback added after the load, so the add call itself must
// run it. No scheduler update happens here, unlike after a load that finishes with callbacks
// waiting.
TEST_F(AudioCacheTest, CallbacksAddedToAFinishedCacheRunAtOnce) {
  const std::string path = dir.path() + "ready.wav";
  writeTone(path, 4410, 44100, 1, 440.0);
  std::unique_ptr<AudioCache> cache = load(path);
  ASSERT_EQ(cache->getState(), AudioCache::State::READY);
  std::vector<bool> results;
  int played = 0;
  cache->addLoadCallback([&](bool ok) { results.push_back(ok); });
  cache->addPlayCallback([&] { ++played; });
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(played, 1);
}

// Reads 1000 stereo frames in steps of 600, so the second read gets only the remaining 400. A
// frame is two 16-bit samples, 4 bytes, and frame n starts at pcm[2 * n].
TEST_F(AudioCacheTest, TheDecoderReadsSixteenBitFramesAndSeeksToTheEnd) {
  const std::string path = dir.path() + "decode.wav";
  writeChannels(path, 1000, 8000, 2);
  experimental::AudioDecoder decoder;
  ASSERT_TRUE(decoder.open(path.c_str()));
  EXPECT_EQ(decoder.getTotalFrames(), 1000u);
  EXPECT_EQ(decoder.getBytesPerFrame(), 4u);
  std::vector<short> pcm(2 * 600, -1);
  EXPECT_EQ(decoder.readFixedFrames(600, reinterpret_cast<char*>(pcm.data())), 600u);
  EXPECT_EQ(pcm[2], 37);  // frame 1, left
  EXPECT_EQ(pcm[3], 1037);
  EXPECT_EQ(decoder.readFixedFrames(600, reinterpret_cast<char*>(pcm.data())), 400u);
  // The buffer still held the first read's samples here, so a zero shows that the decoder cleared
  // the part it could not fill.
  EXPECT_EQ(pcm[2 * 400], 0);  // the short read's rest is zero-filled
  // 1000 is one past the last frame, 999. Seeking there is allowed and leaves nothing to read,
  // which read() reports as 0 frames.
  EXPECT_TRUE(decoder.seek(1000));
  EXPECT_EQ(decoder.read(10, reinterpret_cast<char*>(pcm.data())), 0u);
  ::testing::internal::CaptureStdout();
  // Asking for no frames also returns 0, but it counts as a misuse and is logged, unlike the end
  // of the file above.
  EXPECT_EQ(decoder.read(0, reinterpret_cast<char*>(pcm.data())), 0u);
  EXPECT_FALSE(decoder.seek(experimental::AudioDecoder::INVALID_FRAME_INDEX));
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("E/AudioDecoder (137): (framesToRead == 0) failed, message: frameToRead is 0\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("E/AudioDecoder (179): "), std::string::npos) << out;
}

// Destroys a player while another thread is still decoding its cache and is about to start it from
// the play callback. The 200000 stereo frames are 800,000 bytes, under the limit for holding a
// sound whole, so the decode is a single long step. Three rounds give the threads several chances
// to interleave differently.
TEST_F(AudioCacheTest, DestroyingWaitsForADecodeAndForAStartOnTheDecodingThread) {
  const std::string path = dir.path() + "race.wav";
  writeTone(path, 200000, 44100, 2, 440.0);  // held whole: decoded in one go
  for (int round = 0; round < 3; ++round) {
    auto* cache = new AudioCache();
    cache->setFullPath(path);
    ALuint source = 0;
    alGenSources(1, &source);
    auto player = std::make_unique<AudioPlayer>();
    player->setSource(source);
    player->setCache(cache);
    std::atomic<int> started{0};
    // Runs on the decoding thread. The counter rises only after play2d() has returned, so a count
    // of 1 after destroy() proves that the start was over by then.
    cache->addPlayCallback([&] {
      player->play2d();
      ++started;
    });
    // The loop after this line spins until the task has left INITIAL; without it destroy() could
    // run before the decode had begun and the race would not be tested.
    std::thread decoding([cache] { cache->readDataTask(cache->getId()); });
    while (cache->getState() == AudioCache::State::INITIAL) std::this_thread::yield();
    player->destroy();  // waits for the decode and the start
    EXPECT_EQ(started.load(), 1);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_NE(state, AL_PLAYING);
    EXPECT_TRUE(player->isRemovedByEngine());
    // The cache is deleted before the join on purpose: the task still uses it on the other thread,
    // so the destructor itself has to wait. The player outlives the join because the callback
    // refers to it, and the source goes last, after its user.
    delete cache;  // waits for the task's end
    decoding.join();
    player.reset();
    alDeleteSources(1, &source);
  }
}

TEST_F(AudioCacheTest, AStreamWhoseSourceRanDryIsStartedAgainAndGoesOnFromWhereItWas) {
  const std::string path = dir.path() + "dry.wav";
  writeTone(path, 600000, 44100, 2, 440.0);  // 13.6 s: streamed
  std::unique_ptr<AudioCache> cache = load(path);
  ASSERT_GT(cache->getQueueBufferFrames(), 0u);
  ALuint source = 0;
  alGenSources(1, &source);
  auto player = std::make_unique<AudioPlayer>();
  player->setSource(source);
  player->setCache(cache.get());
  ASSERT_TRUE(player->play2d());
  auto state = [source] {
    ALint value = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &value);
    return value;
  };
  // Polls for up to 3000 * 5 ms, about 15 seconds, and asks once more at the end so that the
  // result reflects the latest state.
  auto waitFor = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
  };
  ASSERT_TRUE(waitFor([&] { return player->getTime() >= 0.2f; }));
  // What a refill thread starved past the queue's 0.3 s leaves: every buffer
  // played and the source stopped.
  for (int round = 0; round < 3; ++round) {
    // Stopping a source marks its queued buffers as processed, which is how it looks after running
    // dry.
    alSourceStop(source);
    EXPECT_TRUE(player->isRefilling()) << "the engine would take the sound as finished";
    const float before = player->getTime();
    // Nobody calls play again here: the player's own refilling has to queue new data and restart
    // the source. The time must then move on by 0.2 s from where it stood, and the bound of 5 s
    // catches a jump ahead.
    EXPECT_TRUE(waitFor([&] { return state() == AL_PLAYING; })) << "round " << round;
    EXPECT_TRUE(waitFor([&] { return player->getTime() >= before + 0.2f; })) << "round " << round;
    EXPECT_LT(player->getTime(), before + 5.0f);
  }
  // After destroy() a stopped source must stay stopped; a refill that went on would start it
  // again.
  player->destroy();
  EXPECT_FALSE(player->isRefilling());
  EXPECT_NE(state(), AL_PLAYING);
  player.reset();
  alDeleteSources(1, &source);
}

// Takes no context of its own, unlike the fixture above, because these tests work through
// AudioEngine and end it themselves.
class AudioStreamTest : public AudioTest {};

TEST_F(AudioStreamTest, ALoopingStreamPlaysPastItsEndAndItsTimeWraps) {
  const std::string path = dir.path() + "long.wav";
  const long frames = 270000;  // past 1 MiB at 192 kHz stereo: 1.41 s
  writeTone(path, frames, 192000, 2, 440.0);
  const double fileSeconds = 1.0 * frames / 192000;
  const int id = AudioEngine::play2d(path, true);
  ASSERT_TRUE(pumpUntil([id] { return AudioEngine::getState(id) == AudioEngine::AudioState::PLAYING; }, 5.0));
  const float duration = AudioEngine::getDuration(id);
  EXPECT_NEAR(duration, fileSeconds, 1e-3);
  // Valid times run from 0 up to but not including the duration, so the duration itself is refused
  // as well as a negative time.
  EXPECT_FALSE(AudioEngine::setCurrentTime(id, duration));
  EXPECT_FALSE(AudioEngine::setCurrentTime(id, -0.1f));
  EXPECT_TRUE(AudioEngine::setCurrentTime(id, 0.2f));

  float highest = 0.0f;
  bool wrapped = false;
  pumpUntil(
      [&] {
        const float now = AudioEngine::getCurrentTime(id);
        // Only a drop of more than half a second counts as a wrap, so small steps back in the
        // reported time do not. With a highest time of 1.3, a reading of 0.1 qualifies because 0.6
        // is below 1.3.
        if (now + 0.5f < highest) wrapped = true;
        if (now > highest) highest = now;
        return wrapped;
      },
      30.0);
  EXPECT_TRUE(wrapped) << "highest time " << highest;
  // A quarter of a second into the second round, however slowly the frames come.
  EXPECT_TRUE(pumpUntil([id] { return AudioEngine::getCurrentTime(id) >= 0.25f; }, 30.0));
  AudioEngine::end();  // closes the device: the wave output is complete
  const PlayedSound played = readPlayedSound();
  // The file from the seek at 0.2 s to its end, then a quarter of a second of the
  // second round: more than the whole file's length.
  EXPECT_GT(played.audibleSeconds(), fileSeconds);
}

// 22050 frames at 44100 Hz last 0.5 s. The finish callback is set before the first pump, and the
// audible part of the output may differ from the file's length by 0.05 s at most.
TEST_F(AudioStreamTest, A440HzToneComesOutWithItsLength) {
  const std::string path = dir.path() + "a440.wav";
  writeTone(path, 22050, 44100, 1, 440.0);  // 0.5 s
  bool finished = false;
  const int id = AudioEngine::play2d(path);
  AudioEngine::setFinishCallback(id, [&](int, const std::string&) { finished = true; });
  ASSERT_TRUE(pumpUntil([&] { return finished; }, 5.0));
  AudioEngine::end();
  const PlayedSound played = readPlayedSound();
  ASSERT_GT(played.sampleRate, 0);
  EXPECT_NEAR(played.audibleSeconds(), 0.5, 0.05);
}

}  // namespace
}  // namespace gx::test
