#pragma once
// The machine's own accelerometer through the kernel's IIO devices (tablets and
// convertibles): the first device under the IIO folder with x, y and z
// acceleration channels; the main thread takes the latest sample.
#include <memory>
#include <string>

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

// Looking for the device and sampling it both happen on a thread of its own:
// reading a channel can take the driver milliseconds, and a hostile file in a
// channel's place must not hold the main thread. Switching it off never waits
// for a read under way: the thread finishes it on its own and ends.
class IioAccelerometer {
 public:
  enum class Found { kLooking, kDevice, kNone };

  // Starts looking under the folder at once; samples every interval once found.
  explicit IioAccelerometer(double intervalSeconds);
  ~IioAccelerometer();
  IioAccelerometer(const IioAccelerometer&) = delete;
  IioAccelerometer& operator=(const IioAccelerometer&) = delete;

  void setInterval(double seconds);
  // The latest sample not taken yet; false when there is none.
  bool take(AccelerometerSample* sample);
  // Whether a device with the three channels was found (kNone: the thread ended).
  Found found() const;
  // The device's folder once found.
  std::string device() const;

 private:
  struct Shared;
  static void run(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
};

}  // namespace gx::host
