#pragma once

namespace gx::host {

// One accelerometer reading as the phone's motion sensor gives it: in g, along
// the device's axes (x right, y up the screen, z out of it), gravity included
// as the phone reports it (lying face up: z = -1).
struct AccelerometerSample {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Linux sensors (IIO, SDL's controller sensors) report the reaction to
// gravity in m/s² (lying face up: z = +9.81): the same axes, the other sign.
constexpr double kStandardGravity = 9.80665;

}  // namespace gx::host
