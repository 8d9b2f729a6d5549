#pragma once

#include <functional>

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
};

}  // namespace gx
