#pragma once
#include <cstdint>

namespace gx {

// The frame caller: turns each tick of the host loop into one call of the
// director's main loop with the time since the previous tick, and skips ticks
// while the application is not active. In a window it ticks in real time every
// `interval` sixtieths of a second; headless it ticks as fast as it is asked
// with a fixed time step, so runs are deterministic.
class DirectorCaller {
 public:
  static DirectorCaller* sharedDirectorCaller();
  // The shared caller if one exists; never creates it.
  static DirectorCaller* peek();
  // Stops the loop and deletes the shared caller.
  static void destroy();

  // Whether the application counts as active when a caller is created.
  static void setApplicationActiveAtStart(bool active);

  // Asks every loop to return before its next tick; safe in a signal handler
  // (the program's SIGINT, SIGTERM and SIGHUP). Stays asked until cleared.
  static void requestStop();
  static bool stopRequested();
  static void clearStopRequest();

  void startMainLoop();
  void stopMainLoop();
  bool isMainLoopRunning() const { return running_; }
  // Frame interval = seconds x 60, truncated; below one refresh it is clamped to 1.
  void setAnimationInterval(double seconds);
  int getInterval() const { return interval_; }
  void setInterval(int interval) { interval_ = interval < 1 ? 1 : interval; }

  bool isAppActive() const { return isAppActive_; }
  void appDidBecomeActive();
  void appDidBecomeInactive();

  // A positive step makes the clock synthetic: each tick advances it by the step.
  // Zero (the default) follows the real clock.
  void setFixedTimeStep(double seconds) { fixedStep_ = seconds > 0 ? seconds : 0; }
  double getFixedTimeStep() const { return fixedStep_; }
  // Seconds on the caller's clock (real or synthetic).
  double now() const;
  void initLastDisplayTime();

  // One tick at the given time; true when the director's main loop ran.
  bool doCaller(double timestamp);
  // The time of the last tick (on now()'s scale) and the director's frame count
  // when it ran: the frame that tick's step runs to that time.
  double lastTickTime() const { return lastDisplayTime_; }
  unsigned int lastTickFrame() const { return lastTickFrame_; }
  // The host loop: ticks until maxFrames frames ran (negative: no limit), the view
  // asks to close or the loop is stopped. Returns the frames that ran.
  long runLoop(long maxFrames);

 private:
  DirectorCaller();
  double nextTickTime() const;

  bool running_ = false;
  int interval_ = 1;
  bool isAppActive_ = true;
  double lastDisplayTime_ = 0;
  unsigned int lastTickFrame_ = ~0u;
  double fixedStep_ = 0;
  double syntheticTime_ = 0;
  // With a fixed step the director's main-loop time follows the synthetic clock
  // from a wall-clock start, so every difference is deterministic.
  bool ownsTimeSource_ = false;
  uint32_t timeSourceBase_ = 0;
};

}  // namespace gx
