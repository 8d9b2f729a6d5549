// Device services of the host: density as the presented device answers it, the
// accelerometer through its dispatcher, vibration as game-controller rumble, the
// screen saver through SDL when a window is open.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Device.h"
#include "platform/host/AccelerometerDispatcher.h"
#include "platform/host/DeviceProfile.h"
#include "platform/host/GameControllers.h"

namespace gx {

namespace {
// A phone's own buzz, for a duration that is not a positive number.
constexpr double kPhoneVibrationSeconds = 0.4;
// No rumble runs longer, whatever the duration asked.
constexpr double kLongestVibrationSeconds = 10.0;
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

void Device::vibrate(float duration) {
  const double seconds = std::isfinite(duration) && duration > 0
                             ? std::fmin(static_cast<double>(duration), kLongestVibrationSeconds)
                             : kPhoneVibrationSeconds;
  // At least a millisecond: SDL takes a rumble of no duration as one without end.
  host::rumbleGameControllers(static_cast<uint32_t>(std::max(1L, std::lround(seconds * 1000))));
}

}  // namespace gx
