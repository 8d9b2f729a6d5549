#include "platform/host/IioAccelerometer.h"

#include <chrono>

#include "platform/host/SysfsAttributes.h"

namespace gx::host {

namespace {

std::mutex s_folderMutex;
std::string s_folder = "/sys/bus/iio/devices";

// An axis attribute of its own, else the one the channels share, else `fallback`.
double channelAttribute(const std::string& folder, char axis, const char* what, double fallback) {
  double value = fallback;
  if (readNumberAttribute(folder + "/in_accel_" + axis + "_" + what, &value)) return value;
  if (readNumberAttribute(folder + "/in_accel_" + what, &value)) return value;
  return fallback;
}

}  // namespace

void setIioDeviceFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(s_folderMutex);
  s_folder = folder;
}

std::string iioDeviceFolder() {
  std::lock_guard<std::mutex> lock(s_folderMutex);
  return s_folder;
}

bool readIioAcceleration(const std::string& deviceFolder, AccelerometerSample* sample) {
  double values[3];
  const char axes[3] = {'x', 'y', 'z'};
  for (int i = 0; i < 3; ++i) {
    double raw = 0;
    if (!readNumberAttribute(deviceFolder + "/in_accel_" + axes[i] + "_raw", &raw)) return false;
    const double offset = channelAttribute(deviceFolder, axes[i], "offset", 0.0);
    const double scale = channelAttribute(deviceFolder, axes[i], "scale", 1.0);
    // The reaction to gravity in m/s² becomes the phone's gravity in g.
    values[i] = -(raw + offset) * scale / kStandardGravity;
  }
  sample->x = values[0];
  sample->y = values[1];
  sample->z = values[2];
  return true;
}

std::unique_ptr<IioAccelerometer> IioAccelerometer::open(double intervalSeconds) {
  const std::string folder = iioDeviceFolder();
  for (const std::string& name : folderEntries(folder)) {
    AccelerometerSample probe;
    const std::string device = folder + "/" + name;
    if (readIioAcceleration(device, &probe)) {
      return std::unique_ptr<IioAccelerometer>(new IioAccelerometer(device, intervalSeconds));
    }
  }
  return nullptr;
}

IioAccelerometer::IioAccelerometer(std::string device, double intervalSeconds)
    : device_(std::move(device)), interval_(intervalSeconds) {
  thread_ = std::thread([this] { run(); });
}

IioAccelerometer::~IioAccelerometer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void IioAccelerometer::setInterval(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  interval_ = seconds;  // from the next wait on
}

bool IioAccelerometer::take(AccelerometerSample* sample) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!fresh_) return false;
  *sample = latest_;
  fresh_ = false;
  return true;
}

void IioAccelerometer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    lock.unlock();
    AccelerometerSample sample;
    const bool read = readIioAcceleration(device_, &sample);
    lock.lock();
    if (read) {
      latest_ = sample;
      fresh_ = true;
    }
    const auto wait = std::chrono::duration<double>(interval_);
    wake_.wait_for(lock, wait, [this] { return stop_; });
  }
}

}  // namespace gx::host
