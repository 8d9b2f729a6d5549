#include "platform/host/AccelerometerDispatcher.h"

#include <new>

#include "base/Director.h"
#include "base/EventAcceleration.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"

namespace gx {

namespace {
AccelerometerDispatcher* s_dispatcher = nullptr;
}

AccelerometerDispatcher* AccelerometerDispatcher::sharedAccelerometerDispatcher() {
  if (!s_dispatcher) s_dispatcher = new (std::nothrow) AccelerometerDispatcher();
  return s_dispatcher;
}

void AccelerometerDispatcher::destroyInstance() {
  delete s_dispatcher;
  s_dispatcher = nullptr;
}

void AccelerometerDispatcher::postSample(double x, double y, double z, double timestamp) {
  if (enabled_) accelerometer(x, y, z, timestamp);
}

void AccelerometerDispatcher::accelerometer(double x, double y, double z, double timestamp) {
  acceleration_.x = x;
  acceleration_.y = y;
  acceleration_.z = z;
  acceleration_.timestamp = timestamp;
  const double x0 = x;
  const double y0 = y;
  switch (orientation_) {
    case PORTRAIT:
      break;
    case PORTRAIT_UPSIDE_DOWN:
      acceleration_.x = -y0;
      acceleration_.y = -x0;
      break;
    case LANDSCAPE_RIGHT:
      acceleration_.x = -y0;
      acceleration_.y = x0;
      break;
    case LANDSCAPE_LEFT:
      acceleration_.x = y0;
      acceleration_.y = -x0;
      break;
    default:
      // The sample still goes out, unrotated.
      gx::log("unknown orientation");
      break;
  }
  Director* director = Director::peekInstance();
  if (!director || !director->getEventDispatcher()) return;
  EventAcceleration event(acceleration_);
  director->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace gx
