#pragma once
// The game controllers SDL finds: rumble for the device's vibration, and a
// controller's motion sensor for its accelerometer. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/host/AccelerometerSample.h"

struct _SDL_GameController;

namespace gx::host {

// Rumbles every connected game controller, both motors fully, for the time given;
// how many took it. The first time none is connected, the log says so.
int rumbleGameControllers(uint32_t milliseconds);

// The first connected controller with an accelerometer, its sensor switched on
// while this is open.
class ControllerAccelerometer {
 public:
  // Null when no connected controller has one.
  static std::unique_ptr<ControllerAccelerometer> open();
  ~ControllerAccelerometer();
  ControllerAccelerometer(const ControllerAccelerometer&) = delete;
  ControllerAccelerometer& operator=(const ControllerAccelerometer&) = delete;

  // The sensor's latest reading; false when the controller is gone.
  bool read(AccelerometerSample* sample);

 private:
  explicit ControllerAccelerometer(_SDL_GameController* controller) : controller_(controller) {}
  _SDL_GameController* controller_;
};

// A controller's reading (SDL's axes: x right, y up, z toward the player, held
// flat in front; m/s²) on the phone's axes, the controller taken as a phone
// lying face up with its top away from the player.
AccelerometerSample controllerAccelerationOnDeviceAxes(const float metresPerSecondSquared[3]);

}  // namespace gx::host
