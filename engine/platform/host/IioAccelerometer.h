#pragma once
// The machine's own accelerometer through the kernel's IIO devices (tablets and
// convertibles): the first device under the IIO folder with x, y and z
// acceleration channels. Reading a channel can take the driver milliseconds, so a
// thread of its own samples it; the main thread takes the latest sample.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/host/AccelerometerSample.h"

namespace gx::host {

// Where IIO devices are looked for ("/sys/bus/iio/devices" unless the settings
// file's "accelerometerFolder" names another).
void setIioDeviceFolder(const std::string& folder);
std::string iioDeviceFolder();

// One device folder's acceleration: per axis (raw + offset) × scale in m/s², each
// attribute per axis or shared (in_accel_scale); false when a raw value is
// missing or unreadable.
bool readIioAcceleration(const std::string& deviceFolder, AccelerometerSample* sample);

class IioAccelerometer {
 public:
  // Null when no device under the folder has the three channels.
  static std::unique_ptr<IioAccelerometer> open(double intervalSeconds);
  ~IioAccelerometer();
  IioAccelerometer(const IioAccelerometer&) = delete;
  IioAccelerometer& operator=(const IioAccelerometer&) = delete;

  void setInterval(double seconds);
  // The latest sample not taken yet; false when there is none.
  bool take(AccelerometerSample* sample);
  const std::string& device() const { return device_; }

 private:
  IioAccelerometer(std::string device, double intervalSeconds);
  void run();

  const std::string device_;
  std::mutex mutex_;
  std::condition_variable wake_;
  double interval_;
  bool stop_ = false;
  bool fresh_ = false;
  AccelerometerSample latest_;
  std::thread thread_;
};

}  // namespace gx::host
