#pragma once

#include "base/Acceleration.h"

namespace gx {

// Turns accelerometer samples into acceleration events. The host has no motion
// sensor: samples are posted through postSample (tests, or a host that has a
// source), rotated by the interface orientation and dispatched while enabled.
class AccelerometerDispatcher {
 public:
  // Interface orientations, as the status bar reports them.
  enum Orientation : int {
    PORTRAIT = 1,
    PORTRAIT_UPSIDE_DOWN = 2,
    LANDSCAPE_RIGHT = 3,
    LANDSCAPE_LEFT = 4,
  };

  static AccelerometerDispatcher* sharedAccelerometerDispatcher();
  static void destroyInstance();

  void setAccelerometerEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setAccelerometerInterval(float seconds) { interval_ = seconds; }
  double getInterval() const { return interval_; }
  // The orientation samples are rotated by; landscape right by default.
  void setInterfaceOrientation(int orientation) { orientation_ = orientation; }

  // One sample from the sensor; ignored while disabled.
  void postSample(double x, double y, double z, double timestamp);

 private:
  AccelerometerDispatcher() = default;
  void accelerometer(double x, double y, double z, double timestamp);

  Acceleration acceleration_;
  bool enabled_ = false;
  double interval_ = 0.02;
  int orientation_ = LANDSCAPE_RIGHT;
};

}  // namespace gx
