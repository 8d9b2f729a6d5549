#pragma once

#include <memory>

#include "base/Acceleration.h"

namespace gx {

// Turns accelerometer samples into acceleration events. While enabled it samples,
// every interval, the first game controller with a motion sensor (SDL), else the
// machine's own IIO accelerometer; without either, as on a device without an
// accelerometer, no events come (the log says so once). Samples are taken on
// GLib's default main context, which the frame caller pumps, rotated by the
// interface orientation and dispatched on the main thread.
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
  ~AccelerometerDispatcher();

  void setAccelerometerEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Between 0.01 s (100 samples a second) and 60 s; a value that is not a number
  // changes nothing.
  void setAccelerometerInterval(float seconds);
  double getInterval() const { return interval_; }
  // The orientation samples are rotated by; landscape right by default.
  void setInterfaceOrientation(int orientation) { orientation_ = orientation; }

  // One sample from the sensor, in g on the device's axes; ignored while disabled.
  void postSample(double x, double y, double z, double timestamp);

 private:
  struct Sampling;
  AccelerometerDispatcher();
  void accelerometer(double x, double y, double z, double timestamp);
  void startSampling();
  void stopSampling();
  static int sampleTick(void* data);

  Acceleration acceleration_;
  bool enabled_ = false;
  double interval_ = 0.02;
  int orientation_ = LANDSCAPE_RIGHT;
  bool toldNoSensor_ = false;
  std::unique_ptr<Sampling> sampling_;
};

}  // namespace gx
