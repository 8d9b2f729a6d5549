/*
 * Finds the first IIO device whose three acceleration channels can be read and samples it from a
 * detached background thread. The constructor copies the folder setting into a Shared block and
 * starts run(), which searches once, then alternates between a timed wait and a read. The owner
 * and the thread meet only in that block, under its mutex, and both hold it by shared_ptr, so it
 * outlives whichever ends first. Samples are not queued: a newer one overwrites an older one that
 * take() has not fetched.
 */
#include "platform/host/IioAccelerometer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/host/SysfsAttributes.h"

namespace gx::host {

namespace {

std::mutex s_folderMutex;
std::string s_folder = "/sys/bus/iio/devices";

// An axis attribute of its own, else the one the channels share, else `fallback`.
double channelAttribute(const std::string& folder, char axis, const char* what, double fallback) {
  // Returns `fallback` itself at the end, so the result does not depend on what a failed read left
  // in `value`.
  double value = fallback;
  if (readNumberAttribute(folder + "/in_accel_" + axis + "_" + what, &value)) return value;
  if (readNumberAttribute(folder + "/in_accel_" + what, &value)) return value;
  return fallback;
}

}  // namespace

// Affects only accelerometers constructed afterwards, because each one copies the folder when it
// is built.
void setIioDeviceFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(s_folderMutex);
  s_folder = folder;
}

std::string iioDeviceFolder() {
  std::lock_guard<std::mutex> lock(s_folderMutex);
  return s_folder;
}

// Writes to `sample` only after all three axes were read, so a failure leaves the caller's old
// values whole. For example, an axis at +9.81 m/s² comes out as about -1.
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

// `folder` is set before the thread starts and not changed again, so run() reads it without the
// lock; the other fields that change later are accessed under `mutex`.
struct IioAccelerometer::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::string folder;
  double interval = 0.02;
  bool stop = false;
  Found found = Found::kLooking;
  std::string device;
  bool fresh = false;
  AccelerometerSample latest;
};

IioAccelerometer::IioAccelerometer(double intervalSeconds) : shared_(std::make_shared<Shared>()) {
  shared_->folder = iioDeviceFolder();
  shared_->interval = intervalSeconds;
  // Detached: the thread holds what it shares and ends by itself once told to,
  // after the read it may be in.
  std::thread([shared = shared_] { run(shared); }).detach();
}

IioAccelerometer::~IioAccelerometer() {
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stop = true;
  }
  // Cuts short a wait between samples, so the thread sees `stop` at once instead of after the rest
  // of the interval.
  shared_->wake.notify_all();
}

void IioAccelerometer::setInterval(double seconds) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // There is no notify here, so a wait already running keeps its old length.
  shared_->interval = seconds;  // from the next wait on
}

bool IioAccelerometer::take(AccelerometerSample* sample) {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  if (!shared_->fresh) return false;
  *sample = shared_->latest;
  // Each sample is handed out once; the next call returns false until the thread stores another.
  shared_->fresh = false;
  return true;
}

IioAccelerometer::Found IioAccelerometer::found() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->found;
}

std::string IioAccelerometer::device() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->device;
}

void IioAccelerometer::run(const std::shared_ptr<Shared>& shared) {
  std::string device;
  AccelerometerSample sample;
  // The search runs without the lock, so found() answers kLooking meanwhile instead of blocking
  // behind file reads.
  for (const std::string& name : folderEntries(shared->folder)) {
    if (readIioAcceleration(shared->folder + "/" + name, &sample)) {
      device = shared->folder + "/" + name;
      break;
    }
  }
  std::unique_lock<std::mutex> lock(shared->mutex);
  shared->found = device.empty() ? Found::kNone : Found::kDevice;
  shared->device = device;
  // kNone is final for this object: the folder is not searched again.
  if (device.empty()) return;
  // The read that identified the device also serves as the first sample, available before any
  // interval has passed.
  shared->latest = sample;
  shared->fresh = true;
  while (!shared->stop) {
    const auto wait = std::chrono::duration<double>(shared->interval);
    // The predicate makes a stop set before the wait count too, and a spurious wake-up does not
    // end the wait early.
    if (shared->wake.wait_for(lock, wait, [&shared] { return shared->stop; })) break;
    // The lock is released around the read so that take(), setInterval() and the destructor do not
    // wait for the driver.
    lock.unlock();
    const bool read = readIioAcceleration(device, &sample);
    lock.lock();
    // A failed read keeps the previous sample and its `fresh` state, and sampling goes on after
    // the next interval.
    if (read) {
      shared->latest = sample;
      shared->fresh = true;
    }
  }
}

}  // namespace gx::host
