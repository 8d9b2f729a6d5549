/*
 * Feeds interruptions and active-state changes to the host audio session and reads, after each
 * step, whether the shared OpenAL context is still current. Each test starts with the context
 * attached. Detaching takes an interruption and an inactive application together, in either order,
 * and reattaching waits until both are over.
 */
#include <gtest/gtest.h>

#include <AL/alc.h>

#include "AudioTestSupport.h"
#include "audio/AudioEngine.h"
#include "audio/SharedALContext.h"
#include "base/Director.h"
#include "platform/host/AudioSession.h"

namespace gx::test {
namespace {

using experimental::AudioEngine;
using experimental::SharedALContext;

class AudioSessionTest : public AudioTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(AudioEngine::lazyInit());
    // Without a context, attached() and detached() would both hold, as null equals null, and the
    // checks below would prove nothing.
    ASSERT_NE(SharedALContext::context(), nullptr);
    ASSERT_EQ(alcGetCurrentContext(), SharedALContext::context());
  }
  static bool attached() { return alcGetCurrentContext() == SharedALContext::context(); }
  static bool detached() { return alcGetCurrentContext() == nullptr; }
};

TEST_F(AudioSessionTest, AnInterruptionWhileActiveDetachesTheContextWhenTheApplicationResigns) {
  AudioSession::postInterruption(AudioSession::kInterruptionBegan);
  EXPECT_TRUE(attached());
  AudioSession::applicationActiveChanged(false);
  EXPECT_TRUE(detached());
}

TEST_F(AudioSessionTest, AnInterruptionEndingInTheBackgroundReattachesOnBecomingActive) {
  AudioSession::applicationActiveChanged(false);
  EXPECT_TRUE(attached());
  // Already inactive, so the interruption detaches at once instead of waiting for the application
  // to resign.
  AudioSession::postInterruption(AudioSession::kInterruptionBegan);
  EXPECT_TRUE(detached());
  AudioSession::postInterruption(AudioSession::kInterruptionEnded);
  EXPECT_TRUE(detached());
  AudioSession::applicationActiveChanged(true);
  EXPECT_TRUE(attached());
  EXPECT_FALSE(directorScope.director->isPaused());
}

TEST_F(AudioSessionTest, BecomingActiveWhileInterruptedPausesTheDirectorUntilTheEnd) {
  AudioSession::postInterruption(AudioSession::kInterruptionBegan);
  AudioSession::applicationActiveChanged(false);
  EXPECT_TRUE(detached());
  AudioSession::applicationActiveChanged(true);
  // The application is back but has no sound yet, so the director waits for the interruption's end
  // too.
  EXPECT_TRUE(directorScope.director->isPaused());
  EXPECT_TRUE(detached());
  AudioSession::postInterruption(AudioSession::kInterruptionEnded);
  EXPECT_TRUE(attached());
  EXPECT_FALSE(directorScope.director->isPaused());
}

}  // namespace
}  // namespace gx::test
