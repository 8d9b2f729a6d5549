/*
 * Keeps an audio session as plain in-process state: setters store values, getters hand them back,
 * and no audio device is touched here. One mutex guards the single shared state, including the
 * observer list. Changes of application activity and posted interruptions go to the observers,
 * which run on the calling thread after the mutex is released.
 */
#include "platform/host/AudioSession.h"

#include <mutex>
#include <utility>
#include <vector>

namespace gx {

namespace {

struct AudioSessionState {
  std::mutex mutex;
  std::vector<std::pair<int, AudioSession::Observer>> observers;
  // Tokens count up from 1 and are not reused after a removal, so a stale token cannot remove a
  // later observer.
  int nextToken = 1;
  bool applicationActive = true;
  bool otherAudioPlaying = false;
  std::string route = "Speaker";
  std::string category = "ambient";
  // How many coming setActive(true) calls are still to fail.
  int failingActivations = 0;
  bool active = false;
};

AudioSessionState& audioSessionState() {
  static AudioSessionState state;
  return state;
}

// Observers are called from a copy, without the lock, because the mutex is not recursive and an
// observer may call back into AudioSession. One removed during a round may therefore still get
// that notification, and one added waits for the next.
void postAudioSessionNotification(AudioSession::Notification notification, int interruptionType) {
  std::vector<std::pair<int, AudioSession::Observer>> observers;
  {
    std::lock_guard<std::mutex> lock(audioSessionState().mutex);
    observers = audioSessionState().observers;
  }
  for (auto& entry : observers) entry.second(notification, interruptionType);
}

}  // namespace

int AudioSession::addObserver(Observer observer) {
  AudioSessionState& state = audioSessionState();
  std::lock_guard<std::mutex> lock(state.mutex);
  const int token = state.nextToken++;
  state.observers.emplace_back(token, std::move(observer));
  return token;
}

// An unknown token, or one already removed, changes nothing.
void AudioSession::removeObserver(int token) {
  AudioSessionState& state = audioSessionState();
  std::lock_guard<std::mutex> lock(state.mutex);
  for (auto it = state.observers.begin(); it != state.observers.end(); ++it) {
    if (it->first == token) {
      state.observers.erase(it);
      return;
    }
  }
}

bool AudioSession::setCategoryAmbient() { return true; }

bool AudioSession::setActive(bool active) {
  AudioSessionState& state = audioSessionState();
  std::lock_guard<std::mutex> lock(state.mutex);
  // Only activations use up the count, and a failed one leaves the active flag as it was. After
  // failNextActivations(2), two setActive(true) calls return false and the third succeeds;
  // setActive(false) succeeds throughout.
  if (active && state.failingActivations > 0) {
    --state.failingActivations;
    return false;
  }
  state.active = active;
  return true;
}

bool AudioSession::isOtherAudioPlaying() {
  std::lock_guard<std::mutex> lock(audioSessionState().mutex);
  return audioSessionState().otherAudioPlaying;
}

void AudioSession::setOtherAudioPlaying(bool playing) {
  std::lock_guard<std::mutex> lock(audioSessionState().mutex);
  audioSessionState().otherAudioPlaying = playing;
}

std::string AudioSession::route() {
  std::lock_guard<std::mutex> lock(audioSessionState().mutex);
  return audioSessionState().route;
}

void AudioSession::setRoute(const std::string& route) {
  std::lock_guard<std::mutex> lock(audioSessionState().mutex);
  audioSessionState().route = route;
}

bool AudioSession::setCategory(const std::string& category) {
  std::lock_guard<std::mutex> lock(audioSessionState().mutex);
  audioSessionState().category = category;
  return true;
}

std::string AudioSession::category() {
  std::lock_guard<std::mutex> lock(audioSessionState().mutex);
  return audioSessionState().category;
}

// Replaces any count left over instead of adding to it; zero ends the failures.
void AudioSession::failNextActivations(int count) {
  std::lock_guard<std::mutex> lock(audioSessionState().mutex);
  audioSessionState().failingActivations = count;
}

bool AudioSession::isActive() {
  std::lock_guard<std::mutex> lock(audioSessionState().mutex);
  return audioSessionState().active;
}

bool AudioSession::isApplicationActive() {
  AudioSessionState& state = audioSessionState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.applicationActive;
}

void AudioSession::applicationActiveChanged(bool active) {
  {
    AudioSessionState& state = audioSessionState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Repeating the current state notifies nobody. The state starts as active, so a first call
    // with true is silent.
    if (state.applicationActive == active) return;
    state.applicationActive = active;
  }
  // Posted after the block above has released the mutex, since the post locks it again. The 0
  // fills the interruption type, which has no meaning for these two notifications.
  postAudioSessionNotification(active ? Notification::DidBecomeActive : Notification::WillResignActive, 0);
}

// Only tells the observers; the stored active flag stays as it is unless one of them calls
// setActive.
void AudioSession::postInterruption(int interruptionType) {
  postAudioSessionNotification(Notification::Interruption, interruptionType);
}

}  // namespace gx
