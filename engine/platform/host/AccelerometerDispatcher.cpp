#include "platform/host/AccelerometerDispatcher.h"

#include <glib.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "base/Director.h"
#include "base/EventAcceleration.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "platform/host/GameControllers.h"
#include "platform/host/IioAccelerometer.h"

namespace gx {

namespace {

AccelerometerDispatcher* s_dispatcher = nullptr;
constexpr double kShortestInterval = 0.01;
constexpr double kLongestInterval = 60.0;

// Seconds since the machine started, as the motion sensor stamps its samples.
double secondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

// The timer and the sensor it reads; the sensor is looked for on the first tick,
// so switching the accelerometer on costs nothing until samples are taken.
struct AccelerometerDispatcher::Sampling {
  guint timer = 0;
  bool looked = false;
  std::unique_ptr<host::ControllerAccelerometer> controller;
  std::unique_ptr<host::IioAccelerometer> iio;
};

AccelerometerDispatcher::AccelerometerDispatcher() = default;

AccelerometerDispatcher::~AccelerometerDispatcher() { stopSampling(); }

AccelerometerDispatcher* AccelerometerDispatcher::sharedAccelerometerDispatcher() {
  if (!s_dispatcher) s_dispatcher = new (std::nothrow) AccelerometerDispatcher();
  return s_dispatcher;
}

void AccelerometerDispatcher::destroyInstance() {
  AccelerometerDispatcher* dispatcher = s_dispatcher;
  s_dispatcher = nullptr;
  delete dispatcher;
}

void AccelerometerDispatcher::setAccelerometerEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    startSampling();
  } else {
    stopSampling();
  }
}

void AccelerometerDispatcher::setAccelerometerInterval(float seconds) {
  if (std::isnan(seconds)) return;
  interval_ = std::clamp(static_cast<double>(seconds), kShortestInterval, kLongestInterval);
  if (!sampling_) return;
  if (sampling_->iio) sampling_->iio->setInterval(interval_);
  g_source_remove(sampling_->timer);
  sampling_->timer = g_timeout_add(static_cast<guint>(std::lround(interval_ * 1000)), sampleTick, this);
}

void AccelerometerDispatcher::startSampling() {
  if (sampling_) return;
  sampling_ = std::make_unique<Sampling>();
  sampling_->timer = g_timeout_add(static_cast<guint>(std::lround(interval_ * 1000)), sampleTick, this);
}

void AccelerometerDispatcher::stopSampling() {
  if (!sampling_) return;
  // Called from the timer's own tick too (a listener switching it off); GLib
  // lets a source be removed while it runs.
  g_source_remove(sampling_->timer);
  sampling_.reset();
}

int AccelerometerDispatcher::sampleTick(void* data) {
  auto* self = static_cast<AccelerometerDispatcher*>(data);
  Sampling& sampling = *self->sampling_;
  if (!sampling.looked) {
    sampling.looked = true;
    sampling.controller = host::ControllerAccelerometer::open();
    // The machine's own sensor is looked for off the main thread.
    if (!sampling.controller) sampling.iio = std::make_unique<host::IioAccelerometer>(self->interval_);
  }
  if (sampling.iio && sampling.iio->found() == host::IioAccelerometer::Found::kNone) {
    sampling.iio.reset();
    if (!self->toldNoSensor_) {
      self->toldNoSensor_ = true;
      gx::log("accelerometer: no game controller with a motion sensor and no IIO accelerometer under %s; "
              "no acceleration events will come",
              host::iioDeviceFolder().c_str());
    }
  }
  host::AccelerometerSample sample;
  const bool got = sampling.controller ? sampling.controller->read(&sample)
                                       : sampling.iio && sampling.iio->take(&sample);
  // The dispatch may switch the accelerometer off or destroy this dispatcher:
  // nothing of either is touched after it. A removed source is not run again
  // whatever this returns.
  if (got) self->postSample(sample.x, sample.y, sample.z, secondsSinceBoot());
  return G_SOURCE_CONTINUE;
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
  // A copy: a listener may destroy this dispatcher.
  EventAcceleration event(acceleration_);
  director->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace gx
