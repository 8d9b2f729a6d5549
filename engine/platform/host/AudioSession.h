#pragma once

#include <functional>
#include <string>

namespace gx {

// The host's audio session and the application-activity notifications that sound
// code follows. Activation always succeeds here; the window's activity changes feed
// the activity notifications, and tests post interruptions and activity changes
// through the same calls. Observers run on the posting thread (the engine thread).
class AudioSession {
 public:
  enum class Notification { Interruption, WillResignActive, DidBecomeActive };
  static constexpr int kInterruptionEnded = 0;
  static constexpr int kInterruptionBegan = 1;

  // The interruption type is only meaningful for Interruption.
  using Observer = std::function<void(Notification notification, int interruptionType)>;

  // Returns a token for removeObserver (never 0).
  static int addObserver(Observer observer);
  static void removeObserver(int token);

  static bool setCategoryAmbient();
  static bool setActive(bool active);
  static bool isApplicationActive();

  // The application became active or is about to resign: records the state and
  // posts DidBecomeActive or WillResignActive. Posting the state it already has
  // posts nothing.
  static void applicationActiveChanged(bool active);
  static void postInterruption(int interruptionType);

  // Whether another application's audio plays, and the current output route (empty
  // when there is none or it is muted). The sound-server monitor reports them
  // (SoundServerMonitor); "no" and "Speaker" until it does. Tests report through
  // the same calls.
  static bool isOtherAudioPlaying();
  static void setOtherAudioPlaying(bool playing);
  static std::string route();
  static void setRoute(const std::string& route);
  // The category last set by name ("ambient", "solo ambient", "playback", "play and record").
  static bool setCategory(const std::string& category);
  static std::string category();
  // Test hook: the next `count` activations (setActive(true)) fail.
  static void failNextActivations(int count);
  // Whether the session was last made active.
  static bool isActive();
};

}  // namespace gx
