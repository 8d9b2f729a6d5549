#include "platform/host/GameControllers.h"

#include <SDL.h>
#include <glib.h>

#include <algorithm>
#include <vector>

#include "base/Log.h"

namespace gx::host {

namespace {

// Each user holds SDL's controller subsystem while it needs it.
bool holdControllerSubsystem() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) return true;
  gx::log("game controllers: SDL has none to offer: %s", SDL_GetError());
  return false;
}

void releaseControllerSubsystem() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

// The controllers of one rumble, held open until it has run its time (closing
// the last handle of a controller stops its rumble).
struct Rumble {
  std::vector<SDL_GameController*> controllers;
};

gboolean endRumble(gpointer data) {
  auto* rumble = static_cast<Rumble*>(data);
  SDL_GameControllerUpdate();  // SDL ends the rumbles whose time is up
  for (SDL_GameController* controller : rumble->controllers) SDL_GameControllerClose(controller);
  rumble->controllers.clear();
  releaseControllerSubsystem();
  return G_SOURCE_REMOVE;
}

void dropRumble(gpointer data) { delete static_cast<Rumble*>(data); }

}  // namespace

int rumbleGameControllers(uint32_t milliseconds) {
  static bool toldNone = false;
  // SDL takes a rumble of no duration as one without end.
  milliseconds = std::max<uint32_t>(milliseconds, 1);
  if (!holdControllerSubsystem()) return 0;
  auto* rumble = new Rumble();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (!controller) continue;
    if (SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, milliseconds) == 0) {
      rumble->controllers.push_back(controller);
    } else {
      SDL_GameControllerClose(controller);
    }
  }
  const int count = static_cast<int>(rumble->controllers.size());
  if (count == 0) {
    delete rumble;
    releaseControllerSubsystem();
    if (!toldNone) {
      toldNone = true;
      gx::log("vibration: no game controller that can rumble is connected; nothing vibrates");
    }
    return 0;
  }
  g_timeout_add_full(G_PRIORITY_DEFAULT, milliseconds, endRumble, rumble, dropRumble);
  return count;
}

std::unique_ptr<ControllerAccelerometer> ControllerAccelerometer::open() {
  if (!holdControllerSubsystem()) return nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(i);
    if (!controller) continue;
    if (SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE) == 0) {
      return std::unique_ptr<ControllerAccelerometer>(new ControllerAccelerometer(controller));
    }
    SDL_GameControllerClose(controller);
  }
  releaseControllerSubsystem();
  return nullptr;
}

ControllerAccelerometer::~ControllerAccelerometer() {
  SDL_GameControllerSetSensorEnabled(controller_, SDL_SENSOR_ACCEL, SDL_FALSE);
  SDL_GameControllerClose(controller_);
  releaseControllerSubsystem();
}

bool ControllerAccelerometer::read(AccelerometerSample* sample) {
  SDL_GameControllerUpdate();
  if (!SDL_GameControllerGetAttached(controller_)) return false;
  float data[3] = {0, 0, 0};
  if (SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_ACCEL, data, 3) != 0) return false;
  *sample = controllerAccelerationOnDeviceAxes(data);
  return true;
}

AccelerometerSample controllerAccelerationOnDeviceAxes(const float metresPerSecondSquared[3]) {
  // Phone x is the controller's x, phone y points away from the player (-z),
  // phone z up (+y); the sign turns the reaction into the phone's gravity.
  AccelerometerSample sample;
  sample.x = -metresPerSecondSquared[0] / kStandardGravity;
  sample.y = metresPerSecondSquared[2] / kStandardGravity;
  sample.z = -metresPerSecondSquared[1] / kStandardGravity;
  return sample;
}

}  // namespace gx::host
