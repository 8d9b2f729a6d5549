// Device services of the host: density and vibration as the presented device
// answers them, the accelerometer through its dispatcher, the screen saver
// through SDL when a window is open.
#include <SDL.h>

#include "platform/Device.h"
#include "platform/host/AccelerometerDispatcher.h"
#include "platform/host/DeviceProfile.h"

namespace gx {

namespace {
int s_lastVibrationSound = 0;
}

void Device::setAccelerometerEnabled(bool enabled) {
  if (auto* dispatcher = AccelerometerDispatcher::sharedAccelerometerDispatcher()) {
    dispatcher->setAccelerometerEnabled(enabled);
  }
}

void Device::setAccelerometerInterval(float seconds) {
  if (auto* dispatcher = AccelerometerDispatcher::sharedAccelerometerDispatcher()) {
    dispatcher->setAccelerometerInterval(seconds);
  }
}

int Device::computeDPI(float scale, int idiom) {
  const float base = idiom == 1 ? 132.0f : (idiom == 0 ? 163.0f : 160.0f);
  return static_cast<int>(scale * base);
}

int Device::getDPI() {
  static const int dpi = [] {
    const DeviceProfile& profile = DeviceProfile::get();
    return computeDPI(profile.screenScale, static_cast<int>(profile.idiom));
  }();
  return dpi;
}

void Device::setKeepScreenOn(bool on) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

void Device::vibrate(float) {
  s_lastVibrationSound = DeviceProfile::get().model == "iPhone" ? 1352 : 4095;
}

int Device::getLastVibrationSound() { return s_lastVibrationSound; }

}  // namespace gx
