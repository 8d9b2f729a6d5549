#include <gtest/gtest.h>

#include <AL/alc.h>

#include <chrono>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/AudioEngine.h"
#include "audio/AudioEngineImpl.h"
#include "audio/SharedALContext.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace gx::test {
namespace {

using experimental::AudioEngine;
using State = AudioEngine::AudioState;

class AudioEngineImplTest : public AudioTest {
 protected:
  void SetUp() override {
    shortTone = dir.path() + "short.wav";
    writeTone(shortTone, 8820, 44100, 1, 440.0);  // 0.2 s
  }
  std::string shortTone;
};

TEST_F(AudioEngineImplTest, AnEndedSoundReachesItsCallbackAboutAPollLaterAfterItsIdIsGone) {
  const auto start = std::chrono::steady_clock::now();
  const int id = AudioEngine::play2d(shortTone);
  ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
  int calls = 0;
  int reportedId = -2;
  std::string reportedPath;
  State stateInside = State::PLAYING;
  auto endedAt = std::chrono::steady_clock::time_point();
  AudioEngine::setFinishCallback(id, [&](int finished, const std::string& path) {
    ++calls;
    reportedId = finished;
    reportedPath = path;
    stateInside = AudioEngine::getState(finished);
    endedAt = std::chrono::steady_clock::now();
  });
  ASSERT_TRUE(pumpUntil([&] { return calls > 0; }, 5.0));
  const double seconds = std::chrono::duration<double>(endedAt - start).count();
  // The output device mixes ahead in periods of some tens of milliseconds, so the
  // end is seen up to a period before 0.2 s of wall time have passed.
  EXPECT_GE(seconds, 0.2 - 0.05);
  // The sound, one poll, and wide slack: the test runs beside others on a loaded
  // machine under sanitizers (1.8 s was seen at load 30); what it guards against
  // is waiting for a later event, such as the next sound played.
  EXPECT_LE(seconds, 3.5);
  EXPECT_EQ(reportedId, id);
  EXPECT_EQ(reportedPath, shortTone);
  EXPECT_EQ(stateInside, State::ERROR);
  pumpFor(0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioEngineImplTest, StopFreesTheSourceAtOnceAndThePollFollowsThePlayers) {
  const int id = AudioEngine::play2d(shortTone, true);
  experimental::AudioEngineImpl* impl = AudioEngineProbe::impl();
  ASSERT_NE(impl, nullptr);
  EXPECT_EQ(impl->getFreeSourceCount(), 23u);
  EXPECT_TRUE(impl->isPolling());
  AudioEngine::stop(id);
  EXPECT_EQ(impl->getFreeSourceCount(), 24u);
  EXPECT_FALSE(impl->isPolling());
  EXPECT_EQ(AudioEngine::getState(id), State::ERROR);

  const int next = AudioEngine::play2d(shortTone);
  EXPECT_EQ(next, id + 1);
  EXPECT_TRUE(impl->isPolling());
  ASSERT_TRUE(pumpUntil([&] { return !impl->isPolling(); }, 5.0));  // ended by itself
  EXPECT_EQ(impl->getFreeSourceCount(), 24u);
}

TEST_F(AudioEngineImplTest, ACachedFileStartsInsidePlayAndIsPlayingAfterTheNextPass) {
  bool loaded = false;
  AudioEngine::preload(shortTone, [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(pumpUntil([&] { return loaded; }, 5.0));

  const int id = AudioEngine::play2d(shortTone);
  experimental::AudioEngineImpl* impl = AudioEngineProbe::impl();
  // The source already plays: the implementation knows the length; the facade has not
  // heard of the start yet.
  EXPECT_NEAR(impl->getDuration(id), 0.2f, 1e-4);
  EXPECT_EQ(AudioEngine::getState(id), State::INITIALIZING);
  directorScope.director->getScheduler()->update(0.0f);
  EXPECT_EQ(AudioEngine::getState(id), State::PLAYING);
}

TEST_F(AudioEngineImplTest, TheDeviceAndContextAreSharedAndTheLastUserClosesThem) {
  using experimental::SharedALContext;
  ASSERT_TRUE(AudioEngine::lazyInit());
  ALCcontext* context = SharedALContext::context();
  ASSERT_TRUE(SharedALContext::acquire());  // another sound stack
  EXPECT_EQ(SharedALContext::context(), context);
  EXPECT_EQ(SharedALContext::users(), 2);
  AudioEngine::end();
  EXPECT_EQ(SharedALContext::users(), 1);
  EXPECT_EQ(alcGetCurrentContext(), context);
  SharedALContext::release();
  EXPECT_EQ(SharedALContext::context(), nullptr);
  EXPECT_EQ(alcGetCurrentContext(), nullptr);
}

// Contexts torn down as soon as they are made, as a short test or a quick end
// does: each teardown hands the context's event thread its last event through
// the thread's own wait (ThreadSanitizer reports the event's queue raced
// otherwise), and the last user closes everything every time.
TEST_F(AudioEngineImplTest, ContextsTornDownAsSoonAsTheyAreMadeEndInOrder) {
  using experimental::SharedALContext;
  ASSERT_EQ(SharedALContext::users(), 0);
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(SharedALContext::acquire());
    SharedALContext::release();
    ASSERT_EQ(SharedALContext::context(), nullptr);
  }
}

TEST_F(AudioEngineImplTest, EndReturnsWhileDecodesAreStillQueued) {
  // More files than workers: end drops the queued decodes, and their caches must
  // not wait for tasks that will never run.
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    paths.push_back(dir.path() + "queued" + std::to_string(i) + ".wav");
    writeTone(paths.back(), 200000, 44100, 2, 220.0 + i);
  }
  std::vector<int> ids;
  for (const std::string& path : paths) ids.push_back(AudioEngine::play2d(path));
  AudioEngine::end();
  for (int id : ids) EXPECT_EQ(AudioEngine::getState(id), State::ERROR);
}

}  // namespace
}  // namespace gx::test
