#include "platform/host/AudioSession.h"

#include <mutex>
#include <utility>
#include <vector>

namespace gx {

namespace {

struct AudioSessionState {
  std::mutex mutex;
  std::vector<std::pair<int, AudioSession::Observer>> observers;
  int nextToken = 1;
  bool applicationActive = true;
};

AudioSessionState& audioSessionState() {
  static AudioSessionState state;
  return state;
}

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

bool AudioSession::setActive(bool) { return true; }

bool AudioSession::isApplicationActive() {
  AudioSessionState& state = audioSessionState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.applicationActive;
}

void AudioSession::applicationActiveChanged(bool active) {
  {
    AudioSessionState& state = audioSessionState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.applicationActive == active) return;
    state.applicationActive = active;
  }
  postAudioSessionNotification(active ? Notification::DidBecomeActive : Notification::WillResignActive, 0);
}

void AudioSession::postInterruption(int interruptionType) {
  postAudioSessionNotification(Notification::Interruption, interruptionType);
}

}  // namespace gx
