#pragma once

namespace gx::experimental {

// Keeps the audio engine's OpenAL context usable across audio-session interruptions:
// detaches it while the session is taken away, re-attaches it when the session comes
// back, and pauses or resumes the director while the interruption lasts.
class AudioEngineSessionHandler {
 public:
  AudioEngineSessionHandler();
  ~AudioEngineSessionHandler();
  AudioEngineSessionHandler(const AudioEngineSessionHandler&) = delete;
  AudioEngineSessionHandler& operator=(const AudioEngineSessionHandler&) = delete;

  void handleInterruption(int notification, int interruptionType);

 private:
  int observerToken_ = 0;
  // An interruption began and has not ended.
  bool sessionInterrupted_ = false;
  // An interruption ended while the application was not active.
  bool resumeOnBecomingActive_ = false;
  // An interruption began while the application was active.
  bool pauseOnResignActive_ = false;
};

}  // namespace gx::experimental
