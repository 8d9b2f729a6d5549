/*
 * Attaches and detaches the shared OpenAL context as audio-session notifications arrive. The
 * constructor registers an observer that passes each notification to handleInterruption, which
 * acts at once or, depending on whether the application is active, leaves a flag for the next
 * resign or become-active notification. SharedALContext provides the context; here it is only made
 * current or not.
 */
#include "audio/AudioEngineSessionHandler.h"

#include <AL/alc.h>

#include "audio/AudioLog.h"
#include "audio/SharedALContext.h"
#include "base/Director.h"
#include "platform/host/AudioSession.h"

namespace gx::experimental {

namespace {
constexpr const char* kSessionTag = "AudioEngine-inl";
}  // namespace

// The observer captures this, so the destructor has to remove it by its token.
AudioEngineSessionHandler::AudioEngineSessionHandler() {
  observerToken_ = AudioSession::addObserver([this](AudioSession::Notification notification, int type) {
    handleInterruption(static_cast<int>(notification), type);
  });
  if (!AudioSession::setCategoryAmbient()) audioLog('E', kSessionTag, 117, "Fail to set audio session.");
}

AudioEngineSessionHandler::~AudioEngineSessionHandler() { AudioSession::removeObserver(observerToken_); }

// An interruption that spans a switch away runs so: began while active sets pauseOnResignActive_,
// resigning detaches the context, ended while inactive sets resumeOnBecomingActive_, and becoming
// active attaches it again. The type counts only for interruptions; any kind other than the first
// two is treated as becoming active.
void AudioEngineSessionHandler::handleInterruption(int notification, int interruptionType) {
  const auto kind = static_cast<AudioSession::Notification>(notification);
  if (kind == AudioSession::Notification::Interruption) {
    if (interruptionType == AudioSession::kInterruptionBegan) {
      sessionInterrupted_ = true;
      if (AudioSession::isApplicationActive()) {
        audioLog('D', kSessionTag, 142,
                 "AVAudioSessionInterruptionTypeBegan, application == UIApplicationStateActive, "
                 "pauseOnResignActive = true");
        pauseOnResignActive_ = true;
      } else {
        audioLog('D', kSessionTag, 137,
                 "AVAudioSessionInterruptionTypeBegan, application != UIApplicationStateActive, "
                 "alcMakeContextCurrent(nullptr)");
        alcMakeContextCurrent(nullptr);
      }
    } else if (interruptionType == AudioSession::kInterruptionEnded) {
      sessionInterrupted_ = false;
      if (!AudioSession::isApplicationActive()) {
        audioLog('D', kSessionTag, 165,
                 "AVAudioSessionInterruptionTypeEnded, application != UIApplicationStateActive, "
                 "resumeOnBecomingActive = true");
        resumeOnBecomingActive_ = true;
      } else {
        audioLog('D', kSessionTag, 153,
                 "AVAudioSessionInterruptionTypeEnded, application == UIApplicationStateActive, "
                 "alcMakeContextCurrent(s_ALContext)");
        AudioSession::setActive(true);
        alcMakeContextCurrent(SharedALContext::context());
        Director* director = Director::getInstance();
        // Becoming active in the middle of an interruption pauses the director; the end of the
        // interruption undoes that here.
        if (director->isPaused()) {
          audioLog('D', kSessionTag, 159,
                   "AVAudioSessionInterruptionTypeEnded, director was paused, try to resume it.");
          director->resume();
        }
      }
    }
    return;
  }
  if (kind == AudioSession::Notification::WillResignActive) {
    audioLog('D', kSessionTag, 172, "UIApplicationWillResignActiveNotification");
    if (pauseOnResignActive_) {
      pauseOnResignActive_ = false;
      audioLog('D', kSessionTag, 176, "UIApplicationWillResignActiveNotification, alcMakeContextCurrent(nullptr)");
      alcMakeContextCurrent(nullptr);
    }
    return;
  }
  audioLog('D', kSessionTag, 182, "UIApplicationDidBecomeActiveNotification");
  if (resumeOnBecomingActive_) {
    resumeOnBecomingActive_ = false;
    audioLog('D', kSessionTag, 186,
             "UIApplicationDidBecomeActiveNotification, alcMakeContextCurrent(s_ALContext)");
    // The category is set again before the session is activated; if that fails, the context is not
    // attached here.
    if (AudioSession::setCategoryAmbient()) {
      AudioSession::setActive(true);
      alcMakeContextCurrent(SharedALContext::context());
    } else {
      audioLog('E', kSessionTag, 190, "Fail to set audio session.");
    }
  } else if (sessionInterrupted_) {
    audioLog('D', kSessionTag, 198, "Audio session is still interrupted, pause director!");
    Director::getInstance()->pause();
  }
}

}  // namespace gx::experimental
